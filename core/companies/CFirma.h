#pragma once

#include <string>

// A company: the unit that owns assets and has its own fiscal year.
struct CFirma {
    long id = -1;
    std::string navn;
    int regnskabsmd = 0; // first month of the fiscal year, 0 = January
    std::string txt;     // free note
};
