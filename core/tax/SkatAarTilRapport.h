#pragma once

#include "assets/CAktiv.h"
#include "tax/CSkatAar.h"
#include "tax/CSkatTabel.h"
#include "tax/SkatRapportLinie.h"

#include <optional>
#include <vector>

// The tax report's line of one asset for fiscal year aar: the opening balance
// is the closing balance of the year before when there is one; the additions
// are tilgang when given, else the year's own; the year is computed as a stored
// year is (CSkatBeregning::Beregn): in the year of a sale settled at once there is
// no depreciation, the balance before the sale less the price is the loss or the
// gain, and the year closes at 0. False, with a zero line, when the asset
// has no year aar.
bool SkatAarTilRapport(const std::vector<CSkatAar>& aktivetsAar, int aar, const CAktiv& aktiv, int regnskabsmd,
                       std::optional<double> tilgang, SkatRapportLinie& linie);
// The same, reading the asset's years from the skat table.
bool SkatAarTilRapport(CSkatTabel& skat, int aar, const CAktiv& aktiv, int regnskabsmd, std::optional<double> tilgang,
                       SkatRapportLinie& linie);
