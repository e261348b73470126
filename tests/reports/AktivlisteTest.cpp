#include "SektionUdskrift.h"

#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/AktivBeloeb.h"
#include "print/CRapportPeriode.h"
#include "print/CTextPageDevice.h"
#include "print/CUdskrift.h"
#include "reports/CAfgangsliste.h"
#include "reports/CAktivliste.h"
#include "reports/CListeAfsnit.h"
#include "reports/CTilgangsliste.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {
constexpr const char* kFixture = "asset_list_assets";

RapportValg Valg(int rapport, int aar = 2006, int periode = 0, int gruppering = 0)
{
    RapportValg v;
    v.firmaid = 1;
    v.rapport = rapport;
    v.aar = aar;
    v.periode = periode;
    v.gruppering = gruppering;
    return v;
}

// The five columns of the asset list from a sum of period amounts.
std::vector<std::string> AktivlisteKolonner(const AktivBeloeb& b)
{
    CBeloebFormat fmt;
    const double anskaffelse = b[0] + b[1] - b[2];
    const double opskrivning = b[3] - b[4] + b[5];
    return {fmt.Format(anskaffelse), fmt.Format(opskrivning), fmt.Format(b[6]), fmt.Format(b[8] + b[9] - b[7]),
            fmt.Format(anskaffelse + opskrivning - (b[6] - b[7] + b[8] + b[9]))};
}

struct TotalRaekke {
    const char* navn;
    int periode;
    std::vector<long> materielle; // the materielle assets and sub-assets the list holds
    std::vector<long> andre;      // the immaterielle and finansielle ones
};

void PrintTo(const TotalRaekke& r, std::ostream* os)
{
    *os << r.navn;
}

class AktivlisteTotalTest : public ::testing::TestWithParam<TotalRaekke> {};

// The totals of the list are the period amounts of exactly the assets held at the end of
// the period, each part counted once.
TEST_P(AktivlisteTotalTest, TotalsAreThePeriodAmountsOfTheHeldAssets)
{
    const TotalRaekke& r = GetParam();
    TestDb db;
    LoadReportFixture(db, kFixture);
    CRapportPeriode periode;
    ASSERT_TRUE(CRapportPeriode::For(2006, 0, r.periode, periode));
    CAktivTabel tabel(db.session);
    auto sum = [&](const std::vector<long>& ids) {
        AktivBeloeb s;
        for (long id : ids) {
            CAktiv a;
            EXPECT_TRUE(tabel.Load(id, a)) << id;
            AktivBeloeb::LaegTil(tabel.Afskrivninger(), tabel.Aktioner(), a, periode, s);
        }
        return s;
    };
    const AktivBeloeb materielle = sum(r.materielle);
    AktivBeloeb alle = sum(r.andre);
    alle += materielle;

    const std::string tekst = UdskrivSektion(db, Valg(RapportValg::Aktivliste, 2006, r.periode)).tekst;
    const auto materielLinje = LinjerMed(tekst, "MATERIELLE AKTIVER IALT");
    const auto ialtLinje = LinjerMed(tekst, "    Ialt ");
    ASSERT_EQ(materielLinje.size(), 2u) << tekst; // IMMATERIELLE ... IALT holds the text too
    ASSERT_EQ(ialtLinje.size(), 1u) << tekst;
    EXPECT_EQ(BeloebI(materielLinje[1]), AktivlisteKolonner(materielle)) << materielLinje[1];
    EXPECT_EQ(BeloebI(ialtLinje[0]), AktivlisteKolonner(alle)) << ialtLinje[0];
}

INSTANTIATE_TEST_SUITE_P(Reports, AktivlisteTotalTest,
                         ::testing::Values(TotalRaekke{"WholeYear", 0, {1, 51, 2, 3, 4, 52, 9, 10, 11}, {7, 8}},
                                           // The van sold on 30/6 is gone at the end of June; the
                                           // coffee machine of 1/7 is not yet there.
                                           TotalRaekke{"FirstHalf", 1, {1, 51, 2, 3, 4, 52, 9, 10}, {7, 8}}),
                         [](const auto& info) { return std::string(info.param.navn); });

struct ListeRaekke {
    const char* navn;
    int rapport;
    int aar;
    std::vector<std::string> med;
    std::vector<std::string> uden;
};

void PrintTo(const ListeRaekke& r, std::ostream* os)
{
    *os << r.navn;
}

