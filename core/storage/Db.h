#pragma once

#include "storage/DbAendring.h"
#include "storage/DbValue.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class PgForbindelse;
class PgSaetning;

// Result codes of every statement, on either backend: SQLite's own numbers
// (0 ok, 5 busy, 19 constraint, 100 row, 101 done ...); the PostgreSQL backend
// maps its errors onto them. Codes of our own: the connection to the
// database server is lost; the server refused the statement because this
// user may not do it (read access only, or a company not granted); a store
// was refused because someone else stored the same record after it was loaded.
inline constexpr int kDbForbindelseTabt = 200;
inline constexpr int kDbIngenAdgang = 201;
inline constexpr int kDbKonflikt = 202;

// Whether a --db argument names a PostgreSQL server rather than a file.
bool ErServerAdresse(const std::string& db);
// The address without a password, safe to show or log.
std::string UdenAdgangskode(const std::string& adresse);

// The name of the collation every connection registers: names compared without
// regard to case in Danish alphabetical order, ... x, y, z, æ, ø, å. Queries
// that list by name order with "collate DANSK".
inline constexpr const char* kDanskKollation = "DANSK";

// Compares two UTF-8 texts as the DANSK collation does: negative, 0 or
// positive. Texts that differ only in case are told apart by their bytes, so
// the order is always the same.
int DanskSammenlign(std::string_view a, std::string_view b);

// The result columns of a prepared statement, with their positions by name
// worked out once, so that reading a row field by field searches nothing.
class DbKolonner {
public:
    explicit DbKolonner(sqlite3_stmt* stmt);
    explicit DbKolonner(std::vector<std::string> navne);
    size_t Antal() const { return m_navne.size(); }
    const std::string& Navn(size_t i) const { return m_navne[i]; }
    // The position of the column, its name compared without regard to case as
    // SQLite does; -1 when the statement has no such column.
    int Find(std::string_view navn) const;
    // Whether this still describes the statement: SQLite prepares a statement
    // anew when the schema changes, and "select *" may then give other columns.
    bool Gaelder(sqlite3_stmt* stmt) const;

private:
    std::vector<std::string> m_navne;
    std::unordered_map<std::string, int> m_efterNavn;
    int m_genforberedt = 0;
    // No two columns share a name: a name found where the last one left off is then the one.
    bool m_entydige = true;
    // Where the column after the last one found is: a row read field by field
    // in column order finds each at once.
    mutable size_t m_naeste = 0;
};

// A thin owner of one database connection: an SQLite file, or a PostgreSQL
// server. Every SQLite connection opened has the DANSK collation; on a server
// "collate DANSK" reads as the server's Danish ICU collation. Statements are
// written in one dialect (SQLite's "?" parameters and type names) and turned
// into the server's where they differ. Errors are returned as the result codes
// above; nothing here throws.
class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // flags as for sqlite3_open_v2; returns an SQLite result code.
    int Open(const std::string& path, int flags);
    // A PostgreSQL server by its connection URI; the password comes from
    // libpq's own sources unless given. kDbOk, or an error code with LastError.
    int OpenServer(const std::string& uri, const std::string& password = "");
    void Close();
    bool IsOpen() const { return m_db != nullptr || m_pg != nullptr; }
    bool ErServer() const { return m_pg != nullptr; }
    // The SQLite handle; nullptr on a server.
    sqlite3* Handle() const { return m_db; }
    PgForbindelse* Pg() const { return m_pg.get(); }
    // Whether a transaction is open on this connection.
    bool ITransaktion() const;

    // The database's own catalogue, alike on both backends.
    bool TabelFindes(const std::string& tabel);
    // The table's field names in their order; empty when there is no table.
    std::vector<std::string> Felter(const std::string& tabel);
    // Whether a table, an index or another object has that name.
    bool NavnFindes(const std::string& navn);
    // The indexes made for a table (not the ones behind its key).
    std::vector<std::string> Indekser(const std::string& tabel);
    std::vector<std::string> Tabeller();
    // True the first time a name is given on this connection, false after: for
    // the checks of a table's layout that one look per connection settles.
    bool FoersteGang(const std::string& hvad) { return m_tjekket.insert(hvad).second; }
    // Whether the last failed statement failed because its table is missing.
    bool ManglendeTabel(int rc) const;

    // Runs one or more statements without results.
    int Exec(const std::string& sql);
    // Runs one statement without results that is run again and again (a
    // savepoint): on a file it is prepared once and kept.
    int ExecIgen(const std::string& sql);
    // How many savepoints are open inside the transaction: each is named by its depth.
    int SavepointDybde() const { return m_savepointDybde; }
    void SaetSavepointDybde(int dybde) { m_savepointDybde = dybde; }
    std::int64_t LastInsertId() const;
    int Changes() const;
    // Rows inserted, changed or deleted on this connection since it was opened.
    std::int64_t TotalChanges() const;
    std::string LastError() const;
    int LastErrorCode() const;

    // A prepared statement kept for reuse, checked out until Return; nullptr on
    // error, or with rc SQLITE_BUSY when someone else has it checked out. Its
    // columns, once known, are kept with it (kolonner).
    sqlite3_stmt* Cached(const std::string& sql, int* rc = nullptr,
                         std::shared_ptr<const DbKolonner>* kolonner = nullptr);
    void Return(const std::string& sql, sqlite3_stmt* stmt,
                const std::shared_ptr<const DbKolonner>& kolonner = nullptr);

    // After every commit, the log's pages are copied into the database file.
    // A commit made while a read of this connection is still open (a record
    // set being edited) cannot be copied then; the copy follows as soon as a
    // statement of this connection ends. Off: SQLite's own checkpoint when the
    // log has grown to 1000 pages.
    void SetCheckpointEfterCommit(bool paa);
    // Every statement of this connection reports its end here.
    void StatementSlut();

    // What other connections to the same server store, as it happens. After
    // LytEfterAendringer (once after opening; a connection made anew listens
    // again by itself) every store announced by another program arrives on
    // AendringsSokkel, the socket to watch (-1 when there is nothing to
    // watch), and NyeAendringer gives what has arrived so far without waiting;
    // this connection's own stores are not among them. On a file all of this
    // does nothing: the program announces its own changes itself.
    bool LytEfterAendringer();
    int AendringsSokkel() const;
    std::vector<DbAendring> NyeAendringer();

