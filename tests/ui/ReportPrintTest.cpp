#include "UiFixture.h"

#include "reports/CForhaandsvisningDlg.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/CSidevisning.h"
#include "reports/CUdskrivView.h"
#include "reports/CUdskrivningsforloeb.h"
#include "reports/OptagneSider.h"
#include "reports/RapportKatalog.h"
#include "support/PdfBeskrivelse.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <tuple>

namespace {
std::string Read(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The pages of a PDF file as its page objects count them.
int PdfSider(const std::string& pdf)
{
    const std::regex side("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), side), std::sregex_iterator()));
}
} // namespace

class ReportPrintTest : public UiFixture {
protected:
    // A company whose asset list of 2006 fills several pages.
    void SetUp() override
    {
        UiFixture::SetUp();
        firma = NytFirma("Maskinstation", 0);
        CAktivTabel tabel(db.session);
        for (int i = 1; i <= 130; ++i) {
            CAktiv a;
            a.firmaid = firma;
            a.nr = i;
            a.navn = "Maskine " + std::to_string(i);
            a.koebt = CDato::FraDato(2006, 1 + i % 12, 1);
            a.fkoebt = 1000.0 * i;
            // A new asset is stored as bought today; then its own purchase date.
            const CDato koebt = a.koebt;
            ASSERT_TRUE(tabel.Store(a, true));
            a.koebt = koebt;
            ASSERT_TRUE(tabel.Store(a, false));
        }
        frame->Printer().setPageSize(QPageSize(QPageSize::A4));
        frame->Printer().setPageOrientation(QPageLayout::Portrait);
        frame->Doc().SetNavigation(firma, -1);
        view = static_cast<CUdskrivView*>(frame->OpenWindow(kUdskriftVindue));
        Pump();
        view->findChild<QComboBox*>(QStringLiteral("udskrift"))->setCurrentIndex(RapportValg::Aktivliste);
        view->findChild<QSpinBox*>(QStringLiteral("regnskabsaar"))->setValue(2006);
    }
    // The page count kvedra-cli reports for the same choice.
    int CliSider(const std::string& ekstra = "", int rapport = RapportValg::Aktivliste)
    {
        const std::string pdf = dir.File("cli.pdf");
        std::string ud, fejl;
        EXPECT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " report --company " +
                                 std::to_string(firma) + " --report " + std::to_string(rapport) + " --year 2006 " +
                                 ekstra + " --out " + pdf,
                             &ud, &fejl),
                  0)
            << fejl;
        std::smatch m;
        EXPECT_TRUE(std::regex_search(ud, m, std::regex(": (\\d+) sider?\n"))) << ud;
        return m.empty() ? -1 : std::stoi(m[1]);
    }
    // Opens the preview and hands its page widget to se before closing it.
    void Forhaandsvis(std::function<void(CSidevisning*)> se)
    {
        // The report may show its progress, and so run the event loop, before
        // the preview opens (a slow build does): wait for the preview itself.
        QTimer vent;
        vent.setInterval(10);
        QObject::connect(&vent, &QTimer::timeout, [&vent, se] {
            // The preview opens with the first pages; the count is known at the end.
            auto* dlg = qobject_cast<CForhaandsvisningDlg*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->Faerdig())
                return;
            vent.stop();
            auto* w = dlg->findChild<CSidevisning*>(QStringLiteral("sider"));
            ASSERT_NE(w, nullptr);
            se(w);
            dlg->reject();
        });
        vent.start();
        view->VisUdskrift();
    }

    TempDir dir;
    long firma = -1;
    CUdskrivView* view = nullptr;
};