class ListeIndholdTest : public ::testing::TestWithParam<ListeRaekke> {};

// Which assets each list holds for a year, by their names.
TEST_P(ListeIndholdTest, HoldsTheAssetsOfItsKind)
{
    const ListeRaekke& r = GetParam();
    TestDb db;
    LoadReportFixture(db, kFixture);
    const std::string tekst = UdskrivSektion(db, Valg(r.rapport, r.aar), TestArk{297, 210, 8}).tekst;
    for (const std::string& navn : r.med)
        EXPECT_FALSE(LinjerMed(tekst, " " + navn + " ").empty()) << navn << " missing in\n" << tekst;
    for (const std::string& navn : r.uden)
        EXPECT_TRUE(LinjerMed(tekst, " " + navn + " ").empty()) << navn << " listed in\n" << tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ListeIndholdTest,
    ::testing::Values(
        // Held at the end of 2006: the lift sold on 1/1-2007 is, the van sold on 30/6 and
        // the copier sold on 1/1-2006 are not.
        ListeRaekke{"AssetList",
                    RapportValg::Aktivliste,
                    2006,
                    {"Traktor", "Plov", "Gammel harve", "Kontorinventar", "Software", "Aktier i datterselskab", "Lift",
                     "Kompressor", "Kaffemaskine"},
                    {"Varebil", "Kopimaskine", "Nyt lager", "Naboens traktor"}},
        // Bought, improved or written up in 2006; a write-down alone does not count.
        ListeRaekke{"Additions",
                    RapportValg::Tilgangsliste,
                    2006,
                    {"Traktor", "Plov", "Kontorinventar", "Aktier i datterselskab", "Kaffemaskine"},
                    {"Kompressor", "Gammel harve", "Software", "Lift", "Varebil", "Kopimaskine", "Nyt lager"}},
        // Sold in 2006: the copier sold on its first day is; the lift sold on the first day
        // of 2007 belongs to that year.
        ListeRaekke{"Disposals2006",
                    RapportValg::Afgangsliste,
                    2006,
                    {"Varebil", "Kopimaskine"},
                    {"Lift", "Traktor", "Kompressor"}},
        ListeRaekke{"Disposals2007", RapportValg::Afgangsliste, 2007, {"Lift"}, {"Varebil", "Kopimaskine"}}),
    [](const auto& info) { return std::string(info.param.navn); });

TEST(Aktivliste, AssetWithWriteUpHeldApartPrintsThreeLines)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    const std::string tekst = UdskrivSektion(db, Valg(RapportValg::Aktivliste)).tekst;
    const auto traktor = LinjerMed(tekst, "    1      ");
    ASSERT_EQ(traktor.size(), 3u) << tekst;
    EXPECT_NE(traktor[0].find("Traktor"), std::string::npos);
    EXPECT_NE(traktor[1].find(" + opskrivning"), std::string::npos);
    EXPECT_NE(traktor[2].find("Traktor ialt"), std::string::npos);
    EXPECT_EQ(BeloebI(traktor[2]),
              (std::vector<std::string>{"342.000,00", "0,00", "72.000,00", "53.000,00", "217.000,00"}));
}

TEST(Aktivliste, OnlyMaterielleAssetsGiveOnlyTheirHeadingAndTotal)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    RapportValg valg = Valg(RapportValg::Aktivliste);
    valg.aktiver = std::vector<long>{1, 2, 9};
    const std::string tekst = UdskrivSektion(db, valg).tekst;
    EXPECT_EQ(LinjerMed(tekst, "MATERIELLE AKTIVER").size(), 2u) << tekst;
    EXPECT_TRUE(LinjerMed(tekst, "IMMATERIELLE").empty()) << tekst;
    EXPECT_TRUE(LinjerMed(tekst, "FINANSIELLE").empty()) << tekst;
    const auto total = LinjerMed(tekst, "MATERIELLE AKTIVER IALT");
    const auto ialt = LinjerMed(tekst, "    Ialt ");
    ASSERT_EQ(total.size(), 1u);
    ASSERT_EQ(ialt.size(), 1u);
    EXPECT_EQ(BeloebI(total[0]), BeloebI(ialt[0]));
}

