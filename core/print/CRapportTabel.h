#pragma once

#include "base/CDato.h"

#include <string>
#include <vector>

// One cell of a report's table: a text, an amount, a date or a count, kept as the value
// itself so that a spreadsheet gets numbers and dates, not the printed texts.
struct CTabelCelle {
    enum class Art { Tom, Tekst, Beloeb, Dato, Antal };
    Art art = Art::Tom;
    std::string tekst;
    double tal = 0.0; // the amount or the count
    CDato dato;

    static CTabelCelle Tom() { return {}; }
    static CTabelCelle Tekst(std::string tekst);
    static CTabelCelle Beloeb(double beloeb);
    // A date that is not set gives an empty cell.
    static CTabelCelle Dato(const CDato& dato);
    static CTabelCelle Antal(long antal);
};

// A column of a report's table: its full name in the header row and what it holds.
struct CTabelKolonne {
    std::string navn;
    CTabelCelle::Art art = CTabelCelle::Art::Tekst;
};

// A report as a table: one header row and the rows the report prints, each with a cell
// per column. A report fills it beside its page layout while it runs; the columns are
// the same whatever the paper, so a spreadsheet made in portrait and one made in
// landscape are alike.
class CRapportTabel {
public:
    // The name of the sheet the table becomes ("Aktivliste").
    std::string navn;
    std::vector<CTabelKolonne> kolonner;
    std::vector<std::vector<CTabelCelle>> raekker;

    // Starts the table over with these columns.
    void Start(std::string tabelNavn, std::vector<CTabelKolonne> kolonneListe);
    // A row; one with fewer cells than columns is filled up with empty cells.
    void Raekke(std::vector<CTabelCelle> celler);
};

// The columns that open a table of assets: "Kategori", "Hovedgruppe" and "Undergruppe"
// where the report prints them, then "Nr" and "Navn".
std::vector<CTabelKolonne> AktivTabelKolonner(bool hovedgruppe, bool undergruppe = false);

// The table as a CSV file for a Danish spreadsheet: UTF-8 with a byte order mark, ";"
// between cells, CR LF after each row, the header row first. Amounts are plain numbers
// with a decimal comma and no thousands points ("1234,50"), dates "dd-mm-åååå", counts
// whole numbers. A cell with ";", a quote or a line break stands in quotes (a quote
// doubled inside); a text a spreadsheet would run as a formula is marked as text.
std::string TabelCsv(const CRapportTabel& tabel);
// An amount as the CSV holds it: "1234,50", "-0,75".
std::string TabelBeloebTekst(double beloeb);
// A date as the CSV holds it: "05-01-2025".
std::string TabelDatoTekst(const CDato& dato);
