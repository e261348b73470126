/*
 * Prints each listed main asset's book value and tax value at the end of the fiscal year, their
 * difference, and the deferred tax at the chosen percentage. Skriv has Koersel measure four amount
 * columns, writes the rate line and a two-row column header, then makes three passes over the
 * categories. Each pass lists that category's assets either by number, or only as totals per main
 * group (and subgroup) with the parts lacking a tax year listed under them. Totals follow per
 * asset, group, category and for the whole report. Each printed line can also go to an optional
 * table as a row. Financial assets carry a book value only.
 */
#include "reports/CRegnskabOgSkat.h"

#include "assets/CAktionTabel.h"
#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/AktivBeloeb.h"
#include "print/CGruppeOpslag.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportPeriode.h"
#include "print/CRapportTabel.h"
#include "print/CUdskrift.h"
#include "tax/CSkatRapport.h"
#include "tax/CSkatTabel.h"
#include "tax/SkatAarTilRapport.h"
#include "tax/SkatHints.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
constexpr int kKolonner = 4;
// Index of the third category pass. Its parts and sums carry a book value only.
constexpr int kFinansiel = 2;
const char* const kKategoriOverskrift[3] = {"IMMATERIELLE AKTIVER", "MATERIELLE AKTIVER", "FINANSIELLE AKTIVER"};
const char* const kKategoriNavn[3] = {"Immateriel", "Materiel", "Finansiel"};
const char* const kUdenGruppe = "Udenfor hovedgrupperne";
const char* const kUdenUndergruppe = "Uden undergruppe";
const char* const kIntetSkatteaar = "intet skatteår";
const char* const kIaltPrikker = " ialt.............";

// The column header of the first page; the page writer repeats the same block (kind 7).
const char* const kFoersteLinie[kKolonner] = {"\tbogført vær-", "\tskattemæssig", "\tforskel", "\tudskudt skat"};
const char* const kAndenLinie[kKolonner] = {"\tdi ultimo", "\tværdi ultimo", "\tultimo", "\tultimo"};
constexpr int kKolonneHovedArt = 7;

// A TAB in a stored name would split the printed line; it reads as a space.
std::string UdenTab(std::string tekst)
{
    std::replace(tekst.begin(), tekst.end(), '\t', ' ');
    return tekst;
}
} // namespace

using Vaerdi = CRegnskabOgSkat::Vaerdi;

// The sum keeps its own art. For example, a sum of 100/80/20/4,4 plus a part without a tax year
// whose book value is 50 becomes 150/80/20/4,4.
Vaerdi& Vaerdi::operator+=(const Vaerdi& o)
{
    bogfoert += o.bogfoert;
    // A line without a tax value adds its book value only: the difference is never
    // guessed for it.
    if (o.art == Art::Alle) {
        skat += o.skat;
        forskel += o.forskel;
        udskudtSkat += o.udskudtSkat;
    }
    return *this;
}

// One printed part of a main asset: the asset itself or a sub-asset made by one of its actions.
struct Del {
    std::string tekst;
    Vaerdi vaerdi;
    // The part's name in the table, where a row stands alone: "Traktor + nyanskaffelse".
    std::string fuldtNavn;
};

// The state of one Skriv run: the tables it reads, the measured column positions, and the category
// and main group names that table rows carry.
struct CRegnskabOgSkat::Koersel {
    const CRapportKontekst& k;
    CUdskrift& u;
    int& side;
    int maalside;
    CAktivTabel aktiver;
    CSkatTabel skat;
    CGruppeOpslag grupper;
    CBeloebFormat fmt;
    CRapportPeriode aaret;
    // nr and navn are the x positions of the number and the name, kant holds the right edges of
    // the four amount columns, and tekstSlut is where labels must stop.
    int nr = 0;
    int navn = 0;
    std::array<int, kKolonner> kant{};
    int tekstSlut = 0;
    // The table the rows also go to, if any, and the category and main group they stand in.
    CRapportTabel* tabel;
    std::string kategori;
    std::string hoved;

