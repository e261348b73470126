#pragma once

#include "base/CDato.h"

#include <cstdint>
#include <string>
#include <variant>

// One field value as it comes from or goes to the database.
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool IsNull(const DbValue& v) { return std::holds_alternative<std::monostate>(v); }

// Conversions in the way the table classes read fields: a NULL number reads
// as 0, a NULL text as "", a Boolean is true for any non-zero value.
std::int64_t DbLong(const DbValue& v);
double DbDouble(const DbValue& v);
std::string DbText(const DbValue& v);
bool DbBool(const DbValue& v);
CDato DbDato(const DbValue& v);
CDato DbDato(double dage);

// Booleans are stored as -1 (true) and 0 (false).
inline DbValue FraBool(bool b) { return DbValue(std::int64_t(b ? -1 : 0)); }
inline DbValue FraLong(std::int64_t n) { return DbValue(n); }
inline DbValue FraDouble(double d) { return DbValue(d); }
inline DbValue FraTekst(const std::string& s) { return DbValue(s); }
inline DbValue FraDato(const CDato& d) { return DbValue(d.Dage()); }
