/*
 * Times the depreciation engine alone on 10,000 assets held in memory, with no database.
 * LavAktiver builds the assets, LavEngines makes one engine for each method 0, 1 and 2, and Beregn
 * hands each asset to the engine at index a.metode, calling Init before Beregn and summing the
 * schedule lines into the "lines" counter. One benchmark recomputes assets that already hold
 * lines; the other empties every schedule, untimed, before each timed pass.
 */
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktiv.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Assets with ten-year lives and five actions each, the three principles mixed.
std::vector<CAktiv> LavAktiver(int antal)
{
    // The vector is sized up front and each asset is filled in place, with ids running from 1.
    std::vector<CAktiv> aktiver(static_cast<size_t>(antal));
    for (int i = 0; i < antal; ++i) {
        CAktiv& a = aktiver[static_cast<size_t>(i)];
        a.id = i + 1;
        a.metode = i % 3;
        a.fkoebt = 100000.0 + i;
        a.scrap = 5000.0;
        a.levetid = 10;
        // Worked example for i = 13: method 1, cost 100013, bought 2003-02-14, with actions dated
        // in 2004, 2006, 2008, 2009 and 2010.
        const int aar = 2000 + i % 10;
        const int md = 1 + i % 12;
        a.koebt = CDato::FraDato(aar, md, 1 + i % 28);
        // The lambda captures a, aar and md by reference, so each action is dated the first of the
        // purchase month, efterAar years after the purchase year.
        auto aktion = [&](long type, int efterAar, double beloeb, bool bevar) {
            CAktion x;
            x.aktivid = a.id;
            x.type = type;
            x.tid = CDato::FraDato(aar + efterAar, md, 1);
            x.beloeb = beloeb;
            x.bBevarLevetid = bevar;
            a.IndsaetAktion(x);
        };
        aktion(CAktion::Nyanskaffelse, 1, 20000, true);
        aktion(CAktion::Opskrivning, 3, 10000, true);
        aktion(CAktion::Nedskrivning, 5, 15000, true);
        aktion(CAktion::NyScrap, 6, 2000, true);
        aktion(CAktion::AendrLevetid, 7, 12, true);
    }
    return aktiver;
}

void Beregn(std::vector<CAktiv>& aktiver, std::vector<std::unique_ptr<CAfskrivBeregning>>& engines,
            benchmark::State& state)
{
    size_t linjer = 0;
    for (CAktiv& a : aktiver) {
        // The engines vector is indexed by method, which holds only because LavAktiver keeps
        // metode within 0..2.
        CAfskrivBeregning& engine = *engines[static_cast<size_t>(a.metode)];
        engine.Init(a, 0);
        engine.Beregn();
        linjer += a.linjer.size();
    }
    // Keeps the summed line count alive, so the computation is not optimised away.
    benchmark::DoNotOptimize(linjer);
    // Each call overwrites the counter, so it reports the line count of the last pass only.
    state.counters["lines"] = static_cast<double>(linjer);
}

std::vector<std::unique_ptr<CAfskrivBeregning>> LavEngines()
{
    std::vector<std::unique_ptr<CAfskrivBeregning>> engines;
    for (int metode = 0; metode < 3; ++metode)
        engines.push_back(CAfskrivBeregning::Lav(metode));
    return engines;
}

// Recalculating assets that already carry a schedule, as the depreciation page does after a change.
void BM_EngineRecalculatesTenThousandAssets(benchmark::State& state)
{
    std::vector<CAktiv> aktiver = LavAktiver(10000);
    auto engines = LavEngines();
    // This pass runs before timing starts and gives every asset its schedule, so each timed pass
    // recomputes lines that already exist.
    Beregn(aktiver, engines, state);
    for (auto _ : state)
        Beregn(aktiver, engines, state);
}
BENCHMARK(BM_EngineRecalculatesTenThousandAssets)->Unit(benchmark::kMillisecond);

// Computing assets that have no lines yet, so every schedule is allocated afresh.
void BM_EngineComputesTenThousandNewAssets(benchmark::State& state)
{
    std::vector<CAktiv> aktiver = LavAktiver(10000);
    auto engines = LavEngines();
    for (auto _ : state) {
        state.PauseTiming();
        // Swapping with an empty vector also frees the capacity, which clear() would keep; this
        // happens while timing is paused.
        for (CAktiv& a : aktiver)
            std::vector<CAfskrivLinje>().swap(a.linjer);
        state.ResumeTiming();
        Beregn(aktiver, engines, state);
    }
}
BENCHMARK(BM_EngineComputesTenThousandNewAssets)->Unit(benchmark::kMillisecond);

} // namespace
