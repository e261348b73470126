#include "storage/DbValue.h"

#include "base/CBeloebFormat.h"

#include <cmath>

std::int64_t DbLong(const DbValue& v)
{
    if (auto p = std::get_if<std::int64_t>(&v))
        return *p;
    if (auto p = std::get_if<double>(&v))
        return static_cast<std::int64_t>(std::llround(*p));
    if (auto p = std::get_if<std::string>(&v))
        return static_cast<std::int64_t>(ReadLeadingNumber(*p));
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
