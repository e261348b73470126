#pragma once

#include "base/CDato.h"

#include <string>
#include <vector>

// A reporting period within a fiscal year: the whole year, a half, a quarter or one
// month, as chosen in the period list of the reports. The period runs from the first
// day of its first month (inclusive) to the first day of the month after its last
// month (exclusive), so a query can compare dates with < and >= alone.
class CRapportPeriode {
public:
    // Entries of the period list: 0 the whole year, 1 and 2 the halves, 3 to 6 the
    // quarters, 7 to 18 the twelve months from the fiscal year's first month on.
    static constexpr int kHeleAaret = 0;
    static constexpr int kFoersteHalvaar = 1;
    static constexpr int kFoersteKvartal = 3;
    static constexpr int kFoersteMaaned = 7;
    static constexpr int kAntal = 19;

    int aar = 0;         // the fiscal year, named by the calendar year it begins in
    int startMd = 0;     // the company's first month of the fiscal year, 0 = January
    int indeks = 0;      // entry of the period list
    int forskydning = 0; // first month of the period, counted from the fiscal year's first month
    int maaneder = 12;   // 12, 6, 3 or 1
    CDato start;         // first day of the period
    CDato slut;          // first day after the period
    CDato sidsteDag;     // the period's last day, for texts

    // The period of list entry indeks for fiscal year aar of a company whose fiscal
    // year starts in month startMd (0..11); false for an entry outside the list.
    static bool For(int aar, int startMd, int indeks, CRapportPeriode& ud);
    // The 19 texts of the period list. A calendar-year company gets the fixed texts
    // without years; any other company sees the years of the period's first and last month.
    static std::vector<std::string> Tekster(int aar, int startMd);

    // The calendar year and month (0..11) of the period's first month.
    int StartAar() const { return start.Aar(); }
    int StartMd() const { return start.Md0(); }
    bool ErHeleAaret() const { return indeks == kHeleAaret; }
    bool ErHalvaar() const { return indeks >= kFoersteHalvaar && indeks < kFoersteKvartal; }
    bool ErKvartal() const { return indeks >= kFoersteKvartal && indeks < kFoersteMaaned; }
    bool ErMaaned() const { return indeks >= kFoersteMaaned; }

    // The period as the report title names it: "for 2006", "for 2006/07 (1/7-2006 -
    // 30/6-2007)", "for halvåret ...", "for kvartalet ...", "for juli 2006". somHeleAaret
    // names any period the way the whole year is named (the tax report does so).
    std::string TitelTekst(bool somHeleAaret = false) const;

    // "d/m-Y", the date form of the period texts in titles.
    static std::string DatoTekst(const CDato& dato);
};
