#include "import/CCsvFil.h"

#include "base/FeltGraenser.h"
#include "base/RenTekst.h"
#include "import/ImportFelter.h"
#include "settings/CTegnsaet.h"

#include <algorithm>
#include <string_view>

namespace {
// Where the bytes stop being well-formed UTF-8 (an overlong form, a surrogate,
// a cut sequence), or npos when they are UTF-8 throughout.
size_t Utf8FejlVed(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int folge = 0;
        unsigned min = 0;
        unsigned c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1, min = 0x80, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2, min = 0x800, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3, min = 0x10000, c = b & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= folge; ++k) {
            if (i + k >= s.size())
                return i;
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80)
                return i;
            c = (c << 6) | (f & 0x3F);
        }
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return i;
        i += folge + 1;
    }
    return std::string_view::npos;
}

// UTF-16 text (after its byte order mark) as UTF-8; false at a cut or unpaired surrogate.
bool Utf16TilUtf8(std::string_view b, bool bigEndian, std::string& ud)
{
    ud.clear();
    ud.reserve(b.size() + b.size() / 2);
    auto enhed = [&](size_t i) {
        const auto a = static_cast<unsigned char>(b[i]), c = static_cast<unsigned char>(b[i + 1]);
        return bigEndian ? static_cast<unsigned>(a << 8 | c) : static_cast<unsigned>(c << 8 | a);
    };
    for (size_t i = 0; i < b.size(); i += 2) {
        if (i + 1 >= b.size())
            return false;
        unsigned c = enhed(i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= b.size())
                return false;
            const unsigned lav = enhed(i + 2);
            if (lav < 0xDC00 || lav > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (lav - 0xDC00);
            i += 2;
        }
        SkrivUtf8(ud, static_cast<char32_t>(c));
    }
    return true;
}

// The separator the header line uses most outside quotes; ";" when it uses none.
char FindSeparator(std::string_view tekst)
{
    long semikolon = 0, komma = 0, tab = 0;
    bool iCitat = false;
    for (char c : tekst) {
        if (c == '"')
            iCitat = !iCitat;
        else if (!iCitat && (c == '\n' || c == '\r'))
            break;
        else if (!iCitat && c == ';')
            ++semikolon;
        else if (!iCitat && c == ',')
            ++komma;
        else if (!iCitat && c == '\t')
            ++tab;
    }
    if (tab > semikolon && tab > komma)
        return '\t';
    if (komma > semikolon)
        return ',';
    return ';';
}
} // namespace

bool CCsvFil::Laes(const std::string& bytes)
{
    m_raekker.clear();
    // Room for every line at once: a large file is not held twice while its records grow.
    m_raekker.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    const bool ok = LaesRaekker(bytes, [&](Raekke& r) {
        m_raekker.push_back(std::move(r));
        return true;
    });
    if (!ok)
        m_raekker.clear();
    return ok;
}

