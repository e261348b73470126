/*
 * Builds the name in one pass that maps each byte, then trims dots and spaces, cuts at a UTF-8
 * character boundary and trims again.
 */
#include "base/PortabeltNavn.h"

#include <cstring>

namespace {
std::string UdenKanter(const std::string& s)
{
    const size_t start = s.find_first_not_of(". ");
    if (start == std::string::npos)
        return "";
    return s.substr(start, s.find_last_not_of(". ") - start + 1);
}
} // namespace

std::string PortabeltNavn(const std::string& tekst, size_t maksBytes)
{
    std::string navn;
    for (const char c : tekst) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\')
            navn += '-';
        else if (c != '\0' && std::strchr(":\"*?<>|", c))
            navn += '_';
        else if (u < 0x20 || u == 0x7f)
            navn += ' ';
        else
            navn += c;
    }
    navn = UdenKanter(navn);
    if (navn.size() > maksBytes) {
        size_t slut = maksBytes;
        // navn[slut] is the first byte past the limit, so backing up over continuation bytes cuts
        // before a whole character: maksBytes 3 on "abæ" (a b C3 A6) gives "ab".
        while (slut > 0 && (static_cast<unsigned char>(navn[slut]) & 0xC0) == 0x80)
            --slut;
        navn = UdenKanter(navn.substr(0, slut));
    }
    return navn;
}
