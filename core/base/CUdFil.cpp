#include "base/CUdFil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace {
CUdFil::Indgreb gIndgreb = nullptr;

std::vector<std::string>& AabneDatabaser()
{
    // Never destroyed: a session closed while the program ends still finds it.
    static auto* filer = new std::vector<std::string>;
    return *filer;
}

// The errno a test wants the step to fail with; 0 as usual.
int TestFejl(CUdFil::Trin trin)
{
    return gIndgreb ? gIndgreb(trin) : 0;
}

// What kill -9 leaves of a temporary file: the file itself, and the journal SQLite keeps
// beside a backup while it writes.
constexpr const char* kMidlertidig = ".kvedra-tmp-";
constexpr const char* kJournal = "-journal";
// The temporary names of earlier versions' backups ("X.kopi-PID-N").
constexpr const char* kTidligereKopi = ".kopi-";
// Room for the rest of a temporary name within the 255 bytes a file name may have.
constexpr size_t kMaksNavn = 200;

std::string MappeAf(const std::string& sti)
{
    const size_t skraa = sti.rfind('/');
    if (skraa == std::string::npos)
        return ".";
    return skraa == 0 ? "/" : sti.substr(0, skraa);
}

std::string NavnAf(const std::string& sti)
{
    const size_t skraa = sti.rfind('/');
    return skraa == std::string::npos ? sti : sti.substr(skraa + 1);
}

std::string Saml(const std::string& mappe, const std::string& navn)
{
    return mappe == "/" ? "/" + navn : mappe + "/" + navn;
}

bool RealSti(const std::string& sti, std::string& ud)
{
    char* r = ::realpath(sti.c_str(), nullptr);
    if (!r)
        return false;
    ud = r;
    std::free(r);
    return true;
}

// The path of a file with its folder resolved, whether or not the file exists.
bool Kanonisk(const std::string& sti, std::string& ud)
{
    if (RealSti(sti, ud))
        return true;
    std::string mappe;
    if (!RealSti(MappeAf(sti), mappe))
        return false;
    ud = Saml(mappe, NavnAf(sti));
    return true;
}

// "PID-N" at the start of tekst, followed by nothing or by the backup's journal ending:
// the process id, or 0 when tekst is not such a name.
long ProcesAf(const std::string& tekst)
{
    size_t i = 0;
    long pid = 0;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9' && i < 10)
        pid = pid * 10 + (tekst[i++] - '0');
    if (i == 0 || i >= tekst.size() || tekst[i] != '-')
        return 0;
    const size_t n = ++i;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9')
        ++i;
    if (i == n)
        return 0;
    const std::string rest = tekst.substr(i);
    return (rest.empty() || rest == kJournal) && pid <= std::numeric_limits<pid_t>::max() ? pid : 0;
}

