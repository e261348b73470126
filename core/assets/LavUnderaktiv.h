#pragma once

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktiv.h"
#include "storage/CDbSession.h"

#include <vector>

// An acquisition or write-up that is to be depreciated on its own (marked with
// refid -2 by the action dialog) becomes a sub-asset: an aktiv row of its own,
// bought on the action's date for the action's amount, with its own schedule.
// The action keeps only the sub-asset's id in refid.

// The sub-asset of an action, not yet stored: company, method, principle,
// life, category and groups from the main asset; no sale, scrap value,
// non-depreciable part or number.
CAktiv NytUnderaktiv(const CAktiv& hovedaktiv, const CAktion& aktion);

// Makes the sub-asset of a marked acquisition or write-up: computes its
// schedule with the engine (nullptr when "Ingen afskrivning" is chosen: no
// schedule), stores it, puts it into `underaktiver` before the first one
// bought later, and stores the action pointing at it (inserted when new,
// rewritten when it is stored already), with its id read back. One
// transaction: when any step fails nothing is stored, the action and the list
// stay as they were and false comes back. An action that is not a marked
// acquisition or write-up is refused the same way. The engine is left bound
// to the new sub-asset; the caller binds it again to what it shows.
bool LavUnderaktiv(CDbSession& session, const CAktiv& hovedaktiv, CAktion& aktion, CAfskrivBeregning* engine,
                   int regnskabsmd, std::vector<CAktiv>& underaktiver);

// Puts a sub-asset before the first one with a later purchase date.
void IndsaetUnderaktiv(std::vector<CAktiv>& underaktiver, const CAktiv& under);
