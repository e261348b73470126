#pragma once

#include <string>
#include <vector>

class CRapportTabel;

// Writes report tables as a spreadsheet workbook (.xlsx), one sheet per table: the
// header row bold and frozen with a filter on it, amounts as numbers shown "#.##0,00",
// dates as dates, counts as whole numbers, columns as wide as what they hold. The
// workbook goes to a temporary file beside the target and takes the target's place
// through the same steps as every output file (CUdFil): a device, a link to nothing or
// one of the protected files is refused, and on any failure the earlier file stays
// whole. False, with the Danish message in fejl, when the file was not written.
bool SkrivTabelXlsx(const std::string& sti, const std::vector<const CRapportTabel*>& tabeller,
                    const std::vector<std::string>& beskyttede, std::string& fejl);
