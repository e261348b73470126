/*
 * Provides the program's help. A fixed table of topics, each an anchor, a title and HTML text, is
 * joined into one document and shown in a single help window. Widgets are tied to topics through
 * the dynamic property hjaelpEmne. An application-wide event filter catches F1, finds the topic by
 * walking up from the focused widget through its parents, and calls Vis; Shift + F1 enters What's
 * This mode instead. Vis either hands the request to a replaceable Visning function or shows,
 * reparents and scrolls the one window held in g_vindue. The keys are caught only once
 * InstallerTaster has installed the filter.
 */
#include "CHjaelp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>
#include <QWhatsThis>

namespace {
// Holds the one help window. QPointer turns null when the window is deleted on close, so the next
// Vis builds a new one.
QPointer<CHjaelp> g_vindue;

// Catches F1 and Shift + F1 before any control or shortcut of a window sees them.
class CHjaelpTaster : public QObject {
public:
    // The filter's parent is the application object, so it lives until the application ends unless
    // InstallerTaster deletes it first. reserve supplies a topic when the focus yields only the
    // general one.
    explicit CHjaelpTaster(std::function<QString()> reserve) : QObject(qApp), m_reserve(std::move(reserve)) {}

protected:
    // Returning true swallows the key, so neither the focused control nor any shortcut sees an F1
    // that this filter acts on. Other keys, and F1 with Ctrl or Alt, pass on untouched.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() != Qt::Key_F1)
            return false;
        // The keypad flag is masked off so that flag alone never changes the match. For example,
        // Shift plus the keypad flag still compares equal to ShiftModifier.
        const Qt::KeyboardModifiers mod = ke->modifiers() & ~Qt::KeypadModifier;
        if (mod == Qt::ShiftModifier) {
            QWhatsThis::enterWhatsThisMode();
            return true;
        }
        // F1 combined with Ctrl, Alt or any other modifier is left to the rest of the application.
        if (mod != Qt::NoModifier)
            return false;
        // The key goes to the focused control; on its way through the window it is
        // caught before, and the focus says where it was going.
        QWidget* fokus = qobject_cast<QWidget*>(obj);
        // An application filter sees the event on every object it passes through. When that object
        // is not a widget, the application's focus widget stands in, and it may be null.
        if (!fokus)
            fokus = QApplication::focusWidget();
        QString emne = CHjaelp::EmneForTast(fokus);
        // The reserve replaces the general topic only while no modal dialog is active. Inside a
        // modal dialog, the general topic, reached after EmneForTast has also tried the dialog, is
        // shown as it is.
        if (emne == QLatin1String("indhold") && !QApplication::activeModalWidget() && m_reserve)
            emne = m_reserve();
        // The help opens over the top-level window of the focused widget, or over no window when
        // nothing has the focus.
        CHjaelp::Vis(fokus ? fokus->window() : nullptr, emne);
        return true;
    }

private:
    std::function<QString()> m_reserve;
};

// Held in a QPointer, so a filter already deleted, for instance together with the application
// object, reads as null instead of dangling.
QPointer<CHjaelpTaster> g_taster;
} // namespace

void CHjaelp::InstallerTaster(std::function<QString()> reserve)
{
    // Installing again replaces the earlier filter and its reserve: the old filter is removed from
    // the application and deleted before the new one goes in.
    if (g_taster) {
        qApp->removeEventFilter(g_taster);
        delete g_taster.data();
    }
    g_taster = new CHjaelpTaster(std::move(reserve));
    // An application-wide filter sees each object's key presses before the object itself does.
    qApp->installEventFilter(g_taster);
}

QString CHjaelp::EmneForTast(const QWidget* fokus)
{
    // A null focus also goes through EmneFor, and it yields the general topic.
    QString emne = EmneFor(fokus);
    // A control of a modal dialog without a topic of its own gets the dialog's.
    if (emne == QLatin1String("indhold") && QApplication::activeModalWidget())
        emne = EmneFor(QApplication::activeModalWidget());
    // The result is always an anchor found in Emner, because EmneFor accepts an anchor only
    // through FindesEmne and otherwise falls back to "indhold", which the table holds.
    return emne;
}

