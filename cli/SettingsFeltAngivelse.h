#pragma once

#include "settings/CBogfEksportFeltSettings.h"

#include <string>

// The command-line form of one export field, "TAG[,key=value]...", for
// example "date,format=%d-%m-%Y" or "text=Afskrivning,quote=none". A comma or
// backslash inside a value is written with a backslash before it.

// Reads a field; false with a Danish message in `fejl` when the text is not one.
bool LaesFeltAngivelse(const std::string& angivelse, CBogfEksportFeltSettings& felt, std::string& fejl);
// Writes the members that matter for the field's tag, so that reading the
// text again gives the same export values.
std::string SkrivFeltAngivelse(const CBogfEksportFeltSettings& felt);
