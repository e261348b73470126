#pragma once

#include "storage/CTabel.h"
#include "tax/CSkatAar.h"

#include <vector>

// The tax years of the assets.
class CSkatTabel : public CTabel {
public:
    using CTabel::CTabel;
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
};
