/*
 * Runs kvedra-cli as a separate process against a database loaded from the "book_and_tax_assets"
 * report fixture. SetUp closes the fixture's session, so from then on only the command-line runs
 * touch the file. Each test builds its commands through Cli, which adds the program path and --db.
 * The tests cover three commands: the deferred-tax rate of report 7 (default, settings file,
 * option), simulate-sale leaving the file unchanged, and the hints of tax show once a limits file
 * sits in the database's folder.
 */
#include "reports/ReportFixture.h"

#include "settings/CSettings.h"
#include "tax/CSkatGraenser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// The asset list's company with tax years, in a closed database file kvedra-cli can open.
class BookTaxCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "book_and_tax_assets");
        // The fixture's own connection is closed here, before any test runs, so the file is left
        // to the kvedra-cli processes alone.
        db.session.Close();
    }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        // args is appended after one space exactly as given, so any quoting inside it is the
        // caller's to supply.
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " " + args, out, err);
    }
    std::string Linje(const std::string& tekst, const std::string& start)
    {
        // Linje returns the text from the first occurrence of start up to, but not including, the
        // next newline, or an empty string when start is absent. With no newline after it, find
        // gives npos, and npos - pos as the length takes the rest of the text.
        const size_t pos = tekst.find(start);
        return pos == std::string::npos ? std::string() : tekst.substr(pos, tekst.find('\n', pos) - pos);
    }
    TestDb db;
};

