#include "assets/CAfskrivBeregning.h"
#include "assets/CAktiv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

CAktiv Aktiv(int metode, double pris, double levetid, CDato koebt)
{
    CAktiv a;
    a.id = 7;
    a.metode = metode;
    a.fkoebt = pris;
    a.levetid = levetid;
    a.koebt = koebt;
    return a;
}

CAktion Aktion(long type, CDato tid, double beloeb, bool indgaar = true, bool bevarLevetid = true)
{
    CAktion a;
    a.aktivid = 7;
    a.type = type;
    a.tid = tid;
    a.beloeb = beloeb;
    a.bIndgaar = indgaar;
    a.bBevarLevetid = bevarLevetid;
    return a;
}

CTidlAfskriv Manuel(long aar, double afskriv)
{
    CTidlAfskriv t;
    t.aktivid = 7;
    t.aar = aar;
    t.afskriv = afskriv;
    return t;
}

// Consecutive months from (aar, md 0..11), each with the same depreciation.
struct MdRun {
    int aar;
    int md;
    int antal;
    double afskriv;
};

struct EngineCase {
    const char* navn;
    std::function<CAktiv()> aktiv;
    int regnskabsmd;
    std::vector<MdRun> runs;
    // the last line
    double anskaf;
    double afskrest;
    double bogf;
};

void PrintTo(const EngineCase& c, std::ostream* os)
{
    *os << c.navn;
}

class EngineTest : public ::testing::TestWithParam<EngineCase> {};

TEST_P(EngineTest, ComputesTheSchedule)
{
    const EngineCase& c = GetParam();
    CAktiv aktiv = c.aktiv();
    auto engine = CAfskrivBeregning::Lav(aktiv.metode);
    engine->Init(aktiv, c.regnskabsmd);
    engine->Beregn();

    size_t i = 0;
    for (const MdRun& run : c.runs) {
        int aar = run.aar, md = run.md;
        for (int k = 0; k < run.antal; ++k, ++i) {
            ASSERT_LT(i, aktiv.linjer.size()) << "schedule ends before " << md + 1 << "/" << aar;
            const CAfskrivLinje& l = aktiv.linjer[i];
            ASSERT_EQ(l.aar, aar) << "line " << i;
            ASSERT_EQ(l.md, md) << "line " << i;
            EXPECT_NEAR(l.afskriv, run.afskriv, 1e-6) << "month " << md + 1 << "/" << aar;
            if (++md == 12) {
                md = 0;
                ++aar;
            }
        }
    }
    ASSERT_EQ(aktiv.linjer.size(), i) << "schedule runs on past the expected months";
    for (const CAfskrivLinje& l : aktiv.linjer) {
        EXPECT_TRUE(std::isfinite(l.anskaf) && std::isfinite(l.afskriv) && std::isfinite(l.afskrest) &&
                    std::isfinite(l.bogf))
            << "month " << l.md + 1 << "/" << l.aar;
        EXPECT_EQ(l.aktivid, 7);
        EXPECT_EQ(l.id, -1);
    }
    if (!aktiv.linjer.empty()) {
        EXPECT_NEAR(aktiv.linjer.back().anskaf, c.anskaf, 1e-6);
        EXPECT_NEAR(aktiv.linjer.back().afskrest, c.afskrest, 1e-6);
        EXPECT_NEAR(aktiv.linjer.back().bogf, c.bogf, 1e-6);
    }
}

