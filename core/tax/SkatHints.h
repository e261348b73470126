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

// Hints from the Danish tax rules on an asset's tax years, for the user to weigh; they
// never stop anything. A percentage above 25 when the asset's group does not allow more
// (a group allows more when its own percentage is above 25), a closing balance above 0
// and at or below the income year's limit (the whole balance may be deducted), and a
// purchase price at or below the limit of the income year of the purchase (the asset may
// be written off at once) unless its tax year of purchase already closes at 0. A year
// without a known limit gives no hint. gruppePct is the percentage of the asset's group,
// none without a group.
std::vector<std::string> SkatHints(const CAktiv& aktiv, const std::vector<CSkatAar>& aar,
                                   std::optional<double> gruppePct, int regnskabsmd, const CSkatGraenser& graenser);
