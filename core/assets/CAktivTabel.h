#pragma once

#include "assets/CAfskrivTabel.h"
#include "assets/CAktionTabel.h"
#include "assets/CAktiv.h"
#include "assets/CTidlAfskrivTabel.h"
#include "storage/CTabel.h"

// The asset table, and the whole asset with its dependent rows: load, store
// (actions and schedule kept in step with the arrays) and delete.
class CAktivTabel : public CTabel {
public:
    // Constructing the table object also gives an older aktiv table its straks field.
    explicit CAktivTabel(CDbSession& session);
    std::string TableName() const override { return "aktiv"; }
    const TabelLayout& Layout() const override;

    bool Load(long id, CAktiv& aktiv);
    // Writes the row, then brings the actions and the stored schedule in line
    // with the arrays, all in one transaction. A new main asset gets today's date
    // and the next number of its company. False when the row could not be written.
    bool Store(CAktiv& aktiv, bool isNew);
    // The asset, its sub-assets and their dependent rows, in one transaction.
    bool DeleteAktiv(long id);
    // Copies the current row of an open selection into the asset (arrays untouched).
    void ReadFields(CAktiv& aktiv);
    bool SeekId(long id);
    // The assets of a main group, or of a subgroup, lose it (group and subgroup -1,
    // or subgroup -1). False when the database refused.
    bool DetachGroup(long hovedgrp);
    bool DetachSubgroup(long undergrp);
    // Folds a sub-asset's lines into a whole-asset view.
    static void Merge(CAktiv& whole, const CAktiv& sub);

    CAktionTabel& Aktioner() { return m_aktioner; }
    CAfskrivTabel& Afskrivninger() { return m_afskriv; }
    CTidlAfskrivTabel& TidlAfskrivninger() { return m_tidl; }

private:
    void SetFields(const CAktiv& aktiv);
    void StoreAktioner(CAktiv& aktiv);

    CAktionTabel m_aktioner;
    CAfskrivTabel m_afskriv;
    CTidlAfskrivTabel m_tidl;
};
