#pragma once

#include "assets/CAfskrivLinje.h"
#include "assets/CAfskrivRaekke.h"
#include "assets/CAktiv.h"

#include <string>
#include <vector>

// The rows of the depreciation page's list for the asset shown.
//
// Without depreciation: one purchase row, then every action. Otherwise the
// source lines (the months with "Vis alt", else the fiscal years of the
// summary), each preceded by the actions of its month or fiscal year, the
// actions after the last line, and for a sold asset the sale price and the
// gain or loss. With no lines the list is empty, actions included.
std::vector<CAfskrivRaekke> ByggAfskrivListe(const CAktiv& aktiv, const std::vector<CAfskrivLinje>& kilde, bool visAlt,
                                             bool ingenAfskrivning, int regnskabsmd);

// Why an asset that is to be depreciated has no schedule although its life, purchase
// date and price are there: its scrap value (with the part that may not be depreciated)
// leaves nothing to depreciate, or is a stored value beyond what the program reckons
// with (beskadiget then true). "" when neither holds. A sentence for the user:
// "Aktivet afskrives ikke: ...".
std::string IntetForloebAarsag(const CAktiv& aktiv, bool* beskadiget = nullptr);

// The period text of a line: "januar 2005" for a month; for a fiscal year
// "2005", or "2005/06" when the fiscal year does not start in January.
std::string PeriodeTekst(const CAfskrivLinje& linje, int regnskabsmd);

// The text of an action row, e.g. "Opskrivning 01/03-2006:  10.000,00" or
// "Ny afskrivningstid 1/3-2006".
std::string AktionsTekst(const CAktion& aktion);

// "d/m-Y" with leading zeros: 01/03-2006.
std::string DatoMedNuller(const CDato& dato);
