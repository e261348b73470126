#pragma once

#include "ReportFixture.h"
#include "support/SectionPrint.h"

#include "reports/CAfgangsliste.h"
#include "reports/CAktivliste.h"
#include "print/CRapportKontekst.h"
#include "reports/CStamkort.h"
#include "print/CTextPageDevice.h"
#include "reports/CTilgangsliste.h"
#include "print/RapportKoersel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

inline std::unique_ptr<IRapportAfsnit> LavSektion(int rapport)
{
    switch (rapport) {
    case RapportValg::Aktivliste:
        return std::make_unique<CAktivliste>();
    case RapportValg::Stamkort:
        return std::make_unique<CStamkort>();
    case RapportValg::Tilgangsliste:
        return std::make_unique<CTilgangsliste>();
    case RapportValg::Afgangsliste:
        return std::make_unique<CAfgangsliste>();
    default:
        return nullptr;
    }
}

inline SektionUdskrift UdskrivSektion(TestDb& db, const RapportValg& valg, const TestArk& ark = {})
{
    std::unique_ptr<IRapportAfsnit> afsnit = LavSektion(valg.rapport);
    EXPECT_TRUE(afsnit) << "no section for report " << valg.rapport;
    if (!afsnit)
        return {};
    PageSetup opsaetning;
    opsaetning.fontPoints = ark.punkter;
    const TekstUdskrift t = UdskrivSomTekst(db, valg, *afsnit, opsaetning, ark.breddeMm, ark.hoejdeMm);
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
