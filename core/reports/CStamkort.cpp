/*
 * Prints one text card per main asset held in the report period and, when a table is attached, one
 * table row per card with the same stored values. Skriv reads the assets by number, keeps those
 * the choice selects and hands each to SkrivKort with a rule between cards. SkrivKort writes its
 * lines through the shared page state (side, maalside) and then reads the asset's actions from
 * their own table. The depreciation sentence and the action sentences are built by the static
 * helpers and used both on the card and in the table row.
 */
#include "reports/CStamkort.h"

#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/CGruppeOpslag.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportTabel.h"
#include "print/CUdskrift.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {
// A TAB in a stored text would split the printed line; it reads as a space.
std::string UdenTab(std::string tekst)
{
    // Works on its own copy, so the caller's text is untouched; only TAB changes, every other
    // character passes as it is.
    for (char& c : tekst)
        if (c == '\t')
            c = ' ';
    return tekst;
}

// Both helpers build a fresh formatter for each amount; the one without øre is used for years of
// lifetime, which are whole numbers on the card.
std::string Beloeb(double beloeb)
{
    CBeloebFormat fmt;
    return fmt.Format(beloeb);
}

std::string BeloebUdenOere(double beloeb)
{
    CBeloebFormat fmt;
    return fmt.FormatUdenOere(beloeb);
}
} // namespace

std::string CStamkort::Titel(const CRapportKontekst& kontekst) const
{
    return "Stamkort for aktiver " + kontekst.TitelTekst();
}

std::string CStamkort::Dato(const CDato& dato)
{
    char buf[32];
    // Day and month get no leading zero and a blank comes before the year; 32 bytes hold three
    // formatted ints with their separators.
    std::snprintf(buf, sizeof buf, "%d/%d %d", dato.Dag(), dato.Maaned(), dato.Aar());
    return buf;
}

std::string CStamkort::KategoriLinje(CGruppeOpslag& grupper, const CAktiv& aktiv)
{
    static const char* const kKategori[3] = {"Immaterielt aktiv     ", "Materielt aktiv     ", "Finansielt aktiv     "};
    // The category index from the lookup picks one of the three labels; each label carries its
    // trailing blanks so the group text follows at a gap.
    std::string linje = kKategori[grupper.Kategori(aktiv)];
    // -1 means no group; a subgroup is written only after a main group, so a subgroup without a
    // main group is left out.
    if (aktiv.hovedgrp != -1) {
        // A group that no longer exists leaves its name out.
        const CGruppe* hoved = grupper.Find(aktiv.hovedgrp);
        linje += "Hovedgruppe: " + (hoved ? hoved->navn : std::string());
        if (aktiv.undergrp != -1) {
            const CGruppe* under = grupper.Find(aktiv.undergrp);
            linje += "     Undergruppe: " + (under ? under->navn : std::string());
        }
    }
    return linje;
}

std::string CStamkort::AfskrivningTekst(const CAktiv& aktiv)
{
    static const char* const kMetode[4] = {
        "med afskrivning fra købsdato til salgsdato.", "med afskrivning fra købsmåned til salgsmåned.",
        "med fuld afskrivning i købsåret.", "med halv afskrivning i købs- og salgsåret"};
    // With levetid 5 and metode 1 the text reads "Aktivet afskrives lineært over 5 år med
    // afskrivning fra købsmåned til salgsmåned."
    std::string tekst = "Aktivet afskrives lineært over " + BeloebUdenOere(aktiv.levetid) + " år ";
    // A method outside 0 to 3 leaves the sentence ending after "år ".
    if (aktiv.metode >= 0 && aktiv.metode < 4)
        tekst += kMetode[aktiv.metode];
    return tekst;
}

std::string CStamkort::AktionTekst(const CAktion& a)
{
    const std::string dato = Dato(a.tid);
    std::string tekst;
    // A type without a case gives an empty text, which SkrivKort still writes as an empty line.
    switch (a.type) {
    case CAktion::Nyanskaffelse:
    case CAktion::Opskrivning:
        // Acquisitions and write-ups share one text apart from the label, and both can take the
        // same two added sentences.
        tekst = dato + (a.type == CAktion::Nyanskaffelse ? " : Nyanskaffelse/forbedring på " : " : Opskrivning på ") +
                Beloeb(a.beloeb);
        if (!a.bIndgaar)
            tekst += ". Forhøjer ikke afskrivningsgrundlaget.";
        if (a.refid != CAktion::kIngenRef)
            tekst += ". Afskrives som et selvstændigt aktiv.";
        break;
    case CAktion::Nedskrivning:
        tekst = dato + " : Nedskrivning på " + Beloeb(a.beloeb);
        if (!a.bIndgaar)
            tekst += ". Nedbringer ikke afskrivningsgrundlaget.";
        break;
    case CAktion::NyScrap:
        tekst = dato + " : Ny scrapværdi på " + Beloeb(a.beloeb);
        break;
    case CAktion::AendrLevetid:
        // Without bBevarLevetid the new period is not named, only that the lifetime is adjusted.
        tekst = a.bBevarLevetid ? dato + " : Brugstiden justeres. Ny afskrivningstid: " + BeloebUdenOere(a.beloeb)
                                : dato + " : Brugstiden justeres";
        break;
    default:
        break;
    }
    return tekst;
}