bool CCsvFil::LaesRaekker(const std::string& bytes, const std::function<bool(Raekke&)>& raekkeFn)
{
    m_fejl.clear();
    m_fejlLinje = 0;
    // The bytes are looked at where they lie; only a Windows-1252 or UTF-16 file is converted.
    std::string konverteret;
    std::string_view tekst(bytes);
    auto linjeVed = [&](size_t pos) {
        return 1 + static_cast<long>(std::count(tekst.begin(), tekst.begin() + pos, '\n'));
    };
    const bool utf16le = bytes.rfind("\xFF\xFE", 0) == 0, utf16be = bytes.rfind("\xFE\xFF", 0) == 0;
    if (utf16le || utf16be) {
        // Text saved as "Unicode" is UTF-16; it is read as the UTF-8 it stands for.
        m_windows1252 = false;
        if (!Utf16TilUtf8(tekst.substr(2), utf16be, konverteret)) {
            m_fejlLinje = 1 + static_cast<long>(std::count(konverteret.begin(), konverteret.end(), '\n'));
            m_fejl = "filen begynder som UTF-16 (byte order mark), men har tegn, der ikke er UTF-16";
            return false;
        }
        tekst = konverteret;
    } else if (bytes.rfind(kBom, 0) == 0) {
        tekst.remove_prefix(3);
        m_windows1252 = false;
        // A file that says it is UTF-8 and is not would be stored as broken text.
        const size_t fejl = Utf8FejlVed(tekst);
        if (fejl != std::string_view::npos) {
            m_fejlLinje = linjeVed(fejl);
            m_fejl = "filen begynder som UTF-8 (byte order mark), men har tegn, der ikke er UTF-8";
            return false;
        }
    } else if (Utf8FejlVed(tekst) == std::string_view::npos) {
        m_windows1252 = false;
    } else {
        konverteret = CTegnsaet::TilUtf8(bytes, CTegnsaet::Tegnsaet::Windows1252);
        tekst = konverteret;
        m_windows1252 = true;
    }
    // No text the program stores holds a NUL; a file with one is no spreadsheet text.
    if (const size_t nul = tekst.find('\0'); nul != std::string_view::npos) {
        m_fejlLinje = linjeVed(nul);
        m_fejl = "filen indeholder et NUL-tegn (byte 0); den er ikke en tekstfil fra et regneark";
        return false;
    }
    long linje = 1;
    size_t i = 0;
    const size_t n = tekst.size();
    // Excel's "sep=;" first line names the separator and is no record.
    if (tekst.size() >= 5 && tekst.substr(0, 4) == "sep=" && tekst[4] != '\r' && tekst[4] != '\n' &&
        (tekst.size() == 5 || tekst[5] == '\r' || tekst[5] == '\n')) {
        m_separator = tekst[4];
        i = 5;
        if (i < n && tekst[i] == '\r')
            ++i;
        if (i < n && tekst[i] == '\n')
            ++i;
        linje = 2;
    } else {
        m_separator = FindSeparator(tekst);
    }
    // For each record room for as many fields as the one before it had.
    size_t antalFelter = 0;
    while (i < n) {
        Raekke raekke;
        raekke.linje = linje;
        raekke.felter.reserve(antalFelter);
        std::string felt;
        bool slut = false;
        while (!slut) {
            if (i < n && tekst[i] == '"') {
                // A quoted field runs to the quote that is not doubled.
                const long start = linje;
                ++i;
                bool lukket = false;
                while (i < n) {
                    if (tekst[i] == '"') {
                        if (i + 1 < n && tekst[i + 1] == '"') {
                            felt += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        lukket = true;
                        break;
                    }
                    if (tekst[i] == '\n')
                        ++linje;
                    if (!(tekst[i] == '\r' && i + 1 < n && tekst[i + 1] == '\n'))
                        felt += tekst[i];
                    ++i;
                }
                if (!lukket) {
                    m_fejlLinje = start;
                    m_fejl = "et felt i anførselstegn slutter aldrig";
                    return false;
                }
            }
            // Unquoted text (or what follows a closing quote) up to the separator or line end.
            while (i < n && tekst[i] != m_separator && tekst[i] != '\n' && tekst[i] != '\r')
                felt += tekst[i++];
            if (felt.size() > kMaksBemaerkTegn && AntalTegn(felt) > kMaksBemaerkTegn) {
                m_fejlLinje = raekke.linje;
                m_fejl = "et felt har over " + std::to_string(kMaksBemaerkTegn) + " tegn";
                return false;
            }
            raekke.felter.push_back(std::move(felt));
            felt.clear();
            if (i >= n) {
                slut = true;
            } else if (tekst[i] == m_separator) {
                ++i;
            } else {
                if (tekst[i] == '\r' && i + 1 < n && tekst[i + 1] == '\n')
                    ++i;
                ++i;
                ++linje;
                slut = true;
            }
        }
        antalFelter = raekke.felter.size();
        if (!raekkeFn(raekke))
            return true;
    }
    return true;
}

std::string CCsvFil::Felt(const std::string& tekst, char separator)
{
    if (tekst.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return tekst;
    std::string ud = "\"";
    for (char c : tekst) {
        if (c == '"')
            ud += '"';
        ud += c;
    }
    return ud + "\"";
}

std::string CCsvFil::Linje(const std::vector<std::string>& felter, char separator)
{
    std::string ud;
    for (size_t i = 0; i < felter.size(); ++i) {
        if (i > 0)
            ud += separator;
        ud += Felt(felter[i], separator);
    }
    return ud + "\r\n";
}
