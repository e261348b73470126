// The depreciation page of the asset window, on the offscreen platform:
// "&Beregn forløb" on a 50-year schedule (600 months, 20 actions, 3 sub-assets)
// computed and shown, and switching assets in a company of 5,000 assets.
// Target for both: under 0.2 s.

#include "../BenchMappe.h"
#include "app/CMainFrame.h"
#include "app/CModulKatalog.h"
#include "app/DokumentVinduer.h"
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/CHovedView.h"
#include "assets/LavUnderaktiv.h"
#include "assets/Salgsresultat.h"
#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "settings/CSettings.h"
#include "start/CDatabaseStart.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

// A database in a folder of its own and a main window over it.
class BenchVindue : public BenchMappe {
public:
    BenchVindue() : BenchMappe("page") {}
    // Resets the frame before any other member goes: members are destroyed in reverse order of
    // declaration, so without this m_katalog and m_settings, which the frame was built with, would
    // be destroyed while it still exists.
    ~BenchVindue() { frame.reset(); }
    // The asset window on an asset, at the depreciation page.
    CHovedView* Aabn(long aktivid)
    {
        m_katalog = CModulKatalog::Find(QString::fromStdString(Mappe()), QString());
        // Assigning replaces any earlier frame, so each call starts a fresh main window over the
        // bench's session.
        frame = std::make_unique<CMainFrame>(*session, m_settings, m_katalog, Sink(), LavDokumentVindue);
        frame->resize(1100, 800);
        frame->show();
        // Set before the window opens, in the bench's company; BM_AktivSkift5000 passes -1 and
        // then picks assets through the combo box.
        frame->Doc().SetNavigation(firmaid, aktivid);
        // The cast relies on kAktivVindue opening a CHovedView; the result is not checked.
        auto* vindue = static_cast<CHovedView*>(frame->OpenWindow(kAktivVindue));
        // Lets the pending show and layout events run here, so the first timed iteration does not
        // pay for them.
        QCoreApplication::processEvents();
        return vindue;
    }
    // A main asset stored with its number and date.
    CAktiv Gem(CAktiv a)
    {
        CAktivTabel tabel(*session);
        // Storing as new dates the asset today, so the purchase date is kept aside and put back by
        // a second store as an existing asset. The returned copy carries the id the first store
        // gave it.
        const CDato koebt = a.koebt;
        tabel.Store(a, true);
        a.koebt = koebt;
        tabel.Store(a, false);
        return a;
    }

    std::unique_ptr<CMainFrame> frame;

private:
    CSettings m_settings;
    CModulKatalog m_katalog;
};

// 600.000 over 50 years from 1 January 2000, with 20 actions: 3 acquisitions
// depreciated on their own, and write-ups, write-downs, scrap values and life
// changes spread over the life.
long LangtAktiv(BenchVindue& b)
{
    CAktiv a;
    a.firmaid = b.firmaid;
    a.navn = "Bygning";
    a.koebt = Dato(2000, 1, 1);
    a.fkoebt = 600000;
    a.levetid = 50;
    a = b.Gem(a);
    auto engine = CAfskrivBeregning::Lav(0);
    std::vector<CAktiv> under;
    // Three acquisitions of 50,000 each, on 1 April 2003, 2008 and 2013. Each is made a sub-asset
    // before its action goes into the asset.
    for (int i = 0; i < 3; ++i) {
        CAktion x;
        x.aktivid = a.id;
        x.type = CAktion::Nyanskaffelse;
        x.tid = Dato(2003 + 5 * i, 4, 1);
        x.beloeb = 50000;
        x.refid = CAktion::kNyRef;
        LavUnderaktiv(*b.session, a, x, engine.get(), 0, under);
        a.IndsaetAktion(x);
    }
    const long typer[4] = {CAktion::Opskrivning, CAktion::Nedskrivning, CAktion::NyScrap, CAktion::AendrLevetid};
    // The 17 actions take the four types in turn, dated 1 July 2001, 2003 and on to 2033. Life
    // changes (i = 3, 7, 11, 15) get 50 and the rest 5000 + 100·i, e.g. the write-up at i = 4 gets
    // 5,400. With the three acquisitions this makes 20 actions.
    for (int i = 0; i < 17; ++i) {
        CAktion x;
        x.aktivid = a.id;
        x.type = typer[i % 4];
        x.tid = Dato(2001 + 2 * i, 7, 1);
        x.beloeb = x.type == CAktion::AendrLevetid ? 50 : 5000 + 100 * i;
        a.IndsaetAktion(x);
    }
    // The schedule is computed and stored before the window opens, so the page starts from a
    // stored schedule.
    BeregnSkema(*engine, a, 0);
    CAktivTabel(*b.session).Store(a, false);
    return a.id;
}

