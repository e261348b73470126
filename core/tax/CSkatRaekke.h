#pragma once

#include <optional>
#include <string>

// One line of the tax page's list of years. A year has a line of its own; the
// year of a sale also has a line for the sale and one for its gain or loss.
struct CSkatRaekke {
    enum class Art { Aar, Salg, GevinstTab };
    enum Kolonne { KolAar = 0, KolPrimo, KolUltimo, KolOpskrivning, KolAfskrivning, AntalKolonner };

    Art art = Art::Aar;
    int aarIndeks = -1; // the year's position in the asset's years, oldest first
    std::string tekst;  // "År": the year, "Solgt d/m-Y" or the gain or loss text
    std::optional<double> primo;
    std::optional<double> ultimo; // the sale price on the sale line, the amount on the gain or loss line
    std::optional<double> op;
    std::optional<double> afskriv;

    // The text of a column as the list shows it; amounts two decimals, empty
    // where the line has none.
    std::string KolonneTekst(int kolonne) const;
    static const char* Overskrift(int kolonne);
};
