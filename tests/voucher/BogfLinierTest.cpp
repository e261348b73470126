#include "reports/ReportFixture.h"

#include "print/CRapportPeriode.h"
#include "voucher/BogfLinier.h"
#include "voucher/CBogfKontoOpslag.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
// A voucher line in a form a failing comparison can show.
std::string Tekst(const CBogfLinie& l)
{
    std::ostringstream s;
    s << l.nr << " " << l.navn << " type " << l.type << " kat " << l.kategori << " " << l.beloeb << " "
      << (l.debet ? "D " : "K ") << l.konto;
    return s.str();
}

struct Forventet {
    int nr;
    const char* navn;
    int type;
    int kategori;
    double beloeb;
    bool debet;
    const char* konto;
};

std::vector<std::string> Tekster(const std::vector<Forventet>& f)
{
    std::vector<std::string> ud;
    for (const Forventet& e : f) {
        CBogfLinie l;
        l.nr = e.nr;
        l.navn = e.navn;
        l.type = e.type;
        l.kategori = e.kategori;
        l.beloeb = e.beloeb;
        l.debet = e.debet;
        l.konto = e.konto;
        ud.push_back(Tekst(l));
    }
    return ud;
}

std::vector<std::string> Tekster(const std::vector<CBogfLinie>& linier)
{
    std::vector<std::string> ud;
    for (const CBogfLinie& l : linier)
        ud.push_back(Tekst(l));
    return ud;
}

class BogfLinierTest : public ::testing::Test {
protected:
    void SetUp() override { LoadReportFixture(db, "voucher_assets"); }
    std::vector<CBogfLinie> Linier(int periode)
    {
        std::vector<CBogfLinie> linier;
        std::string fejl;
        EXPECT_TRUE(BogfLinier(db.session, 1, 2006, periode, linier, fejl)) << fejl;
        return linier;
    }
    TestDb db;
};

constexpr int A = CBogfLinie::kAfskrivning;
constexpr int O = CBogfLinie::kOpskrivning;
constexpr int N = CBogfLinie::kNedskrivning;

// The whole year 2006 of the fixture, worked out by hand from its rows: in asset order, per
// asset depreciation, write-up, write-down, each debit before credit.
TEST_F(BogfLinierTest, WholeYearGivesThePostingsOfEveryAssetWithAccounts)
{
    const std::vector<Forventet> forventet = {
        // Personbiler: its own balance account, company 1's operating account of group 7 over
        // the common one, the common write-up account of group 7.
        {1, "Varebil", A, 1, 12000, true, "2760"},
        {1, "Varebil", A, 1, 12000, false, "5210"},
        {1, "Varebil", O, 1, 6000, true, "5210"},
        {1, "Varebil", O, 1, 6000, false, "6800"},
        // Lastbiler has no accounts: all from group 7; nine months from April.
        {2, "Lastbil", A, 1, 18000, true, "2760"},
        {2, "Lastbil", A, 1, 18000, false, "5200"},
        {2, "Lastbil", N, 1, 5000, true, "2760"},
        {2, "Lastbil", N, 1, 5000, false, "5200"},
        // Værktøj knows only the operating account: the debit line alone.
        {3, "Båndsav", A, 1, 3000, true, "2740"},
        // The later of two common operating accounts; the write-up in the sub-asset is not
        // a write-up of the patent.
        {4, "Patent", A, 0, 2400, true, "2705"},
        {4, "Patent", A, 0, 2400, false, "5100"},
        // No operating account: the write-down has only its credit line.
        {5, "Aktier", O, 2, 10000, true, "5300"},
        {5, "Aktier", O, 2, 10000, false, "6900"},
        {5, "Aktier", N, 2, 2000, false, "5300"},
        // Sold on the first day after the period.
        {8, "Kompressor", A, 1, 1200, true, "2760"},
        {8, "Kompressor", A, 1, 1200, false, "5200"},
        // The sub-asset carrying the patent's write-up, depreciated on its own.
        {0, "Patent", A, 0, 300, true, "2705"},
        {0, "Patent", A, 0, 300, false, "5100"},
        // A group without a valid category and an asset category 5: Materiel.
        {10, "Diverse inventar", A, 1, 6000, true, "2800"},
        {10, "Diverse inventar", A, 1, 6000, false, "5400"},
        // The deleted subgroup's account rows do not count.
        {11, "Reol", A, 1, 1200, true, "2760"},
        {11, "Reol", A, 1, 1200, false, "5200"},
        {13, "Personbil", A, 1, 3000, true, "2760"},
        {13, "Personbil", A, 1, 3000, false, "5210"},
    };
    const std::vector<CBogfLinie> linier = Linier(CRapportPeriode::kHeleAaret);
    EXPECT_EQ(Tekster(linier), Tekster(forventet));
    for (const CBogfLinie& l : linier) {
        EXPECT_EQ(l.firmanavn, "Tømrer Hansen ApS");
        EXPECT_EQ(l.dato.Dage(), CDato::FraDato(2006, 12, 31).Dage());
    }
}

