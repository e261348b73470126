#pragma once

// The depreciation of one whole fiscal year, entered by hand.
class CTidlAfskriv {
public:
    long id = -1;
    long aktivid = 0;
    long aar = 0; // fiscal year, named by the calendar year it begins in
    double afskriv = 0.0;
};
