#pragma once

#include "assets/CAktion.h"
#include "storage/CTabel.h"

// The action table.
class CAktionTabel : public CTabel {
public:
    using CTabel::CTabel;
    std::string TableName() const override { return "aktion"; }
    const TabelLayout& Layout() const override;

    // Copies the current row.
    void ReadRow(CAktion& aktion);
    // Adds or rewrites one row; a failure is swallowed. The new id is in LastNewId().
    bool WriteRow(const CAktion& aktion, bool isNew);
    // On the whole table, positions on the first action of the asset / of the sub-asset.
    bool SeekAktiv(long aktivId);
    bool SeekRef(long refId);
    // The asset's actions in date order.
    std::vector<CAktion> LoadForAktiv(long aktivId);
    // The actions of several assets at once, by asset, each asset's as LoadForAktiv gives them.
    std::vector<CAktion> LoadFor(const std::vector<long>& aktivIds);
    // The asset's action that carries the sub-asset, the newest when there are
    // several; false when there is none.
    bool NewestForRef(long aktivId, long refId, CAktion& aktion);
    // One action row. False when the database refused.
    bool Delete(long id);
};
