#pragma once

#include "base/CDato.h"

#include <string>

// One posting of the bookkeeping voucher: one amount on one account, on the
// debit or the credit side. The export writes one text line per posting.
class CBogfLinie {
public:
    // Posting types.
    static constexpr int kAfskrivning = 0;
    static constexpr int kOpskrivning = 1;
    static constexpr int kNedskrivning = 2;
    // Asset categories.
    static constexpr int kImmateriel = 0;
    static constexpr int kMateriel = 1;
    static constexpr int kFinansiel = 2;

    // The asset's `nr` and `navn`.
    int nr = 0;
    std::string navn;
    // Posting type 0, 1 or 2.
    int type = kAfskrivning;
    // The amount as computed, not rounded.
    double beloeb = 0.0;
    // The account number, up to 10 characters.
    std::string konto;
    std::string firmanavn;
    // True on the debit side, false on the credit side.
    bool debet = false;
    // The last day of the period.
    CDato dato;
    // Category 0, 1 or 2.
    int kategori = kMateriel;
};