TEST_F(ReportPrintTest, PreviewAndPdfHaveThePagesOfTheCommandLine)
{
    const int sider = CliSider();
    ASSERT_GT(sider, 1);
    int vist = 0;
    QString titel;
    Forhaandsvis([&](CSidevisning* w) {
        vist = w->Sider();
        titel = w->window()->windowTitle();
    });
    EXPECT_EQ(vist, sider);
    EXPECT_EQ(titel, QStringLiteral("Vis udskrift - Aktivliste 2006"));

    const std::string pdf = dir.File("vindue.pdf");
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    EXPECT_EQ(PdfSider(Read(pdf)), sider);

    // Landscape in the window is landscape in the preview and the PDF.
    view->findChild<QRadioButton*>(QStringLiteral("liggende"))->click();
    const int liggende = CliSider("--landscape");
    Forhaandsvis([&](CSidevisning* w) { vist = w->Sider(); });
    EXPECT_EQ(vist, liggende);
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    EXPECT_EQ(PdfSider(Read(pdf)), liggende);
    EXPECT_NE(liggende, sider);
}

// "Gem som PDF" names the report, its period, the company and the program as kvedra-cli
// does, and writes PDF/A-1b when the print settings ask for it.
TEST_F(ReportPrintTest, PdfNamesWhatTheCommandLineNames)
{
    CliSider();
    const PdfBeskrivelse cli = LaesPdfBeskrivelse(dir.File("cli.pdf"));
    const std::string pdf = dir.File("vindue.pdf");
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    const PdfBeskrivelse b = LaesPdfBeskrivelse(pdf);
    EXPECT_EQ(b.fejl, "");
    EXPECT_EQ(b.titel, "Aktivliste for 2006");
    EXPECT_EQ(b.forfatter, "Maskinstation");
    EXPECT_EQ(b.program, "Kvedra");
    EXPECT_FALSE(b.pdfa);
    EXPECT_EQ(std::tie(b.titel, b.forfatter, b.program), std::tie(cli.titel, cli.forfatter, cli.program));

    settings.pdfA = true;
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    const PdfBeskrivelse arkiv = LaesPdfBeskrivelse(pdf);
    EXPECT_EQ(arkiv.fejl, "");
    EXPECT_TRUE(arkiv.pdfa);
    EXPECT_EQ(arkiv.titel, "Aktivliste for 2006");
    EXPECT_EQ(PdfSider(Read(pdf)), CliSider());
}

TEST_F(ReportPrintTest, EveryReportPreviewsThePagesOfTheCommandLine)
{
    auto* udskrift = view->findChild<QComboBox*>(QStringLiteral("udskrift"));
    for (int rapport = 0; rapport < RapportValg::kAntalRapporter; ++rapport) {
        SCOPED_TRACE(RapportValg::RapportNavn(rapport));
        udskrift->setCurrentIndex(rapport);
        int vist = 0;
        Forhaandsvis([&](CSidevisning* w) { vist = w->Sider(); });
        EXPECT_EQ(vist, CliSider("", rapport));
    }
}

TEST_F(ReportPrintTest, PdfThatCannotBeWrittenSaysSoAndLeavesNothing)
{
    const std::string pdf = dir.File("findes-ikke") + "/rapport.pdf";
    db.sink.Clear();
    EXPECT_FALSE(view->GemPdf(QString::fromStdString(pdf)));
    EXPECT_FALSE(std::filesystem::exists(dir.File("findes-ikke")));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Fejl");
    EXPECT_EQ(db.sink.entries[0].text, "PDF-filen " + pdf + " kunne ikke skrives (mappen findes ikke).");
}

