#pragma once

#include <string>

// The answer to "the export file exists already".
enum class FilFindesSvar { Overskriv, Tilfoej, Afbryd };

// Asks whether an existing export file is to be overwritten or extended.
// The desktop program shows its dialog; the command-line tool passes the
// choice it was given.
class IFilFindesValg {
public:
    virtual ~IFilFindesValg() = default;
    virtual FilFindesSvar Vaelg(const std::string& sti) = 0;
};
