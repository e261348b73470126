/*
 * Compares two assets field by field and then their lines and actions in order, and keeps the
 * action and manual-year lists sorted as items are inserted into them.
 */
#include "assets/CAktiv.h"

bool CAktiv::Same(const CAktiv& o) const
{
    // version is left out as well, so the same asset loaded at two versions can still be Same.
    if (id != o.id || firmaid != o.firmaid || koebt != o.koebt || solgt != o.solgt || fkoebt != o.fkoebt ||
        fsolgt != o.fsolgt || ftab != o.ftab || nr != o.nr || navn != o.navn || bemaerk != o.bemaerk ||
        filnavn != o.filnavn || bilag != o.bilag || solgttil != o.solgttil || koebtaf != o.koebtaf ||
        scrap != o.scrap || ejafskriv != o.ejafskriv || metode != o.metode || princip != o.princip ||
        levetid != o.levetid || kategori != o.kategori || hovedgrp != o.hovedgrp || undergrp != o.undergrp ||
        moms != o.moms || straks != o.straks)
        return false;
    if (linjer.size() != o.linjer.size() || aktioner.size() != o.aktioner.size())
        return false;
    // Lines are compared with SammeSom, and actions with CAktion's operator==, element by element
    // in stored order.
    for (size_t i = 0; i < linjer.size(); ++i)
        if (!linjer[i].SammeSom(o.linjer[i]))
            return false;
    for (size_t i = 0; i < aktioner.size(); ++i)
        if (aktioner[i] != o.aktioner[i])
            return false;
    return true;
}

void CAktiv::IndsaetAktion(const CAktion& aktion)
{
    // Actions mostly come in date order: one dated on or after the last goes last at once.
    if (aktioner.empty() || aktioner.back().tid.Dage() <= aktion.tid.Dage()) {
        aktioner.push_back(aktion);
        return;
    }
    auto it = aktioner.begin();
    // Stepping past equal days puts the new action after those already on its day. For example,
    // actions on days 10, 12, 12 and 15 take a new day-12 action in fourth place.
    while (it != aktioner.end() && it->tid.Dage() <= aktion.tid.Dage())
        ++it;
    aktioner.insert(it, aktion);
}

void CAktiv::IndsaetTidlAfskriv(const CTidlAfskriv& aar)
{
    auto it = tidlAfskriv.begin();
    // A year already present gets the new entry after it, so duplicate years are kept side by
    // side.
    while (it != tidlAfskriv.end() && it->aar <= aar.aar)
        ++it;
    tidlAfskriv.insert(it, aar);
}
