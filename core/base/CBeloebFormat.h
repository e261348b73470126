#pragma once

#include <string>

// The one conversion from amounts to Danish text: two decimals, decimal comma,
// "." between thousands. Every list, dialog, report and export writes amounts
// through it so that the same kroner read the same everywhere.
class CBeloebFormat {
public:
    // "0,00" near zero; otherwise "%.2f" with a comma and a point between every
    // group of three digits before it.
    const std::string& Format(double beloeb);
    // Format without a trailing ",00".
    const std::string& FormatUdenOere(double beloeb);
    // Six decimals, trailing zeros dropped down to two decimals; no thousands points.
    const std::string& FormatFri(double beloeb);

    const std::string& Tekst() const { return m_tekst; }

private:
    std::string m_tekst;
};

// Reads a Danish amount text: points are dropped, the comma is the decimal
// separator, and the leading number is read as atof does (0 when there is none).
double ParseBeloeb(const std::string& tekst);

// The largest amount the program holds and computes with, in either sign:
// 999.999.999.999,99 kroner.
constexpr double kMaksBeloeb = 999999999999.99;

// Reads a Danish number typed where nothing may be guessed (the command line, an
// imported file): an optional sign, digits with thousands points only between
// groups of three ("1.234.567"), an optional decimal comma with digits after it.
// False for anything else, and for a number whose size is above kMaksBeloeb.
bool LaesDanskTal(const std::string& tekst, double& vaerdi);

// Shorthands for a one-off conversion.
std::string FormatBeloeb(double beloeb);

// Locale-independent "%.*f" and atof, for every number the program writes or reads.
std::string FormatFixed(double value, int decimals);
double ReadLeadingNumber(const std::string& text);