std::function<void(QWidget*, const QString&)>& CHjaelp::Visning()
{
    // A function-local static that starts empty. Once a caller assigns a function here, Vis hands
    // every request to it instead of opening the help window.
    static std::function<void(QWidget*, const QString&)> visning;
    return visning;
}

const std::vector<CHjaelp::Emne>& CHjaelp::Emner()
{
    // Built once on first use and never changed afterwards. The titles and texts are UTF-8 HTML
    // fragments. If an anchor were listed twice, scrolling would reach only its first entry in the
    // document, while SaetEmne would keep the What's This text of its last entry.
    static const std::vector<Emne> emner = {
        {"indhold", "Kvedra",
         "<p>Kvedra fører et kartotek over virksomheders anlægsaktiver: købsdato og -pris, levetid, grupper, "
         "afskrivninger måned for måned og salg med tab eller gevinst.</p>"
         "<p>Programmet arbejder i et hovedvindue med op til fire vinduer: <b>Virksomheder</b>, <b>Firma</b>, "
         "<b>Aktiv</b> og <b>Udskrifter</b>. Menuen <i>Funktioner</i> og knapperne på værktøjslinjen skifter "
         "mellem dem; Alt + 2 viser virksomhedslisten, Alt + 3 aktiverne og Alt + 1 udskrifterne.</p>"
         "<p>Tryk F1 i et vindue eller et felt for at få hjælp til netop det.</p>"},
        {"vindue-1", "Virksomheder",
         "<p>Listen over alle virksomheder med regnskabsår og antal aktiver. Det er det første vindue, programmet "
         "viser, og det kan kun lukkes, når et andet vindue er åbent.</p>"},
        {"virk-1001", "Listen Virksomheder",
         "<p>Vælg en virksomhed i listen. Dobbelt-klik på en virksomhed med aktiver for at gå til dens "
         "aktiver.</p>"},
        {"virk-1003", "Gå til aktiver",
         "<p>Åbner aktivvinduet for den valgte virksomhed på dens sidste aktiv. Knappen kan kun bruges, når "
         "virksomheden har mindst ét aktiv.</p>"},
        {"virk-1004", "Nyt firma",
         "<p>Opretter en ny virksomhed med navnet \"Nyt firma\" og regnskabsåret januar - december. Vælg den "
         "derefter med <i>Vælg firma</i> for at give den navn og regnskabsår.</p>"},
        {"virk-1005", "Slet",
         "<p>Sletter den valgte virksomhed efter bekræftelse. Åbne vinduer med virksomheden lukkes først.</p>"},
        {"virk-1007", "Vælg firma",
         "<p>Åbner firmavinduet for den valgte virksomhed, hvor navn, regnskabsår og bemærkning rettes og "
         "aktiverne oprettes og slettes. Er firmavinduet allerede åbent, hentes det frem som det er.</p>"},
        {"virk-1008", "Udskrift", "<p>Åbner udskrifterne for den valgte virksomhed.</p>"},
        {"vindue-2", "Firma",
         "<p>Virksomhedens navn, regnskabsår og bemærkning samt listen over dens aktiver. Ændringerne gemmes, "
         "når du forlader vinduet.</p>"},
        {"firma-1018", "Vælg", "<p>Åbner aktivvinduet på det valgte aktiv.</p>"},
        {"firma-1019", "Aktiver",
         "<p>Virksomhedens aktiver med nummer og tekst. Dobbelt-klik på et aktiv for at vælge det.</p>"},
        {"firma-1020", "Nyt aktiv",
         "<p>Opretter et nyt aktiv med dagens dato som købsdato og det næste ledige nummer.</p>"},
        {"firma-1021", "Slet aktiv",
         "<p>Sletter det valgte aktiv efter bekræftelse, med dets afskrivninger, aktioner og underaktiver.</p>"},
        {"firma-1022", "Luk vindue", "<p>Lukker firmavinduet.</p>"},
        {"firma-1023", "Navn", "<p>Virksomhedens navn, som det står på udskrifterne.</p>"},
        {"firma-1024", "Regnskabsår",
         "<p>De tolv måneder, virksomhedens regnskabsår løber over. Første måned bestemmer, hvordan afskrivningerne "
         "lægges sammen pr. år.</p>"},
        {"firma-1025", "Bemærkning",
         "<p>Fri tekst om virksomheden. Tryk Ctrl + Enter for at tilføje flere linier.</p>"},
        {"vindue-3", "Aktiv",
         "<p>Et aktiv ad gangen: vælg aktivet øverst. Siden <i>Aktiv</i> rummer stamdata: nummer, navn, købs- og "
         "salgsdato, priser, scrapværdi, den del af prisen, der ikke må afskrives, gruppe og undergruppe. Er "
         "aktivet solgt, beregnes tab eller gevinst ved salget; det vises på udskrifterne 'Stamkort' og "
         "'Afgangsliste'.</p><p>Aktivet gemmes, når du vælger et andet aktiv, opretter et nyt eller forlader "
         "vinduet.</p>"},
        {"vindue-4", "Udskrifter",
         "<p>Udskrifterne af en virksomheds aktiver for et regnskabsår eller en del af det: vælg virksomhed, "
         "udskrift, regnskabsår og periode, gruppering og de aktiver eller hovedgrupper, der skal med, og vis, "
         "udskriv eller gem udskriften som PDF.</p>"},
        {"udskr-1073", "Virksomhed", "<p>Virksomheden, hvis aktiver udskrives.</p>"},
        {"udskr-1076", "Udskrift",
         "<p>Hvilken udskrift: årsregnskab, bogføringsbilag, aktivliste, stamkort, tilgangs- og afgangsliste "
         "eller den skattemæssige afskrivning. Bogføringsbilaget kan også eksporteres til en fil.</p>"},
        {"udskr-1074", "Regnskabsår",
         "<p>Regnskabsåret, navngivet efter det kalenderår, det begynder i. Pilene tæller året op og ned.</p>"},
        {"udskr-1082", "Periode",
         "<p>Hele regnskabsåret, et halvår, et kvartal eller en enkelt måned af regnskabsåret.</p>"},
        {"udskr-1084", "Gruppering / fordeling",
         "<p>Aktiver: udskriften vælger enkelte aktiver. Grupper eller grupper og undergrupper: aktiverne samles "
         "og summeres pr. gruppe, og udskriften vælger hovedgrupper.</p>"},
        {"udskr-kategori", "Immateriel, Materiel, Finansiel",
         "<p>Hvilken kategoris hovedgrupper listen viser. Valget af grupper i de andre kategorier bevares.</p>"},
        {"udskr-1086", "Udvælgelse",
         "<p>De aktiver eller hovedgrupper, der kommer med på udskriften. Klik for at vælge eller fravælge.</p>"},
        {"udskr-1077", "Vælg/fravælg alle",
         "<p>Vælger alle i listen, eller fravælger alle, når de allerede er valgt.</p>"},
        {"udskr-orientering", "Stående eller liggende ark",
         "<p>Papirets retning for udskriften, forhåndsvisningen og PDF-filen.</p>"},
        {"udskr-1070", "Vis udskrift", "<p>Viser udskriften side for side, som den bliver skrevet ud.</p>"},
        {"udskr-1071", "Udskriv", "<p>Skriver udskriften ud på printeren; du kan vælge, hvilke sider.</p>"},
        {"udskr-pdf", "Gem som PDF",
         "<p>Gemmer udskriften i en PDF-fil med rapportens titel og periode som titel og firmaet som "
         "forfatter; som PDF/A-1b til arkivet, når det er valgt under <i>Skrifttype og marginer</i>.</p>"},
        {"udskr-1079", "Skrifttype og marginer", "<p>Skrifttype, størrelse og marginer for alle udskrifter.</p>"},
        {"udskr-1078", "Printeropsætning", "<p>Papir, printer og papirets retning.</p>"},
        {"udskr-1080", "Eksporter bogføring til fil",
         "<p>Skriver bogføringsbilaget for perioden til en tekstfil i det format, dit økonomisystem læser.</p>"},
        {"udskr-1072", "Luk vindue", "<p>Lukker udskrifterne.</p>"},
        {"side-103", "Aktiv: stamdata",
         "<p>Siden <i>Aktiv</i> rummer aktivets stamdata: nummer og navn, købsdato, sælger og købspris, "
         "salgsdato, køber og salgspris, scrapværdi og den del af prisen, der ikke må afskrives, bilagsnummer, "
         "afløftet moms, en bemærkning og et filnavn på et dokument om aktivet (filen bruges ikke af Kvedra).</p>"
         "<p>Vælg kategorien (Immateriel, Materiel eller Finansiel) eller en gruppe og undergruppe; med en gruppe "
         "følger kategorien gruppen, og har aktivet ingen levetid, får det gruppens. Sæt flueben ved salgsdatoen, "
         "når aktivet er solgt eller udgået: tab eller gevinst beregnes ud fra den bogførte værdi på salgsdatoen. "
         "<i>Beregn salg...</i> regner et salg igennem, før det sker, uden at gemme noget.</p>"
         "<p>Et beløb skrives med komma før ører, fx 12.500,00; et felt med andet end tal afvises med det samme.</p>"},
        {"side-104", "Driftsmæssig afskrivning",
         "<p>Her vælges, hvordan aktivet afskrives i regnskabet, og forløbet vises år for år (eller måned for "
         "måned med <i>Vis alt</i>). Tryk <i>Beregn forløb</i> efter en ændring af metode eller levetid.</p>"
         "<h4>De to principper</h4>"
         "<p><b>Normal afskrivning</b>: afskrivningsgrundlaget, købsprisen fratrukket scrapværdien og den del, der "
         "ikke må afskrives, fordeles ligeligt (lineært) over levetiden. Eksempel: købspris 100.000,00, scrapværdi "
         "10.000,00 og levetid 5 år giver 90.000,00 / 60 måneder = 1.500,00 pr. måned, 18.000,00 pr. helt år; "
         "efter 5 år står aktivet til 10.000,00.</p>"
         "<p><b>Ingen afskrivning</b>: aktivet står til købsprisen med tilkøb, opskrivninger og nedskrivninger, til "
         "det sælges; bruges fx til grunde. Eksempel: en grund købt for 500.000,00 og solgt for 550.000,00 giver en "
         "gevinst på 50.000,00.</p>"
         "<h4>De tre metoder</h4>"
         "<p>Eksemplerne bruger en købspris på 12.000,00, ingen scrapværdi og et regnskabsår, der følger "
         "kalenderåret.</p>"
         "<p><b>Fra købsdato til salgsdato</b>: afskrivningen regnes fra dagen: købsmåneden og salgsmåneden "
         "afskrives med den del af måneden, aktivet er ejet. Med levetid 1 år og købsdato 16/6-2005 får juni 2005 "
         "15/30 af 1.000,00 = 500,00, juli 2005 til maj 2006 1.000,00 hver og juni 2006 de sidste 500,00.</p>"
         "<p><b>Fra købsmåned til salgsmåned</b>: hele måneder med den 15. som skæringsdag. Købt senest den 15. "
         "afskrives købsmåneden fuldt, købt senere begynder afskrivningen måneden efter; solgt senest den 15. "
         "afskrives salgsmåneden ikke, solgt senere afskrives den fuldt. Med levetid 1 år og købsdato 15/6-2005 får "
         "juni 2005 til maj 2006 1.000,00 hver; købt 16/6-2005 får juli 2005 til juni 2006 1.000,00 hver.</p>"
         "<p><b>Fuld afskrivning i købsåret</b>: købsåret får et helt års afskrivning uanset købsdatoen, og "
         "salgsåret får ingen. Med levetid 3 år og købsdato 1/10 afskrives 4.000,00 (et helt år) over oktober til "
         "december, og de resterende 8.000,00 fordeles med 333,33 pr. måned over de næste 24 måneder.</p>"
         "<h4>Aktioner</h4>"
         "<p><i>Op-/nedskrivning</i> tilføjer en nyanskaffelse, forbedring, opskrivning eller nedskrivning, <i>Ny "
         "scrapværdi</i> og <i>Ændr brugstid</i> ændrer scrapværdi eller levetid fra en dato, og <i>Indtast "
         "afskrivninger...</i> tager afskrivningen for hele regnskabsår, der er afskrevet uden for programmet. "
         "Forløbet gemmes med aktivet, når du forlader det, og det er dette forløb, udskrifterne bruger.</p>"},
        {"side-119", "Skattemæssig afskrivning",
         "<p>Aktivets skattemæssige afskrivning år for år. Listen viser hvert års primo- og ultimosaldo, "
         "ændring af grundlaget og afskrivningen og i salgsåret salget med tab eller gevinst. Kun det nyeste år kan "
         "ændres.</p>"
         "<p><b>Saldo (% af restbeløb)</b>: året afskrives med en procent af saldoen, dvs. primo plus årets "
         "tilgang og regulering, fratrukket en salgspris. Eksempel: saldo 100.000,00 og 25 % giver en afskrivning "
         "på 25.000,00 og en ultimosaldo på 75.000,00; næste år afskrives 25 % af 75.000,00.</p>"
         "<p><b>Beløb</b>: året afskrives med et fast beløb, fx 1/7 af anskaffelsessummen om året for goodwill og "
         "lignende rettigheder. <b>Forhøj afskrivningsgrundlag (+/-)</b> hæver eller sænker grundlaget, fx med "
         "primosaldoen i det første år for et aktiv, der er købt, før det kom i programmet. <b>Tilgang</b> viser "
         "årets nyanskaffelser og forbedringer.</p>"
         "<p><b>Salg</b>: i salgsåret trækkes salgsprisen fra saldoen. Er <i>Skattemæssigt tab/gevinst "
         "fratrækkes/beskattes ved salg</i> valgt på siden <i>Aktiv</i>, fradrages et tab eller beskattes en "
         "gevinst straks, saldoen bliver 0, og der kan ikke laves flere år. Ellers bliver et tab eller en gevinst "
         "på saldoen og afskrives videre.</p>"
         "<p><i>Nyt år</i> laver det næste år (det første efter et valg i <i>Vælg år</i>) og kan lave det for "
         "alle virksomhedens aktiver; <i>Slet år</i> sletter det nyeste år.</p>"
         "<p><b>Tips</b> under listen bygger på skattereglerne og stopper aldrig noget: en procent over 25 (det "
         "højeste for almindelige driftsmidler), en ultimosaldo, der er så lille, at hele saldoen kan fradrages, "
         "et aktiv, der kan straksafskrives, fordi prisen højst er årets grænse for småaktiver, og et år, hvis "
         "grænse programmet ikke kender (den tilføjes i filen skattegraenser.txt).</p>"},
        {"dlg-106", "Op-/nedskrivning",
         "<p>En nyanskaffelse eller forbedring, en opskrivning eller en nedskrivning af aktivet fra en dato. "
         "Datoen må ikke ligge før købsdatoen, og to aktioner i samme måned skal have samme dato.</p>"
         "<p>Med flueben ved <i>indgår i afskrivningsbeløbet</i> ændrer beløbet afskrivningsgrundlaget; ellers "
         "ændres kun den bogførte værdi. <i>Videre forløb</i> vælger, om levetiden fastholdes, så den månedlige "
         "afskrivning tilpasses, eller om afskrivningen fortsætter som før, så levetiden tilpasses. En nyanskaffelse "
         "eller opskrivning kan afskrives selvstændigt med sin egen levetid som et underaktiv.</p>"
         "<p>Eksempel: et aktiv til 60.000,00 med 5 års levetid forbedres efter 2 år for 12.000,00. Fastholdes "
         "levetiden, fordeles restværdien 36.000,00 + 12.000,00 = 48.000,00 over de sidste 3 år med 16.000,00 om "
         "året.</p>"},
        {"dlg-107", "Indtast afskrivninger",
         "<p>Afskrivningen for hele regnskabsår, der er afskrevet uden for programmet, eller hvor afskrivningen "
         "skal angives i stedet for at beregnes. Skriv beløbet ud for året; forløbet beregnes derefter fra disse "
         "beløb.</p><p>En afskrivning i salgsåret fordeles på de måneder af året, hvor aktivet stadig ejes. Der vises "
         "ti år ad gangen; <i>Tilbage</i> og <i>Frem</i> viser de foregående og de næste ti år.</p>"},
        {"dlg-108", "Ny scrapværdi",
         "<p>En ny scrapværdi fra en dato. Den gælder kun for beregningen fra datoen; måneder før den beholder den "
         "gamle scrapværdi. Vælg, om levetiden fastholdes (afskrivningen tilpasses), eller om afskrivningen "
         "fortsætter som før (levetiden tilpasses).</p>"},
        {"dlg-109", "Ændr brugstid",
         "<p>En ny levetid fra en dato: enten en ny samlet levetid i år, regnet fra købet, eller en ny afskrivning "
         "pr. år, som fortsætter, til aktivet er afskrevet. Listen foreslår de årlige beløb, forløbet allerede har "
         "brugt.</p><p>Eksempel: et aktiv til 50.000,00 med 5 års levetid får efter 2 år en samlet levetid på 4 år; "
         "restværdien 30.000,00 afskrives da over de sidste 2 år med 15.000,00 om året.</p>"},
        {"dlg-116", "Vælg år",
         "<p>Det regnskabsår, aktivets første skatteår skal være, angivet ved det kalenderår, regnskabsåret "
         "begynder i: fx 2004 for regnskabsåret 2004/05. Skriv året, eller tæl det op og ned med pilene.</p>"},
        {"dlg-121", "Filen findes allerede",
         "<p>Eksportfilen findes allerede. <i>Overskriv filen</i> erstatter den med den nye eksport, <i>Tilføj til "
         "filen</i> skriver de nye linier efter de gamle, og <i>Afbryd</i> lader filen være, som den er.</p>"},
        {"dlg-113", "Datafiler",
         "<p>Hvor programmet og dets filer ligger: databasen <i>ravnik.mdb</i> med alle virksomheder og aktiver og "
         "filen med indstillinger <i>settings.dat</i>. Tag sikkerhedskopi af databasen med "
         "<i>Funktioner, Sikkerhedskopi...</i>.</p>"},
        {"dlg-100", "Om Kvedra", "<p>Programmets version og hvor du finder mere om det.</p>"},
        {"dlg-114", "Benyt kontonummer i andre virksomheder",
         "<p>Giver gruppens kontonummer videre til de andre virksomheder: til alle uanset deres kontonummer, kun "
         "til dem, hvor kontonummeret er tomt, eller til dem, der har det kontonummer, gruppen havde, da den blev "
         "vist.</p>"},
        {"dlg-117", "Fejl ved opstart",
         "<p>Programmet kunne ikke åbne sin database. Teksten siger hvorfor; tryk OK og ret årsagen, fx en database, "
         "der bruges af et andet program.</p>"},
        {"dlg-printer", "Printeropsætning",
         "<p>Printer, papir og papirets retning for udskrifterne og forhåndsvisningen.</p>"},
        {"dlg-import", "Importer aktiver",
         "<p>Aktiver læst fra en tekstfil fra et regneark (CSV) til virksomheden. Listen viser hver række, som den "
         "bliver "
         "gemt, og <i>Fejl</i> de rækker, der ikke kan læses, med grunden. <i>Aktionsfil...</i> læser aktionerne "
         "(tilkøb, op- og nedskrivninger) til de samme aktiver. <i>Gem</i> gemmer alle aktiver på én gang og "
         "kan først bruges, når alle rækker er i orden; forløbene beregnes, som <i>Beregn forløb</i> gør. "
         "<i>Annuller</i> gemmer intet.</p>"},
        {"dlg-beregnsalg", "Beregn salg",
         "<p>Regner et salg igennem, før det sker: angiv dato og pris og tryk <i>Beregn</i>. Driftsmæssigt vises "
         "den bogførte værdi på salgsdatoen og gevinsten eller tabet, underaktiver medregnet. Skattemæssigt vises "
         "salgsårets saldo før salget og, efter valget <i>Skattemæssigt tab/gevinst fratrækkes/beskattes ved "
         "salg</i>, tab til fradrag eller gevinst til beskatning, eller det tab eller den gevinst, der bliver på "
         "saldoen. Intet gemmes; et rigtigt salg samme dag til samme pris giver de samme tal.</p>"},
        {"dlg-120", "Eksporter bogføringsbilag",
         "<p>Formatet for eksporten af bogføringsbilaget til en tekstfil, som et økonomisystem kan læse: hvilke "
         "felter en linie har og i hvilken rækkefølge, hvad hvert felt indeholder, hvordan det omsluttes og "
         "formateres, feltseparator, tegnsæt og filnavn. Eksemplet viser en linie, som den skrives i filen. "
         "<i>OK</i> gemmer formatet, <i>Afbryd</i> glemmer ændringerne; <i>Eksporter til fil</i> bruger formatet, "
         "som det står.</p>"},
        {"dlg-112", "Indstilling af udskrift",
         "<p>Skrifttype og størrelse (8 til 24 punkter) og sidemarginer i millimeter for alle udskrifter.</p>"
         "<p><i>PDF-filer som PDF/A-1b til arkivet</i> skriver rapporter, der gemmes som PDF, i arkivformatet "
         "PDF/A-1b: skrifterne ligger i filen, og filen har rapportens titel og periode, firmaet som forfatter "
         "og Kvedra som program.</p>"},
        {"dlg-110", "Grupper",
         "<p>Grupper og undergrupper inden for en kategori (Immaterielle, Materielle, Finansielle) med levetid, "
         "skattemæssig afskrivningsprocent og kontonumre. Virksomheden bruger enten de fælles grupper eller sine "
         "egne. <i>Benyt i alle virksomheder...</i> giver et kontonummer videre til alle virksomheder.</p>"},
    };
    // Returned by reference to the static table, so a lookup copies nothing.
    return emner;
}

