// kvedra-cli report: prints one report of the reports window to a PDF or text file, or
// writes its rows as a spreadsheet (CSV or xlsx).

#include "CliDatabase.h"
#include "CliPdf.h"
#include "base/CBeloebFormat.h"
#include "base/CUdFil.h"
#include "print/CRapportTabel.h"
#include "print/CTextPageDevice.h"
#include "print/PageSetup.h"
#include "print/TabelXlsx.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/RapportKatalog.h"
#include "settings/CSettings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {
// The usage line shown for report; kHjaelp below explains each option.
const char* kBrug =
    "report --company ID --report N --year Y [--period P] [--grouping G] "
    "[--assets LISTE | --groups LISTE] [--landscape] [--settings FIL] [--deferred-tax-rate PCT] [--pdfa] "
    "--out FIL.pdf|FIL.txt|FIL.csv|FIL.xlsx";

// A comma-separated id list; an empty text is the empty list.
bool LaesIdListe(const CliContext& ctx, const std::string& navn, std::vector<long>& ids)
{
    const std::string tekst = ctx.Option(navn);
    size_t pos = 0;
    while (pos < tekst.size()) {
        // Each piece runs to the next comma or to the end of the text. For example, " 4, 7" gives
        // the pieces " 4" and " 7", which are trimmed and read as 4 and 7.
        size_t komma = tekst.find(',', pos);
        if (komma == std::string::npos)
            komma = tekst.size();
        std::string stykke = tekst.substr(pos, komma - pos);
        while (!stykke.empty() && std::isspace(static_cast<unsigned char>(stykke.front())))
            stykke.erase(0, 1);
        while (!stykke.empty() && std::isspace(static_cast<unsigned char>(stykke.back())))
            stykke.pop_back();
        char* slut = nullptr;
        const long id = std::strtol(stykke.c_str(), &slut, 10);
        // An empty piece, as in "4,,7" or ",4", or characters after the digits, as in "4x", fail
        // the whole list. Ids pushed before the failure stay in ids, but every caller returns 1 on
        // false.
        if (stykke.empty() || !slut || *slut != '\0') {
            CliFejl("Ugyldig liste for " + navn + ": \"" + stykke + "\" er ikke et id.");
            return false;
        }
        ids.push_back(id);
        // After the last piece komma equals the text size, so pos moves past the end and the loop
        // stops. A trailing comma, as in "4,", therefore adds no empty piece.
        pos = komma + 1;
    }
    return true;
}

