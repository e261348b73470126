#pragma once

#include "base/CDato.h"

#include <optional>
#include <string>

// The columns of the asset file and the action file, and how one cell is read
// and written. Reading is strict: a cell is wholly a date, a number or a yes/no,
// or it is refused with a reason in Danish; nothing is guessed.

enum class ImportKolonne {
    Nr,
    Navn,
    Koebsdato,
    Koebspris,
    Scrap,
    Ejafskriv,
    Levetid,
    Metode,
    IngenAfskrivning,
    Gruppe,
    Undergruppe,
    Kategori,
    KoebtAf,
    Bilag,
    Bemaerk,
    Moms,
    Filnavn,
    Salgsdato,
    Salgspris,
    SolgtTil,
    Straks,
    SkatPct,
    SkatPrimo,
    SkatAar,
    Afskrivning, // "Afskrivning 2019" (or "2019/20"): an earlier fiscal year
    // The action file.
    Aktion,
    Dato,
    Beloeb,
    Indgaar,
    BevarLevetid,
    Selvstaendig,
};

struct ImportKolonneNavn {
    ImportKolonne kolonne;
    int aar = 0; // the fiscal year of an Afskrivning column
};

// The column a header names (any case, blanks around ignored), or none. The
// action file's columns are known only when aktionFil is true, and then only
// those and "Nr".
std::optional<ImportKolonneNavn> FindImportKolonne(const std::string& overskrift, bool aktionFil);
// The name the program writes for a column.
std::string ImportKolonneTekst(ImportKolonne kolonne);
// "Afskrivning 2019", or "Afskrivning 2019/20" when the fiscal year does not start in January.
std::string AfskrivningKolonneTekst(int aar, int regnskabsmd);

// Blanks (spaces, tabs, no-break spaces) removed at both ends.
std::string Trim(const std::string& tekst);
// Lower case, ASCII and the Danish letters, for comparing names.
std::string SmaaBogstaver(const std::string& tekst);
// The number of characters of a UTF-8 text.
size_t AntalTegn(const std::string& tekst);

// Each reader returns "" and sets the value, or the reason the text is refused.
// Dates as the date field reads them (dd-mm-yyyy, dd-mm-yy, d/m-yy, d.m.yyyy,
// ddmmyy ...; a two-digit year is the one nearest `aar`, at most 20 years
// ahead), and yyyy-mm-dd, in the years 1900 to 2200. A date without a year is
// refused.
std::string LaesImportDato(const std::string& tekst, CDato& dato, int aar);
// A Danish number: sign, thousands points between groups of three, decimal comma.
std::string LaesImportTal(const std::string& tekst, double& vaerdi);
// "ja" or "nej" (also "j", "n", "1", "0").
std::string LaesJaNej(const std::string& tekst, bool& vaerdi);
// A whole number from 1 to 2.147.483.647 (digits only).
std::string LaesImportHeltal(const std::string& tekst, long& vaerdi);

// dd-mm-yyyy; "" for no date.
std::string ImportDatoTekst(const CDato& dato);
// The shortest decimal-comma text that reads back as exactly the same number,
// without thousands points (a spreadsheet reads it as a number).
std::string ImportTalTekst(double vaerdi);
