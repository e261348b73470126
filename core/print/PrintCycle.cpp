#include "print/PrintCycle.h"

namespace {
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
    CPageRecorder optager(enhed);
    RecordPages(optager, opsaetning, rapport);
    for (int side = 1; side <= optager.PageCount(); ++side) {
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
        CUdskrift udskrift(enhed, opsaetning, true);
        int side = 1;
        rapport(udskrift, side, maalside);
        enhed.EndPage();
    }
    return sider;
}