// Returns the lower-cased text after the last dot, or "" when there is no dot or the last dot lies
// before a '/'. For example, "Rapport.PDF" gives "pdf" and "ud.d/rapport" gives "".
std::string Endelse(const std::string& sti)
{
    const size_t punkt = sti.rfind('.');
    if (punkt == std::string::npos || sti.find('/', punkt) != std::string::npos)
        return "";
    std::string e = sti.substr(punkt + 1);
    for (char& c : e)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// The report font and margins, the deferred tax rate and the choice of PDF/A of a settings
// file; the defaults without one.
bool LaesOpsaetning(const CliContext& ctx, PageSetup& opsaetning, double& udskudtSkatPct, bool& pdfa)
{
    // Without --settings, the default-constructed CSettings supplies the font, margins, tax rate
    // and PDF/A choice.
    CSettings settings;
    if (ctx.HasOption("--settings")) {
        const std::string sti = ctx.Option("--settings");
        const CSettings::Laesning res = settings.Load(sti);
        // A missing file is an error. A partly readable file only draws a warning, and its unread
        // part keeps the defaults.
        if (res.status == CSettings::Laesning::Status::IngenFil) {
            CliFejl("kan ikke åbne " + sti + ".");
            return false;
        }
        if (res.status != CSettings::Laesning::Status::Fuld)
            std::fprintf(stderr, "kvedra-cli: advarsel: %s kan ikke læses til ende; resten har standardværdier.\n",
                         sti.c_str());
    }
    opsaetning = RapportKatalog::Opsaetning(settings);
    udskudtSkatPct = settings.udskudtSkatPct;
    pdfa = settings.pdfA;
    return true;
}

// First checks every option, then opens the database and prepares the report. It writes one of
// four outputs chosen by the --out extension, prints the count of pages or rows, and ends through
// CliUlaeseligeSlut.
int RunReport(CliContext& ctx)
{
    // Period and grouping stay 0 (the whole year, grouping by asset) when their options are
    // absent.
    long firmaid = 0, rapport = 0, aar = 0, periode = 0, gruppering = 0;
    if (!CliLong(ctx, "--company", firmaid) || !CliLong(ctx, "--report", rapport) || !CliLong(ctx, "--year", aar))
        return 1;
    if (ctx.HasOption("--period") && !CliLong(ctx, "--period", periode))
        return 1;
    if (ctx.HasOption("--grouping") && !CliLong(ctx, "--grouping", gruppering))
        return 1;
    // The extension is checked before the database is opened, so a wrong --out fails at once.
    const std::string ud = ctx.Option("--out");
    if (ud.empty())
        return CliFejl("Mangler --out (en fil, der ender på .pdf, .txt, .csv eller .xlsx).");
    const std::string endelse = Endelse(ud);
    if (endelse != "pdf" && endelse != "txt" && endelse != "csv" && endelse != "xlsx")
        return CliFejl("--out skal ende på .pdf, .txt, .csv eller .xlsx: " + ud);

    RapportValg valg;
    valg.firmaid = firmaid;
    valg.rapport = static_cast<int>(rapport);
    valg.aar = static_cast<int>(aar);
    valg.periode = static_cast<int>(periode);
    valg.gruppering = static_cast<int>(gruppering);
    valg.liggende = ctx.HasOption("--landscape");
    // The two lists exclude each other. --assets needs grouping 0, and --groups needs any other
    // grouping value.
    if (ctx.HasOption("--assets") && ctx.HasOption("--groups"))
        return CliFejl("Vælg enten --assets eller --groups, ikke begge.");
    if (ctx.HasOption("--assets")) {
        if (valg.gruppering != RapportValg::Aktiver)
            return CliFejl("--assets gælder kun gruppering 0 (Aktiver); brug --groups med gruppering 1 og 2.");
        std::vector<long> ids;
        if (!LaesIdListe(ctx, "--assets", ids))
            return 1;
        valg.aktiver = ids;
    }
    if (ctx.HasOption("--groups")) {
        if (valg.gruppering == RapportValg::Aktiver)
            return CliFejl("--groups gælder kun gruppering 1 og 2 (Grupper); brug --assets med gruppering 0.");
        std::vector<long> ids;
        if (!LaesIdListe(ctx, "--groups", ids))
            return 1;
        valg.grupper = ids;
    }
    // The report number is checked only after the lists are parsed, so a bad list is reported
    // before a bad report number.
    if (valg.rapport < 0 || valg.rapport >= RapportValg::kAntalRapporter)
        return CliFejl("Ukendt udskrift " + std::to_string(rapport) +
                       ". Vælg 0 Årsregnskab, 1 Bogføringsbilag, 2 Aktivliste, 3 Stamkort, 4 Tilgangsliste, "
                       "5 Afgangsliste, 6 Skattemæssig afskrivning eller 7 Regnskabsmæssig og skattemæssig "
                       "værdi.");
    PageSetup opsaetning;
    bool pdfa = false;
    // The settings file's deferred tax rate is written into valg.udskudtSkatPct first. An explicit
    // --deferred-tax-rate below then overwrites it, so these two steps must stay in this order.
    if (!LaesOpsaetning(ctx, opsaetning, valg.udskudtSkatPct, pdfa))
        return 1;
    // PDF/A is on when either the settings file or --pdfa asks for it. In both cases it is
    // rejected unless --out is a .pdf.
    pdfa = pdfa || ctx.HasOption("--pdfa");
    if (pdfa && endelse != "pdf")
        return CliFejl("--pdfa gælder kun PDF-filer (--out FIL.pdf): " + ud);
    if (ctx.HasOption("--deferred-tax-rate")) {
        const std::string sats = ctx.Option("--deferred-tax-rate");
        // The rate must parse and lie within 0 to 100 inclusive; anything else ends the command.
        if (!LaesDanskTal(sats, valg.udskudtSkatPct) || valg.udskudtSkatPct < 0.0 || valg.udskudtSkatPct > 100.0)
            return CliFejl("--deferred-tax-rate skal være en procentsats mellem 0 og 100: " + sats);
    }

    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    CRapportUdskrivning udskrivning;
    std::string fejl;
    // Forbered loads what the chosen report needs. On failure its message comes back in fejl and
    // becomes the error.
    if (!udskrivning.Forbered(session, valg, fejl))
        return CliFejl(fejl);
    // Counted before any output is written. CliUlaeseligeSlut receives the count, and its result
    // is the exit status on every successful path.
    const size_t ulaeselige = CliUlaeselige(session, firmaid);

    int sider = 0;
    // The spreadsheet branch builds the rows on a text device of A4 size, with width and height
    // swapped for landscape, and writes them as CSV or xlsx through the session's file handling.
    if (endelse == "csv" || endelse == "xlsx") {
        // The report's own rows, not its pages: the paper does not change them.
        CTextPageDevice enhed(valg.liggende ? 297 : 210, valg.liggende ? 210 : 297);
        CRapportTabel tabel;
        udskrivning.Tabel(enhed, opsaetning, tabel);
        const bool skrevet = endelse == "csv" ? SkrivUdFil(ud, TabelCsv(tabel), session.EgneFiler(), fejl)
                                              : SkrivTabelXlsx(ud, {&tabel}, session.EgneFiler(), fejl);
        if (!skrevet)
            return CliFejl(fejl);
        const size_t raekker = tabel.raekker.size();
        // The message uses "række" for exactly one row and "rækker" for any other count, zero
        // included.
        std::printf("%s: %zu %s\n", ud.c_str(), raekker, raekker == 1 ? "række" : "rækker");
        return CliUlaeseligeSlut(ulaeselige);
    }
    if (endelse == "txt") {
        CTextPageDevice enhed(valg.liggende ? 297 : 210, valg.liggende ? 210 : 297);
        // Udskriv returns the page count. The text is written to the file only after the whole
        // report has been laid out.
        sider = udskrivning.Udskriv(enhed, opsaetning);
        if (!SkrivUdFil(ud, enhed.Text(), session.EgneFiler(), fejl))
            return CliFejl(fejl);
    } else {
        CliPdf pdfSkriver;
        const PdfValg pdf{valg.liggende, pdfa, udskrivning.Oplysninger()};
        // CliPdf calls the lambda with its own page device. A negative page count means failure,
        // with the reason in fejl.
        sider = pdfSkriver.Skriv(
            ud, pdf, [&](IPageDevice& enhed) { return udskrivning.Udskriv(enhed, opsaetning); }, &fejl);
        if (sider < 0)
            return CliFejl(fejl);
    }
    std::printf("%s: %d %s\n", ud.c_str(), sider, sider == 1 ? "side" : "sider");
    return CliUlaeseligeSlut(ulaeselige);
}

const char* kHjaelp = "  --company ID        firmaets id\n"
                      "  --report N          0 Årsregnskab, 1 Bogføringsbilag, 2 Aktivliste, 3 Stamkort,\n"
                      "                      4 Tilgangsliste, 5 Afgangsliste, 6 Skattemæssig afskrivning,\n"
                      "                      7 Regnskabsmæssig og skattemæssig værdi\n"
                      "  --year Y            regnskabsåret, navngivet efter det kalenderår det begynder i\n"
                      "  --period P          perioden (0 hele året; se periods)\n"
                      "  --grouping G        0 Aktiver, 1 Grupper, 2 Grupper og undergrupper\n"
                      "  --assets LISTE      hovedaktivernes id'er, adskilt af komma (gruppering 0)\n"
                      "  --groups LISTE      hovedgruppernes id'er, adskilt af komma (gruppering 1 og 2)\n"
                      "  --landscape         liggende ark\n"
                      "  --settings FIL      skrifttype og marginer fra settings.dat\n"
                      "  --deferred-tax-rate PCT  satsen for udskudt skat i rapport 7 (standard 22)\n"
                      "  --pdfa              PDF/A-1b til arkivet (ellers som valgt i settings-filen)\n"
                      "  --out FIL           .pdf giver en A4-PDF, .txt en tekstgengivelse, .csv og .xlsx\n"
                      "                      rapportens rækker som regneark: én overskriftsrække, beløb som\n"
                      "                      tal, datoer som datoer (.csv: semikolon, decimalkomma, UTF-8)\n\n"
                      "En PDF har rapportens titel med perioden som titel, firmaet som forfatter og Kvedra\n"
                      "som program.\n"
                      "Uden liste er alt valgt. Skriver antallet af sider (regneark: antallet af rækker).\n"
                      "Rapporterne læser de gemte forløb og skatteår (se recalc og tax new-year).";

// Registers the command under "report". The last argument is a predicate that is true only when
// --out names a .pdf file.
CliRegistrar reg("report", {kBrug, "Udskriver en rapport (årsregnskab m.fl.) til PDF, tekst, CSV eller xlsx", RunReport,
                            kHjaelp, [](const CliContext& ctx) { return Endelse(ctx.Option("--out")) == "pdf"; }});
} // namespace
