/*
 * Converts one export field setting between its command-line text and a CBogfEksportFeltSettings.
 * LaesFeltAngivelse splits the text at unescaped commas with Del, takes the first part as the
 * value tag unless it starts with text=, resets the field and selects that tag, then applies each
 * key=value part. Which keys it accepts depends on the tag already read. SkrivFeltAngivelse goes
 * the other way: it writes the tag and only those options that apply to the tag and differ from
 * the value it leaves out, escaping values so Del can split them again. The stored numbers index
 * kTagNavne, kQuoteNavne and kTalNavne, so the order of each table must match the numbering.
 */
#include "SettingsFeltAngivelse.h"

#include <array>
#include <charconv>
#include <vector>

namespace {
using Felt = CBogfEksportFeltSettings;

// Command-line names of the value tags, in tag order.
constexpr std::array<const char*, Felt::kAntalVaerdier> kTagNavne = {"asset-number",
                                                                     "asset-name",
                                                                     "type",
                                                                     "category",
                                                                     "account",
                                                                     "date",
                                                                     "credit-debit",
                                                                     "amount",
                                                                     "signed-amount",
                                                                     "credit-amount",
                                                                     "negative-credit-amount",
                                                                     "debit-amount",
                                                                     "company"};
// The index is what is stored in omslutning; 1 ("double") is the one value SkrivFeltAngivelse
// never writes out.
constexpr std::array<const char*, 3> kQuoteNavne = {"none", "double", "single"};
// The index is stored in talformat; 0 is left out when writing.
constexpr std::array<const char*, 3> kTalNavne = {"decimal-comma", "decimal-point", "thousands"};

// Relies on the amount tags being numbered one after another, from kBeloeb through kDebetbeloeb.
bool ErBeloeb(int vaerdi)
{
    return vaerdi >= Felt::kBeloeb && vaerdi <= Felt::kDebetbeloeb;
}

// The three value-text keys of a tag, for kodetekst0..2 or kredittekst/debettekst.
std::array<const char*, 3> TekstNoegler(int vaerdi)
{
    // A key's position is the edit index that SaetVaerdiTekst and VaerdiTekst take. A nullptr
    // marks a slot the tag lacks, so credit-debit has two keys and other tags have none.
    switch (vaerdi) {
    case Felt::kType:
        return {"depreciation", "write-up", "write-down"};
    case Felt::kKategori:
        return {"intangible", "tangible", "financial"};
    case Felt::kKreditDebet:
        return {"credit", "debit", nullptr};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

// Splits at commas not preceded by a backslash and removes the escapes.
bool Del(const std::string& angivelse, std::vector<std::string>& dele, std::string& fejl)
{
    // Starts with one empty part, so empty input gives one empty part and a trailing comma gives
    // an empty last part; for example "a\,b,c" gives {"a,b", "c"}.
    dele.assign(1, "");
    for (size_t i = 0; i < angivelse.size(); ++i) {
        const char c = angivelse[i];
        if (c == '\\') {
            // A lone backslash at the end is an error rather than being dropped silently.
            if (i + 1 == angivelse.size()) {
                fejl = "en \\ til sidst i \"" + angivelse + "\" står ikke foran noget tegn";
                return false;
            }
            // The pre-increment consumes the escaped character, so "\\" yields one backslash and
            // does not escape what follows it.
            dele.back().push_back(angivelse[++i]);
        } else if (c == ',') {
            dele.emplace_back();
        } else {
            dele.back().push_back(c);
        }
    }
    return true;
}

std::string Escape(const std::string& s)
{
    std::string ud;
    for (char c : s) {
        // Escapes exactly the two characters Del treats specially, so Del applied to Escape(s)
        // gives back s as one part.
        if (c == '\\' || c == ',')
            ud.push_back('\\');
        ud.push_back(c);
    }
    return ud;
}

// Linear search returning the first matching index or -1; antal lets callers search only a prefix
// of the array.
int FindNavn(const std::string& navn, const char* const* navne, size_t antal)
{
    for (size_t i = 0; i < antal; ++i)
        if (navn == navne[i])
            return static_cast<int>(i);
    return -1;
}

// from_chars takes a leading minus but no plus sign or spaces. The whole string must be consumed,
// so "12x" fails, and an out-of-range number also fails.
bool LaesHeltal(const std::string& s, int& v)
{
    const char* slut = s.data() + s.size();
    auto res = std::from_chars(s.data(), slut, v);
    return !s.empty() && res.ec == std::errc() && res.ptr == slut;
}

// Tries the command-line names first, then the dialog's names through FindVaerdi, then a plain
// number, which is accepted here without a range check.
bool LaesTag(const std::string& tag, int& vaerdi)
{
    const int navn = FindNavn(tag, kTagNavne.data(), kTagNavne.size());
    if (navn >= 0) {
        vaerdi = navn;
        return true;
    }
    const int dialog = Felt::FindVaerdi(tag);
    if (dialog >= 0) {
        vaerdi = dialog;
        return true;
    }
    return LaesHeltal(tag, vaerdi);
}

std::string TagListe()
{
    std::string s;
    for (const char* navn : kTagNavne)
        s += std::string(s.empty() ? "" : ", ") + navn;
    return s;
}
} // namespace

bool LaesFeltAngivelse(const std::string& angivelse, CBogfEksportFeltSettings& felt, std::string& fejl)
{
    std::vector<std::string> dele;
    if (!Del(angivelse, dele, fejl))
        return false;
    // Clears what an earlier field left in felt; if a later part fails, felt stays partly filled.
    felt = Felt();
    size_t start = 0;
    // rfind at position 0 is a prefix test. For a text= first part, start stays 0 and the loop
    // reads it as a key, where i == 0 lets it pass.
    if (dele[0].rfind("text=", 0) != 0) {
        if (!LaesTag(dele[0], felt.vaerdi)) {
            fejl = "ukendt værdi \"" + dele[0] + "\"; brug text=TEKST eller en af " + TagListe();
            return false;
        }
        // The tag is selected before any key part is read, so the keys given on the command line
        // are applied after whatever VaelgVaerdi sets.
        felt.VaelgVaerdi(felt.vaerdi);
        start = 1;
    }
    for (size_t i = start; i < dele.size(); ++i) {
        const std::string& del = dele[i];
        // Splits at the first '=', so a value may itself contain '='; "format=%d=%m" gives the
        // value "%d=%m".
        const size_t lig = del.find('=');
        if (lig == std::string::npos) {
            fejl = "\"" + del + "\" skal skrives som nøgle=værdi";
            return false;
        }
        const std::string noegle = del.substr(0, lig);
        const std::string vaerdi = del.substr(lig + 1);
        if (noegle == "text") {
            // text= is allowed only as the first part, so "date,text=x" is rejected.
            if (i != 0) {
                fejl = "text= giver en fast tekst og kan ikke stå sammen med en værdi fra bilaget";
                return false;
            }
            felt.vaerdi = Felt::kKonstant;
            felt.tekst = vaerdi;
        } else if (noegle == "quote") {
            const int q = FindNavn(vaerdi, kQuoteNavne.data(), kQuoteNavne.size());
            if (q < 0) {
                fejl = "quote skal være none, double eller single, ikke \"" + vaerdi + "\"";
                return false;
            }
            felt.omslutning = q;
        } else if (noegle == "format" && felt.vaerdi == Felt::kDato) {
            if (vaerdi.empty()) {
                fejl = "format= mangler datoformatet, f.eks. format=%d-%m-%Y";
                return false;
            }
            felt.datoformat = vaerdi;
        } else if (noegle == "format" && ErBeloeb(felt.vaerdi)) {
            // the names, the numbers or the examples the dialog shows ("1.234,56")
            int t = FindNavn(vaerdi, kTalNavne.data(), kTalNavne.size());
            const auto eksempler = Felt::VisningFor(Felt::kBeloeb).talformater;
            if (t < 0)
                t = FindNavn(vaerdi.substr(vaerdi.rfind('-', 0) == 0 ? 1 : 0), eksempler.data(), eksempler.size());
            // The last resort is a plain number: "2" is accepted and "3" fails the range check.
            if (t < 0 && !(LaesHeltal(vaerdi, t) && t >= 0 && t <= 2)) {
                fejl = "format for beløb skal være decimal-comma, decimal-point eller thousands (0, 1, 2), ikke \"" +
                       vaerdi + "\"";
                return false;
            }
            felt.talformat = t;
        } else {
            const auto noegler = TekstNoegler(felt.vaerdi);
            // Searches 3 keys when the third exists, 2 when only two exist, and none otherwise;
            // for credit-debit, {"credit", "debit", nullptr} gives 2.
            const int edit = FindNavn(noegle, noegler.data(), noegler[2] ? 3 : noegler[1] ? 2 : 0);
            if (edit < 0) {
                // Any tag number outside the name table, such as the constant, is named "text" in
                // the message.
                const std::string tag =
                    felt.vaerdi >= 0 && felt.vaerdi < Felt::kAntalVaerdier ? kTagNavne[felt.vaerdi] : "text";
                fejl = "nøglen \"" + noegle + "\" passer ikke til " + tag;
                return false;
            }
            felt.SaetVaerdiTekst(edit, vaerdi);
        }
    }
    return true;
}

std::string SkrivFeltAngivelse(const CBogfEksportFeltSettings& felt)
{
    std::string s;
    if (felt.vaerdi == Felt::kKonstant)
        s = "text=" + Escape(felt.tekst);
    else if (felt.vaerdi >= 0 && felt.vaerdi < Felt::kAntalVaerdier)
        s = kTagNavne[felt.vaerdi];
    else
        s = std::to_string(felt.vaerdi);
    // Out-of-range quote values are written as none.
    if (felt.omslutning != 1)
        s += std::string(",quote=") +
             (felt.omslutning >= 0 && felt.omslutning <= 2 ? kQuoteNavne[felt.omslutning] : "none");
    if (felt.vaerdi == Felt::kDato && !felt.datoformat.empty())
        s += ",format=" + Escape(felt.datoformat);
    // Formats 0 to 2 are written by name and anything else as digits.
    if (ErBeloeb(felt.vaerdi) && felt.talformat != 0)
        s += ",format=" + (felt.talformat >= 0 && felt.talformat <= 2 ? std::string(kTalNavne[felt.talformat])
                                                                      : std::to_string(felt.talformat));
    const auto noegler = TekstNoegler(felt.vaerdi);
    // Writes only the slots the tag has and only texts that are not empty.
    for (int edit = 0; edit < 3; ++edit)
        if (noegler[edit] && !felt.VaerdiTekst(edit).empty())
            s += std::string(",") + noegler[edit] + "=" + Escape(felt.VaerdiTekst(edit));
    return s;
}
