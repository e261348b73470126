/*
 * Opens the command-line database and reports each failure as one Danish line on stderr. Unless
 * asked to create, both openers first refuse a local path that is not a non-empty regular file.
 * CliOpenDatabase then runs the full program start, while CliOpenAsIs opens the database
 * unchanged, and both turn the DbFejl code into a message through MeldFejl. The remaining helpers
 * check a company, list unreadable assets and turn their count into an exit status, and check
 * write access, each printing its own reason.
 */
#include "CliDatabase.h"
#include <sys/stat.h>

#include "assets/CAktivTabel.h"
#include "base/FeltGraenser.h"
#include "companies/CFirmaTabel.h"

#include <cstdio>

std::string CliDbNavn(const CliContext& ctx)
{
    // Used in every message instead of dbPath, so a server address is shown without its password.
    return UdenAdgangskode(ctx.dbPath);
}

namespace {
// One Danish line for a database that could not be opened or made.
void MeldFejl(const CliContext& ctx, DbFejl fejl, bool create, const std::string& besked)
{
    switch (fejl) {
    case DbFejl::FilMangler:
        // When creating, the file could not be made; otherwise the user is pointed to init.
        CliFejl(create ? "Databasen " + CliDbNavn(ctx) + " kan ikke dannes."
                       : "Databasen " + CliDbNavn(ctx) + " findes ikke. Dan den med \"kvedra-cli --db " +
                             CliDbNavn(ctx) + " init\".");
        break;
    case DbFejl::IBrug:
        CliFejl("Databasen " + CliDbNavn(ctx) + " bruges allerede af et andet program.");
        break;
    case DbFejl::ForkertFormat:
        // A server address is called "Databasen", a local path "Filen".
        CliFejl((ErServerAdresse(ctx.dbPath) ? "Databasen " : "Filen ") + CliDbNavn(ctx) +
                " er ikke en database fra dette program (forkert format).");
        break;
    case DbFejl::Skrivebeskyttet:
        CliFejl("Databasen " + CliDbNavn(ctx) + " eller mappen den ligger i er skrivebeskyttet.");
        break;
    case DbFejl::Adgangskode:
    case DbFejl::Server:
        CliFejl("Databaseserveren " + CliDbNavn(ctx) + " kan ikke bruges: " + besked);
        break;
    default:
        CliFejl("Databasen " + CliDbNavn(ctx) + " kan ikke åbnes. " + besked);
        break;
    }
}

// Only init makes a database: an empty file or a device (/dev/null) is
// no database for any other command, and must not be turned into one.
bool FindesIkke(const CliContext& ctx)
{
    // A server address is left for the open itself to judge.
    if (ErServerAdresse(ctx.dbPath))
        return false;
    struct stat st {};
    // A missing path, a directory, a device or a zero-byte file fails all three tests and prints
    // the init hint.
    if (::stat(ctx.dbPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        return false;
    CliFejl("Databasen " + CliDbNavn(ctx) + " findes ikke. Dan den med \"kvedra-cli --db " + CliDbNavn(ctx) +
            " init\".");
    return true;
}
} // namespace

bool CliOpenDatabase(CliContext& ctx, CDbSession& session, bool create, CStartResultat* result)
{
    if (!create && FindesIkke(ctx))
        return false;
    CStartResultat res = CDatabaseStart::Start(session, ctx.dbPath, "", create);
    // Copied before ok is checked, so a caller sees the outcome on failure too.
    if (result)
        *result = res;
    if (res.ok)
        return true;
    // For a server the reason alone: the line names the server already.
    const bool server = res.fejl == DbFejl::Server || res.fejl == DbFejl::Adgangskode;
    // Server and password failures use the session's own last error rather than the start result's
    // message.
    MeldFejl(ctx, res.fejl, create, server ? session.SidsteFejl() : res.besked);
    return false;
}

bool CliOpenAsIs(CliContext& ctx, CDbSession& session)
{
    if (FindesIkke(ctx))
        return false;
    const DbFejl fejl = session.Open(ctx.dbPath);
    if (fejl == DbFejl::Ingen)
        return true;
    MeldFejl(ctx, fejl, false,
             fejl == DbFejl::Server || fejl == DbFejl::Adgangskode ? session.SidsteFejl() : DbFejlTekst(fejl));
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
    // 3 gives "3 aktiver kan ikke læses og er ikke regnet med (se ovenfor)." and status 1; 1 uses
    // the singular.
    return CliFejl(std::to_string(antal) +
                   (antal == 1 ? " aktiv kan ikke læses og er" : " aktiver kan ikke læses og er") +
                   " ikke regnet med (se ovenfor).");
}

bool CliKanGemme(CDbSession& session, long firmaid)
{
    if (session.KanSkrive(firmaid))
        return true;
    CliFejl(CDbSession::KunLaeseTekst());
    return false;
}
