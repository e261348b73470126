// kvedra-cli year-end: the year-end of one company or of every company. For each: the
// schedules recomputed, the tax year made for every asset that needs it, every
// report as PDF (and, when asked, as spreadsheets) and the bookkeeping export of the
// fiscal year written into a folder of the company's own, and one line of figures.

#include "CliDatabase.h"
#include "CliPdf.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "base/CBeloebFormat.h"
#include "base/CUdFil.h"
#include "base/PortabeltNavn.h"
#include "base/RenTekst.h"
#include "companies/CFirmaTabel.h"
#include "print/AktivBeloeb.h"
#include "print/CRapportPeriode.h"
#include "print/CRapportTabel.h"
#include "print/CTextPageDevice.h"
#include "print/TabelXlsx.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/RapportKatalog.h"
#include "settings/CSettings.h"
#include "tax/CFoersteAarVedNul.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"
#include "voucher/BogfLinier.h"
#include "voucher/EksporterBogfoering.h"
#include "voucher/FastFilFindesValg.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
const char* kBrug =
    "year-end --year Y (--company ID | --all) --out MAPPE [--settings FIL] [--spreadsheet FORMAT] [--pdfa]";

const char* kHjaelp = "  --year Y            regnskabsåret, navngivet efter det kalenderår det begynder i\n"
                      "  --company ID        firmaets id\n"
                      "  --all               alle firmaer\n"
                      "  --out MAPPE         mappen; hvert firma får sin egen mappe i den\n"
                      "  --settings FIL      skrifttype, marginer og eksportformat fra settings.dat\n"
                      "  --spreadsheet FORMAT  rapporterne også som regneark: csv (én fil pr. rapport),\n"
                      "                      xlsx (én projektmappe med et ark pr. rapport) eller both\n"
                      "  --pdfa              rapporterne som PDF/A-1b til arkivet (ellers som valgt i\n"
                      "                      settings-filen); skiftes formen, skrives de alle igen";

// What the folder remembers of the files it holds: for each, a fingerprint of its
// content apart from the print time, and its size when written.
constexpr const char* kKvittering = ".kvedra-aarsafslutning";

// The progress line on a terminal. Whatever else goes to stderr or stdout first takes
// the line away, so that no message is written over it.
class Fremdrift {
public:
    Fremdrift() : m_aktiv(::isatty(STDERR_FILENO) == 1) {}
    void Vis(const std::string& tekst)
    {
        if (!m_aktiv)
            return;
        // A control character in a company's name would move the cursor.
        std::string linie = tekst;
        for (char& c : linie)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = ' ';
        std::fprintf(stderr, "\r\033[K%s", linie.c_str());
        std::fflush(stderr);
        m_vist = true;
    }
    void Fjern()
    {
        if (!m_vist)
            return;
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
        m_vist = false;
    }

private:
    bool m_aktiv;
    bool m_vist = false;
};

class FremdriftSink : public IMessageSink {
public:
    FremdriftSink(IMessageSink& ud, Fremdrift& fremdrift) : m_ud(ud), m_fremdrift(fremdrift) {}
    // The company the messages from now on are about.
    void Firma(const std::string& firma) { m_firma = firma; }
    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override
    {
        m_fremdrift.Fjern();
        m_ud.Show(icon, caption, m_firma + text);
    }
    Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons) override
    {
        m_fremdrift.Fjern();
        return m_ud.Ask(icon, caption, m_firma + text, buttons);
    }

private:
    IMessageSink& m_ud;
    Fremdrift& m_fremdrift;
    std::string m_firma;
};

// Keeps what the export tells the user; only a failure is worth repeating.
class GemtSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string& text) override { sidste = text; }
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
    std::string sidste;
};

// The export file made in memory, to be compared with the one already written.
class HukommelsesMaal : public IExportTarget {
public:
    class Stroem : public IExportStream {
    public:
        explicit Stroem(std::string& ud) : m_ud(ud) {}
        bool Write(std::string_view bytes) override
        {
            m_ud.append(bytes);
            return true;
        }
        bool Close() override { return true; }

