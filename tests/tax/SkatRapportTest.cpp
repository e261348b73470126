#include "SkatTestDb.h"
#include "reports/ReportFixture.h"

#include "base/CBeloebFormat.h"
#include "print/CRapportKontekst.h"
#include "tax/CSkatRapport.h"

#include "support/Golden.h"
#include "support/SectionPrint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using L = SkatRapportLinie;

// The tax report of a fixture as text pages, printed at 9:05 on 15/6 2006.
using Udskrift = TekstUdskrift;

Udskrift SkatRapport(TestDb& db, const RapportValg& valg, const PageSetup& opsaetning)
{
    return UdskrivSomTekst(db, valg, opsaetning);
}

// An 8 point font on landscape paper: room for a name and eight full amounts.
PageSetup Bred(int bundMm = 10)
{
    PageSetup p;
    p.fontPoints = 8;
    p.bottomMm = bundMm;
    return p;
}

// An 8 point font on portrait paper: the amounts share the room after the name.
PageSetup Smal(int bundMm)
{
    PageSetup p;
    p.fontPoints = 8;
    p.leftMm = 5;
    p.rightMm = 5;
    p.bottomMm = bundMm;
    return p;
}

RapportValg Valg(long firmaid, int gruppering = RapportValg::Aktiver, bool liggende = true)
{
    RapportValg v;
    v.firmaid = firmaid;
    v.rapport = RapportValg::SkattemaessigAfskrivning;
    v.aar = 2006;
    v.gruppering = gruppering;
    v.liggende = liggende;
    return v;
}

std::vector<std::string> Linjer(const std::string& tekst)
{
    std::vector<std::string> linjer;
    std::istringstream in(tekst);
    for (std::string l; std::getline(in, l);)
        linjer.push_back(l);
    return linjer;
}

// The lines that hold a label.
std::vector<std::string> LinjerMed(const std::string& tekst, const std::string& etiket)
{
    std::vector<std::string> ud;
    for (const std::string& l : Linjer(tekst))
        if (l.find(etiket) != std::string::npos)
            ud.push_back(l);
    return ud;
}

// The eight amounts at the end of a printed line (the wide layout keeps them apart).
std::array<double, L::AntalKolonner> Beloeb(const std::string& linje)
{
    std::vector<std::string> ord;
    std::istringstream in(linje);
    for (std::string o; in >> o;)
        ord.push_back(o);
    std::array<double, L::AntalKolonner> b{};
    EXPECT_GE(ord.size(), b.size()) << linje;
    if (ord.size() < b.size())
        return b;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = ParseBeloeb(ord[ord.size() - b.size() + i]);
    return b;
}

struct GoldenCase {
    const char* navn; // folder with expected.txt
    int gruppering;
    bool liggende;
    PageSetup opsaetning;
    int sider;
};

class SkatRapportGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SkatRapportGoldenTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    const Udskrift u = SkatRapport(db, Valg(1, c.gruppering, c.liggende), c.opsaetning);
    EXPECT_EQ(u.sider, c.sider);
    EXPECT_EQ(u.sideForSide, u.tekst) << "every run of the print cycle must write the same lines";

    if (CompareGolden(ReportCaseFolder(c.navn), u.tekst, c.navn, std::string("SkatRapportGoldenTest.*") + c.navn))
        GTEST_SKIP() << "wrote the expected text of " << c.navn;
}

INSTANTIATE_TEST_SUITE_P(Reports, SkatRapportGoldenTest,
                         ::testing::Values(
                             // By assets on landscape paper: sub-assets with their " ialt" line, an asset with
                             // no year of its own, sales with the loss deducted, the gain taxed and neither.
                             GoldenCase{"tax_assets", RapportValg::Aktiver, true, Bred(135), 2},
                             // By groups on portrait paper, where the amounts share the room after the name;
                             // "Udenfor hovedgrupperne" first in each category.
                             GoldenCase{"tax_groups", RapportValg::Grupper, false, Smal(210), 3}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.navn); });

// The sums of the tax years of 2006 of every intangible and tangible asset, sub-assets
// included, against the report's "Ialt" line.
TEST(SkatRapport, TotalsAddUpTheTaxYears)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    const std::string tekst = SkatRapport(db, Valg(1), Bred()).tekst;
    const auto ialt = LinjerMed(tekst, "Ialt ");
    ASSERT_EQ(ialt.size(), 1u) << tekst;
    const auto b = Beloeb(ialt[0]);

    const std::string fra = " FROM skat s JOIN aktiv a ON a.id = s.aktivid LEFT JOIN gruppe g ON g.id = a.hovedgrp"
                            " WHERE s.aar = 2006 AND COALESCE(g.type, a.kategori) IN (0, 1)";
    auto sum = [&](const std::string& udtryk) {
        return std::stod("0" + db.Scalar("SELECT SUM(" + udtryk + ")" + fra));
    };
    EXPECT_NEAR(b[L::Primo], sum("s.primo"), 0.005);
    EXPECT_NEAR(b[L::Salg],
                sum("CASE WHEN a.solgt >= julianday('2006-01-01') - 2415018.5 AND a.solgt < julianday('2007-01-01') - "
                    "2415018.5 THEN a.fsolgt ELSE 0 END"),
                0.005);
    EXPECT_NEAR(b[L::Koeb], sum("s.til"), 0.005);
    EXPECT_NEAR(b[L::Vaerdiregulering], sum("s.op"), 0.005);
    EXPECT_NEAR(b[L::Afskrivning], sum("s.afskriv"), 0.005);
    EXPECT_NEAR(b[L::Ultimo], sum("s.ultimo"), 0.005);
    // The year's movement: what a sale settled at once leaves is the loss or the gain.
    EXPECT_NEAR(b[L::Primo] - b[L::Salg] + b[L::Koeb] + b[L::Vaerdiregulering] - b[L::TabTilFradrag] +
                    b[L::GevinstTilBeskatning] - b[L::Afskrivning],
                b[L::Ultimo], 0.005);
    EXPECT_GT(b[L::TabTilFradrag], 0.0);
    EXPECT_GT(b[L::GevinstTilBeskatning], 0.0);

    // The category totals make up the whole.
    const auto immaterielle = Beloeb(LinjerMed(tekst, "IMMATERIELLE AKTIVER IALT").at(0));
    const auto materielle = Beloeb(LinjerMed(tekst, " MATERIELLE AKTIVER IALT").at(0));
    for (size_t i = 0; i < b.size(); ++i)
        EXPECT_NEAR(immaterielle[i] + materielle[i], b[i], 0.005) << "column " << i;
}