// An asset with a stored value the program could never have written is left out
// of the report's figures, and the window names it before the report is made.
TEST_F(ReportPrintTest, AnUnreadableAssetIsNamedBeforeTheReport)
{
    ASSERT_EQ(db.session.Db().Exec("UPDATE aktiv SET koebt = 1e9 WHERE nr IN (7, 9)"), 0);
    db.sink.Clear();
    const std::string pdf = dir.File("udeladt.pdf");
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Advarsel");
    const std::string& tekst = db.sink.entries[0].text;
    EXPECT_EQ(tekst.rfind("2 aktiver kan ikke læses og er ikke regnet med i udskriften:\n", 0), 0u) << tekst;
    EXPECT_NE(tekst.find("Aktiv 7 Maskine 7"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Aktiv 9 Maskine 9"), std::string::npos) << tekst;

    // Readable again: the report is made without a word.
    ASSERT_EQ(db.session.Db().Exec("UPDATE aktiv SET koebt = 38718 WHERE nr IN (7, 9)"), 0);
    db.sink.Clear();
    ASSERT_TRUE(view->GemPdf(QString::fromStdString(pdf)));
    EXPECT_TRUE(db.sink.entries.empty());
}

TEST_F(ReportPrintTest, OnlyTheChosenPagesAreDrawnAndAStopDrawsNothing)
{
    CRapportUdskrivning rapport;
    std::string fejl;
    ASSERT_TRUE(rapport.Forbered(db.session, view->Valg(), fejl)) << fejl;
    const PageSetup opsaetning = RapportKatalog::Opsaetning(settings);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        CUdskrivningsforloeb forloeb(view, QStringLiteral("Udskriften dannes..."));
        const Tegneudfald udfald = forloeb.Tegn(pdf, rapport, opsaetning, PageRange{2, 3});
        EXPECT_TRUE(udfald.ok);
        EXPECT_EQ(udfald.sider, CliSider());
    }
    EXPECT_EQ(PdfSider(buffer.data().toStdString()), 2);

    QBuffer stoppet;
    stoppet.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&stoppet);
        CUdskrivningsforloeb forloeb(view, QStringLiteral("Udskriften dannes..."));
        view->findChild<QProgressDialog*>(QStringLiteral("fremdrift"))->cancel();
        const Tegneudfald udfald = forloeb.Tegn(pdf, rapport, opsaetning);
        EXPECT_TRUE(udfald.afbrudt);
        EXPECT_FALSE(udfald.ok);
    }
    EXPECT_EQ(stoppet.size(), 0);
}

TEST_F(ReportPrintTest, ThePreviewGetsTheFinishedPagesWhileTheLayoutRuns)
{
    // Enough asset cards for the layout to pass on pages before its end.
    CAktivTabel tabel(db.session);
    for (int i = 131; i <= 500; ++i) {
        CAktiv a;
        a.firmaid = firma;
        a.nr = i;
        a.navn = "Maskine " + std::to_string(i);
        ASSERT_TRUE(tabel.Store(a, true));
    }
    emit frame->Doc().AktiverAendret(firma);
    view->findChild<QComboBox*>(QStringLiteral("udskrift"))->setCurrentIndex(RapportValg::Stamkort);
    CRapportUdskrivning rapport;
    std::string fejl;
    ASSERT_TRUE(rapport.Forbered(db.session, view->Valg(), fejl)) << fejl;
    OptagneSider sider;
    std::vector<std::vector<std::vector<PageOp>>> undervejs;
    CUdskrivningsforloeb forloeb(view, QStringLiteral("Udskriften dannes..."));
    ASSERT_TRUE(forloeb.Optag(frame->Printer(), rapport, RapportKatalog::Opsaetning(settings), sider, [&] {
        EXPECT_FALSE(sider.faerdig);
        EXPECT_GT(sider.bredde, 0);
        undervejs.push_back(sider.sider);
        return true;
    }));
    EXPECT_TRUE(sider.faerdig);
    EXPECT_GT(sider.sider.size(), 40u);
    // The same layout with nothing handed on early.
    CRapportUdskrivning igen;
    ASSERT_TRUE(igen.Forbered(db.session, view->Valg(), fejl)) << fejl;
    OptagneSider hele;
    CUdskrivningsforloeb ud(view, QStringLiteral("Udskriften dannes..."));
    ASSERT_TRUE(ud.Optag(frame->Printer(), igen, RapportKatalog::Opsaetning(settings), hele));
    EXPECT_TRUE(sider.sider == hele.sider);
    // Every page handed on early is already as the whole layout leaves it.
    ASSERT_FALSE(undervejs.empty());
    for (const auto& foer : undervejs) {
        ASSERT_FALSE(foer.empty());
        ASSERT_LT(foer.size(), hele.sider.size());
        for (size_t i = 0; i < foer.size(); ++i)
            EXPECT_EQ(foer[i], hele.sider[i]) << "side " << i + 1;
    }
}
