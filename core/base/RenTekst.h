#pragma once

#include <string>

// Text from a file or the database made fit to show on one line of a terminal,
// a list or a message: every control character (NUL, TAB, line ends, ESC and the
// rest of C0 and C1, DEL) becomes a space, so that one record stays one line and
// no escape sequence reaches the terminal; a byte that is not UTF-8 becomes "?".
std::string RenLinje(const std::string& tekst);

// A short, cleaned piece of a text to quote in a fault: at most kMaksCitatTegn
// characters, with "…" when more was cut away.
std::string KortCitat(const std::string& tekst);

// Appends the code point c to ud as UTF-8 (one to four bytes); c is at most 0x10FFFF.
void SkrivUtf8(std::string& ud, char32_t c);
