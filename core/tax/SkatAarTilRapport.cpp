#include "tax/SkatAarTilRapport.h"

#include "tax/CSkatBeregning.h"

bool SkatAarTilRapport(const std::vector<CSkatAar>& aktivetsAar, int aar, const CAktiv& aktiv, int regnskabsmd,
                       std::optional<double> tilgang, SkatRapportLinie& linie)
{
    linie.Nulstil();
    const CSkatAar* aaret = nullptr;
    const CSkatAar* forrige = nullptr;
    for (const CSkatAar& s : aktivetsAar) {
        if (s.aar == aar)
            aaret = &s;
        else if (s.aar == aar - 1)
            forrige = &s;
    }
    if (!aaret)
        return false;

    const bool salgsaar = CSkatBeregning::ErSalgsaar(aktiv, aar, regnskabsmd);
    const double primo = forrige ? forrige->ultimo : aaret->primo;
    const double koeb = tilgang ? *tilgang : aaret->til;
    double grundlag = primo + koeb + aaret->op;
    if (salgsaar)
        grundlag -= aktiv.fsolgt;
    const double afskrivning = aaret->pct != 0.0 ? grundlag * aaret->pct * 0.01 : aaret->afskriv;
    double ultimo = grundlag - afskrivning;
    if (aktiv.straks && salgsaar) {
        linie[ultimo > 0.0 ? SkatRapportLinie::TabTilFradrag : SkatRapportLinie::GevinstTilBeskatning] = ultimo;
        ultimo = 0.0;
    }
    linie[SkatRapportLinie::Primo] = primo;
    linie[SkatRapportLinie::Salg] = salgsaar ? aktiv.fsolgt : 0.0;
    linie[SkatRapportLinie::Koeb] = koeb;
    linie[SkatRapportLinie::Vaerdiregulering] = aaret->op;
    linie[SkatRapportLinie::Afskrivning] = afskrivning;
    linie[SkatRapportLinie::Ultimo] = ultimo;
    return true;
}

bool SkatAarTilRapport(CSkatTabel& skat, int aar, const CAktiv& aktiv, int regnskabsmd, std::optional<double> tilgang,
                       SkatRapportLinie& linie)
{
    std::vector<CSkatAar> aktivetsAar;
    if (skat.SeekAktiv(aktiv.id)) {
        while (!skat.IsEOF() && DbLong(skat.GetValue("aktivid")) == aktiv.id) {
            CSkatAar s;
            skat.ReadCurrent(s);
            // Only the year and the one before it matter.
            if (s.aar == aar || s.aar == aar - 1)
                aktivetsAar.push_back(s);
            skat.MoveNext();
        }
    }
    skat.Close();
    return SkatAarTilRapport(aktivetsAar, aar, aktiv, regnskabsmd, tilgang, linie);
}