const EngineCase kCases[] = {
    // Survey June 2005 .. July 2006: J = 0.5 in June, 12.5 in June 2006 (last, share 0.5), 13.5 in
    // July 2006 (share 0); Hr = 12, R = 12000 / 12 = 1000. June 2005: (1 - 15/30) * 1000 = 500; June
    // 2006: 1000 capped to the 500 left.
    {"WorkedExample",
     [] { return Aktiv(0, 12000, 1, Dato(2005, 6, 16)); },
     0,
     {{2005, 5, 1, 500}, {2005, 6, 11, 1000}, {2006, 5, 1, 500}},
     12000,
     0,
     0},
    // Bought on the 1st: J = 1 in January, Hr = 12, every month 1000.
    {"BoughtOnThe1st", [] { return Aktiv(0, 12000, 1, Dato(2005, 1, 1)); }, 0, {{2005, 0, 12, 1000}}, 12000, 0, 0},
    // Sold 1 April: April gets 1000 * (1 - 1) / 30 = 0 and ends; 12000 - 3000 left.
    {"SoldOnThe1st",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.solgt = Dato(2005, 4, 1);
         return a;
     },
     0,
     {{2005, 0, 3, 1000}, {2005, 3, 1, 0}},
     12000,
     9000,
     9000},
    // Sold 16 April: April gets 1000 * 15 / 30 = 500.
    {"SoldOnThe16th",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.solgt = Dato(2005, 4, 16);
         return a;
     },
     0,
     {{2005, 0, 3, 1000}, {2005, 3, 1, 500}},
     12000,
     8500,
     8500},
    // Whole months: bought the 15th, J = 1 in June, Hr = 12, June .. May 1000 each.
    {"MonthBoughtOnThe15th",
     [] { return Aktiv(1, 12000, 1, Dato(2005, 6, 15)); },
     0,
     {{2005, 5, 12, 1000}},
     12000,
     0,
     0},
    // Bought the 16th: J = 0 in June; July .. June 2006 have J 1 .. 12, July 2006 is the last survey
    // month (E + 2 = 14 months) with share 0; Hr = 12. June gets 0, July .. June 2006 1000 each.
    {"MonthBoughtOnThe16th",
     [] { return Aktiv(1, 12000, 1, Dato(2005, 6, 16)); },
     0,
     {{2005, 5, 1, 0}, {2005, 6, 12, 1000}},
     12000,
     0,
     0},
    // Sold on the 15th: the sale month gets 0 and ends.
    {"MonthSoldOnThe15th",
     [] {
         CAktiv a = Aktiv(1, 12000, 1, Dato(2005, 1, 1));
         a.solgt = Dato(2005, 3, 15);
         return a;
     },
     0,
     {{2005, 0, 2, 1000}, {2005, 2, 1, 0}},
     12000,
     10000,
     10000},
    // Sold on the 16th: the sale month keeps its full 1000 and ends.
    {"MonthSoldOnThe16th",
     [] {
         CAktiv a = Aktiv(1, 12000, 1, Dato(2005, 1, 1));
         a.solgt = Dato(2005, 3, 16);
         return a;
     },
     0,
     {{2005, 0, 3, 1000}},
     12000,
     9000,
     9000},
    // Full purchase year: Gp = 3 (October .. December), Mk = 12000 / 36 * 12 / 3 = 1333.33; from January
    // R = 8000 / ((3 - 1) * 12) = 333.33 for 24 months.
    {"PurchaseYearInFull",
     [] { return Aktiv(2, 12000, 3, Dato(2005, 10, 1)); },
     0,
     {{2005, 9, 3, 4000.0 / 3}, {2006, 0, 24, 8000.0 / 24}},
     12000,
     0,
     0},
    // Sold 15 March 2007: January .. March 2007 get 0, March ends; 12000 - 4000 - 4000 left.
    {"PurchaseYearSoldLater",
     [] {
         CAktiv a = Aktiv(2, 12000, 3, Dato(2005, 10, 1));
         a.solgt = Dato(2007, 3, 15);
         return a;
     },
     0,
     {{2005, 9, 3, 4000.0 / 3}, {2006, 0, 12, 8000.0 / 24}, {2007, 0, 3, 0}},
     12000,
     4000,
     4000},
    // Bought and sold in the same fiscal year: no depreciation at all.
    {"PurchaseYearBoughtAndSoldInOneYear",
     [] {
         CAktiv a = Aktiv(2, 12000, 3, Dato(2005, 10, 1));
         a.solgt = Dato(2005, 12, 15);
         return a;
     },
     0,
     {{2005, 9, 3, 0}},
     12000,
     12000,
     12000},
    // 1000 a month in 2005. Run from 1 Jan 2006 with the manual year 2006: Ea = 12, Kb = 0, Ys = 6000;
    // sold 1 April, so Ea becomes the owned part 1 + 1 + 1 + 0 = 3: January .. March 6000 / 3 = 2000
    // each, April 2000 * 0 / 30 = 0. Left: 48000 - 6000.
    {"ManualYearInTheSaleYear",
     [] {
         CAktiv a = Aktiv(0, 60000, 5, Dato(2005, 1, 1));
         a.solgt = Dato(2006, 4, 1);
         a.tidlAfskriv.push_back(Manuel(2006, 6000));
         return a;
     },
     0,
     {{2005, 0, 12, 1000}, {2006, 0, 3, 2000}, {2006, 3, 1, 0}},
     60000,
     42000,
     42000},
    // From 1 June: Bal 7000, Hr = 7, Avail = 7000 - 11500, R = -4500 / 7. In June the write-down takes
    // Bal to -4500; Bal - V < 0, so V = -642.86 - (0 - (-3857.14)) = -4500 and Bal = 0; Bv = -4500 + 4500.
    {"WriteDownBelowTheFloor",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Nedskrivning, Dato(2005, 6, 1), 11500));
         return a;
     },
     0,
     {{2005, 0, 5, 1000}, {2005, 5, 1, -4500}},
     12000,
     0,
     0},
    // "Samme afskrivning som tidligere" from 1 July: Mp = 1000 goes on past December (end of the
    // life) until the 6000 left plus the 6000 written up are used: July 2005 .. June 2006.
    {"SameAmountPastThePlannedLife",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 6000, true, false));
         return a;
     },
     0,
     {{2005, 0, 18, 1000}},
     12000,
     0,
     0},
    // New scrap value 3000 from 1 July: Fl = 3000, Hr = 6, R = (6000 - 3000) / 6 = 500; the months
    // before keep the old floor.
    {"NewScrapValue",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::NyScrap, Dato(2005, 7, 1), 3000));
         return a;
     },
     0,
     {{2005, 0, 6, 1000}, {2005, 6, 6, 500}},
     12000,
     3000,
     3000},
    // An acquisition dated on the purchase date is in Avail: R = (12000 + 6000) / 12 = 1500.
    {"AcquisitionOnThePurchaseDate",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2005, 1, 1), 6000));
         return a;
     },
     0,
     {{2005, 0, 12, 1500}},
     18000,
     0,
     0},
    // A write-up not included: Avail stays 6000, R = 6000 / 6 = 1000; only the book value rises.
    {"WriteUpNotIncluded",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 6000, false));
         return a;
     },
     0,
     {{2005, 0, 12, 1000}},
     12000,
     0,
     6000},
    // Acquisition 3000 on 16 June: a = 15/30, b = pre = 0.5; Hr = 0.5 + 0.5 + 6 = 7;
    // Opre = 7000 / 7 * 0.5 = 500; Avail = 7000 - 500 + 3000 = 9500; R = 9500 / 6.5 = 1461.54;
    // June: (1 - 15/30) * R + 500 = 1230.77; July .. December R.
    {"AcquisitionInTheMiddleOfAMonth",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2005, 6, 16), 3000));
         return a;
     },
     0,
     {{2005, 0, 5, 1000}, {2005, 5, 1, 0.5 * 9500 / 6.5 + 500}, {2005, 6, 6, 9500 / 6.5}},
     15000,
     0,
     0},
    // New yearly amount 6000 from 1 July: V = 1 * 6000 / 12 = 500 until the 6000 left are used.
    {"NewYearlyAmount",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::AendrLevetid, Dato(2005, 7, 1), 6000, true, false));
         return a;
     },
     0,
     {{2005, 0, 6, 1000}, {2005, 6, 12, 500}},
     12000,
     0,
     0},
    // New life of 2 years from 1 July: E = 24, July 2005 has J = 7, so Hr = 18 months, R = 6000 / 18.
    {"NewLife",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::AendrLevetid, Dato(2005, 7, 1), 2));
         return a;
     },
     0,
     {{2005, 0, 6, 1000}, {2005, 6, 18, 6000.0 / 18}},
     12000,
     0,
     0},
    // Fiscal year from July. Purchase year 2005 (Jan .. June 2006) has no manual amount: 1000 a month.
    // Run from 1 July 2006 with manual year 2006 = 9000: Ea = Iy = 12, Hr = 18 (July 2006 .. Dec 2007),
    // Ys = 9000, R = (18000 - 9000) / (18 - 12) = 1500. July 2006 .. June 2007: 9000 / 12 = 750.
    {"FiscalYearFromJulyWithManualYear",
     [] {
         CAktiv a = Aktiv(0, 24000, 2, Dato(2006, 1, 1));
         a.tidlAfskriv.push_back(Manuel(2006, 9000));
         return a;
     },
     6,
     {{2006, 0, 6, 1000}, {2006, 6, 12, 750}, {2007, 6, 6, 1500}},
     24000,
     0,
     0},
    // The manual year runs after the action before it. From 1 July 2005: Avail = 18000 + 1200,
    // Hr = 18, R = 19200 / 18. From 1 Jan 2006: Bal = 12800, Ea = Iy = Hr = 12, Ys = 6000, so
    // 2006 gets 500 a month and the divisor 12 - 12 is 0: January 2007 (last) takes the 6800 left.
    {"ManualYearAfterAnAction",
     [] {
         CAktiv a = Aktiv(0, 24000, 2, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 1200));
         a.tidlAfskriv.push_back(Manuel(2006, 6000));
         return a;
     },
     0,
     {{2005, 0, 6, 1000}, {2005, 6, 6, 19200.0 / 18}, {2006, 0, 12, 500}, {2007, 0, 1, 6800}},
     24000,
     0,
     0},
    // Divisor 0 from a manual year over the whole life: Ea = Iy = Hr = 12, Ys = 5000,
    // R = 7000 / (12 - 0 - 12). 2005 gets 5000 / 12 a month; January 2006 (last) takes the 7000 left.
    {"ManualYearCoversTheRestOfTheLife",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.tidlAfskriv.push_back(Manuel(2005, 5000));
         return a;
     },
     0,
     {{2005, 0, 12, 5000.0 / 12}, {2006, 0, 1, 7000}},
     12000,
     0,
     0},
    // A manual year beyond the life: from 1 Jan 2006 (J = 13, share 0) Ea = Kb = Hr = 0, so all of
    // the 3000 lies ahead (Ys = 3000) and January, the last month of the life, takes it at once.
    // Bal: 12000 - 6000 + 6000 - 6 * 1000 = 6000 before January.
    {"ManualYearBeyondTheLife",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 6000, true, false));
         a.tidlAfskriv.push_back(Manuel(2006, 3000));
         return a;
     },
     0,
     {{2005, 0, 12, 1000}, {2006, 0, 1, 3000}},
     12000,
     3000,
     3000},
    // Sold on the first day of the manual year: its owned part Ea = (1 - 1) / 31 = 0, and the sale
    // month gets 0 * (1 - 1) / 31 = 0.
    {"ManualYearSoldOnItsFirstDay",
     [] {
         CAktiv a = Aktiv(0, 60000, 5, Dato(2005, 1, 1));
         a.solgt = Dato(2006, 1, 1);
         a.tidlAfskriv.push_back(Manuel(2006, 6000));
         return a;
     },
     0,
     {{2005, 0, 12, 1000}, {2006, 0, 1, 0}},
     60000,
     48000,
     48000},
    // Divisor 0 with no month of the life left: "Samme afskrivning" carried the schedule past the
    // life; the survey (January 2005 .. February 2006) ends before 1 March 2006, so Hr = 0. March
    // takes what is left: 12000 - 8000 (to February) + 2400 = 6400.
    {"RecalculationAfterTheLifeEnded",
     [] {
         CAktiv a = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 6000, true, false));
         a.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2006, 3, 1), 2400));
         return a;
     },
     0,
     {{2005, 0, 14, 1000}, {2006, 2, 1, 6400}},
     14400,
     0,
     0},
    // Full purchase year with a one-year life: Mk = 12000 / 12 * 12 / 3 = 4000 for October .. December;
    // the acquisition of November is left for January, where (levetid - 1) * 12 = 0: January takes
    // all 1200.
    {"PurchaseYearWithOneYearLife",
     [] {
         CAktiv a = Aktiv(2, 12000, 1, Dato(2005, 10, 1));
         a.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2005, 11, 1), 1200));
         return a;
     },
     0,
     {{2005, 9, 3, 4000}, {2006, 0, 1, 1200}},
     13200,
     0,
     0},
    // Full purchase year, recalculated after the life with the purchase year counted: from 1 March
    // 2008 Hr = 7 (March .. September 2008) but Dp = 9, so the divisor 7 - 9 is below 0. March takes
    // what is left: 8000 / 12 after October 2007, + 2000, - 4 * 8000 / 24, + 1000 = 7000 / 3.
    {"PurchaseYearRecalculatedPastTheLife",
     [] {
         CAktiv a = Aktiv(2, 12000, 3, Dato(2005, 10, 1));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2007, 11, 1), 2000, true, false));
         a.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2008, 3, 1), 1000));
         return a;
     },
     0,
     {{2005, 9, 3, 4000.0 / 3}, {2006, 0, 26, 8000.0 / 24}, {2008, 2, 1, 7000.0 / 3}},
     13000,
     0,
     0},
    // "Samme afskrivning" after a month of 0 (bought the 16th, whole months): 0 a month never reaches
    // the floor; the schedule stops 100 years (1200 months) after the purchase month.
    {"SameAmountOfZeroEnds",
     [] {
         CAktiv a = Aktiv(1, 12000, 1, Dato(2005, 6, 16));
         a.aktioner.push_back(Aktion(CAktion::Opskrivning, Dato(2005, 7, 1), 1200, true, false));
         return a;
     },
     0,
     {{2005, 5, 1200, 0}},
     12000,
     13200,
     13200},
    // A mistyped life is counted as 1000 years: 12000 / 12000 months = 1 a month.
    {"HugeLife", [] { return Aktiv(0, 12000, 1e12, Dato(2005, 1, 1)); }, 0, {{2005, 0, 12000, 1}}, 12000, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, EngineTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EngineCase>& info) { return info.param.navn; });

