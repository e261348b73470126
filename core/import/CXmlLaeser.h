#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small pull reader for the XML inside spreadsheet files: elements with
// their attributes, and text with the five named entities and character
// references decoded. Names are compared without their namespace prefix.
// Comments, processing instructions and the XML declaration are passed over;
// a document type declaration is refused, so no entity of the file's own is
// ever expanded. The reader looks at the text where it lies and copies only
// the text and attribute values asked for.
class CXmlLaeser {
public:
    enum class Hvad { Start, Slut, Tekst, Ende, Fejl };

    explicit CXmlLaeser(std::string_view xml) : m_xml(xml) {}

    // The next piece of the document. An empty element (<x/>) gives a Start
    // and then its Slut.
    Hvad Naeste();

    // The element's name without prefix, at Start and Slut.
    std::string_view Navn() const { return m_navn; }
    // The value of the attribute of that name (without prefix) at Start,
    // decoded; false when the element has none of that name.
    bool Attribut(std::string_view navn, std::string& vaerdi) const;
    // The text at Tekst, decoded.
    const std::string& Tekst() const { return m_tekst; }
    const std::string& Fejl() const { return m_fejl; }

    // Passes over the rest of the element whose Start was just read.
    bool Spring();

private:
    Hvad Fejl(const char* hvad);
    static std::string_view UdenPrefix(std::string_view navn);
    static bool Afkod(std::string_view raa, std::string& ud);

    std::string_view m_xml;
    size_t m_pos = 0;
    std::string_view m_navn;
    std::vector<std::pair<std::string_view, std::string_view>> m_attributter;
    std::string m_tekst;
    std::string m_fejl;
    bool m_tomtElement = false;
};
