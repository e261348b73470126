#include "base/CsvTekst.h"

bool CsvLignerFormel(std::string_view tekst)
{
    if (tekst.empty())
        return false;
    switch (tekst.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

namespace {
// A text that gets an apostrophe: one a spreadsheet would run, or one that already
// begins with apostrophes before such a text (so that taking one away on reading gives
// it back as it was).
bool FaarApostrof(std::string_view tekst)
{
    const size_t start = tekst.find_first_not_of('\'');
    return start != std::string_view::npos && CsvLignerFormel(tekst.substr(start));
}
} // namespace

std::string CsvTekstCelle(const std::string& tekst)
{
    return FaarApostrof(tekst) ? "'" + tekst : tekst;
}

std::string CsvTekstFraCelle(const std::string& celle)
{
    if (!celle.empty() && celle.front() == '\'' && FaarApostrof(std::string_view(celle).substr(1)))
        return celle.substr(1);
    return celle;
}
