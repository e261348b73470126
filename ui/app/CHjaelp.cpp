#include "CHjaelp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>

namespace {
QPointer<CHjaelp> g_vindue;
}

const std::vector<CHjaelp::Emne>& CHjaelp::Emner()
{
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
        {"udskr-pdf", "Gem som PDF", "<p>Gemmer udskriften i en PDF-fil.</p>"},
        {"udskr-1079", "Skrifttype og marginer",
         "<p>Skrifttype, størrelse og marginer for alle udskrifter.</p>"},
        {"udskr-1078", "Printeropsætning", "<p>Papir, printer og papirets retning.</p>"},
        {"udskr-1080", "Eksporter bogføring til fil",
         "<p>Skriver bogføringsbilaget for perioden til en tekstfil i det format, dit økonomisystem læser.</p>"},
        {"udskr-1072", "Luk vindue", "<p>Lukker udskrifterne.</p>"},
        {"dlg-120", "Eksporter bogføringsbilag",
         "<p>Formatet for eksporten af bogføringsbilaget til en tekstfil, som et økonomisystem kan læse: hvilke "
         "felter en linie har og i hvilken rækkefølge, hvad hvert felt indeholder, hvordan det omsluttes og "
         "formateres, feltseparator, tegnsæt og filnavn. Eksemplet viser en linie, som den skrives i filen. "
         "<i>OK</i> gemmer formatet, <i>Afbryd</i> glemmer ændringerne; <i>Eksporter til fil</i> bruger formatet, "
         "som det står.</p>"},
        {"dlg-112", "Indstilling af udskrift",
         "<p>Skrifttype og størrelse (8 til 24 punkter) og sidemarginer i millimeter for alle udskrifter.</p>"},
        {"dlg-110", "Grupper",
         "<p>Grupper og undergrupper inden for en kategori (Immaterielle, Materielle, Finansielle) med levetid, "
         "skattemæssig afskrivningsprocent og kontonumre. Virksomheden bruger enten de fælles grupper eller sine "
         "egne. <i>Benyt i alle virksomheder...</i> giver et kontonummer videre til alle virksomheder.</p>"},
    };
    return emner;
}

bool CHjaelp::FindesEmne(const QString& anker)
{
    for (const Emne& e : Emner())
        if (anker == QLatin1String(e.anker))
            return true;
    return false;
}

QString CHjaelp::Dokument()
{
    QString html = QStringLiteral("<html><body>");
    for (const Emne& e : Emner()) {
        html += QStringLiteral("<a name=\"%1\"></a><h3>%2</h3>%3")
                    .arg(QLatin1String(e.anker), QString::fromUtf8(e.titel), QString::fromUtf8(e.tekst));
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void CHjaelp::SaetEmne(QWidget* w, const QString& anker)
{
    w->setProperty("hjaelpEmne", anker);
    // Shift + F1 and a click on the control shows the same topic in a box.
    for (const Emne& e : Emner())
        if (anker == QLatin1String(e.anker))
            w->setWhatsThis(QStringLiteral("<b>%1</b>%2").arg(QString::fromUtf8(e.titel), QString::fromUtf8(e.tekst)));
}

QString CHjaelp::EmneFor(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QString anker = w->property("hjaelpEmne").toString();
        if (!anker.isEmpty() && FindesEmne(anker))
            return anker;
    }
    return QStringLiteral("indhold");
}

CHjaelp::CHjaelp(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kvedra - Hjælp"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tekst = new QTextBrowser(this);
    m_tekst->setOpenExternalLinks(false);
    m_tekst->setHtml(Dokument());
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_tekst);
    lay->addWidget(knapper);
    resize(520, 420);
}

void CHjaelp::GaaTil(const QString& anker)
{
    m_anker = anker;
    m_tekst->scrollToAnchor(anker);
}

CHjaelp* CHjaelp::Aaben()
{
    return g_vindue.data();
}

void CHjaelp::Vis(QWidget* over, const QString& anker)
{
    // Over a modal dialog the help window must belong to it, or the dialog
    // would block it.
    QWidget* ejer = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : over;
    if (g_vindue && g_vindue->parentWidget() != ejer) {
        g_vindue->setParent(ejer, Qt::Window);
    }
    if (!g_vindue)
        g_vindue = new CHjaelp(ejer);
    g_vindue->show();
    g_vindue->raise();
    g_vindue->activateWindow();
    g_vindue->GaaTil(anker);
}
