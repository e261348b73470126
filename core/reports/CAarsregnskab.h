#pragma once

#include "print/IRapportAfsnit.h"

#include <vector>

struct AktivBeloeb;
class CAktiv;
class CGruppeOpslag;

// Report 0, "Årsregnskab": the fixed-asset note of the annual accounts for the period.
// By assets, one note for the whole company and a table of the three categories; by
// groups (or groups and subgroups), one headed note per group with selected assets.
// Sub-assets are read with the main assets and count where their main asset counts.
class CAarsregnskab : public IRapportAfsnit {
public:
    std::string Titel(const CRapportKontekst& kontekst) const override;
    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) override;

    // The heading of a group's note: "Materielle - navn", with " - undergruppe" for
    // grouping 2, or "Udenfor hovedgrupperne".
    static std::string Overskrift(CGruppeOpslag& grupper, const CAktiv& aktiv, bool medUndergruppe);

private:
    // A row of the table, when one is given: the note's fourteen amounts after its name.
    void TabelRaekke(const std::string& navn, const AktivBeloeb& b);

    std::vector<CAktiv> LaesAktiver(const CRapportKontekst& kontekst);
    void SkrivForAktiver(const CRapportKontekst& kontekst, const std::vector<CAktiv>& aktiver, CUdskrift& u, int& side,
                         int maalside);
    void SkrivForGrupper(const CRapportKontekst& kontekst, const std::vector<CAktiv>& aktiver, CUdskrift& u, int& side,
                         int maalside);
};
