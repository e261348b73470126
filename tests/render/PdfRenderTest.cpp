#include "CQtPageDevice.h"
#include "RenderReport.h"
#include "base/CUdFil.h"
#include "print/CUdskrift.h"
#include "reports/ReportFixture.h"
#include "support/PdfBeskrivelse.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {
class PdfRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kvedra_tests_render";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Two pages whatever the font measures: the second line cannot fit after the advance.
    static ReportRun TwoPages()
    {
        return [](CUdskrift& u, int& side, int maalside) {
            u.WriteTitle("Prøverapport", maalside == 1);
            u.WriteLine("Første side med æøå\t1.234,56", side, maalside, 0);
            u.Advance(1000);
            u.WriteLine("Anden side", side, maalside, 0);
        };
    }

    static PageJob TwoPagesJob()
    {
        return [](IPageDevice& device) { return PrintReport(device, PageSetup{}, TwoPages()); };
    }

    TempDir dir;
};

TEST_F(PdfRenderTest, WritesEveryPageOfTheReport)
{
    const std::string pdf = dir.File("rapport.pdf");
    ASSERT_EQ(RenderReportPdf(pdf, PdfValg{}, TwoPagesJob()), 2);

    std::string info;
    ASSERT_EQ(RunCommand("pdfinfo '" + pdf + "'", &info), 0);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;

    std::string text;
    ASSERT_EQ(RunCommand("pdftotext -layout '" + pdf + "' -", &text), 0);
    EXPECT_NE(text.find("Prøverapport"), std::string::npos) << text;
    EXPECT_NE(text.find("Første side med æøå"), std::string::npos) << text;
    EXPECT_NE(text.find("1.234,56"), std::string::npos) << text;
    EXPECT_NE(text.find("Anden side"), std::string::npos) << text;
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_LT(text.find("Første side"), pageBreak);
    EXPECT_GT(text.find("Anden side"), pageBreak);
}

TEST_F(PdfRenderTest, MeasuresTheA4SheetWithoutDeviceMargins)
{
    QPdfWriter writer(QString::fromStdString(dir.File("maal.pdf")));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice device(writer);
    CUdskrift u(device, PageSetup{}, true);
    // Qt keeps A4 in points (595 pt), which gives 4958 pixels rather than 4960.
    EXPECT_NEAR(device.PageWidth(), 4960, 3);
    EXPECT_EQ(device.PageWidthMm(), 210);
    // 23 pixels a millimetre: 10 mm margins of 230 pixels.
    EXPECT_EQ(u.PrintableWidth(), device.PageWidth() - 2 * 230);
    // 12 pt at 600 dpi is 100 pixels; the character cell of Liberation Sans is about 1.15 em.
    EXPECT_GT(device.CharHeight(PageFont::Normal), 100);
    EXPECT_LT(device.CharHeight(PageFont::Normal), 130);
    EXPECT_GT(device.CharHeight(PageFont::Heading), device.CharHeight(PageFont::Normal));
    EXPECT_GT(u.TextWidth("WWWW"), u.TextWidth("iiii")) << "a proportional face";
    EXPECT_EQ(u.TextWidth("ab") + u.TextWidth("cd"), u.TextWidth("abcd"));
}

// The file names its title, author and creator however it is written; in the archive form
// its metadata marks it PDF/A-1b. Letters, markup characters and control characters in the
// names come through as text, and the file's structure stays sound.
TEST_F(PdfRenderTest, EveryPdfNamesItsTitleAuthorAndCreator)
{
    const PdfOplysninger oplysninger{"Aktivliste for 2024/25 (1/7-2024 - 30/6-2025)", "Ærø & Søn <A/S> \"Ålborg\"",
                                     "Kvedra"};
    for (const bool pdfa : {false, true}) {
        SCOPED_TRACE(pdfa ? "PDF/A-1b" : "PDF");
        const std::string pdf = dir.File(pdfa ? "arkiv.pdf" : "rapport.pdf");
        ASSERT_EQ(RenderReportPdf(pdf, PdfValg{false, pdfa, oplysninger}, TwoPagesJob()), 2);
        const PdfBeskrivelse b = LaesPdfBeskrivelse(pdf);
        EXPECT_EQ(b.fejl, "");
        EXPECT_EQ(b.titel, oplysninger.titel);
        EXPECT_EQ(b.forfatter, oplysninger.forfatter);
        EXPECT_EQ(b.program, "Kvedra");
        EXPECT_EQ(b.pdfa, pdfa);
        std::string text;
        ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &text), 0);
        EXPECT_NE(text.find("Anden side"), std::string::npos) << text;
    }
    // A control character has no place in the metadata's XML; the rest of the name stays, the
    // same in the document information.
    const std::string pdf = dir.File("styretegn.pdf");
    ASSERT_EQ(RenderReportPdf(pdf, PdfValg{false, true, {"Titel", "Firma\x01 ApS", "Kvedra"}}, TwoPagesJob()), 2);
    const PdfBeskrivelse b = LaesPdfBeskrivelse(pdf);
    EXPECT_EQ(b.fejl, "");
    EXPECT_TRUE(b.pdfa);
    EXPECT_EQ(b.forfatter, "Firma ApS");
    std::string meta;
    ASSERT_EQ(RunCommand("pdfinfo -meta '" + pdf + "'", &meta), 0);
    EXPECT_NE(meta.find("<rdf:li>Firma ApS</rdf:li>"), std::string::npos) << meta;
}