void CStamkort::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    // The asset table lives only in this block, so it goes out of scope before the cards open the
    // group and action tables.
    std::vector<CAktiv> aktiver;
    {
        CAktivTabel tabel(k.Session());
        aktiver = tabel.MainAssetsHeldDuring(k.firma.id, k.periode.start, k.periode.slut, CAktivTabel::Orden::Nr);
    }

    CGruppeOpslag grupper(k.Session());
    // The header is started once per report; its 19 columns must stay in the order of the cells
    // SkrivKort adds to each row.
    if (m_tabel) {
        using A = CTabelCelle::Art;
        m_tabel->Start(RapportValg::RapportNavn(k.valg.rapport), {{"Nr", A::Antal},
                                                                  {"Navn", A::Tekst},
                                                                  {"Kategori", A::Tekst},
                                                                  {"Hovedgruppe", A::Tekst},
                                                                  {"Undergruppe", A::Tekst},
                                                                  {"Købsdato", A::Dato},
                                                                  {"Købt af", A::Tekst},
                                                                  {"Anskaffelsessum", A::Beloeb},
                                                                  {"Salgsdato", A::Dato},
                                                                  {"Solgt til", A::Tekst},
                                                                  {"Salgspris", A::Beloeb},
                                                                  {"Tab (-)/gevinst", A::Beloeb},
                                                                  {"Scrapværdi", A::Beloeb},
                                                                  {"Ikke afskrivningsberettiget", A::Beloeb},
                                                                  {"Moms afløftet", A::Tekst},
                                                                  {"Afskrivning", A::Tekst},
                                                                  {"Bilagsnummer", A::Tekst},
                                                                  {"Bemærkning", A::Tekst},
                                                                  {"Aktioner", A::Tekst}});
    }
    bool foerste = true;
    for (const CAktiv& a : aktiver) {
        // Grouped by asset, the asset itself must be chosen; otherwise its main group must be, and
        // an asset without a main group is always taken.
        const bool taget = k.valg.gruppering == RapportValg::Aktiver
                               ? k.AktivValgt(a.id)
                               : a.hovedgrp == -1 || k.HovedgruppeValgt(a.hovedgrp);
        if (!taget)
            continue;
        // The rule goes between cards, so none comes before the first card or after the last.
        if (!foerste)
            u.Rule(side, maalside);
        foerste = false;
        SkrivKort(k, u, side, maalside, grupper, a);
    }
}

