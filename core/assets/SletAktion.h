#pragma once

#include "assets/CAktiv.h"
#include "storage/CDbSession.h"

#include <cstddef>
#include <vector>

// Deletes action `indeks` of the main asset once the user has agreed to it:
// its sub-asset, when it has one, goes with it (the aktiv row and its stored
// schedule), then the aktion row. One transaction; only when it has been
// committed does the action leave the asset's array and the sub-asset the
// list `underaktiver`. False, with nothing changed, when the index is out of
// range or the database refused. The schedule is recalculated by the caller.
bool SletAktion(CDbSession& session, CAktiv& hovedaktiv, std::size_t indeks, std::vector<CAktiv>& underaktiver);
