#include "assets/LavUnderaktiv.h"

#include "assets/CAktivTabel.h"
#include "assets/Salgsresultat.h"

CAktiv NytUnderaktiv(const CAktiv& hovedaktiv, const CAktion& aktion)
{
    CAktiv under;
    under.firmaid = hovedaktiv.firmaid;
    under.hovedaktiv = false;
    under.koebt = aktion.tid;
    under.fkoebt = aktion.beloeb;
    under.metode = hovedaktiv.metode;
    under.princip = hovedaktiv.princip;
    under.levetid = hovedaktiv.levetid;
    under.kategori = hovedaktiv.kategori;
    under.hovedgrp = hovedaktiv.hovedgrp;
    under.undergrp = hovedaktiv.undergrp;
    return under;
}

void IndsaetUnderaktiv(std::vector<CAktiv>& underaktiver, const CAktiv& under)
{
    auto it = underaktiver.begin();
    while (it != underaktiver.end() && it->koebt.Dage() <= under.koebt.Dage())
        ++it;
    underaktiver.insert(it, under);
}

bool LavUnderaktiv(CDbSession& session, const CAktiv& hovedaktiv, CAktion& aktion, CAfskrivBeregning* engine,
                   int regnskabsmd, std::vector<CAktiv>& underaktiver)
{
    // Write-downs, scrap values and life changes never get a sub-asset.
    if (aktion.refid != CAktion::kNyRef ||
        (aktion.type != CAktion::Nyanskaffelse && aktion.type != CAktion::Opskrivning))
        return false;

    CAktiv under = NytUnderaktiv(hovedaktiv, aktion);
    if (engine)
        BeregnSkema(*engine, under, regnskabsmd);

    DbTransaction tx(session.Db());
    CAktivTabel tabel(session);
    if (!tabel.Store(under, true))
        return false;
    // The newest sub-asset of the company bought that day is the one just stored.
    if (!tabel.NewestSubAsset(under.firmaid, under.koebt, under))
        return false;

    CAktion gemt = aktion;
    gemt.aktivid = hovedaktiv.id;
    gemt.refid = under.id;
    // An action edited into a sub-asset is stored already; a second row would
    // count its amount twice until the asset is stored again.
    CAktionTabel& aktioner = tabel.Aktioner();
    if (!aktioner.WriteRow(gemt, gemt.id == -1))
        return false;
    if (!aktioner.NewestForRef(gemt.aktivid, gemt.refid, gemt))
        return false;
    if (!tx.Commit())
        return false;

    aktion = gemt;
    IndsaetUnderaktiv(underaktiver, under);
    return true;
}
