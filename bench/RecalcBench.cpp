// kvedra-cli recalc over a company of 10,000 assets: every schedule computed
// and stored. Target: under 10 s. And the recalculation as the user runs it
// against the least the disk must do for the same result: inserting the rows it
// stored in one transaction. Target: at most twice that.

#include "BenchMappe.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    explicit BenchDb(long backend = Fil) : BenchMappe("recalc", backend)
    {
        DbTransaction tx(session->Db());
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
    if (!Backend(state))
        return;
    std::unique_ptr<BenchDb> db;
    for (auto _ : state) {
        state.PauseTiming();
        db.reset();
        db = std::make_unique<BenchDb>(state.range(0));
        state.ResumeTiming();
        Genberegn(*db->session, db->firmaid, state);
    }
}
BENCHMARK(BM_RecalcNewSchedules)->Unit(benchmark::kSecond)->Iterations(2)->Arg(Fil)->Arg(Server);

// Recalc of a database whose schedules are stored already: every run is rewritten.
void BM_RecalcStoredSchedules(benchmark::State& state)
{
    if (!Backend(state))
        return;
    BenchDb db(state.range(0));
    Genberegn(*db.session, db.firmaid, state);
    for (auto _ : state)
        Genberegn(*db.session, db.firmaid, state);
}
BENCHMARK(BM_RecalcStoredSchedules)->Unit(benchmark::kSecond)->Iterations(2)->Arg(Fil)->Arg(Server);

// Opening an asset as the asset window does: the asset with its actions,
// schedule and sub-assets read, among the 10,000 of a company.
void BM_OpenAsset(benchmark::State& state)
{
    if (!Backend(state))
        return;
    BenchDb db(state.range(0));
    Genberegn(*db.session, db.firmaid, state);
    CAktivTabel tabel(*db.session);
    const std::vector<long> ider = tabel.AssetIds(db.firmaid);
    size_t i = 0;
    for (auto _ : state) {
        CAktiv a;
        if (!tabel.Load(ider[(i += 7919) % ider.size()], a))
            state.SkipWithError("an asset could not be read");
    }
}
BENCHMARK(BM_OpenAsset)->Unit(benchmark::kMillisecond)->Iterations(200)->Arg(Fil)->Arg(Server);

// One stored schedule row, as the bare insert writes it.
struct Raekke {
    sqlite3_int64 aktivid, md, aar, antal;
    double anskaf, afskriv, afskrest, bogf;
};

double Sekunder(std::chrono::steady_clock::time_point fra)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - fra).count();
}

// The processor seconds of this process, or of its finished child processes, so far.
double Cpu(int hvem)
{
    rusage brug{};
    getrusage(hvem, &brug);
    return static_cast<double>(brug.ru_utime.tv_sec + brug.ru_stime.tv_sec) +
           static_cast<double>(brug.ru_utime.tv_usec + brug.ru_stime.tv_usec) / 1e6;
}

// The schedule table's own statements (table and indexes) and its rows, in the order stored.
bool LaesSkemaOgRaekker(const std::string& sti, std::vector<std::string>& skema, std::vector<Raekke>& raekker)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(sti.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    if (ok && sqlite3_prepare_v2(db,
                                 "SELECT sql FROM sqlite_master WHERE tbl_name = 'afskriv' AND sql IS NOT NULL "
                                 "ORDER BY type = 'index', name",
                                 -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            skema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    st = nullptr;
    if (ok && sqlite3_prepare_v2(db,
                                 "SELECT aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal FROM afskriv "
                                 "ORDER BY id",
                                 -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            raekker.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 5), sqlite3_column_int64(st, 6),
                               sqlite3_column_int64(st, 7), sqlite3_column_double(st, 1), sqlite3_column_double(st, 2),
                               sqlite3_column_double(st, 3), sqlite3_column_double(st, 4)});
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return ok && !skema.empty() && !raekker.empty();
}

// The bare insert: a new database file with the program's journal settings and the
// same table, every row inserted in one transaction by one prepared statement,
// the file closed (its log copied in) at the end. Seconds, or -1 on any failure.
double BarIndsaettelse(const std::string& sti, const std::vector<std::string>& skema,
                       const std::vector<Raekke>& raekker)
{
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(sti.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) ==
                   SQLITE_OK;
    for (const std::string& sql : skema)
        ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                  -1, &st, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < raekker.size(); ++i) {
        const Raekke& r = raekker[i];
        sqlite3_bind_int64(st, 1, r.aktivid);
        sqlite3_bind_double(st, 2, r.anskaf);
        sqlite3_bind_double(st, 3, r.afskriv);
        sqlite3_bind_double(st, 4, r.afskrest);
        sqlite3_bind_double(st, 5, r.bogf);
        sqlite3_bind_int64(st, 6, r.md);
        sqlite3_bind_int64(st, 7, r.aar);
        sqlite3_bind_int64(st, 8, r.antal);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    return ok ? Sekunder(start) : -1.0;
}

// kvedra-cli recalc of the database, started straight (no shell in between) with
// its output thrown away; its exit status, or -1 when it could not be run.
int KoerRecalc(const std::string& sti)
{
    posix_spawn_file_actions_t filer;
    posix_spawn_file_actions_init(&filer);
    posix_spawn_file_actions_addopen(&filer, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&filer, STDOUT_FILENO, STDERR_FILENO);
    std::string program = KVEDRA_CLI_PATH, db = "--db", kommando = "recalc";
    std::string databasen = sti;
    char* argv[] = {program.data(), db.data(), databasen.data(), kommando.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &filer, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&filer);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// kvedra-cli recalc of a database whose assets have no schedules yet, as a process of
// its own, against the bare insert of the rows it stored. Each repetition builds the
// database anew; the median of the repetitions is the figure that counts.
void BM_RecalcAgainstBareInsert(benchmark::State& state)
{
    for (auto _ : state) {
        BenchDb db;
        db.session->Close();
        const std::string sti = db.Mappe() + "/ravnik.mdb";
        const double cpuFoer = Cpu(RUSAGE_CHILDREN);
        const auto start = std::chrono::steady_clock::now();
        const int status = KoerRecalc(sti);
        const double recalc = Sekunder(start);
        const double recalcCpu = Cpu(RUSAGE_CHILDREN) - cpuFoer;
        std::vector<std::string> skema;
        std::vector<Raekke> raekker;
        if (status != 0 || !LaesSkemaOgRaekker(sti, skema, raekker)) {
            state.SkipWithError("recalc failed or stored no schedule");
            break;
        }
        const double indsaetCpuFoer = Cpu(RUSAGE_SELF);
        const double indsaet = BarIndsaettelse(db.Mappe() + "/bar.db", skema, raekker);
        const double indsaetCpu = Cpu(RUSAGE_SELF) - indsaetCpuFoer;
        if (indsaet <= 0.0) {
            state.SkipWithError("the bare insert failed");
            break;
        }
        state.SetIterationTime(recalc);
        state.counters["rows"] = static_cast<double>(raekker.size());
        state.counters["recalc_s"] = recalc;
        // On a machine shared with other work the processor time tells where the wall time went.
        state.counters["recalc_cpu_s"] = recalcCpu;
        state.counters["insert_cpu_s"] = indsaetCpu;
        state.counters["insert_s"] = indsaet;
        state.counters["ratio"] = recalc / indsaet;
    }
}
BENCHMARK(BM_RecalcAgainstBareInsert)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