    Koersel(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& s, int m, CRapportTabel* t)
        : k(kontekst), u(udskrift), side(s), maalside(m), aktiver(kontekst.Session()), skat(kontekst.Session()),
          grupper(kontekst.Session()), tabel(t)
    {
        // Both values are those at the end of the fiscal year, whichever part of it was chosen.
        CRapportPeriode::For(k.valg.aar, k.firma.regnskabsmd, CRapportPeriode::kHeleAaret, aaret);
    }

    // What a column must hold: the widest amount and its words in the column header.
    int Behov(int i)
    {
        // The +1 skips the header word's leading TAB, so only its text is measured.
        int bredde = std::max({u.AmountWidth(CUdskrift::kBredesteBeloeb), u.AmountWidth(kFoersteLinie[i] + 1),
                               u.AmountWidth(kAndenLinie[i] + 1)});
        // The tax value's column must also hold the note for a part without a tax year.
        if (i == 1)
            bredde = std::max(bredde, u.AmountWidth(kIntetSkatteaar));
        return bredde;
    }

    // Number and name at the left; the four amounts at the right edge on a wide page,
    // else sharing the room after a name; then set in a size the columns hold.
    void Kolonner(bool grupperet)
    {
        // In a grouped list the numbers are indented by one space.
        nr = grupperet ? u.TextWidth(" ") : 0;
        navn = nr + u.TextWidth("123456 ");
        const int w = u.TextWidth(" 100.000.000,00");
        const int W = u.PrintableWidth();
        // Wide page: the last column ends at W and each earlier one ends w before the next. For
        // example, the edges are W-3w, W-2w, W-w and W.
        if (W > u.TextWidth("  123456  En traktor og en plov") + kKolonner * w) {
            for (int i = 0; i < kKolonner; ++i)
                kant[static_cast<size_t>(i)] = W - (kKolonner - 1 - i) * w;
        } else {
            // Narrow page: the space right of the sample name is split into four equal steps, and
            // the last edge stays at W.
            const int a = navn + u.TextWidth("En traktor og en plov");
            const int s = (W - a) / kKolonner;
            for (int i = 0; i < kKolonner - 1; ++i)
                kant[static_cast<size_t>(i)] = a + (i + 1) * s;
            kant[kKolonner - 1] = W;
        }
        const int navneSlut = navn + u.TextWidth("En traktor og en plov");
        // The test handed to FitTableFont: the first column's need plus a space must leave the
        // sample name clear, and each later column must be at least its need plus a space wide.
        auto passer = [&] {
            const int mellemrum = u.AmountWidth(" ");
            if (kant[0] - Behov(0) - mellemrum < navneSlut)
                return false;
            for (int i = 1; i < kKolonner; ++i)
                if (kant[static_cast<size_t>(i)] - kant[static_cast<size_t>(i - 1)] < Behov(i) + mellemrum)
                    return false;
            return true;
        };
        // When no size passes, every column gets the widest need of columns 1 to 3 as its step
        // back from the right edge. Only the room left for the names shrinks.
        if (!u.FitTableFont(passer)) {
            int trin = 0;
            for (int i = 1; i < kKolonner; ++i)
                trin = std::max(trin, Behov(i) + u.AmountWidth(" "));
            for (int i = 0; i < kKolonner - 1; ++i)
                kant[static_cast<size_t>(i)] = W - (kKolonner - 1 - i) * trin;
        }
        // Labels stop one amount-space before the widest amount of the first column could begin.
        tekstSlut = kant[0] - Behov(0) - u.AmountWidth(" ");
    }

    // The four amount pieces of a line after the left label at x (on lines of its own
    // above them when it does not fit before them); the line ends.
    void Beloeb(const std::string& etiket, int x, const Vaerdi& v)
    {
        if (!etiket.empty()) {
            // Room is asked for the label's lines and the amount line together.
            u.FitLine(side, maalside, (u.LabelLines(etiket, x, tekstSlut) + 1) * u.LineHeight());
            u.WriteLabel(etiket, side, maalside, x, tekstSlut);
        }
        std::array<std::string, kKolonner> tekster;
        tekster[0] = fmt.Format(v.bogfoert);
        // KunBogfoert leaves columns 1 to 3 empty, and UdenSkatteaar puts only the note into
        // column 1.
        if (v.art == Vaerdi::Art::Alle) {
            tekster[1] = fmt.Format(v.skat);
            tekster[2] = fmt.Format(v.forskel);
            tekster[3] = fmt.Format(v.udskudtSkat);
        } else if (v.art == Vaerdi::Art::UdenSkatteaar) {
            tekster[1] = kIntetSkatteaar;
        }
        for (int i = 0; i < kKolonner; ++i) {
            const bool sidste = i == kKolonner - 1;
            // Each piece is written from x 0 up to its column's edge. The last one ends the line.
            u.WriteLine("\t" + tekster[static_cast<size_t>(i)], side, maalside, 0,
                        sidste ? CUdskrift::kLinjeSlut : kant[static_cast<size_t>(i)]);
        }
    }

