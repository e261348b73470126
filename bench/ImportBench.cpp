// kvedra-cli import of a spreadsheet of 10,000 assets, each with ten earlier
// fiscal years: the file read and checked, then every asset stored with its
// earlier years and its computed schedule in one transaction. Target: under 5 s.

#include "BenchMappe.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "import/CAktivImport.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
const int kAktiver = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 10000;

// Bought in 2008 on every day of the year, by the three principles, twelve- to
// twenty-year lives, one in three in a group, one in ten sold; ten earlier years
// 2008..2017 typed as a bookkeeper would, with thousands points.
std::string LavFil()
{
    std::string fil = "Nr;Navn;Købsdato;Købspris;Scrapværdi;Levetid;Metode;Gruppe;Salgsdato;Salgspris";
    for (int aar = 2008; aar < 2018; ++aar)
        fil += ";Afskrivning " + std::to_string(aar);
    fil += "\r\n";
    char buf[256];
    for (int i = 0; i < kAktiver; ++i) {
        const int md = 1 + i % 12, dag = 1 + i % 28;
        std::snprintf(buf, sizeof buf, "%d;Aktiv %d;%02d-%02d-2008;%d.%03d,50;5.000;%d;%d;%s;%s;%s", i + 1, i + 1, dag,
                      md, 100 + i % 900, i % 1000, 12 + i % 9, i % 3,
                      i % 3 == 0 ? "Andre anlæg, driftsmateriel og inventar" : "", i % 10 == 0 ? "15-06-2019" : "",
                      i % 10 == 0 ? "20.000" : "");
        fil += buf;
        for (int aar = 2008; aar < 2018; ++aar)
            fil += ";" + std::to_string(2 + i % 5) + ".000";
        fil += "\r\n";
    }
    return fil;
}

class BenchDb : public BenchMappe {
public:
    BenchDb() : BenchMappe("import") {}
};

void BM_Import10000AktiverMedTiTidligereAar(benchmark::State& state)
{
    const std::string fil = LavFil();
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>();
        state.ResumeTiming();
        CAktivImport import(*db->session, db->firmaid);
        if (!import.Laes(fil)) {
            state.SkipWithError(import.Fejl().front().Tekst().c_str());
            return;
        }
        std::string aarsag;
        if (!import.Gem(aarsag)) {
            state.SkipWithError(aarsag.c_str());
            return;
        }
        state.counters["assets"] = static_cast<double>(import.GemteIds().size());
    }
}
BENCHMARK(BM_Import10000AktiverMedTiTidligereAar)->Unit(benchmark::kSecond)->Iterations(2);
} // namespace
