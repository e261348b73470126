#pragma once

#include "print/AktivBeloeb.h"

#include <array>
#include <string>

class CUdskrift;

// The fixed-asset note of the annual accounts: the movements of acquisition cost,
// write-ups and depreciation of one AktivBeloeb over the period, fourteen lines with
// the closing figure of each block and the book value.
class CAarsregnskabsNote {
public:
    static constexpr int kLinjer = 14;

    // The label of line i (0..13).
    static const char* Tekst(int linje);
    // The name of line i as a column of a table: its label without the sign before it.
    static std::string Navn(int linje);
    // The fourteen amounts of the note, closing figures included.
    static std::array<double, kLinjer> Beloeb(const AktivBeloeb& b);

    // The note: each line its label left and its amount at the right edge, a rule
    // under the acquisition, write-up and depreciation blocks.
    static void Skriv(CUdskrift& u, int& side, int maalside, const AktivBeloeb& b);
    // The three categories side by side: a header line "Immateriel Materiel Finansiel"
    // and the note's lines with one amount column per category.
    static void SkrivKategorier(CUdskrift& u, int& side, int maalside, const std::array<AktivBeloeb, 3>& b);
    // Sets the amounts in a size that leaves room for the line texts before them, in the
    // note and, with kategorier, in the three category columns.
    static void TilpasBeloeb(CUdskrift& u, bool kategorier);

private:
    static bool RegelEfter(int linje);
};
