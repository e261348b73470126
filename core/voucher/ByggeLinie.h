#pragma once

#include "voucher/CBogfLinie.h"
#include "base/IClock.h"
#include "settings/CBogfEksportLayout.h"

#include <string>
#include <vector>

// Building the lines of the bookkeeping export file. The export dialog's
// example line is built by the same functions, so it always looks like the
// file will.

// An amount in numeric format 0 ("-1234,50"), 1 ("-1234.50") or 2
// ("-1.234,50", the program's amount text); "" for any other format.
std::string TalTekst(double beloeb, int talformat);

// A date written with a C library time format. Month and day names are the
// C locale's English ones whatever locale the program runs in, so the file
// does not change with the machine; "" for an invalid date.
std::string DatoTekst(const CDato& dato, const std::string& format);

// The value of one field for one voucher line, in UTF-8, not enclosed.
std::string FeltVaerdi(const CBogfEksportFeltSettings& felt, const CBogfLinie& linie);

// One line of the file in UTF-8, before the character set conversion: the
// values in field order, each enclosed as its field says, the separator
// between them. Values are never escaped.
std::string ByggeLinieTekst(const CBogfEksportLayout& layout, const CBogfLinie& linie);

// One line exactly as it goes into the file, without its line end: in
// Windows-1252 when `ansi`, else in the DOS code page 850.
std::string ByggeLinie(const CBogfEksportLayout& layout, const CBogfLinie& linie);

// The voucher line the export dialog builds its example from: the first
// credit line of the list, else its first line; with no lines at all a
// sample posting dated today.
CBogfLinie EksempelLinie(const std::vector<CBogfLinie>& linier, const IClock& ur);

// A date written with each of the twelve date formats, in their order (the
// entries the user picks a date format from).
std::vector<std::string> DatoformatEksempler(const CDato& dato);
