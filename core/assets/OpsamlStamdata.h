#pragma once

#include "assets/CAktiv.h"
#include "base/CDato.h"
#include "storage/CDbSession.h"

// The last steps of collecting the master data into an asset, after its
// fields, group and category have been read: a life from the group, the
// group passed on to the sub-assets, and the gain or loss at a sale.

// An asset without a life takes its subgroup's life, or else its group's,
// when that is set. True when the asset has a life afterwards.
bool LevetidFraGruppe(CDbSession& session, CAktiv& aktiv);

// Sub-assets belong to the same group and subgroup as their main asset: every
// sub-asset whose group or subgroup differs from the main asset's is updated.
// Returns the number of sub-assets changed.
int UnderaktiverFoelgerGruppe(CDbSession& session, const CAktiv& aktiv);

// The operating gain or loss `ftab` of the asset: 0 when it is not sold;
// otherwise its schedule and those of its sub-assets are computed up to the
// sale date with the engine of its `metode` and the company's first fiscal
// month, and `ftab` is the sale price minus their value at the sale. When the
// sale date differs from the one the asset was loaded with, the sub-assets are
// stored with the new date and schedule -- also when the sale was undone, so
// that their schedules run on again.
void BeregnFtab(CDbSession& session, CAktiv& aktiv, const CDato& indlaestSalgsdato);
