// The reports window on a company of 10,000 assets: the asset list laid out and its
// first page shown in the preview (what the user waits for after "Vis udskrift"), and
// the same list written to a PDF file.

#include "RenderReport.h"
#include "assets/CAktivTabel.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"
#include "reports/CForhaandsvisningDlg.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/CSidevisning.h"
#include "reports/CUdskrivningsforloeb.h"
#include "reports/OptagneSider.h"
#include "start/CDatabaseStart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
class QuietSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
};

const int kAssets = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 10000;

// A database with one company of kAssets assets, each with a five-year schedule, made once.
struct Firma {
    std::string dir = "/tmp/kvedra-report-bench-" + std::to_string(getpid());
    QuietSink sink;
    std::unique_ptr<CDbSession> session;
    long firmaid = -1;

    Firma()
    {
        std::filesystem::create_directories(dir);
        std::filesystem::remove(dir + "/ravnik.mdb");
        session = std::make_unique<CDbSession>(sink);
        CDatabaseStart::Start(*session, dir + "/ravnik.mdb", "", true);
        CFirmaTabel firmaer(*session);
        firmaid = firmaer.CreateNew();
        CAktivTabel tabel(*session);
        for (int i = 1; i <= kAssets; ++i) {
            CAktiv a;
            a.firmaid = firmaid;
            a.nr = i;
            a.navn = "Aktiv nummer " + std::to_string(i);
            a.koebt = CDato::FraDato(2004 + i % 3, 1 + i % 12, 1);
            a.fkoebt = 60000.0 + i;
            a.hovedgrp = 5 + i % 4;
            int aar = a.koebt.Aar(), md = a.koebt.Md0();
            double rest = a.fkoebt;
            for (int m = 0; m < 60; ++m) {
                CAfskrivLinje l;
                l.anskaf = a.fkoebt;
                l.afskriv = a.fkoebt / 60;
                rest -= l.afskriv;
                l.afskrest = rest;
                l.bogf = rest;
                l.md = md;
                l.aar = aar;
                a.linjer.push_back(l);
                CUtil::NextMonth(aar, md);
            }
            // A new asset is stored as bought today; the purchase date and schedule follow.
            const CAktiv ny = a;
            tabel.Store(a, true);
            a.koebt = ny.koebt;
            a.nr = ny.nr;
            tabel.Store(a, false);
        }
    }
    ~Firma()
    {
        if (!std::getenv("KVEDRA_BENCH_KEEP"))
            std::filesystem::remove_all(dir);
    }

    RapportValg Valg() const
    {
        RapportValg valg;
        valg.firmaid = firmaid;
        valg.rapport = RapportValg::Aktivliste;
        valg.aar = 2006;
        valg.gruppering = RapportValg::Grupper;
        return valg;
    }
};

// Made at the first benchmark that needs it (the program's main makes the application).
Firma& TestFirma()
{
    static Firma firma;
    return firma;
}

void BM_AssetListPreview(benchmark::State& state)
{
    Firma& f = TestFirma();
    int sider = 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    for (auto _ : state) {
        QElapsedTimer ur;
        ur.start();
        double foersteSide = 0;
        CRapportUdskrivning rapport;
        std::string fejl;
        rapport.Forbered(*f.session, f.Valg(), fejl);
        // As the reports window does: the preview opens with the first finished pages.
        auto optaget = std::make_shared<OptagneSider>();
        CForhaandsvisningDlg dlg(optaget, QStringLiteral("Vis udskrift"));
        dlg.Visning()->SetTegneKrog([&](int) {
            if (foersteSide == 0)
                foersteSide = static_cast<double>(ur.nsecsElapsed()) / 1e9;
        });
        dlg.resize(1200, 900);
        CUdskrivningsforloeb forloeb(nullptr, QString());
        forloeb.Optag(printer, rapport, PageSetup{}, *optaget, [&] {
            dlg.SiderTilfoejet();
            dlg.show();
            return true;
        });
        dlg.SiderTilfoejet();
        dlg.show();
        while (foersteSide == 0)
            QApplication::processEvents();
        state.SetIterationTime(foersteSide);
        sider = static_cast<int>(optaget->sider.size());
    }
    state.counters["sider"] = sider;
}
BENCHMARK(BM_AssetListPreview)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The layout pass alone, measured on the printer: what every preview, print and PDF starts with.
void BM_AssetListLayout(benchmark::State& state)
{
    Firma& f = TestFirma();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    for (auto _ : state) {
        CRapportUdskrivning rapport;
        std::string fejl;
        rapport.Forbered(*f.session, f.Valg(), fejl);
        CUdskrivningsforloeb forloeb(nullptr, QString());
        benchmark::DoNotOptimize(forloeb.TaelSider(printer, rapport, PageSetup{}));
    }
}
BENCHMARK(BM_AssetListLayout)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_AssetListPdf(benchmark::State& state)
{
    Firma& f = TestFirma();
    const std::string pdf = f.dir + "/aktivliste.pdf";
    int sider = 0;
    for (auto _ : state) {
        CRapportUdskrivning rapport;
        std::string fejl;
        rapport.Forbered(*f.session, f.Valg(), fejl);
        sider = RenderReportPdf(pdf, PdfValg{false, false, rapport.Oplysninger()},
                                [&](IPageDevice& d) { return rapport.Udskriv(d, PageSetup{}); });
    }
    state.counters["sider"] = sider;
    state.counters["aktiver"] = static_cast<double>(CAktivTabel(*f.session).CountMainAssets(f.firmaid));
}
BENCHMARK(BM_AssetListPdf)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
