/*
 * Small helpers for splitting text and for months numbered 0-11, where a fiscal year is given by
 * its first month startMd.
 */
#include "companies/CUtil.h"

namespace {
const char* const kPeriodNames[12] = {"jan-dec", "feb-jan", "mar-feb", "apr-mar", "maj-apr", "jun-maj",
                                      "jul-jun", "aug-jul", "sep-aug", "okt-sep", "nov-okt", "dec-nov"};
const char* const kMonthNames[12] = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                                     "juli",   "august",  "september", "oktober", "november", "december"};
} // namespace

// There is one more part than separators, so "" counts as one part.
int CUtil::CountParts(const std::string& tekst, char separator)
{
    int n = 1;
    for (char c : tekst)
        if (c == separator)
            ++n;
    return n;
}

std::string CUtil::Piece(const std::string& tekst, char separator, int n)
{
    if (n < 0 || n >= CountParts(tekst, separator))
        return "";
    size_t start = 0;
    // Each find lands on a separator, which exists because n is below the part count: "a;b;c" with
    // n 1 starts at 2 and gives "b".
    for (int i = 0; i < n; ++i)
        start = tekst.find(separator, start) + 1;
    size_t slut = tekst.find(separator, start);
    return tekst.substr(start, slut == std::string::npos ? std::string::npos : slut - start);
}

std::string CUtil::PeriodName(int startMd)
{
    return startMd >= 0 && startMd < 12 ? kPeriodNames[startMd] : "";
}

std::string CUtil::LongPeriodName(int startMd)
{
    if (startMd < 0 || startMd >= 12)
        return "";
    // The year ends the month before it starts: startMd 3 gives "april - marts".
    return std::string(kMonthNames[startMd]) + " - " + kMonthNames[(startMd + 11) % 12];
}

std::string CUtil::MonthName(int md)
{
    return md >= 0 && md < 12 ? kMonthNames[md] : "";
}

bool CUtil::IsLeapYear(const CDato& dato)
{
    return dato.Gyldig() && ErGyldigDato(dato.Aar(), 2, 29);
}

int CUtil::DaysInMonth(int aar, int md)
{
    switch (md) {
    // md is 0-based, so these are April, June, September and November; the leap test asks
    // ErGyldigDato whether day 29 of month 2 exists.
    case 3: case 5: case 8: case 10:
        return 30;
    case 1:
        return ErGyldigDato(aar, 2, 29) ? 29 : 28;
    default:
        return md >= 0 && md < 12 ? 31 : -1;
    }
}

int CUtil::DaysInMonth(const CDato& dato)
{
    if (!dato.Gyldig())
        return -1;
    return DaysInMonth(dato.Aar(), dato.Md0());
}

int CUtil::FiscalYearOf(int aar, int md, int startMd)
{
    // A fiscal year is named by the calendar year it starts in: with startMd 6, md 2 falls in aar
    // - 1.
    return md < startMd ? aar - 1 : aar;
}

void CUtil::PrevMonth(int& aar, int& md)
{
    if (md == 0) {
        md = 11;
        --aar;
    } else {
        --md;
    }
}
