#pragma once

#include "companies/CFirma.h"
#include "storage/CAendringTabel.h"
#include "storage/CTabel.h"

#include <vector>

// The company table.
class CFirmaTabel : public CTabel {
public:
    explicit CFirmaTabel(CDbSession& session) : CTabel(session), m_versioner(session) {}
    std::string TableName() const override { return "firma"; }
    const TabelLayout& Layout() const override;

    bool Read(long id, CFirma& firma);
    // Stores the row and counts the company's version up from firma.version
    // (then the new one); refused when someone else stored the company after
    // it was read: Konflikt() then says who and when.
    bool Save(CFirma& firma, bool isNew);
    // Every company by name.
    std::vector<CFirma> List();
    // The company added last (highest id); false when there is none.
    bool Newest(CFirma& firma);
    long CountAll();
    // Deletes the company row only; its assets, groups and accounts stay.
    int Delete(long id);
    const std::optional<CRaekkeVersion>& Konflikt() const { return m_versioner.SidsteKonflikt(); }
    // Adds "Nyt firma" with the fiscal year January-December; its id, or -1.
    long CreateNew();

private:
    void ReadRow(CFirma& firma);

    CAendringTabel m_versioner;
};
