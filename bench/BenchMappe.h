#pragma once

#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// A benchmark shows nothing and answers every question with yes.
class StilleSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
};

// The PostgreSQL server the benchmarks also run on: KVEDRA_BENCH_PG, else
// KVEDRA_TEST_PG (scripts/pg-test-server.sh prints an address); "" for none.
inline std::string BenchServer()
{
    for (const char* navn : {"KVEDRA_BENCH_PG", "KVEDRA_TEST_PG"})
        if (const char* s = std::getenv(navn); s && *s)
            return s;
    return "";
}

// The backends a benchmark runs on, as its argument: 0 the file, 1 the server.
enum Backend { Fil = 0, Server = 1 };
inline const char* BackendNavn(long b)
{
    return b == Server ? "postgresql" : "sqlite";
}

// Names the run's backend; false (the run skipped) for the server when there is none.
inline bool Backend(benchmark::State& state)
{
    state.SetLabel(BackendNavn(state.range(0)));
    if (state.range(0) == Server && BenchServer().empty()) {
        state.SkipWithError("no server (KVEDRA_BENCH_PG or KVEDRA_TEST_PG)");
        return false;
    }
    return true;
}

// A fresh database with one company, in a folder of its own named after the
// benchmark and the process; the folder goes with everything in it afterwards.
// On the server the database is a schema of its own, dropped afterwards.
class BenchMappe {
public:
    explicit BenchMappe(const std::string& navn, long backend = Fil, bool medFirma = true)
        : m_dir("/tmp/kvedra-" + navn + "-bench-" + std::to_string(getpid()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_adresse = m_dir + "/ravnik.mdb";
        if (backend == Server) {
            m_schema = "bench_" + std::to_string(getpid());
            KoerPaaServer("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE; CREATE SCHEMA " + m_schema);
            m_adresse = BenchServer() + "?options=-csearch_path%3D" + m_schema;
        }
        session = std::make_unique<CDbSession>(m_sink);
        CDatabaseStart::Start(*session, m_adresse, "", true);
        if (medFirma) {
            CFirmaTabel firma(*session);
            firmaid = firma.CreateNew();
        }
    }
    ~BenchMappe()
    {
        session.reset();
        if (!m_schema.empty())
            KoerPaaServer("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE");
        std::filesystem::remove_all(m_dir);
    }
    // The database's address for --db: the file, or the server with the schema.
    const std::string& Adresse() const { return m_adresse; }
    BenchMappe(const BenchMappe&) = delete;
    BenchMappe& operator=(const BenchMappe&) = delete;

    const std::string& Mappe() const { return m_dir; }
    IMessageSink& Sink() { return m_sink; }

    std::unique_ptr<CDbSession> session;
    long firmaid = -1;

private:
    static void KoerPaaServer(const std::string& sql)
    {
        DbConnection db;
        if (db.OpenServer(BenchServer()) == 0)
            db.Exec(sql);
    }

    std::string m_dir;
    std::string m_adresse;
    std::string m_schema;
    StilleSink m_sink;
};