TEST(EngineSummary, FoldsFiscalYearsFromJuly)
{
    CAktiv aktiv = Aktiv(0, 24000, 2, Dato(2006, 1, 1));
    aktiv.tidlAfskriv.push_back(Manuel(2006, 9000));
    CAfskrivBeregning engine;
    engine.Init(aktiv, 6);
    engine.Beregn();
    std::vector<CAfskrivLinje> sum;
    engine.SummerPrAar(sum);
    // January .. June 2006 belong to the fiscal year begun in July 2005.
    ASSERT_EQ(sum.size(), 3u);
    const long aar[] = {2005, 2006, 2007};
    const double afskriv[] = {6000, 9000, 9000};
    const double rest[] = {18000, 9000, 0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sum[i].md, -1);
        EXPECT_EQ(sum[i].aar, aar[i]);
        EXPECT_NEAR(sum[i].afskriv, afskriv[i], 1e-6);
        EXPECT_NEAR(sum[i].afskrest, rest[i], 1e-6);
        EXPECT_NEAR(sum[i].bogf, rest[i], 1e-6);
        EXPECT_EQ(sum[i].anskaf, 24000);
    }

    aktiv.linjer.clear();
    engine.SummerPrAar(sum);
    EXPECT_TRUE(sum.empty());
}

