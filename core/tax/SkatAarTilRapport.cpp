/*
 * Builds one asset's line of the tax depreciation report for one fiscal year. The vector overload
 * picks the year and the year before from the asset's years, recomputes the year through
 * CSkatBeregning::Beregn from a chained opening balance and the chosen additions, and copies the
 * result into the report columns. The table overload reads the asset's rows from the skat table,
 * keeps only those two years, closes the table and passes them on.
 */
#include "tax/SkatAarTilRapport.h"

#include "tax/CSkatBeregning.h"

bool SkatAarTilRapport(const std::vector<CSkatAar>& aktivetsAar, int aar, const CAktiv& aktiv, int regnskabsmd,
                       std::optional<double> tilgang, SkatRapportLinie& linie)
{
    // Zeroed first, so a false return leaves an all-zero line.
    linie.Nulstil();
    const CSkatAar* aaret = nullptr;
    const CSkatAar* forrige = nullptr;
    // When two rows carry the same year, the later one in the vector is used.
    for (const CSkatAar& s : aktivetsAar) {
        if (s.aar == aar)
            aaret = &s;
        else if (s.aar == aar - 1)
            forrige = &s;
    }
    if (!aaret)
        return false;

    // The year as the tax page and the stored row have it: the one computation of a tax
    // year, from the opening balance and additions the report uses.
    const bool salgsaar = CSkatBeregning::ErSalgsaar(aktiv, aar, regnskabsmd);
    CSkatAar beregnet = *aaret;
    // Chaining keeps the report consistent: a 2023 closing balance of 40.000 makes the 2024
    // opening balance 40.000, whatever 2024 stores.
    beregnet.primo = forrige ? forrige->ultimo : aaret->primo;
    beregnet.til = tilgang ? *tilgang : aaret->til;
    CSkatBeregning::Beregn(beregnet, aktiv, regnskabsmd);
    if (aktiv.straks && salgsaar) {
        const CSkatSalg salg = CSkatBeregning::Salg(beregnet, aktiv);
        if (salg.tab)
            linie[SkatRapportLinie::TabTilFradrag] = salg.beloeb;
        else
            linie[SkatRapportLinie::GevinstTilBeskatning] = -salg.beloeb;
    }
    linie[SkatRapportLinie::Primo] = beregnet.primo;
    // Outside the year of the sale the price column stays 0.
    linie[SkatRapportLinie::Salg] = salgsaar ? aktiv.fsolgt : 0.0;
    linie[SkatRapportLinie::Koeb] = beregnet.til;
    linie[SkatRapportLinie::Vaerdiregulering] = beregnet.op;
    linie[SkatRapportLinie::Afskrivning] = beregnet.afskriv;
    linie[SkatRapportLinie::Ultimo] = beregnet.ultimo;
    return true;
}

bool SkatAarTilRapport(CSkatTabel& skat, int aar, const CAktiv& aktiv, int regnskabsmd, std::optional<double> tilgang,
                       SkatRapportLinie& linie)
{
    std::vector<CSkatAar> aktivetsAar;
    if (skat.SeekAktiv(aktiv.id)) {
        // The walk stops at the first row of another asset, because the seek lands on the asset's
        // first row and its rows follow one another.
        while (!skat.IsEOF() && DbLong(skat.GetValue("aktivid")) == aktiv.id) {
            CSkatAar s;
            skat.ReadCurrent(s);
            // Only the year and the one before it matter.
            if (s.aar == aar || s.aar == aar - 1)
                aktivetsAar.push_back(s);
            skat.MoveNext();
        }
    }
    // Closed whether or not the seek found the asset.
    skat.Close();
    return SkatAarTilRapport(aktivetsAar, aar, aktiv, regnskabsmd, tilgang, linie);
}