    private:
        std::string& m_ud;
    };
    bool Exists(const std::string&) override { return false; }
    std::unique_ptr<IExportStream> Open(const std::string&, bool) override { return std::make_unique<Stroem>(indhold); }
    std::string indhold;
};

// The print time of the fingerprints: any fixed time will do.
class FastUr : public IClock {
public:
    CDato Idag() const override { return CDato(); }
    std::tm Nu() const override { return std::tm{}; }
};

// A folder name of the company's name that any file system takes (a stick for the
// archive included), at most 100 bytes, and the id after it, so that two companies
// of one name, or of names that differ only where a file system cannot follow, never
// share a folder and a folder keeps its company when others are added.
std::string MappeNavn(const CFirma& firma)
{
    std::string navn = PortabeltNavn(firma.navn, 100);
    if (navn.empty())
        navn = "Firma";
    return navn + " (" + std::to_string(firma.id) + ")";
}

std::string Fingeraftryk(const std::string& tekst)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : tekst) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char ud[17];
    std::snprintf(ud, sizeof ud, "%016llx", static_cast<unsigned long long>(h));
    return ud;
}

bool LaesFil(const fs::path& sti, std::string& indhold)
{
    std::ifstream fil(sti, std::ios::binary);
    if (!fil)
        return false;
    std::ostringstream ss;
    ss << fil.rdbuf();
    indhold = ss.str();
    return true;
}

// Why a folder could not be made, in Danish: the system's reason, or that a file of the
// name stands in its way.
std::string MappeFejl(const fs::path& mappe, std::error_code ec)
{
    const int fejlnr = ec ? ec.value() : EEXIST;
    return "Mappen " + mappe.string() + " kan ikke dannes (" +
           (fejlnr == EEXIST ? std::string("der er en fil med det navn") : SystemAarsag(fejlnr)) + ").";
}

struct Kvittering {
    std::map<std::string, std::pair<std::string, std::uintmax_t>> filer;

    void Laes(const fs::path& mappe)
    {
        std::string tekst;
        if (!LaesFil(mappe / kKvittering, tekst))
            return;
        std::istringstream linier(tekst);
        std::string linie;
        while (std::getline(linier, linie)) {
            const size_t t1 = linie.find('\t');
            const size_t t2 = t1 == std::string::npos ? t1 : linie.find('\t', t1 + 1);
            if (t2 == std::string::npos)
                continue;
            filer[linie.substr(t2 + 1)] = {linie.substr(0, t1),
                                           std::strtoull(linie.substr(t1 + 1, t2 - t1 - 1).c_str(), nullptr, 10)};
        }
    }
    std::string Tekst() const
    {
        std::string ud;
        for (const auto& [navn, v] : filer)
            ud += v.first + "\t" + std::to_string(v.second) + "\t" + navn + "\n";
        return ud;
    }
    // Whether the file stands as the run that wrote it left it.
    bool Uaendret(const fs::path& mappe, const std::string& navn, const std::string& aftryk) const
    {
        const auto it = filer.find(navn);
        std::error_code ec;
        const std::uintmax_t stoerrelse = fs::file_size(mappe / navn, ec);
        return it != filer.end() && !ec && it->second.first == aftryk && it->second.second == stoerrelse;
    }
};

struct Afslutning {
    bool ok = true;
    std::string fejl;
    long aktiver = 0;
    double afskrivning = 0.0;
    double skat = 0.0;
    int filer = 0;
    int skrevet = 0;
    bool eksport = false;
};

struct Opgave {
    int aar = 0;
    fs::path ud;
    PageSetup opsaetning;
    // The deferred tax rate of the book-against-tax report.
    double udskudtSkatPct = 22.0;
    // The reports as PDF/A-1b.
    bool pdfa = false;
    // The export layout; none when the settings hold no fields.
    std::optional<CBogfEksportLayout> eksport;
    // The reports as spreadsheets too: one CSV file per report, one workbook of them all.
    bool csv = false;
    bool xlsx = false;
};

