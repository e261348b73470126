/*
 * Holds the editing rules for one export field: choosing or typing a value tag, reading and
 * setting its up to three value texts, picking a date format, and the static description of which
 * controls each tag shows. SkrivVaerdi goes through FindVaerdi, which compares lower-cased text,
 * and then through VaelgVaerdi. HarKodetekster routes the value texts either to the three code
 * texts or to the credit and debit texts.
 */
#include "settings/CBogfEksportFeltSettings.h"

namespace {
// Lower case for comparing tag names typed by the user: ASCII letters and the
// Latin-1 capitals (Æ, Ø, Å and the accented letters) in UTF-8.
std::string SmaaBogstaver(const std::string& s)
{
    std::string ud = s;
    for (size_t i = 0; i < ud.size(); ++i) {
        const auto c = static_cast<unsigned char>(ud[i]);
        if (c >= 'A' && c <= 'Z') {
            ud[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < ud.size()) {
            const auto n = static_cast<unsigned char>(ud[i + 1]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97)
                ud[i + 1] = static_cast<char>(n + 0x20);
            // Steps over the second byte, so it is never examined on its own.
            ++i;
        }
    }
    return ud;
}

bool HarKodetekster(int vaerdi)
{
    return vaerdi == CBogfEksportFeltSettings::kType || vaerdi == CBogfEksportFeltSettings::kKategori;
}
} // namespace

CBogfEksportFeltSettings::Visning CBogfEksportFeltSettings::VisningFor(int vaerdi)
{
    Visning v;
    switch (vaerdi) {
    case kType:
        v.slags = Visning::Slags::Tekster;
        v.etiketter = {"Værdi for afskrivning", "Værdi for opskrivning", "Værdi for nedskrivning"};
        break;
    case kKategori:
        v.slags = Visning::Slags::Tekster;
        v.etiketter = {"Værdi for immateriel", "Værdi for materiel", "Værdi for finansiel"};
        break;
    case kDato:
        v.slags = Visning::Slags::Dato;
        v.etiketter = {"Dato format", nullptr, nullptr};
        break;
    case kKreditDebet:
        v.slags = Visning::Slags::Tekster;
        v.etiketter = {"Værdi for kredit", "Værdi for debet", nullptr};
        break;
    case kBeloeb:
    case kKreditbeloeb:
    case kDebetbeloeb:
        v.slags = Visning::Slags::Talformat;
        v.etiketter = {"Numerisk format:", nullptr, nullptr};
        v.talformater = {"1234,56", "1234.56", "1.234,56"};
        break;
    case kBeloebKreditMinus:
    case kKreditbeloebMinus:
        v.slags = Visning::Slags::Talformat;
        v.etiketter = {"Numerisk format:", nullptr, nullptr};
        v.talformater = {"-1234,56", "-1234.56", "-1.234,56"};
        break;
    // The constant text and the number, name, account and company-name tags show no value
    // controls.
    default:
        break;
    }
    return v;
}

void CBogfEksportFeltSettings::VaelgVaerdi(int indeks)
{
    vaerdi = indeks;
    tekst.clear();
    // An existing format is kept, so choosing the date tag again does not reset it.
    if (vaerdi == kDato && datoformat.empty())
        datoformat = kStandardDatoformat;
}

void CBogfEksportFeltSettings::SkrivVaerdi(const std::string& skrevet)
{
    const int indeks = FindVaerdi(skrevet);
    if (indeks >= 0) {
        VaelgVaerdi(indeks);
        return;
    }
    // Anything no tag name matches becomes a constant text, the empty string included.
    vaerdi = kKonstant;
    tekst = skrevet;
}

std::string CBogfEksportFeltSettings::VaerdiTekst(int edit) const
{
    if (vaerdi < 0 || vaerdi >= kAntalVaerdier)
        return "";
    switch (edit) {
    case 0:
        // Type and category map edits 0 to 2 onto kodetekst0 to kodetekst2; every other tag in
        // range maps 0 to kredittekst and 1 to debettekst.
        return HarKodetekster(vaerdi) ? kodetekst0 : kredittekst;
    case 1:
        return HarKodetekster(vaerdi) ? kodetekst1 : debettekst;
    case 2:
        return HarKodetekster(vaerdi) ? kodetekst2 : "";
    default:
        return "";
    }
}

void CBogfEksportFeltSettings::SaetVaerdiTekst(int edit, const std::string& ny)
{
    if (vaerdi < 0 || vaerdi >= kAntalVaerdier)
        return;
    switch (edit) {
    case 0:
        (HarKodetekster(vaerdi) ? kodetekst0 : kredittekst) = ny;
        break;
    case 1:
        (HarKodetekster(vaerdi) ? kodetekst1 : debettekst) = ny;
        break;
    case 2:
        if (HarKodetekster(vaerdi))
            kodetekst2 = ny;
        break;
    default:
        break;
    }
}

void CBogfEksportFeltSettings::VaelgDatoformat(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(kDatoformater.size()))
        indeks = 0;
    datoformat = kDatoformater[indeks];
}

int CBogfEksportFeltSettings::DatoformatIndeks() const
{
    for (size_t i = 0; i < kDatoformater.size(); ++i)
        if (datoformat == kDatoformater[i])
            return static_cast<int>(i);
    return -1;
}

int CBogfEksportFeltSettings::FindVaerdi(const std::string& tekst)
{
    const std::string soeg = SmaaBogstaver(tekst);
    // Both sides are lowered, so "<DATO>" finds 5.
    for (int i = 0; i < kAntalVaerdier; ++i)
        if (soeg == SmaaBogstaver(kVaerdiNavne[i]))
            return i;
    return -1;
}
