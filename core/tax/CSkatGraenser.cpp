/*
 * Keeps one limit per income year in a map. Standard fills in the built-in years, and ForMapper
 * lays the files found in the folders from Mapper over them in order. LaesFil passes a file's text
 * to LaesTekst, which parses it line by line, and a later entry for a year replaces an earlier
 * one, so the last folder wins. Graense looks up a year, and Mangler flags a gap from the first
 * known year on.
 */
#include "tax/CSkatGraenser.h"

#include "base/CBeloebFormat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

CSkatGraenser CSkatGraenser::Standard()
{
    CSkatGraenser g;
    g.m_graenser = {{2021, 30000.0}, {2022, 31000.0}, {2023, 32000.0}, {2024, 33100.0}, {2025, 34400.0}};
    return g;
}

std::vector<std::string> CSkatGraenser::Mapper(const std::string& programMappe, const std::string& dataMappe)
{
    std::vector<std::string> mapper;
    if (!programMappe.empty()) {
        mapper.push_back((std::filesystem::path(programMappe) / ".." / "share" / "kvedra").lexically_normal().string());
        mapper.push_back(programMappe);
    }
    mapper.push_back(dataMappe);
    return mapper;
}

CSkatGraenser CSkatGraenser::ForMapper(const std::vector<std::string>& mapper, std::vector<std::string>* fejl)
{
    CSkatGraenser g = Standard();
    for (const std::string& mappe : mapper) {
        if (mappe.empty())
            continue;
        const std::filesystem::path sti = std::filesystem::path(mappe) / kFilnavn;
        // Set before the existence check, so it names the file of the last non-empty folder even
        // when that file does not exist yet.
        g.m_brugerFil = sti.lexically_normal().string();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(sti, ec))
            continue;
        std::vector<std::string> linjeFejl;
        g.LaesFil(sti.string(), &linjeFejl);
        if (fejl)
            for (const std::string& f : linjeFejl)
                fejl->push_back(sti.string() + ", " + f);
    }
    return g;
}

bool CSkatGraenser::LaesFil(const std::string& sti, std::vector<std::string>* fejl)
{
    std::ifstream fil(sti, std::ios::binary);
    if (!fil)
        return false;
    std::ostringstream tekst;
    tekst << fil.rdbuf();
    LaesTekst(tekst.str(), fejl);
    return true;
}

void CSkatGraenser::LaesTekst(const std::string& tekst, std::vector<std::string>* fejl)
{
    std::istringstream linjer(tekst);
    int nr = 0;
    for (std::string linje; std::getline(linjer, linje);) {
        ++nr;
        if (const size_t kommentar = linje.find('#'); kommentar != std::string::npos)
            linje.erase(kommentar);
        std::istringstream ord(linje);
        std::string aarTekst, beloebTekst, rest;
        if (!(ord >> aarTekst))
            continue;
        double beloeb = 0.0;
        char* slut = nullptr;
        const long aar = std::strtol(aarTekst.c_str(), &slut, 10);
        // The year word must be read whole by strtol, so "2026x" fails, and it must lie between
        // 1900 and 2200. It must be followed by exactly one amount word that LaesDanskTal accepts
        // and that is not negative.
        const bool ok = slut && *slut == '\0' && aar >= 1900 && aar <= 2200 && (ord >> beloebTekst) && !(ord >> rest) &&
                        LaesDanskTal(beloebTekst, beloeb) && beloeb >= 0.0;
        if (ok)
            m_graenser[static_cast<int>(aar)] = beloeb;
        else if (fejl)
            fejl->push_back("linje " + std::to_string(nr) + ": \"" + linje +
                            "\" er ikke et år og et beløb (f.eks. 2026 35.900)");
    }
}

std::optional<double> CSkatGraenser::Graense(int indkomstaar) const
{
    const auto it = m_graenser.find(indkomstaar);
    if (it == m_graenser.end())
        return std::nullopt;
    return it->second;
}

bool CSkatGraenser::Mangler(int indkomstaar) const
{
    // With 2021 to 2025 known, 2026 is missing while 2023 and 2020 are not; an empty map misses
    // nothing.
    return !m_graenser.empty() && indkomstaar >= m_graenser.begin()->first && !m_graenser.contains(indkomstaar);
}

// For example, regnskabsmd 3 starts in April and ends in March of aar + 1, so it keeps aar, while
// regnskabsmd 4 gives aar + 1.
int CSkatGraenser::Indkomstaar(int aar, int regnskabsmd)
{
    // A calendar year ends in December of aar; a fiscal year from February to April ends
    // in January to March of aar + 1 and still counts to aar; later starts count to aar + 1.
    return regnskabsmd <= 3 ? aar : aar + 1;
}
