#pragma once

#include "import/CCsvFil.h"

#include <functional>
#include <string>

class CZipArkiv;

// A spreadsheet file to be imported, however it was saved: delimited text
// (CCsvFil), an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods),
// told apart by their first bytes. Of a workbook the first sheet is read, each
// row as the text its cells show in a Danish spreadsheet: a number with a
// decimal comma and no thousands points, a date as dd-mm-yyyy, a yes/no as
// "ja" or "nej", a percentage in percent. Empty rows of a workbook are passed
// over; a row keeps its row number as its line.
//
// A workbook may unpack to at most kMaksImportBytes, and its first sheet may
// hold no more than a CSV file of that size would, repeated rows and cells
// counted, and no cell longer than a remark: a small file that unpacks or
// repeats into more is refused. A file that is plainly no
// spreadsheet (a PDF, another zip archive, an old binary Excel file, binary
// data) is refused as a whole with one line saying what it is and what to save
// it as instead.
class CRegneark {
public:
    enum class Art { Csv, Xlsx, Ods };

    // Hands each row to `raekke` as it is read; reading stops when it returns
    // false. False, with the reason in Fejl() (and the line in FejlLinje(), 0
    // for the whole file), when the file cannot be read.
    bool Laes(const std::string& bytes, const std::function<bool(CCsvFil::Raekke&)>& raekke);

    Art Filart() const { return m_art; }
    long FejlLinje() const { return m_fejlLinje; }
    const std::string& Fejl() const { return m_fejl; }

private:
    bool LaesXlsx(CZipArkiv& zip, const std::function<bool(CCsvFil::Raekke&)>& raekke);
    bool LaesOds(CZipArkiv& zip, const std::function<bool(CCsvFil::Raekke&)>& raekke);
    bool Afvis(const std::string& fejl, long linje = 0);
    // Counts what a sheet unfolds to, as the bytes of a CSV file: false beyond the limit.
    bool Udfold(unsigned long long bytes);
    bool ForMeget(long linje);
    bool ForLangCelle(long linje);

    Art m_art = Art::Csv;
    long m_fejlLinje = 0;
    std::string m_fejl;
    unsigned long long m_budget = 0;   // bytes a workbook may still unpack to
    unsigned long long m_udfoldet = 0; // what its sheet has unfolded to
};
