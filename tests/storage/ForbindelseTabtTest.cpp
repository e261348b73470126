#include "storage/Db.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Ends the server's side of the connection, as a restart of the server does.
void Afbryd(DbConnection& db)
{
    DbStatement pid(db, "select pg_backend_pid()");
    ASSERT_EQ(pid.Step(), 100);
    const std::string nr = DbText(pid.Column(0));
    DbConnection anden;
    ASSERT_EQ(anden.OpenServer(TestServer()), 0) << anden.LastError();
    ASSERT_EQ(anden.Exec("select pg_terminate_backend(" + nr + ")"), 0) << anden.LastError();
}

long Antal(DbConnection& db)
{
    DbStatement st(db, "select count(*) from t");
    return st.Step() == 100 ? static_cast<long>(DbLong(st.Column(0))) : -1;
}

// A transaction whose BEGIN was lost with the connection runs none of its
// statements on their own on a connection made anew: the store fails whole,
// and the next one connects again and stores, in a transaction.
TEST(ForbindelseTabt, EnTransaktionHvisBeginGikTabtGemmerIntetHalvt)
{
    if (TestServer().empty())
        GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
    TestSchema schema;
    DbConnection db;
    ASSERT_EQ(db.OpenServer(schema.Adresse()), 0) << db.LastError();
    ASSERT_EQ(db.Exec("create table t (id integer primary key, x integer)"), 0) << db.LastError();

    Afbryd(db);
    {
        DbTransaction tx(db);
        EXPECT_EQ(db.Exec("insert into t values (1, 1)"), kDbForbindelseTabt) << db.LastError();
        EXPECT_EQ(db.Exec("insert into t values (2, 2)"), kDbForbindelseTabt) << db.LastError();
        EXPECT_FALSE(tx.Commit());
    }
    EXPECT_EQ(Antal(db), 0);
    {
        DbTransaction tx(db);
        EXPECT_EQ(db.Exec("insert into t values (1, 1)"), 0) << db.LastError();
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(Antal(db), 1);

    // Lost and found by a read first: the next transaction connects anew and
    // is one transaction again.
    Afbryd(db);
    EXPECT_EQ(Antal(db), -1);
    {
        DbTransaction tx(db);
        EXPECT_TRUE(tx.Active());
        EXPECT_EQ(db.Exec("insert into t values (2, 2)"), 0) << db.LastError();
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(Antal(db), 2);
}
} // namespace
