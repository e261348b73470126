/*
 * Computes an asset's depreciation schedule and what it is worth at a sale. BeregnSkema runs the
 * shared engine for one asset, which VaerdiVedSalg reuses for each sub-asset. VaerdiVedSalg reads
 * the main asset's lines as they already are, so the caller must compute its schedule first.
 * FtabVedSalg then turns the summed value into gain or loss.
 */
#include "assets/Salgsresultat.h"

#include "assets/CAktivTabel.h"

#include <algorithm>

void BeregnSkema(CAfskrivBeregning& engine, CAktiv& aktiv, int regnskabsmd)
{
    // With no schedule lines left, SidsteBogfoerteVaerdi falls back to the purchase price.
    if (aktiv.princip == CAktiv::Ingen) {
        aktiv.linjer.clear();
        return;
    }
    engine.Init(aktiv, regnskabsmd);
    engine.Beregn();
}

namespace {
double SidsteBogfoerteVaerdi(const CAktiv& aktiv)
{
    return aktiv.linjer.empty() ? aktiv.fkoebt : aktiv.linjer.back().bogf;
}
} // namespace

double VaerdiVedSalg(CDbSession& session, const CAktiv& aktiv, CAfskrivBeregning& engine, int regnskabsmd,
                     bool gemUnderaktiver)
{
    double vaerdi = SidsteBogfoerteVaerdi(aktiv);
    // When no action refers to a stored sub-asset, the table and the transaction are never opened;
    // kIngenRef and kNyRef both mean there is none.
    const bool harUnderaktiver = std::any_of(aktiv.aktioner.begin(), aktiv.aktioner.end(), [](const CAktion& a) {
        return a.refid != CAktion::kIngenRef && a.refid != CAktion::kNyRef;
    });
    if (!harUnderaktiver)
        return vaerdi;
    CAktivTabel tabel(session);
    DbTransaction tx(session.Db());
    for (const CAktion& aktion : aktiv.aktioner) {
        if (aktion.refid == CAktion::kIngenRef || aktion.refid == CAktion::kNyRef)
            continue;
        CAktiv under;
        // A sub-asset that fails to load is skipped and adds nothing to the value.
        if (!tabel.Load(aktion.refid, under))
            continue;
        // Its schedule is then computed with the main asset's sale date.
        under.solgt = aktiv.solgt;
        BeregnSkema(engine, under, regnskabsmd);
        vaerdi += SidsteBogfoerteVaerdi(under);
        if (gemUnderaktiver)
            tabel.Store(under, false);
    }
    tx.Commit();
    return vaerdi;
}

double FtabVedSalg(const CAktiv& aktiv, double vaerdi)
{
    if (aktiv.princip != CAktiv::Ingen)
        return aktiv.fsolgt - vaerdi;
    // For example, purchase 10000, Nyanskaffelse 2000 and Nedskrivning 500 with a sale price of
    // 12000 give 12000 - 11500 = 500. Other action types count for nothing.
    double bevaegelser = 0.0;
    for (const CAktion& a : aktiv.aktioner) {
        if (a.type == CAktion::Nyanskaffelse || a.type == CAktion::Opskrivning)
            bevaegelser += a.beloeb;
        else if (a.type == CAktion::Nedskrivning)
            bevaegelser -= a.beloeb;
    }
    return aktiv.fsolgt - (aktiv.fkoebt + bevaegelser);
}
