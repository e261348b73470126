#pragma once

#include <cstdint>
#include <string>

// A company: the unit that owns assets and has its own fiscal year.
struct CFirma {
    long id = -1;
    std::string navn;
    int regnskabsmd = 0; // first month of the fiscal year, 0 = January
    std::string txt;     // free note
    // The version when it was read (not a field of the row): a store is
    // refused when someone else has stored the company since.
    std::int64_t version = 0;
};

// Why the stored first month of a company's fiscal year is no month: "" when it is one
// (0-11), else the reason naming the stored value. A damaged value gives no periods and
// no fiscal years, so whatever needs them says this instead.
inline std::string RegnskabsmdFejl(const CFirma& firma)
{
    if (firma.regnskabsmd >= 0 && firma.regnskabsmd <= 11)
        return "";
    return "regnskabsåret kan ikke dannes, da dets første måned er gemt som " + std::to_string(firma.regnskabsmd) +
           " (regnskabsmd skal være 0 til 11, januar til december); ret firmaets regnskabsår";
}

// The same with the company named: "Firma 3 Navn: regnskabsåret kan ikke dannes, ...".
inline std::string RegnskabsmdFejlMedFirma(const CFirma& firma)
{
    const std::string aarsag = RegnskabsmdFejl(firma);
    return aarsag.empty() ? "" : "Firma " + std::to_string(firma.id) + " " + firma.navn + ": " + aarsag + ".";
}
