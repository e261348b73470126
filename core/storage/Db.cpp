#include "storage/Db.h"

#include "storage/PgDb.h"

#include <sqlite3.h>

#include <mutex>

namespace {
// The next code point of UTF-8 text; a broken sequence yields its first byte.
char32_t NaesteTegn(std::string_view t, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(t[i]);
    size_t laengde = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (laengde <= 1 || i + laengde > t.size()) {
        ++i;
        return c;
    }
    char32_t cp = c & (0xFF >> (laengde + 1));
    for (size_t k = 1; k < laengde; ++k) {
        const unsigned char f = static_cast<unsigned char>(t[i + k]);
        if ((f & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (f & 0x3F);
    }
    i += laengde;
    return cp;
}

// The weight of one character: case is ignored, æ, ø and å follow z (ä and ö
// count as æ and ø, accented e as e), everything else keeps its place.
std::uint32_t Vaegt(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        c += 0x20;
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        c += 0x20;
    switch (c) {
    case 0xE6: // æ
    case 0xE4: // ä
        return U'z' + 1;
    case 0xF8: // ø
    case 0xF6: // ö
        return U'z' + 2;
    case 0xE5: // å
        return U'z' + 3;
    case 0xE8: // è
    case 0xE9: // é
    case 0xEA: // ê
    case 0xEB: // ë
        return U'e';
    default:
        break;
    }
    // Signs between the letters and the Danish letters keep their order after them.
    if (c >= U'{' && c < 0x80)
        return c + 3;
    return c < 0x80 ? c : c + 0x100;
}

int DanskKollation(void*, int la, const void* a, int lb, const void* b)
{
    return DanskSammenlign(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                           std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}
} // namespace

int DanskSammenlign(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t va = Vaegt(NaesteTegn(a, i));
        const std::uint32_t vb = Vaegt(NaesteTegn(b, j));
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {
// SQLite compares names with ASCII case folding only.
std::string SmaaBogstaver(std::string_view navn)
{
    std::string ud(navn);
    for (char& c : ud)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ud;
}
} // namespace

DbKolonner::DbKolonner(sqlite3_stmt* stmt) : m_genforberedt(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0))
{
    const int antal = sqlite3_column_count(stmt);
    m_navne.reserve(static_cast<size_t>(antal));
    for (int i = 0; i < antal; ++i) {
        const char* n = sqlite3_column_name(stmt, i);
        m_navne.emplace_back(n ? n : "");
        // Of two columns of one name the first is found, as a search would.
        m_entydige = m_efterNavn.emplace(SmaaBogstaver(m_navne.back()), i).second && m_entydige;
    }
}

DbKolonner::DbKolonner(std::vector<std::string> navne) : m_navne(std::move(navne))
{
    for (size_t i = 0; i < m_navne.size(); ++i)
        m_entydige = m_efterNavn.emplace(SmaaBogstaver(m_navne[i]), static_cast<int>(i)).second && m_entydige;
}

int DbKolonner::Find(std::string_view navn) const
{
    // A row has a few dozen columns at most: comparing in place is quicker
    // than folding the name to look it up, and as the code names columns as
    // the tables do, the exact comparison almost always settles it.
    auto samme = [&](size_t i) {
        return m_navne[i].size() == navn.size() &&
               (m_navne[i] == navn ||
                sqlite3_strnicmp(m_navne[i].c_str(), navn.data(), static_cast<int>(navn.size())) == 0);
    };
    if (m_entydige && m_naeste < m_navne.size() && samme(m_naeste))
        return static_cast<int>(m_naeste++);
    int fundet = -1;
    if (m_navne.size() <= 32) {
        for (size_t i = 0; i < m_navne.size() && fundet < 0; ++i)
            if (samme(i))
                fundet = static_cast<int>(i);
    } else {
        auto it = m_efterNavn.find(SmaaBogstaver(navn));
        fundet = it == m_efterNavn.end() ? -1 : it->second;
    }
    if (fundet >= 0)
        m_naeste = static_cast<size_t>(fundet) + 1;
    return fundet;
}

bool DbKolonner::Gaelder(sqlite3_stmt* stmt) const
{
    return sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) == m_genforberedt &&
           static_cast<size_t>(sqlite3_column_count(stmt)) == m_navne.size();
}

bool ErServerAdresse(const std::string& db)
{
    return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::string UdenAdgangskode(const std::string& adresse)
{
    // postgresql://user:password@host/... : the part between the colon after
    // the user and the @ goes; so does a password=... parameter.
    std::string ud = adresse;
    const size_t start = ud.find("://");
    if (start != std::string::npos) {
        const size_t slut = ud.find_first_of("/?", start + 3);
        const size_t at = ud.rfind('@', slut == std::string::npos ? ud.size() : slut);
        if (at != std::string::npos && at > start) {
            const size_t kolon = ud.find(':', start + 3);
            if (kolon != std::string::npos && kolon < at)
                ud.replace(kolon, at - kolon, ":***");
        }
    }
    for (size_t p = ud.find("password="); p != std::string::npos; p = ud.find("password=", p + 1)) {
        const size_t slut = ud.find('&', p);
        ud.replace(p + 9, (slut == std::string::npos ? ud.size() : slut) - p - 9, "***");
    }
    return ud;
}

DbConnection::DbConnection() = default;

DbConnection::~DbConnection()
{
    Close();
}

int DbConnection::Open(const std::string& path, int flags)
{
    Close();
    // SQLite's count of the memory it holds takes a lock around every
    // allocation; nothing here reads it.
    static std::once_flag ohneTaelling;
    std::call_once(ohneTaelling, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    // A connection is only ever used by the thread that opened it, so SQLite
    // need not lock it around every call.
    int rc = sqlite3_open_v2(path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
        return rc;
    }
    sqlite3_extended_result_codes(m_db, 0);
    rc = sqlite3_create_collation_v2(m_db, kDanskKollation, SQLITE_UTF8, nullptr, DanskKollation, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    return rc;
}

int DbConnection::OpenServer(const std::string& uri, const std::string& password)
{
    Close();
    m_pg = std::make_unique<PgForbindelse>();
    const int rc = m_pg->Aabn(uri, password);
    if (rc != SQLITE_OK) {
        m_serverFejl = m_pg->Fejl();
        m_pg.reset();
    }
    return rc;
}

bool DbConnection::ITransaktion() const
{
    if (m_pg)
        return m_pg->ITransaktion();
    return m_db && !sqlite3_get_autocommit(m_db);
}

bool DbConnection::ManglendeTabel(int rc) const
{
    if (m_pg)
        return m_pg->ManglendeTabel();
    return rc == SQLITE_ERROR && LastError().rfind("no such table", 0) == 0;
}

namespace {
std::vector<std::string> Navne(DbConnection& db, const char* sql, const std::string& arg)
{
    std::vector<std::string> ud;
    DbStatement st(db, sql, true);
    if (!st.Ok() || (!arg.empty() && st.Bind(1, FraTekst(arg)) != SQLITE_OK))
        return ud;
    while (st.Step() == SQLITE_ROW)
        ud.push_back(DbText(st.Column(0)));
    return ud;
}
} // namespace

bool DbConnection::TabelFindes(const std::string& tabel)
{
    return !Navne(*this,
                  m_pg ? "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() AND tablename = ?"
                       : "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                  tabel)
                .empty();
}

std::vector<std::string> DbConnection::Felter(const std::string& tabel)
{
    return Navne(*this,
                 m_pg ? "SELECT column_name::text FROM information_schema.columns WHERE table_schema = "
                        "current_schema() AND table_name = ? ORDER BY ordinal_position"
                      : "SELECT name FROM pragma_table_info(?) ORDER BY cid",
                 tabel);
}

bool DbConnection::NavnFindes(const std::string& navn)
{
    return !Navne(*this,
                  m_pg ? "SELECT c.relname::text FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                         "WHERE n.nspname = current_schema() AND c.relname = ?"
                       : "SELECT name FROM sqlite_master WHERE name = ?",
                  navn)
                .empty();
}

std::vector<std::string> DbConnection::Indekser(const std::string& tabel)
{
    return Navne(*this,
                 m_pg ? "SELECT i.relname::text FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
                        "JOIN pg_class t ON t.oid = x.indrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
                        "WHERE n.nspname = current_schema() AND t.relname = ? AND NOT x.indisprimary"
                      : "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                 tabel);
}

std::vector<std::string> DbConnection::Tabeller()
{
    return Navne(*this,
                 m_pg ? "SELECT tablename::text FROM pg_tables WHERE schemaname = current_schema() ORDER BY 1"
                      : "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1",
                 "");
}

void DbConnection::Close()
{
    m_pg.reset();
    m_tjekket.clear();
    for (auto& [sql, entry] : m_cache)
        sqlite3_finalize(entry.stmt);
    m_cache.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void DbConnection::SetCheckpointEfterCommit(bool paa)
{
    m_checkpointVenter = false;
    if (!m_db)
        return;
    if (paa)
        sqlite3_wal_hook(m_db, &DbConnection::EfterCommit, this);
    else
        sqlite3_wal_autocheckpoint(m_db, 1000);
}

bool DbConnection::Checkpoint()
{
    // PASSIVE never waits: pages a reader in another program still needs
    // follow at the next commit or when the last connection closes.
    return sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_LOCKED;
}

int DbConnection::EfterCommit(void* forbindelse, sqlite3*, const char*, int)
{
    auto* self = static_cast<DbConnection*>(forbindelse);
    self->m_checkpointVenter = !self->Checkpoint();
    return SQLITE_OK;
}

void DbConnection::StatementSlut()
{
    if (m_checkpointVenter && m_db && sqlite3_get_autocommit(m_db))
        m_checkpointVenter = !Checkpoint();
}

int DbConnection::Exec(const std::string& sql)
{
    if (m_pg)
        return m_pg->Exec(sql);
    if (!m_db)
        return SQLITE_MISUSE;
    return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
}

int DbConnection::ExecIgen(const std::string& sql)
{
    if (m_pg || !m_db)
        return Exec(sql);
    int rc = SQLITE_OK;
    sqlite3_stmt* stmt = Cached(sql, &rc);
    if (!stmt)
        return Exec(sql);
    rc = sqlite3_step(stmt);
    Return(sql, stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

std::int64_t DbConnection::LastInsertId() const
{
    if (m_pg)
        return m_pg->LastInsertId();
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int DbConnection::Changes() const
{
    if (m_pg)
        return m_pg->Changes();
    return m_db ? sqlite3_changes(m_db) : 0;
}

std::int64_t DbConnection::TotalChanges() const
{
    if (m_pg)
        return m_pg->TotalChanges();
    return m_db ? sqlite3_total_changes64(m_db) : 0;
}

std::string DbConnection::LastError() const
{
    if (m_pg)
        return m_pg->Fejl();
    return m_db ? sqlite3_errmsg(m_db) : m_serverFejl.empty() ? "no database" : m_serverFejl;
}

int DbConnection::LastErrorCode() const
{
    if (m_pg)
        return m_pg->FejlKode();
    return m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE;
}

sqlite3_stmt* DbConnection::Cached(const std::string& sql, int* rc, std::shared_ptr<const DbKolonner>* kolonner)
{
    if (!m_db) {
        if (rc)
            *rc = SQLITE_MISUSE;
        return nullptr;
    }
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        if (it->second.inUse) {
            if (rc)
                *rc = SQLITE_BUSY;
            return nullptr;
        }
        it->second.inUse = true;
        if (rc)
            *rc = SQLITE_OK;
        if (kolonner)
            *kolonner = it->second.kolonner;
        return it->second.stmt;
    }
    // Keep the cache small; statements not checked out can always be made again.
    if (m_cache.size() >= 256) {
        for (auto i = m_cache.begin(); i != m_cache.end();) {
            if (!i->second.inUse) {
                sqlite3_finalize(i->second.stmt);
                i = m_cache.erase(i);
            } else {
                ++i;
            }
        }
    }
    sqlite3_stmt* stmt = nullptr;
    int r = sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc)
        *rc = r;
    if (r != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_cache[sql] = CacheEntry{stmt, true, nullptr};
    return stmt;
}

void DbConnection::Return(const std::string& sql, sqlite3_stmt* stmt, const std::shared_ptr<const DbKolonner>& kolonner)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end() || it->second.stmt != stmt)
        return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    it->second.inUse = false;
    if (kolonner)
        it->second.kolonner = kolonner;
    StatementSlut();
}

DbStatement::DbStatement(DbConnection& db, const std::string& sql, bool cached) : m_db(&db)
{
    if (db.Pg()) {
        // The server prepares it at the first step, once per text when cached.
        m_pg = std::make_unique<PgSaetning>(*db.Pg(), sql, cached);
        m_prepareRc = SQLITE_OK;
        return;
    }
    if (cached) {
        m_stmt = db.Cached(sql, &m_prepareRc, &m_kolonner);
        if (m_stmt) {
            m_cacheOwner = &db;
            m_sql = sql;
            return;
        }
        if (m_prepareRc != SQLITE_BUSY)
            return;
    }
    if (!db.Handle()) {
        m_prepareRc = SQLITE_MISUSE;
        return;
    }
    m_prepareRc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &m_stmt, nullptr);
    if (m_prepareRc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

DbStatement::DbStatement() = default;

DbStatement::~DbStatement()
{
    Finalize();
}

DbStatement::DbStatement(DbStatement&& o) noexcept
    : m_stmt(o.m_stmt), m_pg(std::move(o.m_pg)), m_db(o.m_db), m_cacheOwner(o.m_cacheOwner),
      m_kolonner(std::move(o.m_kolonner)), m_sql(std::move(o.m_sql)), m_prepareRc(o.m_prepareRc)
{
    o.m_stmt = nullptr;
    o.m_cacheOwner = nullptr;
}

DbStatement& DbStatement::operator=(DbStatement&& o) noexcept
{
    if (this != &o) {
        Finalize();
        m_stmt = o.m_stmt;
        m_pg = std::move(o.m_pg);
        m_db = o.m_db;
        m_cacheOwner = o.m_cacheOwner;
        m_kolonner = std::move(o.m_kolonner);
        m_sql = std::move(o.m_sql);
        m_prepareRc = o.m_prepareRc;
        o.m_stmt = nullptr;
        o.m_cacheOwner = nullptr;
    }
    return *this;
}

void DbStatement::Finalize()
{
    m_pg.reset();
    if (m_stmt) {
        if (m_cacheOwner) {
            m_cacheOwner->Return(m_sql, m_stmt, m_kolonner);
        } else {
            sqlite3_finalize(m_stmt);
            m_db->StatementSlut();
        }
        m_stmt = nullptr;
        m_cacheOwner = nullptr;
    }
    m_kolonner.reset();
}

const std::shared_ptr<const DbKolonner>& DbStatement::Kolonner()
{
    if (m_pg) {
        if (!m_kolonner || m_kolonner->Antal() != static_cast<size_t>(m_pg->ColumnCount()))
            m_kolonner = std::make_shared<const DbKolonner>(m_pg->ColumnNames());
        return m_kolonner;
    }
    if (m_stmt && (!m_kolonner || !m_kolonner->Gaelder(m_stmt)))
        m_kolonner = std::make_shared<const DbKolonner>(m_stmt);
    return m_kolonner;
}

int DbStatement::Bind(int pos, const DbValue& v)
{
    if (m_pg)
        return m_pg->Bind(pos, v);
    if (!m_stmt)
        return SQLITE_MISUSE;
    if (auto p = std::get_if<std::int64_t>(&v))
        return sqlite3_bind_int64(m_stmt, pos, *p);
    if (auto p = std::get_if<double>(&v))
        return sqlite3_bind_double(m_stmt, pos, *p);
    if (auto p = std::get_if<std::string>(&v))
        return sqlite3_bind_text(m_stmt, pos, p->data(), static_cast<int>(p->size()), SQLITE_TRANSIENT);
    return sqlite3_bind_null(m_stmt, pos);
}

int DbStatement::BindAll(const std::vector<DbValue>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        int rc = Bind(static_cast<int>(i + 1), values[i]);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

int DbStatement::Step()
{
    if (m_pg)
        return m_pg->Step();
    return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

int DbStatement::ColumnCount() const
{
    if (m_pg)
        return m_pg->ColumnCount();
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

std::string DbStatement::ColumnName(int i) const
{
    if (m_pg)
        return m_pg->ColumnName(i);
    const char* n = m_stmt ? sqlite3_column_name(m_stmt, i) : nullptr;
    return n ? n : "";
}

DbValue DbStatement::Column(int i) const
{
    if (m_pg)
        return m_pg->Column(i);
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return DbValue(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        int n = sqlite3_column_bytes(m_stmt, i);
        return DbValue(std::string(p ? p : "", static_cast<size_t>(n)));
    }
    default:
        return DbValue();
    }
}

std::int64_t DbStatement::ColumnLong(int i) const
{
    // A column the statement lacks reads as NULL does.
    if (i < 0)
        return 0;
    if (!m_pg && sqlite3_column_type(m_stmt, i) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_stmt, i);
    return DbLong(Column(i));
}

double DbStatement::ColumnDouble(int i) const
{
    if (i < 0)
        return 0.0;
    if (!m_pg && sqlite3_column_type(m_stmt, i) == SQLITE_FLOAT)
        return sqlite3_column_double(m_stmt, i);
    return DbDouble(Column(i));
}

void DbStatement::Reset()
{
    if (m_pg) {
        m_pg->Reset();
        return;
    }
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        m_db->StatementSlut();
    }
}

namespace {
const std::string kTop = "_top";

bool IsOuter(const std::string& name)
{
    return name.size() > kTop.size() && name.compare(name.size() - kTop.size(), kTop.size(), kTop) == 0;
}
} // namespace

DbTransaction::DbTransaction(DbConnection& db) : m_db(db)
{
    // The outermost transaction takes the write lock at once: waiting for it
    // (the busy timeout) is only possible before anything has been read, so a
    // short store by another program is waited for instead of failing halfway.
    // When the lock cannot be had, the writes report it themselves.
    // The outermost transaction is no savepoint itself (its name ends in
    // "_top"): the savepoints inside it then each start their undo record anew,
    // instead of one record growing over a whole batch of stores.
    // On a server, rows are locked one by one as they are written, so a plain
    // BEGIN does the same.
    if (m_db.IsOpen() && !m_db.ITransaktion()) {
        m_db.SaetSavepointDybde(0);
        if (m_db.Exec(m_db.ErServer() ? "BEGIN" : "BEGIN IMMEDIATE") == SQLITE_OK) {
            m_name = "kvedra" + kTop;
            m_active = true;
            if (m_db.Pg())
                m_db.Pg()->TransaktionStart();
            return;
        }
        // A server's BEGIN lost with the connection: the statements of this
        // transaction must fail, not run one by one on a connection made anew
        // for the next of them. The next transaction makes it anew.
        if (m_db.Pg()) {
            m_db.Pg()->TransaktionStart();
            m_spaerret = true;
            return;
        }
    }
    // Savepoints are named by their depth, the same few names over and over,
    // so that each statement is prepared once; the innermost of a name is the
    // one a rollback or release reaches.
    m_dybde = m_db.SavepointDybde() + 1;
    m_name = "kvedra_sp" + std::to_string(m_dybde);
    m_active = m_db.ExecIgen("SAVEPOINT " + m_name) == SQLITE_OK;
    if (m_active)
        m_db.SaetSavepointDybde(m_dybde);
}

DbTransaction::~DbTransaction()
{
    if (m_active)
        Rollback();
    if (m_spaerret && m_db.Pg())
        m_db.Pg()->TransaktionSlut();
}

bool DbTransaction::Commit()
{
    if (!m_active)
        return false;
    m_active = false;
    // A server connection lost meanwhile is not made again for the COMMIT:
    // that would commit nothing and call it done.
    if (!IsOuter(m_name))
        m_db.SaetSavepointDybde(m_dybde - 1);
    const bool ok =
        IsOuter(m_name) ? m_db.Exec("COMMIT") == SQLITE_OK : m_db.ExecIgen("RELEASE " + m_name) == SQLITE_OK;
    if (ok) {
        if (IsOuter(m_name) && m_db.Pg())
            m_db.Pg()->TransaktionSlut();
        return true;
    }
    // A failed commit (disk full, lock) must not leave a half-open transaction.
    if (IsOuter(m_name)) {
        m_db.Exec("ROLLBACK");
        if (m_db.Pg())
            m_db.Pg()->TransaktionSlut();
        return false;
    }
    m_db.ExecIgen("ROLLBACK TO " + m_name);
    m_db.ExecIgen("RELEASE " + m_name);
    return false;
}

void DbTransaction::Rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (IsOuter(m_name)) {
        m_db.Exec("ROLLBACK");
        if (m_db.Pg())
            m_db.Pg()->TransaktionSlut();
        return;
    }
    m_db.SaetSavepointDybde(m_dybde - 1);
    m_db.ExecIgen("ROLLBACK TO " + m_name);
    m_db.ExecIgen("RELEASE " + m_name);
}
