#include "base/CDato.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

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

namespace {
// A two-digit year is taken in the century that puts it nearest the
// reference year, at most 20 years ahead of it.
int FuldtAar(int kort, int reference)
{
    int aar = reference / 100 * 100 + kort;
    if (aar > reference + 20)
        aar -= 100;
    else if (aar <= reference - 80)
        aar += 100;
    return aar;
}

int Tal(std::string_view cifre)
{
    int v = 0;
    for (char c : cifre)
        v = v * 10 + (c - '0');
    return v;
}
} // namespace

std::optional<DatoDele> LaesDatoDele(std::string_view tekst, int aar)
{
    std::vector<std::string_view> dele;
    size_t start = std::string_view::npos;
    for (size_t i = 0; i <= tekst.size(); ++i) {
        const char c = i < tekst.size() ? tekst[i] : ' ';
        if (c >= '0' && c <= '9') {
            if (start == std::string_view::npos)
                start = i;
        } else if (c == '-' || c == '/' || c == '.' || c == ' ') {
            if (start != std::string_view::npos)
                dele.push_back(tekst.substr(start, i - start));
            start = std::string_view::npos;
            if (dele.size() > 3)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    std::string_view d, m, y;
    if (dele.size() == 1) {
        // Digits only: ddmm, ddmmyy or ddmmyyyy.
        const std::string_view s = dele[0];
        if (s.size() != 4 && s.size() != 6 && s.size() != 8)
            return std::nullopt;
        d = s.substr(0, 2);
        m = s.substr(2, 2);
        y = s.substr(4);
    } else if (dele.size() == 2 || dele.size() == 3) {
        d = dele[0];
        m = dele[1];
        if (dele.size() == 3)
            y = dele[2];
        if (d.size() > 2 || m.size() > 2 || y.size() == 3 || y.size() > 4)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    DatoDele ud;
    ud.dag = Tal(d);
    ud.maaned = Tal(m);
    ud.medAar = !y.empty();
    ud.aar = y.size() == 4 ? Tal(y) : y.empty() ? aar : FuldtAar(Tal(y), aar);
    return ud;
}
