/*
 * Cleans text one decoded UTF-8 character at a time. Utf8Laengde checks and decodes each sequence,
 * Ren copies it, blanks it or replaces it and stops after a character limit, and SkrivUtf8 encodes
 * a code point back into bytes.
 */
#include "base/RenTekst.h"

#include "base/FeltGraenser.h"

namespace {
// The length of the well-formed UTF-8 character at i, or 0 when it is not one.
size_t Utf8Laengde(const std::string& s, size_t i, unsigned& kode)
{
    const auto b = static_cast<unsigned char>(s[i]);
    size_t folge = 0;
    unsigned min = 0;
    if (b < 0x80) {
        kode = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        folge = 1, min = 0x80, kode = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        folge = 2, min = 0x800, kode = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        folge = 3, min = 0x10000, kode = b & 0x07;
    } else {
        return 0;
    }
    // The last continuation byte sits at i + folge and must lie inside the string, so a sequence
    // cut off by the end of the text does not count as a character.
    if (i + folge >= s.size())
        return 0;
    for (size_t k = 1; k <= folge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80)
            return 0;
        kode = (kode << 6) | (f & 0x3F);
    }
    // Overlong forms, values above the Unicode range and surrogate halves are refused here.
    if (kode < min || kode > 0x10FFFF || (kode >= 0xD800 && kode <= 0xDFFF))
        return 0;
    return folge + 1;
}

std::string Ren(const std::string& tekst, size_t maksTegn)
{
    std::string ud;
    ud.reserve(tekst.size() < maksTegn * 4 ? tekst.size() : maksTegn * 4);
    size_t tegn = 0;
    size_t i = 0;
    while (i < tekst.size()) {
        // The ellipsis comes only when input remains after maksTegn characters: with 3, "abcd"
        // gives "abc…" and "abc" stays "abc".
        if (tegn == maksTegn)
            return ud + "…";
        unsigned kode = 0;
        const size_t l = Utf8Laengde(tekst, i, kode);
        // A bad byte is replaced on its own and decoding resumes at the next byte, so one broken
        // sequence can give several "?".
        if (l == 0) {
            ud += '?';
            ++i;
        } else if (kode < 0x20 || kode == 0x7F || (kode >= 0x80 && kode < 0xA0)) {
            ud += ' ';
            i += l;
        } else {
            ud.append(tekst, i, l);
            i += l;
        }
        ++tegn;
    }
    return ud;
}
} // namespace

std::string RenLinje(const std::string& tekst)
{
    return Ren(tekst, std::string::npos);
}

std::string KortCitat(const std::string& tekst)
{
    return Ren(tekst, kMaksCitatTegn);
}

void SkrivUtf8(std::string& ud, char32_t c)
{
    if (c < 0x80) {
        ud.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        ud.push_back(static_cast<char>(0xC0 | (c >> 6)));
        ud.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        ud.push_back(static_cast<char>(0xE0 | (c >> 12)));
        ud.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ud.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        ud.push_back(static_cast<char>(0xF0 | (c >> 18)));
        ud.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        ud.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ud.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
