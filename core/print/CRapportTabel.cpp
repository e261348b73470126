/*
 * Holds a report as a table of typed cells and turns it into CSV text. The CTabelCelle factories
 * each set one kind and its value. Start sets the columns and empties the rows, and Raekke appends
 * rows padded to the current column count, so Start must come first. TabelCsv writes a byte order
 * mark, the header row of column names, then every row, formatting each cell by kind and quoting
 * it where needed.
 */
#include "print/CRapportTabel.h"

#include "base/CBeloebFormat.h"
#include "base/CsvTekst.h"

#include <algorithm>
#include <cstdio>

namespace {
std::string CsvFelt(const std::string& celle)
{
    // A field without ";", a quote, CR or LF passes unchanged; otherwise it is wrapped in quotes
    // with each quote doubled, so a"b becomes "a""b".
    if (celle.find_first_of(";\"\r\n") == std::string::npos)
        return celle;
    std::string ud = "\"";
    for (char c : celle) {
        if (c == '"')
            ud += '"';
        ud += c;
    }
    return ud + "\"";
}

std::string CelleTekst(const CTabelCelle& c)
{
    switch (c.art) {
    case CTabelCelle::Art::Tekst:
        return CsvTekstCelle(c.tekst);
    case CTabelCelle::Art::Beloeb:
        return TabelBeloebTekst(c.tal);
    case CTabelCelle::Art::Dato:
        return TabelDatoTekst(c.dato);
    case CTabelCelle::Art::Antal:
        return FormatFixed(c.tal, 0);
    case CTabelCelle::Art::Tom:
        break;
    }
    // Tom, and any kind not listed, gives an empty field.
    return "";
}
} // namespace

CTabelCelle CTabelCelle::Tekst(std::string tekst)
{
    CTabelCelle c;
    c.art = Art::Tekst;
    c.tekst = std::move(tekst);
    return c;
}

CTabelCelle CTabelCelle::Beloeb(double beloeb)
{
    CTabelCelle c;
    c.art = Art::Beloeb;
    c.tal = beloeb;
    return c;
}

CTabelCelle CTabelCelle::Dato(const CDato& dato)
{
    CTabelCelle c;
    // An unset date returns the default cell, whose kind is Tom.
    if (!dato.ErSat())
        return c;
    c.art = Art::Dato;
    c.dato = dato;
    return c;
}

CTabelCelle CTabelCelle::Antal(long antal)
{
    CTabelCelle c;
    c.art = Art::Antal;
    c.tal = static_cast<double>(antal);
    return c;
}

void CRapportTabel::Start(std::string tabelNavn, std::vector<CTabelKolonne> kolonneListe)
{
    navn = std::move(tabelNavn);
    kolonner = std::move(kolonneListe);
    raekker.clear();
}

void CRapportTabel::Raekke(std::vector<CTabelCelle> celler)
{
    // Only short rows are padded; a longer row is kept whole and prints more fields than the
    // header has.
    if (celler.size() < kolonner.size())
        celler.resize(kolonner.size());
    raekker.push_back(std::move(celler));
}

std::string TabelBeloebTekst(double beloeb)
{
    // Two decimals as printed; a sum that rounds to nothing is 0, not -0.
    std::string ud = FormatFixed(beloeb, 2);
    if (ud == "-0.00")
        ud = "0.00";
    // The comma replaces the point only after the -0 check, which compares against the point form.
    std::replace(ud.begin(), ud.end(), '.', ',');
    return ud;
}

std::string TabelDatoTekst(const CDato& dato)
{
    char buf[32];
    // Day and month get two digits and the year four: 5 January 2025 gives "05-01-2025".
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dato.Dag(), dato.Maaned(), dato.Aar());
    return buf;
}

std::string TabelCsv(const CRapportTabel& tabel)
{
    std::string ud = "\xEF\xBB\xBF";
    for (size_t k = 0; k < tabel.kolonner.size(); ++k) {
        if (k > 0)
            ud += ';';
        ud += CsvFelt(CsvTekstCelle(tabel.kolonner[k].navn));
    }
    ud += "\r\n";
    for (const std::vector<CTabelCelle>& raekke : tabel.raekker) {
        for (size_t k = 0; k < raekke.size(); ++k) {
            if (k > 0)
                ud += ';';
            ud += CsvFelt(CelleTekst(raekke[k]));
        }
        ud += "\r\n";
    }
    return ud;
}

std::vector<CTabelKolonne> AktivTabelKolonner(bool hovedgruppe, bool undergruppe)
{
    // Kategori always comes first and Nr, Navn last; (true, false) gives Kategori, Hovedgruppe,
    // Nr, Navn.
    std::vector<CTabelKolonne> kolonner = {{"Kategori", CTabelCelle::Art::Tekst}};
    if (hovedgruppe)
        kolonner.push_back({"Hovedgruppe", CTabelCelle::Art::Tekst});
    if (undergruppe)
        kolonner.push_back({"Undergruppe", CTabelCelle::Art::Tekst});
    kolonner.push_back({"Nr", CTabelCelle::Art::Antal});
    kolonner.push_back({"Navn", CTabelCelle::Art::Tekst});
    return kolonner;
}