// The report as text with a fixed print time, the page settings it is printed with and the
// form of its file: equal fingerprints, equal files. A file written before the files named
// their title and author has another fingerprint, and is written once more.
bool RapportAftryk(CDbSession& session, const RapportValg& valg, const PageSetup& opsaetning, bool pdfa,
                   std::string& aftryk, std::string& fejl)
{
    FastUr ur;
    IClock& rigtigt = session.Clock();
    session.SetClock(ur);
    CRapportUdskrivning udskrivning;
    const bool ok = udskrivning.Forbered(session, valg, fejl);
    session.SetClock(rigtigt);
    if (!ok)
        return false;
    CTextPageDevice enhed(valg.liggende ? 297 : 210, valg.liggende ? 210 : 297);
    udskrivning.Udskriv(enhed, opsaetning);
    const PdfOplysninger oplysninger = udskrivning.Oplysninger();
    aftryk = Fingeraftryk(opsaetning.fontFace + "\t" + std::to_string(opsaetning.fontPoints) + "\t" +
                          std::to_string(opsaetning.topMm) + "\t" + std::to_string(opsaetning.bottomMm) + "\t" +
                          std::to_string(opsaetning.leftMm) + "\t" + std::to_string(opsaetning.rightMm) + "\t" +
                          (valg.liggende ? "L" : "P") + "\t" + (pdfa ? "PDF/A-1b" : "PDF") + "\n" + oplysninger.titel +
                          "\t" + oplysninger.forfatter + "\t" + oplysninger.program + "\n" + enhed.Text());
    return true;
}

void Fejl(Afslutning& a, const std::string& tekst)
{
    if (a.ok)
        a.fejl = tekst;
    a.ok = false;
}

// The year-end of one company. A step that fails ends the company's run; what was
// stored or written before it stays.
// The reports' tables as spreadsheets: a CSV file per report and one workbook with a
// sheet per report. A file that stands as the last run left it and whose rows are the
// same is not written again.
void SkrivRegneark(CDbSession& session, const CFirma& firma, const Opgave& opgave, const fs::path& mappe,
                   const std::string& aarTekst, Kvittering& kvittering, Afslutning& a)
{
    std::vector<CRapportTabel> tabeller(RapportValg::kAntalRapporter);
    std::string alle;
    for (int rapport = 0; rapport < RapportValg::kAntalRapporter; ++rapport) {
        RapportValg valg;
        valg.firmaid = firma.id;
        valg.rapport = rapport;
        valg.aar = opgave.aar;
        valg.udskudtSkatPct = opgave.udskudtSkatPct;
        CRapportUdskrivning udskrivning;
        std::string fejl;
        if (!udskrivning.Forbered(session, valg, fejl)) {
            Fejl(a, std::string(RapportValg::RapportNavn(rapport)) + ": " + fejl);
            return;
        }
        CTextPageDevice enhed(210, 297);
        CRapportTabel& tabel = tabeller[static_cast<size_t>(rapport)];
        udskrivning.Tabel(enhed, opgave.opsaetning, tabel);
        const std::string csv = TabelCsv(tabel);
        alle += csv;
        if (!opgave.csv)
            continue;
        const std::string navn = std::string(RapportValg::RapportNavn(rapport)) + " " + aarTekst + ".csv";
        const std::string aftryk = Fingeraftryk(csv);
        ++a.filer;
        if (kvittering.Uaendret(mappe, navn, aftryk))
            continue;
        if (!SkrivUdFil((mappe / navn).string(), csv, session.EgneFiler(), fejl)) {
            Fejl(a, fejl);
            return;
        }
        std::error_code ec;
        kvittering.filer[navn] = {aftryk, fs::file_size(mappe / navn, ec)};
        ++a.skrevet;
    }
    if (!opgave.xlsx)
        return;
    const std::string navn = "Rapporter " + aarTekst + ".xlsx";
    const std::string aftryk = Fingeraftryk(alle);
    ++a.filer;
    if (kvittering.Uaendret(mappe, navn, aftryk))
        return;
    std::vector<const CRapportTabel*> ark;
    for (const CRapportTabel& t : tabeller)
        ark.push_back(&t);
    std::string fejl;
    if (!SkrivTabelXlsx((mappe / navn).string(), ark, session.EgneFiler(), fejl)) {
        Fejl(a, fejl);
        return;
    }
    std::error_code ec;
    kvittering.filer[navn] = {aftryk, fs::file_size(mappe / navn, ec)};
    ++a.skrevet;
}

