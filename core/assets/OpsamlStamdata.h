#pragma once

#include "assets/CAktiv.h"
#include "base/CDato.h"
#include "storage/CDbSession.h"

#include <string>

// Collecting the master-data page into an asset: its fields as the user left
// them, the purchase date held back to the first action, group and category,
// a life from the group, the group passed on to the sub-assets, and the gain
// or loss at a sale.

// The master-data page's fields, read as plain values.
struct CStamdataFelter {
    std::string nr; // as typed
    std::string navn;
    // Amounts as typed; text that is not a number reads as 0.
    std::string fkoebt;
    std::string fsolgt;
    std::string scrap;
    std::string ejafskriv;
    std::string filnavn;
    std::string bilag;
    std::string bemaerk;
    std::string solgttil;
    std::string koebtaf;
    bool straks = false;
    bool moms = false;
    CDato koebt;
    CDato solgt;        // 0: not sold
    long hovedgrp = -1; // -1: "Ingen"
    long undergrp = -1;
    bool kategori[3] = {false, false, false}; // the checked category buttons
};

// The asset number as typed: its leading digits, 0 when there are none.
long AktivNr(const std::string& tekst);

// Reads the fields into the asset and runs the steps below. A purchase date
// after the first action moves back to that action's date. Without a group the
// asset has no subgroup either and keeps the checked category (Materiel,
// Immateriel, Finansiel in that order, the last checked one winning; its own
// category is unchanged when none is checked); with a group its category is the
// group's and its own becomes -1. indlaestSalgsdato is the sale date the asset
// was shown with.
void OpsamlStamdata(CDbSession& session, const CStamdataFelter& felter, CAktiv& aktiv, const CDato& indlaestSalgsdato);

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
