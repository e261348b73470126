#pragma once

#include "companies/CFirma.h"

#include <string>
#include <vector>

// The company window's company when the company was stored elsewhere while
// the user had changed fields not yet saved: what is stored now, with the
// user's changes on top, and which of them were kept over a change made
// elsewhere to the same field (navn, regnskabsmd, txt). indlaest is the
// company as the window loaded it, vist as it shows it now.
struct CFirmaFletning {
    CFirma firma;
    std::vector<std::string> bevaret;
};
CFirmaFletning FletFirma(const CFirma& indlaest, const CFirma& vist, const CFirma& gemt);
