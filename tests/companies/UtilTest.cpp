/*
 * Checks the plain helpers of CUtil and CDato: splitting delimited text, month and period names,
 * fiscal years, month lengths, leap years, stepping months and day counts.
 */
#include "companies/CUtil.h"

#include <gtest/gtest.h>

TEST(Util, PiecesOfADelimitedText)
{
    EXPECT_EQ(CUtil::CountParts("a;b;c", ';'), 3);
    // Piece counts from 0, and it gives an empty text for an index past the last part or for an
    // empty part between two separators.
    EXPECT_EQ(CUtil::Piece("a;b;c", ';', 1), "b");
    EXPECT_EQ(CUtil::Piece("a;b;c", ';', 2), "c");
    EXPECT_EQ(CUtil::Piece("a;b;c", ';', 3), "");
    EXPECT_EQ(CUtil::CountParts("", ';'), 1);
    EXPECT_EQ(CUtil::Piece("x\t\ty", '\t', 1), "");
    EXPECT_EQ(CUtil::Piece("x\t\ty", '\t', 2), "y");
}

TEST(Util, NamesOfMonthsAndPeriods)
{
    EXPECT_EQ(CUtil::PeriodName(0), "jan-dec");
    EXPECT_EQ(CUtil::PeriodName(6), "jul-jun");
    EXPECT_EQ(CUtil::PeriodName(12), "");
    EXPECT_EQ(CUtil::MonthName(2), "marts");
    EXPECT_EQ(CUtil::MonthName(-1), "");
    EXPECT_EQ(CUtil::LongPeriodName(0), "januar - december");
    EXPECT_EQ(CUtil::LongPeriodName(9), "oktober - september");
}

TEST(Util, CalendarArithmetic)
{
    // Months count from 0 here, so with a fiscal year starting at month 6 (July), month 2 (March)
    // of 2005 falls in the year begun in 2004.
    EXPECT_EQ(CUtil::FiscalYearOf(2005, 2, 6), 2004);
    EXPECT_EQ(CUtil::FiscalYearOf(2005, 6, 6), 2005);
    EXPECT_EQ(CUtil::DaysInMonth(CDato::FraDato(2004, 2, 10)), 29);
    EXPECT_EQ(CUtil::DaysInMonth(CDato::FraDato(2005, 2, 10)), 28);
    EXPECT_EQ(CUtil::DaysInMonth(CDato::FraDato(2005, 9, 1)), 30);
    EXPECT_EQ(CUtil::DaysInMonth(CDato::Ugyldig()), -1);
    EXPECT_TRUE(CUtil::IsLeapYear(CDato::FraDato(2000, 5, 5)));
    EXPECT_FALSE(CUtil::IsLeapYear(CDato::FraDato(1900, 5, 5)));
    int y = 2005, m = 11;
    CUtil::NextMonth(y, m);
    // NextMonth wraps month 11 to 0 and adds a year, so 2005/11 becomes 2006/0.
    EXPECT_EQ(y * 100 + m, 200600);
    CUtil::PrevMonth(y, m);
    EXPECT_EQ(y * 100 + m, 200511);
}

TEST(Dato, DayCountsSince30December1899)
{
    EXPECT_EQ(CDato::FraDato(1899, 12, 30).Dage(), 0.0);
    // Traced, this is 2 days to the first of January 1900, then 31 for January and 28 for
    // February, since 1900 is not a leap year, which gives 61.
    EXPECT_EQ(CDato::FraDato(1900, 3, 1).Dage(), 61.0);
    EXPECT_EQ(CDato::FraDato(2006, 1, 1).Dage(), 38718.0);
    CDato d(39142.0); // 1 March 2007
    EXPECT_EQ(d.Aar(), 2007);
    EXPECT_EQ(d.Maaned(), 3);
    EXPECT_EQ(d.Dag(), 1);
    EXPECT_EQ(d.KortTekst(), "1/3-2007");
    EXPECT_FALSE(CDato::FraDato(2005, 2, 29).Gyldig());
}
