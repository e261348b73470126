#pragma once

#include "assets/CTidlAfskriv.h"
#include "storage/CTabel.h"

#include <vector>

// The table of manually entered fiscal years.
class CTidlAfskrivTabel : public CTabel {
public:
    using CTabel::CTabel;
    std::string TableName() const override { return "tidl_afskriv"; }
    const TabelLayout& Layout() const override;

    void ReadRow(CTidlAfskriv& aar);
    bool WriteRow(const CTidlAfskriv& aar, bool isNew);
    // The asset's years in year order.
    std::vector<CTidlAfskriv> LoadForAktiv(long aktivId);
    // The years of several assets at once, by asset and year.
    std::vector<CTidlAfskriv> LoadFor(const std::vector<long>& aktivIds);
    // Brings the stored years of an asset in line with the array the user
    // edited: removed years are deleted, new ones inserted, changed ones rewritten.
    bool StoreForAktiv(long aktivId, const std::vector<CTidlAfskriv>& aarene);
};
