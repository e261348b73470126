// init, companies and assets: the database and what it holds.

#include "CliDatabase.h"
#include "ImportCommand.h"
#include "assets/AktivKontrol.h"
#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"

#include <cstdio>

namespace {
int RunInit(CliContext& ctx)
{
    CDbSession session(*ctx.sink);
    CStartResultat res;
    // true lets a missing database be created. res collects whether it was new, which tables were
    // made and which upgrades ran.
    if (!CliOpenDatabase(ctx, session, true, &res))
        return 1;
    std::printf("%s: %s\n", CliDbNavn(ctx).c_str(), res.nyDatabase ? "databasen er dannet" : "databasen er åbnet");
    for (const auto& t : res.tabellerOprettet)
        std::printf("tabel dannet: %s\n", t.c_str());
    for (const auto& u : res.opgraderinger)
        std::printf("opgraderet: %s\n", u.c_str());
    // A second run on a current database changes nothing and says so.
    if (!res.nyDatabase && res.tabellerOprettet.empty() && res.opgraderinger.empty())
        std::printf("alle tabeller findes i det aktuelle format; intet ændret\n");
    return 0;
}

int RunCompanies(CliContext& ctx)
{
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    CFirmaTabel firma(session);
    CAktivTabel aktiv(session);
    for (const CFirma& f : firma.List()) {
        const long antal = aktiv.CountMainAssets(f.id);
        std::printf("%ld\t%s\t%s\t%ld\n", f.id, RenLinje(f.navn).c_str(), CUtil::PeriodName(f.regnskabsmd).c_str(),
                    antal);
    }
    return 0;
}

int RunAssets(CliContext& ctx)
{
    // --csv hands the whole command to RunAssetsCsv in ImportCommand.cpp, which reads its own
    // options.
    if (ctx.HasOption("--csv"))
        return RunAssetsCsv(ctx);
    long firmaid = 0;
    if (!CliLong(ctx, "--company", firmaid))
        return 1;
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CAktivTabel aktiv(session);
    CBeloebFormat fmt;
    // -1 means the open failed. Rows come in asset number order.
    if (aktiv.OpenMainAssets(firmaid, CAktivTabel::Orden::Nr) == -1)
        return 1;
    std::vector<std::string> ulaeselige;
    while (!aktiv.IsEOF()) {
        CAktiv a;
        aktiv.ReadFields(a);
        // The cursor moves on before the row is checked, so the continue below cannot stall the
        // loop.
        aktiv.MoveNext();
        // A row holding a value the program cannot have stored is named, not printed as figures.
        const std::string fejl = AktivRaekkeFejl(a);
        if (!fejl.empty()) {
            ulaeselige.push_back("kvedra-cli: " + AktivHvem(a) + ": " + fejl + "; aktivet er ikke vist.");
            continue;
        }
        std::printf("%ld\t%ld\t%s\t%s\t%s\n", a.id, a.nr, RenLinje(a.navn).c_str(), a.koebt.KortTekst().c_str(),
                    fmt.Format(a.fkoebt).c_str());
    }
    aktiv.Close();
    // Unreadable rows are listed after the readable ones. The exit status depends on how many
    // there were.
    std::fputs(FejlListe(ulaeselige).c_str(), stderr);
    return CliUlaeseligeSlut(ulaeselige.size());
}

// Each registrar ties a command word to its usage, summary, handler and help.
CliRegistrar regInit("init", {"init", "Åbner eller danner databasen som ved programstart", RunInit,
                              "Danner databasen, når den mangler, med alle tabeller og de fælles grupper, og\n"
                              "opgraderer ældre tabeller. Skriver hvad der blev gjort; en ny kørsel ændrer intet."});
CliRegistrar regCompanies("companies",
                          {"companies", "Firmaer: id, navn, regnskabsperiode, antal aktiver", RunCompanies,
                           "Én linje pr. firma, felterne adskilt af tabulator; regnskabsperioden som\n"
                           "jan-dec, jul-jun osv."});
CliRegistrar regAssets("assets", {"assets --company ID [--csv [--out FIL] [--actions FIL]]",
                                  "Hovedaktiver: id, nr, navn, købsdato, købspris; med --csv i import-formatet",
                                  RunAssets,
                                  "  --company ID     firmaets id (se companies)\n"
                                  "  --csv            skriv aktiverne i import-formatet (semikolon, UTF-8 med BOM)\n"
                                  "  --out FIL        CSV-filen (ellers standard-output)\n"
                                  "  --actions FIL    skriv også aktionerne i en fil for sig\n\n"
                                  "Uden --csv: én linje pr. hovedaktiv; købsdato som d/m-Å og beløb på dansk\n"
                                  "(1.234,50). Med --csv nævnes på stderr hvad formatet ikke kan bære."});
} // namespace