Afslutning Afslut(CDbSession& session, const CFirma& firma, const Opgave& opgave, CliPdf& pdfSkriver)
{
    Afslutning a;
    // Without a fiscal year there is nothing to close, and nothing is changed.
    const std::string regnskabsaar = RegnskabsmdFejl(firma);
    if (!regnskabsaar.empty()) {
        Fejl(a, "R" + regnskabsaar.substr(1) + ".");
        return a;
    }
    CGenberegning genberegning(session);
    if (genberegning.GenberegnFirma(firma.id) < 0) {
        Fejl(a, "Afskrivningerne kunne ikke gemmes (" + session.SidsteFejl() + ").");
        return a;
    }
    if (!genberegning.IkkeGemt().empty()) {
        Fejl(a, genberegning.IkkeGemt().front() +
                    (genberegning.IkkeGemt().size() > 1
                         ? " (og " + std::to_string(genberegning.IkkeGemt().size() - 1) + " aktiver mere)"
                         : ""));
        return a;
    }

    // No asset to leave out: every asset of the company gets the year it needs.
    CAktiv hele;
    hele.id = -1;
    hele.firmaid = firma.id;
    bool skatGemt = false;
    CFoersteAarVedNul vedNul(session);
    CSkatAfskrivning skatRegler(session);
    skatRegler.NytAarForAlle(hele, firma.regnskabsmd, opgave.aar, &skatGemt);
    // A sale year stored before its sale was entered, or by an earlier version, is
    // brought in line with the sale before the reports read it.
    if (skatGemt)
        skatRegler.AfstemSalgsaarForFirma(firma.id, firma.regnskabsmd, &skatGemt);
    if (!skatGemt) {
        Fejl(a, "Skatteårene kunne ikke gemmes (" + session.SidsteFejl() + ").");
        return a;
    }
    if (const int antal = vedNul.Antal(firma.id, opgave.aar, firma.regnskabsmd); antal > 0)
        session.Sink().Show(MessageIcon::Information, kCaptionInformation,
                            CFoersteAarVedNul::Tekst(antal, CSkatBeregning::AarTekst(opgave.aar, firma.regnskabsmd)));

    const fs::path mappe = opgave.ud / MappeNavn(firma);
    std::error_code ec;
    fs::create_directories(mappe, ec);
    if (ec || !fs::is_directory(mappe)) {
        Fejl(a, MappeFejl(mappe, ec));
        return a;
    }
    Kvittering kvittering;
    kvittering.Laes(mappe);
    std::string aarTekst = CSkatBeregning::AarTekst(opgave.aar, firma.regnskabsmd);
    std::replace(aarTekst.begin(), aarTekst.end(), '/', '-');

    for (int rapport = 0; rapport < RapportValg::kAntalRapporter && a.ok; ++rapport) {
        RapportValg valg;
        valg.firmaid = firma.id;
        valg.rapport = rapport;
        valg.aar = opgave.aar;
        valg.udskudtSkatPct = opgave.udskudtSkatPct;
        const std::string navn = std::string(RapportValg::RapportNavn(rapport)) + " " + aarTekst + ".pdf";
        ++a.filer;
        std::string aftryk, fejl;
        if (!RapportAftryk(session, valg, opgave.opsaetning, opgave.pdfa, aftryk, fejl)) {
            Fejl(a, navn + ": " + fejl);
            break;
        }
        if (kvittering.Uaendret(mappe, navn, aftryk))
            continue;
        CRapportUdskrivning udskrivning;
        if (!udskrivning.Forbered(session, valg, fejl)) {
            Fejl(a, navn + ": " + fejl);
            break;
        }
        const fs::path sti = mappe / navn;
        const PdfValg pdf{valg.liggende, opgave.pdfa, udskrivning.Oplysninger()};
        const int sider = pdfSkriver.Skriv(
            sti.string(), pdf, [&](IPageDevice& enhed) { return udskrivning.Udskriv(enhed, opgave.opsaetning); },
            &fejl);
        if (sider < 0) {
            Fejl(a, fejl);
            break;
        }
        kvittering.filer[navn] = {aftryk, fs::file_size(sti, ec)};
        ++a.skrevet;
    }

    if (a.ok && (opgave.csv || opgave.xlsx))
        SkrivRegneark(session, firma, opgave, mappe, aarTekst, kvittering, a);

    if (a.ok && opgave.eksport) {
        a.eksport = true;
        ++a.filer;
        const fs::path sti = mappe / ("Bogføring " + aarTekst + ".txt");
        std::vector<CBogfLinie> linier;
        std::string fejl;
        if (!BogfLinier(session, firma.id, opgave.aar, CRapportPeriode::kHeleAaret, linier, fejl)) {
            Fejl(a, fejl);
        } else {
            CBogfEksportLayout layout = *opgave.eksport;
            layout.eksportfil = sti.string();
            HukommelsesMaal maal;
            FastFilFindesValg overskriv(FilFindesSvar::Overskriv);
            GemtSink beskeder;
            std::string foer;
            if (EksporterBogfoering(linier, layout, maal, overskriv, beskeder) != EksportResultat::Dannet)
                Fejl(a, sti.string() + ": " + beskeder.sidste);
            else if (!LaesFil(sti, foer) || foer != maal.indhold) {
                if (SkrivUdFil(sti.string(), maal.indhold, session.EgneFiler(), fejl))
                    ++a.skrevet;
                else
                    Fejl(a, fejl);
            }
        }
    }

    const std::string kvitteringTekst = kvittering.Tekst();
    std::string foer, fejl;
    if ((!LaesFil(mappe / kKvittering, foer) || foer != kvitteringTekst) &&
        !SkrivUdFil((mappe / kKvittering).string(), kvitteringTekst, session.EgneFiler(), fejl))
        Fejl(a, fejl);

    // The figures of the year: the main assets held in it, the depreciation of the
    // annual accounts (every asset held in the year, sub-assets included) and the tax
    // depreciation of the year's tax rows.
    CRapportPeriode periode;
    CRapportPeriode::For(opgave.aar, firma.regnskabsmd, CRapportPeriode::kHeleAaret, periode);
    CAktivTabel aktiver(session);
    a.aktiver = static_cast<long>(
        aktiver.MainAssetsHeldDuring(firma.id, periode.start, periode.slut, CAktivTabel::Orden::Ingen).size());
    AktivBeloeb sum;
    for (const CAktiv& aktiv :
         aktiver.AssetsHeldDuring(firma.id, periode.start, periode.slut, CAktivTabel::Orden::Ingen))
        AktivBeloeb::LaegTil(aktiver.Afskrivninger(), aktiver.Aktioner(), aktiv, periode, sum);
    a.afskrivning = sum[AktivBeloeb::AaretsAfskrivning];
    CSkatTabel skat(session);
    for (const long id : aktiver.AssetIds(firma.id)) {
        CSkatAar aar;
        if (skat.ReadYear(id, opgave.aar, aar))
            a.skat += aar.afskriv;
    }
    return a;
}

