/*
 * Turns a list line into column texts. KolonneTekst returns the year text or formats the chosen
 * optional amount, and Overskrift names a column; both give an empty text for an unknown column.
 */
#include "tax/CSkatRaekke.h"

#include "base/CBeloebFormat.h"

std::string CSkatRaekke::KolonneTekst(int kolonne) const
{
    const std::optional<double>* beloeb = nullptr;
    switch (kolonne) {
    case KolAar:
        return tekst;
    case KolPrimo:
        beloeb = &primo;
        break;
    case KolUltimo:
        beloeb = &ultimo;
        break;
    case KolOpskrivning:
        beloeb = &op;
        break;
    case KolAfskrivning:
        beloeb = &afskriv;
        break;
    default:
        return "";
    }
    // An amount the line leaves unset shows as an empty text.
    if (!beloeb->has_value())
        return "";
    CBeloebFormat fmt;
    return fmt.Format(**beloeb);
}

const char* CSkatRaekke::Overskrift(int kolonne)
{
    static const char* const overskrifter[AntalKolonner] = {"År", "Primo", "Ultimo", "Opskrivning", "Afskrivning"};
    return kolonne >= 0 && kolonne < AntalKolonner ? overskrifter[kolonne] : "";
}
