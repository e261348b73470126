/*
 * Splits an XML text into start tags, end tags and text pieces, one per call to Naeste, keeping a
 * byte position into the borrowed view m_xml. Names and raw attribute values stay as views into
 * that text. Only text pieces and the attribute values asked for are decoded, through Afkod, into
 * owned strings. An empty element is reported as a Start and then, on the next call, a Slut,
 * through the m_tomtElement flag. After an error the position jumps to the end, and every later
 * call returns Fejl.
 */
#include "import/CXmlLaeser.h"

#include "base/RenTekst.h"

#include <algorithm>
#include <charconv>

namespace {
bool ErBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Anything that is not a blank or a delimiter counts as a name byte, so a prefixed name such as
// "x:row" and UTF-8 bytes are read whole.
bool ErNavnetegn(char c)
{
    return !ErBlank(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

} // namespace

std::string_view CXmlLaeser::UdenPrefix(std::string_view navn)
{
    // Only the first colon splits: "x:row" gives "row", and a name with no colon comes back
    // unchanged.
    const size_t kolon = navn.find(':');
    return kolon == std::string_view::npos ? navn : navn.substr(kolon + 1);
}

bool CXmlLaeser::Afkod(std::string_view raa, std::string& ud)
{
    ud.clear();
    ud.reserve(raa.size());
    size_t i = 0;
    while (i < raa.size()) {
        const size_t amp = raa.find('&', i);
        if (amp == std::string_view::npos) {
            ud.append(raa.substr(i));
            break;
        }
        ud.append(raa.substr(i, amp - i));
        const size_t semi = raa.find(';', amp);
        // An entity with more than eleven characters between & and ; is refused before any
        // comparison, as is an & with no ; after it.
        if (semi == std::string_view::npos || semi - amp > 12)
            return false;
        const std::string_view navn = raa.substr(amp + 1, semi - amp - 1);
        if (navn == "lt")
            ud += '<';
        else if (navn == "gt")
            ud += '>';
        else if (navn == "amp")
            ud += '&';
        else if (navn == "quot")
            ud += '"';
        else if (navn == "apos")
            ud += '\'';
        else if (navn.size() > 1 && navn[0] == '#') {
            // Only a lowercase x marks hex. "&#x41;" reads the digits "41" in base 16, while
            // "&#X41;" leaves "X41", which from_chars rejects.
            const bool hex = navn[1] == 'x';
            const std::string_view cifre = navn.substr(hex ? 2 : 1);
            unsigned long c = 0;
            const auto res = std::from_chars(cifre.data(), cifre.data() + cifre.size(), c, hex ? 16 : 10);
            // Only characters XML allows: no NUL, no surrogate, nothing beyond Unicode.
            if (cifre.empty() || res.ec != std::errc() || res.ptr != cifre.data() + cifre.size() || c == 0 ||
                c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                return false;
            SkrivUtf8(ud, static_cast<char32_t>(c));
        } else {
            return false;
        }
        i = semi + 1;
    }
    return true;
}

CXmlLaeser::Hvad CXmlLaeser::Fejl(const char* hvad)
{
    m_fejl = hvad;
    // Moving to the end, together with the non-empty m_fejl that Naeste checks first, makes an
    // error final: the reader cannot resume partway through the document.
    m_pos = m_xml.size();
    return Hvad::Fejl;
}

CXmlLaeser::Hvad CXmlLaeser::Naeste()
{
    if (!m_fejl.empty())
        return Hvad::Fejl;
    // The pending Slut of a self-closed element comes before any further reading. m_navn still
    // holds that element's name, and its attributes are dropped.
    if (m_tomtElement) {
        m_tomtElement = false;
        m_attributter.clear();
        return Hvad::Slut;
    }
    for (;;) {
        if (m_pos >= m_xml.size())
            return Hvad::Ende;
        if (m_xml[m_pos] != '<') {
            // Text runs to the next '<' or to the end of the document and is decoded, so "a &amp;
            // b" comes back as "a & b".
            const size_t lt = std::min(m_xml.find('<', m_pos), m_xml.size());
            if (!Afkod(m_xml.substr(m_pos, lt - m_pos), m_tekst))
                return Fejl("en ugyldig tegnreference i teksten");
            m_pos = lt;
            return Hvad::Tekst;
        }
        const std::string_view rest = m_xml.substr(m_pos);
        if (rest.rfind("<?", 0) == 0) {
            const size_t slut = m_xml.find("?>", m_pos + 2);
            if (slut == std::string_view::npos)
                return Fejl("en behandlingsinstruktion slutter aldrig");
            m_pos = slut + 2;
            continue;
        }
        if (rest.rfind("<!--", 0) == 0) {
            const size_t slut = m_xml.find("-->", m_pos + 4);
            if (slut == std::string_view::npos)
                return Fejl("en kommentar slutter aldrig");
            m_pos = slut + 3;
            continue;
        }
        if (rest.rfind("<![CDATA[", 0) == 0) {
            const size_t slut = m_xml.find("]]>", m_pos + 9);
            if (slut == std::string_view::npos)
                return Fejl("en CDATA-blok slutter aldrig");
            // CDATA content is copied as it stands, without entity decoding.
            m_tekst.assign(m_xml.substr(m_pos + 9, slut - m_pos - 9));
            m_pos = slut + 3;
            return Hvad::Tekst;
        }
        if (rest.rfind("<!", 0) == 0)
            return Fejl("dokumenttypeerklæringer læses ikke");
        const bool slutTag = rest.size() > 1 && rest[1] == '/';
        size_t i = m_pos + (slutTag ? 2 : 1);
        const size_t navnStart = i;
        while (i < m_xml.size() && ErNavnetegn(m_xml[i]))
            ++i;
        if (i == navnStart)
            return Fejl("et mærke uden navn");
        m_navn = UdenPrefix(m_xml.substr(navnStart, i - navnStart));
        m_attributter.clear();
        if (slutTag) {
            while (i < m_xml.size() && ErBlank(m_xml[i]))
                ++i;
            if (i >= m_xml.size() || m_xml[i] != '>')
                return Fejl("et slutmærke slutter ikke med >");
            m_pos = i + 1;
            return Hvad::Slut;
        }
        for (;;) {
            while (i < m_xml.size() && ErBlank(m_xml[i]))
                ++i;
            if (i >= m_xml.size())
                return Fejl("et mærke slutter aldrig");
            if (m_xml[i] == '>') {
                m_pos = i + 1;
                return Hvad::Start;
            }
            if (m_xml[i] == '/') {
                if (i + 1 >= m_xml.size() || m_xml[i + 1] != '>')
                    return Fejl("et tomt element slutter ikke med />");
                m_pos = i + 2;
                m_tomtElement = true;
                return Hvad::Start;
            }
            const size_t aStart = i;
            while (i < m_xml.size() && ErNavnetegn(m_xml[i]))
                ++i;
            const std::string_view aNavn = m_xml.substr(aStart, i - aStart);
            while (i < m_xml.size() && ErBlank(m_xml[i]))
                ++i;
            if (aNavn.empty() || i >= m_xml.size() || m_xml[i] != '=')
                return Fejl("en egenskab uden værdi");
            ++i;
            while (i < m_xml.size() && ErBlank(m_xml[i]))
                ++i;
            if (i >= m_xml.size() || (m_xml[i] != '"' && m_xml[i] != '\''))
                return Fejl("en egenskabs værdi står ikke i anførselstegn");
            const char citat = m_xml[i];
            const size_t vStart = i + 1;
            // A value ends at the next quote of the same kind, so a double quote may appear inside
            // a single-quoted value. The value is kept raw and decoded only when Attribut asks for
            // it.
            const size_t vSlut = m_xml.find(citat, vStart);
            if (vSlut == std::string_view::npos)
                return Fejl("en egenskabs værdi slutter aldrig");
            // These views point into m_xml, so the text given to the constructor must outlive any
            // use of the attributes.
            m_attributter.emplace_back(UdenPrefix(aNavn), m_xml.substr(vStart, vSlut - vStart));
            i = vSlut + 1;
        }
    }
}

bool CXmlLaeser::Attribut(std::string_view navn, std::string& vaerdi) const
{
    // The first attribute whose prefix-free name matches is used. A failed decode returns false,
    // just as a missing attribute does.
    for (const auto& [n, v] : m_attributter)
        if (n == navn)
            return Afkod(v, vaerdi);
    return false;
}

bool CXmlLaeser::Spring()
{
    // Depth starts at one for the Start already read. An empty element's Start and its made-up
    // Slut cancel out, and the loop ends on the Slut that closes the skipped element. The result
    // is false when the document ends or fails first.
    long dybde = 1;
    while (dybde > 0) {
        switch (Naeste()) {
        case Hvad::Start:
            ++dybde;
            break;
        case Hvad::Slut:
            --dybde;
            break;
        case Hvad::Tekst:
            break;
        case Hvad::Ende:
        case Hvad::Fejl:
            return false;
        }
    }
    return true;
}
