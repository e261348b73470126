#include "storage/CDbSession.h"

#include "base/CUdFil.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A wait lets a store by another program (the desktop saving an edit while a
// bulk command runs) pass; a lock held longer is reported, not retried.
constexpr int kBusyTimeoutMs = 5000;

// Cannot be written by this user, or marked read-only for everyone (a file
// or folder without any write permission counts as read-only also for the
// administrator, who could write it all the same).
bool Skrivebeskyttet(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0);
}

// The database file, or the folder that must take its log next to it.
bool FilEllerMappeSkrivebeskyttet(const std::string& path)
{
    const std::filesystem::path mappe = std::filesystem::path(path).parent_path();
    return Skrivebeskyttet(path) || Skrivebeskyttet(mappe.empty() ? "." : mappe.string());
}

// The tables this program makes; a database without our tag is accepted as
// ours only when it holds none but these.
const std::set<std::string> kOwnTables = {"firma",           "aktiv",           "afskriv",     "aktion",
                                          "tidl_afskriv",    "gruppe",          "gruppekonto", "skat",
                                          "skat_foer_saldo", "sqlite_sequence", "adgang",      "aendring"};

DbFejl FromSqlite(int rc)
{
    switch (rc) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbFejl::IBrug;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DbFejl::ForkertFormat;
    case SQLITE_NOMEM:
        return DbFejl::Hukommelse;
    case SQLITE_READONLY:
        return DbFejl::Skrivebeskyttet;
    default:
        return DbFejl::Andet;
    }
}
} // namespace

CDbSession::CDbSession(IMessageSink& sink, IClock& clock) : m_sink(&sink), m_clock(&clock) {}

CDbSession::~CDbSession()
{
    Close();
}

namespace {
// The mark this program leaves on the server schema it keeps its tables in,
// as the application id marks a file.
const std::string kServerMaerke = "Kvedra " + std::to_string(CDbSession::kApplicationId);
} // namespace

DbFejl CDbSession::OpenServer(const std::string& uri, const std::string& password, bool create)
{
    const int rc = m_db.OpenServer(uri, password);
    if (rc != SQLITE_OK) {
        m_sidsteFejl = m_db.LastError();
        return rc == SQLITE_AUTH ? DbFejl::Adgangskode : rc == SQLITE_NOMEM ? DbFejl::Hukommelse : DbFejl::Server;
    }
    m_path = uri;
    const DbFejl fejl = VerifyServer();
    if (fejl != DbFejl::Ingen) {
        m_db.Close();
        m_path.clear();
        return fejl;
    }
    if (create && m_tomServer) {
        // Marked as ours when the schema can be; a database owned by someone
        // else is recognised by its tables alone.
        DbStatement navn(m_db, "SELECT quote_ident(current_schema())");
        if (navn.Step() == SQLITE_ROW)
            m_db.Exec("COMMENT ON SCHEMA " + DbText(navn.Column(0)) + " IS '" + kServerMaerke + "'");
    }
    return DbFejl::Ingen;
}

DbFejl CDbSession::VerifyServer()
{
    m_tomServer = false;
    DbStatement st(m_db, "SELECT current_schema() IS NOT NULL, coalesce(obj_description(n.oid, 'pg_namespace'), '') "
                         "FROM pg_namespace n WHERE n.nspname = current_schema()");
    int rc = st.Step();
    if (rc == SQLITE_DONE) {
        // No schema to work in: the register's schema may be there all the
        // same, closed to this role until the administrator gives it access.
        DbStatement lukket(m_db, "SELECT 1 FROM pg_namespace n WHERE n.nspname = ANY (string_to_array("
                                 "replace(current_setting('search_path'), ' ', ''), ',')) "
                                 "AND NOT has_schema_privilege(n.oid, 'USAGE')");
        if (lukket.Step() == SQLITE_ROW)
            return DbFejl::IngenAdgang;
    }
    if (rc != SQLITE_ROW) {
        m_sidsteFejl = FejlAarsag(m_db.LastErrorCode(), m_db.LastError());
        return rc == SQLITE_DONE ? DbFejl::ForkertFormat : rc == kDbForbindelseTabt ? DbFejl::Server : DbFejl::Andet;
    }
    const bool voresMaerke = DbText(st.Column(1)) == kServerMaerke;
    const std::vector<std::string> tabeller = m_db.Tabeller();
    m_tomServer = tabeller.empty();
    if (voresMaerke)
        return DbFejl::Ingen;
    for (const auto& t : tabeller)
        if (!kOwnTables.count(t))
            return DbFejl::ForkertFormat;
    return DbFejl::Ingen;
}

std::string CDbSession::Visningsnavn() const
{
    return ErServer() ? UdenAdgangskode(m_path) : m_path;
}

