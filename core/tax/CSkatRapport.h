#pragma once

#include "print/IRapportAfsnit.h"
#include "tax/SkatRapportLinie.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CAktiv;

// Report 6, "Skattemæssig afskrivning": the tax depreciation of the company's intangible
// and tangible assets in one fiscal year. One line per main asset with a line for each of
// its sub-assets and a total of the asset, group totals when grouped, a total per category
// and one for the company. Financial assets are not on it.
class CSkatRapport : public IRapportAfsnit {
public:
    // Where a line's pieces stand: the asset number, the name and the right edges of the
    // eight amount columns (the last is the printable width).
    struct Kolonner {
        int nr = 0;
        int navn = 0;
        std::array<int, SkatRapportLinie::AntalKolonner> kant{};
        // Where the left texts of a line (number and name, or a total's label) must end to
        // keep clear of the widest amount in the first column.
        int tekstSlut = 0;
    };

    std::string Titel(const CRapportKontekst& kontekst) const override;
    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) override;

    // The columns on this writer's page. Grouped reports indent the number by one space.
    // When the page holds a number, a name and eight full-width amounts, the amounts stand
    // at the right edge; otherwise the room after a name is shared out evenly.
    static Kolonner BeregnKolonner(CUdskrift& udskrift, bool grupperet);
    // Sets the amounts and column words in a size the columns hold; when not even the
    // smallest does, the amount columns take the room they need from the right edge and
    // the names keep what is left.
    static void TilpasBeloeb(CUdskrift& udskrift, Kolonner& kolonner);
    // The additions of the year recomputed from the purchase and the improvements of the
    // year, when the asset (with its actions) has improvements in the year that do not
    // cancel out; the main asset's line takes them instead of the stored ones.
    static std::optional<double> Tilgang(const CAktiv& aktiv, int aar, int regnskabsmd);

private:
    struct Koersel;

    static std::vector<CAktiv> LaesHovedaktiver(const CRapportKontekst& kontekst);
    static bool Valgt(const CRapportKontekst& kontekst, const CAktiv& aktiv);
};
