/*
 * Checks typed field text against the program's limits, returning "" when it is accepted and
 * otherwise the Danish message to show. Amounts, percentages and lives go through FeltTal. FeltTal
 * trims blanks, treats an empty text as 0 and reads the number with LaesDanskTal. When reading
 * fails, it tells a number that is only too large apart from text that is no number. The range
 * checks each field needs come after that.
 */
#include "base/FeltGraenser.h"

#include "base/CBeloebFormat.h"
#include "base/RenTekst.h"

#include <cctype>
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
    // Leading zeros are skipped first, so "0" or "000" leaves no digits and is refused like a
    // number below 1, while "0042" counts as the two digits "42".
    const std::string cifre = tekst.substr(i, e - i);
    // At ten digits, string order equals numeric order, so "2147483648" is refused and
    // "2147483647" passes; eleven or more digits are always too large.
    const bool forStort = cifre.size() > 10 || (cifre.size() == 10 && cifre > "2147483647");
    if (cifre.empty() || forStort)
        return "Aktivets nr skal være et helt tal fra 1 til 2.147.483.647.";
    return "";
}

namespace {
std::string UdenBlanke(const std::string& tekst)
{
    const char* blanke = " \t\r\n";
    const size_t b = tekst.find_first_not_of(blanke);
    if (b == std::string::npos)
        return "";
    return tekst.substr(b, tekst.find_last_not_of(blanke) - b + 1);
}

constexpr const char* kForStort =
    "Beløbet er for stort. Et beløb kan højst være 999.999.999.999,99 (og mindst -999.999.999.999,99).";

// The number of a field: "" and the number, or the message. Empty is 0.
std::string FeltTal(const std::string& tekst, double& v, const char* forStort)
{
    v = 0.0;
    const std::string t = UdenBlanke(tekst);
    if (t.empty())
        return "";
    if (LaesDanskTal(t, v))
        return "";
    // A number that is only too large is told so.
    const size_t start = t[0] == '-' || t[0] == '+' ? 1 : 0;
    // A number in form is a sign, then only digits, dots and at most one comma, with at least one
    // digit. If ParseBeloeb reads such a text as larger than kMaksBeloeb, or as NaN, the caller's
    // own too-large message is returned.
    const bool talform = t.find_first_not_of("0123456789.,", start) == std::string::npos &&
                         t.find_first_of("0123456789") != std::string::npos && t.find(',') == t.rfind(',');
    if (talform && !(std::fabs(ParseBeloeb(t)) <= kMaksBeloeb))
        return forStort;
    // LaesDanskTal has already failed here, so TalFejl returns its "not a number" message, and the
    // period ends it as a sentence.
    return TalFejl(t, v) + ".";
}
} // namespace

std::string TalFejl(const std::string& tekst, double& vaerdi)
{
    vaerdi = 0.0;
    const std::string t = UdenBlanke(tekst);
    if (!LaesDanskTal(t, vaerdi))
        return "\"" + KortCitat(t) + "\" er ikke et tal (f.eks. 12.000,50)";
    return "";
}

std::string BeloebFejl(const std::string& tekst)
{
    double v = 0.0;
    return FeltTal(tekst, v, kForStort);
}

std::string ProcentFejl(const std::string& tekst)
{
    double v = 0.0;
    const std::string fejl = FeltTal(tekst, v, "Procentsatsen skal være fra 0 til 100.");
    if (!fejl.empty())
        return fejl;
    // The negated range test also refuses a NaN.
    if (!(v >= 0.0 && v <= 100.0))
        return "Procentsatsen skal være fra 0 til 100.";
    return "";
}

std::string LevetidFejl(const std::string& tekst)
{
    double v = 0.0;
    const std::string fejl = FeltTal(tekst, v, "Levetiden er for stor.");
    if (!fejl.empty())
        return fejl;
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
    // NaN and infinities fail the comparison and are refused.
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
    // With 205 lines, the first 200 are listed, followed by "… og 5 flere fejl".
    if (linjer.size() > kMaksFejlLinjer)
        ud += "… og " + std::to_string(linjer.size() - kMaksFejlLinjer) + " flere fejl\n";
    return ud;
}

std::string FirmaNavnFejl(const std::string& tekst)
{
    // Any character other than space, tab, CR or LF makes a name; an empty text is refused like a
    // blank one.
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return "";
    return "Firmaet skal have et navn.";
}

bool NegativtBeloeb(const std::string& tekst)
{
    return ParseBeloeb(tekst) < 0.0;
}
