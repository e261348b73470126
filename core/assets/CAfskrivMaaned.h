#pragma once

#include "assets/CAfskrivBeregning.h"

// Principle "Fra købsmåned til salgsmåned": whole months, the 15th dividing
// them. Bought on or before the 15th, the purchase month counts fully; later,
// not at all. Sold on or before the 15th, the sale month gets nothing; later, a
// full month.
class CAfskrivMaaned : public CAfskrivBeregning {
protected:
    double LevetidIKoebsmaaned(const Afsnit& s) const override;
    void AndeleIKoebsmaaned(const Afsnit& s, double& a, double& b) const override;
    double EjetAfSalgsmaaned(const Afsnit& s) const override;
    double Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned) override;
    double Salgsmaaned(const Afsnit& s, double v) const override;
};
