#pragma once

// One fiscal year of an asset's tax depreciation.
struct CSkatAar {
    long id = -1;
    long aktivid = 0;
    int aar = 0; // the calendar year in which the fiscal year starts
    double primo = 0.0;
    double op = 0.0;  // the user's change of the depreciation basis
    double til = 0.0; // additions of the year
    double pct = 0.0; // declining-balance percentage; 0: a fixed amount
    double afskriv = 0.0;
    double ultimo = 0.0;

    bool operator==(const CSkatAar& o) const
    {
        return id == o.id && aktivid == o.aktivid && aar == o.aar && primo == o.primo && op == o.op &&
               til == o.til && pct == o.pct && afskriv == o.afskriv && ultimo == o.ultimo;
    }
    bool operator!=(const CSkatAar& o) const { return !(*this == o); }
};
