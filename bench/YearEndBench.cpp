// kvedra-cli year-end --all over 100 companies of 100 assets each: the schedules
// recomputed, the tax year made, seven PDF reports and the export written per company.
// Target: under 60 s. The command runs as the user runs it, as a process of its own.

#include "BenchMappe.h"
#include "assets/CAktivTabel.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppekontoTabel.h"
#include "print/RapportValg.h"
#include "settings/CSettings.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {
const int kFirmaer = std::getenv("KVEDRA_BENCH_COMPANIES") ? std::atoi(std::getenv("KVEDRA_BENCH_COMPANIES")) : 100;
const int kAktiverPrFirma = 100;
constexpr int kAar = 2008;

// Bought over ten years on two common groups, the three principles mixed, an improvement
// and a write-down each; one in ten is sold in the year of the run.
CAktiv LavAktiv(long firmaid, int i)
{
    CAktiv a;
    a.firmaid = firmaid;
    a.nr = i + 1;
    a.navn = "Aktiv " + std::to_string(i + 1);
    a.metode = i % 3;
    a.fkoebt = 50000.0 + 100.0 * i;
    a.scrap = 2000.0;
    a.levetid = 5 + i % 6;
    a.hovedgrp = i % 2 == 0 ? 6 : 7;
    a.kategori = -1;
    const int aar = 1999 + i % 10;
    const int md = 1 + i % 12;
    a.koebt = CDato::FraDato(aar, md, 1 + i % 28);
    if (i % 10 == 0) {
        a.solgt = CDato::FraDato(kAar, md, 15);
        a.fsolgt = 20000.0;
    }
    auto aktion = [&](long type, int efterAar, double beloeb) {
        CAktion x;
        x.type = type;
        x.tid = CDato::FraDato(aar + efterAar, md, 1);
        x.beloeb = beloeb;
        a.IndsaetAktion(x);
    };
    aktion(CAktion::Nyanskaffelse, 1, 10000);
    aktion(CAktion::Nedskrivning, 2, 5000);
    return a;
}

// A database of the companies without schedules or tax years, and a settings file with
// an export layout, in a folder of their own.
class BenchDb : public BenchMappe {
public:
    explicit BenchDb(long backend) : BenchMappe("year-end", backend, false), dir(Mappe())
    {
        CDbSession& session = *this->session;
        DbTransaction tx(session.Db());
        // Common accounts of the two groups, so that the export has lines to write.
        CGruppekontoTabel konti(session);
        for (const long gruppe : {6, 7})
            for (long type = 0; type < 3; ++type)
                konti.Save(CGruppekonto{-1, -1, gruppe, type, std::to_string(1000 * gruppe + type)}, true);
        CFirmaTabel firmaer(session);
        CAktivTabel aktiver(session);
        for (int f = 0; f < kFirmaer; ++f) {
            CFirma firma;
            firma.navn = "Firma " + std::to_string(f + 1);
            firma.regnskabsmd = f % 2 == 0 ? 0 : 6;
            firmaer.Save(firma, true);
            CFirma ny;
            firmaer.Newest(ny);
            for (int i = 0; i < kAktiverPrFirma; ++i) {
                // Stored as new, a main asset is dated today; then its own date.
                CAktiv a = LavAktiv(ny.id, i);
                const CDato koebt = a.koebt;
                aktiver.Store(a, true);
                a.koebt = koebt;
                aktiver.Store(a, false);
            }
        }
        tx.Commit();

        CSettings settings;
        CBogfEksportFeltSettings nummer, konto, beloeb;
        nummer.vaerdi = CBogfEksportFeltSettings::kNummer;
        konto.vaerdi = CBogfEksportFeltSettings::kKonto;
        beloeb.vaerdi = CBogfEksportFeltSettings::kBeloebKreditMinus;
        settings.eksport.felter = {nummer, konto, beloeb};
        settings.Save(dir + "/settings.dat");
        // The command opens the database itself.
        this->session.reset();
    }

    int YearEnd() const
    {
        const std::string kommando = std::string(KVEDRA_CLI_PATH) + " --db '" + Adresse() + "' year-end --year " +
                                     std::to_string(kAar) + " --all --out " + dir + "/ud --settings " + dir +
                                     "/settings.dat > /dev/null 2>&1";
        return std::system(kommando.c_str());
    }

    // Whether every company has its folder with every report and the export.
    bool AlleFiler() const
    {
        int mapper = 0;
        for (const auto& mappe : std::filesystem::directory_iterator(dir + "/ud")) {
            int filer = 0;
            for (const auto& fil : std::filesystem::directory_iterator(mappe.path()))
                filer += fil.path().filename().string()[0] != '.' && fil.file_size() > 0;
            mapper += filer == RapportValg::kAntalRapporter + 1;
        }
        return mapper == kFirmaer;
    }

    std::string dir;
};

// CPU seconds of the finished child processes so far; on a shared machine the wall time
// also holds the time the run waited for a core.
double BarnCpu()
{
    rusage brug{};
    getrusage(RUSAGE_CHILDREN, &brug);
    return static_cast<double>(brug.ru_utime.tv_sec + brug.ru_stime.tv_sec) +
           static_cast<double>(brug.ru_utime.tv_usec + brug.ru_stime.tv_usec) / 1e6;
}

void Tael(benchmark::State& state)
{
    state.counters["companies"] = kFirmaer;
    state.counters["assets"] = kFirmaer * kAktiverPrFirma;
}

// The first run: every schedule and tax year is new, every file is written.
void BM_YearEndAllCompanies(benchmark::State& state)
{
    if (!Backend(state))
        return;
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>(state.range(0));
        state.ResumeTiming();
        const double cpu = BarnCpu();
        const int status = db->YearEnd();
        state.counters["cpu_s"] = BarnCpu() - cpu;
        state.PauseTiming();
        if (status != 0 || !db->AlleFiler()) {
            state.SkipWithError("year-end failed or a company lacks files");
            break;
        }
        state.ResumeTiming();
    }
    Tael(state);
}
BENCHMARK(BM_YearEndAllCompanies)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->Arg(Fil)->Arg(Server);

// The run again on unchanged data: every schedule recomputed, nothing written.
void BM_YearEndAgainUnchanged(benchmark::State& state)
{
    if (!Backend(state))
        return;
    BenchDb db(state.range(0));
    if (db.YearEnd() != 0)
        state.SkipWithError("year-end failed");
    for (auto _ : state) {
        const double cpu = BarnCpu();
        if (db.YearEnd() != 0)
            state.SkipWithError("year-end failed");
        state.counters["cpu_s"] = BarnCpu() - cpu;
    }
    Tael(state);
}
BENCHMARK(BM_YearEndAgainUnchanged)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->Arg(Fil)->Arg(Server);
} // namespace
