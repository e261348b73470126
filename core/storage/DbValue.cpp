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
    // A day count outside the years 1..9999 is damage, not a date.
    const double dage = DbDouble(v);
    return CDato(dage, dage == 0.0 || ErDagIAarene(dage));
}

namespace {
// Where a value's kind comes in the backend's order; tal holds a number's value.
int Plads(const DbValue& v, bool server, double& tal)
{
    tal = 0.0;
    if (IsNull(v))
        return server ? 3 : 0;
    if (std::holds_alternative<std::string>(v))
        return 2;
    tal = std::holds_alternative<std::int64_t>(v) ? static_cast<double>(std::get<std::int64_t>(v))
                                                   : std::get<double>(v);
    return 1;
}
} // namespace

int DbOrden(const DbValue& a, const DbValue& b, bool server)
{
    double ta = 0.0, tb = 0.0;
    const int pa = Plads(a, server, ta), pb = Plads(b, server, tb);
    if (pa != pb)
        return pa < pb ? -1 : 1;
    if (pa == 2) {
        const int c = std::get<std::string>(a).compare(std::get<std::string>(b));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (pa != 1)
        return 0;
    // NaN after every other number, as a server orders it (a file never stores one).
    const bool nanA = std::isnan(ta), nanB = std::isnan(tb);
    if (nanA || nanB)
        return nanA == nanB ? 0 : nanA ? 1 : -1;
    return ta < tb ? -1 : ta > tb ? 1 : 0;
}
