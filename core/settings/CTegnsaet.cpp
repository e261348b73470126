/*
 * Converts between UTF-8 and the two single-byte code pages through one 256-entry table per code
 * page, built once through iconv on first use. TilUtf8 maps each byte through the table's forward
 * array. FraUtf8 decodes the UTF-8 one character at a time and looks up each non-ASCII character
 * in the reverse map. Omkod chains the two, and Utf16TilUtf8 needs no table.
 */
#include "settings/CTegnsaet.h"

#include "base/RenTekst.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <unordered_map>

namespace {
// When two bytes give the same character, emplace keeps the lower byte, since the bytes are
// inserted in ascending order.
struct Tabel {
    std::array<char32_t, 256> tilUnicode{};
    std::unordered_map<char32_t, unsigned char> fraUnicode;
};

// One character of UTF-8 at pos; false (and one byte consumed) for a byte
// that does not start a well-formed character.
bool LaesUtf8(const std::string& s, size_t& pos, char32_t& c)
{
    // Requires pos < s.size(). A continuation byte or a lead byte of 0xF8 and above falls to the
    // last branch.
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int laengde = 0;
    char32_t v = 0;
    if (b0 < 0x80) {
        c = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        laengde = 2;
        v = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        laengde = 3;
        v = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        laengde = 4;
        v = b0 & 0x07;
    } else {
        ++pos;
        return false;
    }
    // A sequence cut off by the end of the string consumes only its lead byte. The caller then
    // writes one '?' and goes on.
    if (pos + laengde > s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < laengde; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        // Each continuation byte adds six payload bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        v = (v << 6) | (b & 0x3F);
    }
    static const char32_t mindst[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values above the Unicode range and surrogates. For example, C0 80
    // decodes to 0, which is below the two-byte minimum of 0x80.
    if (v < mindst[laengde] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += laengde;
    c = v;
    return true;
}

// Reads every byte of the code page through iconv once. A byte the code page
// does not define stands for the Unicode character with its own number.
Tabel ByggTabel(const char* navn)
{
    Tabel t;
    iconv_t cd = iconv_open("UTF-32LE", navn);
    for (int b = 0; b < 256; ++b) {
        char32_t c = static_cast<char32_t>(b);
        // ASCII bytes keep their own number, and so does every byte when the code page cannot be
        // opened.
        if (b >= 0x80 && cd != reinterpret_cast<iconv_t>(-1)) {
            char ind[1] = {static_cast<char>(b)};
            unsigned char ud[8] = {};
            char* ip = ind;
            char* op = reinterpret_cast<char*>(ud);
            size_t il = 1, ol = sizeof ud;
            // Resets the converter before each byte, so no state from the previous byte carries
            // over.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Taken only when exactly one four-byte UTF-32LE unit came out, assembled
            // little-endian.
            if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && ol == sizeof ud - 4)
                c = ud[0] | (ud[1] << 8) | (ud[2] << 16) | (static_cast<char32_t>(ud[3]) << 24);
        }
        t.tilUnicode[b] = c;
        t.fraUnicode.emplace(c, static_cast<unsigned char>(b));
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return t;
}

const Tabel& TabelFor(CTegnsaet::Tegnsaet tegnsaet)
{
    static const Tabel cp1252 = ByggTabel("CP1252");
    static const Tabel cp850 = ByggTabel("CP850");
    // Built once, on first use. Any value other than Windows1252 selects code page 850.
    return tegnsaet == CTegnsaet::Tegnsaet::Windows1252 ? cp1252 : cp850;
}
} // namespace

std::string CTegnsaet::FraUtf8(const std::string& utf8, Tegnsaet tegnsaet)
{
    const Tabel& t = TabelFor(tegnsaet);
    std::string ud;
    ud.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        if (!LaesUtf8(utf8, pos, c)) {
            ud.push_back('?');
            continue;
        }
        // ASCII is identical in both code pages and bypasses the map.
        if (c < 0x80) {
            ud.push_back(static_cast<char>(c));
            continue;
        }
        auto it = t.fraUnicode.find(c);
        ud.push_back(it == t.fraUnicode.end() ? '?' : static_cast<char>(it->second));
    }
    return ud;
}

std::string CTegnsaet::TilUtf8(const std::string& bytes, Tegnsaet tegnsaet)
{
    const Tabel& t = TabelFor(tegnsaet);
    std::string ud;
    ud.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes)
        SkrivUtf8(ud, t.tilUnicode[static_cast<unsigned char>(b)]);
    return ud;
}

std::string CTegnsaet::Utf16TilUtf8(const std::u16string& utf16)
{
    std::string ud;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // A high surrogate followed by a low one combines: D800 DC00 gives 0x10000 + (0 << 10) + 0
        // = 0x10000.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        SkrivUtf8(ud, c);
    }
    return ud;
}

std::string CTegnsaet::Omkod(const std::string& bytes, Tegnsaet fra, Tegnsaet til)
{
    // Equal code pages return the bytes untouched. Otherwise, a character the target lacks becomes
    // '?'.
    if (fra == til)
        return bytes;
    return FraUtf8(TilUtf8(bytes, fra), til);
}
