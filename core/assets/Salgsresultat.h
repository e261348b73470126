#pragma once

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktiv.h"
#include "storage/CDbSession.h"

// The schedule of an asset and what it is worth when it is sold: the book
// value at the sale of a main asset and its sub-assets, and the operating gain
// or loss `ftab` that follows from it.

// Computes the asset's schedule with the engine: `Init` with the company's
// first fiscal month, then `Beregn`. An asset with "Ingen afskrivning" has no
// schedule at all, so its lines are emptied instead.
void BeregnSkema(CAfskrivBeregning& engine, CAktiv& aktiv, int regnskabsmd);

// The book value at the sale of a main asset whose own schedule has been
// computed: its last line's book value (its purchase price when it has no
// lines), plus, for every action with a sub-asset, that sub-asset loaded,
// given the main asset's sale date, computed with the same engine and counted
// the same way. With `gemUnderaktiver` each sub-asset is stored with the sale
// date and its new schedule, all in one transaction.
double VaerdiVedSalg(CDbSession& session, const CAktiv& aktiv, CAfskrivBeregning& engine, int regnskabsmd,
                     bool gemUnderaktiver);

// The gain (+) or loss (-) at the sale: sale price minus the value at sale.
// Without depreciation the value is the purchase price plus acquisitions and
// write-ups minus write-downs, whatever `vaerdi` says.
double FtabVedSalg(const CAktiv& aktiv, double vaerdi);
