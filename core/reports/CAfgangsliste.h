#pragma once

#include "reports/CListeAfsnit.h"

// Report 5, "Afgangsliste": the main assets sold in the period, one line per part with
// its sale date, the acquisition cost and write-ups that leave, the period's and the
// total depreciation, the book value at the sale, the sale price and the gain or loss,
// totalled like the asset list.
class CAfgangsliste : public CListeAfsnit {
public:
    static const Skabelon kSkabelon;

    std::string Titel(const CRapportKontekst& kontekst) const override;

protected:
    const Skabelon& Skabeloner() const override { return kSkabelon; }
    int KolonneHovedArt() const override { return 5; }
    std::vector<CAktiv> Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const override;
    CDato LinjeDato(const CAktiv& del, const CAktiv& hovedaktiv) const override;
    bool BrugerSamletAfskrivning() const override { return true; }
    std::vector<double> Kolonner(const Del& d) const override;
    std::vector<std::string> KolonneNavne() const override;
    const char* DatoNavn() const override { return "Salgsdato"; }
};
