#pragma once

#include "assets/CAktiv.h"
#include "tax/CSkatAar.h"
#include "tax/CSkatSalg.h"

#include <string>

// The arithmetic of a tax year: its additions, its depreciation and closing
// balance, the first and the next year of an asset, and the year of the sale.
// It reads only the asset row and its actions; nothing here touches the tables.
// regnskabsmd is the company's first month of the fiscal year, 0 = January.
class CSkatBeregning {
public:
    // The fiscal year (named by the calendar year it starts in) of a date.
    static int Regnskabsaar(const CDato& dato, int regnskabsmd);
    // Whether the asset is sold in fiscal year aar.
    static bool ErSalgsaar(const CAktiv& aktiv, int aar, int regnskabsmd);
    // Whether the asset's tax balance ends in its sale year (sold with straks).
    static bool SlutterVedSalg(const CAktiv& aktiv);
    // The last year a first year may be created for: the year of the sale when
    // the sale is settled at once, else 2200.
    static int Graense(const CAktiv& aktiv, int regnskabsmd);
    // "2005", or "2005/06" when the fiscal year does not start in January.
    static std::string AarTekst(int aar, int regnskabsmd);

    // til: the purchase price when the asset was bought in the year, plus every
    // acquisition or improvement of the year that has no sub-asset of its own.
    static void BeregnTilgang(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd);
    // The depreciation basis: primo + til + op, less the sale price in the year of the sale.
    static double Grundlag(const CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd);
    // The one computation of a tax year, from its opening balance, additions, change of
    // the basis and percentage (or fixed amount): afskriv and ultimo. A percentage never
    // gives a negative depreciation: a basis at or below 0 is not depreciated. In the year
    // of a sale settled at once (straks) the balance ends: no depreciation, ultimo 0, and
    // the whole balance before the sale less the price is the loss or the gain (Salg).
    // Otherwise the sale price leaves the balance and the rest is depreciated.
    static void Beregn(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd);
    // The same; kept for the callers that name the year's depreciation and closing balance.
    static void BeregnAar(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd) { Beregn(aar, aktiv, regnskabsmd); }
    // The gain or loss of the sale year aar: the balance before the sale (primo + til +
    // op) against the sale price, and its text by straks.
    static CSkatSalg Salg(const CSkatAar& aar, const CAktiv& aktiv);

    // The asset's first year aar, with the group's percentage (0 without a group), by Beregn.
    static CSkatAar FoersteAar(const CAktiv& aktiv, int aar, double gruppePct, int regnskabsmd);
    // The year after forrige: its closing balance opens the year, the percentage
    // or the fixed amount carries over, and the basis is not changed; by Beregn.
    static CSkatAar NaesteAar(const CSkatAar& forrige, const CAktiv& aktiv, int regnskabsmd);

    // The sale year opened with primo (the closing balance of the year before, or the
    // year's own opening balance when it is the asset's first year), computed by Beregn,
    // and its gain or loss.
    static CSkatSalg Salgsaar(CSkatAar& aar, const CAktiv& aktiv, double primo, int regnskabsmd);
};
