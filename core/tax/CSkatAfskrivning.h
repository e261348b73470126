#pragma once

#include "assets/CAktiv.h"
#include "storage/CDbSession.h"
#include "tax/CSkatAar.h"

#include <vector>

// Creates and deletes the tax years of assets in the skat table: the first or
// the next year of one asset, the same year for every asset of a company, and
// the removal of an asset's newest year. The arithmetic is CSkatBeregning's.
class CSkatAfskrivning {
public:
    enum class Udfald {
        Dannet,
        OverGraense, // a first year after the asset's last possible tax year
        Fejl,        // the database refused; nothing was stored
    };

    explicit CSkatAfskrivning(CDbSession& session);

    // The group's tax percentage; 0 without a group or when it cannot be read.
    double GruppePct(int hovedgrp);
    // The asset's years, oldest first.
    std::vector<CSkatAar> Aar(long aktivId);

    // Creates the asset's next year, or its first year foersteAar when it has
    // none (not after CSkatBeregning::Graense), computed whole by CSkatBeregning
    // (the sale rule included in the year of the sale). The stored row, with its id, is in ny.
    Udfald NytAar(const CAktiv& aktiv, int regnskabsmd, int foersteAar, CSkatAar& ny);
    // Creates year aar for every other asset of aktiv's company that was bought
    // by then, whose balance has not ended at a sale before it, and that has
    // either year aar-1 but not aar, or no year at all. Returns how many were made;
    // fejlfri (when given) tells whether every needed year was stored. An aktiv with
    // id -1 leaves out no asset of its company.
    int NytAarForAlle(const CAktiv& aktiv, int regnskabsmd, int aar, bool* fejlfri = nullptr);
    // Brings the asset's newest year, when it is the year of its sale, in line with the
    // sale as it now stands (a sale entered or changed after the year was made, or a year
    // stored by an earlier version): opening balance from the year before, the sale rule,
    // stored only when it changed (aendret tells). Older years are left as they are.
    Udfald AfstemSalgsaar(const CAktiv& aktiv, int regnskabsmd, bool* aendret = nullptr);
    // The same for every asset of a company, in one transaction; how many were changed.
    int AfstemSalgsaarForFirma(long firmaid, int regnskabsmd, bool* fejlfri = nullptr);
    // Deletes the asset's newest year; false when it has none or the deletion failed.
    bool SletNyesteAar(long aktivId);

private:
    bool Tilfoej(CSkatAar& aar);

    CDbSession& m_session;
};