bool CHjaelp::FindesEmne(const QString& anker)
{
    // Linear search with an exact, case-sensitive comparison of the anchor.
    for (const Emne& e : Emner())
        if (anker == QLatin1String(e.anker))
            return true;
    return false;
}

QString CHjaelp::Dokument()
{
    QString html = QStringLiteral("<html><body>");
    // Every topic goes into one page in table order, each preceded by a named anchor that GaaTil
    // can scroll to. For example, entry virk-1004 becomes <a name="virk-1004"></a><h3>Nyt
    // firma</h3> followed by its text.
    for (const Emne& e : Emner()) {
        // The anchor is read as Latin-1, and the title and text as UTF-8. A multi-argument arg
        // substitutes all arguments in one pass, so a %1 or %2 inside a topic's text is not
        // replaced again.
        html += QStringLiteral("<a name=\"%1\"></a><h3>%2</h3>%3")
                    .arg(QLatin1String(e.anker), QString::fromUtf8(e.titel), QString::fromUtf8(e.tekst));
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void CHjaelp::SaetEmne(QWidget* w, const QString& anker)
{
    // The property is stored whatever its value, and EmneFor checks it against the table only when
    // it reads it. Only an anchor found in the table also sets a What's This text; an unknown one
    // leaves any earlier text in place.
    w->setProperty("hjaelpEmne", anker);
    // Shift + F1 and a click on the control shows the same topic in a box.
    for (const Emne& e : Emner())
        if (anker == QLatin1String(e.anker))
            w->setWhatsThis(QStringLiteral("<b>%1</b>%2").arg(QString::fromUtf8(e.titel), QString::fromUtf8(e.tekst)));
}

QString CHjaelp::EmneFor(const QWidget* w)
{
    // Walks from the widget through its parents up to the top-level window and returns the first
    // known topic. For example, a line edit on a page marked side-104, inside a window marked
    // vindue-3, gives side-104.
    for (; w; w = w->parentWidget()) {
        // On a tab bar (a page's tab just clicked) the shown page is meant.
        if (const auto* faner = qobject_cast<const QTabWidget*>(w); faner && faner->currentWidget()) {
            // The current page's topic is checked before the tab widget's own. The tab bar's
            // parents lead to the tab widget and not through the page, so a focus on the tab bar
            // still gets the shown page's topic.
            const QString side = faner->currentWidget()->property("hjaelpEmne").toString();
            if (!side.isEmpty() && FindesEmne(side))
                return side;
        }
        // An empty or unknown property moves the search on to the parent instead of ending it.
        const QString anker = w->property("hjaelpEmne").toString();
        if (!anker.isEmpty() && FindesEmne(anker))
            return anker;
    }
    // Either w was null or nothing up to the top-level window had a known topic, so the general
    // topic is returned.
    return QStringLiteral("indhold");
}

// The Qt::Window flag gives the help an ordinary top-level window's frame instead of a dialog's.
CHjaelp::CHjaelp(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kvedra - Hjælp"));
    // The window is deleted when closed; g_vindue then reads null, and the next Vis builds a fresh
    // window over the current owner.
    setAttribute(Qt::WA_DeleteOnClose);
    m_tekst = new QTextBrowser(this);
    // External links are not handed on to the system's browser.
    m_tekst->setOpenExternalLinks(false);
    // The whole document is loaded once per window; GaaTil only scrolls within it.
    m_tekst->setHtml(Dokument());
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which here closes the window and, through WA_DeleteOnClose,
    // deletes it.
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_tekst);
    lay->addWidget(knapper);
    resize(520, 420);
}

void CHjaelp::GaaTil(const QString& anker)
{
    // m_anker keeps the last requested topic. scrollToAnchor moves to the matching named anchor in
    // the loaded document.
    m_anker = anker;
    m_tekst->scrollToAnchor(anker);
}

CHjaelp* CHjaelp::Aaben()
{
    // Returns nullptr when no help window is open, because the QPointer is cleared when the window
    // is deleted.
    return g_vindue.data();
}

void CHjaelp::Vis(QWidget* over, const QString& anker)
{
    // An assigned Visning takes over completely: no window is created, moved or shown.
    if (Visning()) {
        Visning()(over, anker);
        return;
    }
    // Over a modal dialog the help window must belong to it, or the dialog
    // would block it.
    QWidget* ejer = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : over;
    if (g_vindue && g_vindue->parentWidget() != ejer) {
        // An existing window is moved to the new owner. Qt::Window is passed again because
        // setParent replaces the window flags, and the reparented widget stays hidden until show
        // below.
        g_vindue->setParent(ejer, Qt::Window);
    }
    // Only the first call, or the first after the window was closed, builds the window and its
    // document.
    if (!g_vindue)
        g_vindue = new CHjaelp(ejer);
    g_vindue->show();
    g_vindue->raise();
    g_vindue->activateWindow();
    // GaaTil runs on every call, so a window that is already open moves to the newly requested
    // topic.
    g_vindue->GaaTil(anker);
}
