/*
 * Maps spreadsheet column headers to ImportKolonne values and back, and reads or writes single
 * cell texts for the import. Header matching trims, lowercases through SmaaBogstaver and collapses
 * runs of spaces before comparing with the Navne table. Afskrivning columns are recognised by a
 * prefix and a fiscal year instead. Each cell reader trims first and returns an empty string on
 * success, or a Danish reason quoting the cell through KortCitat.
 */
#include "import/ImportFelter.h"

#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {
// One header name: the column it names, and whether it belongs to the action file's headers rather
// than the asset file's.
struct Navn {
    ImportKolonne kolonne;
    const char* navn;
    bool aktionFil;
};

// The first name of each column is the one the program writes; the others are
// the labels bookkeepers know from the master-data page.
const std::vector<Navn>& Navne()
{
    // Built on first use. Order matters, because both FindImportKolonne and ImportKolonneTekst
    // take the first matching entry.
    static const std::vector<Navn> navne = {
        {ImportKolonne::Nr, "Nr", false},
        {ImportKolonne::Nr, "Aktivets nr", false},
        {ImportKolonne::Nr, "Aktivnr", false},
        {ImportKolonne::Navn, "Navn", false},
        {ImportKolonne::Koebsdato, "Købsdato", false},
        {ImportKolonne::Koebspris, "Købspris", false},
        {ImportKolonne::Scrap, "Scrapværdi", false},
        {ImportKolonne::Ejafskriv, "Ikke afskrivningsberettiget", false},
        {ImportKolonne::Levetid, "Levetid", false},
        {ImportKolonne::Levetid, "Afskrivningstid i år", false},
        {ImportKolonne::Metode, "Metode", false},
        {ImportKolonne::Metode, "Afskrivningsprincip", false},
        {ImportKolonne::IngenAfskrivning, "Ingen afskrivning", false},
        {ImportKolonne::Gruppe, "Gruppe", false},
        {ImportKolonne::Gruppe, "Hovedgruppe", false},
        {ImportKolonne::Undergruppe, "Undergruppe", false},
        {ImportKolonne::Kategori, "Kategori", false},
        {ImportKolonne::KoebtAf, "Købt af", false},
        {ImportKolonne::Bilag, "Bilagsnummer", false},
        {ImportKolonne::Bilag, "Bilag", false},
        {ImportKolonne::Bemaerk, "Bemærkning", false},
        {ImportKolonne::Moms, "Afløftet moms", false},
        {ImportKolonne::Moms, "Moms", false},
        {ImportKolonne::Filnavn, "Filnavn", false},
        {ImportKolonne::Salgsdato, "Salgsdato", false},
        {ImportKolonne::Salgspris, "Salgspris", false},
        {ImportKolonne::SolgtTil, "Solgt til", false},
        {ImportKolonne::Straks, "Skat straks ved salg", false},
        {ImportKolonne::SkatPct, "Skatteprocent", false},
        {ImportKolonne::SkatPrimo, "Skattesaldo primo", false},
        {ImportKolonne::SkatAar, "Skatteår", false},
        {ImportKolonne::Nr, "Nr", true},
        {ImportKolonne::Aktion, "Aktion", true},
        {ImportKolonne::Dato, "Dato", true},
        {ImportKolonne::Beloeb, "Beløb", true},
        {ImportKolonne::Indgaar, "Indgår i afskrivningsbeløbet", true},
        {ImportKolonne::BevarLevetid, "Levetiden fastholdes", true},
        {ImportKolonne::Selvstaendig, "Afskrives selvstændigt", true},
    };
    return navne;
}

bool ErCiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool KunCifre(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!ErCiffer(c))
            return false;
    return true;
}

// "2019" or "2019/20" (the two digits of the next year).
bool LaesRegnskabsaar(const std::string& s, int& aar)
{
    // Only the lengths of "yyyy" and "yyyy/yy" pass. In the long form the two digits must be the
    // next year modulo 100, so "2019/20" and "1999/00" are accepted while "2019/21" is not.
    if (s.size() != 4 && s.size() != 7)
        return false;
    if (!KunCifre(s.substr(0, 4)))
        return false;
    aar = std::stoi(s.substr(0, 4));
    if (s.size() == 7)
        return s[4] == '/' && KunCifre(s.substr(5)) && std::stoi(s.substr(5)) == (aar + 1) % 100;
    return true;
}
} // namespace