TEST(EngineSummary, CalendarYearKeepsJuneAndJulyTogether)
{
    CAktiv aktiv = Aktiv(0, 24000, 2, Dato(2006, 1, 1));
    CAfskrivBeregning engine;
    engine.Init(aktiv, 0);
    engine.Beregn();
    std::vector<CAfskrivLinje> sum;
    engine.SummerPrAar(sum);
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum[0].aar, 2006);
    EXPECT_NEAR(sum[0].afskriv, 12000, 1e-6);
    EXPECT_EQ(sum[1].aar, 2007);
    EXPECT_NEAR(sum[1].afskrest, 0, 1e-6);
}

TEST(EngineRecalculation, DropsLinesFromBeforeThePurchaseMonth)
{
    CAktiv aktiv = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
    CAfskrivBeregning engine;
    engine.Init(aktiv, 0);
    engine.Beregn();
    aktiv.koebt = Dato(2005, 7, 1);
    engine.Beregn();
    ASSERT_EQ(aktiv.linjer.size(), 12u);
    EXPECT_EQ(aktiv.linjer.front().aar, 2005);
    EXPECT_EQ(aktiv.linjer.front().md, 6);
    EXPECT_NEAR(aktiv.linjer.front().afskrest, 11000, 1e-6);
}

TEST(EngineRecalculation, NoLifeEmptiesTheSchedule)
{
    CAktiv aktiv = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
    CAfskrivBeregning engine;
    engine.Init(aktiv, 0);
    engine.Beregn();
    ASSERT_FALSE(aktiv.linjer.empty());
    aktiv.levetid = 0;
    engine.Beregn();
    EXPECT_TRUE(aktiv.linjer.empty());
}

