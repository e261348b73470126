#include "tax/CSkatRapport.h"

#include "assets/CAktionTabel.h"
#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/CGruppeOpslag.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportTabel.h"
#include "print/CUdskrift.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"
#include "tax/SkatAarTilRapport.h"

#include <cmath>
#include <utility>

namespace {
using L = SkatRapportLinie;

// The words of the column header: the first line over every column, the second over three.
const char* const kFoersteLinie[L::AntalKolonner] = {"\tprimo",   "\tsalg",        "\tkøb",         "\tværdi-",
                                                     "\ttab til", "\tgevinst til", "\tafskrivning", "\tultimo"};
const char* AndenLinie(int kolonne)
{
    switch (kolonne) {
    case L::Vaerdiregulering:
        return "\tregulering";
    case L::TabTilFradrag:
        return "\tfradrag";
    case L::GevinstTilBeskatning:
        return "\tbeskatning";
    default:
        return nullptr;
    }
}

constexpr int kImmateriel = 0;
constexpr int kMateriel = 1;
const char* const kUdenGruppe = "Udenfor hovedgrupperne";

// The columns of the table, the words of the two header lines in full.
const char* const kKolonneNavne[L::AntalKolonner] = {
    "Primo", "Salg", "Køb", "Værdiregulering", "Tab til fradrag", "Gevinst til beskatning", "Afskrivning", "Ultimo"};
} // namespace

// The state of one run of the report: the writer with its page counter and target page,
// the columns and the tables the lines are read from.
struct CSkatRapport::Koersel {
    const CRapportKontekst& k;
    CUdskrift& u;
    int& side;
    int maalside;
    Kolonner kol;
    CAktivTabel aktiver;
    CAktionTabel aktioner;
    CSkatTabel skat;
    CGruppeOpslag grupper;
    CBeloebFormat format;
    // The table the rows also go to, if any, and the category and group they stand in.
    CRapportTabel* tabel;
    std::string kategori;
    std::string gruppe;

    Koersel(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& s, int maal, const Kolonner& kolonner,
            CRapportTabel* t)
        : k(kontekst), u(udskrift), side(s), maalside(maal), kol(kolonner), aktiver(kontekst.Session()),
          aktioner(kontekst.Session()), skat(kontekst.Session()), grupper(kontekst.Session()), tabel(t)
    {
    }

    void TabelStart()
    {
        if (!tabel)
            return;
        std::vector<CTabelKolonne> kolonner = AktivTabelKolonner(k.valg.gruppering != RapportValg::Aktiver);
        for (const char* navn : kKolonneNavne)
            kolonner.push_back({navn, CTabelCelle::Art::Beloeb});
        tabel->Start(RapportValg::RapportNavn(k.valg.rapport), std::move(kolonner));
    }

    // The gain taxed stands without its sign, as printed under its column word.
    void TabelRaekke(const CTabelCelle& nr, const std::string& navn, const L& linie)
    {
        if (!tabel)
            return;
        std::vector<CTabelCelle> celler = {CTabelCelle::Tekst(kategori)};
        if (k.valg.gruppering != RapportValg::Aktiver)
            celler.push_back(CTabelCelle::Tekst(gruppe));
        celler.push_back(nr);
        celler.push_back(CTabelCelle::Tekst(navn));
        for (int i = 0; i < L::AntalKolonner; ++i)
            celler.push_back(CTabelCelle::Beloeb(i == L::GevinstTilBeskatning ? std::fabs(linie[i]) : linie[i]));
        tabel->Raekke(std::move(celler));
    }

    // A piece of the printed line without a right-aligned text; the position stays. It
    // is cut short where the first amount column could begin.
    void Stykke(const std::string& tekst, int x)
    {
        u.WriteLine(u.FitText(tekst, kol.tekstSlut - x), side, maalside, x, kol.kant[L::Ultimo]);
    }

