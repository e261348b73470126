#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/CDato.h"
#include "storage/DbValue.h"

// Builds a statement from a format text with "%s" for names and "%d" for ids,
// the way every statement of the program is written. Only table names from the
// program itself and numbers are spliced in; user text always goes in as a
// bound parameter.
namespace sqlfmt {
std::string Arg(const std::string& s);
std::string Arg(const char* s);
template <typename T>
    requires std::is_integral_v<T>
std::string Arg(T n)
{
    return std::to_string(n);
}
std::string Substitute(const char* fmt, const std::vector<std::string>& args);
} // namespace sqlfmt

template <typename... Args>
std::string Sql(const char* fmt, const Args&... args)
{
    return sqlfmt::Substitute(fmt, {sqlfmt::Arg(args)...});
}

// The date literal of a statement: the stored day count.
std::string DatoLiteral(const CDato& dato);

// Turns the number literals of a statement into bound parameters, so that the
// same statement for another id is the same prepared statement. A statement
// that already has "?" parameters is returned unchanged. Numbers inside quotes
// and digits that are part of a name are left alone.
std::string ParameterizeNumbers(const std::string& sql, std::vector<DbValue>& params);
