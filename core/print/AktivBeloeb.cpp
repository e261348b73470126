#include "print/AktivBeloeb.h"

#include "assets/AktivKontrol.h"
#include "assets/CAfskrivTabel.h"
#include "assets/CAktionTabel.h"
#include "assets/CAktiv.h"
#include "print/CRapportPeriode.h"

AktivBeloeb& AktivBeloeb::operator+=(const AktivBeloeb& o)
{
    for (size_t i = 0; i < b.size(); ++i)
        b[i] += o.b[i];
    return *this;
}

AktivBeloeb AktivBeloeb::For(CAfskrivTabel& afskriv, CAktionTabel& aktioner, const CAktiv& aktiv,
                             const CRapportPeriode& periode, Flag* flag)
{
    AktivBeloeb egen;
    const Flag f = LaegTil(afskriv, aktioner, aktiv, periode, egen);
    if (flag)
        *flag = f;
    return egen;
}

AktivBeloeb::Flag AktivBeloeb::LaegTil(CAfskrivTabel& afskriv, CAktionTabel& aktioner, const CAktiv& aktiv,
                                       const CRapportPeriode& periode, AktivBeloeb& sum)
{
    // The asset's own amounts are gathered apart first, so that "nothing happened in
    // the period" below is a question about this asset and not about the running sum.
    AktivBeloeb e;
    const double start = periode.start.Dage();
    const double slut = periode.slut.Dage();
    const double koebt = aktiv.koebt.Dage();
    const double solgt = aktiv.solgt.Dage();

    Flag f;
    f.koebtIPerioden = koebt >= start && koebt < slut;
    f.solgtIPerioden = solgt != 0 && start <= solgt && solgt < slut;
    const bool solgtFoer = solgt != 0 && solgt < start;
    const bool afskrives = aktiv.princip != CAktiv::Ingen;

    if (f.koebtIPerioden)
        e[Tilgang] += aktiv.fkoebt;

    double afskrivningFoer = 0.0;
    bool ulaeselig = !AktivRaekkeFejl(aktiv).empty();
    if (afskrives) {
        CAfskrivLinje slots[13];
        if (afskriv.ReadWindow(aktiv.id, periode.StartAar(), periode.StartMd(), periode.maaneder, afskrivningFoer,
                               slots)) {
            e[AnskaffelsePrimo] += slots[0].anskaf;
            if (f.solgtIPerioden) {
                // The cost that leaves with the asset is the last cost the schedule shows.
                for (int i = 12; i >= 0; --i) {
                    if (slots[i].anskaf != 0.0) {
                        e[Afgang] += slots[i].anskaf;
                        break;
                    }
                }
            }
            e[AfskrivningPrimo] += afskrivningFoer;
            if (f.solgtIPerioden)
                e[AfskrivningAfgang] += afskrivningFoer;
            for (int i = 1; i <= 12; ++i) {
                e[AaretsAfskrivning] += slots[i].afskriv;
                if (f.solgtIPerioden)
                    e[AfskrivningAfgang] += slots[i].afskriv;
            }
        } else {
            ulaeselig = ulaeselig || afskriv.ReadFailed();
        }
    }

    // Only actions that stay in the asset carry their amount here; one that made a
    // separately depreciated sub-asset is counted through that sub-asset.
    double tidligereTilgang = 0.0;
    double periodensTilgang = 0.0;
    if (aktioner.SeekAktiv(aktiv.id)) {
        while (!aktioner.IsEOF()) {
            CAktion a;
            aktioner.ReadRow(a);
            if (a.aktivid != aktiv.id)
                break;
            aktioner.MoveNext();
            ulaeselig = ulaeselig || !AktionFejl(a).empty();
            if (a.refid != CAktion::kIngenRef)
                continue;
            const double tid = a.tid.Dage();
            if (tid < start) {
                switch (a.type) {
                case CAktion::Nyanskaffelse:
                    tidligereTilgang += a.beloeb;
                    break;
                case CAktion::Opskrivning:
                    e[OpskrivningPrimo] += a.beloeb;
                    if (f.solgtIPerioden)
                        e[OpskrivningAfgang] += a.beloeb;
                    break;
                case CAktion::Nedskrivning:
                    e[AfskrivningPrimo] += a.beloeb;
                    if (f.solgtIPerioden)
                        e[AfskrivningAfgang] += a.beloeb;
                    break;
                default:
                    break;
                }
            } else if (tid < slut) {
                switch (a.type) {
                case CAktion::Nyanskaffelse:
                    e[Tilgang] += a.beloeb;
                    periodensTilgang += a.beloeb;
                    break;
                case CAktion::Opskrivning:
                    e[AaretsOpskrivning] += a.beloeb;
                    if (f.solgtIPerioden)
                        e[OpskrivningAfgang] += a.beloeb;
                    break;
                case CAktion::Nedskrivning:
                    e[AaretsNedskrivning] += a.beloeb;
                    if (f.solgtIPerioden)
                        e[AfskrivningAfgang] += a.beloeb;
                    break;
                default:
                    break;
                }
            }
        }
    }
    aktioner.Close();

    if (!afskrives) {
        // Without a schedule the cost is the price plus the acquisitions so far.
        if (!f.koebtIPerioden)
            e[AnskaffelsePrimo] += aktiv.fkoebt + tidligereTilgang;
        if (f.solgtIPerioden)
            e[Afgang] += aktiv.fkoebt + tidligereTilgang + periodensTilgang;
    } else if (e[AnskaffelsePrimo] == 0.0 && e[Tilgang] == 0.0 && e[AaretsOpskrivning] == 0.0 &&
               e[AaretsAfskrivning] == 0.0 && e[AaretsNedskrivning] == 0.0 && !solgtFoer) {
        // No stored month covers the period and nothing happened in it (a fully
        // depreciated asset whose schedule has ended, say): it is still held at its
        // cost with the depreciation it had.
        e[AnskaffelsePrimo] += aktiv.fkoebt + tidligereTilgang;
        e[AfskrivningPrimo] += afskrivningFoer;
        if (f.solgtIPerioden) {
            e[Afgang] += aktiv.fkoebt + tidligereTilgang;
            e[AfskrivningAfgang] += afskrivningFoer;
        }
    }

    // An asset holding a value the program cannot have stored adds nothing: it is
    // named by the run (CAktivTabel::Ulaeselige), not computed into the figures.
    if (!ulaeselig)
        sum += e;
    return f;
}
