/*
 * Checks CRapportPeriode, which splits a fiscal year into a list of 19 entries in fiscal order:
 * the whole year, two half years, four quarters and twelve months. The fiscal year is given by its
 * first calendar year and its start month, counted from 0 for January. Tekster gives the list's
 * texts. For fills a period with its first day, the first day after it and its last day, which
 * DatoTekst writes as d/m-Y. TitelTekst names the period in a report title. For refuses entries,
 * start months and years that give no calendar dates.
 */
#include "print/CRapportPeriode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {
struct PeriodeRaekke {
    const char* navn;
    int startMd;
    int aar;
    // Entry of the list: 0 is the whole year, 1 and 2 the half years, 3 to 6 the quarters and 7 to
    // 18 the months.
    int indeks;
    const char* listeTekst;
    const char* start;     // first day, d/m-Y
    const char* slut;      // first day after the period
    const char* sidsteDag; // last day
    const char* titel;
};

class PeriodeTest : public ::testing::TestWithParam<PeriodeRaekke> {};

TEST_P(PeriodeTest, TextAndBoundsOfTheEntry)
{
    const PeriodeRaekke& r = GetParam();
    const auto tekster = CRapportPeriode::Tekster(r.aar, r.startMd);
    ASSERT_EQ(tekster.size(), 19u);
    // The list text differs from the title: it writes dates as d/m Y and labels the whole year,
    // half years and quarters.
    EXPECT_EQ(tekster[static_cast<size_t>(r.indeks)], r.listeTekst);

    CRapportPeriode p;
    // For returns false for an entry it refuses; every row here is a valid entry.
    ASSERT_TRUE(CRapportPeriode::For(r.aar, r.startMd, r.indeks, p));
    EXPECT_EQ(CRapportPeriode::DatoTekst(p.start), r.start);
    EXPECT_EQ(CRapportPeriode::DatoTekst(p.slut), r.slut);
    EXPECT_EQ(CRapportPeriode::DatoTekst(p.sidsteDag), r.sidsteDag);
    // slut lies exactly one day after sidsteDag, counted in Dage, e.g. 1/3-2008 after 29/2-2008 in
    // the leap year.
    EXPECT_EQ(p.slut.Dage() - p.sidsteDag.Dage(), 1.0);
    // In these rows, a whole year starting in January is titled by its year alone, and one
    // starting in July as 2006/07 with its dates. Halves and quarters carry their dates, and
    // months their name and year.
    EXPECT_EQ(p.TitelTekst(), r.titel);
}

