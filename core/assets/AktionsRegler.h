#pragma once

#include "assets/CAfskrivLinje.h"
#include "assets/CAktion.h"
#include "base/CDato.h"

#include <string>
#include <vector>

// The rules the three action dialogs apply before they write an action: the
// date check, the sub-asset choice of an acquisition or write-up, and the
// yearly amounts offered for a changed life.

// Why a date cannot be used for an action of the asset, or "" when it can:
// it lies before the purchase, or another action (any but the one edited,
// `indeks`, -1 for a new action) lies in the same month on another day. Two
// actions of one month must share their date, so the schedule has one date
// to recalculate that month from.
std::string AktionsDatoFejl(const CDato& dato, const CDato& koebt, const std::vector<CAktion>& aktioner, int indeks);

// Why a sale date cannot be the asset's, or "" when it can: a sale lies on or
// after the purchase date ("Salgsdatoen skal ligge på eller efter købsdatoen
// 1/3-2024."). The caller leaves out an asset that is not sold.
std::string SalgsdatoFejl(const CDato& solgt, const CDato& koebt);

// The refid an acquisition, write-up or write-down gets on OK: a write-down
// never has a sub-asset; an acquisition or write-up depreciated on its own
// keeps the sub-asset it had, or is marked to get one when it is included in
// the depreciation amount; otherwise none.
long RefidVedOk(long type, bool selvstaendig, bool indgaar, long foersteRefid);

// The yearly depreciations a changed life can keep: walking the lines, each
// monthly amount that differs from the line before (the first line always)
// and comes again in a later line, unless one within 0.01 is offered
// already; each as the amount of a year (× 12).
std::vector<double> AarligeAfskrivninger(const std::vector<CAfskrivLinje>& linjer);