// The first quarter: the truck sold on 30/6 is still held and the lorry bought on 1/4 is not
// yet; the voucher is dated the quarter's last day.
TEST_F(BogfLinierTest, QuarterTakesTheAssetsHeldAtItsEnd)
{
    const std::vector<CBogfLinie> linier = Linier(CRapportPeriode::kFoersteKvartal);
    ASSERT_FALSE(linier.empty());
    EXPECT_EQ(linier.front().dato.Dage(), CDato::FraDato(2006, 3, 31).Dage());
    bool truck = false;
    for (const CBogfLinie& l : linier) {
        EXPECT_NE(l.nr, 2) << Tekst(l);
        if (l.nr == 7) {
            truck = true;
            EXPECT_EQ(l.beloeb, 300);
        }
        if (l.nr == 1 && l.type == A)
            EXPECT_EQ(l.beloeb, 3000);
        // The write-up of 1/3 is in the quarter, the aktier's write-down of 1/6 is not.
        EXPECT_NE(l.type, N) << Tekst(l);
    }
    EXPECT_TRUE(truck);
}

TEST_F(BogfLinierTest, OtherCompanyGetsOnlyItsOwnAssetsAndAccounts)
{
    std::vector<CBogfLinie> linier;
    std::string fejl;
    ASSERT_TRUE(BogfLinier(db.session, 2, 2006, 0, linier, fejl)) << fejl;
    const std::vector<Forventet> forventet = {{1, "Naboens bil", A, 1, 12000, true, "2750"},
                                              {1, "Naboens bil", A, 1, 12000, false, "9999"}};
    EXPECT_EQ(Tekster(linier), Tekster(forventet));
}

struct FejlRaekke {
    const char* navn;
    long firmaid;
    int aar;
    int periode;
    const char* fejl;
};

class BogfLinierFejlTest : public BogfLinierTest, public ::testing::WithParamInterface<FejlRaekke> {};

TEST_P(BogfLinierFejlTest, RefusesWithTheReason)
{
    const FejlRaekke& r = GetParam();
    std::vector<CBogfLinie> linier;
    std::string fejl;
    EXPECT_FALSE(BogfLinier(db.session, r.firmaid, r.aar, r.periode, linier, fejl));
    EXPECT_EQ(fejl, r.fejl);
    EXPECT_TRUE(linier.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Voucher, BogfLinierFejlTest,
    ::testing::Values(FejlRaekke{"UnknownCompany", 5, 2006, 0, "Firma 5 findes ikke."},
                      FejlRaekke{"PeriodOutsideTheList", 1, 2006, 19, "Ukendt periode 19 (vælg 0 til 18)."},
                      FejlRaekke{"YearOutOfRange", 1, 1899, 0, "Regnskabsåret 1899 ligger ikke mellem 1900 og 2200."}),
    [](const ::testing::TestParamInfo<FejlRaekke>& info) { return std::string(info.param.navn); });

// The rows of one company and group are read as far as they go and no further: another
// company's row that follows the common rows on the index is not taken for them.
TEST(BogfKontoOpslag, ReadsOnlyTheRowsOfTheCompanyAndTheCommonOnes)
{
    TestDb db;
    ASSERT_EQ(db.session.Db().Exec("INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 7, 0, '5200');"
                                   "INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (2, 7, 2, '9999');"
                                   "INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (3, 7, 1, '2760');"),
              0);
    CBogfKontoOpslag firma1(db.session, 1);
    EXPECT_EQ(firma1.GruppeKonti(7), (std::array<std::string, 3>{"5200", "", ""}));
    CBogfKontoOpslag firma3(db.session, 3);
    EXPECT_EQ(firma3.GruppeKonti(7), (std::array<std::string, 3>{"5200", "2760", ""}));
}
} // namespace