TEST(EngineRecalculation, ScheduleThatEndedBeforeTheDateIsLeftAlone)
{
    CAktiv aktiv = Aktiv(0, 12000, 1, Dato(2005, 1, 1));
    CAfskrivBeregning engine;
    engine.Init(aktiv, 0);
    engine.Beregn();
    aktiv.aktioner.push_back(Aktion(CAktion::Nyanskaffelse, Dato(2006, 3, 1), 2400));
    engine.BeregnAfsnit(Dato(2006, 3, 1));
    ASSERT_EQ(aktiv.linjer.size(), 12u);
    EXPECT_NEAR(aktiv.linjer.back().anskaf, 12000, 1e-6);
}

struct ManglerCase {
    const char* navn;
    double levetid;
    bool koebt;
    double pris;
    const char* tekst;
};

class EngineMangler : public ::testing::TestWithParam<ManglerCase> {};

TEST_P(EngineMangler, NamesWhatIsMissing)
{
    const ManglerCase& c = GetParam();
    CAktiv aktiv = Aktiv(0, c.pris, c.levetid, c.koebt ? Dato(2005, 1, 1) : CDato());
    EXPECT_EQ(CAfskrivBeregning::Mangler(aktiv), c.tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineMangler,
    ::testing::Values(
        ManglerCase{"Nothing", 5, true, 1000, ""},
        ManglerCase{"Life", 0, true, 1000,
                    "'Afskrivningstid i år' mangler at blive udfyldt inden beregningen kan udføres!"},
        ManglerCase{"Date", 5, false, 1000, "'Købsdato' mangler at blive udfyldt inden beregningen kan udføres!"},
        ManglerCase{"Price", 5, true, 0,
                    "'Købspris' mangler at blive udfyldt inden beregningen kan udføres! Købspris findes under "
                    "fanebladet 'Aktiv'."},
        ManglerCase{"LifeAndDate", 0, false, 1000,
                    "'Afskrivningstid i år' og 'Købsdato' mangler at blive udfyldt inden beregningen kan udføres!"},
        ManglerCase{"All", 0, false, 0,
                    "'Afskrivningstid i år' og 'Købsdato' og 'Købspris' mangler at blive udfyldt inden beregningen "
                    "kan udføres! Købspris findes under fanebladet 'Aktiv'."}),
    [](const ::testing::TestParamInfo<ManglerCase>& info) { return info.param.navn; });

} // namespace

