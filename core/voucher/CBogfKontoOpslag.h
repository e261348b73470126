#pragma once

#include "companies/CGruppekontoTabel.h"
#include "print/CGruppeOpslag.h"

#include <array>
#include <map>
#include <string>

class CAktiv;
class CDbSession;

// Finds what the bookkeeping voucher posts an asset with for one company: its
// category, its group and subgroup, and the three account numbers. The subgroup's
// accounts come first and the group fills the kinds the subgroup lacks; for either,
// the company's own account number wins over the common one. Groups and accounts are
// read once per lookup object.
class CBogfKontoOpslag {
public:
    // Account kinds.
    static constexpr int kStatuskonto = 0;       // acquisition/balance account
    static constexpr int kDriftskonto = 1;       // operating account for depreciation and write-downs
    static constexpr int kOpskrivningskonto = 2; // write-up account

    struct Konti {
        int kategori = 1;
        // nullptr when the asset has none, or it no longer exists.
        const CGruppe* gruppe = nullptr;
        const CGruppe* undergruppe = nullptr;
        std::array<std::string, 3> knt;

        bool HarKonto() const { return !knt[0].empty() || !knt[1].empty() || !knt[2].empty(); }
        // The debit and credit account of a posting type (CBogfLinie::kAfskrivning ...):
        // depreciation and write-downs go from the operating account to the balance
        // account, write-ups from the balance account to the write-up account.
        const std::string& Debet(int posteringstype) const;
        const std::string& Kredit(int posteringstype) const;
        // A posting is made when at least one of its two accounts is known.
        bool KanBogfoeres(int posteringstype) const
        {
            return !Debet(posteringstype).empty() || !Kredit(posteringstype).empty();
        }
    };

    CBogfKontoOpslag(CDbSession& session, long firmaid);

    Konti For(const CAktiv& aktiv);
    // The three account numbers of one group or subgroup for the company. Within one
    // scope a later row of a kind replaces an earlier one.
    const std::array<std::string, 3>& GruppeKonti(long gruppeid);

private:
    void LaesScope(long scope, long gruppeid, std::array<std::string, 3>& knt);

    long m_firmaid;
    CGruppeOpslag m_grupper;
    CGruppekontoTabel m_konti;
    std::map<long, std::array<std::string, 3>> m_gruppeKonti;
};
