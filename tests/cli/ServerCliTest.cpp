// kvedra-cli server: the firm's administrator gives accountants' roles access to
// companies, lists it and takes it away; the accountants' commands then see and
// store only what they were given.
#include "support/TempDir.h"
#include "support/TestServer.h"

#include "storage/Db.h"
#include "storage/PgDb.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {
// One argument for the shell, whatever it holds.
std::string Sh(const std::string& s)
{
    // Each character is copied inside single quotes except a single quote, which closes the
    // quoting, adds an escaped quote and reopens it: a'b becomes 'a'\''b', and an empty string
    // becomes ''.
    std::string ud = "'";
    for (char c : s)
        ud += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ud + "'";
}

class ServerCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip from SetUp also skips the test body, so no schema is made and no command runs
        // without a server.
        if (TestServer().empty())
            GTEST_SKIP() << "kræver en PostgreSQL-server (KVEDRA_TEST_PG)";
        // Every test gets its own schema, set up by the owner with init and two companies; later
        // checks rely on Alfa being company 1 and Beta company 2.
        schema = std::make_unique<TestSchema>();
        ASSERT_EQ(Cli(schema->Adresse(), "init"), 0);
        ASSERT_EQ(Cli(schema->Adresse(), "company add --name Alfa"), 0);
        ASSERT_EQ(Cli(schema->Adresse(), "company add --name Beta"), 0);
    }
    // Only the database address is quoted here; args go to the shell as written, so a caller
    // passing a name that holds shell characters must wrap it in Sh itself.
    int Cli(const std::string& db, const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + Sh(db) + " " + args, out, err);
    }
    // Runs as the schema's owner, the one who may grant and revoke.
    int Ejer(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return Cli(schema->Adresse(), args, out, err);
    }
    // Runs with the role's own address for the same schema, so the server applies that role's
    // rights.
    int Som(const TestRolle& rolle, const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return Cli(rolle.Adresse(schema->Adresse()), args, out, err);
    }

    std::unique_ptr<TestSchema> schema;
    TempDir dir;
};

TEST_F(ServerCliTest, GrantListAndRevoke)
{
    TestRolle anna("anna"), bo("bo");
    std::string out, err;
    ASSERT_EQ(Ejer("server grant --role " + anna.Navn() + " --company 1", &out, &err), 0) << err;
    EXPECT_EQ(out, "Rollen " + anna.Navn() + " har nu læse- og skriveadgang til firma 1.\n");
    // A grant for all companies; roles shows it as "alle" with an empty name column.
    ASSERT_EQ(Ejer("server grant --role " + bo.Navn() + " --all --read-only", &out, &err), 0) << err;

    ASSERT_EQ(Ejer("server roles", &out, &err), 0) << err;
    // Each roles line is role, company id, company name and kind of access, separated by tabs.
    EXPECT_NE(out.find(anna.Navn() + "\t1\tAlfa\tlæse og skrive\n"), std::string::npos) << out;
    EXPECT_NE(out.find(bo.Navn() + "\talle\t\tkun læse\n"), std::string::npos) << out;

    // Anna sees and changes her company only; Bo sees both and changes neither.
    ASSERT_EQ(Som(anna, "companies", &out, &err), 0) << err;
    EXPECT_EQ(out, "1\tAlfa\tjan-dec\t0\n");
    EXPECT_EQ(Som(anna, "company set --company 1 --name Alfa2", &out, &err), 0) << err;
    // A company outside the grant is reported as not existing, not as forbidden.
    EXPECT_EQ(Som(anna, "company set --company 2 --name Beta2", &out, &err), 1);
    EXPECT_NE(err.find("Firma 2 findes ikke"), std::string::npos) << err;
    EXPECT_EQ(Som(anna, "report --company 2 --report 1 --year 2024 --out " + dir.File("r.txt"), &out, &err), 1);
    // The year-end of every company is that of hers.
    ASSERT_EQ(Som(anna, "year-end --year 2024 --all --out " + dir.File("ud"), &out, &err), 0) << err;
    EXPECT_EQ(out.rfind("1\tAlfa2\t", 0), 0u) << out;
    EXPECT_EQ(out.find("\n2\t"), std::string::npos) << out;
    // Year-end stores data, so a read-only role is refused even though it may read every company.
    EXPECT_EQ(Som(bo, "year-end --year 2024 --all --out " + dir.File("ud2"), &out, &err), 1);
    EXPECT_NE(err.find("kun læseadgang"), std::string::npos) << err;
    ASSERT_EQ(Som(bo, "companies", &out, &err), 0) << err;
    EXPECT_EQ(out, "1\tAlfa2\tjan-dec\t0\n2\tBeta\tjan-dec\t0\n");
    // Each of these commands changes data and must fail with exit 1 and the read-only message.
    for (const char* gem : {"company set --company 2 --name X", "company add --name X", "recalc --company 1",
                            "company delete --company 2"}) {
        EXPECT_EQ(Som(bo, gem, &out, &err), 1) << gem;
        EXPECT_NE(err.find("kun læseadgang"), std::string::npos) << gem << ": " << err;
    }

    ASSERT_EQ(Ejer("server revoke --role " + anna.Navn() + " --company 1", &out, &err), 0) << err;
    // With no grant left, companies fails and prints nothing on stdout.
    ASSERT_EQ(Som(anna, "companies", &out, &err), 1);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("ikke fået adgang"), std::string::npos) << err;
    ASSERT_EQ(Ejer("server roles", &out, &err), 0) << err;
    EXPECT_EQ(out.find(anna.Navn()), std::string::npos) << out;
}

