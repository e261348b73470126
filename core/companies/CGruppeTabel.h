#pragma once

#include "companies/CGruppe.h"
#include "storage/CAendringTabel.h"
#include "storage/CTabel.h"

#include <vector>

// Groups and subgroups, their scopes, the default groups of a new database,
// and what adding and deleting them does.
class CGruppeTabel : public CTabel {
public:
    // Constructing the table object also gives an older gruppe table its pct field.
    explicit CGruppeTabel(CDbSession& session);
    std::string TableName() const override { return "gruppe"; }
    const TabelLayout& Layout() const override;
    // Creates the table and the 13 common default groups.
    int CreateTable() override;

    bool Read(long id, CGruppe& gruppe);
    // Stores the row and counts the group's version up from gruppe.version
    // (then the new one); refused when someone else stored the group after it
    // was read: Konflikt() then says who and when.
    bool Save(CGruppe& gruppe, bool isNew);
    const std::optional<CRaekkeVersion>& Konflikt() const { return m_versioner.SidsteKonflikt(); }
    bool SeekId(long id);

    // The groups of one scope (company id or -1) and category, by name.
    std::vector<CGruppe> Groups(long firmaid, long type);
    // The subgroups of a group within a scope, by name.
    std::vector<CGruppe> Subgroups(long hovedid, long firmaid);
    // All common groups / all groups of a company, by category then name.
    std::vector<CGruppe> AllCommonGroups();
    std::vector<CGruppe> CompanyGroups(long firmaid);
    // All subgroups of a group, by name.
    std::vector<CGruppe> AllSubgroups(long hovedid);

    // A company uses its own groups once it has at least one.
    bool UsesOwnGroups(long firmaid);
    // The scope whose groups the company sees: its own id or -1.
    long ScopeFor(long firmaid);

    // Adds "Ny hovedgruppe" (hovedid -1) or "Ny undergruppe" in a scope (the
    // company's id when its own groups are shown, else -1); the new id, or -1.
    long InsertGroup(long scope, long type, long hovedid = -1);
    // Deletes the subgroups and then the group (the assets are detached by
    // SletGruppe, which calls this).
    bool DeleteGroup(long id);
    // Deletes the subgroup (the assets are detached by SletUndergruppe).
    bool DeleteSubgroup(long id);

private:
    std::vector<CGruppe> Query(const std::string& sql);
    void ReadRow(CGruppe& g);
    bool SletTaelt(long id, const std::function<bool()>& slet);
    bool SkrivRaekke(const CGruppe& g, bool isNew);

    CAendringTabel m_versioner;
};

// "Gruppen \"Inventar\"" / "Undergruppen \"Pc'er\"", as a refusal names it.
std::string GruppeHvad(const CGruppe& g);
