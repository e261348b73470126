#pragma once

#include <string>

// The PostgreSQL server the tests run against, when KVEDRA_TEST_PG holds its
// address (scripts/pg-test-server.sh prints one); "" without.
std::string TestServer();

// A fresh, empty schema on the test server for one test's database, dropped
// with everything in it when the object dies. Adresse() is the address that
// opens it: the server's with the schema as the search path.
class TestSchema {
public:
    TestSchema();
    ~TestSchema();
    TestSchema(const TestSchema&) = delete;
    TestSchema& operator=(const TestSchema&) = delete;
    const std::string& Adresse() const { return m_adresse; }

private:
    std::string m_navn;
    std::string m_adresse;
};

// Skips a test that works on the database file itself (its bytes, its locks,
// SQLite's own tools) when the tests run against the server.
#define KVEDRA_KUN_FIL()                                                                                               \
    do {                                                                                                               \
        if (!TestServer().empty())                                                                                     \
            GTEST_SKIP() << "prøver databasefilen selv";                                                               \
    } while (0)

// A login role on the test server for one test, dropped with its privileges
// when the object dies (roles belong to the whole server, so the name is
// unique to the test run). Adresse gives an address of the test server that
// logs in as the role instead.
class TestRolle {
public:
    explicit TestRolle(const std::string& navn);
    ~TestRolle();
    TestRolle(const TestRolle&) = delete;
    TestRolle& operator=(const TestRolle&) = delete;
    const std::string& Navn() const { return m_navn; }
    std::string Adresse(const std::string& adresse) const;

private:
    std::string m_navn;
};
