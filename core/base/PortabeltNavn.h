#pragma once

#include <cstddef>
#include <string>

// A file or folder name made from a user's text that every common file system
// takes, a FAT or NTFS memory stick included: "/" and "\" become "-", the
// characters such a system refuses (: " * ? < > |) become "_", control characters
// become spaces, dots and spaces go from both ends (a trailing dot or space is
// dropped by Windows and refused by some sticks) and the name is cut to at most
// maksBytes bytes of whole UTF-8 characters. "" when nothing is left.
std::string PortabeltNavn(const std::string& tekst, size_t maksBytes);