TEST_F(PdfRenderTest, UnwritableFileGivesNoPages)
{
    std::string fejl;
    EXPECT_EQ(RenderReportPdf(dir.File("mangler/rapport.pdf"), PdfValg{}, TwoPagesJob(), &fejl), -1);
    EXPECT_EQ(fejl, "Filen " + dir.File("mangler/rapport.pdf") + " kan ikke skrives (mappen findes ikke).");
}

// A disk that fills while the PDF is written: the earlier PDF stays whole, no part of the
// new one is left, and the reason is given.
TEST_F(PdfRenderTest, AFullDiskLeavesTheEarlierPdfWhole)
{
    const std::string pdf = dir.File("rapport.pdf");
    WriteFile(pdf, "%PDF den gode");
    CUdFil::SaetIndgreb([](CUdFil::Trin t) { return t == CUdFil::Trin::Skriv ? ENOSPC : 0; });
    std::string fejl;
    const int sider = RenderReportPdf(pdf, PdfValg{}, TwoPagesJob(), &fejl);
    CUdFil::SaetIndgreb(nullptr);
    EXPECT_EQ(sider, -1);
    EXPECT_EQ(fejl, "Filen " + pdf + " kan ikke skrives (disken er fuld).");
    EXPECT_EQ(ReadFile(pdf), "%PDF den gode");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}
// The reports window's calls: the page count on the printer, then the pages the user
// chose, each with one call on the choice.
TEST_F(PdfRenderTest, ChoiceIsCountedAndItsPageRangePrintedOnTheDevice)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    valg.gruppering = RapportValg::Grupper;

    QPdfWriter measure(QString::fromStdString(dir.File("maal.pdf")));
    measure.setResolution(600);
    measure.setPageSize(QPageSize(QPageSize::A4));
    const RapportUdfald counted = CountReportPages(measure, db.session, valg, PageSetup{});
    ASSERT_TRUE(counted.ok) << counted.fejl;
    ASSERT_GE(counted.sider, 2) << "the groups come on more than one page";

    const std::string pdf = dir.File("side2.pdf");
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    RapportUdfald printed = RenderReport(writer, db.session, valg, PageSetup{}, PageRange{2, 2});
    ASSERT_TRUE(printed.ok) << printed.fejl;
    EXPECT_EQ(printed.sider, counted.sider);
    std::string info, text;
    ASSERT_EQ(RunCommand("pdfinfo '" + pdf + "'", &info), 0);
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &text), 0);
    EXPECT_EQ(text.find("Årsregnskab for 2006"), std::string::npos) << "the title is on page 1 only";

    QPdfWriter past(QString::fromStdString(dir.File("forbi.pdf")));
    printed = RenderReport(past, db.session, valg, PageSetup{}, PageRange{counted.sider + 1, 0});
    EXPECT_FALSE(printed.ok);
    EXPECT_EQ(printed.fejl, "Udskriften har kun " + std::to_string(counted.sider) + " sider.");

    valg.firmaid = 9;
    QPdfWriter none(QString::fromStdString(dir.File("intet.pdf")));
    printed = RenderReport(none, db.session, valg, PageSetup{});
    EXPECT_FALSE(printed.ok);
    EXPECT_EQ(printed.fejl, "Firma 9 findes ikke.");
}
} // namespace
