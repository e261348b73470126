// kvedra-cli import of a spreadsheet of 10,000 assets, each with ten earlier
// fiscal years: the file read and checked, then every asset stored with its
// earlier years and its computed schedule in one transaction. Target: under 5 s.

#include "BenchMappe.h"
#include "assets/CGenberegning.h"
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
#include <sys/resource.h>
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

namespace {
// One asset with 10,000 write-downs on one date, as a careless or hostile action
// file may hold them: read, checked, stored and computed, then recomputed as
// recalc does. Target: each under a second.
void BM_Import10000AktionerEtAktiv(benchmark::State& state)
{
    std::string aktioner = "Nr;Aktion;Dato;Beløb\r\n";
    for (int i = 0; i < 10000; ++i)
        aktioner += "1;Nedskrivning;01-06-2021;1\r\n";
    const std::string aktiv = "Nr;Navn;Købsdato;Købspris;Levetid\r\n1;Maskine;15-01-2020;180.000;5\r\n";
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>();
        state.ResumeTiming();
        CAktivImport import(*db->session, db->firmaid);
        if (!import.Laes(aktiv, aktioner)) {
            state.SkipWithError(import.Fejl().front().Tekst().c_str());
            return;
        }
        std::string aarsag;
        if (!import.Gem(aarsag)) {
            state.SkipWithError(aarsag.c_str());
            return;
        }
    }
}
BENCHMARK(BM_Import10000AktionerEtAktiv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Genberegn10000AktionerEtAktiv(benchmark::State& state)
{
    std::string aktioner = "Nr;Aktion;Dato;Beløb\r\n";
    for (int i = 0; i < 10000; ++i)
        aktioner += "1;Nedskrivning;01-06-2021;1\r\n";
    BenchDb db;
    CAktivImport import(*db.session, db.firmaid);
    std::string aarsag;
    if (!import.Laes("Nr;Navn;Købsdato;Købspris;Levetid\r\n1;Maskine;15-01-2020;180.000;5\r\n", aktioner) ||
        !import.Gem(aarsag)) {
        state.SkipWithError("importen fejlede");
        return;
    }
    CGenberegning genberegning(*db.session);
    for (auto _ : state)
        if (genberegning.GenberegnFirma(db.firmaid) != 1)
            state.SkipWithError("genberegningen fejlede");
}
BENCHMARK(BM_Genberegn10000AktionerEtAktiv)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000,000 asset rows (about 50 MB, the largest file the import takes) read
// and checked: every fault of a file that size is found in well under a minute,
// with memory a small multiple of the file. Storing them is measured above per
// 10,000 assets.
void BM_Laes1000000Aktivraekker(benchmark::State& state)
{
    std::string fil = "Nr;Navn;Købsdato;Købspris;Levetid\r\n";
    char buf[128];
    for (int i = 0; i < 1000000; ++i) {
        std::snprintf(buf, sizeof buf, "%d;Aktiv %d;%02d-%02d-2008;%d.000;%d\r\n", i + 1, i + 1, 1 + i % 28, 1 + i % 12,
                      1 + i % 900, 3 + i % 10);
        fil += buf;
    }
    BenchDb db;
    for (auto _ : state) {
        CAktivImport import(*db.session, db.firmaid);
        if (!import.Laes(fil)) {
            state.SkipWithError(import.Fejl().front().Tekst().c_str());
            return;
        }
        state.counters["rows"] = static_cast<double>(import.Aktiver().size());
    }
    state.counters["MB"] = static_cast<double>(fil.size()) / (1024 * 1024);
}
BENCHMARK(BM_Laes1000000Aktivraekker)->Unit(benchmark::kSecond)->Iterations(1);

// The same 1,000,000 rows imported as kvedra-cli import does it: checked, then
// read again and stored asset by asset with its schedule in one transaction.
// Target: under a minute. "peak_MB" is the process's peak resident memory;
// alone (--benchmark_filter=Gem1000000) it shows what the import holds.
void BM_Gem1000000Aktivraekker(benchmark::State& state)
{
    const long antal = std::getenv("KVEDRA_BENCH_ROWS") ? std::atol(std::getenv("KVEDRA_BENCH_ROWS")) : 1000000;
    std::string fil = "Nr;Navn;Købsdato;Købspris;Levetid\r\n";
    char buf[128];
    for (long i = 0; i < antal; ++i) {
        std::snprintf(buf, sizeof buf, "%ld;Aktiv %ld;%02ld-%02ld-2008;%ld.000;%ld\r\n", i + 1, i + 1, 1 + i % 28,
                      1 + i % 12, 1 + i % 900, 3 + i % 10);
        fil += buf;
    }
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>();
        state.ResumeTiming();
        CAktivImport import(*db->session, db->firmaid);
        std::string aarsag;
        if (!import.LaesOgGem(fil, "", "", aarsag)) {
            state.SkipWithError(aarsag.c_str());
            return;
        }
        state.counters["rows"] = static_cast<double>(import.GemteIds().size());
    }
    rusage brug{};
    getrusage(RUSAGE_SELF, &brug);
    state.counters["file_MB"] = static_cast<double>(fil.size()) / (1024 * 1024);
    state.counters["peak_MB"] = static_cast<double>(brug.ru_maxrss) / 1024;
}
BENCHMARK(BM_Gem1000000Aktivraekker)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
