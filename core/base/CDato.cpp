#include "base/CDato.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// Day number of 30 December 1899 counted from 1 March of year 0 (proleptic Gregorian).
// Worked out at compile time, so a date made while statics are initialised (a constant in
// another file) already counts from the right day.
constexpr long long DaysFromCivilEpoch(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
constexpr long long kEpoch = DaysFromCivilEpoch(1899, 12, 30);
} // namespace

bool ErDagIAarene(double dage)
{
    // The first day of year 1 up to the end of the last day of year 9999;
    // NaN fails both comparisons.
    static const double foerste = static_cast<double>(DageFraCivil(1, 1, 1));
    static const double efterSidste = static_cast<double>(DageFraCivil(10000, 1, 1));
    return dage >= foerste && dage < efterSidste;
}

long long DageFraCivil(int aar, int maaned, int dag)
{
    return DaysFromCivilEpoch(aar, static_cast<unsigned>(maaned), static_cast<unsigned>(dag)) - kEpoch;
}

void CivilFraDage(long long dage, int& aar, int& maaned, int& dag)
{
    if (!ErDagIAarene(static_cast<double>(dage))) {
        aar = maaned = dag = 0;
        return;
    }
    long long z = dage + kEpoch + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    dag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    maaned = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    aar = static_cast<int>(y + (maaned <= 2));
}

bool ErGyldigDato(int aar, int maaned, int dag)
{
    if (aar < 100 || aar > 9999 || maaned < 1 || maaned > 12 || dag < 1)
        return false;
    static const int dageIMd[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int max = dageIMd[maaned - 1];
    if (maaned == 2 && ((aar % 4 == 0 && aar % 100 != 0) || aar % 400 == 0))
        max = 29;
    return dag <= max;
}

namespace {
// The whole day of a day count; a count outside the years 1..9999 (which has no
// calendar parts) gives one that CivilFraDage refuses, without overflow.
long long Heltal(double dage)
{
    return ErDagIAarene(dage) ? static_cast<long long>(std::floor(dage)) : std::numeric_limits<long long>::min();
}
} // namespace

CDato CDato::FraDato(int aar, int maaned, int dag)
{
    if (!ErGyldigDato(aar, maaned, dag))
        return Ugyldig();
    return CDato(static_cast<double>(DageFraCivil(aar, maaned, dag)));
}

int CDato::Aar() const
{
    int a, m, d;
    CivilFraDage(Heltal(m_dage), a, m, d);
    return a;
}

int CDato::Maaned() const
{
    int a, m, d;
    CivilFraDage(Heltal(m_dage), a, m, d);
    return m;
}

int CDato::Dag() const
{
    int a, m, d;
    CivilFraDage(Heltal(m_dage), a, m, d);
    return d;
}

std::string CDato::KortTekst() const
{
    if (!m_gyldig)
        return "";
    int a, m, d;
    CivilFraDage(Heltal(m_dage), a, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d-%d", d, m, a);
    return buf;
}
