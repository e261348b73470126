/*
 * Reads once, for a period, each asset held during it, together with its amounts of the period and
 * its accounts. For each asset, AktivBeloeb::For supplies the amounts and the sold-in-period flag,
 * and opslag supplies the accounts.
 */
#include "voucher/BilagsGrundlag.h"

#include "print/AktivBeloeb.h"
#include "print/CRapportPeriode.h"

std::vector<CBilagsAktiv> BilagsGrundlag(CDbSession& session, CBogfKontoOpslag& opslag, long firmaid,
                                         const CRapportPeriode& periode, CAktivTabel::Orden orden)
{
    CAktivTabel tabel(session);
    std::vector<CBilagsAktiv> grundlag;
    for (CAktiv& a : tabel.AssetsHeldDuring(firmaid, periode.start, periode.slut, orden)) {
        CBilagsAktiv ba;
        AktivBeloeb::Flag flag;
        const AktivBeloeb b = AktivBeloeb::For(tabel.Afskrivninger(), tabel.Aktioner(), a, periode, &flag);
        // BogfLinier indexes this array by posting type, so this order has to match those type
        // values.
        ba.beloeb = {b[AktivBeloeb::AaretsAfskrivning], b[AktivBeloeb::AaretsOpskrivning],
                     b[AktivBeloeb::AaretsNedskrivning]};
        ba.solgtIPerioden = flag.solgtIPerioden;
        ba.konti = opslag.For(a);
        // Moved only after opslag.For has read it.
        ba.aktiv = std::move(a);
        grundlag.push_back(std::move(ba));
    }
    return grundlag;
}
