// import and assets --csv: a company's assets from and to a spreadsheet file.

#include "ImportCommand.h"

#include "CliDatabase.h"
#include "base/CUdFil.h"
#include "base/FeltGraenser.h"
#include "import/CAktivEksport.h"
#include "import/CAktivImport.h"
#include "import/ImportFil.h"

#include <cstdio>
#include <filesystem>

namespace {
// The usage line shown in the registration below.
const char* kBrug = "import --company ID --csv FIL [--actions FIL] [--dry-run]";

int RunImport(CliContext& ctx)
{
    long firmaid = 0;
    if (!CliId(ctx, "--company", firmaid))
        return 1;
    const std::string csvSti = ctx.Option("--csv");
    if (csvSti.empty())
        return CliFejl("Mangler --csv (filen med aktiverne).");
    // An empty --actions value is rejected. An absent option also yields an empty path, which
    // means "no actions file".
    if (ctx.HasOption("--actions") && ctx.Option("--actions").empty())
        return CliFejl("Mangler filnavn efter --actions.");
    const std::string aktionSti = ctx.Option("--actions");

    std::string aktivBytes, aktionBytes, fejl;
    // Both files are read whole before the database is opened, so a missing file fails without
    // touching it.
    if (!LaesImportFil(csvSti, aktivBytes, fejl))
        return CliFejl(fejl);
    if (!aktionSti.empty() && !LaesImportFil(aktionSti, aktionBytes, fejl))
        return CliFejl(fejl);

    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CAktivImport import(session, firmaid);
    const bool proeve = ctx.HasOption("--dry-run");
    // Lists every error the import collected, then a summary line; the result is CliFejl's return
    // value.
    auto skrivFejl = [&] {
        std::vector<std::string> linjer;
        for (const CImportFejl& f : import.Fejl())
            linjer.push_back(f.Tekst());
        std::fputs(FejlListe(linjer).c_str(), stderr);
        return CliFejl(std::to_string(import.Fejl().size()) + " fejl; intet er gemt.");
    };
    // A dry run only checks and never writes, so it skips CliKanGemme and works on a read-only
    // database.
    if (proeve) {
        import.KunKontrol();
        if (!import.Laes(aktivBytes, aktionBytes, aktionSti))
            return skrivFejl();
        std::printf("%zu aktiver er i orden; intet er gemt (--dry-run)\n", import.AntalAktiver());
        return 0;
    }
    // The write permission is checked only for a real import.
    if (!CliKanGemme(session, firmaid))
        return 1;
    // Checked, then read again and stored row by row: a large file is never held as assets.
    std::string aarsag;
    if (!import.LaesOgGem(aktivBytes, aktionBytes, aktionSti, aarsag))
        return import.Fejl().empty() ? CliFejl(aarsag + ".") : skrivFejl();
    const size_t antal = import.AntalAktiver();
    std::printf("%zu aktiver indlæst\n", antal);
    return 0;
}

const char* kHjaelp =
    "  --company ID    firmaets id\n"
    "  --csv FIL       aktivfilen, et aktiv pr. linje\n"
    "  --actions FIL   aktionsfilen, en aktion pr. linje\n"
    "  --dry-run       kontrollerer filerne og gemmer intet\n\n"
    "Filen er et regneark gemt som CSV, xlsx eller ods (af et regneark læses det første ark; højst 50 MB, "
    "også udpakket). Første linje navngiver kolonnerne, i vilkårlig rækkefølge og med store eller små "
    "bogstaver. I en CSV-fil adskilles felterne af ; , eller tabulator (det, en første linje sep=; "
    "angiver, ellers det, første linje bruger mest), et felt i \"\" kan rumme skilletegn og linjeskift "
    "(\"\" for et anførselstegn), og filen er UTF-8 med eller uden byte order mark, UTF-16 med byte "
    "order mark eller Windows-1252.\n"
    "Beløb: decimalkomma og evt. punktum mellem tusinder (12.000,50). Datoer som i programmets "
    "datofelter: dd-mm-åååå, dd-mm-åå, d/m-åå, d.m.åååå, ddmmåå, og åååå-mm-dd (1900 til 2200; et "
    "tocifret år er det nærmeste, højst 20 år frem). Ja/nej: ja, nej, j, n, 1 eller 0. En tekst, hvor ' står "
    "foran =, +, -, @, tabulator eller CR (som kvedra-cli assets --csv skriver den), læses uden '.\n\n"
    "Aktivfilens kolonner (* skal være der):\n"
    "  Nr *                          aktivets nummer, 1 eller derover, ikke brugt før i filen eller firmaet\n"
    "  Navn *                        tekst, højst 255 tegn\n"
    "  Købsdato *                    dato\n"
    "  Købspris *                    beløb over 0\n"
    "  Scrapværdi                    beløb; tom er 0\n"
    "  Ikke afskrivningsberettiget   beløb; tom er 0\n"
    "  Levetid                       år; tom er undergruppens eller gruppens levetid\n"
    "  Metode                        Fra købsdato til salgsdato (tom), Fra købsmåned til salgsmåned,\n"
    "                                Fuld afskrivning i købsåret, eller 0-2\n"
    "  Ingen afskrivning             ja/nej; tom er nej\n"
    "  Gruppe, Undergruppe           navnet på en af de grupper, firmaet bruger\n"
    "  Kategori                      Immateriel, Materiel (tom) eller Finansiel; med en gruppe gruppens\n"
    "  Købt af, Bilagsnummer,        tekster\n"
    "  Bemærkning, Filnavn\n"
    "  Afløftet moms                 ja/nej; tom er nej\n"
    "  Salgsdato, Salgspris,         et salg: dato, beløb og tekst\n"
    "  Solgt til\n"
    "  Skat straks ved salg          ja (tom) eller nej\n"
    "  Afskrivning ÅÅÅÅ              regnskabsårets afskrivning indtastet i hånden (ÅÅÅÅ/ÅÅ, når\n"
    "                                regnskabsåret ikke begynder i januar); en kolonne pr. år\n"
    "  Skatteår, Skattesaldo primo,  det første skatteår, dets primosaldo og procent (tom: gruppens)\n"
    "  Skatteprocent\n\n"
    "Aktionsfilens kolonner (* skal være der):\n"
    "  Nr *                          aktivets nummer i aktivfilen\n"
    "  Aktion *                      Nyanskaffelse eller forbedring, Opskrivning, Nedskrivning,\n"
    "                                Ny scrapværdi, Ændr brugstid, eller 0-4\n"
    "  Dato *                        dato\n"
    "  Beløb *                       beløb over 0 (den nye scrapværdi: 0 eller derover)\n"
    "  Indgår i afskrivningsbeløbet  ja (tom) eller nej\n"
    "  Levetiden fastholdes          ja (tom) eller nej\n"
    "  Afskrives selvstændigt        ja gør anskaffelsen eller opskrivningen til et underaktiv; tom er nej\n\n"
    "Hver fejl skrives som: linje N, kolonne \"navn\": årsag. Med en fejl gemmes intet.";

CliRegistrar reg(
    "import",
    {kBrug, "Indlæser aktiver fra et regneark (CSV, xlsx eller ods); med en fejl gemmes intet. --actions: aktionerne",
     RunImport, kHjaelp});
} // namespace

