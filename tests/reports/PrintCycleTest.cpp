/*
 * Exercises the print cycle: a counting run that returns the page count without drawing, a
 * replayed print checked against a page-by-page print, and a golden text of a synthetic asset
 * list. Each test builds a ReportRun and hands it, with a device and a default PageSetup, to
 * CountPages, PrintReport or PrintReportPageByPage.
 */
#include "SyntheticReport.h"

#include "print/CPageRecorder.h"
#include "print/CTextPageDevice.h"
#include "print/PrintCycle.h"
#include "support/TempDir.h"

#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A wide, low sheet, so that a small report runs over several pages.
constexpr int kBreddeMm = 297;
constexpr int kHoejdeMm = 120;

struct PageCountCase {
    const char* name;
    int lines;
    int pages;
};

class PageCountTest : public ::testing::TestWithParam<PageCountCase> {};

// With the title (58 pixels) page 1 holds 57 lines of 46 pixels in its 2707, later pages 58.
TEST_P(PageCountTest, CountingRunCountsWithoutDrawing)
{
    // WriteTitle is told to draw only when the target page is page 1, and each line gets both the
    // current and the target page.
    const ReportRun run = [n = GetParam().lines](CUdskrift& u, int& side, int maalside) {
        u.WriteTitle("Titel", maalside == 1);
        for (int i = 0; i < n; ++i)
            u.WriteLine("Linje\t1,00", side, maalside, 0);
    };
    CTextPageDevice device;
    // A counting run must give the page count yet leave the device with no drawn page and no text.
    EXPECT_EQ(CountPages(device, PageSetup{}, run), GetParam().pages);
    EXPECT_EQ(device.PagesDrawn(), 0);
    EXPECT_EQ(device.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Reports, PageCountTest,
                         ::testing::Values(PageCountCase{"Empty", 0, 1}, PageCountCase{"FullFirstPage", 57, 1},
                                           PageCountCase{"OneOver", 58, 2}, PageCountCase{"TwoFull", 115, 2},
                                           PageCountCase{"ThreePages", 116, 3}),
                         [](const ::testing::TestParamInfo<PageCountCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PrintCycle, ReplayDrawsExactlyWhatThePerPageRunDraws)
{
    for (int assets : {1, 9, 30}) {
        const ReportRun run = SyntheticAssetList(assets);
        CTextPageDevice measure(kBreddeMm, kHoejdeMm);

        // Both recorders wrap the same measuring device, so the replayed print must match the
        // per-page run page for page.
        CPageRecorder perPage(measure);
        const int pagesPerPage = PrintReportPageByPage(perPage, PageSetup{}, run);
        CPageRecorder replayed(measure);
        const int pagesReplayed = PrintReport(replayed, PageSetup{}, run);

        EXPECT_EQ(pagesReplayed, pagesPerPage) << assets << " assets";
        ASSERT_EQ(replayed.PageCount(), perPage.PageCount()) << assets << " assets";
        for (int page = 1; page <= perPage.PageCount(); ++page)
            EXPECT_EQ(replayed.Page(page), perPage.Page(page)) << assets << " assets, page " << page;

        // The same equality is checked again on the final text output, apart from the recorded
        // pages.
        CTextPageDevice textPerPage(kBreddeMm, kHoejdeMm);
        CTextPageDevice textReplayed(kBreddeMm, kHoejdeMm);
        PrintReportPageByPage(textPerPage, PageSetup{}, run);
        PrintReport(textReplayed, PageSetup{}, run);
        EXPECT_EQ(textReplayed.Text(), textPerPage.Text());
    }
    CTextPageDevice measure(kBreddeMm, kHoejdeMm);
    // With 30 assets the report spans at least four pages, so the comparison above covers page
    // breaks and not just one page.
    EXPECT_GE(CountPages(measure, PageSetup{}, SyntheticAssetList(30)), 4) << "the comparison spans several pages";
}

TEST(PrintCycle, SyntheticAssetListMatchesGoldenText)
{
    const std::string folder = std::string(KVEDRA_TEST_DATA) + "/reports/synthetic_asset_list";
    CTextPageDevice device(kBreddeMm, kHoejdeMm);
    const int pages = PrintReport(device, PageSetup{}, SyntheticAssetList(14));
    const std::string actual = device.Text();
    EXPECT_EQ(pages, 3);

    // CompareGolden returns true when it has written the expected text, so the test is skipped
    // rather than counted as passed.
    if (CompareGolden(folder, actual, "synthetic_asset_list", "SyntheticAssetListMatchesGoldenText"))
        GTEST_SKIP() << "wrote the expected text";
}
} // namespace
