#include "CQtPageDevice.h"
#include "print/CPageRecorder.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/ReportFixture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Every report is laid out on an A4 PDF at 600 dpi with the report font at 8, 12 and
// 24 points, on portrait and landscape paper, and no text may be drawn over another.
// Each amount counts as wide as the widest an amount can be (-99.999.999,99), so that
// what passes here passes for any figures; names are made long, as users write them.
namespace {
const char* const kBredesteBeloeb = "-99.999.999,99";

struct Rapport {
    const char* fixture;
    int rapport;
    int gruppering;
};

const Rapport kRapporter[] = {
    {"annual_accounts_assets", RapportValg::Aarsregnskab, 0}, {"annual_accounts_assets", RapportValg::Aarsregnskab, 1},
    {"voucher_assets", RapportValg::Bogfoeringsbilag, 0},     {"voucher_assets", RapportValg::Bogfoeringsbilag, 2},
    {"asset_list_assets", RapportValg::Aktivliste, 0},        {"asset_list_assets", RapportValg::Aktivliste, 2},
    {"asset_list_assets", RapportValg::Stamkort, 0},          {"asset_list_assets", RapportValg::Tilgangsliste, 1},
    {"asset_list_assets", RapportValg::Afgangsliste, 0},      {"asset_list_assets", RapportValg::Afgangsliste, 2},
    {"tax_assets", RapportValg::SkattemaessigAfskrivning, 0}, {"tax_assets", RapportValg::SkattemaessigAfskrivning, 1},
    {"book_and_tax_assets", RapportValg::RegnskabOgSkat, 0},  {"book_and_tax_assets", RapportValg::RegnskabOgSkat, 1},
    {"book_and_tax_assets", RapportValg::RegnskabOgSkat, 2},
};

struct Felt {
    int x0, x1, y0, y1;
    std::string tekst;
};

bool ErBeloeb(const std::string& t)
{
    static const std::regex beloeb("-?\\d{1,3}(\\.\\d{3})*,\\d\\d");
    return std::regex_match(t, beloeb);
}

// Where a text stands: its visible characters, from the top of its line down one line
// of the report font (amounts share the line of the report font).
Felt Placering(IPageDevice& d, const PageOp& op)
{
    const size_t start = op.text.find_first_not_of(' ');
    const size_t slut = op.text.find_last_not_of(' ');
    const std::string synlig = op.text.substr(start, slut - start + 1);
    Felt f;
    f.tekst = synlig;
    f.x0 = op.x1 + d.TextWidth(op.font, op.text.substr(0, start));
    f.x1 = f.x0 + d.TextWidth(op.font, synlig);
    if (ErBeloeb(synlig))
        f.x0 = std::min(f.x0, f.x1 - d.TextWidth(op.font, kBredesteBeloeb));
    f.y0 = op.y1;
    f.y1 = op.y1 + d.CharHeight(op.font == PageFont::Heading ? PageFont::Heading : PageFont::Normal);
    return f;
}

class OverprintTest : public ::testing::TestWithParam<Rapport> {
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
};
} // namespace

TEST_P(OverprintTest, NoTextIsDrawnOverAnother)
{
    const Rapport& r = GetParam();
    TestDb db;
    LoadReportFixture(db, r.fixture);
    ASSERT_EQ(db.session.Db().Exec(
                  "UPDATE aktiv SET navn = navn || ' med udstyr, tilbehør og reservedele fra leverandøren';"
                  "UPDATE gruppe SET navn = substr(navn || ' med tilhørende udstyr og installationer', 1, 70);"),
              0);

    for (int punkter : {8, 12, 24}) {
        for (bool liggende : {false, true}) {
            SCOPED_TRACE(std::to_string(punkter) + " pt " + (liggende ? "liggende" : "stående"));
            RapportValg valg;
            valg.firmaid = 1;
            valg.rapport = r.rapport;
            valg.aar = 2006;
            valg.gruppering = r.gruppering;
            valg.liggende = liggende;
            CRapportUdskrivning udskrivning;
            std::string fejl;
            ASSERT_TRUE(udskrivning.Forbered(db.session, valg, fejl)) << fejl;
            PageSetup opsaetning;
            opsaetning.fontPoints = punkter;

            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setResolution(600);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(liggende ? QPageLayout::Landscape : QPageLayout::Portrait);
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            CQtPageDevice enhed(pdf);
            CPageRecorder optager(enhed);
            RecordPages(optager, opsaetning, udskrivning.Koersel());

            int fejlede = 0;
            for (int side = 1; side <= optager.PageCount(); ++side) {
                std::vector<Felt> felter;
                for (const PageOp& op : optager.Page(side))
                    if (op.kind == PageOp::Kind::Text && op.text.find_first_not_of(' ') != std::string::npos)
                        felter.push_back(Placering(enhed, op));
                for (size_t i = 0; i < felter.size(); ++i) {
                    for (size_t j = i + 1; j < felter.size(); ++j) {
                        const Felt& a = felter[i];
                        const Felt& b = felter[j];
                        const bool over = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
                        if (over && ++fejlede <= 3)
                            ADD_FAILURE()
                                << "side " << side << ": \"" << a.tekst << "\" and \"" << b.tekst << "\" overlap";
                    }
                }
            }
            EXPECT_EQ(fejlede, 0);
        }
    }
}

// The measured fault: at the default 12 pt on portrait paper the tax report's eight
// columns are narrower than a six-digit amount. Its amounts are set smaller there; the
// annual accounts, whose one column holds any amount, keep the report font.
TEST_F(OverprintTest, AmountsAreSetSmallerOnlyWhereTheColumnsAreNarrow)
{
    const struct {
        const char* fixture;
        int rapport;
        bool mindre;
    } tilfaelde[] = {{"tax_assets", RapportValg::SkattemaessigAfskrivning, true},
                     {"annual_accounts_assets", RapportValg::Aarsregnskab, false}};
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.fixture);
        TestDb db;
        LoadReportFixture(db, t.fixture);
        RapportValg valg;
        valg.firmaid = 1;
        valg.rapport = t.rapport;
        valg.aar = 2006;
        valg.gruppering = RapportValg::Grupper;
        CRapportUdskrivning udskrivning;
        std::string fejl;
        ASSERT_TRUE(udskrivning.Forbered(db.session, valg, fejl)) << fejl;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        CQtPageDevice enhed(pdf);
        CPageRecorder optager(enhed);
        RecordPages(optager, PageSetup{}, udskrivning.Koersel());
        int smaa = 0, beloeb = 0;
        for (const PageOp& op : optager.Page(1)) {
            if (!ErBeloeb(op.text))
                continue;
            ++beloeb;
            if (op.font == PageFont::Amount)
                ++smaa;
        }
        EXPECT_GT(beloeb, 0);
        EXPECT_EQ(smaa, t.mindre ? beloeb : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, OverprintTest, ::testing::ValuesIn(kRapporter),
                         [](const ::testing::TestParamInfo<Rapport>& info) {
                             return std::string(info.param.fixture) + "_" + std::to_string(info.param.rapport) + "_" +
                                    std::to_string(info.param.gruppering);
                         });
