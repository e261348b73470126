// kvedra-cli recalc over a company of 10,000 assets: every schedule computed
// and stored. Target: under 10 s.

#include "BenchMappe.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
const int kAktiver = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 10000;

// Ten-year lives and five actions each, the three principles mixed; one in
// ten is sold, so its gain or loss is computed as well.
CAktiv LavAktiv(long firmaid, int i)
{
    CAktiv a;
    a.firmaid = firmaid;
    a.navn = "Aktiv " + std::to_string(i);
    a.metode = i % 3;
    a.fkoebt = 100000.0 + i;
    a.scrap = 5000.0;
    a.levetid = 10;
    const int aar = 2000 + i % 10;
    const int md = 1 + i % 12;
    a.koebt = CDato::FraDato(aar, md, 1 + i % 28);
    if (i % 10 == 0) {
        a.solgt = CDato::FraDato(aar + 8, md, 15);
        a.fsolgt = 30000.0;
    }
    auto aktion = [&](long type, int efterAar, double beloeb) {
        CAktion x;
        x.type = type;
        x.tid = CDato::FraDato(aar + efterAar, md, 1);
        x.beloeb = beloeb;
        a.IndsaetAktion(x);
    };
    aktion(CAktion::Nyanskaffelse, 1, 20000);
    aktion(CAktion::Opskrivning, 3, 10000);
    aktion(CAktion::Nedskrivning, 5, 15000);
    aktion(CAktion::NyScrap, 6, 2000);
    aktion(CAktion::AendrLevetid, 7, 12);
    return a;
}

// A fresh database in a folder of its own, holding the assets without schedules.
class BenchDb : public BenchMappe {
public:
    BenchDb() : BenchMappe("recalc")
    {
        SqliteTransaction tx(session->Db());
        CAktivTabel tabel(*session);
        for (int i = 0; i < kAktiver; ++i) {
            // Stored as new, a main asset is dated today; then its own date.
            CAktiv a = LavAktiv(firmaid, i);
            const CDato koebt = a.koebt;
            tabel.Store(a, true);
            a.koebt = koebt;
            tabel.Store(a, false);
        }
        tx.Commit();
    }
};

void Genberegn(CDbSession& session, long firmaid, benchmark::State& state)
{
    CGenberegning genberegning(session);
    const long antal = genberegning.GenberegnFirma(firmaid);
    if (antal != kAktiver)
        state.SkipWithError(("recomputed " + std::to_string(antal) + " of " + std::to_string(kAktiver)).c_str());
    state.counters["assets"] = static_cast<double>(antal);
}

// The first recalc of assets that have no stored schedule yet: every run is inserted.
void BM_RecalcNewSchedules(benchmark::State& state)
{
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>();
        state.ResumeTiming();
        Genberegn(*db->session, db->firmaid, state);
    }
}
BENCHMARK(BM_RecalcNewSchedules)->Unit(benchmark::kSecond)->Iterations(2);

// Recalc of a database whose schedules are stored already: every run is rewritten.
void BM_RecalcStoredSchedules(benchmark::State& state)
{
    BenchDb db;
    Genberegn(*db.session, db.firmaid, state);
    for (auto _ : state)
        Genberegn(*db.session, db.firmaid, state);
}
BENCHMARK(BM_RecalcStoredSchedules)->Unit(benchmark::kSecond)->Iterations(2);
} // namespace
