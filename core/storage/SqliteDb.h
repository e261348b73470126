#pragma once

#include "storage/DbValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
class SqliteKolonner {
public:
    explicit SqliteKolonner(sqlite3_stmt* stmt);
    size_t Antal() const { return m_navne.size(); }
    const std::string& Navn(size_t i) const { return m_navne[i]; }
    // The position of the column, its name compared without regard to case as
    // SQLite does; -1 when the statement has no such column.
    int Find(const std::string& navn) const;
    // Whether this still describes the statement: SQLite prepares a statement
    // anew when the schema changes, and "select *" may then give other columns.
    bool Gaelder(sqlite3_stmt* stmt) const;

private:
    std::vector<std::string> m_navne;
    std::unordered_map<std::string, int> m_efterNavn;
    int m_genforberedt = 0;
};

// A thin owner of one SQLite connection; every connection opened has the
// DANSK collation. Errors are returned as SQLite result
// codes; nothing here throws.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // flags as for sqlite3_open_v2; returns an SQLite result code.
    int Open(const std::string& path, int flags);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }

    // Runs one or more statements without results.
    int Exec(const std::string& sql);
    std::int64_t LastInsertId() const;
    int Changes() const;
    std::string LastError() const;
    int LastErrorCode() const;

    // A prepared statement kept for reuse, checked out until Return; nullptr on
    // error, or with rc SQLITE_BUSY when someone else has it checked out. Its
    // columns, once known, are kept with it (kolonner).
    sqlite3_stmt* Cached(const std::string& sql, int* rc = nullptr,
                         std::shared_ptr<const SqliteKolonner>* kolonner = nullptr);
    void Return(const std::string& sql, sqlite3_stmt* stmt,
                const std::shared_ptr<const SqliteKolonner>& kolonner = nullptr);

    // After every commit, the log's pages are copied into the database file.
    // A commit made while a read of this connection is still open (a record
    // set being edited) cannot be copied then; the copy follows as soon as a
    // statement of this connection ends. Off: SQLite's own checkpoint when the
    // log has grown to 1000 pages.
    void SetCheckpointEfterCommit(bool paa);
    // Every statement of this connection reports its end here.
    void StatementSlut();

private:
    static int EfterCommit(void* forbindelse, sqlite3* db, const char* schema, int sider);
    bool Checkpoint();

    struct CacheEntry {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
        std::shared_ptr<const SqliteKolonner> kolonner;
    };
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, CacheEntry> m_cache;
    bool m_checkpointVenter = false;
};

// A prepared statement. Owns the statement unless it came from the cache.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteConnection& db, const std::string& sql, bool cached = false);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& o) noexcept;
    SqliteStatement& operator=(SqliteStatement&& o) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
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
    const std::shared_ptr<const SqliteKolonner>& Kolonner();
    DbValue Column(int i) const;
    void Reset();
    void Finalize();

private:
    sqlite3_stmt* m_stmt = nullptr;
    SqliteConnection* m_db = nullptr;
    SqliteConnection* m_cacheOwner = nullptr; // set while checked out of the cache
    std::shared_ptr<const SqliteKolonner> m_kolonner;
    std::string m_sql;
    int m_prepareRc = 0;
};

// A transaction that rolls back unless committed. Nests: an inner one is a
// savepoint of the outer, so a multi-step store can call other stores.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool Active() const { return m_active; }
    bool Commit();
    void Rollback();

private:
    SqliteConnection& m_db;
    std::string m_name;
    bool m_active = false;
};
