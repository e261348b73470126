#pragma once

#include <string>

// What a field can hold, checked when the user leaves it. Each check takes the
// text as typed and returns "" when the program can hold it, otherwise the
// message shown at the field. Amount fields keep their reading rules: text
// without a number reads as 0.

// The largest asset number, the largest whole number the field holds.
constexpr long kMaksAktivNr = 2147483647;

// An asset number from 1 to 2.147.483.647 (digits only, as the field takes them).
std::string AktivNrFejl(const std::string& tekst);
// An amount whose size is at most 999.999.999.999,99.
std::string BeloebFejl(const std::string& tekst);
// A percentage from 0 to 100.
std::string ProcentFejl(const std::string& tekst);
// A life of 0 years or more, and an amount the program can hold.
std::string LevetidFejl(const std::string& tekst);
// A company has a name that is not blank.
std::string FirmaNavnFejl(const std::string& tekst);

// True when the amount typed is below 0; a negative purchase price is stored
// only after the user has said yes.
bool NegativtBeloeb(const std::string& tekst);
// The question asked before a negative purchase price is kept.
extern const char* const kNegativKoebsprisSpoergsmaal;
