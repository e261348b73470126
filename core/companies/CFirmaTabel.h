#pragma once

#include "companies/CFirma.h"
#include "storage/CTabel.h"

#include <vector>

// The company table.
class CFirmaTabel : public CTabel {
public:
    using CTabel::CTabel;
    std::string TableName() const override { return "firma"; }
    const TabelLayout& Layout() const override;

    bool Read(long id, CFirma& firma);
    bool Save(const CFirma& firma, bool isNew);
    // Every company by name.
    std::vector<CFirma> List();
    // The company added last (highest id); false when there is none.
    bool Newest(CFirma& firma);
    long CountAll();
    // Deletes the company row only; its assets, groups and accounts stay.
    int Delete(long id);
    // Adds "Nyt firma" with the fiscal year January-December; its id, or -1.
    long CreateNew();

private:
    void ReadRow(CFirma& firma);
};
