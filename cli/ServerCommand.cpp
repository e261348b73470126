// kvedra-cli server: who may see and change which companies of a register on a
// PostgreSQL server. The roles themselves are made with the server's own tools.

#include "CliDatabase.h"
#include "base/RenTekst.h"
#include "storage/CServerAdgang.h"

#include <cstdio>

namespace {
// The first positional word picks grant, revoke or roles; see RunServer.
const char* kBrug = "server grant|revoke|roles [--role R] [--company ID | --all] [--read-only] [--print]";

// Opens the register for an access command: a server, opened as the program
// opens it, with the role and the company read and checked.
bool Aabn(CliContext& ctx, CDbSession& session)
{
    // A file register is refused before anything is opened, because access by role exists only on
    // a database server.
    if (!ErServerAdresse(ctx.dbPath)) {
        CliFejl("server-kommandoerne kræver et register på en databaseserver (--db postgresql://...); " +
                CliDbNavn(ctx) + " er en fil.");
        return false;
    }
    return CliOpenDatabase(ctx, session);
}

// --company ID or --all (-1); false with the message when neither or both.
bool LaesFirma(CliContext& ctx, long& firmaid)
{
    const bool alle = ctx.HasOption("--all");
    // Exactly one of --all and --company must be given. Both or neither set wrongUse and fail.
    if (alle == ctx.HasOption("--company")) {
        CliFejl("Angiv enten --company ID eller --all.");
        ctx.wrongUse = true;
        return false;
    }
    if (alle) {
        // -1 means "all companies" throughout this file: in FirmaTekst, in the grant and revoke
        // calls, and in the firmaid of role rows.
        firmaid = -1;
        return true;
    }
    return CliId(ctx, "--company", firmaid);
}

bool LaesRolle(CliContext& ctx, std::string& rolle)
{
    // An empty --role counts as missing and is marked as wrong use.
    rolle = ctx.Option("--role");
    if (rolle.empty()) {
        CliFejl("Mangler --role (rollens navn på databaseserveren).");
        ctx.wrongUse = true;
        return false;
    }
    return true;
}

// Prints the statements, or runs them in one transaction.
int Fuldfoer(CliContext& ctx, CServerAdgang& adgang, const std::vector<CAdgangSaetning>& saetninger,
             const std::string& udfoert)
{
    // With --print, the SQL script goes to stdout and nothing is run, so the command succeeds
    // whatever the server would say.
    if (ctx.HasOption("--print")) {
        std::fputs(adgang.Script(saetninger).c_str(), stdout);
        return 0;
    }
    std::string fejl;
    if (!adgang.Udfoer(saetninger, fejl))
        return CliFejl("Databaseserveren afviste ændringen, intet er ændret: " + fejl +
                       " (kommandoen køres af registrets ejer, den rolle der dannede det)");
    // The success message is printed only after Udfoer has reported success.
    std::printf("%s\n", udfoert.c_str());
    return 0;
}

std::string FirmaTekst(long firmaid)
{
    // For example, 7 gives "firma 7" and -1 gives "alle firmaer".
    return firmaid == -1 ? std::string("alle firmaer") : "firma " + std::to_string(firmaid);
}

// The steps run in order: parse role and company, open the server register, confirm the role
// exists, and confirm the company exists unless it is -1. Access is read and write unless
// --read-only is given.
int RunGrant(CliContext& ctx)
{
    std::string rolle;
    long firmaid = -1;
    if (!LaesRolle(ctx, rolle) || !LaesFirma(ctx, firmaid))
        return 1;
    CDbSession session(*ctx.sink);
    if (!Aabn(ctx, session))
        return 1;
    CServerAdgang adgang(session);
    // The role name goes through RenLinje before it appears in any message.
    if (!adgang.RolleFindes(rolle))
        return CliFejl("Rollen \"" + RenLinje(rolle) +
                       "\" findes ikke på databaseserveren. Opret den først, f.eks. med createuser.");
    if (firmaid != -1 && !adgang.FirmaFindes(firmaid))
        return CliFejl("Firma " + std::to_string(firmaid) + " findes ikke.");
    const bool skrive = !ctx.HasOption("--read-only");
    return Fuldfoer(ctx, adgang, adgang.Tildel(rolle, firmaid, skrive),
                    "Rollen " + RenLinje(rolle) + " har nu " + (skrive ? "læse- og skriveadgang" : "kun læseadgang") +
                        " til " + FirmaTekst(firmaid) + ".");
}

int RunRevoke(CliContext& ctx)
{
    std::string rolle;
    long firmaid = -1;
    if (!LaesRolle(ctx, rolle) || !LaesFirma(ctx, firmaid))
        return 1;
    // --read-only has no meaning for revoke and is rejected as wrong use.
    if (ctx.HasOption("--read-only")) {
        ctx.wrongUse = true;
        return CliFejl("--read-only hører til grant.");
    }
    CDbSession session(*ctx.sink);
    if (!Aabn(ctx, session))
        return 1;
    CServerAdgang adgang(session);
    const std::vector<CAdgangSaetning> saetninger = adgang.Fratag(rolle, firmaid);
    // Fratag returns no statements when no role has any grant. The command then reports that there
    // is nothing to remove and succeeds.
    if (saetninger.empty()) {
        std::printf("Ingen rolle har fået adgang til registret; intet at fjerne.\n");
        return 0;
    }
    const int rc = Fuldfoer(ctx, adgang, saetninger,
                            "Rollen " + RenLinje(rolle) + " har ikke længere adgang til " + FirmaTekst(firmaid) + ".");
    // After a real, successful revoke of one company, the code looks for a remaining all-companies
    // grant for the same role. It warns when one exists, because that grant still reaches the
    // company.
    if (rc == 0 && firmaid != -1 && !ctx.HasOption("--print")) {
        for (const CAdgangRaekke& r : adgang.Roller())
            if (r.rolle == rolle && r.firmaid == -1)
                std::fprintf(stderr, "kvedra-cli: Rollen har stadig adgang til alle firmaer; "
                                     "fjern den med --all.\n");
    }
    return rc;
}

// Any option except --print is wrong use. With --print only the query is written, with a semicolon
// added; otherwise a tab-separated table follows.
int RunRoles(CliContext& ctx)
{
    if (ctx.HasOption("--role") || ctx.HasOption("--company") || ctx.HasOption("--all") ||
        ctx.HasOption("--read-only")) {
        ctx.wrongUse = true;
        return CliFejl("roles tager kun --print.");
    }
    CDbSession session(*ctx.sink);
    if (!Aabn(ctx, session))
        return 1;
    CServerAdgang adgang(session);
    if (ctx.HasOption("--print")) {
        std::printf("%s;\n", CServerAdgang::RollerSql());
        return 0;
    }
    std::printf("rolle\tfirma\tnavn\tadgang\n");
    // The owner's row comes first and always shows full access to all companies.
    std::printf("%s\talle\t\tejer: ser og ændrer alt\n", RenLinje(adgang.Ejer()).c_str());
    for (const CAdgangRaekke& r : adgang.Roller())
        std::printf("%s\t%s\t%s\t%s\n", RenLinje(r.rolle).c_str(),
                    r.firmaid == -1 ? "alle" : std::to_string(r.firmaid).c_str(), RenLinje(r.firmanavn).c_str(),
                    r.skrive ? "læse og skrive" : "kun læse");
    return 0;
}

// A missing or unknown subcommand sets wrongUse. The empty string stands for "no positional word
// given".
int RunServer(CliContext& ctx)
{
    const std::vector<std::string> pos = ctx.Positional();
    const std::string under = pos.empty() ? "" : pos.front();
    if (under == "grant")
        return RunGrant(ctx);
    if (under == "revoke")
        return RunRevoke(ctx);
    if (under == "roles")
        return RunRoles(ctx);
    ctx.wrongUse = true;
    return CliFejl("Ukendt underkommando \"" + under + "\" til server: brug grant, revoke eller roles.");
}

const char* kHjaelp = "  grant --role R           giver rollen adgang til et firma eller til alle\n"
                      "    --company ID           firmaets id (se companies)\n"
                      "    --all                  alle firmaer, også dem der dannes senere, og de fælles grupper\n"
                      "    --read-only            kun læseadgang: se, udskrive og eksportere, intet gemmes\n"
                      "    --print                skriv SQL-sætningerne i stedet for at udføre dem\n"
                      "  revoke --role R          fjerner rollens adgang til firmaet, eller med --all al adgang\n"
                      "    --company ID           firmaets id\n"
                      "    --all                  al rollens adgang\n"
                      "    --print                skriv SQL-sætningerne i stedet for at udføre dem\n"
                      "  roles                    hvem der må se og ændre hvad: rolle, firma, navn, adgang,\n"
                      "                           adskilt af tabulator; første linje er registrets ejer\n"
                      "    --print                skriv forespørgslen i stedet for at udføre den\n\n"
                      "Kun på en databaseserver (--db postgresql://...), og kun registrets ejer (den rolle,\n"
                      "der dannede det med init) kan give og fjerne adgang. Rollen oprettes først med\n"
                      "serverens egne værktøjer (createuser, CREATE ROLE). En rolle ser kun de firmaer, den\n"
                      "har fået, og de fælles grupper; med kun læseadgang afvises enhver ændring.";

// Registers the command under "server" with its usage line, summary, handler and help text.
CliRegistrar reg("server", {kBrug, "Hvem der må se og ændre hvilke firmaer i et register på en databaseserver",
                            RunServer, kHjaelp});
} // namespace
