#include "assets/OpsamlStamdata.h"

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/Salgsresultat.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

namespace {
bool HarUnderaktiv(const CAktion& aktion)
{
    return aktion.refid != CAktion::kIngenRef && aktion.refid != CAktion::kNyRef;
}
} // namespace

bool LevetidFraGruppe(CDbSession& session, CAktiv& aktiv)
{
    if (aktiv.levetid != 0.0)
        return true;
    if (aktiv.hovedgrp == -1 && aktiv.undergrp == -1)
        return false;
    CGruppeTabel grupper(session);
    CGruppe gruppe;
    if (aktiv.undergrp != -1 && grupper.Read(aktiv.undergrp, gruppe) && gruppe.levetid != 0.0)
        aktiv.levetid = gruppe.levetid;
    if (aktiv.levetid == 0.0 && aktiv.hovedgrp != -1 && grupper.Read(aktiv.hovedgrp, gruppe) && gruppe.levetid != 0.0)
        aktiv.levetid = gruppe.levetid;
    return aktiv.levetid != 0.0;
}

int UnderaktiverFoelgerGruppe(CDbSession& session, const CAktiv& aktiv)
{
    CAktivTabel tabel(session);
    SqliteTransaction tx(session.Db());
    int aendret = 0;
    for (const CAktion& aktion : aktiv.aktioner) {
        if (!HarUnderaktiv(aktion))
            continue;
        CAktiv under;
        if (!tabel.Load(aktion.refid, under))
            continue;
        if (under.hovedgrp == aktiv.hovedgrp && under.undergrp == aktiv.undergrp)
            continue;
        if (tabel.SetGroups(under.id, aktiv.hovedgrp, aktiv.undergrp))
            ++aendret;
    }
    return tx.Commit() ? aendret : 0;
}

void BeregnFtab(CDbSession& session, CAktiv& aktiv, const CDato& indlaestSalgsdato)
{
    const bool solgt = aktiv.solgt.Dage() != 0.0;
    const bool datoAendret = aktiv.solgt != indlaestSalgsdato;
    aktiv.ftab = 0.0;
    if (!solgt && !datoAendret)
        return;

    CFirmaTabel firmaer(session);
    CFirma firma;
    firmaer.Read(aktiv.firmaid, firma);
    std::unique_ptr<CAfskrivBeregning> engine = CAfskrivBeregning::Lav(aktiv.metode);
    if (!solgt) {
        // The sale was undone: the sub-assets lose the sale date as well.
        VaerdiVedSalg(session, aktiv, *engine, firma.regnskabsmd, true);
        return;
    }
    BeregnSkema(*engine, aktiv, firma.regnskabsmd);
    const double vaerdi = VaerdiVedSalg(session, aktiv, *engine, firma.regnskabsmd, datoAendret);
    aktiv.ftab = FtabVedSalg(aktiv, vaerdi);
}
