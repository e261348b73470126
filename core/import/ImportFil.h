#pragma once

#include <string>

// Reads a spreadsheet file to be imported, within the import's limits: only a
// regular file (not a device such as /dev/zero, a named pipe or a folder, which
// are refused at once without reading), of at most kMaksImportBytes. The bytes
// are read in one piece of the file's own size. False, with the reason in
// Danish in `fejl` (after the file's name), when the file is refused or cannot
// be read.
bool LaesImportFil(const std::string& sti, std::string& bytes, std::string& fejl);