    // The eight amounts, the first after the label (which may be empty; one too long for
    // its place takes lines of its own above them); the line ends. The gain taxed is held
    // as a value of 0 or below and printed without its sign.
    void Beloeb(const std::string& navn, const std::string& hale, const L& linie)
    {
        if (!navn.empty() || !hale.empty()) {
            const std::string etiket = u.FitLabel(navn, hale, kol.tekstSlut);
            u.FitLine(side, maalside, (u.LabelLines(etiket, 0, kol.tekstSlut) + 1) * u.LineHeight());
            u.WriteLabel(etiket, side, maalside, 0, kol.tekstSlut);
        }
        for (int i = 0; i < L::AntalKolonner; ++i) {
            const double v = i == L::GevinstTilBeskatning ? std::fabs(linie[i]) : linie[i];
            u.WriteLine("\t" + format.Format(v), side, maalside, 0,
                        i == L::Ultimo ? CUdskrift::kLinjeSlut : kol.kant[i]);
        }
    }

    // A name that does not end before the amounts takes lines of its own beside the
    // number, and the amounts follow on the line after it.
    void Linie(long nr, const std::string& navn, const L& linie, const std::string& hale = "")
    {
        const std::string tekst = u.FitLabel(navn, hale, kol.tekstSlut - kol.navn);
        u.FitLine(side, maalside, (u.LabelLines(tekst, kol.navn, kol.tekstSlut) + 1) * u.LineHeight());
        Stykke(std::to_string(nr), kol.nr);
        u.WriteLabel(tekst, side, maalside, kol.navn, kol.tekstSlut);
        Beloeb("", "", linie);
    }

    // The short line above a total: from where a full amount in the first column begins
    // to the right edge.
    void SumStreg()
    {
        u.RuleSpan(side, maalside, kol.kant[L::Primo] - u.AmountWidth("100.000.000,00"), kol.kant[L::Ultimo], true);
    }

    std::string GruppeNavn(long hovedgrp)
    {
        const CGruppe* g = grupper.Find(hovedgrp);
        return g ? g->navn : kUdenGruppe;
    }

    // The asset's own line, the lines of the sub-assets its actions made up to the end of
    // the period, and the asset's total when it has such lines. Lines of a year the asset
    // has no tax year for are left out; they add nothing.
    L Aktiv(CAktiv& aktiv)
    {
        const int aar = k.valg.aar;
        const int md = k.firma.regnskabsmd;
        aktiv.aktioner = aktioner.LoadForAktiv(aktiv.id);

        L sum;
        L linie;
        if (SkatAarTilRapport(skat, aar, aktiv, md, Tilgang(aktiv, aar, md), linie)) {
            Linie(aktiv.nr, aktiv.navn, linie);
            TabelRaekke(CTabelCelle::Antal(aktiv.nr), aktiv.navn, linie);
            sum += linie;
        }
        bool harUnderaktiver = false;
        for (const CAktion& a : aktiv.aktioner) {
            if (a.refid == CAktion::kIngenRef || !(a.tid.Dage() < k.periode.slut.Dage()))
                continue;
            harUnderaktiver = true;
            CAktiv under;
            if (aktiver.ReadRow(a.refid, under) && SkatAarTilRapport(skat, aar, under, md, std::nullopt, linie)) {
                const char* tekst = a.type == CAktion::Nyanskaffelse ? " + nyanskaffelse" : " + opskrivning";
                Linie(aktiv.nr, tekst, linie);
                TabelRaekke(CTabelCelle::Antal(aktiv.nr), aktiv.navn + tekst, linie);
                sum += linie;
            }
        }
        if (harUnderaktiver) {
            SumStreg();
            Linie(aktiv.nr, aktiv.navn, sum, " ialt");
            TabelRaekke(CTabelCelle::Antal(aktiv.nr), aktiv.navn + " ialt", sum);
        }
        return sum;
    }