TEST(Afgangsliste, SubAssetLineHasNoSalePriceAndItsOwnStoredDepreciation)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    const std::string tekst = UdskrivSektion(db, Valg(RapportValg::Afgangsliste), TestArk{297, 210, 8}).tekst;
    const auto under = LinjerMed(tekst, " + opskrivning");
    ASSERT_EQ(under.size(), 1u) << tekst;
    // Cost 20.000 leaving, six months of 400 in 2006, 18 months stored in all.
    EXPECT_EQ(BeloebI(under[0]),
              (std::vector<std::string>{"20.000,00", "0,00", "2.400,00", "7.200,00", "12.800,00", "0,00", "0,00"}));
    EXPECT_NE(under[0].find("30/06-06"), std::string::npos) << under[0];
    const auto varebil = LinjerMed(tekst, "Varebil ialt");
    ASSERT_EQ(varebil.size(), 1u);
    EXPECT_EQ(BeloebI(varebil[0]), (std::vector<std::string>{"200.000,00", "0,00", "20.400,00", "124.200,00",
                                                             "75.800,00", "90.000,00", "14.200,00"}));
}

struct PositionRaekke {
    const char* navn;
    const CListeAfsnit::Skabelon* skabelon;
    int breddeMm;
    bool bred;
};

void PrintTo(const PositionRaekke& r, std::ostream* os)
{
    *os << r.navn;
}

class ListePositionTest : public ::testing::TestWithParam<PositionRaekke> {};

// On a wide page the amount columns stand one amount width apart up to the right edge;
// on a narrow one they share the space right of the date column in equal steps.
TEST_P(ListePositionTest, AmountColumnsFillTheLine)
{
    const PositionRaekke& r = GetParam();
    CTextPageDevice enhed(r.breddeMm, 210);
    PageSetup opsaetning;
    opsaetning.fontPoints = 8;
    CUdskrift u(enhed, opsaetning, true);
    const CListeAfsnit::Skabelon& s = *r.skabelon;
    const int W = u.PrintableWidth();
    for (int gruppering = 0; gruppering < 3; ++gruppering) {
        const auto p = CListeAfsnit::Positioner(u, s, gruppering);
        EXPECT_EQ(p[0], u.TextWidth(std::string(static_cast<size_t>(gruppering), ' ')));
        EXPECT_EQ(p[1] - p[0], u.TextWidth("123456 "));
        // The right edges of the amount columns, the last at the printable width.
        std::vector<int> kanter;
        for (int i = 0; i < s.kolonner - 1; ++i)
            kanter.push_back(p[static_cast<size_t>(3 + i)]);
        kanter.push_back(W);
        for (size_t i = static_cast<size_t>(3 + s.kolonner - 1); i < p.size(); ++i)
            EXPECT_EQ(p[i], 0) << "p" << i;
        if (r.bred) {
            const int a = u.TextWidth(s.beloeb);
            EXPECT_EQ(p[3] - p[2], u.TextWidth(s.foersteKolonne));
            for (size_t i = 1; i < kanter.size(); ++i)
                EXPECT_EQ(kanter[i] - kanter[i - 1], a) << "column " << i;
        } else {
            EXPECT_EQ(p[2] - p[1], u.TextWidth("En traktor og en plov"));
            const int start = CListeAfsnit::BeloebStart(u, p);
            const double trin = (W - start) * s.trin;
            int forrige = start;
            // Each position is cut to whole units, so the last column takes what the cuts left.
            for (size_t i = 0; i < kanter.size(); ++i) {
                const double tolerance = i + 1 < kanter.size() ? 1.0 : s.kolonner;
                EXPECT_NEAR(kanter[i] - forrige, trin, tolerance) << "column " << i;
                forrige = kanter[i];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ListePositionTest,
                         ::testing::Values(PositionRaekke{"AssetListNarrow", &CAktivliste::kSkabelon, 210, false},
                                           PositionRaekke{"AssetListWide", &CAktivliste::kSkabelon, 297, true},
                                           PositionRaekke{"AdditionsNarrow", &CTilgangsliste::kSkabelon, 150, false},
                                           PositionRaekke{"AdditionsWide", &CTilgangsliste::kSkabelon, 210, true},
                                           PositionRaekke{"DisposalsNarrow", &CAfgangsliste::kSkabelon, 210, false},
                                           PositionRaekke{"DisposalsWide", &CAfgangsliste::kSkabelon, 297, true}),
                         [](const auto& info) { return std::string(info.param.navn); });
} // namespace