void BM_BeregnForloeb50Aar(benchmark::State& state)
{
    BenchVindue b;
    const long id = LangtAktiv(b);
    CHovedView* v = b.Aabn(id);
    auto* side = v->findChild<QWidget*>("afskrivning");
    v->findChild<QTabWidget*>("egenskaber")->setCurrentWidget(side);
    // Argument 1 shows every month ("visAlt"), 0 shows years ("visAar").
    const bool alt = state.range(0) != 0;
    side->findChild<QRadioButton*>(alt ? "visAlt" : "visAar")->click();
    QPushButton* beregn = side->findChild<QPushButton*>("beregn");
    QTreeWidget* liste = side->findChild<QTreeWidget*>("forloeb");
    for (auto _ : state) {
        // Processing events inside the loop makes the timed part include filling and drawing the
        // list.
        beregn->click();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = liste->topLevelItemCount();
}
BENCHMARK(BM_BeregnForloeb50Aar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

const int kAktiver = std::getenv("KVEDRA_BENCH_ASSETS") ? std::atoi(std::getenv("KVEDRA_BENCH_ASSETS")) : 5000;

void BM_AktivSkift5000(benchmark::State& state)
{
    BenchVindue b;
    {
        // One transaction around all the stores, committed once at the end.
        DbTransaction tx(b.session->Db());
        auto engine = CAfskrivBeregning::Lav(0);
        for (int i = 0; i < kAktiver; ++i) {
            CAktiv a;
            a.firmaid = b.firmaid;
            a.navn = "Aktiv " + std::to_string(i);
            // Months and days are spread, with days kept to 28 so every date exists; e.g. i = 20
            // gives 21 September 2005.
            a.koebt = Dato(2000 + i % 15, 1 + i % 12, 1 + i % 28);
            a.fkoebt = 100000 + i;
            a.levetid = 10;
            CAktion op;
            op.type = CAktion::Opskrivning;
            op.tid = Dato(2003 + i % 15, 1 + i % 12, 1);
            op.beloeb = 10000;
            a.IndsaetAktion(op);
            BeregnSkema(*engine, a, 0);
            b.Gem(a);
        }
        tx.Commit();
    }
    CHovedView* v = b.Aabn(-1);
    auto* side = v->findChild<QWidget*>("afskrivning");
    v->findChild<QTabWidget*>("egenskaber")->setCurrentWidget(side);
    QComboBox* liste = v->findChild<QComboBox*>("aktiv");
    int i = 0;
    for (auto _ : state) {
        // Steps 997 places each time, so each switch lands far from the last. With 5,000 assets
        // the order is 997, 1994, 2991, 3988, 4985, 982.
        i = (i + 997) % liste->count();
        liste->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so it is
        // emitted here as the user's pick would be.
        emit liste->activated(i);
        QCoreApplication::processEvents();
    }
    state.counters["assets"] = liste->count();
}
BENCHMARK(BM_AktivSkift5000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // Defaults to offscreen so it runs without a display; a platform set by the caller is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // QApplication takes the locale from the environment; numbers are set back to "C" so they read
    // and print with a point.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
