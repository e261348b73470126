/*
 * Builds the Danish fault texts for values read back from the database. Each helper turns one
 * value into a clause, or into "" when the value is sound. Foerste then keeps the first clause
 * that is not empty, so each public check reports at most one fault, in the order its list names
 * the checks.
 */
#include "assets/AktivKontrol.h"

#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"

#include <cstdio>

namespace {
std::string Tal(double v)
{
    char buf[32];
    // The %.6g format keeps the text short, even for a huge value or a value that is not finite.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string DatoFejl(const CDato& dato, const char* hvad)
{
    if (dato.Gyldig())
        return "";
    // An invalid date is shown by its raw day count.
    return std::string(hvad) + " " + Tal(dato.Dage()) + " ligger uden for årene 1 til 9999";
}

std::string BeloebUdenfor(double v, const char* hvad)
{
    if (ErGyldigtBeloeb(v))
        return "";
    return std::string(hvad) + " " + Tal(v) + " er ikke et beløb, programmet kan rumme (højst 999.999.999.999,99)";
}

std::string SumFejl(double v, const char* hvad)
{
    // This check serves the computed sums, such as the gain or loss on a sale and the stored
    // schedule's totals. Unlike BeloebUdenfor, its message names no upper limit.
    if (ErGyldigSum(v))
        return "";
    return std::string(hvad) + " " + Tal(v) + " er ikke et beløb, programmet kan rumme";
}

// The first fault of the list, or "".
std::string Foerste(std::initializer_list<std::string> fejl)
{
    for (const std::string& f : fejl)
        if (!f.empty())
            return f;
    return "";
}
} // namespace

std::string AktivRaekkeFejl(const CAktiv& a)
{
    // The dates are checked first, then the amounts, and the life last. The life goes through the
    // same amount check as the prices.
    return Foerste({DatoFejl(a.koebt, "købsdatoen"), DatoFejl(a.solgt, "salgsdatoen"),
                    BeloebUdenfor(a.fkoebt, "købsprisen"), BeloebUdenfor(a.fsolgt, "salgsprisen"),
                    BeloebUdenfor(a.scrap, "scrapværdien"),
                    BeloebUdenfor(a.ejafskriv, "den ikke afskrivningsberettigede del"),
                    SumFejl(a.ftab, "tab/gevinst ved salg"), BeloebUdenfor(a.levetid, "levetiden")});
}

std::string AktionFejl(const CAktion& x)
{
    return Foerste({DatoFejl(x.tid, "aktionens dato"), BeloebUdenfor(x.beloeb, "aktionens beløb")});
}

std::string TidlAfskrivFejl(const CTidlAfskriv& t)
{
    // The year is checked before the amount, so a bad year is reported even when the amount is bad
    // as well.
    if (t.aar < kFoersteAar || t.aar > kSidsteAar)
        return "en indtastet afskrivning har året " + std::to_string(t.aar) + ", uden for årene 1 til 9999";
    return BeloebUdenfor(t.afskriv, "en indtastet afskrivning");
}

std::string AfskrivRaekkeFejl(const CAfskrivLinje& r)
{
    // The month is 0-based, so 0 is January and 11 is December. The month, the year and the run
    // length are checked before the sums, and the first bad field found is the one reported.
    if (r.md < 0 || r.md > 11)
        return "det gemte forløb har måneden " + std::to_string(r.md) + ", der ikke er en måned";
    if (r.aar < kFoersteAar || r.aar > kSidsteAar)
        return "det gemte forløb har året " + std::to_string(r.aar) + ", uden for årene 1 til 9999";
    if (r.antal < 1 || r.antal > kMaksForloebMaaneder)
        return "det gemte forløb har en række på " + std::to_string(r.antal) + " måneder";
    return Foerste({SumFejl(r.anskaf, "det gemte forløbs kostpris"),
                    SumFejl(r.afskriv, "det gemte forløbs afskrivning"),
                    SumFejl(r.afskrest, "det gemte forløbs afskrivningssaldo"),
                    SumFejl(r.bogf, "det gemte forløbs bogførte værdi")});
}

std::string ForloebLaengdeFejl(long maaneder)
{
    // The total of all runs is held to the same bound as a single run's length.
    if (maaneder <= kMaksForloebMaaneder)
        return "";
    return "det gemte forløb har over " + std::to_string(kMaksForloebMaaneder) +
           " måneder i alt; så mange kan et forløb ikke have";
}

std::string AktivHvem(const CAktiv& a)
{
    // Only a main asset is shown with its number. A sub-asset is named only as "Underaktiv",
    // followed by its name and its id.
    std::string hvem = a.hovedaktiv ? "Aktiv " + std::to_string(a.nr) : "Underaktiv";
    if (!a.navn.empty())
        hvem += " " + RenLinje(a.navn);
    return hvem + " (id " + std::to_string(a.id) + ")";
}
