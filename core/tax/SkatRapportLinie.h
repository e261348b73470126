#pragma once

#include <array>

// The eight amounts of one line of the tax depreciation report, and the unit
// every total of the report adds up.
struct SkatRapportLinie {
    enum Kolonne {
        Primo = 0,
        Salg,                 // the sale price, in the year of the sale only
        Koeb,                 // additions
        Vaerdiregulering,     // the user's change of the basis
        TabTilFradrag,        // loss deducted at once
        GevinstTilBeskatning, // gain taxed at once (0 or below)
        Afskrivning,
        Ultimo,
        AntalKolonner
    };

    std::array<double, AntalKolonner> beloeb{};

    double& operator[](int kolonne) { return beloeb[static_cast<size_t>(kolonne)]; }
    double operator[](int kolonne) const { return beloeb[static_cast<size_t>(kolonne)]; }
    SkatRapportLinie& operator+=(const SkatRapportLinie& o)
    {
        for (size_t i = 0; i < beloeb.size(); ++i)
            beloeb[i] += o.beloeb[i];
        return *this;
    }
    void Nulstil() { beloeb.fill(0.0); }
};
