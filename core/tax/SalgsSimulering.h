#pragma once

#include "base/CDato.h"
#include "storage/CDbSession.h"
#include "tax/CSkatAar.h"
#include "tax/CSkatSalg.h"

#include <string>

// What a sale of an asset on a date at a price would give, worked out on a copy and
// never stored: the operating gain or loss as the depreciation page shows it after the
// sale (the schedule up to the sale, sub-assets included), and the gain or loss of the
// tax year of the sale as the tax page shows it, by the asset's choice of settling the
// sale at once (`straks`).
struct SalgsSimulering {
    bool ok = false;
    std::string fejl; // why nothing was worked out, in Danish

    long aktivId = -1;
    std::string navn;
    CDato dato;
    double pris = 0.0;

    // The book value at the sale (the asset and its sub-assets) and the operating result:
    // ftab = pris - vaerdiVedSalg, shown as "Gevinst" (ftab >= 0) or "Tab".
    double vaerdiVedSalg = 0.0;
    double ftab = 0.0;
    std::string bogfoertTekst;
    double bogfoertBeloeb = 0.0; // never negative

    // The tax year of the sale and its gain or loss; harSkat is false when the asset has
    // no tax years to work from (skatFejl says why).
    bool harSkat = false;
    std::string skatFejl;
    int skatteaar = 0;
    std::string skatteaarTekst;
    CSkatSalg skat;
    // The tax year of the sale as it would be stored.
    CSkatAar aaret;
    // The years up to the sale year were made for the calculation the way "Nyt år" would
    // make them, because the asset's stored years end before it.
    bool aarDannet = false;
};

// Works out the sale of main asset aktivId on dato at pris. Reads only.
SalgsSimulering SimulerSalg(CDbSession& session, long aktivId, const CDato& dato, double pris);
