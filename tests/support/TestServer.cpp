/*
 * Sets up the PostgreSQL side of the tests. TestServer reads the server address from
 * KVEDRA_TEST_PG. Koer runs SQL on a fresh connection and reports any failure to gtest. TestSchema
 * creates a schema filled with SQLite-style helper functions and operators and drops it on
 * destruction. TestRolle creates and drops a login role. Schema and role names combine the process
 * id with one shared counter, so each object gets its own name within a run.
 */
#include "support/TestServer.h"

#include "storage/Db.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <unistd.h>

std::string TestServer()
{
    const char* s = std::getenv("KVEDRA_TEST_PG");
    // An unset variable gives "", which callers take to mean there is no server.
    return s ? s : "";
}

namespace {
// Shared by schemas and roles, and atomic, so objects made on different threads still draw
// distinct numbers.
std::atomic<int> g_naeste{0};

// Each call opens its own connection. A failure to connect or to execute is recorded as a nonfatal
// test failure and gives false.
bool Koer(const std::string& sql)
{
    DbConnection db;
    if (db.OpenServer(TestServer()) != 0) {
        ADD_FAILURE() << "testserveren kan ikke nås: " << db.LastError();
        return false;
    }
    const int rc = db.Exec(sql);
    EXPECT_EQ(rc, 0) << sql << ": " << db.LastError();
    return rc == 0;
}
} // namespace

namespace {
// The tests' own statements are written for SQLite: its julianday() for dates,
// its group_concat(), and its text of a number joined to text with || (a REAL
// as 5.0, an INTEGER as 5). Each test schema gets the same, for them alone.
const char* kSqliteSomTest = R"(
CREATE FUNCTION S.julianday(text) RETURNS double precision LANGUAGE sql IMMUTABLE
  AS $$ SELECT ($1::date - date '1899-12-30') + 2415018.5::double precision $$;
CREATE FUNCTION S.som_tekst(double precision) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT CASE WHEN $1 = trunc($1) AND abs($1) < 1e15 THEN trunc($1)::bigint::text || '.0'
                    ELSE $1::text END $$;
CREATE FUNCTION S.tekst_og_tal(text, double precision) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT $1 || S.som_tekst($2) $$;
CREATE FUNCTION S.tal_og_tekst(double precision, text) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT S.som_tekst($1) || $2 $$;
CREATE OPERATOR S.|| (LEFTARG = text, RIGHTARG = double precision, FUNCTION = S.tekst_og_tal);
CREATE OPERATOR S.|| (LEFTARG = double precision, RIGHTARG = text, FUNCTION = S.tal_og_tekst);
CREATE FUNCTION S.tekst_og_heltal(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT $1 || $2::text $$;
CREATE FUNCTION S.heltal_og_tekst(bigint, text) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT $1::text || $2 $$;
CREATE OPERATOR S.|| (LEFTARG = text, RIGHTARG = bigint, FUNCTION = S.tekst_og_heltal);
CREATE OPERATOR S.|| (LEFTARG = bigint, RIGHTARG = text, FUNCTION = S.heltal_og_tekst);
CREATE FUNCTION S.tekst_og_numeric(text, numeric) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT $1 || $2::text $$;
CREATE OPERATOR S.|| (LEFTARG = text, RIGHTARG = numeric, FUNCTION = S.tekst_og_numeric);
CREATE FUNCTION S.gc_tekst(anyelement) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT CASE WHEN pg_typeof($1) = 'double precision'::regtype
                    THEN S.som_tekst($1::text::double precision) ELSE $1::text END $$;
CREATE FUNCTION S.gc_trin(text, anyelement) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT CASE WHEN $2 IS NULL THEN $1 WHEN $1 IS NULL THEN S.gc_tekst($2)
                    ELSE $1 || ',' || S.gc_tekst($2) END $$;
CREATE AGGREGATE S.group_concat(anyelement) (SFUNC = S.gc_trin, STYPE = text);
CREATE FUNCTION S.gc_trin2(text, anyelement, text) RETURNS text LANGUAGE sql IMMUTABLE
  AS $$ SELECT CASE WHEN $2 IS NULL THEN $1 WHEN $1 IS NULL THEN S.gc_tekst($2)
                    ELSE $1 || $3 || S.gc_tekst($2) END $$;
CREATE AGGREGATE S.group_concat(anyelement, text) (SFUNC = S.gc_trin2, STYPE = text);
)";
} // namespace

TestSchema::TestSchema()
{
    // For example, with pid 4321 and the third object of the run, the name is t4321_3. Dropping
    // first clears a schema left behind under the same name.
    m_navn = "t" + std::to_string(::getpid()) + "_" + std::to_string(++g_naeste);
    std::string sql = "DROP SCHEMA IF EXISTS " + m_navn + " CASCADE; CREATE SCHEMA " + m_navn + ";";
    // Copies the script, putting the schema name in place of each "S." that begins a word, so
    // "S.julianday" becomes "t4321_3.julianday". An "S." after a letter or digit stays as it is.
    // The p == kSqliteSomTest check keeps p[-1] from reading before the string.
    for (const char* p = kSqliteSomTest; *p; ++p) {
        if (p[0] == 'S' && p[1] == '.' && (p == kSqliteSomTest || !std::isalnum(static_cast<unsigned char>(p[-1]))))
            sql += m_navn;
        else
            sql += *p;
    }
    Koer(sql);
    // The search_path option is URL-encoded (%3D for '='), so connections made through this
    // address find the schema's tables and helpers without a schema prefix.
    m_adresse = TestServer() + "?options=-csearch_path%3D" + m_navn;
}

TestSchema::~TestSchema()
{
    // CASCADE drops the tables, functions and operators together with the schema.
    Koer("DROP SCHEMA IF EXISTS " + m_navn + " CASCADE");
}

TestRolle::TestRolle(const std::string& navn)
{
    // Roles belong to the whole server, so the name carries the pid and the counter, followed by
    // the test's own name, e.g. kvedra_4321_4_laeser.
    m_navn = "kvedra_" + std::to_string(::getpid()) + "_" + std::to_string(++g_naeste) + "_" + navn;
    Koer("CREATE ROLE " + m_navn + " LOGIN");
}

TestRolle::~TestRolle()
{
    // DROP OWNED BY goes first to remove the objects and privileges held by the role, which DROP
    // ROLE would otherwise refuse to drop.
    Koer("DROP OWNED BY " + m_navn + "; DROP ROLE " + m_navn);
}

// Puts the role's name into a URL-form address as its user, keeping the host, path and query. An
// address without "://" is returned unchanged.
std::string TestRolle::Adresse(const std::string& adresse) const
{
    const size_t start = adresse.find("://");
    if (start == std::string::npos)
        return adresse;
    const size_t vaert = start + 3;
    const size_t slut = adresse.find_first_of("/?", vaert);
    const size_t at = adresse.find('@', vaert);
    if (at != std::string::npos && (slut == std::string::npos || at < slut))
        return adresse.substr(0, vaert) + m_navn + adresse.substr(at);
    return adresse.substr(0, vaert) + m_navn + "@" + adresse.substr(vaert);
}