namespace {
// Many actions of one date are taken in by one recalculation from that date:
// the schedule is the one a run from each action in turn gives, bit for bit.
TEST(Engine, ManyActionsOfOneDateGiveTheScheduleOfOneRunPerAction)
{
    for (int metode = 0; metode < 3; ++metode) {
        CAktiv a = Aktiv(metode, 1000000, 10, Dato(2005, 3, 16));
        for (int i = 0; i < 40; ++i)
            a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2007, 5, 10), 100 + i));
        a.IndsaetAktion(Aktion(CAktion::Opskrivning, Dato(2008, 1, 1), 5000));
        for (int i = 0; i < 20; ++i)
            a.IndsaetAktion(Aktion(CAktion::Nyanskaffelse, Dato(2009, 2, 1), 300 + i, i % 2 == 0));
        CAktiv hver = a;
        auto engine = CAfskrivBeregning::Lav(metode);
        engine->Init(a, 6);
        engine->Beregn();
        auto reference = CAfskrivBeregning::Lav(metode);
        reference->Init(hver, 6);
        reference->BeregnAfsnit(hver.koebt);
        for (const CAktion& x : hver.aktioner)
            reference->BeregnAfsnit(x.tid);
        ASSERT_EQ(a.linjer.size(), hver.linjer.size()) << metode;
        for (size_t i = 0; i < a.linjer.size(); ++i)
            EXPECT_TRUE(a.linjer[i].SammeSom(hver.linjer[i])) << metode << " måned " << i;
    }
}

TEST(Engine, AnActionDatedBeforeTheLastGoesBeforeTheFirstLaterOne)
{
    CAktiv a;
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2007, 5, 10), 1));
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2007, 5, 10), 2));
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2006, 5, 10), 3));
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2007, 5, 10), 4));
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2006, 5, 10), 5));
    std::vector<double> beloeb;
    for (const CAktion& x : a.aktioner)
        beloeb.push_back(x.beloeb);
    EXPECT_EQ(beloeb, (std::vector<double>{3, 5, 1, 2, 4}));
}
} // namespace
