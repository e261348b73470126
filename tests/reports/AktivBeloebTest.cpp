#include "ReportFixture.h"

#include "assets/CAktivTabel.h"
#include "print/AktivBeloeb.h"
#include "print/CRapportPeriode.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
struct BeloebRaekke {
    const char* navn;
    long aktivid;
    int periode; // entry of the period list of the calendar year 2006
    std::array<double, 10> forventet;
    bool koebt;
    bool solgt;
};

class AktivBeloebTest : public ::testing::TestWithParam<BeloebRaekke> {
protected:
    void SetUp() override { LoadReportFixture(db, "annual_accounts_assets"); }
    TestDb db;
};

// The assets of the annual accounts fixture, worked out by hand from its rows.
TEST_P(AktivBeloebTest, PeriodAmountsOfOneAsset)
{
    const BeloebRaekke& r = GetParam();
    CAktivTabel tabel(db.session);
    CAktiv a;
    ASSERT_TRUE(tabel.Load(r.aktivid, a));
    CRapportPeriode p;
    ASSERT_TRUE(CRapportPeriode::For(2006, 0, r.periode, p));

    AktivBeloeb::Flag flag;
    const AktivBeloeb b = AktivBeloeb::For(tabel.Afskrivninger(), tabel.Aktioner(), a, p, &flag);
    for (int i = 0; i < AktivBeloeb::kAntal; ++i)
        EXPECT_DOUBLE_EQ(b[i], r.forventet[static_cast<size_t>(i)]) << "amount [" << i << "]";
    EXPECT_EQ(flag.koebtIPerioden, r.koebt);
    EXPECT_EQ(flag.solgtIPerioden, r.solgt);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, AktivBeloebTest,
    ::testing::Values(
        // Bought before 2006: cost of December 2005, 2005's depreciation before, 2006's in the
        // period; its write-up lives in the sub-asset and is not counted here.
        BeloebRaekke{"BoughtBeforeWithSubAsset", 1, 0, {60000, 0, 0, 0, 0, 0, 12000, 0, 12000, 0}, false, false},
        // The sub-asset carrying that write-up is an acquisition of the period.
        BeloebRaekke{"SubAssetBoughtInPeriod", 8, 0, {0, 6000, 0, 0, 0, 0, 0, 0, 1200, 0}, true, false},
        // Bought in April, improved in September: 5 months at 500, 4 at 550.
        BeloebRaekke{"BoughtAndImprovedInPeriod", 2, 0, {0, 26000, 0, 0, 0, 0, 0, 0, 4700, 0}, true, false},
        // Sold 30/6: cost, depreciation and the earlier write-down all leave with it.
        BeloebRaekke{
            "SoldInPeriodWithEarlierWriteDown", 3, 0, {40000, 0, 40000, 0, 0, 0, 17400, 20100, 2700, 0}, false, true},
        BeloebRaekke{"SoldInSecondQuarter", 3, 4, {40000, 0, 40000, 0, 0, 0, 18750, 20100, 1350, 0}, false, true},
        // Not depreciated: held at its price; its write-up on 31/12 is one of the period.
        BeloebRaekke{"NotDepreciatedWithWriteUp", 4, 0, {100000, 0, 0, 0, 0, 10000, 0, 0, 0, 0}, false, false},
        // Fully depreciated in 2004: no month covers 2006, so it stands at cost less all of it.
        BeloebRaekke{"ScheduleEndedBeforePeriod", 5, 0, {12000, 0, 0, 0, 0, 0, 12000, 0, 0, 0}, false, false},
        // A half year reads six months, a month one.
        BeloebRaekke{"FirstHalfYear", 1, 1, {60000, 0, 0, 0, 0, 0, 12000, 0, 6000, 0}, false, false},
        BeloebRaekke{"OneMonth", 1, 9, {60000, 0, 0, 0, 0, 0, 14000, 0, 1000, 0}, false, false}),
    [](const ::testing::TestParamInfo<BeloebRaekke>& info) { return std::string(info.param.navn); });

TEST(AktivBeloebSum, AddsIntoTheRunningSumAndKeepsTheAssetsApart)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    CAktivTabel tabel(db.session);
    CRapportPeriode p;
    ASSERT_TRUE(CRapportPeriode::For(2006, 0, 0, p));
    AktivBeloeb sum;
    for (long id : {1L, 8L, 2L, 3L, 4L, 5L}) {
        CAktiv a;
        ASSERT_TRUE(tabel.Load(id, a));
        AktivBeloeb::LaegTil(tabel.Afskrivninger(), tabel.Aktioner(), a, p, sum);
    }
    // The fully depreciated asset counts at cost although the sum already held amounts
    // of the period when it came.
    EXPECT_DOUBLE_EQ(sum[AktivBeloeb::AnskaffelsePrimo], 212000);
    EXPECT_DOUBLE_EQ(sum.AnskaffelseUltimo(), 204000);
    EXPECT_DOUBLE_EQ(sum.OpskrivningUltimo(), 10000);
    EXPECT_DOUBLE_EQ(sum.AfskrivningUltimo(), 41900);
    EXPECT_DOUBLE_EQ(sum.BogfoertVaerdi(), 172100);
}

TEST(AktivBeloebSum, WriteDownBeforeThePeriodCountsAsDepreciationNotWriteUp)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    CAktivTabel tabel(db.session);
    CAktiv a;
    ASSERT_TRUE(tabel.Load(3, a));
    a.solgt = CDato(); // held on: only the earlier write-down is left to place
    CRapportPeriode p;
    ASSERT_TRUE(CRapportPeriode::For(2006, 0, 3, p));
    const AktivBeloeb b = AktivBeloeb::For(tabel.Afskrivninger(), tabel.Aktioner(), a, p);
    EXPECT_DOUBLE_EQ(b[AktivBeloeb::OpskrivningPrimo], 0);
    EXPECT_DOUBLE_EQ(b[AktivBeloeb::AfskrivningPrimo], 14400 + 3000);
    EXPECT_DOUBLE_EQ(b[AktivBeloeb::AfskrivningAfgang], 0);
}
} // namespace