// A calendar-year company (2008, a leap year) and one whose fiscal year starts in July
// (2006), every entry of the list.
INSTANTIATE_TEST_SUITE_P(
    Reports, PeriodeTest,
    ::testing::Values(
        PeriodeRaekke{"Jan_HeleAaret", 0, 2008, 0, "Hele året: 1/1 2008 - 31/12 2008", "1/1-2008", "1/1-2009",
                      "31/12-2008", "for 2008"},
        PeriodeRaekke{"Jan_Halvaar1", 0, 2008, 1, "1. halvår: 1/1 2008 - 30/6 2008", "1/1-2008", "1/7-2008",
                      "30/6-2008", "for halvåret 1/1-2008 - 30/6-2008"},
        PeriodeRaekke{"Jan_Halvaar2", 0, 2008, 2, "2. halvår: 1/7 2008 - 31/12 2008", "1/7-2008", "1/1-2009",
                      "31/12-2008", "for halvåret 1/7-2008 - 31/12-2008"},
        PeriodeRaekke{"Jan_Kvartal1", 0, 2008, 3, "1. kvartal: 1/1 2008 - 31/3 2008", "1/1-2008", "1/4-2008",
                      "31/3-2008", "for kvartalet 1/1-2008 - 31/3-2008"},
        PeriodeRaekke{"Jan_Kvartal2", 0, 2008, 4, "2. kvartal: 1/4 2008 - 30/6 2008", "1/4-2008", "1/7-2008",
                      "30/6-2008", "for kvartalet 1/4-2008 - 30/6-2008"},
        PeriodeRaekke{"Jan_Kvartal3", 0, 2008, 5, "3. kvartal: 1/7 2008 - 30/9 2008", "1/7-2008", "1/10-2008",
                      "30/9-2008", "for kvartalet 1/7-2008 - 30/9-2008"},
        PeriodeRaekke{"Jan_Kvartal4", 0, 2008, 6, "4. kvartal: 1/10 2008 - 31/12 2008", "1/10-2008", "1/1-2009",
                      "31/12-2008", "for kvartalet 1/10-2008 - 31/12-2008"},
        PeriodeRaekke{"Jan_Januar", 0, 2008, 7, "januar 2008", "1/1-2008", "1/2-2008", "31/1-2008", "for januar 2008"},
        PeriodeRaekke{"Jan_Februar", 0, 2008, 8, "februar 2008", "1/2-2008", "1/3-2008", "29/2-2008",
                      "for februar 2008"},
        PeriodeRaekke{"Jan_Marts", 0, 2008, 9, "marts 2008", "1/3-2008", "1/4-2008", "31/3-2008", "for marts 2008"},
        PeriodeRaekke{"Jan_April", 0, 2008, 10, "april 2008", "1/4-2008", "1/5-2008", "30/4-2008", "for april 2008"},
        PeriodeRaekke{"Jan_Maj", 0, 2008, 11, "maj 2008", "1/5-2008", "1/6-2008", "31/5-2008", "for maj 2008"},
        PeriodeRaekke{"Jan_Juni", 0, 2008, 12, "juni 2008", "1/6-2008", "1/7-2008", "30/6-2008", "for juni 2008"},
        PeriodeRaekke{"Jan_Juli", 0, 2008, 13, "juli 2008", "1/7-2008", "1/8-2008", "31/7-2008", "for juli 2008"},
        PeriodeRaekke{"Jan_August", 0, 2008, 14, "august 2008", "1/8-2008", "1/9-2008", "31/8-2008", "for august 2008"},
        PeriodeRaekke{"Jan_September", 0, 2008, 15, "september 2008", "1/9-2008", "1/10-2008", "30/9-2008",
                      "for september 2008"},
        PeriodeRaekke{"Jan_Oktober", 0, 2008, 16, "oktober 2008", "1/10-2008", "1/11-2008", "31/10-2008",
                      "for oktober 2008"},
        PeriodeRaekke{"Jan_November", 0, 2008, 17, "november 2008", "1/11-2008", "1/12-2008", "30/11-2008",
                      "for november 2008"},
        PeriodeRaekke{"Jan_December", 0, 2008, 18, "december 2008", "1/12-2008", "1/1-2009", "31/12-2008",
                      "for december 2008"},
        PeriodeRaekke{"Jul_HeleAaret", 6, 2006, 0, "Hele året: 1/7 2006 - 30/6 2007", "1/7-2006", "1/7-2007",
                      "30/6-2007", "for 2006/07 (1/7-2006 - 30/6-2007)"},
        PeriodeRaekke{"Jul_Halvaar1", 6, 2006, 1, "1. halvår: 1/7 2006 - 31/12 2006", "1/7-2006", "1/1-2007",
                      "31/12-2006", "for halvåret 1/7-2006 - 31/12-2006"},
        PeriodeRaekke{"Jul_Halvaar2", 6, 2006, 2, "2. halvår: 1/1 2007 - 30/6 2007", "1/1-2007", "1/7-2007",
                      "30/6-2007", "for halvåret 1/1-2007 - 30/6-2007"},
        PeriodeRaekke{"Jul_Kvartal1", 6, 2006, 3, "1. kvartal: 1/7 2006 - 30/9 2006", "1/7-2006", "1/10-2006",
                      "30/9-2006", "for kvartalet 1/7-2006 - 30/9-2006"},
        PeriodeRaekke{"Jul_Kvartal2", 6, 2006, 4, "2. kvartal: 1/10 2006 - 31/12 2006", "1/10-2006", "1/1-2007",
                      "31/12-2006", "for kvartalet 1/10-2006 - 31/12-2006"},
        PeriodeRaekke{"Jul_Kvartal3", 6, 2006, 5, "3. kvartal: 1/1 2007 - 31/3 2007", "1/1-2007", "1/4-2007",
                      "31/3-2007", "for kvartalet 1/1-2007 - 31/3-2007"},
        PeriodeRaekke{"Jul_Kvartal4", 6, 2006, 6, "4. kvartal: 1/4 2007 - 30/6 2007", "1/4-2007", "1/7-2007",
                      "30/6-2007", "for kvartalet 1/4-2007 - 30/6-2007"},
        PeriodeRaekke{"Jul_Juli", 6, 2006, 7, "juli 2006", "1/7-2006", "1/8-2006", "31/7-2006", "for juli 2006"},
        PeriodeRaekke{"Jul_August", 6, 2006, 8, "august 2006", "1/8-2006", "1/9-2006", "31/8-2006", "for august 2006"},
        PeriodeRaekke{"Jul_September", 6, 2006, 9, "september 2006", "1/9-2006", "1/10-2006", "30/9-2006",
                      "for september 2006"},
        PeriodeRaekke{"Jul_Oktober", 6, 2006, 10, "oktober 2006", "1/10-2006", "1/11-2006", "31/10-2006",
                      "for oktober 2006"},
        PeriodeRaekke{"Jul_November", 6, 2006, 11, "november 2006", "1/11-2006", "1/12-2006", "30/11-2006",
                      "for november 2006"},
        PeriodeRaekke{"Jul_December", 6, 2006, 12, "december 2006", "1/12-2006", "1/1-2007", "31/12-2006",
                      "for december 2006"},
        PeriodeRaekke{"Jul_Januar", 6, 2006, 13, "januar 2007", "1/1-2007", "1/2-2007", "31/1-2007", "for januar 2007"},
        PeriodeRaekke{"Jul_Februar", 6, 2006, 14, "februar 2007", "1/2-2007", "1/3-2007", "28/2-2007",
                      "for februar 2007"},
        PeriodeRaekke{"Jul_Marts", 6, 2006, 15, "marts 2007", "1/3-2007", "1/4-2007", "31/3-2007", "for marts 2007"},
        PeriodeRaekke{"Jul_April", 6, 2006, 16, "april 2007", "1/4-2007", "1/5-2007", "30/4-2007", "for april 2007"},
        PeriodeRaekke{"Jul_Maj", 6, 2006, 17, "maj 2007", "1/5-2007", "1/6-2007", "31/5-2007", "for maj 2007"},
        PeriodeRaekke{"Jul_Juni", 6, 2006, 18, "juni 2007", "1/6-2007", "1/7-2007", "30/6-2007", "for juni 2007"}),
    [](const ::testing::TestParamInfo<PeriodeRaekke>& info) { return std::string(info.param.navn); });

