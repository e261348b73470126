#pragma once

#include "ReportFixture.h"
#include "support/SectionPrint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The sheet and font a report section is printed with in a test.
struct TestArk {
    int breddeMm = 210;
    int hoejdeMm = 297;
    int punkter = 8;
};

// A report printed as text pages at 9:05 on 15/6 2006, once through the print cycle's
// recording and once the long way (counted, then run once per page).
struct SektionUdskrift {
    std::string tekst;
    std::string sideForSide;
    int sider = 0;
};

inline SektionUdskrift UdskrivSektion(TestDb& db, const RapportValg& valg, const TestArk& ark = {})
{
    PageSetup opsaetning;
    opsaetning.fontPoints = ark.punkter;
    const TekstUdskrift t = UdskrivSomTekst(db, valg, opsaetning, ark.breddeMm, ark.hoejdeMm);
    return SektionUdskrift{t.tekst, t.sideForSide, t.sider};
}

// The lines of a text that hold a piece of text.
inline std::vector<std::string> LinjerMed(const std::string& tekst, const std::string& stykke)
{
    std::vector<std::string> linjer;
    size_t pos = 0;
    while (pos < tekst.size()) {
        size_t slut = tekst.find('\n', pos);
        if (slut == std::string::npos)
            slut = tekst.size();
        const std::string linje = tekst.substr(pos, slut - pos);
        if (linje.find(stykke) != std::string::npos)
            linjer.push_back(linje);
        pos = slut + 1;
    }
    return linjer;
}

// The amounts of a printed line, left to right (texts with a decimal comma).
inline std::vector<std::string> BeloebI(const std::string& linje)
{
    std::vector<std::string> beloeb;
    size_t pos = 0;
    while (pos < linje.size()) {
        while (pos < linje.size() && linje[pos] == ' ')
            ++pos;
        size_t slut = linje.find(' ', pos);
        if (slut == std::string::npos)
            slut = linje.size();
        const std::string ord = linje.substr(pos, slut - pos);
        if (ord.size() >= 4 && ord[ord.size() - 3] == ',' &&
            ord.find_first_not_of("-.,0123456789") == std::string::npos)
            beloeb.push_back(ord);
        pos = slut;
    }
    return beloeb;
}