// Reached from RunAssets when --csv is given. The files are built in memory first, then written.
int RunAssetsCsv(CliContext& ctx)
{
    long firmaid = 0;
    if (!CliId(ctx, "--company", firmaid))
        return 1;
    if (ctx.HasOption("--actions") && ctx.Option("--actions").empty())
        return CliFejl("Mangler filnavn efter --actions.");
    // As with --actions, --out given without a file name is rejected before the database is
    // opened.
    if (ctx.HasOption("--out") && ctx.Option("--out").empty())
        return CliFejl("Mangler filnavn efter --out.");
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CAktivEksport eksport(session, firmaid);
    const bool medAktioner = ctx.HasOption("--actions");
    // The actions file is built only when --actions is given.
    if (!eksport.Skriv(medAktioner))
        return CliFejl("Firmaets aktiver kunne ikke læses; intet er skrevet.");
    std::string fejl;
    if (ctx.HasOption("--out")) {
        // With --out the file goes through SkrivUdFil with the session's own files. Without it,
        // the raw bytes are written to stdout.
        if (!SkrivUdFil(ctx.Option("--out"), eksport.AktivFil(), session.EgneFiler(), fejl))
            return CliFejl(fejl);
    } else {
        std::fwrite(eksport.AktivFil().data(), 1, eksport.AktivFil().size(), stdout);
    }
    // The actions file always needs a path, since stdout is used only for the assets.
    if (medAktioner && !SkrivUdFil(ctx.Option("--actions"), eksport.AktionFil(), session.EgneFiler(), fejl))
        return CliFejl(fejl);
    // The files are written; what they cannot carry of an asset's history is a
    // warning, an asset missing from them altogether a failure.
    if (!eksport.IkkeOverfoert().empty()) {
        for (const std::string& linje : eksport.IkkeOverfoert())
            std::fprintf(stderr, "%s\n", linje.c_str());
        // A missing asset makes the command fail. If only parts of histories are lost, these are
        // warnings and the status stays 0.
        if (eksport.Udeladt() > 0)
            return CliFejl(std::to_string(eksport.Udeladt()) + " aktiver mangler i filerne (se ovenfor).");
        std::fprintf(stderr, "kvedra-cli: %zu forhold kommer ikke med i filerne (se ovenfor).\n",
                     eksport.IkkeOverfoert().size());
    }
    return 0;
}
