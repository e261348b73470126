#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The program's limits, in one place: what a field, a stored value and an
// imported file can hold, and how much of a fault is shown. Typed fields,
// imported cells and values read back from the database are held to the same
// limits, so that nothing the program accepts in one place is refused in another.
//
// What a field can hold is checked when the user leaves it. Each check takes the
// text as typed and returns "" when the program can hold it, otherwise the
// message shown at the field. A number is read strictly, as the import and the
// command line read it: "12O.000" or "4s.000" is refused, never read as its
// leading digits. An empty field is 0.

// The largest asset number, the largest whole number the field holds.
constexpr long kMaksAktivNr = 2147483647;

// Dates lie in the years 1 to 9999.
constexpr int kFoersteAar = 1;
constexpr int kSidsteAar = 9999;
// The longest useful life, in years.
constexpr double kMaksLevetid = 1000.0;
// The most months one asset's schedule can hold: the longest life and the two
// months a life begun inside a month runs into. A schedule that continues the
// previous monthly amount stops at the same bound.
constexpr long kMaksForloebMaaneder = 12L * 1000 + 2;
// Stored amounts that are sums of several typed amounts (a cost after many
// acquisitions, a gain or loss, a balance) may exceed one amount's limit; they
// are held to this one. Typed amounts are held to kMaksBeloeb (CBeloebFormat.h).
constexpr double kMaksSumBeloeb = 1e15;

// Importing a spreadsheet: the largest file, and the most characters of a cell;
// a remark may be long, every other column is a name, a number or a date.
constexpr std::uintmax_t kMaksImportBytes = 50ULL * 1024 * 1024;
constexpr size_t kMaksBemaerkTegn = 10000;
constexpr size_t kMaksCelleTegn = 255;
// A fault quotes at most this many characters of what it refuses, and a list of
// faults shows at most this many lines before "… og N flere fejl".
constexpr size_t kMaksCitatTegn = 40;
constexpr size_t kMaksFejlLinjer = 200;

// An amount a field or a stored typed amount can hold: finite, size at most kMaksBeloeb.
bool ErGyldigtBeloeb(double v);
// A stored sum of amounts: finite, size at most kMaksSumBeloeb.
bool ErGyldigSum(double v);
// A life from 0 to kMaksLevetid years.
bool ErGyldigLevetid(double aar);
// The text of a list of faults: the first kMaksFejlLinjer lines, then
// "… og N flere fejl" for the rest.
std::string FejlListe(const std::vector<std::string>& linjer);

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
// A life of 0 to 1.000 years.
std::string LevetidFejl(const std::string& tekst);
// A company has a name that is not blank.
std::string FirmaNavnFejl(const std::string& tekst);

// True when the amount typed is below 0; a negative purchase price is stored
// only after the user has said yes.
bool NegativtBeloeb(const std::string& tekst);
// The question asked before a negative purchase price is kept.
extern const char* const kNegativKoebsprisSpoergsmaal;
