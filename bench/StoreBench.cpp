// Storing and loading a company of 10,000 assets with ten-year schedules: as the
// command line stores (argument 0) and as the desktop program stores, every store on
// the disk and in the database file before it returns (argument 1, a tenth of the
// assets: it waits for the disk twice a store).

#include "assets/CAktivTabel.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
class QuietSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
};

const int kAssets = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 10000;
constexpr int kMonths = 120;

// A ten-year straight-line schedule with a write-up after three years, so it
// is stored as a few runs the way real schedules are.
CAktiv MakeAsset(long firmaid, int i)
{
    CAktiv a;
    a.firmaid = firmaid;
    a.navn = "Aktiv " + std::to_string(i);
    a.koebt = CDato::FraDato(2000 + i % 10, 1 + i % 12, 1);
    a.fkoebt = 12000.0 + i;
    a.levetid = 10;
    double rest = a.fkoebt;
    const double monthly = a.fkoebt / kMonths;
    int aar = a.koebt.Aar(), md = a.koebt.Md0();
    for (int m = 0; m < kMonths; ++m) {
        CAfskrivLinje l;
        l.anskaf = a.fkoebt;
        l.afskriv = monthly;
        rest -= monthly;
        l.afskrest = rest;
        l.bogf = rest + (m >= 36 ? 1000.0 : 0.0);
        l.md = md;
        l.aar = aar;
        a.linjer.push_back(l);
        CUtil::NextMonth(aar, md);
    }
    CAktion op;
    op.type = CAktion::Opskrivning;
    op.tid = CDato(a.koebt.Dage() + 3 * 365);
    op.beloeb = 1000;
    op.bIndgaar = false;
    a.aktioner.push_back(op);
    return a;
}

void BM_StoreAndLoad(benchmark::State& state)
{
    const bool hver = state.range(0) == 1;
    const int antal = hver ? std::max(1, kAssets / 10) : kAssets;
    const std::string dir = "/tmp/kvedra-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(dir + "/ravnik.mdb");
        QuietSink sink;
        CDbSession session(sink);
        CDatabaseStart::Start(session, dir + "/ravnik.mdb", "", true);
        if (hver)
            session.SetSkrivning(Skrivning::Hver);
        CFirmaTabel firma(session);
        const long firmaid = firma.CreateNew();
        std::vector<CAktiv> assets;
        for (int i = 0; i < antal; ++i)
            assets.push_back(MakeAsset(firmaid, i));
        state.ResumeTiming();

        auto t0 = std::chrono::steady_clock::now();
        CAktivTabel table(session);
        for (CAktiv& a : assets)
            table.Store(a, a.id == 0);
        auto t1 = std::chrono::steady_clock::now();
        long lines = 0;
        for (const CAktiv& a : assets) {
            CAktiv back;
            table.Load(a.id, back);
            lines += static_cast<long>(back.linjer.size());
        }
        auto t2 = std::chrono::steady_clock::now();
        const double store_s = std::chrono::duration<double>(t1 - t0).count();
        state.counters["store_s"] = store_s;
        state.counters["load_s"] = std::chrono::duration<double>(t2 - t1).count();
        state.counters["lines"] = static_cast<double>(lines);
        state.counters["store_ms_per_asset"] = 1000.0 * store_s / antal;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreAndLoad)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
