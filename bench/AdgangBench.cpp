// A report on a server register of 10,000 assets, run by the owner and by an
// accountant's role that row-level security limits to the company: the role's
// report should take about as long as the owner's. Both run kvedra-cli as the
// user does, the annual accounts and the asset list of the whole company.

#include "BenchMappe.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "storage/CServerAdgang.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
// KVEDRA_BENCH_ASSETS overrides the count of 10,000; a value that atoi cannot read at all gives 0.
const int kAktiver = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 10000;
constexpr int kAar = 2008;

// The first benchmark argument picks whose database address the report runs with.
enum Hvem { Ejer = 0, Rolle = 1 };

// Example for i = 7: nr 8, method 1, cost 50700, life 6, group 7, bought 2006-08-08, with one
// Nyanskaffelse action on 2007-08-01.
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
    a.koebt = CDato::FraDato(1999 + i % 10, 1 + i % 12, 1 + i % 28);
    CAktion x;
    x.type = CAktion::Nyanskaffelse;
    x.tid = CDato::FraDato(2000 + i % 10, 1 + i % 12, 1);
    x.beloeb = 10000;
    a.IndsaetAktion(x);
    return a;
}

// The register, the role granted the big company, and a small company it is
// not granted; made once for every run.
class AdgangDb : public BenchMappe {
public:
    AdgangDb() : BenchMappe("adgang", Server, false)
    {
        m_rolle = "kvedra_bench_" + std::to_string(getpid());
        Koer("DROP ROLE IF EXISTS " + m_rolle + "; CREATE ROLE " + m_rolle + " LOGIN");
        CDbSession& s = *session;
        {
            // Every asset is inserted inside one transaction, which is committed only after the
            // last one.
            DbTransaction tx(s.Db());
            CFirmaTabel firmaer(s);
            firmaid = firmaer.CreateNew();
            const long anden = firmaer.CreateNew();
            CAktivTabel aktiver(s);
            for (int i = 0; i < kAktiver; ++i) {
                // Every hundredth asset (i = 99, 199, …) goes to the second company, so with
                // 10,000 assets the granted company has 9,900 and the other has 100 rows that the
                // role must not see.
                CAktiv a = LavAktiv(i % 100 == 99 ? anden : firmaid, i);
                const CDato koebt = a.koebt;
                // This Store can change a.koebt, so the saved purchase date is put back and
                // written by the second, non-new Store.
                aktiver.Store(a, true);
                a.koebt = koebt;
                aktiver.Store(a, false);
            }
            tx.Commit();
        }
        CServerAdgang adgang(s);
        std::string fejl;
        // The role is granted only firmaid; m_ok records whether the grant was carried out.
        m_ok = adgang.Udfoer(adgang.Tildel(m_rolle, firmaid, true), fejl);
        // The session is released here, so everything after this point, the recalc included, goes
        // through kvedra-cli.
        session.reset();
        // The stored schedules every report reads.
        m_ok = m_ok && Cli(Adresse(), "recalc") == 0;
        m_rolleAdresse = Adresse();
        const size_t start = m_rolleAdresse.find("://") + 3;
        const size_t at = m_rolleAdresse.find('@', start);
        m_rolleAdresse = m_rolleAdresse.substr(0, start) + m_rolle +
                         (at == std::string::npos ? "@" + m_rolleAdresse.substr(start) : m_rolleAdresse.substr(at));
    }
    // PostgreSQL refuses to drop a role that still owns objects, so DROP OWNED runs first; this
    // happens before the base destructor drops the schema.
    ~AdgangDb() { Koer("DROP OWNED BY " + m_rolle + "; DROP ROLE IF EXISTS " + m_rolle); }

    bool Ok() const { return m_ok; }
    // Returns the exit status of kvedra-cli, 0 on success, for report number rapport of company
    // firmaid in 2008, written to rapport.txt in the folder.
    int Rapport(long hvem, int rapport) const
    {
        return Cli(hvem == Rolle ? m_rolleAdresse : Adresse(),
                   "report --company " + std::to_string(firmaid) + " --report " + std::to_string(rapport) + " --year " +
                       std::to_string(kAar) + " --out " + Mappe() + "/rapport.txt");
    }

private:
    static int Cli(const std::string& adresse, const std::string& args)
    {
        return std::system(
            (std::string(KVEDRA_CLI_PATH) + " --db '" + adresse + "' " + args + " > /dev/null 2>&1").c_str());
    }
    // Opens a fresh server connection with no schema option; when the connection fails, the SQL is
    // skipped without a word.
    static void Koer(const std::string& sql)
    {
        DbConnection db;
        if (db.OpenServer(BenchServer()) == 0)
            db.Exec(sql);
    }
    std::string m_rolle;
    std::string m_rolleAdresse;
    bool m_ok = false;
};

// The database is built on the first call and kept for every later run, so the insert, grant and
// recalc happen once and are never timed.
AdgangDb* Db()
{
    static std::unique_ptr<AdgangDb> db;
    if (!db)
        db = std::make_unique<AdgangDb>();
    return db.get();
}

void BM_RapportSomEjerOgRolle(benchmark::State& state)
{
    // Checked before Db(), so nothing is built when no server is set.
    if (BenchServer().empty()) {
        state.SkipWithError("no server (KVEDRA_BENCH_PG or KVEDRA_TEST_PG)");
        return;
    }
    const long hvem = state.range(0);
    const int rapport = static_cast<int>(state.range(1));
    state.SetLabel(std::string(hvem == Rolle ? "role granted the company" : "owner") + ", report " +
                   std::to_string(rapport) + ", " + std::to_string(kAktiver) + " assets");
    AdgangDb* db = Db();
    if (!db->Ok()) {
        state.SkipWithError("the register or the grant could not be made");
        return;
    }
    // The first failing report stops the benchmark.
    for (auto _ : state) {
        if (db->Rapport(hvem, rapport) != 0) {
            state.SkipWithError("the report failed");
            return;
        }
    }
}
// Each owner run is paired with a role run for reports 0 and 2, timed by wall clock over three
// iterations each.
BENCHMARK(BM_RapportSomEjerOgRolle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Args({Ejer, 0})
    ->Args({Rolle, 0})
    ->Args({Ejer, 2})
    ->Args({Rolle, 2});
} // namespace
