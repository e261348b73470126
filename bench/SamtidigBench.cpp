// Five users storing at once for a while (KVEDRA_BENCH_SEKUNDER, 30 s): each
// stores assets of a company of its own and of one company they share, in a
// loop, loading each asset before storing it the way the asset window does.
// Reports stores per second, the median and 99th percentile of a load and
// store, the stores refused because another user came first, and lost
// updates: every store counts the asset's price up by one from what it
// loaded, so each asset's final price must equal the number of stores that
// succeeded on it. A lost update fails the run.

#include "BenchMappe.h"

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr int kSkrivere = 5;
constexpr int kEgneAktiver = 20;
constexpr int kFaellesAktiver = 10;

int Sekunder()
{
    const char* s = std::getenv("KVEDRA_BENCH_SEKUNDER");
    return s && std::atoi(s) > 0 ? std::atoi(s) : 30;
}

long NytAktiv(CDbSession& session, long firmaid, int i)
{
    CAktiv a;
    a.firmaid = firmaid;
    a.navn = "Aktiv " + std::to_string(i);
    a.levetid = 5;
    CAktivTabel t(session);
    if (!t.Store(a, true))
        return -1;
    // Bought in 2020 for 0 kr.: the price is the store counter.
    a.koebt = CDato::FraDato(2020, 1, 1);
    return t.Store(a, false) ? a.id : -1;
}

void BM_FemSamtidigeSkrivere(benchmark::State& state)
{
    if (!Backend(state))
        return;
    BenchMappe mappe("samtidig", state.range(0), false);
    CFirmaTabel firmaer(*mappe.session);
    std::vector<std::vector<long>> egne(kSkrivere);
    std::vector<long> faelles;
    const long faellesFirma = firmaer.CreateNew();
    for (int i = 0; i < kFaellesAktiver; ++i)
        faelles.push_back(NytAktiv(*mappe.session, faellesFirma, i));
    for (int w = 0; w < kSkrivere; ++w) {
        const long f = firmaer.CreateNew();
        for (int i = 0; i < kEgneAktiver; ++i)
            egne[w].push_back(NytAktiv(*mappe.session, f, i));
    }

    std::mutex laas;
    std::vector<double> tider;
    std::map<long, long> gemtPaa; // successful stores per asset
    long konflikter = 0, fejl = 0;
    for (auto _ : state) {
        const auto slut = std::chrono::steady_clock::now() + std::chrono::seconds(Sekunder());
        std::vector<std::thread> traade;
        for (int w = 0; w < kSkrivere; ++w) {
            traade.emplace_back([&, w] {
                StilleSink sink;
                CDbSession session(sink);
                if (session.Open(mappe.Adresse()) != DbFejl::Ingen) {
                    std::lock_guard<std::mutex> l(laas);
                    ++fejl;
                    return;
                }
                CGenberegning genberegning(session);
                CAktivTabel tabel(session);
                std::vector<double> mine;
                std::map<long, long> mineGemt;
                long mineKonflikter = 0, mineFejl = 0;
                for (long n = 0; std::chrono::steady_clock::now() < slut; ++n) {
                    // Every other store on the shared company.
                    const long id = n % 2 ? faelles[(n / 2 + w) % kFaellesAktiver] : egne[w][(n / 2) % kEgneAktiver];
                    const auto t0 = std::chrono::steady_clock::now();
                    CAktiv a;
                    if (!tabel.Load(id, a)) {
                        ++mineFejl;
                        continue;
                    }
                    a.fkoebt += 1.0;
                    a.navn = "Skriver " + std::to_string(w) + " gang " + std::to_string(n);
                    session.GlemFejl();
                    if (genberegning.Gem(a))
                        ++mineGemt[id];
                    else if (session.Konflikt())
                        ++mineKonflikter;
                    else
                        ++mineFejl;
                    mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                                       .count());
                }
                std::lock_guard<std::mutex> l(laas);
                tider.insert(tider.end(), mine.begin(), mine.end());
                for (const auto& [id, antal] : mineGemt)
                    gemtPaa[id] += antal;
                konflikter += mineKonflikter;
                fejl += mineFejl;
            });
        }
        for (std::thread& t : traade)
            t.join();
    }

    long tabt = 0, gemt = 0;
    CAktivTabel tabel(*mappe.session);
    for (const auto& [id, antal] : gemtPaa) {
        gemt += antal;
        CAktiv a;
        if (!tabel.ReadRow(id, a) || a.fkoebt != static_cast<double>(antal))
            ++tabt;
    }
    std::sort(tider.begin(), tider.end());
    auto kvantil = [&](double q) {
        return tider.empty() ? 0.0 : tider[std::min(tider.size() - 1, static_cast<size_t>(q * tider.size()))];
    };
    state.counters["gemt_pr_s"] = static_cast<double>(gemt) / Sekunder();
    state.counters["p50_ms"] = kvantil(0.50);
    state.counters["p99_ms"] = kvantil(0.99);
    state.counters["konflikter"] = static_cast<double>(konflikter);
    state.counters["fejl"] = static_cast<double>(fejl);
    state.counters["tabte"] = static_cast<double>(tabt);
    if (tabt != 0 || fejl != 0)
        state.SkipWithError("lost updates or failed stores");
}
BENCHMARK(BM_FemSamtidigeSkrivere)->Arg(Fil)->Arg(Server)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