TEST(RapportPeriode, TaxReportNamesEveryPeriodLikeTheWholeYear)
{
    CRapportPeriode p;
    // A quarter within one calendar year is named by the fiscal year alone ...
    ASSERT_TRUE(CRapportPeriode::For(2006, 6, 5, p));
    // Start month 6 is July, so entry 5, the third quarter, runs 1/1-2007 to 31/3-2007 and is
    // still titled for 2006.
    EXPECT_EQ(p.TitelTekst(true), "for 2006");
    // ... a half year that does not fall within one calendar year is not.
    ASSERT_TRUE(CRapportPeriode::For(2006, 3, 2, p));
    // Start month 3 is April, so entry 2, the second half year, runs 1/10-2006 to 31/3-2007 and
    // crosses into 2007.
    EXPECT_EQ(p.TitelTekst(true), "for 2006/07 (1/10-2006 - 31/3-2007)");
    // The year after 2099 is written with two digits.
    ASSERT_TRUE(CRapportPeriode::For(2099, 6, 0, p));
    // Start month 6 makes this year run from 1/7-2099 to 30/6-2100, so the second year is 2100 and
    // shows as 00.
    EXPECT_EQ(p.TitelTekst(), "for 2099/00 (1/7-2099 - 30/6-2100)");
}

TEST(RapportPeriode, EntriesOutsideTheListAreRefused)
{
    CRapportPeriode p;
    // -1 and 19 fall outside the 19 entries, and start month 12 falls outside 0 to 11.
    EXPECT_FALSE(CRapportPeriode::For(2006, 0, -1, p));
    EXPECT_FALSE(CRapportPeriode::For(2006, 0, 19, p));
    EXPECT_FALSE(CRapportPeriode::For(2006, 12, 0, p));
}

// `report --year` passes any whole number on; the last entry of a fiscal year
// starting in December counts into the year after it.
TEST(RapportPeriode, YearsWithoutCalendarDatesAreRefused)
{
    CRapportPeriode p;
    // A December start with entry 18 puts the last month in the year after INT_MAX, which an int
    // cannot hold.
    EXPECT_FALSE(CRapportPeriode::For(std::numeric_limits<int>::max(), 11, 18, p));
    EXPECT_FALSE(CRapportPeriode::For(std::numeric_limits<int>::min(), 0, 0, p));
    // 10000 is refused, while 9998 with a December start, whose entry 18 is November 9999, is
    // accepted. So dates up to 9999 are accepted, and a fiscal year starting in 10000 is not.
    EXPECT_FALSE(CRapportPeriode::For(10000, 0, 0, p));
    EXPECT_TRUE(CRapportPeriode::For(9998, 11, 18, p));
}

TEST(RapportPeriode, MonthEntryOfDecemberStartsTheNextYearAtTheEnd)
{
    // Fiscal year from December: its last month is November of the next year.
    const auto tekster = CRapportPeriode::Tekster(2006, 11);
    // A December start (11) makes the whole year run from 1/12 2006 to 30/11 2007.
    EXPECT_EQ(tekster[0], "Hele året: 1/12 2006 - 30/11 2007");
    // The months follow fiscal order: entry 7 is the start month, December 2006, and entry 8 is
    // January of the next year.
    EXPECT_EQ(tekster[7], "december 2006");
    EXPECT_EQ(tekster[8], "januar 2007");
    CRapportPeriode p;
    ASSERT_TRUE(CRapportPeriode::For(2006, 11, 7, p));
    // A month entry reports its own start year and month, and a length of one month in maaneder.
    EXPECT_EQ(p.StartAar(), 2006);
    EXPECT_EQ(p.StartMd(), 11);
    EXPECT_EQ(p.maaneder, 1);
}
} // namespace
