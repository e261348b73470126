/*
 * Runs kvedra-cli report once for each report number in the table, on the asset list fixture. Each
 * run writes its text file through --out, and the test checks that the file holds the report's
 * title and one line known to be in it. Each test loads its own database and closes the session
 * before the child process opens it.
 */
#include "reports/ReportFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
struct CliRaekke {
    const char* navn;
    int rapport;
    const char* titel;
    const char* linje; // a line the report holds
};

// gtest calls this to print a failing parameter, so the row shows by its navn.
void PrintTo(const CliRaekke& r, std::ostream* os)
{
    *os << r.navn;
}

class ListeCliTest : public ::testing::TestWithParam<CliRaekke> {};

// kvedra-cli offers the asset list, the asset cards and the additions and disposals lists.
TEST_P(ListeCliTest, ReportIsPrintedToText)
{
    const CliRaekke& r = GetParam();
    TestDb db;
    LoadReportFixture(db, "asset_list_assets");
    db.session.Close();
    const std::string ud = db.dir.File("rapport.txt");
    std::string out, err;
    // Only --report varies between rows; company 1, year 2006 and grouping 1 stay fixed.
    ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " report --company 1 --report " +
                             std::to_string(r.rapport) + " --year 2006 --grouping 1 --out " + ud,
                         &out, &err),
              0)
        << err;
    const std::string tekst = ReadFile(ud);
    EXPECT_NE(tekst.find(r.titel), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(r.linje), std::string::npos) << tekst;
}

INSTANTIATE_TEST_SUITE_P(Reports, ListeCliTest,
                         ::testing::Values(CliRaekke{"AssetList", 2, "Aktivliste for 2006", "MATERIELLE AKTIVER IALT"},
                                           CliRaekke{"AssetCards", 3, "Stamkort for aktiver for 2006",
                                                     "11 Kaffemaskine"},
                                           CliRaekke{"Additions", 4, "Tilgang for 2006", "Kaffemaskine"},
                                           CliRaekke{"Disposals", 5, "Afgang for 2006", "Kopimaskine"}),
                         [](const auto& info) { return std::string(info.param.navn); });
} // namespace