// Only the sub-assets whose action lies before the end of the chosen period have lines;
// the title still names the whole fiscal year.
TEST(SkatRapport, SubAssetAfterThePeriodHasNoLine)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    RapportValg valg = Valg(1);
    valg.periode = 3; // 1. kvartal, up to 1/4-2006
    const std::string tekst = SkatRapport(db, valg, Bred()).tekst;
    EXPECT_NE(tekst.find("Skattemæssig afskrivning for 2006\n"), std::string::npos) << tekst;
    EXPECT_EQ(LinjerMed(tekst, " + opskrivning").size(), 1u) << tekst;
    EXPECT_TRUE(LinjerMed(tekst, " + nyanskaffelse").empty()) << tekst;
    EXPECT_EQ(LinjerMed(tekst, "Lastbil ialt").size(), 1u) << tekst;
    // Kundekartotek has no year of its own and no sub-asset yet: no line at all.
    EXPECT_TRUE(LinjerMed(tekst, "Kundekartotek").empty()) << tekst;
    const auto lastbil = Beloeb(LinjerMed(tekst, "Lastbil ialt").at(0));
    EXPECT_NEAR(lastbil[L::Koeb], 6000.0, 0.005);
    EXPECT_NEAR(lastbil[L::Ultimo], 168750.0 + 4500.0, 0.005);
}

// A company whose chosen assets are all financial prints the heads and zero totals.
TEST(SkatRapport, FinancialAssetsAreLeftOut)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    RapportValg valg = Valg(1);
    valg.aktiver = std::vector<long>{6};
    const std::string tekst = SkatRapport(db, valg, Bred()).tekst;
    EXPECT_NE(tekst.find("Skattemæssig afskrivning for 2006 for 1 ud af 9 aktiver"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Aktier"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("AKTIVER"), std::string::npos) << tekst;
    const auto ialt = LinjerMed(tekst, "Ialt ");
    ASSERT_EQ(ialt.size(), 1u) << tekst;
    for (double v : Beloeb(ialt[0]))
        EXPECT_EQ(v, 0.0);
}

// Under groups, a deselected group's assets are left out; assets without a group stay.
TEST(SkatRapport, DeselectedGroupIsLeftOut)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    RapportValg valg = Valg(1, RapportValg::Grupper);
    valg.grupper = std::vector<long>{3, 6};
    const std::string tekst = SkatRapport(db, valg, Bred()).tekst;
    EXPECT_NE(tekst.find("for 2 ud af 13 hovedgrupper"), std::string::npos) << tekst;
    EXPECT_EQ(LinjerMed(tekst, "Udenfor hovedgrupperne ialt").size(), 2u) << tekst;
    EXPECT_EQ(LinjerMed(tekst, "Erhvervede rettigheder ialt").size(), 1u) << tekst;
    EXPECT_EQ(LinjerMed(tekst, "Produktionsanlæg og maskiner ialt").size(), 1u) << tekst;
    EXPECT_EQ(tekst.find("Goodwill"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Lastbil"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Varebil"), std::string::npos) << tekst;
}

// The additions of the year are recomputed from the purchase and the improvements of the
// year when there are improvements in the year that do not cancel out; otherwise the
// stored additions of the year stand.
TEST(SkatRapport, AdditionsOfTheYear)
{
    struct Case {
        const char* navn;
        std::vector<CAktion> aktioner;
        double koeb;
    };
    const Case cases[] = {
        {"forbedring i aaret", {SkatTestDb::Forbedring(D(2006, 9, 1), 2000.0)}, 26000.0},
        {"forbedringer der gaar ud med hinanden",
         {SkatTestDb::Forbedring(D(2006, 5, 1), 2000.0), SkatTestDb::Forbedring(D(2006, 9, 1), -2000.0)},
         30000.0},
        {"forbedring aaret efter", {SkatTestDb::Forbedring(D(2007, 1, 1), 2000.0)}, 30000.0},
        {"opskrivning i aaret",
         {SkatTestDb::Forbedring(D(2006, 9, 1), 2000.0, CAktion::kIngenRef, CAktion::Opskrivning)},
         30000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.navn);
        SkatTestDb t;
        const long id = t.NytAktiv(D(2006, 4, 1), 24000.0, -1, c.aktioner);
        // A stored additions value that no rule gives, to tell which one is printed.
        t.NytSkatAar(id, 2006, 0.0, 0.0, 1000.0, 29000.0, 30000.0);
        const std::string tekst = SkatRapport(t.db, Valg(t.firmaid), Bred()).tekst;
        const auto linjer = LinjerMed(tekst, " Aktiv ");
        ASSERT_EQ(linjer.size(), 1u) << tekst;
        const auto b = Beloeb(linjer[0]);
        EXPECT_NEAR(b[L::Koeb], c.koeb, 0.005);
        EXPECT_NEAR(b[L::Ultimo], c.koeb - 1000.0, 0.005);
    }
}
} // namespace