void CStamkort::SkrivKort(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside, CGruppeOpslag& grupper,
                          const CAktiv& a)
{
    const int W = u.PrintableWidth();
    // Lines written through linje lose their TABs; the calls that end a text with "\t" write
    // straight to the page and keep it.
    auto linje = [&](const std::string& tekst) { u.WriteLine(UdenTab(tekst), side, maalside, 0); };

    linje(std::to_string(a.nr) + " " + a.navn);
    linje(KategoriLinje(grupper, a));
    if (!a.koebtaf.empty())
        linje("Købt af " + a.koebtaf + " den " + Dato(a.koebt) + " for " + Beloeb(a.fkoebt));
    else
        linje("Købt " + Dato(a.koebt) + " for " + Beloeb(a.fkoebt));
    // A day count of zero means the asset is not sold, and the sale line is left out.
    if (a.solgt.Dage() != 0.0) {
        if (!a.solgttil.empty())
            linje("Solgt til " + a.solgttil + " den " + Dato(a.solgt) + " for " + Beloeb(a.fsolgt) +
                  ". Tab(-)/gevinst " + Beloeb(a.ftab));
        else
            linje("Solgt/ophørt den " + Dato(a.solgt) + " til værdien " + Beloeb(a.fsolgt) + ". Tab(-)/gevinst " +
                  Beloeb(a.ftab));
    }
    // The third amount is the sum of the two, as the card has always shown it.
    if (a.scrap != 0.0 || a.ejafskriv != 0.0)
        linje("Scrapværdi: " + Beloeb(a.scrap) + "   Ikke afskrivningsberettiget: " + Beloeb(a.ejafskriv) +
              "   Afskrivningsgrundlag: " + Beloeb(a.scrap + a.ejafskriv));
    if (a.moms)
        linje("Der er afløftet moms.");
    // A principle other than Ingen or Normal prints no depreciation line at all.
    if (a.princip == CAktiv::Ingen) {
        linje("Aktivet afskrives ikke.");
    } else if (a.princip == CAktiv::Normal) {
        // AfskrivningTekst is not passed through UdenTab, so its added closing TAB reaches the
        // page writer.
        u.WriteLine(AfskrivningTekst(a) + "\t", side, maalside, 0, W, true);
        u.Advance(1);
    }
    if (!a.bilag.empty())
        linje("Bilagsnummer: " + a.bilag);
    if (!a.bemaerk.empty()) {
        // The remark is wrapped in the space right of its label; its own line breaks stay.
        u.WriteLine("Bemærkning:\t", side, maalside, 0, W);
        // The remark starts at the width of its label, so its wrapped lines stay right of
        // "Bemærkning: ".
        u.WriteLine(UdenTab(a.bemaerk) + "\t", side, maalside, u.TextWidth("Bemærkning: "), W, true);
        u.Advance(1);
    }

    std::string aktionTekster;
    CAktionTabel aktioner(k.Session());
    if (aktioner.SeekAktiv(a.id)) {
        const int x = u.TextWidth("Aktioner: ");
        bool foerste = true;
        while (!aktioner.IsEOF()) {
            CAktion handling;
            aktioner.ReadRow(handling);
            // The loop stops at the first row of another asset, so it relies on the rows of one
            // asset following each other after SeekAktiv.
            if (handling.aktivid != a.id)
                break;
            // The label is written only above the first action; an asset without actions gets no
            // label.
            if (foerste)
                u.WriteLine("Aktioner:\t", side, maalside, 0, W);
            foerste = false;
            u.WriteLine(UdenTab(AktionTekst(handling)), side, maalside, x);
            // The table cell joins the texts with line breaks and keeps any TABs, unlike the
            // printed lines.
            aktionTekster += (aktionTekster.empty() ? "" : "\n") + AktionTekst(handling);
            aktioner.MoveNext();
        }
    }
    // Closed whether or not the seek found a row.
    aktioner.Close();

    if (m_tabel) {
        static const char* const kKategori[3] = {"Immateriel", "Materiel", "Finansiel"};
        const CGruppe* hoved = a.hovedgrp == -1 ? nullptr : grupper.Find(a.hovedgrp);
        const CGruppe* under = a.undergrp == -1 ? nullptr : grupper.Find(a.undergrp);
        // The same sold test as on the card: an unsold asset leaves date, price and result empty,
        // while the buyer cell holds the stored text as it is.
        const bool solgt = a.solgt.Dage() != 0.0;
        std::string afskrivning;
        // For a principle other than Ingen or Normal the depreciation cell stays empty.
        if (a.princip == CAktiv::Ingen)
            afskrivning = "Aktivet afskrives ikke.";
        else if (a.princip == CAktiv::Normal)
            afskrivning = AfskrivningTekst(a);
        m_tabel->Raekke({CTabelCelle::Antal(a.nr), CTabelCelle::Tekst(a.navn),
                         CTabelCelle::Tekst(kKategori[grupper.Kategori(a)]),
                         CTabelCelle::Tekst(hoved ? hoved->navn : std::string()),
                         CTabelCelle::Tekst(under ? under->navn : std::string()), CTabelCelle::Dato(a.koebt),
                         CTabelCelle::Tekst(a.koebtaf), CTabelCelle::Beloeb(a.fkoebt),
                         solgt ? CTabelCelle::Dato(a.solgt) : CTabelCelle::Tom(), CTabelCelle::Tekst(a.solgttil),
                         solgt ? CTabelCelle::Beloeb(a.fsolgt) : CTabelCelle::Tom(),
                         solgt ? CTabelCelle::Beloeb(a.ftab) : CTabelCelle::Tom(), CTabelCelle::Beloeb(a.scrap),
                         CTabelCelle::Beloeb(a.ejafskriv), CTabelCelle::Tekst(a.moms ? "ja" : "nej"),
                         CTabelCelle::Tekst(afskrivning), CTabelCelle::Tekst(a.bilag), CTabelCelle::Tekst(a.bemaerk),
                         CTabelCelle::Tekst(aktionTekster)});
    }
}
