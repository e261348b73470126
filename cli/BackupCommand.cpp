// backup: a copy of the database, safe while the desktop program or another
// command writes to it.

#include "CliDatabase.h"
#include "start/RegisterSikkerhedskopi.h"

#include <cstdio>

namespace {
// Runs the backup command: checks the arguments, opens the database, makes the copy and reports
// the outcome.
int RunBackup(CliContext& ctx)
{
    // Positional ignores its argument: CliParse has already set --force apart, so filer holds only
    // the non-option words.
    const std::vector<std::string> filer = ctx.Positional({"--force"});
    if (filer.size() != 1)
        return CliFejl(filer.empty() ? "Mangler filen sikkerhedskopien skal gemmes i."
                                     : "Angiv én fil til sikkerhedskopien.");
    CDbSession session(*ctx.sink);
    // CliOpenAsIs neither creates tables nor upgrades, so the copy is of the database as stored; a
    // missing or empty file fails here.
    if (!CliOpenAsIs(ctx, session))
        return 1;
    const KopiResultat res = SikkerhedskopierRegister(session, filer[0], ctx.HasOption("--force"));
    // Only a refused overwrite gets the --force hint; every other failure prints the result's
    // message alone.
    if (res.fejl == KopiFejl::FindesAllerede)
        return CliFejl(res.besked + " Brug --force for at overskrive den.");
    if (!res.Ok())
        return CliFejl(res.besked);
    std::printf("Sikkerhedskopien af %s er gemt i %s\n", CliDbNavn(ctx).c_str(), filer[0].c_str());
    return 0;
}

// CliSyntaxOf reads this usage, so FIL is the single positional and --force a flag taking no
// value.
CliRegistrar regBackup("backup", {"backup FIL [--force]",
                                  "Gemmer en sikkerhedskopi af databasen i FIL, også mens programmet kører "
                                  "(--force overskriver en eksisterende fil); fra en databaseserver som en "
                                  "databasefil",
                                  RunBackup});
} // namespace