DbFejl CDbSession::Create(const std::string& path)
{
    Close();
    if (ErServerAdresse(path))
        return OpenServer(path, "", true);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0))
        return DbFejl::Andet;
    if (FilEllerMappeSkrivebeskyttet(path))
        return DbFejl::Skrivebeskyttet;
    int rc = m_db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK)
        return FromSqlite(rc);
    sqlite3_busy_timeout(m_db.Handle(), kBusyTimeoutMs);
    // Writing the tag makes the file a real database on disk at once.
    rc = m_db.Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    if (rc != SQLITE_OK) {
        m_db.Close();
        return FromSqlite(rc);
    }
    m_path = path;
    CUdFil::Beskyt(EgneFiler());
    Tune();
    return DbFejl::Ingen;
}

std::string CDbSession::FejlAarsag(int rc, const std::string& detalje)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "databasen bruges af et andet program";
    case SQLITE_READONLY:
        return "databasen er skrivebeskyttet";
    case SQLITE_CONSTRAINT:
        return "databasen afviste ændringen (" + detalje + ")";
    case SQLITE_FULL:
        return "disken er fuld";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "databasen er beskadiget";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return "databasen kan ikke skrives (" + detalje + ")";
    case kDbForbindelseTabt & 0xff:
        return detalje;
    case SQLITE_NOTFOUND:
        return "posten findes ikke længere, eller du har kun læseadgang til den";
    case kDbIngenAdgang & 0xff:
        return "du har kun læseadgang her, databaseserveren afviste ændringen";
    default:
        return "fejl i databasen (" + detalje + ")";
    }
}

const std::string& CDbSession::Bruger()
{
    if (!m_bruger.empty())
        return m_bruger;
    if (ErServer()) {
        DbStatement st(m_db, "select current_user");
        if (st.Ok() && st.Step() == SQLITE_ROW)
            m_bruger = DbText(st.Column(0));
    } else {
        std::string login;
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
            login = pw->pw_name;
        else if (const char* u = std::getenv("USER"))
            login = u;
        m_bruger = (login.empty() ? "?" : login) + " (" + program_invocation_short_name + ")";
    }
    if (m_bruger.empty())
        m_bruger = "?";
    return m_bruger;
}

void CDbSession::NoterNaegtet()
{
    m_sidsteKode = kDbIngenAdgang;
    m_sidsteFejl = FejlAarsag(kDbIngenAdgang, "");
}

void CDbSession::NoterFejl()
{
    m_sidsteKode = m_db.LastErrorCode();
    m_sidsteFejl = FejlAarsag(m_sidsteKode, m_db.LastError());
}

void CDbSession::NoterFejl(int kode, const std::string& detalje)
{
    m_sidsteKode = kode;
    m_sidsteFejl = FejlAarsag(kode, detalje);
}

std::string CDbSession::KunLaeseTekst()
{
    return "Du har kun læseadgang til registeret eller firmaet; ændringen kan ikke gemmes.";
}

bool CDbSession::MaaGemme(long firmaid)
{
    if (KanSkrive(firmaid))
        return true;
    m_sink->Show(MessageIcon::Warning, kCaptionAdvarsel, KunLaeseTekst());
    return false;
}

bool CDbSession::KunLaeseadgang()
{
    if (!IsOpen())
        return false;
    if (!ErServer())
        return FilEllerMappeSkrivebeskyttet(m_path);
    if (m_kunLaese)
        return *m_kunLaese;
    // Without the privilege to add assets nothing can be stored; with it, the
    // grants of per-company access (when the register has them) must let the
    // role write somewhere.
    bool kunLaese = false;
    DbStatement ret(m_db, "SELECT has_table_privilege('aktiv', 'INSERT') AND has_table_privilege('aktiv', 'UPDATE'), "
                          "to_regproc('adgang_alle') IS NOT NULL");
    if (ret.Step() == SQLITE_ROW) {
        kunLaese = DbLong(ret.Column(0)) == 0;
        if (!kunLaese && DbLong(ret.Column(1)) != 0) {
            DbStatement skriv(m_db, "SELECT adgang_alle(true) OR cardinality(adgang_firmaer(true)) > 0");
            kunLaese = skriv.Step() == SQLITE_ROW && DbLong(skriv.Column(0)) == 0;
        }
    }
    m_kunLaese = kunLaese;
    return kunLaese;
}

bool CDbSession::KanSkrive(long firmaid)
{
    if (KunLaeseadgang())
        return false;
    if (!ErServer())
        return IsOpen();
    auto it = m_kanSkrive.find(firmaid);
    if (it != m_kanSkrive.end())
        return it->second;
    bool kan = true;
    DbStatement findes(m_db, "SELECT to_regproc('adgang_alle') IS NOT NULL");
    if (findes.Step() == SQLITE_ROW && DbLong(findes.Column(0)) != 0) {
        DbStatement st(m_db, "SELECT adgang_alle(true) OR ? = ANY (adgang_firmaer(true))");
        st.Bind(1, FraLong(firmaid));
        kan = st.Step() == SQLITE_ROW && DbLong(st.Column(0)) != 0;
    }
    m_kanSkrive[firmaid] = kan;
    return kan;
}

