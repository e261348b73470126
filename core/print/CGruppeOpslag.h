#pragma once

#include "companies/CGruppe.h"
#include "companies/CGruppeTabel.h"

#include <map>
#include <optional>
#include <string>

class CAktiv;

// Looks up the groups and subgroups that report rows refer to, each read once per
// report run, and tells an asset's category the way every report decides it.
class CGruppeOpslag {
public:
    explicit CGruppeOpslag(CDbSession& session) : m_tabel(session) {}

    // The group or subgroup with this id; nullptr when -1 or not found.
    const CGruppe* Find(long id);
    // The category (0 Immateriel, 1 Materiel, 2 Finansiel) of an asset: its main
    // group's when that group exists and has a category 0 to 2, else its own when 0
    // to 2, else Materiel.
    int Kategori(const CAktiv& aktiv);

private:
    CGruppeTabel m_tabel;
    std::map<long, std::optional<CGruppe>> m_grupper;
};
