// periods: the period list of a company's fiscal year with its dates.

#include "CliDatabase.h"
#include "companies/CFirmaTabel.h"
#include "print/CRapportPeriode.h"

#include <cstdio>

namespace {
// Checks the options, opens the database, reads the company's first fiscal month and prints one
// tab-separated line per period: number, text, first day and last day. Returns 1 on a bad option
// or an unknown company, otherwise 0.
int RunPeriods(CliContext& ctx)
{
    long firmaid = 0, aar = 0;
    if (!CliId(ctx, "--company", firmaid) || !CliLong(ctx, "--year", aar))
        return 1;
    // The year is range-checked before any database work, so a mistyped year never opens the
    // register.
    if (aar < 1900 || aar > 2200)
        return CliFejl("Året " + std::to_string(aar) + " ligger uden for 1900-2200.");
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session) || !CliCheckCompany(session, firmaid))
        return 1;
    CFirmaTabel firmaer(session);
    CFirma firma;
    // The result of Read is not checked here; CliCheckCompany above has already rejected a company
    // id that is not in the register.
    firmaer.Read(firmaid, firma);
    const std::vector<std::string> tekster = CRapportPeriode::Tekster(static_cast<int>(aar), firma.regnskabsmd);
    // The loop stops at whichever is shorter, kAntal or the text list, so the index into tekster
    // stays in range. A period that For cannot build is skipped, which leaves a gap in the printed
    // numbers.
    for (int i = 0; i < CRapportPeriode::kAntal && i < static_cast<int>(tekster.size()); ++i) {
        CRapportPeriode p;
        if (!CRapportPeriode::For(static_cast<int>(aar), firma.regnskabsmd, i, p))
            continue;
        // The period runs up to, not including, the day after its last day.
        std::printf("%d\t%s\t%s\t%s\n", i, tekster[static_cast<size_t>(i)].c_str(), p.start.KortTekst().c_str(),
                    p.sidsteDag.KortTekst().c_str());
    }
    return 0;
}

CliRegistrar reg("periods", {"periods --company ID --year Y",
                             "Regnskabsårets perioder: nr, tekst, første og sidste dag", RunPeriods,
                             "  --company ID   firmaets id\n"
                             "  --year Y       regnskabsåret, navngivet efter det kalenderår det begynder i\n\n"
                             "Skriver periodelistens 19 linjer: 0 hele året, 1-2 halvårene, 3-6 kvartalerne,\n"
                             "7-18 månederne fra firmaets første regnskabsmåned. Numrene bruges af report og export."});
} // namespace
