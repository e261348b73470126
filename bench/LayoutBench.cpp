// Laying out a report whose company and asset names are very long: the asset list of a
// company of ten assets, as text pages, with names of 1 KB, 100 KB and 1 MB. The time
// grows with the length of the names (reading and copying them), not with its square.

#include "assets/CAktivTabel.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "print/CTextPageDevice.h"
#include "reports/RapportKatalog.h"
#include "start/CDatabaseStart.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
class QuietSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
};

// Danish letters take two bytes each, so the names are cut by characters, not bytes.
std::string LangtNavn(size_t bytes)
{
    const std::string stykke = "Æbleplantage på Ørstedsvej ";
    std::string navn;
    while (navn.size() + stykke.size() <= bytes)
        navn += stykke;
    return navn + std::string(bytes - navn.size(), 'x');
}

void BM_AktivlisteMedLangtNavn(benchmark::State& state)
{
    const std::string dir = "/tmp/kvedra-layout-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir + "/ravnik.mdb");
    QuietSink sink;
    CDbSession session(sink);
    CDatabaseStart::Start(session, dir + "/ravnik.mdb", "", true);
    const std::string navn = LangtNavn(static_cast<size_t>(state.range(0)));
    CFirmaTabel firmaer(session);
    CFirma firma;
    firma.id = firmaer.CreateNew();
    firmaer.Read(firma.id, firma);
    firma.navn = navn;
    firmaer.Save(firma, false);
    CAktivTabel tabel(session);
    for (int i = 1; i <= 10; ++i) {
        CAktiv a;
        a.firmaid = firma.id;
        a.nr = i;
        a.navn = navn;
        a.koebt = CDato::FraDato(2006, i, 1);
        a.fkoebt = 10000.0 * i;
        a.hovedgrp = 5;
        tabel.Store(a, true);
    }
    RapportValg valg;
    valg.firmaid = firma.id;
    valg.rapport = RapportValg::Aktivliste;
    valg.aar = 2006;
    int sider = 0;
    for (auto _ : state) {
        CTextPageDevice enhed(210, 297);
        sider = RapportKatalog::Udskriv(session, valg, PageSetup{}, enhed).sider;
        benchmark::DoNotOptimize(enhed.Text());
    }
    state.counters["sider"] = sider;
    session.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AktivlisteMedLangtNavn)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
} // namespace