private:
    static int EfterCommit(void* forbindelse, sqlite3* db, const char* schema, int sider);
    bool Checkpoint();

    struct CacheEntry {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
        std::shared_ptr<const DbKolonner> kolonner;
    };
    sqlite3* m_db = nullptr;
    std::unique_ptr<PgForbindelse> m_pg;
    std::string m_serverFejl;
    std::set<std::string> m_tjekket;
    std::unordered_map<std::string, CacheEntry> m_cache;
    bool m_checkpointVenter = false;
    int m_savepointDybde = 0;
};

// A prepared statement. Owns the statement unless it came from the cache.
class DbStatement {
public:
    DbStatement();
    DbStatement(DbConnection& db, const std::string& sql, bool cached = false);
    ~DbStatement();
    DbStatement(DbStatement&& o) noexcept;
    DbStatement& operator=(DbStatement&& o) noexcept;
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    bool Ok() const { return m_stmt != nullptr || m_pg != nullptr; }
    int PrepareResult() const { return m_prepareRc; }
    // Binding positions count from 1.
    int Bind(int pos, const DbValue& v);
    int BindAll(const std::vector<DbValue>& values);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    int ColumnCount() const;
    std::string ColumnName(int i) const;
    // The result columns; null without a statement. A statement from the cache
    // gets them from there, found once for every use of the statement.
    const std::shared_ptr<const DbKolonner>& Kolonner();
    DbValue Column(int i) const;
    // A column as DbLong and DbDouble read it, without the value made first.
    std::int64_t ColumnLong(int i) const;
    double ColumnDouble(int i) const;
    void Reset();
    void Finalize();

private:
    sqlite3_stmt* m_stmt = nullptr;
    std::unique_ptr<PgSaetning> m_pg;
    DbConnection* m_db = nullptr;
    DbConnection* m_cacheOwner = nullptr; // set while checked out of the cache
    std::shared_ptr<const DbKolonner> m_kolonner;
    std::string m_sql;
    int m_prepareRc = 0;
};

// A transaction that rolls back unless committed. Nests: an inner one is a
// savepoint of the outer, so a multi-step store can call other stores.
class DbTransaction {
public:
    explicit DbTransaction(DbConnection& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    bool Active() const { return m_active; }
    bool Commit();
    void Rollback();

private:
    DbConnection& m_db;
    std::string m_name;
    bool m_active = false;
    int m_dybde = 0; // of this savepoint; 0 for the outermost transaction
    // A server's BEGIN failed: the connection is held as in a transaction
    // until this object ends, so that nothing of it runs on its own.
    bool m_spaerret = false;
};
