/*
 * Checks a CSV page device that receives the same print calls as a text page device and turns them
 * into spreadsheet rows instead of pages. `Rows()` returns the collected rows as cell lists.
 * `Csv()` returns the whole file as text. The static `CsvCelle` turns one printed text into one
 * cell. The tests run a synthetic asset list, a real report from the report catalogue, direct draw
 * calls, and single-cell conversions.
 */
#include "print/CCsvPageDevice.h"
#include "print/CTextPageDevice.h"
#include "print/PrintCycle.h"
#include "reports/RapportKatalog.h"
#include "reports/ReportFixture.h"
#include "reports/SyntheticReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Raekke = std::vector<std::string>;

// True only when some cell of some row equals `tekst` exactly; a cell that merely contains it does
// not count.
bool Har(const std::vector<Raekke>& raekker, const std::string& tekst)
{
    return std::any_of(raekker.begin(), raekker.end(),
                       [&](const Raekke& r) { return std::find(r.begin(), r.end(), tekst) != r.end(); });
}

// The made-up asset list spans several pages; in the spreadsheet its column header
// stands once, its page numbers not at all, and each kind of text keeps its column: the
// number, the name (and a sub-asset's label), the date with "købsdato" over it, and five
// amount columns with their column words.
TEST(CsvPageDevice, TheAssetListKeepsItsColumnsWithoutPageHeadersOrNumbers)
{
    PageSetup opsaetning;
    CTextPageDevice sider;
    // The text device runs first to prove the list really spans more than two pages, so the
    // header-once and no-page-number checks below mean something.
    ASSERT_GT(PrintReport(sider, opsaetning, SyntheticAssetList(60)), 2);

    CCsvPageDevice csv;
    PrintReport(csv, opsaetning, SyntheticAssetList(60));
    const std::vector<Raekke> raekker = csv.Rows();
    ASSERT_GT(raekker.size(), 60u);
    // Every row, header rows included, has the eight cells of the header at indexes 2 and 3;
    // `front()` names the offending row on failure.
    for (const Raekke& r : raekker)
        ASSERT_EQ(r.size(), 8u) << r.front();

    EXPECT_EQ(raekker[2],
              (Raekke{"", "", "", "anskaffelses-", "opskrivning", "af-/nedskre-", "periodens", "bogført vær-"}));
    EXPECT_EQ(raekker[3],
              (Raekke{"", "", "købsdato", "sum ultimo", "ultimo", "vet primo", "af-/nedskriv.", "di ultimo"}));
    // Exactly one "købsdato" shows that the column header is written once, not once per page.
    EXPECT_EQ(std::count_if(raekker.begin(), raekker.end(), [](const Raekke& r) { return r[2] == "købsdato"; }), 1);
    EXPECT_TRUE(std::find(raekker.begin(), raekker.end(),
                          Raekke{"3", "Maskine nr. 3", "15/03-23", "3.000,50", "0,00", "600,10", "300,05",
                                 "2.100,35"}) != raekker.end());
    EXPECT_TRUE(std::find(raekker.begin(), raekker.end(),
                          Raekke{"4", "+ opskrivning", "", "250,00", "0,00", "50,00", "25,00", "175,00"}) !=
                raekker.end());
    for (const Raekke& r : raekker) {
        // A row whose only non-empty cell is all digits would be a page number. `tal` is
        // dereferenced only when `udfyldt` is 1, so `tal` never points past the end.
        const auto udfyldt = std::count_if(r.begin(), r.end(), [](const std::string& c) { return !c.empty(); });
        const auto tal = std::find_if(r.begin(), r.end(), [](const std::string& c) { return !c.empty(); });
        EXPECT_FALSE(udfyldt == 1 && tal->find_first_not_of("0123456789") == std::string::npos)
            << "a page number: " << *tal;
    }
    // The text printed after a line break must still arrive whole in some cell.
    EXPECT_TRUE(Har(raekker, "Ny linje efter linjeskift"));
}

// A real report through the report list: the file a spreadsheet opens, with the amounts
// as plain numbers.
TEST(CsvPageDevice, TheAssetListReportAsAFile)
{
    TestDb db;
    LoadReportFixture(db, "asset_list_assets");
    RapportValg valg;
    valg.firmaid = 1;
    valg.rapport = RapportValg::Aktivliste;
    valg.aar = 2006;
    CCsvPageDevice csv;
    ASSERT_TRUE(RapportKatalog::Udskriv(db.session, valg, PageSetup(), csv).ok);
    const std::string fil = csv.Csv();
    // With start position 0, `rfind` can only match at the start, so a result of 0 means the file
    // opens with the title row: the title, then seven empty cells.
    EXPECT_EQ(fil.rfind("\xEF\xBB\xBF"
                        "Aktivliste for 2006;;;;;;;\r\n",
                        0),
              0u)
        << fil;
    // The leading "\r\n" anchors each match to the start of a row. Amounts lose their thousands
    // dots but keep the comma, as in 60000,00.
    EXPECT_NE(fil.find("\r\n;;købsdato;sum ultimo;ultimo;vet primo;af-/nedskriv.;di ultimo\r\n"), std::string::npos)
        << fil;
    EXPECT_NE(fil.find("\r\n7;Software;01/01-05;60000,00;0,00;12000,00;12000,00;36000,00\r\n"), std::string::npos)
        << fil;
    EXPECT_NE(fil.find("\r\nIalt;;;669000,00;10000,00;131400,00;105500,00;442100,00\r\n"), std::string::npos) << fil;
}

TEST(CsvPageDevice, CellsAreQuotedOnlyWhenTheyMustBe)
{
    CCsvPageDevice csv;
    // The first two draws share y 0 and form one row; the draw at y 50 starts a second. The
    // separator in "Hansen; Søn" forces quotes, and the inner quotes of "Lager" are doubled. The
    // padded amount is trimmed to 1234,50, and its row is padded with an empty cell to the first
    // row's two cells.
    csv.DrawText(PageFont::Normal, 0, 0, "Hansen; Søn");
    csv.DrawRightAligned(PageFont::Normal, 1500, 0, 1600, "\"Lager\"");
    csv.DrawText(PageFont::Normal, 0, 50, "  1.234,50 ");
    EXPECT_EQ(csv.Csv(), "\xEF\xBB\xBF\"Hansen; Søn\";\"\"\"Lager\"\"\"\r\n1234,50;\r\n");
}

TEST(CsvPageDevice, PrintedAmountsBecomeNumbers)
{
    // Only a well-formed amount loses its dots: groups of three after the first, with digits on
    // both sides of the comma. A four-digit group, trailing text, a date, "1," and ",50" stay as
    // typed. Non-amounts starting with -, =, @ or + get a leading apostrophe.
    const struct {
        const char* tekst;
        const char* celle;
    } cases[] = {
        {"1.234,50", "1234,50"},
        {"-99.999.999,99", "-99999999,99"},
        {"0,00", "0,00"},
        {"12.000", "12000"},
        {"14,2857", "14,2857"},
        {"2006", "2006"},
        {"7", "7"},
        {"1.2345,00", "1.2345,00"},
        {"12.000 kr", "12.000 kr"},
        {"15/03-06", "15/03-06"},
        {"1,", "1,"},
        {",50", ",50"},
        // Texts a spreadsheet would run as formulas are marked as text; amounts stay numbers.
        {"-", "'-"},
        {"- Afgang", "'- Afgang"},
        {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"@navn", "'@navn"},
        {"+45 70 10 10 10", "'+45 70 10 10 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCsvPageDevice::CsvCelle(c.tekst), c.celle) << c.tekst;
}
} // namespace
