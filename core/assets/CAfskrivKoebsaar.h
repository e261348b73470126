#pragma once

#include "assets/CAfskrivBeregning.h"

// Principle "Fuld afskrivning i købsåret": a full year's depreciation spread
// over the owned months of the fiscal year of purchase, none in the fiscal year
// of sale.
class CAfskrivKoebsaar : public CAfskrivBeregning {
protected:
    void Forbered(Afsnit& s) override;
    double Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned) override;
    bool NulISalgsaaret(const Afsnit& s, int aar, int md) const override;

private:
    int m_koebsaar = 0;           // fiscal year of the purchase month
    double m_mk = 0.0;            // monthly amount of the purchase year
    bool m_koebsaarLavet = false; // the purchase year was generated in this run
};
