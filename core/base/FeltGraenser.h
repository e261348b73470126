#pragma once

#include <string>

// What a field can hold, checked when the user leaves it. Each check takes the
// text as typed and returns "" when the program can hold it, otherwise the
// message shown at the field. A number is read strictly, as the import and the
// command line read it: "12O.000" or "4s.000" is refused, never read as its
// leading digits. An empty field is 0.

// The largest asset number, the largest whole number the field holds.
constexpr long kMaksAktivNr = 2147483647;

// An asset number from 1 to 2.147.483.647 (digits only, as the field takes them).
std::string AktivNrFejl(const std::string& tekst);
// The number of a text typed where nothing may be guessed (a field, an imported
// cell): blanks at both ends ignored, then a Danish number as LaesDanskTal reads
// it. "" with the number in `vaerdi`, or the message: "\"12O.000\" er ikke et
// tal (f.eks. 12.000,50)".
std::string TalFejl(const std::string& tekst, double& vaerdi);
// An amount (empty: 0) whose size is at most 999.999.999.999,99.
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
