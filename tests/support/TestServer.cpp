#include "support/TestServer.h"

#include "storage/Db.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

std::string TestServer()
{
    const char* s = std::getenv("KVEDRA_TEST_PG");
    return s ? s : "";
}

namespace {
std::atomic<int> g_naeste{0};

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

TestSchema::TestSchema()
{
    m_navn = "t" + std::to_string(::getpid()) + "_" + std::to_string(++g_naeste);
    // The test data writes dates as SQLite does, julianday('2006-01-01') - 2415018.5.
    Koer("DROP SCHEMA IF EXISTS " + m_navn + " CASCADE; CREATE SCHEMA " + m_navn + "; CREATE FUNCTION " + m_navn +
         ".julianday(text) RETURNS double precision LANGUAGE sql IMMUTABLE AS "
         "$$ SELECT ($1::date - date '1899-12-30') + 2415018.5::double precision $$");
    m_adresse = TestServer() + "?options=-csearch_path%3D" + m_navn;
}

TestSchema::~TestSchema()
{
    Koer("DROP SCHEMA IF EXISTS " + m_navn + " CASCADE");
}
