#pragma once

#include <string>
#include <string_view>

// Text cells of the spreadsheet files the program writes. A spreadsheet runs a cell that
// begins with "=", "+", "-" or "@" (or TAB or CR before one) as a formula, so a name such
// as "=cmd|' /C calc'!A0" would be run on opening. Such a text is written with a leading
// apostrophe, which the spreadsheet takes as "this is text" and does not show; the import
// takes it away again. Amounts are numbers, not text, and are never written this way.

// Whether a spreadsheet would read the text as a formula.
bool CsvLignerFormel(std::string_view tekst);
// The text as a cell a spreadsheet reads as text. A text that begins with apostrophes
// before such a formula gets one more, so that it reads back as it was.
std::string CsvTekstCelle(const std::string& tekst);
// The text a cell written by CsvTekstCelle holds: one leading apostrophe is removed when
// what follows it (after any further apostrophes) would be read as a formula; any other
// cell is its own text.
std::string CsvTekstFraCelle(const std::string& celle);
