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

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every report is laid out on an A4 PDF at 600 dpi with the report font at 8, 12 and
// 24 points, on portrait and landscape paper. No word may be drawn over another or
// outside the printable area, and no word may be cut: every word on the page is a word
// the report prints on a sheet wide enough for all of it (or the part of one broken
// with a hyphen, or a page number). A table is set in one size, never below 7 points:
// the amounts of a line are as large as the text beside them. Each amount counts as
// wide as the widest an amount can be (-99.999.999,99), so that what passes here passes
// for any figures; names are made long, as users write them.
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

// The PDF device, remembering the size the table is set in.
class MaaltEnhed : public CQtPageDevice {
public:
    using CQtPageDevice::CQtPageDevice;
    void SetFonts(const std::string& face, int normalPoints, int headingPoints) override
    {
        tabelPunkter = normalPoints;
        CQtPageDevice::SetFonts(face, normalPoints, headingPoints);
    }
    void SetAmountPoints(int points) override
    {
        tabelPunkter = points;
        CQtPageDevice::SetAmountPoints(points);
    }
    int tabelPunkter = 0;
};

// The words of a text: each with its box, from the top of its line down one line of its
// font. A right-aligned amount counts as wide as the widest.
std::vector<Felt> Ord(IPageDevice& d, const PageOp& op)
{
    std::vector<Felt> ud;
    size_t i = 0;
    while ((i = op.text.find_first_not_of(' ', i)) != std::string::npos) {
        const size_t slut = std::min(op.text.find(' ', i), op.text.size());
        Felt f;
        f.tekst = op.text.substr(i, slut - i);
        f.x0 = op.x1 + d.TextWidth(op.font, op.text.substr(0, i));
        f.x1 = op.x1 + d.TextWidth(op.font, op.text.substr(0, slut));
        if (op.rightAligned && ErBeloeb(f.tekst))
            f.x0 = std::min(f.x0, f.x1 - d.TextWidth(op.font, kBredesteBeloeb));
        f.y0 = op.y1;
        f.y1 = op.y1 + d.CharHeight(op.font);
        ud.push_back(f);
        i = slut;
    }
    return ud;
}

struct Udlaeg {
    std::vector<std::vector<PageOp>> sider;
    int tabelPunkter = 0;
    int venstre = 0, hoejre = 0, top = 0, bund = 0;
};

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

    // Lays a report out on a PDF sheet and checks each page with tjek.
    static void LaegUd(CDbSession& session, const Rapport& r, int punkter, bool liggende, const QPageSize& ark,
                       const std::function<void(MaaltEnhed&, const Udlaeg&)>& tjek)
    {
        RapportValg valg;
        valg.firmaid = 1;
        valg.rapport = r.rapport;
        valg.aar = 2006;
        valg.gruppering = r.gruppering;
        valg.liggende = liggende;
        CRapportUdskrivning udskrivning;
        std::string fejl;
        ASSERT_TRUE(udskrivning.Forbered(session, valg, fejl)) << fejl;
        PageSetup opsaetning;
        opsaetning.fontPoints = punkter;

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pdf.setPageSize(ark);
        pdf.setPageOrientation(liggende ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        MaaltEnhed enhed(pdf);
        CPageRecorder optager(enhed);
        RecordPages(optager, opsaetning, udskrivning.Koersel());
        Udlaeg u;
        for (int side = 1; side <= optager.PageCount(); ++side)
            u.sider.push_back(optager.Page(side));
        u.tabelPunkter = enhed.tabelPunkter;
        // The margins as the page writer works them out: whole device units per millimetre.
        const int vandret = enhed.PageWidth() / enhed.PageWidthMm();
        const int lodret = enhed.PageHeight() / enhed.PageHeightMm();
        u.venstre = vandret * opsaetning.leftMm;
        u.hoejre = enhed.PageWidth() - vandret * opsaetning.rightMm;
        u.top = lodret * opsaetning.topMm;
        u.bund = enhed.PageHeight() - lodret * opsaetning.bottomMm;
        tjek(enhed, u);
    }
};

// A word of the narrow page is a word of the wide one, or a part of one that a line
// broke with a hyphen (the part before it with the hyphen, the rest), or a page number.
bool HeltOrd(const std::string& ord, const std::set<std::string>& alle, int sider)
{
    // The print time of the header line may have moved on since the wide sheet.
    static const std::regex tid("\\d{1,2}:\\d\\d");
    if (alle.count(ord) || std::regex_match(ord, tid))
        return true;
    if (ord.find_first_not_of("0123456789") == std::string::npos && ord.size() < 4 && std::stoi(ord) <= sider)
        return true;
    for (const std::string& a : alle) {
        if (ord.size() > 1 && ord.back() == '-' && a.compare(0, ord.size() - 1, ord, 0, ord.size() - 1) == 0)
            return true;
        if (a.size() > ord.size() && a.compare(a.size() - ord.size(), ord.size(), ord) == 0)
            return true;
    }
    return false;
}
} // namespace

