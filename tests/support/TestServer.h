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
