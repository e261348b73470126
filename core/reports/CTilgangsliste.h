#pragma once

#include "reports/CListeAfsnit.h"

// Report 4, "Tilgangsliste": the main assets bought in the period or acquired, improved
// or written up in it, one line per part with its purchase date, the acquisitions and
// write-ups of the period, the period's depreciation and write-downs and the book value
// at the end, totalled like the asset list.
class CTilgangsliste : public CListeAfsnit {
public:
    static const Skabelon kSkabelon;

    std::string Titel(const CRapportKontekst& kontekst) const override;

protected:
    const Skabelon& Skabeloner() const override { return kSkabelon; }
    int KolonneHovedArt() const override { return 4; }
    std::vector<CAktiv> Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const override;
    bool Medtages(const CRapportKontekst& k, const CAktiv& aktiv, const std::vector<CAktion>& aktioner) const override;
    CDato LinjeDato(const CAktiv& del, const CAktiv& hovedaktiv) const override;
    std::vector<double> Kolonner(const Del& d) const override;
    std::vector<std::string> KolonneNavne() const override;
};
