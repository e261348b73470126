#pragma once

#include "reports/CListeAfsnit.h"

// Report 2, "Aktivliste": every main asset held at the end of the period, one line per
// part with its purchase date, the acquisition cost and write-ups at the end, the
// depreciation before and in the period and the book value at the end, totalled per
// group, per category and for the whole list. An asset sold in the period is not held
// at its end; the disposals list shows it.
class CAktivliste : public CListeAfsnit {
public:
    static const Skabelon kSkabelon;

    std::string Titel(const CRapportKontekst& kontekst) const override;

protected:
    const Skabelon& Skabeloner() const override { return kSkabelon; }
    int KolonneHovedArt() const override { return 2; }
    std::vector<CAktiv> Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const override;
    CDato LinjeDato(const CAktiv& del, const CAktiv& hovedaktiv) const override;
    std::vector<double> Kolonner(const Del& d) const override;
    std::vector<std::string> KolonneNavne() const override;
};
