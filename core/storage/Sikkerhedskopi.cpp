#include "storage/Sikkerhedskopi.h"

#include "storage/CDbSession.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How long a lock held by another program (its recovery of the log, an
// exclusive hold) is waited for before the copy gives up.
constexpr int kVentMs = 5000;
constexpr int kPauseMs = 50;

bool SammeFil(const struct stat& a, const std::string& sti)
{
    struct stat b {};
    return ::stat(sti.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string Aarsag(int fejlnr)
{
    switch (fejlnr) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "skrivebeskyttet";
    case ENOENT:
    case ENOTDIR:
        return "mappen findes ikke";
    case ENOSPC:
        return "disken er fuld";
    case EISDIR:
        return "det er en mappe";
    default:
        return std::strerror(fejlnr);
    }
}

KopiResultat KanIkkeSkrive(const std::string& maal, int fejlnr)
{
    return {KopiFejl::KanIkkeSkrives, "Sikkerhedskopien " + maal + " kan ikke skrives (" + Aarsag(fejlnr) + ")."};
}

// A new, empty file next to maal that no one else uses; "" and errno set when
// the folder takes none.
std::string NyMidlertidigFil(const std::string& maal)
{
    for (int n = 0; n < 100; ++n) {
        const std::string sti = maal + ".kopi-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        const int fd = ::open(sti.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return sti;
        }
        if (errno != EEXIST)
            return "";
    }
    errno = EEXIST;
    return "";
}

// The copy itself, into the empty file at sti: SQLITE_DONE or why not.
int Kopier(SqliteConnection& kilde, const std::string& sti)
{
    SqliteConnection maal;
    int rc = maal.Open(sti, SQLITE_OPEN_READWRITE);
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

void SynkroniserMappe(const std::string& fil)
{
    const std::filesystem::path mappe = std::filesystem::path(fil).parent_path();
    const int fd = ::open(mappe.empty() ? "." : mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

KopiResultat Sikkerhedskopier(CDbSession& session, const std::string& maal, bool overskriv)
{
    if (!session.IsOpen())
        return {KopiFejl::Database, "Der er ingen åben database at kopiere."};
    struct stat st {};
    const bool findes = ::stat(maal.c_str(), &st) == 0;
    if (findes) {
        const std::string& db = session.Path();
        if (SammeFil(st, db) || SammeFil(st, db + "-wal") || SammeFil(st, db + "-shm"))
            return {KopiFejl::SammeFil, "Sikkerhedskopien kan ikke gemmes oven i selve databasen."};
        if (!overskriv)
            return {KopiFejl::FindesAllerede, "Filen " + maal + " findes allerede."};
        if (S_ISDIR(st.st_mode))
            return KanIkkeSkrive(maal, EISDIR);
    }

    const std::string midlertidig = NyMidlertidigFil(maal);
    if (midlertidig.empty())
        return KanIkkeSkrive(maal, errno);
    const int rc = Kopier(session.Db(), midlertidig);
    if (rc != SQLITE_DONE) {
        ::unlink(midlertidig.c_str());
        std::remove((midlertidig + "-journal").c_str());
        if ((rc & 0xff) == SQLITE_FULL)
            return KanIkkeSkrive(maal, ENOSPC);
        return {KopiFejl::Database, "Sikkerhedskopien kunne ikke laves: " +
                                        CDbSession::FejlAarsag(rc, sqlite3_errstr(rc)) + "."};
    }
    // A file made meanwhile under the name is not replaced without leave.
    if (!overskriv && ::stat(maal.c_str(), &st) == 0) {
        ::unlink(midlertidig.c_str());
        return {KopiFejl::FindesAllerede, "Filen " + maal + " findes allerede."};
    }
    if (::rename(midlertidig.c_str(), maal.c_str()) != 0) {
        const int fejlnr = errno;
        ::unlink(midlertidig.c_str());
        return KanIkkeSkrive(maal, fejlnr);
    }
    SynkroniserMappe(maal);
    return {};
}
