#include "base/FeltGraenser.h"

#include "base/CBeloebFormat.h"

#include <cmath>

const char* const kNegativKoebsprisSpoergsmaal = "Købsprisen er negativ. Skal den gemmes alligevel?";

std::string AktivNrFejl(const std::string& tekst)
{
    // The leading digits, as the number is read; zeros in front count for nothing.
    size_t i = 0;
    while (i < tekst.size() && tekst[i] == '0')
        ++i;
    size_t e = i;
    while (e < tekst.size() && tekst[e] >= '0' && tekst[e] <= '9')
        ++e;
    const std::string cifre = tekst.substr(i, e - i);
    const bool forStort = cifre.size() > 10 || (cifre.size() == 10 && cifre > "2147483647");
    if (cifre.empty() || forStort)
        return "Aktivets nr skal være et helt tal fra 1 til 2.147.483.647.";
    return "";
}

std::string BeloebFejl(const std::string& tekst)
{
    const double v = ParseBeloeb(tekst);
    if (!std::isfinite(v) || std::fabs(v) > kMaksBeloeb)
        return "Beløbet er for stort. Et beløb kan højst være 999.999.999.999,99 (og mindst "
               "-999.999.999.999,99).";
    return "";
}

std::string ProcentFejl(const std::string& tekst)
{
    const double v = ParseBeloeb(tekst);
    if (!(v >= 0.0 && v <= 100.0))
        return "Procentsatsen skal være fra 0 til 100.";
    return "";
}

std::string LevetidFejl(const std::string& tekst)
{
    const double v = ParseBeloeb(tekst);
    if (v < 0.0)
        return "Levetiden kan ikke være negativ.";
    if (!ErGyldigLevetid(v))
        return "Levetiden er for stor; den kan højst være 1.000 år.";
    return "";
}

bool ErGyldigtBeloeb(double v)
{
    return std::fabs(v) <= kMaksBeloeb; // false for NaN
}

bool ErGyldigSum(double v)
{
    return std::fabs(v) <= kMaksSumBeloeb;
}

bool ErGyldigLevetid(double aar)
{
    return aar >= 0.0 && aar <= kMaksLevetid;
}

std::string FejlListe(const std::vector<std::string>& linjer)
{
    std::string ud;
    for (size_t i = 0; i < linjer.size() && i < kMaksFejlLinjer; ++i)
        ud += linjer[i] + "\n";
    if (linjer.size() > kMaksFejlLinjer)
        ud += "… og " + std::to_string(linjer.size() - kMaksFejlLinjer) + " flere fejl\n";
    return ud;
}

std::string FirmaNavnFejl(const std::string& tekst)
{
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return "";
    return "Firmaet skal have et navn.";
}

bool NegativtBeloeb(const std::string& tekst)
{
    return ParseBeloeb(tekst) < 0.0;
}
