// import and assets --csv: a company's assets from and to a spreadsheet file.

#include "ImportCommand.h"

#include "CliDatabase.h"
#include "base/FeltGraenser.h"
#include "import/CAktivEksport.h"
#include "import/CAktivImport.h"
#include "import/ImportFil.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
const char* kBrug = "import --company ID --csv FIL [--actions FIL] [--dry-run]";

bool SkrivFil(const std::string& sti, const std::string& bytes)
{
    std::ofstream ud(sti, std::ios::binary | std::ios::trunc);
    ud << bytes;
    ud.close();
    return ud.good();
}

int RunImport(CliContext& ctx)
{
    long firmaid = 0;
    if (!CliId(ctx, "--company", firmaid))
        return 1;
    const std::string csvSti = ctx.Option("--csv");
    if (csvSti.empty())
        return CliFejl("Mangler --csv (filen med aktiverne).");
    if (ctx.HasOption("--actions") && ctx.Option("--actions").empty())
        return CliFejl("Mangler filnavn efter --actions.");
    const std::string aktionSti = ctx.Option("--actions");

    std::string aktivBytes, aktionBytes, fejl;
    if (!LaesImportFil(csvSti, aktivBytes, fejl))
        return CliFejl(fejl);
    if (!aktionSti.empty() && !LaesImportFil(aktionSti, aktionBytes, fejl))
        return CliFejl(fejl);

    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CAktivImport import(session, firmaid);
    if (!import.Laes(aktivBytes, aktionBytes, aktionSti)) {
        std::vector<std::string> linjer;
        for (const CImportFejl& f : import.Fejl())
            linjer.push_back(f.Tekst());
        std::fputs(FejlListe(linjer).c_str(), stderr);
        return CliFejl(std::to_string(import.Fejl().size()) + (import.Fejl().size() == 1 ? " fejl" : " fejl") +
                       "; intet er gemt.");
    }
    const size_t antal = import.Aktiver().size();
    if (ctx.HasOption("--dry-run")) {
        std::printf("%zu aktiver er i orden; intet er gemt (--dry-run)\n", antal);
        return 0;
    }
    std::string aarsag;
    if (!import.Gem(aarsag))
        return CliFejl(aarsag + ".");
    std::printf("%zu aktiver indlæst\n", antal);
    return 0;
}

CliRegistrar reg("import",
                 {kBrug, "Indlæser aktiver fra et regneark (CSV); med en fejl gemmes intet. --actions: aktionerne",
                  RunImport});
} // namespace

int RunAssetsCsv(CliContext& ctx)
{
    long firmaid = 0;
    if (!CliId(ctx, "--company", firmaid))
        return 1;
    if (ctx.HasOption("--actions") && ctx.Option("--actions").empty())
        return CliFejl("Mangler filnavn efter --actions.");
    if (ctx.HasOption("--out") && ctx.Option("--out").empty())
        return CliFejl("Mangler filnavn efter --out.");
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CAktivEksport eksport(session, firmaid);
    const bool medAktioner = ctx.HasOption("--actions");
    if (!eksport.Skriv(medAktioner))
        return CliFejl("Firmaets aktiver kunne ikke læses; intet er skrevet.");
    if (ctx.HasOption("--out")) {
        if (!SkrivFil(ctx.Option("--out"), eksport.AktivFil()))
            return CliFejl("kan ikke skrive " + ctx.Option("--out") + ".");
    } else {
        std::fwrite(eksport.AktivFil().data(), 1, eksport.AktivFil().size(), stdout);
    }
    if (medAktioner && !SkrivFil(ctx.Option("--actions"), eksport.AktionFil()))
        return CliFejl("kan ikke skrive " + ctx.Option("--actions") + ".");
    if (!eksport.IkkeOverfoert().empty()) {
        for (const std::string& linje : eksport.IkkeOverfoert())
            std::fprintf(stderr, "%s\n", linje.c_str());
        return CliFejl(std::to_string(eksport.IkkeOverfoert().size()) +
                       " forhold kommer ikke med i filerne (se ovenfor).");
    }
    return 0;
}