    void TabelStart()
    {
        if (!tabel)
            return;
        // The table gets a main group column only when the list is grouped, matching the cells
        // TabelRaekke adds.
        std::vector<CTabelKolonne> kolonner = AktivTabelKolonner(k.valg.gruppering != RapportValg::Aktiver);
        for (const char* navn :
             {"Bogført værdi ultimo", "Skattemæssig værdi ultimo", "Forskel ultimo", "Udskudt skat ultimo"})
            kolonner.push_back({navn, CTabelCelle::Art::Beloeb});
        tabel->Start(RapportValg::RapportNavn(k.valg.rapport), std::move(kolonner));
    }

    // A row of the table: a part without a tax year says so in the tax value's column,
    // and a financial asset has a book value only.
    void TabelRaekke(const CTabelCelle& nummer, const std::string& navnTekst, const Vaerdi& v)
    {
        if (!tabel)
            return;
        // Cells go in header order: category, main group when grouped, number, name, then the
        // amounts. A financial row stops after the book value, and a row without a tax year stops
        // after its note.
        std::vector<CTabelCelle> celler = {CTabelCelle::Tekst(kategori)};
        if (k.valg.gruppering != RapportValg::Aktiver)
            celler.push_back(CTabelCelle::Tekst(hoved));
        celler.push_back(nummer);
        celler.push_back(CTabelCelle::Tekst(navnTekst));
        celler.push_back(CTabelCelle::Beloeb(v.bogfoert));
        if (v.art == Vaerdi::Art::Alle) {
            celler.push_back(CTabelCelle::Beloeb(v.skat));
            celler.push_back(CTabelCelle::Beloeb(v.forskel));
            celler.push_back(CTabelCelle::Beloeb(v.udskudtSkat));
        } else if (v.art == Vaerdi::Art::UdenSkatteaar) {
            celler.push_back(CTabelCelle::Tekst(kIntetSkatteaar));
        }
        tabel->Raekke(std::move(celler));
    }

    // A part of an asset, or an asset's total, in the table.
    void TabelLinie(long nummer, const std::string& navnTekst, const Vaerdi& v)
    {
        TabelRaekke(CTabelCelle::Antal(nummer), navnTekst, v);
    }

    // A total in the table, named without its leader dots.
    void TabelSum(const std::string& navnTekst, const std::string& hale, const Vaerdi& v)
    {
        // The dotted tail becomes " ialt". Every other tail is kept as it is.
        TabelRaekke({}, navnTekst + (hale == kIaltPrikker ? std::string(" ialt") : hale), v);
    }

    // A line with a number and a text (a part of an asset, or an asset's total).
    void Linie(long nummer, const std::string& tekst, const std::string& hale, int xNr, const Vaerdi& v)
    {
        // The name keeps its distance from the number, so an indented number moves the name with
        // it.
        const int xNavn = xNr + (navn - nr);
        // The label is shortened to the room between the name and tekstSlut, and the tail is kept.
        const std::string etiket = u.FitLabel(UdenTab(tekst), hale, tekstSlut - xNavn);
        u.FitLine(side, maalside, (u.LabelLines(etiket, xNavn, tekstSlut) + 1) * u.LineHeight());
        u.WriteLine(u.FitText(std::to_string(nummer), xNavn - xNr), side, maalside, xNr, kant[kKolonner - 1]);
        u.WriteLabel(etiket, side, maalside, xNavn, tekstSlut);
        // An empty label, so Beloeb writes only the amounts and ends the line started by the
        // number and the label.
        Beloeb("", 0, v);
    }

