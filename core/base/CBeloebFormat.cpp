#include "base/CBeloebFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// A thousands point goes in only between two digits, so a sign or a short
// number never gets one.
bool InsertPointBeforeLast(std::string& s, size_t fromEnd)
{
    if (s.size() <= fromEnd)
        return false;
    const size_t pos = s.size() - fromEnd;
    if (pos == 0)
        return false;
    if (!std::isdigit(static_cast<unsigned char>(s[pos - 1])) || !std::isdigit(static_cast<unsigned char>(s[pos])))
        return false;
    s.insert(pos, ".");
    return true;
}
} // namespace

// The desktop toolkit may switch the C library to the user's locale, where
// printf and atof would use a decimal comma; these two never look at the locale.
std::string FormatFixed(double value, int decimals)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

double ReadLeadingNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    auto res = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    if (res.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

const std::string& CBeloebFormat::Format(double beloeb)
{
    if (beloeb > -0.005 && beloeb < 0.005) {
        m_tekst = "0,00";
        return m_tekst;
    }
    m_tekst = FormatFixed(beloeb, 2);
    for (char& c : m_tekst)
        if (c == '.')
            c = ',';
    // Every group of three digits before the comma gets its point, however
    // many there are: ",dd" and each "ddd" group with its point are four characters.
    size_t fraSlut = 6;
    while (InsertPointBeforeLast(m_tekst, fraSlut))
        fraSlut += 4;
    return m_tekst;
}

const std::string& CBeloebFormat::FormatUdenOere(double beloeb)
{
    Format(beloeb);
    if (m_tekst.size() >= 3 && m_tekst.compare(m_tekst.size() - 3, 3, ",00") == 0)
        m_tekst.erase(m_tekst.size() - 3);
    return m_tekst;
}

const std::string& CBeloebFormat::FormatFri(double beloeb)
{
    m_tekst = FormatFixed(beloeb, 6);
    const size_t komma = m_tekst.find('.');
    if (komma != std::string::npos) {
        m_tekst[komma] = ',';
        while (m_tekst.size() - komma - 1 > 2 && m_tekst.back() == '0')
            m_tekst.pop_back();
    }
    return m_tekst;
}

double ParseBeloeb(const std::string& tekst)
{
    std::string s;
    s.reserve(tekst.size());
    for (char c : tekst) {
        if (c == '.')
            continue;
        s.push_back(c == ',' ? '.' : c);
    }
    return ReadLeadingNumber(s);
}

std::string FormatBeloeb(double beloeb)
{
    CBeloebFormat f;
    return f.Format(beloeb);
}

bool LaesDanskTal(const std::string& tekst, double& vaerdi)
{
    size_t i = 0;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+'))
        ++i;
    const auto erCiffer = [&](size_t k) { return k < tekst.size() && tekst[k] >= '0' && tekst[k] <= '9'; };
    // The whole part: a first group, then ".ddd" groups if the number uses points.
    const size_t start = i;
    while (erCiffer(i))
        ++i;
    const size_t foersteGruppe = i - start;
    if (foersteGruppe == 0)
        return false;
    if (i < tekst.size() && tekst[i] == '.') {
        if (foersteGruppe > 3)
            return false;
        while (i < tekst.size() && tekst[i] == '.') {
            if (!(erCiffer(i + 1) && erCiffer(i + 2) && erCiffer(i + 3)) || erCiffer(i + 4))
                return false;
            i += 4;
        }
    }
    if (i < tekst.size() && tekst[i] == ',') {
        ++i;
        if (!erCiffer(i))
            return false;
        while (erCiffer(i))
            ++i;
    }
    if (i != tekst.size())
        return false;
    // More than twelve digits before the comma cannot be within the limit, and
    // a very long number would not even be read as one.
    size_t cifre = 0;
    bool foranstillet = true;
    for (size_t k = start; k < tekst.size() && tekst[k] != ','; ++k) {
        if (tekst[k] == '.' || (foranstillet && tekst[k] == '0'))
            continue;
        foranstillet = false;
        ++cifre;
    }
    if (cifre > 12)
        return false;
    const double v = ParseBeloeb(tekst);
    if (!(std::fabs(v) <= kMaksBeloeb))
        return false;
    vaerdi = v;
    return true;
}