    void GruppeSum(long hovedgrp, const L& sum)
    {
        SumStreg();
        Beloeb(GruppeNavn(hovedgrp), " ialt.............", sum);
        TabelRaekke({}, GruppeNavn(hovedgrp) + " ialt", sum);
    }
};

std::string CSkatRapport::Titel(const CRapportKontekst& kontekst) const
{
    return "Skattemæssig afskrivning " + kontekst.TitelTekst();
}

CSkatRapport::Kolonner CSkatRapport::BeregnKolonner(CUdskrift& u, bool grupperet)
{
    Kolonner kol;
    kol.nr = grupperet ? u.TextWidth(" ") : 0;
    kol.navn = kol.nr + u.TextWidth("123456");
    const int w = u.TextWidth(" 100.000.000,00");
    const int bred = u.PrintableWidth();
    if (bred > u.TextWidth("  123456  En traktor og en plov") + 8 * w) {
        for (int i = 0; i < L::Ultimo; ++i)
            kol.kant[i] = bred - (L::Ultimo - i) * w;
    } else {
        const int a = kol.navn + u.TextWidth("En traktor og en plov");
        const int s = (bred - a) / 8;
        for (int i = 0; i < L::Ultimo; ++i)
            kol.kant[i] = a + (i + 1) * s;
    }
    kol.kant[L::Ultimo] = bred;
    kol.tekstSlut = bred;
    return kol;
}

void CSkatRapport::TilpasBeloeb(CUdskrift& u, Kolonner& kol)
{
    const int navneSlut = kol.navn + u.TextWidth("En traktor og en plov");
    auto behov = [&](int i) {
        int bredde = std::max(u.AmountWidth(CUdskrift::kBredesteBeloeb), u.AmountWidth(kFoersteLinie[i] + 1));
        if (const char* anden = AndenLinie(i))
            bredde = std::max(bredde, u.AmountWidth(anden + 1));
        return bredde;
    };
    auto passer = [&] {
        const int mellemrum = u.AmountWidth(" ");
        if (kol.kant[0] - behov(0) - mellemrum < navneSlut)
            return false;
        for (int i = 1; i < L::AntalKolonner; ++i)
            if (kol.kant[i] - kol.kant[i - 1] < behov(i) + mellemrum)
                return false;
        return true;
    };
    if (!u.FitTableFont(passer)) {
        int trin = 0;
        for (int i = 1; i < L::AntalKolonner; ++i)
            trin = std::max(trin, behov(i) + u.AmountWidth(" "));
        for (int i = 0; i < L::Ultimo; ++i)
            kol.kant[i] = kol.kant[L::Ultimo] - (L::Ultimo - i) * trin;
    }
    kol.tekstSlut = kol.kant[0] - behov(0) - u.AmountWidth(" ");
}

std::vector<CAktiv> CSkatRapport::LaesHovedaktiver(const CRapportKontekst& k)
{
    CAktivTabel tabel(k.Session());
    return tabel.MainAssets(k.firma.id, k.valg.gruppering == RapportValg::Aktiver ? CAktivTabel::Orden::Nr
                                                                                  : CAktivTabel::Orden::HovedgrpNr);
}

bool CSkatRapport::Valgt(const CRapportKontekst& k, const CAktiv& aktiv)
{
    if (k.valg.gruppering == RapportValg::Aktiver)
        return k.AktivValgt(aktiv.id);
    return aktiv.hovedgrp == -1 || k.HovedgruppeValgt(aktiv.hovedgrp);
}

std::optional<double> CSkatRapport::Tilgang(const CAktiv& aktiv, int aar, int regnskabsmd)
{
    bool harForbedring = false;
    double forbedringer = 0.0;
    for (const CAktion& a : aktiv.aktioner) {
        if (a.type == CAktion::Nyanskaffelse && a.refid == CAktion::kIngenRef && a.tid.ErSat() &&
            CSkatBeregning::Regnskabsaar(a.tid, regnskabsmd) == aar) {
            harForbedring = true;
            forbedringer += a.beloeb;
        }
    }
    if (!harForbedring || forbedringer == 0.0)
        return std::nullopt;
    CSkatAar s;
    s.aar = aar;
    CSkatBeregning::BeregnTilgang(s, aktiv, regnskabsmd);
    return s.til;
}

