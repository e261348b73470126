#pragma once

#include "assets/CAktiv.h"
#include "tax/CSkatAar.h"
#include "tax/CSkatGraenser.h"

#include <optional>
#include <string>
#include <vector>

// The declining-balance percentage the rules allow for ordinary operating equipment.
constexpr double kHoejesteSaldoPct = 25.0;

// A percentage with the decimals it has and no more: "30", "14,2857".
std::string ProcentTekst(double pct);

// Whether a percentage is 1/7 (goodwill and similar rights), typed as 14,2857 or with more decimals.
bool ErEnSyvendedel(double pct);

// Hints from the Danish tax rules on an asset's tax years, for the user to weigh; they
// never stop anything. A percentage above 25 when the asset's group does not allow more
// (a group allows more when its own percentage is above 25), a closing balance above 0
// and at or below the income year's limit (the whole balance may be deducted), and a
// purchase price at or below the limit of the income year of the purchase (the asset may
// be written off at once) unless its tax year of purchase already closes at 0. A year
// without a known limit gives no such hint; when the newest year's limit ought to be known
// and is not (see CSkatGraenser::Mangler), a hint says so and names the file to add it to.
// A first year after the year of purchase that opens at 0 with no change of the basis
// gets a hint that the balance from before belongs in the change of the basis. A newest
// year at 1/7 (14,2857 %) on the declining balance gets the straight-line amount of
// goodwill and similar rights proposed: 1/7 of the cost, at most the balance.
// gruppePct is the percentage of the asset's group, none without a group.
std::vector<std::string> SkatHints(const CAktiv& aktiv, const std::vector<CSkatAar>& aar,
                                   std::optional<double> gruppePct, int regnskabsmd, const CSkatGraenser& graenser);
