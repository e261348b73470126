#pragma once

// One month of operating depreciation (or, stored, a run of equal months;
// or, from SummerPrAar, one fiscal year with md -1).
class CAfskrivLinje {
public:
    long id = -1;
    long aktivid = -1;
    double anskaf = 0.0;   // cost of the month
    double afskriv = 0.0;  // depreciation of the month (of each month of a run)
    double afskrest = 0.0; // depreciation balance after the (first) month
    double bogf = 0.0;     // book value after the (first) month
    long md = 0;           // 0 = January ... 11 = December; -1 for a year summary
    long aar = 0;
    long antal = 1;        // months in the run; always 1 in memory

    // Equal as Same compares lines: every value but the run length.
    bool SammeSom(const CAfskrivLinje& o) const
    {
        return id == o.id && aktivid == o.aktivid && anskaf == o.anskaf && afskriv == o.afskriv &&
               afskrest == o.afskrest && bogf == o.bogf && md == o.md && aar == o.aar;
    }
};
