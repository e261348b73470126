/*
 * Writes statement text. Substitute fills a format's placeholders from arguments turned to text,
 * and DatoLiteral writes a date as its stored day count. ParameterizeNumbers rewrites a finished
 * statement so that its number literals become "?" parameters, appended to params in the order
 * they appear.
 */
#include "storage/Sql.h"

#include "base/CBeloebFormat.h"

#include <cctype>

namespace sqlfmt {
std::string Arg(const std::string& s) { return s; }
std::string Arg(const char* s) { return s; }

// Example: "select * from %s where id=%d" with {"aktiv", "7"} gives "select * from aktiv where
// id=7". Placeholders take arguments strictly in order, also inside quotes, and arguments left
// over are ignored. A % before any other character is copied as it is.
std::string Substitute(const char* fmt, const std::vector<std::string>& args)
{
    std::string out;
    size_t next = 0;
    for (const char* p = fmt; *p; ++p) {
        // p[1] is at most the terminating null, so the look-ahead stays inside the text; the ++p
        // below and the loop's own step skip both characters.
        if (*p == '%' && (p[1] == 's' || p[1] == 'd')) {
            if (next < args.size())
                out += args[next++];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
} // namespace sqlfmt

std::string DatoLiteral(const CDato& dato)
{
    // Dates are whole days; a fraction (a time of day) is kept as it is stored.
    double d = dato.Dage();
    // A whole count such as 45000.0 becomes "45000"; 45000.5 goes through FormatFixed.
    if (d == static_cast<double>(static_cast<std::int64_t>(d)))
        return std::to_string(static_cast<std::int64_t>(d));
    std::string s = FormatFixed(d, 10);
    return s;
}

std::string ParameterizeNumbers(const std::string& sql, std::vector<DbValue>& params)
{
    // Any "?" at all, even one inside a quoted text, leaves both the statement and params
    // untouched. Otherwise params is appended to, not cleared.
    if (sql.find('?') != std::string::npos)
        return sql;
    std::string out;
    out.reserve(sql.size());
    size_t i = 0;
    const size_t n = sql.size();
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); };
    while (i < n) {
        const char c = sql[i];
        // A quoted text or bracketed name is copied up to its closing character, or to the end
        // when there is none. A doubled quote such as 'it''s' is read as two quoted parts, which
        // gives the same copy.
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char close = c == '[' ? ']' : c;
            size_t j = sql.find(close, i + 1);
            j = j == std::string::npos ? n : j + 1;
            out.append(sql, i, j - i);
            i = j;
            continue;
        }
        // A name starts with a letter, _ or a UTF-8 byte and takes the digits after it, so t2
        // stays a name.
        if (isNameChar(c) && !std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.append(sql, i, j - i);
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n && std::isdigit(static_cast<unsigned char>(sql[j])))
                ++j;
            bool real = false;
            if (j + 1 < n && sql[j] == '.' && std::isdigit(static_cast<unsigned char>(sql[j + 1]))) {
                real = true;
                ++j;
                while (j < n && std::isdigit(static_cast<unsigned char>(sql[j])))
                    ++j;
            }
            // Example: 1e5 and 12.x stop here and are copied whole, while "id=42 and pct=2.5"
            // becomes "id=? and pct=?".
            if (j < n && (isNameChar(sql[j]) || sql[j] == '.')) {
                // Not a plain number (an exponent, a name starting with digits): leave it.
                while (j < n && (isNameChar(sql[j]) || sql[j] == '.'))
                    ++j;
                out.append(sql, i, j - i);
                i = j;
                continue;
            }
            const std::string lit = sql.substr(i, j - i);
            // Eighteen digits are at most 999999999999999999, which std::stoll always fits; a
            // longer run could overflow it, so it goes through ReadLeadingNumber as the reals do.
            if (real)
                params.push_back(DbValue(ReadLeadingNumber(lit)));
            else if (lit.size() > 18)
                params.push_back(DbValue(ReadLeadingNumber(lit)));
            else
                params.push_back(DbValue(static_cast<std::int64_t>(std::stoll(lit))));
            out += '?';
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
