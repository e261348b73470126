#pragma once

#include <array>
#include <string>

// One field of a bookkeeping export line: which value of the voucher line it
// holds (or a constant text), how that value is enclosed and formatted. The
// editing rules of the export dialog live here too, so that the dialog and
// the command-line tool change a field the same way.
class CBogfEksportFeltSettings {
public:
    // Value tag index, or kKonstant for the constant text `tekst`.
    int vaerdi = kKonstant;
    std::string tekst;
    // Text written for a debit and for a credit line ("<Kredit-Debet markering>").
    std::string debettekst;
    std::string kredittekst;
    // Texts for depreciation, write-up and write-down ("<Type ...>") or for
    // Immateriel, Materiel and Finansiel ("<Kategori ...>").
    std::string kodetekst0;
    std::string kodetekst1;
    std::string kodetekst2;
    // 0 none, 1 double quote, 2 single quote.
    int omslutning = 1;
    // Numeric format of amounts, 0, 1 or 2.
    int talformat = 0;
    // C time format of "<Dato>", one of kDatoformater.
    std::string datoformat;

    bool operator==(const CBogfEksportFeltSettings&) const = default;

    static constexpr int kKonstant = -1;
    static constexpr int kNummer = 0;
    static constexpr int kNavn = 1;
    static constexpr int kType = 2;
    static constexpr int kKategori = 3;
    static constexpr int kKonto = 4;
    static constexpr int kDato = 5;
    static constexpr int kKreditDebet = 6;
    static constexpr int kBeloeb = 7;
    static constexpr int kBeloebKreditMinus = 8;
    static constexpr int kKreditbeloeb = 9;
    static constexpr int kKreditbeloebMinus = 10;
    static constexpr int kDebetbeloeb = 11;
    static constexpr int kFirmanavn = 12;
    static constexpr int kAntalVaerdier = 13;

    // The value tags in index order, as the user picks them.
    static constexpr std::array<const char*, kAntalVaerdier> kVaerdiNavne = {"<Aktivets nummer>",
                                                                             "<Aktivets navn>",
                                                                             "<Type (af-/op-/nedskrivning)>",
                                                                             "<Kategori (Immateriel...)>",
                                                                             "<Kontonummer>",
                                                                             "<Dato>",
                                                                             "<Kredit-Debet markering>",
                                                                             "<Beløb (kredit/debet)>",
                                                                             "<Beløb (kredit som minusbeløb/debet)>",
                                                                             "<Kreditbeløb>",
                                                                             "<Kreditbeløb som minusbeløb>",
                                                                             "<Debetbeløb>",
                                                                             "<Firmanavn>"};
    static constexpr std::array<const char*, 3> kOmslutninger = {"Ingen omslutningstegn", "\"", "'"};
    static constexpr std::array<const char*, 12> kDatoformater = {"%d%m%y",   "%d%m%Y",   "%d-%m-%y",  "%d-%m-%Y",
                                                                  "%d/%m/%y", "%d/%m/%Y", "%d.%m.%y",  "%d.%m.%Y",
                                                                  "%d/%m %y", "%d/%m %Y", "%d. %b %Y", "%d. %B %Y"};
    static constexpr const char* kStandardDatoformat = "%d%m%y";

    // How the value controls of a field look for a value tag.
    struct Visning {
        enum class Slags { Ingen, Tekster, Dato, Talformat };
        Slags slags = Slags::Ingen;
        // Labels of the shown value texts (Tekster), the date combo (Dato) or
        // the numeric formats (Talformat); nullptr where nothing is shown.
        std::array<const char*, 3> etiketter{};
        // The three numeric format choices (Talformat).
        std::array<const char*, 3> talformater{};
    };
    static Visning VisningFor(int vaerdi);

    // The value tag is chosen: `tekst` is emptied, and a date field without
    // a format gets the first one.
    void VaelgVaerdi(int indeks);
    // Text typed where the tag is chosen: a tag's name (letter case ignored)
    // chooses that tag, anything else makes the field a constant text.
    void SkrivVaerdi(const std::string& skrevet);
    // The value text of edit 0, 1 or 2 of the field's value controls, and
    // changing it: the code texts for type and category, the credit and
    // debit texts for the credit-debit mark. Other fields have none.
    std::string VaerdiTekst(int edit) const;
    void SaetVaerdiTekst(int edit, const std::string& tekst);
    // A format picked from kDatoformater; out of range picks the first.
    void VaelgDatoformat(int indeks);
    // Index of `datoformat` in kDatoformater, -1 when empty or not listed.
    int DatoformatIndeks() const;

    // The tag index whose name equals `tekst`, letter case ignored; -1 for none.
    static int FindVaerdi(const std::string& tekst);
};