    // A total: its label at x, clear of the amounts.
    void Sum(const std::string& navnTekst, const std::string& hale, int x, const Vaerdi& v)
    {
        Beloeb(u.FitLabel(UdenTab(navnTekst), hale, tekstSlut - x), x, v);
    }

    // The rule starts where the widest amount of the first column begins and runs to the printable
    // edge.
    void SumStreg() { u.RuleSpan(side, maalside, kant[0] - u.AmountWidth("100.000.000,00"), u.PrintableWidth(), true); }

    std::string GruppeNavn(long id, const char* uden)
    {
        // -1 means no group. An id the lookup does not find also gets the fallback name.
        const CGruppe* g = id == -1 ? nullptr : grupper.Find(id);
        return g ? g->navn : uden;
    }

    // The parts of a main asset with a book value at the year's end or a tax year for the
    // year; empty when it has neither.
    std::vector<Del> Dele(CAktiv& aktiv, int kategori)
    {
        const int aar = k.valg.aar;
        const int md = k.firma.regnskabsmd;
        const double slut = aaret.slut.Dage();
        // A part has a book value only when the asset was bought before the year's end and is
        // unsold, or sold on or after that end. A sale dated exactly on the end day still counts
        // as held.
        const bool holdt = aktiv.koebt.Dage() < slut && (!aktiv.solgt.ErSat() || aktiv.solgt.Dage() >= slut);
        // The actions are loaded here because they name the sub-assets made from this asset.
        aktiv.aktioner = aktiver.Aktioner().LoadForAktiv(aktiv.id);

        std::vector<std::pair<CAktiv, const char*>> dele;
        dele.emplace_back(aktiv, nullptr);
        for (const CAktion& a : aktiv.aktioner) {
            // Actions with no sub-asset, or dated on or after the year's end, add no part.
            if (a.refid == CAktion::kIngenRef || !(a.tid.Dage() < slut))
                continue;
            CAktiv under;
            // A sub-asset that cannot be read is left out.
            if (aktiver.ReadRow(a.refid, under))
                dele.emplace_back(std::move(under),
                                  a.type == CAktion::Nyanskaffelse ? " + nyanskaffelse" : " + opskrivning");
        }

        std::vector<Del> ud;
        for (const auto& [del, tekst] : dele) {
            Vaerdi v;
            if (holdt)
                v.bogfoert = AktivBeloeb::For(aktiver.Afskrivninger(), aktiver.Aktioner(), del, aaret).BogfoertVaerdi();
            bool harSkat = false;
            if (kategori == kFinansiel) {
                v.art = Vaerdi::Art::KunBogfoert;
            } else {
                SkatRapportLinie linie;
                // Only the main asset itself passes its addition for the year. Sub-assets pass
                // none.
                const std::optional<double> tilgang = tekst ? std::nullopt : CSkatRapport::Tilgang(aktiv, aar, md);
                harSkat = SkatAarTilRapport(skat, aar, del, md, tilgang, linie);
                if (harSkat) {
                    v.skat = linie[SkatRapportLinie::Ultimo];
                    // Example: a book value of 100.000 and a tax value of 80.000 give a difference
                    // of 20.000. At 22 %, that is 4.400 of deferred tax.
                    v.forskel = v.bogfoert - v.skat;
                    v.udskudtSkat = v.forskel * k.valg.udskudtSkatPct * 0.01;
                } else {
                    v.art = Vaerdi::Art::UdenSkatteaar;
                }
            }
            // A part with neither a book value nor a tax year is dropped. A part that was not held
            // still shows when it has a tax year, with a book value of 0.
            if (holdt || harSkat)
                ud.push_back({tekst ? tekst : aktiv.navn, v, tekst ? aktiv.navn + tekst : aktiv.navn});
        }
        return ud;
    }
};

std::string CRegnskabOgSkat::SatsTekst(double pct)
{
    return ProcentTekst(pct) + " %";
}

std::string CRegnskabOgSkat::Titel(const CRapportKontekst& kontekst) const
{
    return "Regnskabsmæssig og skattemæssig værdi " + kontekst.TitelTekst();
}

