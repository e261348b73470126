#include "CQtPageDevice.h"
#include "RenderReport.h"
#include "print/CUdskrift.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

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

    TempDir dir;
};

TEST_F(PdfRenderTest, WritesEveryPageOfTheReport)
{
    const std::string pdf = dir.File("rapport.pdf");
    ASSERT_EQ(RenderReportPdf(pdf, PageSetup{}, TwoPages()), 2);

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

TEST_F(PdfRenderTest, UnwritableFileGivesNoPages)
{
    EXPECT_EQ(RenderReportPdf(dir.File("mangler/rapport.pdf"), PageSetup{}, TwoPages()), -1);
}
} // namespace
