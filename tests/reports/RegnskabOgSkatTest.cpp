#include "SektionUdskrift.h"

#include "base/CBeloebFormat.h"
#include "reports/CRegnskabOgSkat.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// The asset list's company with tax years for 2006 (and 2005 for the Traktor).
void LaesFixture(TestDb& db)
{
    LoadReportFixture(db, "book_and_tax_assets");
}

RapportValg Valg(int rapport, int gruppering = RapportValg::Aktiver, int periode = 0)
{
    RapportValg v;
    v.firmaid = 1;
    v.rapport = rapport;
    v.aar = 2006;
    v.periode = periode;
    v.gruppering = gruppering;
    return v;
}

constexpr TestArk kLiggende{297, 210, 8};

// The one line that holds a text; fails when there is not exactly one.
std::string Linje(const std::string& tekst, const std::string& stykke)
{
    const std::vector<std::string> l = LinjerMed(tekst, stykke);
    EXPECT_EQ(l.size(), 1u) << stykke << "\n" << tekst;
    return l.empty() ? std::string() : l.front();
}

struct GoldenCase {
    const char* navn;
    int gruppering;
    TestArk ark;
    int sider;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.navn;
}

class RegnskabOgSkatGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RegnskabOgSkatGoldenTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    TestDb db;
    LaesFixture(db);
    const SektionUdskrift u = UdskrivSektion(db, Valg(RapportValg::RegnskabOgSkat, c.gruppering), c.ark);
    EXPECT_EQ(u.sider, c.sider);
    EXPECT_EQ(u.sideForSide, u.tekst) << "every run of the print cycle must write the same lines";
    if (CompareGolden(ReportCaseFolder(c.navn), u.tekst, c.navn, std::string("RegnskabOgSkatGoldenTest.*") + c.navn))
        GTEST_SKIP() << "wrote the expected text of " << c.navn;
}

INSTANTIATE_TEST_SUITE_P(Reports, RegnskabOgSkatGoldenTest,
                         ::testing::Values(
                             // By assets on a narrow page: parts with a total, the write-up and the Lift without a
                             // tax year marked, the sold Varebil with its remaining tax balance, the shares with a
                             // book value only.
                             GoldenCase{"book_and_tax_assets", RapportValg::Aktiver, TestArk{210, 297, 8}, 1},
                             // By groups on short landscape sheets: one line per main group, the parts without a
                             // tax year under their group's line, the column header repeated on page 2.
                             GoldenCase{"book_and_tax_groups", RapportValg::Grupper, TestArk{297, 70, 8}, 2},
                             // By groups and subgroups: a line per subgroup and a total per main group.
                             GoldenCase{"book_and_tax_subgroups", RapportValg::GrupperOgUndergrupper, kLiggende, 1}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.navn); });

// Worked out by hand from the fixture, at 22 %: e.g. the Traktor's tax balance
// 150.000 + 12.000 improvement - 25 % = 121.500 against its book value 192.000 gives a
// difference of 70.500 and deferred tax of 15.510.
TEST(RegnskabOgSkat, FiguresWorkedOutByHand)
{
    TestDb db;
    LaesFixture(db);
    const std::string t = UdskrivSektion(db, Valg(RapportValg::RegnskabOgSkat), kLiggende).tekst;
    const struct {
        const char* linje;
        std::vector<std::string> beloeb;
    } raekker[] = {
        {"1      Traktor    ", {"192.000,00", "121.500,00", "70.500,00", "15.510,00"}},
        {"+ opskrivning", {"25.000,00"}},
        {"Traktor ialt", {"217.000,00", "121.500,00", "70.500,00", "15.510,00"}},
        {"Gammel harve", {"0,00", "750,00", "-750,00", "-165,00"}},
        {"Kontorinventar ialt", {"19.600,00", "20.062,50", "-462,50", "-101,75"}},
        {"Varebil", {"0,00", "7.500,00", "-7.500,00", "-1.650,00"}},
        {"Kopimaskine", {"0,00", "0,00", "0,00", "0,00"}},
        {"Lift", {"18.000,00"}},
        {"Kaffemaskine", {"4.000,00", "0,00", "4.000,00", "880,00"}},
        {"Aktier", {"110.000,00"}},
        {"IMMATERIELLE AKTIVER IALT", {"36.000,00", "33.750,00", "2.250,00", "495,00"}},
        {" MATERIELLE AKTIVER IALT", {"296.100,00", "192.000,00", "61.100,00", "13.442,00"}},
        {"FINANSIELLE AKTIVER IALT", {"110.000,00"}},
        {"Ialt", {"442.100,00", "225.750,00", "63.350,00", "13.937,00"}},
    };
    for (const auto& r : raekker)
        EXPECT_EQ(BeloebI(Linje(t, r.linje)), r.beloeb) << r.linje;
    // The parts without a tax year say so; the asset sold in 2005 of another company and the
    // asset bought after the year are not on it.
    EXPECT_EQ(LinjerMed(t, "intet skatteår").size(), 2u);
    EXPECT_NE(Linje(t, "Lift").find("intet skatteår"), std::string::npos);
    EXPECT_TRUE(LinjerMed(t, "Nyt lager").empty());
    EXPECT_TRUE(LinjerMed(t, "Naboens").empty());
    EXPECT_NE(t.find("Udskudt skat beregnet med 22 % af forskellen."), std::string::npos);
}

// The book values add up to the asset list's, the tax values to the tax report's, whatever
// the grouping; a part of the year chosen still gives the values at the year's end.
TEST(RegnskabOgSkat, TotalsMatchTheAssetListAndTheTaxReport)
{
    TestDb db;
    LaesFixture(db);
    const std::vector<std::string> liste =
        BeloebI(Linje(UdskrivSektion(db, Valg(RapportValg::Aktivliste), kLiggende).tekst, "Ialt"));
    const std::vector<std::string> skat =
        BeloebI(Linje(UdskrivSektion(db, Valg(RapportValg::SkattemaessigAfskrivning), kLiggende).tekst, "Ialt"));
    ASSERT_EQ(liste.size(), 5u);
    ASSERT_EQ(skat.size(), 8u);
    for (const auto& [gruppering, periode] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << "grouping " << gruppering << ", period " << periode);
        const std::string t =
            UdskrivSektion(db, Valg(RapportValg::RegnskabOgSkat, gruppering, periode), kLiggende).tekst;
        const std::vector<std::string> ialt = BeloebI(Linje(t, "Ialt"));
        ASSERT_EQ(ialt.size(), 4u);
        EXPECT_EQ(ialt[0], liste[4]);
        EXPECT_EQ(ialt[1], skat[7]);
        EXPECT_EQ(ialt[2], "63.350,00");
    }
}

TEST(RegnskabOgSkat, DeferredTaxAtTheChosenRate)
{
    TestDb db;
    LaesFixture(db);
    RapportValg valg = Valg(RapportValg::RegnskabOgSkat);
    valg.udskudtSkatPct = 25.5;
    const std::string t = UdskrivSektion(db, valg, kLiggende).tekst;
    EXPECT_EQ(BeloebI(Linje(t, "Ialt")).back(), "16.154,25");
    EXPECT_NE(t.find("Udskudt skat beregnet med 25,5 % af forskellen."), std::string::npos);
}

TEST(RegnskabOgSkat, RateText)
{
    EXPECT_EQ(CRegnskabOgSkat::SatsTekst(22.0), "22 %");
    EXPECT_EQ(CRegnskabOgSkat::SatsTekst(22.5), "22,5 %");
    EXPECT_EQ(CRegnskabOgSkat::SatsTekst(0.0), "0 %");
}
} // namespace
