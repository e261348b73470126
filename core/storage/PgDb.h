#pragma once

#include "storage/DbValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

// A statement of the program's dialect (SQLite's) in the server's: "?" becomes
// $1, $2 ...; "collate DANSK" the server's Danish collation; in a table's
// definition the SQLite types become bigint, double precision and text in byte
// order, and the auto-increment key an identity column. antalParametre gets
// the number of parameters.
std::string PgOversaet(const std::string& sql, int* antalParametre = nullptr);

// One connection to a PostgreSQL server through libpq. Results and errors are
// given as the program's result codes (SQLite's numbers); nothing throws.
class PgForbindelse {
public:
    PgForbindelse() = default;
    ~PgForbindelse();
    PgForbindelse(const PgForbindelse&) = delete;
    PgForbindelse& operator=(const PgForbindelse&) = delete;

    int Aabn(const std::string& uri, const std::string& password);
    // Runs statements without parameters or results. Not translated, the
    // text goes to the server as written (names quoted in capitals kept).
    int Exec(const std::string& sql, bool oversaet = true);
    // A name quoted for the server as an identifier, and a text as a literal
    // (libpq's own quoting, by the connection's encoding); "" on failure.
    std::string Navn(const std::string& navn) const;
    std::string Literal(const std::string& tekst) const;
    // Runs one statement: prepared once per text and parameter types when
    // cached, otherwise sent with its parameters. Takes ownership of nothing;
    // the result is the caller's to clear (PQclear), nullptr on failure.
    pg_result* Udfoer(const std::string& pgsql, const std::vector<DbValue>& params, bool cached, int* rc);

    int FejlKode() const { return m_fejlKode; }
    const std::string& Fejl() const { return m_fejl; }
    bool ManglendeTabel() const { return m_manglendeTabel; }
    std::int64_t LastInsertId() const { return m_lastInsertId; }
    int Changes() const { return m_changes; }
    void SetLastInsertId(std::int64_t id) { m_lastInsertId = id; }
    void SetChanges(int n) { m_changes = n; }
    // A statement's result: its row count, and the rows it wrote.
    void NoterResultat(pg_result* res);
    std::int64_t TotalChanges() const { return m_totalChanges; }
    bool ITransaktion() const;
    // The transactions this program has open on the connection: a lost
    // connection is only made again outside them, so that the rest of a store
    // whose transaction was lost never runs on its own.
    void TransaktionStart() { ++m_dybde; }
    void TransaktionSlut()
    {
        if (m_dybde > 0)
            --m_dybde;
    }
    // Moves every identity key sequence of the schema past the highest id
    // its table holds, after rows were written with their ids given.
    int FlytNoegler();
    // Host, port and database, for messages (never the password).
    const std::string& Server() const { return m_server; }

    // Listens for the notifications sent on a channel, from now on and again
    // whenever the connection is made anew. kDbOk or an error code.
    int Lyt(const std::string& kanal);
    bool Lytter() const { return !m_kanal.empty(); }
    // The socket libpq reads the server from, to watch for notifications;
    // -1 while there is no sound connection.
    int Sokkel() const;
    // One notification: its text and the server process of the connection
    // that sent it.
    struct Besked {
        std::string tekst;
        int afsender = 0;
    };
    // The notifications of other connections received so far. Never waits,
    // and reads nothing while a transaction of ours is open: they stay queued
    // until it has ended.
    std::vector<Besked> Beskeder();

    // A statement of the program's dialect in the server's, worked out once per text.
    struct Oversat {
        std::string tekst;
        int parametre = 0;
        bool indsaet = false; // an INSERT, given "RETURNING id" for its new id
    };
    const Oversat& Oversaettelse(const std::string& sql);

    // The result code of a finished command, with its error kept.
    int Kode(pg_result* res);

private:
    // The name of the statement prepared for the text and parameter types
    // (noegle), preparing it the first time; nullptr with rc on failure.
    const std::string* Forberedt(const std::string& pgsql, const std::vector<unsigned>& typer,
                                 const std::string& noegle, int* rc);
    pg_result* UdfoerMedVentende(const std::string& pgsql, const std::vector<unsigned>& typer,
                                 const std::vector<const char*>& vaerdier, bool cached, const std::string& noegle,
                                 int* rc);
    bool SikrForbindelse();
    void Indstil();
    void Tabt();
    int LytNu();

    pg_conn* m_conn = nullptr;
    std::string m_server;
    std::unordered_map<std::string, std::string> m_forberedte; // text and types -> prepared name
    std::unordered_map<std::string, Oversat> m_oversat;
    int m_naesteNavn = 0;
    int m_fejlKode = 0;
    std::string m_fejl;
    bool m_manglendeTabel = false;
    std::int64_t m_lastInsertId = 0;
    int m_changes = 0;
    std::int64_t m_totalChanges = 0;
    int m_dybde = 0;
    // Savepoints set or released, waiting to go with the next statement.
    std::vector<std::string> m_vente;
    // The channel listened on; empty when none.
    std::string m_kanal;
};

// One statement on a server, run at its first step; its rows are then read one
// by one from the whole result.
class PgSaetning {
public:
    PgSaetning(PgForbindelse& db, const std::string& sql, bool cached);
    ~PgSaetning();
    PgSaetning(const PgSaetning&) = delete;
    PgSaetning& operator=(const PgSaetning&) = delete;

    int Bind(int pos, const DbValue& v);
    int Step();
    int ColumnCount() const;
    std::string ColumnName(int i) const;
    std::vector<std::string> ColumnNames() const;
    DbValue Column(int i) const;
    void Reset();
    void ClearBindings() { m_params.assign(m_params.size(), DbValue()); }

private:
    PgForbindelse& m_db;
    std::string m_sql;
    bool m_cached;
    bool m_indsaet = false; // an INSERT, given "RETURNING id" for its new id
    std::vector<DbValue> m_params;
    pg_result* m_res = nullptr;
    int m_raekke = -1;
    int m_antal = 0;
    bool m_koert = false;
};
