#pragma once

#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "voucher/CBogfKontoOpslag.h"

#include <array>
#include <vector>

class CDbSession;
class CRapportPeriode;

// One asset held in a period as the bookkeeping voucher sees it: its accounts and its
// depreciation, write-ups and write-downs of the period (by posting type), and whether it
// was sold in the period.
struct CBilagsAktiv {
    CAktiv aktiv;
    CBogfKontoOpslag::Konti konti;
    std::array<double, 3> beloeb{};
    bool solgtIPerioden = false;

    // Whether the voucher posts the asset's amount of a posting type: the asset is still
    // held when the period ends, and the posting has an account on at least one side.
    bool Bogfoeres(int posteringstype) const { return !solgtIPerioden && konti.KanBogfoeres(posteringstype); }
    // Whether the voucher takes the asset at all: held at the end of the period, with at
    // least one account number.
    bool PaaBilaget() const { return !solgtIPerioden && konti.HarKonto(); }
};

// Every asset of the company (main assets and sub-assets alike) held at some time in the
// period — the assets of the annual accounts note — with what the voucher needs of each,
// read once for the printed voucher, the export lines and the list of what is left out.
// The accounts' groups live in opslag, which must outlive the result.
std::vector<CBilagsAktiv> BilagsGrundlag(CDbSession& session, CBogfKontoOpslag& opslag, long firmaid,
                                         const CRapportPeriode& periode,
                                         CAktivTabel::Orden orden = CAktivTabel::Orden::Ingen);
