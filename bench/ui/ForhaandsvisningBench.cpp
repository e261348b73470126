// The preview of a long report: the time from a laid-out report to its first page on the
// screen, for 20, 200 and 2,000 pages of an asset list. The preview draws only the pages
// in view, so the time should not grow with the report.

#include "reports/CForhaandsvisningDlg.h"
#include "reports/CSidevisning.h"
#include "reports/OptagneSider.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
// Pages like those of the asset list on an A4 printer at 1200 dpi: a title, the column
// heads, and some sixty lines of a name and six amounts each, with rules between groups.
std::shared_ptr<const OptagneSider> Aktivliste(int antal)
{
    auto sider = std::make_shared<OptagneSider>();
    sider->bredde = 9921;
    sider->hoejde = 14031;
    sider->dpiX = sider->dpiY = 1200;
    sider->faerdig = true;
    sider->normalPunkter = sider->tabelPunkter = 10;
    sider->overskriftPunkter = 12;
    const int linje = 183;
    int nr = 1;
    for (int s = 1; s <= antal; ++s) {
        std::vector<PageOp> side;
        int y = 472;
        if (s == 1) {
            side.push_back({PageOp::Kind::Text, PageFont::Heading, 472, y, 472, y, "Aktivliste for 2006"});
            y += 2 * linje;
        }
        for (const char* hoved : {"anskaffelses-", "opskrivning", "af-/nedskre-", "periodens ", "bogført vær-"})
            side.push_back({PageOp::Kind::Text, PageFont::Amount, 4000 + 900 * (y % 5), y, 0, y, hoved});
        y += 2 * linje;
        while (y < 13000) {
            side.push_back({PageOp::Kind::Text, PageFont::Amount, 472, y, 472, y,
                            std::to_string(nr) + " Aktiv nummer " + std::to_string(nr)});
            for (int k = 0; k < 6; ++k)
                side.push_back({PageOp::Kind::Text, PageFont::Amount, 4200 + 900 * k, y, 5000 + 900 * k, y,
                                std::to_string(60000 + nr) + ",00", true});
            if (nr % 10 == 0) {
                y += linje;
                side.push_back({PageOp::Kind::Line, PageFont::Normal, 472, y + linje / 2, 9449, y + linje / 2, {}});
            }
            y += linje;
            ++nr;
        }
        side.push_back({PageOp::Kind::Text, PageFont::Normal, 4900, 13400, 4900, 13400, std::to_string(s)});
        sider->sider.push_back(std::move(side));
    }
    return sider;
}

void BM_PreviewFirstPage(benchmark::State& state)
{
    const auto sider = Aktivliste(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer ur;
        ur.start();
        CForhaandsvisningDlg dlg(sider, QStringLiteral("Vis udskrift - Aktivliste 2006"));
        bool tegnet = false;
        dlg.Visning()->SetTegneKrog([&](int) { tegnet = true; });
        dlg.resize(1200, 900);
        dlg.show();
        while (!tegnet)
            QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(ur.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(dlg.Visning()->Side());
    }
    state.counters["sider"] = static_cast<double>(sider->sider.size());
}
BENCHMARK(BM_PreviewFirstPage)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Paging through a long report: each step draws the page that comes into view.
void BM_PreviewNextPage(benchmark::State& state)
{
    const auto sider = Aktivliste(2000);
    CForhaandsvisningDlg dlg(sider, QStringLiteral("Vis udskrift - Aktivliste 2006"));
    dlg.resize(1200, 900);
    dlg.show();
    QApplication::processEvents();
    int side = 1;
    for (auto _ : state) {
        side = side % 1999 + 1;
        dlg.Visning()->GaaTilSide(side);
        dlg.Visning()->viewport()->repaint();
    }
}
BENCHMARK(BM_PreviewNextPage)->Iterations(50)->Unit(benchmark::kMillisecond);
} // namespace
