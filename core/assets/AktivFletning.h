#pragma once

#include "assets/CAktiv.h"

#include <string>
#include <vector>

// The asset window's asset when the asset it shows was stored elsewhere while
// the user had changed fields not yet stored: what is stored now, with the
// user's changes on top, and which of them were kept over a change made
// elsewhere to the same field. A field the other change made the same as the
// user has it needs no keeping.
struct CAktivFletning {
    CAktiv aktiv;
    // The fields that keep the user's value although they were changed
    // elsewhere, by the names of the asset's fields: nr, navn, koebt,
    // solgt, fkoebt, fsolgt, koebtaf, solgttil, scrap, ejafskriv, filnavn,
    // bilag, bemaerk, moms, straks, gruppe (category, group and subgroup as one
    // choice), metode, princip, levetid and aktioner (the actions and the
    // years entered by hand, as one).
    std::vector<std::string> bevaret;
};

// indlaest is the asset as the window loaded it, redigeret as the window has
// it now, gemt as it is stored now. indtastet names the master-data fields the
// user has typed in (the text of a field cannot tell an amount typed from one
// shown rounded); the depreciation page's values are compared as they are.
CAktivFletning FletAktiv(const CAktiv& indlaest, const CAktiv& redigeret, const std::vector<std::string>& indtastet,
                         const CAktiv& gemt);
