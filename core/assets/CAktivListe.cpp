/*
 * Turns CAktivTabel selections into the short id, number and name rows the windows list, and
 * passes the counts through unchanged; every method is static and works on a table the caller
 * owns.
 */
#include "assets/CAktivListe.h"

namespace {
CAktivRaekke Raekke(const CAktiv& a)
{
    return {a.id, a.nr, a.navn};
}
} // namespace

std::vector<CAktivRaekke> CAktivListe::HovedAktiver(CAktivTabel& tabel, long firmaid)
{
    std::vector<CAktivRaekke> liste;
    for (const CAktiv& a : tabel.MainAssets(firmaid, CAktivTabel::Orden::Id))
        liste.push_back(Raekke(a));
    return liste;
}

bool CAktivListe::Nyeste(CAktivTabel& tabel, long firmaid, CAktivRaekke& raekke)
{
    CAktiv a;
    if (!tabel.NewestAsset(firmaid, a))
        return false;
    raekke = Raekke(a);
    return true;
}

long CAktivListe::AntalAktiver(CAktivTabel& tabel, long firmaid)
{
    return tabel.CountAssets(firmaid);
}

std::map<long, long> CAktivListe::HovedAktiverPrFirma(CAktivTabel& tabel)
{
    return tabel.MainAssetCountPerCompany();
}

bool CAktivListe::OpretNyt(CAktivTabel& tabel, long firmaid, CAktivRaekke& ny)
{
    CAktiv aktiv;
    aktiv.navn = "Nyt aktiv";
    aktiv.firmaid = firmaid;
    tabel.Store(aktiv, true);
    // The row is read back as the company's highest id. It is the asset just stored only when no
    // other asset of the company was added after it.
    return Nyeste(tabel, firmaid, ny);
}
