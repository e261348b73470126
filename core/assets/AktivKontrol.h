#pragma once

#include "assets/CAfskrivLinje.h"
#include "assets/CAktion.h"
#include "assets/CAktiv.h"
#include "assets/CTidlAfskriv.h"

#include <string>

// Whether values read back from the database can be computed with: dates in the
// years 1 to 9999, amounts finite and within the program's limits, a stored run
// of months that a schedule can hold. Each check returns "" for a sound value,
// otherwise what is wrong, in Danish, to follow the asset's name. A value the
// program could never have stored is damage: the asset is left out of what is
// computed from it, and named, rather than computed into wrong figures.

// The asset row alone (its arrays are checked on their own).
std::string AktivRaekkeFejl(const CAktiv& aktiv);
std::string AktionFejl(const CAktion& aktion);
std::string TidlAfskrivFejl(const CTidlAfskriv& aar);
// One stored run of months (a row of afskriv, before it is expanded).
std::string AfskrivRaekkeFejl(const CAfskrivLinje& raekke);
// The months of all the asset's runs together.
std::string ForloebLaengdeFejl(long maaneder);

// How an asset is named in such a message: "Aktiv 7 Bil (id 12)", "Underaktiv (id 13)".
std::string AktivHvem(const CAktiv& aktiv);