TEST_P(OverprintTest, NoWordOverlapsAnotherCrossesTheMarginsOrIsCut)
{
    const Rapport& r = GetParam();
    TestDb db;
    LoadReportFixture(db, r.fixture);
    ASSERT_EQ(db.session.Db().Exec(
                  "UPDATE aktiv SET navn = navn || ' med udstyr, tilbehør og reservedele fra leverandøren';"
                  "UPDATE gruppe SET navn = substr(navn || ' med tilhørende udstyr og installationer', 1, 70);"),
              0);

    // Every word the report prints, from a sheet so wide that nothing needs to give way.
    std::set<std::string> alle;
    LaegUd(db.session, r, 8, true, QPageSize(QSizeF(2000, 1000), QPageSize::Millimeter),
           [&](MaaltEnhed& enhed, const Udlaeg& u) {
               for (const auto& side : u.sider)
                   for (const PageOp& op : side)
                       if (op.kind == PageOp::Kind::Text)
                           for (const Felt& f : Ord(enhed, op)) {
                               alle.insert(f.tekst);
                               // A label that takes lines of its own leaves its leader dots.
                               alle.insert(f.tekst.substr(0, f.tekst.find_last_not_of('.') + 1));
                           }
           });
    ASSERT_FALSE(alle.empty());

    for (int punkter : {8, 12, 24}) {
        for (bool liggende : {false, true}) {
            SCOPED_TRACE(std::to_string(punkter) + " pt " + (liggende ? "liggende" : "stående"));
            LaegUd(db.session, r, punkter, liggende, QPageSize(QPageSize::A4), [&](MaaltEnhed& enhed, const Udlaeg& u) {
                EXPECT_GE(u.tabelPunkter, std::min(punkter, 7));
                EXPECT_LE(u.tabelPunkter, punkter);
                int fejlede = 0;
                auto fejl = [&fejlede](int side, const std::string& hvad) {
                    if (++fejlede <= 5)
                        ADD_FAILURE() << "side " << side << ": " << hvad;
                };
                const int sider = static_cast<int>(u.sider.size());
                for (int s = 1; s <= sider; ++s) {
                    std::vector<Felt> felter;
                    std::map<int, PageFont> linieSkrift;
                    for (const PageOp& op : u.sider[static_cast<size_t>(s - 1)]) {
                        if (op.kind != PageOp::Kind::Text || op.text.find_first_not_of(' ') == std::string::npos)
                            continue;
                        // The amounts of a line are set as the text beside them.
                        if (op.font != PageFont::Heading) {
                            const auto [it, ny] = linieSkrift.emplace(op.y1, op.font);
                            if (!ny && it->second != op.font)
                                fejl(s, "\"" + op.text + "\" is set in another size than its line");
                        }
                        for (const Felt& f : Ord(enhed, op)) {
                            if (f.x0 < u.venstre || f.x1 > u.hoejre || f.y0 < u.top || f.y1 > u.bund)
                                fejl(s, "\"" + f.tekst + "\" crosses the margins (" + std::to_string(f.x0) + "-" +
                                            std::to_string(f.x1) + " of " + std::to_string(u.venstre) + "-" +
                                            std::to_string(u.hoejre) + ")");
                            if (!HeltOrd(f.tekst, alle, sider))
                                fejl(s, "\"" + f.tekst + "\" is cut");
                            felter.push_back(f);
                        }
                    }
                    for (size_t i = 0; i < felter.size(); ++i) {
                        for (size_t j = i + 1; j < felter.size(); ++j) {
                            const Felt& a = felter[i];
                            const Felt& b = felter[j];
                            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                                fejl(s, "\"" + a.tekst + "\" and \"" + b.tekst + "\" overlap");
                        }
                    }
                }
                EXPECT_EQ(fejlede, 0);
            });
        }
    }
}

// The measured fault: at the default 12 pt on portrait paper the tax report's eight
// columns are narrower than a six-digit amount. The whole table is set smaller there,
// names and amounts alike, at 7 points or more; the annual accounts, whose one column
// holds any amount, keep the report font.
TEST_F(OverprintTest, ANarrowTableIsSetSmallerAsAWholeNeverBelowSevenPoints)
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
        LaegUd(db.session, {t.fixture, t.rapport, RapportValg::Grupper}, 12, false, QPageSize(QPageSize::A4),
               [&](MaaltEnhed&, const Udlaeg& u) {
                   int smaa = 0, beloeb = 0, navne = 0;
                   for (const PageOp& op : u.sider.front()) {
                       if (op.kind != PageOp::Kind::Text)
                           continue;
                       if (ErBeloeb(op.text)) {
                           ++beloeb;
                           smaa += op.font == PageFont::Amount;
                       } else if (op.font == PageFont::Amount) {
                           ++navne;
                       }
                   }
                   EXPECT_GT(beloeb, 0);
                   EXPECT_EQ(smaa, t.mindre ? beloeb : 0);
                   EXPECT_EQ(navne > 0, t.mindre);
                   if (t.mindre) {
                       EXPECT_GE(u.tabelPunkter, 7);
                       EXPECT_LT(u.tabelPunkter, 12);
                   }
               });
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, OverprintTest, ::testing::ValuesIn(kRapporter),
                         [](const ::testing::TestParamInfo<Rapport>& info) {
                             return std::string(info.param.fixture) + "_" + std::to_string(info.param.rapport) + "_" +
                                    std::to_string(info.param.gruppering);
                         });
