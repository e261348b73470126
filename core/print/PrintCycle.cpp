/*
 * Drives the report passes. A counting run draws nothing and returns the page count. A recording
 * run lays every page out once, and chosen pages are then replayed on the device. A per-page path
 * reruns the whole report once for each target page. Each run gets a fresh writer with the page
 * counter at 1, which the writer raises at every page break, so the counter ends at the page
 * count.
 */
#include "print/PrintCycle.h"

#include <algorithm>

namespace {
// A target page of -1 draws nothing, so the run only moves the position and counter.
constexpr int kTaelleKoersel = -1;
} // namespace

int CountPages(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport)
{
    CUdskrift udskrift(enhed, opsaetning, true);
    int side = 1;
    rapport(udskrift, side, kTaelleKoersel);
    return side;
}

void RecordPages(CPageRecorder& optager, const PageSetup& opsaetning, const ReportRun& rapport)
{
    CUdskrift udskrift(optager, opsaetning, true, CUdskrift::AlleSider{});
    int side = 1;
    // The writer ignores the target page in recording mode; 1 makes the report draw its title.
    rapport(udskrift, side, 1);
    optager.SetPageCount(side);
}

int PrintReport(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport)
{
    return PrintReportPages(enhed, opsaetning, rapport, PageRange{});
}

int PrintReportPages(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport, PageRange sider)
{
    CPageRecorder optager(enhed);
    RecordPages(optager, opsaetning, rapport);
    // Range clamp: a first page below 1 becomes 1, and a last page of 0 or less means the end. On
    // a 5-page report, {3,0} prints 3 to 5, and {7,9} gives 7 > 5, so nothing prints.
    const int foerste = std::max(1, sider.first);
    const int sidste = sider.last <= 0 ? optager.PageCount() : std::min(sider.last, optager.PageCount());
    for (int side = foerste; side <= sidste; ++side) {
        enhed.BeginPage();
        optager.Replay(side, enhed);
        enhed.EndPage();
    }
    return optager.PageCount();
}

int PrintReportPageByPage(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport)
{
    const int sider = CountPages(enhed, opsaetning, rapport);
    for (int maalside = 1; maalside <= sider; ++maalside) {
        enhed.BeginPage();
        // A new writer per page makes every run start at the same position and counter.
        CUdskrift udskrift(enhed, opsaetning, true);
        int side = 1;
        rapport(udskrift, side, maalside);
        enhed.EndPage();
    }
    return sider;
}