void CRegnskabOgSkat::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    const int gruppering = k.valg.gruppering;
    const bool grupperet = gruppering != RapportValg::Aktiver;
    Koersel r(k, u, side, maalside, m_tabel);
    r.Kolonner(grupperet);
    r.TabelStart();

    u.WriteLine("Udskudt skat beregnet med " + SatsTekst(k.valg.udskudtSkatPct) + " af forskellen.", side, maalside, 0);
    u.Advance(0.5);
    for (int i = 0; i < kKolonner; ++i)
        u.WriteLine(kFoersteLinie[i], side, maalside, 0,
                    i == kKolonner - 1 ? CUdskrift::kLinjeSlut : r.kant[static_cast<size_t>(i)]);
    for (int i = 0; i < kKolonner; ++i)
        u.WriteLine(kAndenLinie[i], side, maalside, 0,
                    i == kKolonner - 1 ? CUdskrift::kLinjeSlut : r.kant[static_cast<size_t>(i)]);
    u.Advance(0.5);
    // p0 is the number, p1 the name, and p2 to p4 the first three amount edges. The rest stay 0.
    std::array<int, 10> positioner{};
    positioner[0] = r.nr;
    positioner[1] = r.navn;
    for (int i = 0; i < kKolonner - 1; ++i)
        positioner[static_cast<size_t>(i) + 2] = r.kant[static_cast<size_t>(i)];
    u.SetHeaderColumns(kKolonneHovedArt, positioner);

    // The asset order follows the grouping, so assets of one group arrive together and each group
    // is closed once.
    const CAktivTabel::Orden orden = gruppering == RapportValg::GrupperOgUndergrupper
                                         ? CAktivTabel::Orden::HovedgrpUndergrpNr
                                     : grupperet ? CAktivTabel::Orden::HovedgrpNr
                                                 : CAktivTabel::Orden::Nr;
    std::vector<CAktiv> aktiver = r.aktiver.MainAssets(k.firma.id, orden);
    // Ungrouped lists use the per-asset choice. Grouped lists use the main group choice, and
    // assets outside every main group are always taken.
    auto taget = [&](const CAktiv& a) {
        if (!grupperet)
            return k.AktivValgt(a.id);
        return a.hovedgrp == -1 || k.HovedgruppeValgt(a.hovedgrp);
    };

    // The indent for subgroup totals and for parts without a tax year.
    const int ind = u.TextWidth(" ");
    Vaerdi ialt;
    bool overskriftSkrevet = false;
    for (int kategori = 0; kategori < 3; ++kategori) {
        const Vaerdi::Art sumArt = kategori == kFinansiel ? Vaerdi::Art::KunBogfoert : Vaerdi::Art::Alle;
        bool iGang = false;
        Vaerdi kategoriSum;
        kategoriSum.art = sumArt;

        // Under the groupings: the main group and subgroup being summed, and the parts
        // without a tax year that are printed under their group's line.
        bool iHoved = false;
        long hoved = -1;
        Vaerdi hovedSum;
        hovedSum.art = sumArt;
        bool iUnder = false;
        long under = -1;
        Vaerdi underSum;
        underSum.art = sumArt;
        // In grouped lists the assets themselves get no lines. Only their parts without a tax year
        // do, after the total of the group they belong to.
        std::vector<std::pair<long, Del>> udenSkat;

        auto skrivUdenSkat = [&] {
            for (const auto& [nummer, del] : udenSkat) {
                r.Linie(nummer, del.tekst, "", r.nr + ind, del.vaerdi);
                r.TabelLinie(nummer, del.fuldtNavn, del.vaerdi);
            }
            udenSkat.clear();
        };
        // Closes the open subgroup: its total, then its parts without a tax year, then a fresh sum
        // of the category's art.
        auto slutUnder = [&] {
            if (iUnder) {
                const std::string navn = under == -1 ? kUdenUndergruppe : r.GruppeNavn(under, kUdenUndergruppe);
                r.Sum(navn, "", ind, underSum);
                r.TabelSum(navn, "", underSum);
                skrivUdenSkat();
            }
            iUnder = false;
            underSum = Vaerdi();
            underSum.art = sumArt;
        };
        // With subgroups, the main group gets a rule and a dotted total, and its parts were
        // already written by slutUnder. With main groups only, its parts follow its total.
        auto slutHoved = [&] {
            slutUnder();
            if (iHoved) {
                if (gruppering == RapportValg::GrupperOgUndergrupper) {
                    r.SumStreg();
                    r.Sum(r.GruppeNavn(hoved, kUdenGruppe), kIaltPrikker, 0, hovedSum);
                    r.TabelSum(r.GruppeNavn(hoved, kUdenGruppe), kIaltPrikker, hovedSum);
                    u.Advance(0.25);
                } else {
                    r.Sum(r.GruppeNavn(hoved, kUdenGruppe), "", 0, hovedSum);
                    r.TabelSum(r.GruppeNavn(hoved, kUdenGruppe), "", hovedSum);
                    skrivUdenSkat();
                }
            }
            // Cleared so the category total's table row carries no main group.
            r.hoved.clear();
            iHoved = false;
            hovedSum = Vaerdi();
            hovedSum.art = sumArt;
        };

        for (CAktiv& a : aktiver) {
            // Skips assets that are not chosen, belong to another category, have no purchase date,
            // or were bought on or after the year's end.
            if (!taget(a) || r.grupper.Kategori(a) != kategori || !a.koebt.ErSat() ||
                !(a.koebt.Dage() < r.aaret.slut.Dage()))
                continue;
            const std::vector<Del> dele = r.Dele(a, kategori);
            if (dele.empty())
                continue;

            // The category heading waits for the first asset that has parts. Half a line separates
            // it from an earlier category.
            if (!iGang) {
                if (overskriftSkrevet)
                    u.Advance(0.5);
                u.WriteLine(kKategoriOverskrift[kategori], side, maalside, 0);
                u.Advance(0.5);
                iGang = overskriftSkrevet = true;
                r.kategori = kKategoriNavn[kategori];
            }
            Vaerdi aktivSum;
            aktivSum.art = sumArt;
            for (const Del& d : dele)
                aktivSum += d.vaerdi;

            if (!grupperet) {
                for (const Del& d : dele) {
                    r.Linie(a.nr, d.tekst, "", r.nr, d.vaerdi);
                    r.TabelLinie(a.nr, d.fuldtNavn, d.vaerdi);
                }
                // An asset total is written only when the asset has more than one part.
                if (dele.size() > 1) {
                    r.SumStreg();
                    r.Linie(a.nr, a.navn, " ialt", r.nr, aktivSum);
                    r.TabelLinie(a.nr, a.navn + " ialt", aktivSum);
                }
            } else {
                // A new main group closes the old one, including its subgroup. Within a main
                // group, a new subgroup closes only the subgroup.
                if (iHoved && a.hovedgrp != hoved)
                    slutHoved();
                if (gruppering == RapportValg::GrupperOgUndergrupper && iUnder && a.undergrp != under)
                    slutUnder();
                if (!iHoved) {
                    if (gruppering == RapportValg::GrupperOgUndergrupper)
                        u.WriteLine(UdenTab(r.GruppeNavn(a.hovedgrp, kUdenGruppe)), side, maalside, 0);
                    iHoved = true;
                    hoved = a.hovedgrp;
                    r.hoved = r.GruppeNavn(a.hovedgrp, kUdenGruppe);
                }
                if (gruppering == RapportValg::GrupperOgUndergrupper && !iUnder) {
                    iUnder = true;
                    under = a.undergrp;
                }
                for (const Del& d : dele)
                    if (d.vaerdi.art == Vaerdi::Art::UdenSkatteaar)
                        udenSkat.emplace_back(a.nr, d);
                underSum += aktivSum;
                hovedSum += aktivSum;
            }
            kategoriSum += aktivSum;
        }
        // Closes the category's last group.
        slutHoved();

        // An empty category gets no total and adds nothing to the report's total.
        if (iGang) {
            u.Advance(0.5);
            r.Sum(kKategoriOverskrift[kategori], " IALT", 0, kategoriSum);
            r.TabelSum(kKategoriOverskrift[kategori], " IALT", kategoriSum);
            ialt += kategoriSum;
        }
    }
    u.Advance(1);
    r.Sum("Ialt", "", 0, ialt);
    // Cleared so the grand total's table row has no category.
    r.kategori.clear();
    r.TabelSum("Ialt", "", ialt);
}
