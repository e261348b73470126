#include "CliDatabase.h"
#include <sys/stat.h>

#include "companies/CFirmaTabel.h"

bool CliOpenDatabase(CliContext& ctx, CDbSession& session, bool create, CStartResultat* result)
{
    // Only init makes a database: an empty file or a device (/dev/null) is
    // no database for any other command, and must not be turned into one.
    struct stat st {};
    if (!create && (::stat(ctx.dbPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)) {
        CliFejl("Databasen " + ctx.dbPath + " findes ikke. Dan den med \"kvedra-cli --db " + ctx.dbPath + " init\".");
        return false;
    }
    CStartResultat res = CDatabaseStart::Start(session, ctx.dbPath, "", create);
    if (result)
        *result = res;
    if (res.ok)
        return true;
    switch (res.fejl) {
    case DbFejl::FilMangler:
        CliFejl(create ? "Databasen " + ctx.dbPath + " kan ikke dannes."
                       : "Databasen " + ctx.dbPath + " findes ikke. Dan den med \"kvedra-cli --db " + ctx.dbPath +
                             " init\".");
        break;
    case DbFejl::IBrug:
        CliFejl("Databasen " + ctx.dbPath + " bruges allerede af et andet program.");
        break;
    case DbFejl::ForkertFormat:
        CliFejl("Filen " + ctx.dbPath + " er ikke en database fra dette program (forkert format).");
        break;
    default:
        CliFejl("Databasen " + ctx.dbPath + " kan ikke åbnes. " + res.besked);
        break;
    }
    return false;
}

bool CliCheckCompany(CDbSession& session, long firmaid)
{
    CFirmaTabel firma(session);
    CFirma f;
    if (firma.Read(firmaid, f))
        return true;
    CliFejl("Firma " + std::to_string(firmaid) + " findes ikke.");
    return false;
}
