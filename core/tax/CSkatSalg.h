#pragma once

#include <string>

// The gain or loss of the tax year in which an asset is sold. It is shown on
// the tax page and the tax report and never stored.
struct CSkatSalg {
    double saldoFoerSalg = 0.0; // opening balance + additions + the user's change of the basis
    bool tab = false;           // a loss (the balance exceeds the sale price)
    double beloeb = 0.0;        // the loss or the gain, never negative
    std::string tekst;          // "Tab til fradrag", "Tab til afskrivning", "Gevinst til ..."
};