std::string Trim(const std::string& tekst)
{
    size_t a = 0, b = tekst.size();
    // The lambda reports the byte length of a leading blank, because the no-break space takes two
    // bytes in UTF-8.
    auto blank = [&](size_t i, size_t& laengde) {
        if (tekst[i] == ' ' || tekst[i] == '\t') {
            laengde = 1;
            return true;
        }
        // U+00A0, which spreadsheets put between thousands.
        if (tekst.compare(i, 2, "\xC2\xA0") == 0) {
            laengde = 2;
            return true;
        }
        return false;
    };
    size_t l = 0;
    while (a < b && blank(a, l))
        a += l;
    while (b > a) {
        // From the end, the no-break space is checked only when at least two bytes remain between
        // a and b, so the comparison never reaches into the front part already trimmed.
        if (tekst[b - 1] == ' ' || tekst[b - 1] == '\t')
            --b;
        else if (b - a >= 2 && tekst.compare(b - 2, 2, "\xC2\xA0") == 0)
            b -= 2;
        else
            break;
    }
    return tekst.substr(a, b - a);
}

std::string SmaaBogstaver(const std::string& tekst)
{
    std::string ud;
    for (size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c >= 'A' && c <= 'Z') {
            ud += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < tekst.size() &&
                   (tekst[i + 1] == '\x86' || tekst[i + 1] == '\x98' || tekst[i + 1] == '\x85')) {
            // Æ Ø Å become æ ø å (0xC6, 0xD8, 0xC5 -> 0xE6, 0xF8, 0xE5).
            ud += c;
            ud += static_cast<char>(tekst[i + 1] + 0x20);
            ++i;
        } else {
            ud += c;
        }
    }
    return ud;
}

