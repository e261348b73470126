/*
 * Stores a company with regnskabsmd set to 6 through CFirmaTabel, then runs kvedra-cli's periods
 * command on that database file and checks the tab-separated lines it prints for the year, and the
 * message for a company that does not exist.
 */
#include "support/TestDb.h"

#include "companies/CFirmaTabel.h"

#include <gtest/gtest.h>

namespace {
TEST(PeriodsCli, ListsTheNineteenPeriodsWithTheirDates)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    CFirma f;
    f.navn = "Juli A/S";
    f.regnskabsmd = 6;
    ASSERT_TRUE(firma.Save(f, true));
    // The session is closed before the separate CLI process opens the same database file.
    db.session.Close();

    std::string out, err;
    ASSERT_EQ(
        RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " periods --company 1 --year 2007", &out, &err),
        0)
        << err;
    std::vector<std::string> lines;
    // Splits on '\n'; text after the last newline is never pushed, so only complete lines count
    // towards the 19.
    for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "0\tHele året: 1/7 2007 - 30/6 2008\t1/7-2007\t30/6-2008");
    EXPECT_EQ(lines[14], "14\tfebruar 2008\t1/2-2008\t29/2-2008");

    EXPECT_NE(
        RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " periods --company 9 --year 2007", &out, &err),
        0);
    EXPECT_EQ(err, "kvedra-cli: Firma 9 findes ikke.\n");
}
} // namespace