TEST_F(ServerCliTest, PrintQuotesAHostileRoleNameAsAnIdentifier)
{
    // Roles belong to the whole server: the name is unique to the test run.
    const std::string n = std::to_string(::getpid());
    // The name holds a double quote and SQL; the process id keeps it from meeting a role left by
    // another run.
    const std::string rolle = "x\"; DROP TABLE aktiv; --" + n;
    // The same name as a PostgreSQL quoted identifier: wrapped in double quotes with the inner
    // double quote doubled.
    const std::string citeret = "\"x\"\"; DROP TABLE aktiv; --" + n + "\"";
    std::string out, err;
    // Before the role exists, even --print fails, so the role is looked up on the server before
    // anything is printed.
    ASSERT_EQ(Ejer("server grant --role " + Sh(rolle) + " --company 1 --print", &out, &err), 1);
    EXPECT_NE(err.find("findes ikke på databaseserveren"), std::string::npos) << err;

    // Made with the server's own tools, the name may hold anything.
    DbConnection db;
    ASSERT_EQ(db.OpenServer(TestServer()), 0);
    ASSERT_EQ(db.Pg()->Exec("CREATE ROLE " + citeret, false), 0) << db.LastError();
    ASSERT_EQ(Ejer("server grant --role " + Sh(rolle) + " --company 1 --print", &out, &err), 0) << err;
    // The printed GRANT must name the role as the quoted identifier, and the stored row must hold
    // it as a string literal with its double quote kept as is.
    EXPECT_NE(out.find("TO " + citeret + ";\n"), std::string::npos) << out;
    EXPECT_NE(out.find("VALUES ('x\"; DROP TABLE aktiv; --" + n + "', 1, -1)"), std::string::npos) << out;
    ASSERT_EQ(Ejer("server revoke --role " + Sh(rolle) + " --all --print", &out, &err), 0) << err;
    // Printing ran nothing.
    ASSERT_EQ(Ejer("server roles", &out, &err), 0) << err;
    // The role is absent from roles after printing both grant and revoke, so --print stored
    // nothing.
    EXPECT_EQ(out.find("DROP"), std::string::npos) << out;

    // Run, it gives exactly that role access, and the tables stay.
    EXPECT_EQ(Ejer("server grant --role " + Sh(rolle) + " --company 1 --read-only", &out, &err), 0) << err;
    EXPECT_EQ(Ejer("server roles", &out, &err), 0) << err;
    EXPECT_NE(out.find(rolle + "\t1\tAlfa\tkun læse\n"), std::string::npos) << out;
    // Companies still working shows the tables named in the role were never dropped.
    EXPECT_EQ(Ejer("companies", &out, &err), 0) << err;
    EXPECT_EQ(Ejer("server revoke --role " + Sh(rolle) + " --all", &out, &err), 0) << err;
    // DROP OWNED BY removes the role's privileges first; PostgreSQL refuses to drop a role that
    // still holds any.
    EXPECT_EQ(db.Pg()->Exec("DROP OWNED BY " + citeret + "; DROP ROLE " + citeret, false), 0) << db.LastError();
}

TEST_F(ServerCliTest, WhatCannotBeGrantedIsRefused)
{
    TestRolle rolle("r");
    std::string out, err;
    EXPECT_EQ(Ejer("server grant --role " + rolle.Navn() + " --company 9", &out, &err), 1);
    EXPECT_NE(err.find("Firma 9 findes ikke"), std::string::npos) << err;
    // Neither --company nor --all, or both together, is wrong use and gives exit 2, not 1.
    EXPECT_EQ(Ejer("server grant --role " + rolle.Navn(), &out, &err), 2);
    EXPECT_EQ(Ejer("server grant --role " + rolle.Navn() + " --company 1 --all", &out, &err), 2);
    // Only the owner gives access.
    ASSERT_EQ(Ejer("server grant --role " + rolle.Navn() + " --company 1", &out, &err), 0) << err;
    TestRolle anden("anden");
    // A role that was granted a company may not grant it on: the server rejects the change and the
    // command exits 1.
    EXPECT_EQ(Som(rolle, "server grant --role " + anden.Navn() + " --company 1", &out, &err), 1);
    EXPECT_NE(err.find("Databaseserveren afviste ændringen"), std::string::npos) << err;
}
} // namespace

// Without a server: the commands say they need one.
TEST(ServerCli, FileDatabaseNeedsAServer)
{
    TempDir dir;
    const std::string db = dir.File("ravnik.mdb");
    // A file database made by init, with no server behind it, for the three server subcommands
    // below.
    ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db + " init"), 0);
    for (const char* args : {"server roles", "server grant --role r --all", "server revoke --role r --all"}) {
        std::string out, err;
        EXPECT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args, &out, &err), 1) << args;
        EXPECT_NE(err.find("kræver et register på en databaseserver"), std::string::npos) << args << ": " << err;
    }
}
