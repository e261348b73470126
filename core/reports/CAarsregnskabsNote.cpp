/*
 * Holds the fourteen note labels and turns an AktivBeloeb into the fourteen printed amounts, ten
 * read from it and four closing figures it computes. Skriv prints the note with one amount column;
 * SkrivKategorier prints it with three, at ends stepped back by KategoriTrin from the printable
 * width. TilpasBeloeb is meant to run first, since both writers measure with the size it sets.
 */
#include "reports/CAarsregnskabsNote.h"

#include "base/CBeloebFormat.h"
#include "print/CUdskrift.h"

#include <algorithm>

namespace {
// The order must match the order of values returned by Beloeb, line for line.
const char* const kTekster[CAarsregnskabsNote::kLinjer] = {"Anskaffelse primo",
                                                           "+ Nyanskaffelse og forbedringer",
                                                           "- Afgang",
                                                           "Anskaffelse ultimo",
                                                           "Opskrivning primo",
                                                           "- Opskrivning vedr. afgang",
                                                           "+ Årets opskrivning",
                                                           "Opskrivning ultimo",
                                                           "Af-/nedskrivning primo",
                                                           "- Af-/nedskrivning vedr. afgang",
                                                           "+ Årets afskrivninger",
                                                           "+ Årets nedskrivninger",
                                                           "Af-/nedskrivning ultimo",
                                                           "Bogført værdi"};
} // namespace

const char* CAarsregnskabsNote::Tekst(int linje)
{
    // An index outside 0..13 gives an empty label instead of reading past the array.
    return linje >= 0 && linje < kLinjer ? kTekster[linje] : "";
}

std::string CAarsregnskabsNote::Navn(int linje)
{
    std::string navn = Tekst(linje);
    // rfind at position 0 is a prefix test: "- Afgang" becomes "Afgang", while "Af-/nedskrivning
    // primo" stays whole.
    if (navn.rfind("+ ", 0) == 0 || navn.rfind("- ", 0) == 0)
        navn.erase(0, 2);
    return navn;
}

bool CAarsregnskabsNote::RegelEfter(int linje)
{
    return linje == 3 || linje == 7 || linje == 12;
}

std::array<double, CAarsregnskabsNote::kLinjer> CAarsregnskabsNote::Beloeb(const AktivBeloeb& b)
{
    return {b[0],
            b[1],
            b[2],
            b.AnskaffelseUltimo(),
            b[3],
            b[4],
            b[5],
            b.OpskrivningUltimo(),
            b[6],
            b[7],
            b[8],
            b[9],
            b.AfskrivningUltimo(),
            b.BogfoertVaerdi()};
}

void CAarsregnskabsNote::Skriv(CUdskrift& u, int& side, int maalside, const AktivBeloeb& b)
{
    CBeloebFormat fmt;
    const auto beloeb = Beloeb(b);
    for (int i = 0; i < kLinjer; ++i) {
        // The tab splits the label from its amount on the same printed line.
        u.WriteLine(std::string(kTekster[i]) + "\t" + fmt.Format(beloeb[i]), side, maalside, 0);
        if (RegelEfter(i))
            u.Rule(side, maalside);
    }
}

namespace {
// The step between the category columns.
int KategoriTrin(CUdskrift& u)
{
    // The same step is used to fit the columns and to place them, so the fitted layout is the one
    // printed.
    return u.AmountWidth(" 100.000.000,00");
}
} // namespace

void CAarsregnskabsNote::TilpasBeloeb(CUdskrift& u, bool kategorier)
{
    int tekster = 0;
    for (const char* t : kTekster)
        tekster = std::max(tekster, u.TextWidth(t));
    // The widest label plus one space is measured once, before the size test runs.
    tekster += u.TextWidth(" ");
    auto passer = [&] {
        // The first amount column ends at the right edge, or two steps before it.
        const int start =
            u.PrintableWidth() - (kategorier ? 2 * KategoriTrin(u) : 0) - u.AmountWidth(CUdskrift::kBredesteBeloeb);
        return tekster <= start &&
               (!kategorier || u.AmountWidth(CUdskrift::kBredesteBeloeb) + u.AmountWidth(" ") <= KategoriTrin(u));
    };
    u.FitTableFont(passer);
}

void CAarsregnskabsNote::SkrivKategorier(CUdskrift& u, int& side, int maalside, const std::array<AktivBeloeb, 3>& b)
{
    CBeloebFormat fmt;
    const int w = KategoriTrin(u);
    const int W = u.PrintableWidth();
    // The three headers end where the three amount columns below them end: W − 2w, W − w and the
    // right edge.
    u.WriteLine("\tImmateriel", side, maalside, 0, W - 2 * w);
    u.WriteLine("\tMateriel", side, maalside, 0, W - w);
    u.WriteLine("\tFinansiel", side, maalside, 0);
    u.Advance(0.5);
    const auto immateriel = Beloeb(b[0]);
    const auto materiel = Beloeb(b[1]);
    const auto finansiel = Beloeb(b[2]);
    for (int i = 0; i < kLinjer; ++i) {
        // The label is written only with the first column; the other two lines hold only their
        // amounts.
        u.WriteLine(std::string(kTekster[i]) + "\t" + fmt.Format(immateriel[i]), side, maalside, 0, W - 2 * w);
        u.WriteLine("\t" + fmt.Format(materiel[i]), side, maalside, 0, W - w);
        u.WriteLine("\t" + fmt.Format(finansiel[i]), side, maalside, 0);
        if (RegelEfter(i))
            u.Rule(side, maalside);
    }
}
