#pragma once

#include <string>

class CRapportKontekst;
class CRapportTabel;
class CUdskrift;

// One report of the reports window: the annual accounts, the voucher, the asset list,
// the asset cards, the additions or disposals list, the tax depreciation. The report
// routine writes the common start (the title this section names, the header line with
// company and print time, one blank line) and then hands the writer to Skriv.
//
// The print cycle runs a report once to count its pages and again for the pages it
// prints, so Skriv must write the same lines on every run: read what it needs from the
// database during the run, in a fixed order, and take the date and time only from the
// context (prepared once before the cycle). Hand the page counter and the target page
// on to the writer unchanged.
class IRapportAfsnit {
public:
    virtual ~IRapportAfsnit() = default;
    // The report's title, e.g. "Årsregnskab " followed by kontekst.TitelTekst().
    virtual std::string Titel(const CRapportKontekst& kontekst) const = 0;
    // The report's own lines after the common start.
    virtual void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) = 0;

    // While a table is given, each run starts it over and hands it the report's rows as
    // typed cells beside the printed lines (nullptr: lines only). The page layout does
    // not change the rows.
    void SaetTabel(CRapportTabel* tabel) { m_tabel = tabel; }

protected:
    CRapportTabel* m_tabel = nullptr;
};
