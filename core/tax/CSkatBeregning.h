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
    // afskriv (by the percentage; a fixed amount is left alone) and ultimo.
    static void BeregnAar(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd);

    // The asset's first year aar, with the group's percentage (0 without a group).
    static CSkatAar FoersteAar(const CAktiv& aktiv, int aar, double gruppePct, int regnskabsmd);
    // The year after forrige: its closing balance opens the year, the percentage
    // or the fixed amount carries over, and the basis is not changed.
    static CSkatAar NaesteAar(const CSkatAar& forrige, const CAktiv& aktiv, int regnskabsmd);

    // The sale year: its opening balance is forrigeUltimo (0 for a first year).
    // Sold with straks the balance ends (ultimo 0, afskriv kept); otherwise the
    // sale price leaves the balance and the year is depreciated on the rest.
    static CSkatSalg Salgsaar(CSkatAar& aar, const CAktiv& aktiv, double forrigeUltimo);
};
