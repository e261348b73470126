#pragma once

#include "base/CDato.h"

// One dated event in an asset's life that changes its depreciation from that
// date on. The amount's meaning depends on the type.
class CAktion {
public:
    enum Type {
        Nyanskaffelse = 0, // acquisition or improvement: amount added to cost and book value
        Opskrivning = 1,   // write-up: amount added to book value
        Nedskrivning = 2,  // write-down: amount subtracted from book value
        NyScrap = 3,       // new scrap value
        AendrLevetid = 4,  // new life in years, or new depreciation per year
    };
    // refid values: no sub-asset, and (only inside a dialog result) "make one".
    static constexpr long kIngenRef = -1;
    static constexpr long kNyRef = -2;

    long id = -1;
    long aktivid = 0;
    long type = Nyanskaffelse;
    CDato tid;
    double beloeb = 0.0;
    long refid = kIngenRef;
    bool bIndgaar = true;
    bool bBevarLevetid = true;

    bool operator==(const CAktion& o) const
    {
        return id == o.id && aktivid == o.aktivid && type == o.type && tid == o.tid && beloeb == o.beloeb &&
               refid == o.refid && bIndgaar == o.bIndgaar && bBevarLevetid == o.bBevarLevetid;
    }
    bool operator!=(const CAktion& o) const { return !(*this == o); }
};