size_t AntalTegn(const std::string& tekst)
{
    size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "Købt" is five bytes and
    // four characters.
    for (char c : tekst)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::optional<ImportKolonneNavn> FindImportKolonne(const std::string& overskrift, bool aktionFil)
{
    // Runs of blanks inside a header count as one.
    std::string navn;
    // Only spaces are collapsed, after trimming, so "Købt   af" matches "Købt af". A tab inside
    // the header is kept and stops the match.
    for (char c : SmaaBogstaver(Trim(overskrift))) {
        if (c == ' ' && !navn.empty() && navn.back() == ' ')
            continue;
        navn += c;
    }
    for (const Navn& n : Navne())
        if (n.aktionFil == aktionFil && SmaaBogstaver(n.navn) == navn)
            return ImportKolonneNavn{n.kolonne, 0};
    const std::string forstavelse = "afskrivning ";
    int aar = 0;
    // Asset-file headers only. "Afskrivning 2019/20" lowercases to "afskrivning 2019/20", the
    // prefix is cut off, and LaesRegnskabsaar yields aar 2019.
    if (!aktionFil && navn.rfind(forstavelse, 0) == 0 && LaesRegnskabsaar(navn.substr(forstavelse.size()), aar))
        return ImportKolonneNavn{ImportKolonne::Afskrivning, aar};
    return std::nullopt;
}

std::string ImportKolonneTekst(ImportKolonne kolonne)
{
    // For a column with several names this gives the first one in the table, e.g. "Nr" for Nr.
    // Afskrivning has no entry, so it gets the empty string.
    for (const Navn& n : Navne())
        if (n.kolonne == kolonne)
            return n.navn;
    return "";
}

std::string AfskrivningKolonneTekst(int aar, int regnskabsmd)
{
    char buf[40];
    // "%.2d" pads the next year's last two digits, so aar 2099 gives "Afskrivning 2099/00", which
    // LaesRegnskabsaar reads back as 2099.
    if (regnskabsmd == 0)
        std::snprintf(buf, sizeof buf, "Afskrivning %d", aar);
    else
        std::snprintf(buf, sizeof buf, "Afskrivning %d/%.2d", aar, (aar + 1) % 100);
    return buf;
}

std::string LaesImportDato(const std::string& tekst, CDato& dato, int aar)
{
    const std::string t = Trim(tekst);
    int aaret = 0, md = 0, dag = 0;
    // yyyy-mm-dd, as some spreadsheets save a date; else the date field's forms.
    if (t.size() >= 8 && t.size() <= 10 && KunCifre(t.substr(0, 4)) && t[4] == '-') {
        const size_t streg = t.find('-', 5);
        // The second dash must stand at index 6 or 7 and be followed by one or two digits, so
        // month and day each have one or two digits. "2021-3-7" passes with month 3 and day 7.
        if (streg == std::string::npos || streg == 5 || streg > 7 || streg + 1 == t.size() ||
            t.size() - streg - 1 > 2 || !KunCifre(t.substr(5, streg - 5)) || !KunCifre(t.substr(streg + 1)))
            return "\"" + KortCitat(t) + "\" er ikke en dato (dd-mm-åååå)";
        aaret = std::stoi(t.substr(0, 4)), md = std::stoi(t.substr(5, streg - 5)), dag = std::stoi(t.substr(streg + 1));
    } else {
        const std::optional<DatoDele> dele = LaesDatoDele(t, aar);
        // An empty cell is refused as no date, whatever LaesDatoDele returns for it.
        if (!dele || t.empty())
            return "\"" + KortCitat(t) + "\" er ikke en dato (dd-mm-åååå)";
        // A file holds a date of record: a year left out is not taken to be this one.
        if (!dele->medAar)
            return "\"" + KortCitat(t) + "\" mangler året (dd-mm-åååå)";
        aaret = dele->aar, md = dele->maaned, dag = dele->dag;
    }
    // Both branches meet here, so a yyyy-mm-dd text gets the same calendar check and year range as
    // the other forms.
    if (!ErGyldigDato(aaret, md, dag))
        return "\"" + KortCitat(t) + "\" er ikke en gyldig dato";
    if (aaret < 1900 || aaret > 2200)
        return "\"" + KortCitat(t) + "\" ligger uden for årene 1900 til 2200";
    dato = CDato::FraDato(aaret, md, dag);
    return "";
}

std::string LaesImportTal(const std::string& tekst, double& vaerdi)
{
    // The same strict reading and message as every amount field of the program.
    return TalFejl(Trim(tekst), vaerdi);
}

std::string LaesJaNej(const std::string& tekst, bool& vaerdi)
{
    const std::string t = SmaaBogstaver(Trim(tekst));
    // The words are compared after trimming and lowercasing, so "JA" and " Nej " pass. The refusal
    // quotes the trimmed text in its own case.
    if (t == "ja" || t == "j" || t == "1") {
        vaerdi = true;
        return "";
    }
    if (t == "nej" || t == "n" || t == "0") {
        vaerdi = false;
        return "";
    }
    return "\"" + KortCitat(Trim(tekst)) + "\" skal være ja eller nej";
}

std::string LaesImportHeltal(const std::string& tekst, long& vaerdi)
{
    const std::string t = Trim(tekst);
    const std::string afvist = "\"" + KortCitat(t) + "\" er ikke et helt tal fra 1 til 2.147.483.647";
    // At most ten digits keeps stoll well away from overflow. The range check after it refuses "0"
    // and anything above 2147483647, while leading zeros such as "007" pass as 7.
    if (!KunCifre(t) || t.size() > 10)
        return afvist;
    const long long v = std::stoll(t);
    if (v < 1 || v > 2147483647LL)
        return afvist;
    vaerdi = static_cast<long>(v);
    return "";
}

std::string ImportDatoTekst(const CDato& dato)
{
    if (!dato.ErSat())
        return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dato.Dag(), dato.Maaned(), dato.Aar());
    return buf;
}

std::string ImportTalTekst(double vaerdi)
{
    // The early return also catches -0.0, which compares equal to 0.0 and would otherwise be
    // written as "-0".
    if (vaerdi == 0.0)
        return "0";
    char buf[64];
    // With no precision given, to_chars writes the shortest fixed-notation text that reads back as
    // the same double. For example, 1234.5 is written "1234.5" and then becomes "1234,5".
    auto res = std::to_chars(buf, buf + sizeof buf, vaerdi, std::chars_format::fixed);
    std::string t(buf, res.ptr);
    for (char& c : t)
        if (c == '.')
            c = ',';
    return t;
}
