#include "storage/Sikkerhedskopi.h"

#include "base/CUdFil.h"
#include "storage/CDbSession.h"

#include <sqlite3.h>

#include <cerrno>

namespace {
// How long a lock held by another program (its recovery of the log, an
// exclusive hold) is waited for before the copy gives up.
constexpr int kVentMs = 5000;
constexpr int kPauseMs = 50;

KopiResultat KanIkkeSkrive(const std::string& maal, const std::string& aarsag)
{
    return {KopiFejl::KanIkkeSkrives, "Sikkerhedskopien " + maal + " kan ikke skrives (" + aarsag + ")."};
}

// The copy itself, into the empty file at sti: SQLITE_DONE or why not.
int Kopier(DbConnection& kilde, const std::string& sti)
{
    DbConnection maal;
    // The file was made for the copy; a link put in its place meanwhile is not followed.
    int rc = maal.Open(sti, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_backup* kopi = sqlite3_backup_init(maal.Handle(), "main", kilde.Handle(), "main");
    if (!kopi)
        return maal.LastErrorCode();
    // All pages in one step: the copy reads one snapshot of the database, and
    // in write-ahead mode another program may write meanwhile.
    int ventet = 0;
    while ((rc = sqlite3_backup_step(kopi, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (ventet >= kVentMs)
            break;
        sqlite3_sleep(kPauseMs);
        ventet += kPauseMs;
    }
    const int slut = sqlite3_backup_finish(kopi);
    return rc == SQLITE_DONE && slut == SQLITE_OK ? SQLITE_DONE : (rc == SQLITE_DONE ? slut : rc);
}

} // namespace

KopiResultat SikkerhedskopiAfvist(const CUdFil& fil)
{
    switch (fil.Fejl()) {
    case UdFilFejl::Beskyttet:
        return {KopiFejl::SammeFil, "Sikkerhedskopien kan ikke gemmes oven i selve databasen."};
    case UdFilFejl::Findes:
        return {KopiFejl::FindesAllerede, "Filen " + fil.Maal() + " findes allerede."};
    default:
        return KanIkkeSkrive(fil.Maal(), fil.Aarsag());
    }
}

KopiResultat Sikkerhedskopier(CDbSession& session, const std::string& maal, bool overskriv)
{
    if (!session.IsOpen())
        return {KopiFejl::Database, "Der er ingen åben database at kopiere."};
    if (session.ErServer())
        return {KopiFejl::Database, "Databasen ligger på en databaseserver. Tag sikkerhedskopien med pg_dump, eller "
                                    "kopier databasen til en fil med \"kvedra-cli copy\"."};
    CUdFil fil(maal, session.EgneFiler());
    if (!fil.Kontroller())
        return SikkerhedskopiAfvist(fil);
    if (fil.Findes() && !overskriv)
        return {KopiFejl::FindesAllerede, "Filen " + maal + " findes allerede."};
    if (!fil.Aabn())
        return SikkerhedskopiAfvist(fil);
    const int rc = Kopier(session.Db(), fil.Midlertidig());
    if (rc != SQLITE_DONE) {
        fil.Afbryd();
        if ((rc & 0xff) == SQLITE_FULL)
            return KanIkkeSkrive(maal, SystemAarsag(ENOSPC));
        return {KopiFejl::Database,
                "Sikkerhedskopien kunne ikke laves: " + CDbSession::FejlAarsag(rc, sqlite3_errstr(rc)) + "."};
    }
    // A file made meanwhile under the name is not replaced without leave.
    if (!fil.Afslut(overskriv))
        return SikkerhedskopiAfvist(fil);
    return {};
}
