#include "storage/DbValue.h"

#include "base/CBeloebFormat.h"

#include <cmath>
#include <limits>

namespace {
// A stored number as a whole number; one beyond what 64 bits hold reads as the
// nearest that does, and NaN as 0, so that damage cannot make the conversion undefined.
std::int64_t HeltTal(double d)
{
    constexpr double graense = 9.2233720368547748e18; // 2^63
    if (!(d == d))
        return 0;
    if (d >= graense)
        return std::numeric_limits<std::int64_t>::max();
    if (d <= -graense)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::llround(d));
}
} // namespace

std::int64_t DbLong(const DbValue& v)
{
    if (auto p = std::get_if<std::int64_t>(&v))
        return *p;
    if (auto p = std::get_if<double>(&v))
        return HeltTal(*p);
    if (auto p = std::get_if<std::string>(&v))
        return HeltTal(ReadLeadingNumber(*p));
    return 0;
}

double DbDouble(const DbValue& v)
{
    if (auto p = std::get_if<double>(&v))
        return *p;
    if (auto p = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*p);
    if (auto p = std::get_if<std::string>(&v))
        return ReadLeadingNumber(*p);
    return 0.0;
}

std::string DbText(const DbValue& v)
{
    if (auto p = std::get_if<std::string>(&v))
        return *p;
    if (auto p = std::get_if<std::int64_t>(&v))
        return std::to_string(*p);
    if (auto p = std::get_if<double>(&v))
        return FormatFixed(*p, 6);
    return "";
}

bool DbBool(const DbValue& v)
{
    return DbLong(v) != 0;
}

CDato DbDato(const DbValue& v)
{
    return DbDato(DbDouble(v));
}

CDato DbDato(double dage)
{
    // A day count outside the years 1..9999 is damage, not a date.
    return CDato(dage, dage == 0.0 || ErDagIAarene(dage));
}
