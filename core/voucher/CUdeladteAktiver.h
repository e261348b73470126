#pragma once

#include "voucher/BilagsGrundlag.h"

#include <array>
#include <string>
#include <vector>

// What the bookkeeping voucher of a period leaves out of the annual accounts note's
// depreciation, write-ups and write-downs, asset by asset and why, so that what the
// voucher posts plus what it leaves out gives the note's figures. The printed voucher
// ends with it, the export dialog shows it and the command line's export writes it on
// stderr.
class CUdeladteAktiver {
public:
    enum class Aarsag {
        SolgtIPerioden, // the asset left the books in the period: the voucher posts held assets only
        IngenKonto,     // the posting has no account number for the asset's group or subgroup
        IngenGruppe,    // the asset has no group, so no account numbers
    };
    struct Aktiv {
        long nr = 0;
        std::string navn;
        Aarsag aarsag = Aarsag::IngenKonto;
        // By posting type: depreciation, write-up, write-down; only what is left out.
        std::array<double, 3> beloeb{};
    };

    CUdeladteAktiver() = default;
    explicit CUdeladteAktiver(const std::vector<CBilagsAktiv>& grundlag);

    // "solgt i perioden", "intet kontonummer for gruppen", "ingen gruppe med kontonumre".
    static const char* AarsagTekst(Aarsag aarsag);

    // The assets left out with an amount, in the voucher's order.
    const std::vector<Aktiv>& Aktiver() const { return m_aktiver; }
    // The sums left out, by posting type.
    const std::array<double, 3>& Sum() const { return m_sum; }
    // The sums the voucher posts, by posting type.
    const std::array<double, 3>& Bogfoert() const { return m_bogfoert; }
    bool Tom() const { return m_aktiver.empty(); }
    // No asset held in the period has any account number, so the voucher posts nothing.
    bool IngenKonti() const { return m_ingenKonti; }

    // The text for a company whose assets have no account numbers.
    static const char* IngenKontiTekst();
    // What is left out as lines of text, for the export dialog and the command line;
    // empty when nothing is left out and there are accounts.
    std::vector<std::string> Linier() const;

private:
    std::vector<Aktiv> m_aktiver;
    std::array<double, 3> m_sum{};
    std::array<double, 3> m_bogfoert{};
    bool m_ingenKonti = false;
};
