#include "CliDatabase.h"
#include <sys/stat.h>

#include "assets/CAktivTabel.h"
#include "base/FeltGraenser.h"
#include "companies/CFirmaTabel.h"

#include <cstdio>

namespace {
// One Danish line for a database that could not be opened or made.
void MeldFejl(const CliContext& ctx, DbFejl fejl, bool create, const std::string& besked)
{
    switch (fejl) {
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
    case DbFejl::Skrivebeskyttet:
        CliFejl("Databasen " + ctx.dbPath + " eller mappen den ligger i er skrivebeskyttet.");
        break;
    default:
        CliFejl("Databasen " + ctx.dbPath + " kan ikke åbnes. " + besked);
        break;
    }
}

// Only init makes a database: an empty file or a device (/dev/null) is
// no database for any other command, and must not be turned into one.
bool FindesIkke(const CliContext& ctx)
{
    struct stat st {};
    if (::stat(ctx.dbPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        return false;
    CliFejl("Databasen " + ctx.dbPath + " findes ikke. Dan den med \"kvedra-cli --db " + ctx.dbPath + " init\".");
    return true;
}
} // namespace

bool CliOpenDatabase(CliContext& ctx, CDbSession& session, bool create, CStartResultat* result)
{
    if (!create && FindesIkke(ctx))
        return false;
    CStartResultat res = CDatabaseStart::Start(session, ctx.dbPath, "", create);
    if (result)
        *result = res;
    if (res.ok)
        return true;
    MeldFejl(ctx, res.fejl, create, res.besked);
    return false;
}

bool CliOpenAsIs(CliContext& ctx, CDbSession& session)
{
    if (FindesIkke(ctx))
        return false;
    const DbFejl fejl = session.Open(ctx.dbPath);
    if (fejl == DbFejl::Ingen)
        return true;
    MeldFejl(ctx, fejl, false, DbFejlTekst(fejl));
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

size_t CliUlaeselige(CDbSession& session, long firmaid)
{
    CAktivTabel aktiver(session);
    std::vector<std::string> linjer = aktiver.Ulaeselige(firmaid);
    for (std::string& l : linjer)
        l = "kvedra-cli: " + l + "; aktivet er ikke regnet med.";
    std::fputs(FejlListe(linjer).c_str(), stderr);
    return linjer.size();
}

int CliUlaeseligeSlut(size_t antal)
{
    if (antal == 0)
        return 0;
    return CliFejl(std::to_string(antal) +
                   (antal == 1 ? " aktiv kan ikke læses og er" : " aktiver kan ikke læses og er") +
                   " ikke regnet med (se ovenfor).");
}
