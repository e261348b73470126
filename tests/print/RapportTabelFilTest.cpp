/*
 * Checks the two writers of a typed report table. `TabelCsv` returns the whole CSV as a string.
 * `SkrivTabelXlsx` writes a workbook to a path and reports failure through a message string.
 * `CUdFil::SaetIndgreb` installs a hook that makes a chosen file-writing step fail with an errno.
 * The fixture removes it again in `TearDown`.
 */
#include "base/CUdFil.h"
#include "print/CRapportTabel.h"
#include "print/TabelXlsx.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// `Start` gives the title and each column's header and kind; each `Raekke` then gives one cell per
// column in the same order. The rows cover quoting, formula-like text with an empty date, and a
// total.
CRapportTabel LilleTabel()
{
    CRapportTabel t;
    t.Start("Aktivliste", {{"Nr", CTabelCelle::Art::Antal},
                           {"Navn", CTabelCelle::Art::Tekst},
                           {"Købsdato", CTabelCelle::Art::Dato},
                           {"Bogført værdi", CTabelCelle::Art::Beloeb}});
    t.Raekke({CTabelCelle::Antal(7), CTabelCelle::Tekst("Plov; stor \"nr. 2\""),
              CTabelCelle::Dato(CDato::FraDato(2025, 1, 5)), CTabelCelle::Beloeb(1234567.5)});
    t.Raekke({CTabelCelle::Antal(8), CTabelCelle::Tekst("=SUM(A1)"), CTabelCelle::Dato(CDato()),
              CTabelCelle::Beloeb(-0.75)});
    // A total: no number, no date; a sum that rounds to nothing is 0, not -0.
    t.Raekke({CTabelCelle::Tom(), CTabelCelle::Tekst("Ialt"), CTabelCelle::Tom(), CTabelCelle::Beloeb(-0.001)});
    return t;
}

TEST(RapportTabelFil, CsvHasOneHeaderRowAndPlainValues)
{
    // The title is not written; the header row comes first. Dates come out as dd-mm-yyyy and
    // amounts with two decimals and no thousands dot, so -0.001 becomes 0,00.
    EXPECT_EQ(TabelCsv(LilleTabel()), "\xEF\xBB\xBF"
                                      "Nr;Navn;Købsdato;Bogført værdi\r\n"
                                      "7;\"Plov; stor \"\"nr. 2\"\"\";05-01-2025;1234567,50\r\n"
                                      "8;'=SUM(A1);;-0,75\r\n"
                                      ";Ialt;;0,00\r\n");
}

class RapportTabelXlsx : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so a failure hook never reaches the next
    // test.
    void TearDown() override { CUdFil::SaetIndgreb(nullptr); }
    TempDir dir;
};

// The sheet as a spreadsheet reads it: numbers, a date serial, æøå in the shared strings.
TEST_F(RapportTabelXlsx, WritesNumbersDatesAndTexts)
{
    std::string unzip;
    // The sheet parts are read through unzip, so the test is skipped rather than failed without
    // it.
    if (RunCommand("command -v unzip", &unzip) != 0)
        GTEST_SKIP() << "unzip is not installed";
    const std::string sti = dir.File("t.xlsx");
    const CRapportTabel t = LilleTabel();
    std::string fejl;
    // The third argument lists paths that must not be written; it is empty here.
    ASSERT_TRUE(SkrivTabelXlsx(sti, {&t}, {}, fejl)) << fejl;
    std::string ark, tekster;
    ASSERT_EQ(RunCommand("unzip -p '" + sti + "' xl/worksheets/sheet1.xml", &ark), 0);
    ASSERT_EQ(RunCommand("unzip -p '" + sti + "' xl/sharedStrings.xml", &tekster), 0);
    // In the sheet, amounts keep a dot decimal and their full value, 1234567.5 rather than a
    // rounded text.
    EXPECT_NE(ark.find("<v>1234567.5</v>"), std::string::npos) << ark;
    EXPECT_NE(ark.find("<v>-0.75</v>"), std::string::npos) << ark;
    EXPECT_NE(ark.find("<v>45662</v>"), std::string::npos) << ark; // 5/1-2025
    EXPECT_NE(ark.find("<pane ySplit=\"1\""), std::string::npos) << ark;
    EXPECT_NE(tekster.find("Bogført værdi"), std::string::npos) << tekster;
    // A text stays a text: no formula is made of it.
    EXPECT_NE(tekster.find("=SUM(A1)"), std::string::npos) << tekster;
    EXPECT_EQ(ark.find("<f>"), std::string::npos) << ark;
}

// A failure at the last step leaves the earlier file whole and nothing beside it; a
// protected file is never written.
TEST_F(RapportTabelXlsx, EarlierFileStaysOnFailure)
{
    const std::string sti = dir.File("t.xlsx");
    WriteFile(sti, "den gamle");
    const CRapportTabel t = LilleTabel();
    std::string fejl;
    // The hook returns 0 for every step but `Synk`, so all data is written before the final step
    // fails.
    CUdFil::SaetIndgreb([](CUdFil::Trin trin) { return trin == CUdFil::Trin::Synk ? ENOSPC : 0; });
    EXPECT_FALSE(SkrivTabelXlsx(sti, {&t}, {}, fejl));
    CUdFil::SaetIndgreb(nullptr);
    EXPECT_EQ(fejl, "Filen " + sti + " kan ikke skrives (disken er fuld).");
    EXPECT_EQ(ReadFile(sti), "den gamle");
    // Only t.xlsx may remain: no temporary file is left beside it.
    for (const auto& f : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(f.path().filename().string(), "t.xlsx");

    // With the target in the protected list, the write fails without any hook and leaves the old
    // contents in place.
    EXPECT_FALSE(SkrivTabelXlsx(sti, {&t}, {sti}, fejl));
    EXPECT_NE(fejl.find("kan ikke skrives"), std::string::npos) << fejl;
    EXPECT_EQ(ReadFile(sti), "den gamle");
}
} // namespace
