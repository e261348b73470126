#pragma once

#include "print/IRapportAfsnit.h"

#include <array>
#include <string>

// Report 7, "Regnskabsmæssig og skattemæssig værdi": at the end of the fiscal year, the
// book value of every asset (as the asset list has it at the year's end) beside its tax
// value (the closing balance of its tax year, as the tax report has it), the difference
// and the deferred tax on the difference at the chosen rate. By asset, one line per part
// with a total for an asset with parts; by group, one line per main group (and per
// subgroup); totals per category and for the company. A part without a tax year for the
// year is printed with its book value and "intet skatteår", never only inside a total,
// and adds nothing to the difference. Financial assets have a book value only.
class CRegnskabOgSkat : public IRapportAfsnit {
public:
    // The figures of one line or of a total.
    struct Vaerdi {
        double bogfoert = 0.0;
        double skat = 0.0;
        double forskel = 0.0;
        double udskudtSkat = 0.0;
        // How the line is printed: with all four amounts, with the book value and "intet
        // skatteår", or with the book value alone (financial assets).
        enum class Art { Alle, UdenSkatteaar, KunBogfoert };
        Art art = Art::Alle;
        Vaerdi& operator+=(const Vaerdi& o);
    };

    std::string Titel(const CRapportKontekst& kontekst) const override;
    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) override;

    // "22 %", "22,5 %".
    static std::string SatsTekst(double pct);

private:
    struct Koersel;
};