// Report 7 prints from the command line with the rate of the settings file, or of the option.
TEST_F(BookTaxCliTest, Report7TakesTheDeferredTaxRateFromTheSettings)
{
    // Every run in this test writes to this one path, so each ReadFile sees only the latest run's
    // report.
    const std::string ud = db.dir.File("afstemning.txt");
    std::string out, err;
    // With neither --settings nor --deferred-tax-rate given, the report is expected to name 22 %.
    ASSERT_EQ(Cli("report --company 1 --report 7 --year 2006 --landscape --out " + ud, &out, &err), 0) << err;
    EXPECT_EQ(err, "");
    std::string tekst = ReadFile(ud);
    EXPECT_NE(tekst.find("Regnskabsmæssig og skattemæssig værdi for 2006"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Udskudt skat beregnet med 22 % af forskellen."), std::string::npos);

    CSettings settings;
    settings.udskudtSkatPct = 25.5;
    // The settings are saved next to the database and named explicitly with --settings in the next
    // run.
    ASSERT_TRUE(settings.Save(db.dir.File("settings.dat")));
    ASSERT_EQ(Cli("report --company 1 --report 7 --year 2006 --landscape --settings " + db.dir.File("settings.dat") +
                      " --out " + ud,
                  &out, &err),
              0)
        << err;
    tekst = ReadFile(ud);
    // The rate is printed with a decimal comma, so 25.5 appears as "25,5".
    EXPECT_NE(tekst.find("Udskudt skat beregnet med 25,5 % af forskellen."), std::string::npos);
    // Searching only the "Ialt" line keeps a matching figure elsewhere in the report from passing
    // the check.
    EXPECT_NE(Linje(tekst, "Ialt").find("16.154,25"), std::string::npos) << Linje(tekst, "Ialt");

    // The option alone, without the settings file and without --landscape, sets the rate to 20.
    ASSERT_EQ(Cli("report --company 1 --report 7 --year 2006 --deferred-tax-rate 20 --out " + ud, &out, &err), 0);
    EXPECT_NE(ReadFile(ud).find("Udskudt skat beregnet med 20 % af forskellen."), std::string::npos);
    // A rate of 120 is refused with status 1, and the message names the option.
    EXPECT_EQ(Cli("report --company 1 --report 7 --year 2006 --deferred-tax-rate 120 --out " + ud, &out, &err), 1);
    EXPECT_NE(err.find("--deferred-tax-rate"), std::string::npos) << err;
}

// Both date forms give the same sale; the database file is the same byte for byte after.
TEST_F(BookTaxCliTest, SimulateSaleStoresNothing)
{
    // The raw bytes of the database file are kept so they can be compared after both simulations.
    const std::string foer = ReadFile(db.path);
    std::string dansk, iso, err;
    ASSERT_EQ(Cli("simulate-sale --asset 1 --date 1/6-2006 --price 250.000", &dansk, &err), 0) << err;
    // The Danish form d/m-yyyy with "250.000" and the ISO form with "250.000,00" must give
    // identical standard output.
    ASSERT_EQ(Cli("simulate-sale --asset 1 --date 2006-06-01 --price 250.000,00", &iso, &err), 0) << err;
    EXPECT_EQ(dansk, iso);
    EXPECT_EQ(ReadFile(db.path), foer);
    EXPECT_NE(dansk.find("Salgsdato\t1/6-2006\nSalgspris\t250.000,00\n"), std::string::npos) << dansk;
    EXPECT_NE(dansk.find("Skatteår\t2006\n"), std::string::npos) << dansk;
    // The tax year 2006: the balance of 2005 (150.000) and the year's additions (12.000),
    // against 250.000; the balance goes on, the straks choice being off.
    EXPECT_NE(dansk.find("Saldo før salg\t162.000,00\nGevinst til afskrivning\t88.000,00\n"), std::string::npos)
        << dansk;

    // Each row holds arguments that must fail with status 1 and the error fragment to look for.
    // The cases are an impossible day, trailing characters in an ISO date, a missing date, a
    // malformed price, a missing price, and a sale date before the purchase.
    const struct {
        const char* args;
        const char* fejl;
    } fejl[] = {
        {"--asset 1 --date 31/2-2006 --price 1", "Ugyldig dato"},
        {"--asset 1 --date 2006-6-1x --price 1", "Ugyldig dato"},
        {"--asset 1 --price 1", "Mangler --date"},
        {"--asset 1 --date 1/6-2006 --price 1,2,3", "Ugyldig pris"},
        {"--asset 1 --date 1/6-2006", "Mangler --price"},
        {"--asset 1 --date 1/6-2000 --price 1", "Salgsdatoen skal ligge på eller efter købsdatoen"},
    };
    for (const auto& f : fejl) {
        SCOPED_TRACE(f.args);
        std::string out;
        EXPECT_EQ(Cli(std::string("simulate-sale ") + f.args, &out, &err), 1);
        EXPECT_NE(err.find(f.fejl), std::string::npos) << err;
        // A refused simulation writes nothing to standard output.
        EXPECT_EQ(out, "");
    }
}

// tax show ends with the hints; a limits file in the database's folder adds a year.
TEST_F(BookTaxCliTest, TaxShowGivesHintsWithTheLimitsOfTheDataFolder)
{
    KVEDRA_KUN_FIL();
    std::string out, err;
    ASSERT_EQ(Cli("tax show --asset 3", &out, &err), 0) << err;
    // Without a limits file, the output carries no "Bemærk" hint.
    EXPECT_EQ(out.find("Bemærk"), std::string::npos) << "2006 has no known limit";

    // The temporary stream writes one limit line, year 2006 with limit 1.000 and a trailing #
    // comment. It flushes and closes at the end of the statement, before the next run reads the
    // folder.
    std::ofstream(db.dir.File(CSkatGraenser::kFilnavn)) << "2006 1.000 # prøve\n";
    ASSERT_EQ(Cli("tax show --asset 3", &out, &err), 0) << err;
    // A closing balance of 750,00 is at or below the 1.000,00 limit, so the hint says the whole
    // balance can be deducted.
    EXPECT_NE(out.find("\nBemærk: 2006: Saldoen ultimo 750,00 er højst 1.000,00 (grænsen for indkomståret 2006): "
                       "hele saldoen kan fradrages.\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(err, "");
}
} // namespace
