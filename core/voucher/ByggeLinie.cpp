/*
 * Formats voucher lines as text for the export file. FeltVaerdi turns one field setting and one
 * line into a value, using TalTekst for amounts, DatoTekst for dates and EnAfTre for coded fields.
 * ByggeLinieTekst joins the values with enclosures and separators, and ByggeLinie converts the
 * UTF-8 result to the file's character set. EksempelLinie and DatoformatEksempler feed the dialog
 * preview through the same functions.
 */
#include "voucher/ByggeLinie.h"

#include "base/CBeloebFormat.h"
#include "settings/CTegnsaet.h"

#include <cmath>
#include <ctime>
#include <locale.h>
#include <time.h>

namespace {
locale_t CLocale()
{
    // Created on the first call and kept for the life of the program; strftime_l uses it, so the
    // result does not depend on the machine's locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

std::string Trim(const std::string& s)
{
    const char* hvidt = " \t\n\v\f\r";
    // Empty or all-whitespace input gives "". For example, "  Bil \n" gives "Bil".
    const size_t start = s.find_first_not_of(hvidt);
    if (start == std::string::npos)
        return "";
    return s.substr(start, s.find_last_not_of(hvidt) - start + 1);
}

const std::string& EnAfTre(int valg, const std::string& a, const std::string& b, const std::string& c)
{
    // A static, so the returned reference stays valid; a choice outside 0 to 2 gives an empty
    // field.
    static const std::string tom;
    switch (valg) {
    case 0:
        return a;
    case 1:
        return b;
    case 2:
        return c;
    default:
        return tom;
    }
}
} // namespace

std::string TalTekst(double beloeb, int talformat)
{
    switch (talformat) {
    case 0: {
        // Swaps the decimal point for a comma: -1234.5 becomes "-1234.50" and then "-1234,50".
        std::string s = FormatFixed(beloeb, 2);
        for (char& c : s)
            if (c == '.')
                c = ',';
        return s;
    }
    case 1:
        return FormatFixed(beloeb, 2);
    case 2:
        return FormatBeloeb(beloeb);
    default:
        return "";
    }
}

std::string DatoTekst(const CDato& dato, const std::string& format)
{
    if (!dato.Gyldig() || format.empty())
        return "";
    // The whole days give the civil date and the fraction gives the time, rounded to seconds. For
    // example, a fraction of 0.75 is 64800 seconds, which is 18:00:00.
    const double dage = std::floor(dato.Dage());
    int aar = 0, md = 0, dag = 0;
    CivilFraDage(static_cast<long long>(dage), aar, md, dag);
    const long sekunder = std::lround((dato.Dage() - dage) * 86400.0);

    std::tm tid{};
    tid.tm_year = aar - 1900;
    tid.tm_mon = md - 1;
    tid.tm_mday = dag;
    // Taking % 24 turns a fraction that rounds up to 86400 seconds into hour 0 rather than 24.
    tid.tm_hour = static_cast<int>(sekunder / 3600 % 24);
    tid.tm_min = static_cast<int>(sekunder / 60 % 60);
    tid.tm_sec = static_cast<int>(sekunder % 60);
    // 30 December 1899, day 0, was a Saturday.
    tid.tm_wday = static_cast<int>(((static_cast<long long>(dage) + 6) % 7 + 7) % 7);
    // The days since 1 January of the same year, counted from 0 as tm_yday requires.
    tid.tm_yday = static_cast<int>(static_cast<long long>(dage) - DageFraCivil(aar, 1, 1));
    tid.tm_isdst = 0;

    // strftime gives 0 both for an empty result and a full buffer.
    for (size_t stoerrelse = 256; stoerrelse <= (1u << 20); stoerrelse *= 4) {
        std::string buf(stoerrelse, '\0');
        const size_t n = strftime_l(buf.data(), buf.size(), format.c_str(), &tid, CLocale());
        if (n > 0) {
            buf.resize(n);
            return buf;
        }
    }
    return "";
}

std::string FeltVaerdi(const CBogfEksportFeltSettings& felt, const CBogfLinie& linie)
{
    using F = CBogfEksportFeltSettings;
    const double beloeb = linie.beloeb;
    switch (felt.vaerdi) {
    case F::kKonstant:
        return felt.tekst;
    case F::kNummer:
        return std::to_string(linie.nr);
    case F::kNavn:
        return Trim(linie.navn);
    case F::kType:
        return EnAfTre(linie.type, felt.kodetekst0, felt.kodetekst1, felt.kodetekst2);
    case F::kKategori:
        return EnAfTre(linie.kategori, felt.kodetekst0, felt.kodetekst1, felt.kodetekst2);
    case F::kKonto:
        return linie.konto;
    case F::kDato:
        return DatoTekst(linie.dato, felt.datoformat);
    case F::kKreditDebet:
        return linie.debet ? felt.debettekst : felt.kredittekst;
    case F::kBeloeb:
        return TalTekst(beloeb, felt.talformat);
    case F::kBeloebKreditMinus:
        // Credit lines are negated: a credit of 157.35 gives "-157,35" in format 0.
        return TalTekst(linie.debet ? beloeb : beloeb * -1, felt.talformat);
    case F::kKreditbeloeb:
        // A debit line fills this credit column with zero, for example "0,00" in format 0.
        return TalTekst(linie.debet ? 0.0 : beloeb, felt.talformat);
    case F::kKreditbeloebMinus:
        return TalTekst(linie.debet ? 0.0 : beloeb * -1, felt.talformat);
    case F::kDebetbeloeb:
        return TalTekst(linie.debet ? beloeb : 0.0, felt.talformat);
    case F::kFirmanavn:
        return linie.firmanavn;
    default:
        return "";
    }
}

std::string ByggeLinieTekst(const CBogfEksportLayout& layout, const CBogfLinie& linie)
{
    std::string s;
    for (size_t i = 0; i < layout.felter.size(); ++i) {
        const CBogfEksportFeltSettings& felt = layout.felter[i];
        // An omslutning of 1 encloses in double quotes, 2 in single quotes, and any other value
        // adds nothing.
        const char* omslut = felt.omslutning == 1 ? "\"" : felt.omslutning == 2 ? "'" : "";
        s += omslut;
        s += FeltVaerdi(felt, linie);
        s += omslut;
        // Separators go only between fields, never after the last one.
        if (i + 1 < layout.felter.size())
            s += layout.Separator();
    }
    return s;
}

// The line is first Windows text, as the program's text always was; the DOS
// code page is made from that, so a character Windows-1252 lacks is a '?' in
// both character sets.
std::string ByggeLinie(const CBogfEksportLayout& layout, const CBogfLinie& linie)
{
    const std::string ansiTekst = CTegnsaet::FraUtf8(ByggeLinieTekst(layout, linie), CTegnsaet::Tegnsaet::Windows1252);
    if (layout.ansi)
        return ansiTekst;
    // A character missing from Windows-1252 is already a '?' in ansiTekst, so the DOS line shows
    // the same '?'.
    return CTegnsaet::Omkod(ansiTekst, CTegnsaet::Tegnsaet::Windows1252, CTegnsaet::Tegnsaet::Dos850);
}

CBogfLinie EksempelLinie(const std::vector<CBogfLinie>& linier, const IClock& ur)
{
    for (const auto& l : linier)
        if (!l.debet)
            return l;
    if (!linier.empty())
        return linier.front();
    // Only the date comes from the clock; the other sample values are fixed.
    CBogfLinie eksempel;
    eksempel.nr = 123;
    eksempel.navn = "Kopimaskine";
    eksempel.konto = "765123";
    eksempel.type = CBogfLinie::kAfskrivning;
    eksempel.kategori = CBogfLinie::kMateriel;
    eksempel.dato = ur.Idag();
    eksempel.debet = false;
    eksempel.beloeb = 157.35;
    eksempel.firmanavn = "Prøvefirma";
    return eksempel;
}

std::vector<std::string> DatoformatEksempler(const CDato& dato)
{
    std::vector<std::string> ud;
    // One entry per format, in the order of kDatoformater.
    for (const char* format : CBogfEksportFeltSettings::kDatoformater)
        ud.push_back(DatoTekst(dato, format));
    return ud;
}