bool ProcesLever(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void SynkroniserMappe(const std::string& mappe)
{
    const int fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // The new name is in place already; a folder that cannot be synced (some file
        // systems refuse) changes nothing about that.
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

CUdFil::CUdFil(std::string maal, std::vector<std::string> beskyttede)
    : m_maal(std::move(maal)), m_beskyttede(std::move(beskyttede))
{
}

CUdFil::~CUdFil()
{
    Afbryd();
}

void CUdFil::SaetIndgreb(Indgreb indgreb)
{
    gIndgreb = indgreb;
}

void CUdFil::Beskyt(const std::vector<std::string>& filer)
{
    AabneDatabaser().insert(AabneDatabaser().end(), filer.begin(), filer.end());
}

void CUdFil::Frigiv(const std::vector<std::string>& filer)
{
    std::vector<std::string>& alle = AabneDatabaser();
    for (const std::string& f : filer) {
        const auto it = std::find(alle.begin(), alle.end(), f);
        if (it != alle.end())
            alle.erase(it);
    }
}

std::string CUdFil::MidlertidigPraefiks(const std::string& navn)
{
    return "." + navn.substr(0, kMaksNavn) + kMidlertidig;
}

bool CUdFil::System(int fejlnr)
{
    m_fejl = UdFilFejl::System;
    m_fejlnr = fejlnr;
    Afbryd();
    return false;
}

bool CUdFil::Afvis(UdFilFejl fejl, int art)
{
    m_fejl = fejl;
    m_fejlnr = 0;
    m_art = art;
    Afbryd();
    return false;
}

bool CUdFil::Kontroller()
{
    m_findes = false;
    m_fejl = UdFilFejl::Ingen;
    m_fejlnr = 0;
    if (m_maal.empty())
        return System(ENOENT);
    struct stat lst {};
    if (::lstat(m_maal.c_str(), &lst) != 0) {
        if (errno != ENOENT)
            return System(errno);
        const std::string navn = NavnAf(m_maal);
        if (navn.empty() || navn == "." || navn == "..")
            return Afvis(UdFilFejl::IkkeEnFil, S_IFDIR);
        if (!RealSti(MappeAf(m_maal), m_mappe))
            return System(errno);
        m_navn = navn;
    } else {
        struct stat st = lst;
        // A link is followed to the file it names; a link to nothing is no file to replace.
        if (S_ISLNK(lst.st_mode) && ::stat(m_maal.c_str(), &st) != 0)
            return errno == ENOENT ? Afvis(UdFilFejl::IkkeEnFil, 0) : System(errno);
        if (!S_ISREG(st.st_mode))
            return Afvis(UdFilFejl::IkkeEnFil, static_cast<int>(st.st_mode & S_IFMT));
        std::string hel;
        if (!RealSti(m_maal, hel))
            return System(errno);
        m_mappe = MappeAf(hel);
        m_navn = NavnAf(hel);
        m_findes = true;
        m_st = st;
    }
    m_sti = Saml(m_mappe, m_navn);

    // By name (also one that does not exist yet, as a journal) and by the file itself (a
    // hard link is the same file under another name).
    std::vector<std::string> beskyttede = m_beskyttede;
    beskyttede.insert(beskyttede.end(), AabneDatabaser().begin(), AabneDatabaser().end());
    for (const std::string& b : beskyttede) {
        if (b.empty())
            continue;
        std::string k;
        if (Kanonisk(b, k) && k == m_sti)
            return Afvis(UdFilFejl::Beskyttet);
        struct stat bst {};
        if (m_findes && ::stat(b.c_str(), &bst) == 0 && bst.st_dev == m_st.st_dev && bst.st_ino == m_st.st_ino)
            return Afvis(UdFilFejl::Beskyttet);
    }
    return true;
}

void CUdFil::RydOp() const
{
    DIR* d = ::opendir(m_mappe.c_str());
    if (!d)
        return;
    const std::string praefiks = MidlertidigPraefiks(m_navn);
    const std::string tidligere = m_navn + kTidligereKopi;
    std::vector<std::string> gamle;
    while (const dirent* e = ::readdir(d)) {
        const std::string navn = e->d_name;
        long pid = 0;
        if (navn.compare(0, praefiks.size(), praefiks) == 0)
            pid = ProcesAf(navn.substr(praefiks.size()));
        else if (navn.compare(0, tidligere.size(), tidligere) == 0)
            pid = ProcesAf(navn.substr(tidligere.size()));
        if (pid > 0 && !ProcesLever(pid))
            gamle.push_back(navn);
    }
    const int fd = ::dirfd(d);
    for (const std::string& navn : gamle)
        ::unlinkat(fd, navn.c_str(), 0);
    ::closedir(d);
}

bool CUdFil::Aabn(bool tilfoej)
{
    if (m_fd >= 0)
        return true;
    if (!Kontroller())
        return false;
    RydOp();
    const std::string praefiks = Saml(m_mappe, MidlertidigPraefiks(m_navn)) + std::to_string(::getpid()) + "-";
    // A name taken (by another write, or by a link planted there) is passed over, never followed.
    for (int n = 0; n < 100 && m_fd < 0; ++n) {
        const std::string sti = praefiks + std::to_string(n);
        m_fd = ::open(sti.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            m_midlertidig = sti;
        else if (errno != EEXIST)
            return System(errno);
    }
    if (m_fd < 0)
        return System(EEXIST);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return System(errno);
    m_tmpDev = st.st_dev;
    m_tmpIno = st.st_ino;
    // The new file keeps the earlier one's permissions.
    if (m_findes)
        ::fchmod(m_fd, m_st.st_mode & 0777);
    if (tilfoej && m_findes && !KopierTidligere())
        return false;
    return true;
}

bool CUdFil::KopierTidligere()
{
    // Without blocking: should a pipe have taken the file's place since it was checked,
    // opening it must not wait for a writer.
    const int fd = ::open(m_sti.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return System(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != m_st.st_dev || st.st_ino != m_st.st_ino) {
        ::close(fd);
        return Afvis(UdFilFejl::IkkeEnFil, static_cast<int>(st.st_mode & S_IFMT));
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int fejlnr = errno;
            ::close(fd);
            return System(fejlnr);
        }
        if (n == 0)
            break;
        if (!Skriv(std::string_view(buf, static_cast<size_t>(n)))) {
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool CUdFil::Skriv(std::string_view bytes)
{
    if (m_fd < 0)
        return m_fejl == UdFilFejl::Ingen ? System(EBADF) : false;
    size_t skrevet = 0;
    while (skrevet < bytes.size()) {
        if (const int fejlnr = TestFejl(Trin::Skriv))
            return System(fejlnr);
        const ssize_t n = ::write(m_fd, bytes.data() + skrevet, bytes.size() - skrevet);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return System(errno);
        skrevet += static_cast<size_t>(n);
    }
    return true;
}

bool CUdFil::Afslut(bool erstat)
{
    if (m_fd < 0)
        return m_fejl == UdFilFejl::Ingen ? System(EBADF) : false;
    int fejlnr = TestFejl(Trin::Synk);
    if (fejlnr != 0 || ::fsync(m_fd) != 0)
        return System(fejlnr != 0 ? fejlnr : errno);
    fejlnr = TestFejl(Trin::Luk);
    const int lukket = ::close(m_fd);
    m_fd = -1;
    if (fejlnr != 0 || lukket != 0)
        return System(fejlnr != 0 ? fejlnr : errno);

    // The temporary name still holds what was written (a writer by name could have been
    // given something else in its place).
    struct stat st {};
    if (::lstat(m_midlertidig.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != m_tmpDev ||
        st.st_ino != m_tmpIno)
        return System(ESTALE);
    // What stands under the target's name now is what was checked, or it is checked again.
    const bool fandtes = m_findes;
    const struct stat foer = m_st;
    const bool findes = ::lstat(m_sti.c_str(), &st) == 0;
    if ((findes != fandtes || (findes && (st.st_dev != foer.st_dev || st.st_ino != foer.st_ino))) && !Kontroller())
        return false;
    if (!erstat && m_findes)
        return Afvis(UdFilFejl::Findes);

    fejlnr = TestFejl(Trin::Omdoeb);
    if (fejlnr == 0) {
        int rc = 0;
        if (erstat) {
            rc = ::rename(m_midlertidig.c_str(), m_sti.c_str());
        } else {
            rc = ::renameat2(AT_FDCWD, m_midlertidig.c_str(), AT_FDCWD, m_sti.c_str(), RENAME_NOREPLACE);
            // A file system without the flag: a hard link is just as exclusive.
            if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
                rc = ::link(m_midlertidig.c_str(), m_sti.c_str());
                if (rc == 0)
                    ::unlink(m_midlertidig.c_str());
            }
        }
        if (rc != 0)
            fejlnr = errno;
    }
    if (fejlnr != 0)
        return fejlnr == EEXIST && !erstat ? Afvis(UdFilFejl::Findes) : System(fejlnr);
    m_midlertidig.clear();
    SynkroniserMappe(m_mappe);
    return true;
}

void CUdFil::Afbryd()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_midlertidig.empty()) {
        ::unlink(m_midlertidig.c_str());
        ::unlink((m_midlertidig + kJournal).c_str());
        m_midlertidig.clear();
    }
}

std::string CUdFil::Aarsag() const
{
    switch (m_fejl) {
    case UdFilFejl::Ingen:
        return "";
    case UdFilFejl::IkkeEnFil:
        switch (m_art) {
        case S_IFDIR:
            return "det er en mappe";
        case S_IFCHR:
        case S_IFBLK:
            return "det er en enhed, ikke en almindelig fil";
        case S_IFIFO:
            return "det er en navngiven pipe, ikke en almindelig fil";
        case S_IFSOCK:
            return "det er en socket, ikke en almindelig fil";
        default:
            return "det er et symbolsk link til noget, der ikke findes";
        }
    case UdFilFejl::Beskyttet:
        return "den hører til den åbne database";
    case UdFilFejl::Findes:
        return "filen findes allerede";
    case UdFilFejl::System:
        break;
    }
    return SystemAarsag(m_fejlnr);
}

std::string CUdFil::Besked() const
{
    return "Filen " + m_maal + " kan ikke skrives (" + Aarsag() + ").";
}

bool SkrivUdFil(const std::string& sti, std::string_view indhold, const std::vector<std::string>& beskyttede,
                std::string& fejl)
{
    CUdFil fil(sti, beskyttede);
    if (fil.Aabn() && fil.Skriv(indhold) && fil.Afslut())
        return true;
    fejl = fil.Besked();
    return false;
}

std::string SystemAarsag(int fejlnr)
{
    switch (fejlnr) {
    case ENOSPC:
        return "disken er fuld";
    case EDQUOT:
        return "diskkvoten er brugt op";
    case EFBIG:
        return "filen bliver for stor";
    case EACCES:
    case EPERM:
        return "adgang nægtet";
    case EROFS:
        return "filsystemet er skrivebeskyttet";
    case ENOENT:
        return "mappen findes ikke";
    case ENOTDIR:
        return "en del af stien er ikke en mappe";
    case EISDIR:
        return "det er en mappe";
    case EEXIST:
        return "filen findes allerede";
    case EIO:
        return "fejl ved læsning eller skrivning på disken";
    case ENAMETOOLONG:
        return "navnet er for langt";
    case ELOOP:
        return "for mange symbolske links";
    case ENOMEM:
        return "der er ikke hukommelse nok";
    case EMFILE:
    case ENFILE:
        return "for mange åbne filer";
    default:
        return std::strerror(fejlnr);
    }
}
