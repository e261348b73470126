#pragma once

#include "settings/CBogfEksportFeltSettings.h"

#include <string>
#include <vector>

// The layout of the bookkeeping export file as the user defined it: the
// fields of a line, the separator, the character set and the file name. The
// settings hold one; the export dialog edits its own copy and hands it back
// on OK.
class CBogfEksportLayout {
public:
    std::vector<CBogfEksportFeltSettings> felter;
    // Separator: true = ",", false = ";".
    bool komma = true;
    std::string eksportfil;
    // Character set: true = Windows (ANSI), false = DOS (OEM).
    bool ansi = false;

    bool operator==(const CBogfEksportLayout&) const = default;

    char Separator() const { return komma ? ',' : ';'; }

    // The entry of field i (counted from 0) in the list of fields: its number
    // from 1 and its tag, its constant text, or "Ingen værdi".
    std::string FeltTekst(size_t i) const;
    // Sets the number of fields: removes fields from the end or appends new
    // ones. A negative number, or the present count, changes nothing (false).
    bool SaetAntalFelter(int antal);
    // The separator and character set back to their defaults; the fields stay.
    void SaetStandard();
};
