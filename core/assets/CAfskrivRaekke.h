#pragma once

#include <string>

// One row of the depreciation page's schedule list: its kind, what it points
// at, and the texts of the four columns.
struct CAfskrivRaekke {
    enum Art {
        Koeb,      // the purchase row of an asset without depreciation
        Linje,     // a month, or a fiscal year of the summary
        Aktion,    // an action of the asset
        Salgspris, // the sale price of a sold asset
        Resultat,  // "Gevinst" or "Tab" at the sale
    };
    Art art = Linje;
    // Linje: the line's place in the list's source lines; Aktion: the action's
    // place in the asset's array; 0 otherwise.
    int indeks = 0;
    // Linje: the month (0..11, -1 for a fiscal year) and the year of the line.
    long md = 0;
    long aar = 0;

    std::string periode;
    std::string kostpris;
    std::string afskrivning;
    std::string bogfoert;

    // The row's tag as the list keeps it: k for line k, 0 for the purchase
    // row, and -1 - i for action i.
    long Tag() const
    {
        switch (art) {
        case Linje:
            return indeks;
        case Aktion:
            return -1 - indeks;
        default:
            return 0;
        }
    }
};