int RunYearEnd(CliContext& ctx)
{
    long aar = 0, firmaid = -1;
    if (!CliLong(ctx, "--year", aar))
        return 1;
    if (aar < 1900 || aar > 2200)
        return CliFejl("Ugyldigt år " + std::to_string(aar) +
                       ": skriv kalenderåret, som regnskabsåret starter i "
                       "(1900 til 2200).");
    const bool alle = ctx.HasOption("--all");
    if (alle == ctx.HasOption("--company"))
        return CliFejl("Angiv enten --company ID eller --all.");
    if (!alle && !CliId(ctx, "--company", firmaid))
        return 1;
    Opgave opgave;
    opgave.aar = static_cast<int>(aar);
    if (ctx.Option("--out").empty())
        return CliFejl("Mangler --out (mappen, som filerne skrives i).");
    opgave.ud = ctx.Option("--out");
    if (ctx.HasOption("--spreadsheet")) {
        const std::string format = ctx.Option("--spreadsheet");
        opgave.csv = format == "csv" || format == "both";
        opgave.xlsx = format == "xlsx" || format == "both";
        if (!opgave.csv && !opgave.xlsx)
            return CliFejl("--spreadsheet skal være csv, xlsx eller both: " + format);
    }

    CSettings settings;
    if (ctx.HasOption("--settings")) {
        const std::string sti = ctx.Option("--settings");
        const CSettings::Laesning res = settings.Load(sti);
        if (res.status == CSettings::Laesning::Status::IngenFil)
            return CliFejl("kan ikke åbne " + sti + ".");
        // Lines with only some of the layout's fields would be booked wrongly.
        if (res.status != CSettings::Laesning::Status::Fuld)
            return CliFejl(sti + " kan ikke læses til ende; årsafslutningen er ikke udført.");
    }
    opgave.opsaetning = RapportKatalog::Opsaetning(settings);
    opgave.udskudtSkatPct = settings.udskudtSkatPct;
    opgave.pdfa = settings.pdfA || ctx.HasOption("--pdfa");
    if (!settings.eksport.felter.empty())
        opgave.eksport = settings.eksport;

    Fremdrift fremdrift;
    FremdriftSink sink(*ctx.sink, fremdrift);
    CDbSession session(sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    std::vector<CFirma> firmaer;
    if (alle) {
        firmaer = CFirmaTabel(session).List();
    } else {
        CFirma firma;
        if (!CFirmaTabel(session).Read(firmaid, firma))
            return CliFejl("Firma " + std::to_string(firmaid) + " findes ikke.");
        firmaer.push_back(firma);
    }
    std::error_code ec;
    fs::create_directories(opgave.ud, ec);
    if (ec || !fs::is_directory(opgave.ud))
        return CliFejl(MappeFejl(opgave.ud, ec));
    if (!opgave.eksport)
        std::fprintf(stderr, "kvedra-cli: bogføringen eksporteres ikke: %s\n",
                     ctx.HasOption("--settings") ? "settings-filen har intet eksportformat (se settings fields)."
                                                 : "angiv settings-filen med eksportformatet med --settings.");

    CliPdf pdfSkriver;
    int fejlede = 0;
    for (size_t i = 0; i < firmaer.size(); ++i) {
        const CFirma& firma = firmaer[i];
        fremdrift.Vis("Årsafslutning " + std::to_string(aar) + ": firma " + std::to_string(i + 1) + " af " +
                      std::to_string(firmaer.size()) + " (" + RenLinje(firma.navn) + ")");
        sink.Firma("Firma " + std::to_string(firma.id) + " " + RenLinje(firma.navn) + ": ");
        Afslutning a;
        if (session.KanSkrive(firma.id))
            a = Afslut(session, firma, opgave, pdfSkriver);
        else
            a = {false, CDbSession::KunLaeseTekst()};
        sink.Firma("");
        fremdrift.Fjern();
        if (!a.ok) {
            ++fejlede;
            CliFejl("Firma " + std::to_string(firma.id) + " " + RenLinje(firma.navn) + ": " + a.fejl);
            std::fflush(stderr);
            continue;
        }
        std::printf("%ld\t%s\t%ld %s\tafskrivning %s\tskattemæssig afskrivning %s\t%d %s skrevet af %d\n", firma.id,
                    RenLinje(firma.navn).c_str(), a.aktiver, a.aktiver == 1 ? "aktiv" : "aktiver",
                    FormatBeloeb(a.afskrivning).c_str(), FormatBeloeb(a.skat).c_str(), a.skrevet,
                    a.skrevet == 1 ? "fil" : "filer", a.filer);
        std::fflush(stdout);
    }
    if (fejlede > 0)
        return CliFejl(std::to_string(fejlede) + " af " + std::to_string(firmaer.size()) +
                       (firmaer.size() == 1 ? " firma" : " firmaer") + " er ikke afsluttet.");
    return 0;
}

CliRegistrar reg("year-end", {kBrug,
                              "Årsafslutning: genberegner, danner skatteåret, skriver rapporterne som PDF og "
                              "bogføringen for hvert firma",
                              RunYearEnd, kHjaelp, [](const CliContext&) { return true; }});
} // namespace
