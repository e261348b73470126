#pragma once

#include "storage/CAendringTabel.h"
#include "storage/CTabel.h"
#include "tax/CSkatAar.h"

#include <functional>
#include <vector>

// The tax years of the assets.
class CSkatTabel : public CTabel {
public:
    explicit CSkatTabel(CDbSession& session) : CTabel(session), m_versioner(session) {}
    std::string TableName() const override { return "skat"; }
    const TabelLayout& Layout() const override;

    bool Read(long id, CSkatAar& aar);
    // A row that has vanished since it was read is appended again.
    bool Save(const CSkatAar& aar, bool isNew);
    bool SeekAktiv(long aktivId);
    void ReadCurrent(CSkatAar& aar);
    // All years of an asset, oldest first.
    std::vector<CSkatAar> LoadForAktiv(long aktivId);
    // The ids of the assets that have at least one year.
    std::vector<long> AktiverMedAar();
    // The asset's year aar; false when there is none.
    bool ReadYear(long aktivId, int aar, CSkatAar& skatAar);
    // One year. False when the database refused.
    bool Delete(long id);

    // For a page that read a year and stores it later, while another program
    // may have changed the table: `ny` is written over the row only when the
    // row is still exactly as `indlaest` (every value) and still the newest
    // year of its asset. 1 stored; 0 when the row changed, vanished or is no
    // longer the newest (nothing written); -1 when the database refused.
    int SaveSomIndlaest(const CSkatAar& indlaest, const CSkatAar& ny);
    // Deletes the asset's newest year only when it is still the row with that
    // id and still the newest. Results as SaveSomIndlaest.
    int DeleteNyesteSomIndlaest(long id, long aktivId);
    // Who last stored or deleted a tax year of the asset, and when (version 0
    // when nobody has since versions were kept).
    CRaekkeVersion SidsteAendring(long aktivId);

private:
    // Runs one store of the asset's years (1 stored, 0 refused, -1 failed)
    // and counts the version of its years when it stored.
    int Taelt(long aktivId, const std::function<int()>& skriv);

    CAendringTabel m_versioner;
};