void CDbSession::SetSkrivning(Skrivning skrivning)
{
    m_skrivning = skrivning;
    if (IsOpen() && !ErServer())
        Tune();
}

void CDbSession::Tune()
{
    // Write-ahead logging: a commit is one append to the log instead of a
    // rollback journal's several writes and syncs, and readers never block the
    // writer.
    m_db.Exec("PRAGMA journal_mode = WAL");
    // The undo record of a savepoint inside a transaction (every store nested in
    // a larger one) is kept in memory instead of a temporary file written page
    // by page.
    m_db.Exec("PRAGMA temp_store = MEMORY");
    const bool hver = m_skrivning == Skrivning::Hver;
    m_db.Exec(hver ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    m_db.SetCheckpointEfterCommit(hver);
}

DbFejl CDbSession::Open(const std::string& path, bool exclusive, const std::string& password)
{
    Close();
    if (ErServerAdresse(path))
        return OpenServer(path, password, false);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return DbFejl::FilMangler;
    // A device, a pipe or a folder is no database (and reading a pipe would
    // wait for ever); an empty file holds none yet, only Create makes one.
    if (!S_ISREG(st.st_mode))
        return DbFejl::ForkertFormat;
    if (st.st_size == 0)
        return DbFejl::FilMangler;
    // Look at the header before SQLite touches the file, so a foreign file is
    // never changed (SQLite would happily write a hot journal or a header).
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return DbFejl::Andet;
        char header[16] = {};
        in.read(header, sizeof header);
        if (in.gcount() < 16 || std::memcmp(header, "SQLite format 3", 16) != 0)
            return DbFejl::ForkertFormat;
    }
    if (FilEllerMappeSkrivebeskyttet(path))
        return DbFejl::Skrivebeskyttet;
    int rc = m_db.Open(path, SQLITE_OPEN_READWRITE);
    if (rc != SQLITE_OK)
        return FromSqlite(rc);
    sqlite3_busy_timeout(m_db.Handle(), kBusyTimeoutMs);
    if (exclusive) {
        m_db.Exec("PRAGMA locking_mode = EXCLUSIVE");
        rc = m_db.Exec("BEGIN EXCLUSIVE; COMMIT");
        if (rc != SQLITE_OK) {
            m_db.Close();
            return FromSqlite(rc);
        }
    }
    m_path = path;
    DbFejl fejl = Verify();
    if (fejl != DbFejl::Ingen) {
        m_db.Close();
        m_path.clear();
        return fejl;
    }
    CUdFil::Beskyt(EgneFiler());
    Tune();
    return fejl;
}

DbFejl CDbSession::Verify()
{
    int appId = 0;
    {
        DbStatement st(m_db, "PRAGMA application_id");
        if (!st.Ok())
            return FromSqlite(st.PrepareResult());
        int rc = st.Step();
        if (rc != SQLITE_ROW)
            return FromSqlite(rc);
        appId = static_cast<int>(DbLong(st.Column(0)));
    }
    if (appId == kApplicationId)
        return DbFejl::Ingen;
    if (appId != 0)
        return DbFejl::ForkertFormat;
    DbStatement st(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!st.Ok())
        return FromSqlite(st.PrepareResult());
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) {
        if (!kOwnTables.count(DbText(st.Column(0))))
            return DbFejl::ForkertFormat;
    }
    return rc == SQLITE_DONE ? DbFejl::Ingen : FromSqlite(rc);
}

void CDbSession::Close()
{
    m_kunLaese.reset();
    m_kanSkrive.clear();
    m_db.Close();
    CUdFil::Frigiv(EgneFiler());
    m_path.clear();
    m_bruger.clear();
}

std::string DbFejlTekst(DbFejl fejl)
{
    switch (fejl) {
    case DbFejl::Ingen:
        return "";
    case DbFejl::FilMangler:
        return "Databasen findes ikke.";
    case DbFejl::IBrug:
        return "Databasen bruges allerede af et andet program.";
    case DbFejl::ForkertFormat:
        return "Filen er ikke en database fra dette program (forkert format).";
    case DbFejl::Hukommelse:
        return "Der er ikke hukommelse nok til at åbne databasen.";
    case DbFejl::Skrivebeskyttet:
        return "Databasen er skrivebeskyttet.";
    case DbFejl::Adgangskode:
        return "Databaseserveren kræver en adgangskode, eller afviste den angivne.";
    case DbFejl::Server:
        return "Databaseserveren kan ikke nås.";
    case DbFejl::IngenAdgang:
        return "Du har ikke fået adgang til registret på databaseserveren; bed administratoren om det.";
    case DbFejl::Andet:
        break;
    }
    return "Databasen kan ikke åbnes.";
}

std::vector<std::string> CDbSession::EgneFiler() const
{
    if (m_path.empty() || ErServerAdresse(m_path))
        return {};
    return {m_path, m_path + "-wal", m_path + "-shm", m_path + "-journal"};
}