void CSkatRapport::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    const bool grupperet = k.valg.gruppering != RapportValg::Aktiver;
    Kolonner kolonner = BeregnKolonner(u, grupperet);
    TilpasBeloeb(u, kolonner);
    Koersel r(k, u, side, maalside, kolonner, m_tabel);
    const Kolonner& kol = r.kol;
    r.TabelStart();

    // The column header. Its second line leaves the position where it is, so the first
    // category heading shares that line, left of the words.
    for (int i = 0; i < L::AntalKolonner; ++i)
        u.WriteLine(kFoersteLinie[i], side, maalside, 0, i == L::Ultimo ? CUdskrift::kLinjeSlut : kol.kant[i]);
    for (int i = 0; i < L::AntalKolonner; ++i)
        if (const char* anden = AndenLinie(i))
            u.WriteLine(anden, side, maalside, 0, kol.kant[i]);
    std::array<int, 10> positioner{};
    positioner[0] = kol.nr;
    positioner[1] = kol.navn;
    for (int i = 0; i < L::AntalKolonner; ++i)
        positioner[static_cast<size_t>(i) + 2] = kol.kant[i];
    u.SetHeaderColumns(6, positioner);

    std::vector<CAktiv> aktiver = LaesHovedaktiver(k);
    L ialt;
    bool overskriftSkrevet = false;
    for (const int kategori : {kImmateriel, kMateriel}) {
        bool tagetNoget = false;
        long gruppe = -1;
        L kategoriSum;
        L gruppeSum;
        for (CAktiv& a : aktiver) {
            if (r.grupper.Kategori(a) != kategori || !Valgt(k, a))
                continue;
            if (!tagetNoget) {
                if (kategori == kMateriel && overskriftSkrevet)
                    u.Advance(0.5);
                u.WriteLine(kategori == kImmateriel ? "IMMATERIELLE AKTIVER" : "MATERIELLE AKTIVER", side, maalside, 0);
                overskriftSkrevet = true;
                r.kategori = kategori == kImmateriel ? "Immateriel" : "Materiel";
                kategoriSum.Nulstil();
                u.Advance(0.5);
                if (grupperet) {
                    u.WriteLine(r.GruppeNavn(a.hovedgrp), side, maalside, 0);
                    r.gruppe = r.GruppeNavn(a.hovedgrp);
                    gruppe = a.hovedgrp;
                    gruppeSum.Nulstil();
                }
                tagetNoget = true;
            } else if (grupperet && a.hovedgrp != gruppe) {
                r.GruppeSum(gruppe, gruppeSum);
                gruppeSum.Nulstil();
                u.Advance(0.25);
                u.WriteLine(r.GruppeNavn(a.hovedgrp), side, maalside, 0);
                r.gruppe = r.GruppeNavn(a.hovedgrp);
                gruppe = a.hovedgrp;
            }
            const L sum = r.Aktiv(a);
            gruppeSum += sum;
            kategoriSum += sum;
            ialt += sum;
        }
        if (!tagetNoget)
            continue;
        if (grupperet)
            r.GruppeSum(gruppe, gruppeSum);
        r.gruppe.clear();
        u.Advance(0.5);
        r.Beloeb(kategori == kImmateriel ? "IMMATERIELLE AKTIVER" : "MATERIELLE AKTIVER", " IALT", kategoriSum);
        r.TabelRaekke({}, kategori == kImmateriel ? "IMMATERIELLE AKTIVER IALT" : "MATERIELLE AKTIVER IALT",
                      kategoriSum);
    }
    u.Advance(1);
    r.Beloeb("Ialt", "", ialt);
    r.kategori.clear();
    r.TabelRaekke({}, "Ialt", ialt);
}
