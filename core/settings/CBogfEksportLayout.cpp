/*
 * Formats list entries for an export layout and resizes its field list, and resets its separator
 * and character set without touching the fields.
 */
#include "settings/CBogfEksportLayout.h"

std::string CBogfEksportLayout::FeltTekst(size_t i) const
{
    if (i >= felter.size())
        return "";
    const CBogfEksportFeltSettings& felt = felter[i];
    const std::string nummer = std::to_string(i + 1);
    if (felt.vaerdi >= 0 && felt.vaerdi < CBogfEksportFeltSettings::kAntalVaerdier)
        return nummer + " " + CBogfEksportFeltSettings::kVaerdiNavne[felt.vaerdi];
    if (felt.tekst.empty())
        return nummer + " Ingen værdi";
    return nummer + " " + felt.tekst;
}

bool CBogfEksportLayout::SaetAntalFelter(int antal)
{
    if (antal < 0 || static_cast<size_t>(antal) == felter.size())
        return false;
    // Appended fields are default-constructed: a constant field with empty text.
    felter.resize(static_cast<size_t>(antal));
    return true;
}

void CBogfEksportLayout::SaetStandard()
{
    komma = true;
    eksportfil.clear();
    ansi = false;
}
