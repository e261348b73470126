#pragma once

#include <array>
#include <cstddef>

class CAfskrivTabel;
class CAktionTabel;
class CAktiv;
class CRapportPeriode;

// The ten period amounts of one asset, or their sum over many: the movements of
// acquisition cost, write-ups and depreciation over a reporting period. Every report
// and the bookkeeping voucher compute them the same way, from the stored schedule and
// the actions; none of them runs the depreciation engine.
struct AktivBeloeb {
    enum Felt {
        AnskaffelsePrimo = 0,   // acquisition cost at the start of the period
        Tilgang = 1,            // acquisitions and improvements in the period
        Afgang = 2,             // acquisition cost of what was disposed of in the period
        OpskrivningPrimo = 3,   // write-ups before the period
        OpskrivningAfgang = 4,  // write-ups of what was disposed of in the period
        AaretsOpskrivning = 5,  // write-ups in the period
        AfskrivningPrimo = 6,   // depreciation and write-downs before the period
        AfskrivningAfgang = 7,  // depreciation and write-downs of what was disposed of
        AaretsAfskrivning = 8,  // depreciation of the period
        AaretsNedskrivning = 9, // write-downs in the period
        kAntal = 10
    };

    std::array<double, kAntal> b{};

    double& operator[](int i) { return b[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return b[static_cast<std::size_t>(i)]; }
    AktivBeloeb& operator+=(const AktivBeloeb& o);

    // The closing figures of the annual accounts note.
    double AnskaffelseUltimo() const { return b[0] + b[1] - b[2]; }
    double OpskrivningUltimo() const { return b[3] - b[4] + b[5]; }
    double AfskrivningUltimo() const { return b[6] - b[7] + b[8] + b[9]; }
    double BogfoertVaerdi() const { return AnskaffelseUltimo() + OpskrivningUltimo() - AfskrivningUltimo(); }

    struct Flag {
        bool koebtIPerioden = false; // start <= koebt < end
        bool solgtIPerioden = false; // sold, and start <= solgt < end
    };

    // Adds the period amounts of one asset (a main asset or a sub-asset) to sum. Reads
    // the asset's stored schedule around the period and its own actions; an action that
    // made a separately depreciated sub-asset counts through that sub-asset instead.
    // An asset with a stored value the program cannot compute with adds nothing.
    static Flag LaegTil(CAfskrivTabel& afskriv, CAktionTabel& aktioner, const CAktiv& aktiv,
                        const CRapportPeriode& periode, AktivBeloeb& sum);
    // The period amounts of one asset alone.
    static AktivBeloeb For(CAfskrivTabel& afskriv, CAktionTabel& aktioner, const CAktiv& aktiv,
                           const CRapportPeriode& periode, Flag* flag = nullptr);
};
