// kvedra-cli company: a client's company added, changed, listed and deleted by a script.
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include "storage/CDbSession.h"
#include "storage/DbValue.h"
#include "storage/Db.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Each test gets a fresh database in its own temporary folder, made by init.
class CompanyCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db + " init"), 0);
    }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args, out, err);
    }
    // Liste returns the output of "company list". A non-zero status is recorded as a failure, but
    // the output is still returned.
    std::string Liste()
    {
        std::string out;
        EXPECT_EQ(Cli("company list", &out), 0);
        return out;
    }

    TempDir dir;
    std::string db;
};

TEST_F(CompanyCliTest, AddSetListDelete)
{
    std::string out, err;
    ASSERT_EQ(Cli("company add --name 'Smed & Søn ApS' --fiscal-start juli --note 'Klient siden 2019'", &out, &err), 0)
        << err;
    // add prints the new company's id on a line of its own.
    EXPECT_EQ(out, "1\n");
    // Without options, the company gets the name "Nyt firma" and a jan-dec fiscal year.
    ASSERT_EQ(Cli("company add", &out, &err), 0) << err;
    EXPECT_EQ(out, "2\n");
    // The columns are id, name, fiscal months, number of assets and note. The expected order puts
    // company 2 before company 1.
    EXPECT_EQ(Liste(), "2\tNyt firma\tjan-dec\t0\t\n1\tSmed & Søn ApS\tjul-jun\t0\tKlient siden 2019\n");

    // set changes only what it is given.
    ASSERT_EQ(Cli("company set --company 2 --name Bager --fiscal-start 4", &out, &err), 0) << err;
    EXPECT_EQ(out, "Firma 2 Bager er gemt (regnskabsår apr-mar).\n");
    // An empty --note clears the note and leaves the name and fiscal year as they were.
    ASSERT_EQ(Cli("company set --company 1 --note ''", &out, &err), 0) << err;
    EXPECT_EQ(Liste(), "2\tBager\tapr-mar\t0\t\n1\tSmed & Søn ApS\tjul-jun\t0\t\n");

    ASSERT_EQ(Cli("company delete --company 2", &out, &err), 0) << err;
    EXPECT_EQ(out, "Firma 2 Bager er slettet.\n");
    EXPECT_EQ(Liste(), "1\tSmed & Søn ApS\tjul-jun\t0\t\n");
}

TEST_F(CompanyCliTest, WhatCannotBeStoredIsRefused)
{
    ASSERT_EQ(Cli("company add --name Smed"), 0);
    struct Raekke {
        std::string args;
        int status;
        std::string grund;
    };
    // Status 2 marks wrong use and status 1 a company that does not exist. The list checked
    // afterwards shows that no row was stored.
    const std::vector<Raekke> raekker = {
        {"company add --name '  '", 2, "Firmaet skal have et navn."},
        {"company add --name \"$(printf 'To\\nlinjer')\"", 2, "én linje"},
        {"company add --name " + std::string(71, 'x'), 2, "Navnet er på 71 tegn; et firmanavn har højst 70."},
        {"company add --fiscal-start 13", 2, "Ugyldig værdi for --fiscal-start: \"13\""},
        {"company add --fiscal-start juni-juli", 2, "Ugyldig værdi for --fiscal-start"},
        {"company set --company 1", 2, "Intet at ændre"},
        {"company set --company 9 --name X", 1, "Firma 9 findes ikke."},
        {"company delete --company 9", 1, "Firma 9 findes ikke."},
        {"company list --company 1", 2, "tilvalget --company hører ikke til underkommandoen list."},
    };
    for (const Raekke& r : raekker) {
        std::string out, err;
        EXPECT_EQ(Cli(r.args, &out, &err), r.status) << r.args << "\n" << err;
        EXPECT_NE(err.find(r.grund), std::string::npos) << r.args << "\n" << err;
    }
    EXPECT_EQ(Liste(), "1\tSmed\tjan-dec\t0\t\n");
}

// A company with assets goes only with --force, as the program asks before it
// deletes; its assets stay in the database, as they do in the program.
TEST_F(CompanyCliTest, CompanyWithAssetsNeedsForce)
{
    ASSERT_EQ(Cli("company add --name Smed"), 0);
    const std::string csv = dir.File("a.csv");
    // Semicolon-separated CSV with CRLF line ends and a single asset, imported into company 1.
    WriteFile(csv, "Nr;Navn;Købsdato;Købspris;Levetid\r\n1;Varebil;15-01-2020;180.000;5\r\n");
    ASSERT_EQ(Cli("import --company 1 --csv " + csv), 0);

    std::string out, err;
    EXPECT_EQ(Cli("company delete --company 1", &out, &err), 2);
    EXPECT_NE(err.find("Firma 1 Smed har 1 aktiver og er ikke slettet; --force sletter det alligevel."),
              std::string::npos)
        << err;
    // The refused delete leaves the company in place, still counting one asset.
    EXPECT_EQ(Liste(), "1\tSmed\tjan-dec\t1\t\n");

    ASSERT_EQ(Cli("company delete --company 1 --force", &out, &err), 0) << err;
    EXPECT_EQ(out, "Firma 1 Smed er slettet.\nDets 1 aktiver ligger fortsat i databasen uden firma.\n");
    EXPECT_EQ(Liste(), "");
    RecordingSink sink;
    CDbSession session(sink);
    // The database is opened directly to confirm that the asset row still points at company 1.
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    DbStatement st(session.Db(), "select count(*) from aktiv where firmaid = 1");
    // 100 is SQLite's SQLITE_ROW, meaning the count query returned its row.
    ASSERT_EQ(st.Step(), 100);
    EXPECT_EQ(DbLong(st.Column(0)), 1);
}
} // namespace
