#pragma once

#include "base/CDato.h"

#include <string>

// Small pure helpers every table and view uses: delimited texts, month and
// fiscal-period names and month arithmetic on the fiscal year. Months count
// 0 = January ... 11 = December.
class CUtil {
public:
    static int CountParts(const std::string& tekst, char separator);
    static std::string Piece(const std::string& tekst, char separator, int n);

    // "jan-dec" ... "dec-nov"; "" outside 0..11.
    static std::string PeriodName(int startMd);
    // "januar - december" ... as shown in the company window's list; "" outside 0..11.
    static std::string LongPeriodName(int startMd);
    // "januar" ... "december"; "" outside 0..11.
    static std::string MonthName(int md);

    static bool IsLeapYear(const CDato& dato);
    static int DaysInMonth(const CDato& dato);
    static int DaysInMonth(int aar, int md);

    // The calendar year in which the fiscal year holding (year, month) began.
    static int FiscalYearOf(int aar, int md, int startMd);
    static void NextMonth(int& aar, int& md)
    {
        if (md == 11) {
            md = 0;
            ++aar;
        } else {
            ++md;
        }
    }
    static void PrevMonth(int& aar, int& md);
};
