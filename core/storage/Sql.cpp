#include "Sql.h"

#include "assets/CBeloebFormat.h"

namespace sqlfmt {
std::string Arg(const std::string& s) { return s; }
std::string Arg(const char* s) { return s; }

std::string Substitute(const char* fmt, const std::vector<std::string>& args)
{
    std::string out;
    size_t next = 0;
    for (const char* p = fmt; *p; ++p) {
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
    if (d == static_cast<double>(static_cast<std::int64_t>(d)))
        return std::to_string(static_cast<std::int64_t>(d));
    std::string s = FormatFixed(d, 10);
    return s;
}
