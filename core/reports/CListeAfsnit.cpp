#include "reports/CListeAfsnit.h"

#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/CGruppeOpslag.h"
#include "print/CRapportKontekst.h"
#include "print/CUdskrift.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// Templates every list measures the same way.
const char* const kNummer = "123456 ";
const char* const kNavn = "En traktor og en plov";
const char* const kDato = "12/12-04 ";
const char* const kDatoKolonne = " 12/12-04";

const char* const kKategoriOverskrift[3] = {"IMMATERIELLE AKTIVER", "MATERIELLE AKTIVER", "FINANSIELLE AKTIVER"};
const char* const kKategoriNavn[3] = {"Immateriel", "Materiel", "Finansiel"};
const char* const kUdenforHovedgrupperne = "Udenfor hovedgrupperne";
const char* const kIaltPrikker = " ialt.............";

// One piece of a column header line: a right-aligned text ending at position p, a text
// starting at position p (venstre), or the right-aligned text that ends the line (p -1).
struct HovedStykke {
    int p;
    bool venstre;
    const char* tekst;
};

// The first-page column headers, the same blocks the page writer repeats on later pages.
const std::vector<HovedStykke>& HovedStykker(int art)
{
    static const std::vector<HovedStykke> aktivliste = {
        {3, false, "\tanskaffelses-"}, {4, false, "\topskrivning"},   {5, false, "\taf-/nedskre-"},
        {6, false, "\tperiodens "},    {-1, false, "\tbogført vær-"}, {2, true, "købsdato"},
        {3, false, "\tsum ultimo"},    {4, false, "\tultimo"},        {5, false, "\tvet primo "},
        {6, false, "\taf-/nedskriv."}, {-1, false, "\tdi ultimo"}};
    static const std::vector<HovedStykke> tilgang = {
        {3, false, "\tanskaffel-"},    {4, false, "\topskriv-"},      {5, false, "\tperiodens "},
        {-1, false, "\tbogført vær-"}, {2, true, "købsdato"},         {3, false, "\tsessum"},
        {4, false, "\tning"},          {5, false, "\taf-/nedskriv."}, {-1, false, "\tdi ultimo"}};
    static const std::vector<HovedStykke> afgang = {
        {2, true, "salgs-"},      {3, false, "\tanskaffelses-"}, {4, false, "\tsamlet"},  {5, false, "\tperiodens"},
        {6, false, "\tsamlet"},   {7, false, "\tbogført vær-"},  {8, false, "\tsalgs-"},  {-1, false, "\ttab (-)/"},
        {2, true, "dato"},        {3, false, "\tsum v/afgang"},  {4, false, "\topskriv"}, {5, false, "\tafskriv."},
        {6, false, "\tafskriv."}, {7, false, "\tdi v/salg"},     {8, false, "\tpris"},    {-1, false, "\tgevinst"}};
    static const std::vector<HovedStykke> ingen;
    switch (art) {
    case 2:
        return aktivliste;
    case 4:
        return tilgang;
    case 5:
        return afgang;
    default:
        return ingen;
    }
}

// A TAB in a stored text would split the printed line; it reads as a space.
std::string UdenTab(std::string tekst)
{
    for (char& c : tekst)
        if (c == '\t')
            c = ' ';
    return tekst;
}

// The left text of a line with what follows the name; without its leader dots when it
// does not fit before graense (it then takes lines of its own).
std::string Etiket(CUdskrift& u, const std::string& navn, const std::string& hale, int graense)
{
    return u.FitLabel(UdenTab(navn), hale, graense);
}

std::vector<CAktion> LaesAktioner(CAktionTabel& tabel, long aktivId)
{
    std::vector<CAktion> aktioner;
    if (tabel.SeekAktiv(aktivId)) {
        while (!tabel.IsEOF()) {
            CAktion a;
            tabel.ReadRow(a);
            if (a.aktivid != aktivId)
                break;
            aktioner.push_back(a);
            tabel.MoveNext();
        }
    }
    tabel.Close();
    return aktioner;
}
} // namespace

// Everything one run of a list works with.
struct CListeAfsnit::Koersel {
    const CRapportKontekst& k;
    CUdskrift& u;
    int& side;
    int maalside;
    CAktivTabel tabel;
    CGruppeOpslag grupper;
    std::array<int, 10> p{};
    int beloebStart = 0;
    CBeloebFormat fmt;
    // Where the table's rows stand: the category, main group and subgroup being listed.
    std::string kategori;
    std::string hoved;
    std::string under;

    Koersel(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& s, int m)
        : k(kontekst), u(udskrift), side(s), maalside(m), tabel(kontekst.Session()), grupper(kontekst.Session())
    {
    }
};

CListeAfsnit::Del& CListeAfsnit::Del::operator+=(const Del& o)
{
    beloeb += o.beloeb;
    samletAfskriv += o.samletAfskriv;
    fsolgt += o.fsolgt;
    ftab += o.ftab;
    return *this;
}

std::array<int, 10> CListeAfsnit::Positioner(CUdskrift& u, const Skabelon& s, int gruppering)
{
    std::array<int, 10> p{};
    const int W = u.PrintableWidth();
    p[0] = gruppering == 0 ? 0 : gruppering == 1 ? u.TextWidth(" ") : u.TextWidth("  ");
    p[1] = p[0] + u.TextWidth(kNummer);
    const int a = u.TextWidth(s.beloeb);
    const int sidste = 3 + s.kolonner - 2; // the last column ends at the printable width
    if (W > u.TextWidth(s.proeveLinje) + s.kolonner * a) {
        // Wide page: the amount columns stand one amount width apart, back from the right edge.
        p[2] = W - s.kolonner * a - u.TextWidth(kDato);
        p[3] = p[2] + u.TextWidth(s.foersteKolonne);
        for (int i = 4; i <= sidste; ++i)
            p[static_cast<size_t>(i)] = p[static_cast<size_t>(i - 1)] + a;
    } else {
        // Narrow page: the space right of the date column is shared out in equal steps.
        p[2] = p[1] + u.TextWidth(kNavn);
        const int start = p[2] + u.TextWidth(kDatoKolonne);
        const double trin = (W - start) * s.trin;
        p[3] = static_cast<int>(start + trin);
        for (int i = 4; i <= sidste; ++i)
            p[static_cast<size_t>(i)] = static_cast<int>(p[static_cast<size_t>(i - 1)] + trin);
    }
    return p;
}

int CListeAfsnit::BeloebStart(CUdskrift& u, const std::array<int, 10>& p)
{
    return p[2] + u.TextWidth(kDatoKolonne);
}

void CListeAfsnit::TilpasBeloeb(CUdskrift& u, const Skabelon& s, int art, std::array<int, 10>& p)
{
    const int W = u.PrintableWidth();
    const int sidste = 3 + s.kolonner - 2;
    // What column k (3 = the first, sidste + 1 = the one ending at the right edge) must
    // hold: the widest amount and its words in the column header.
    auto behov = [&](int k) {
        int bredde = u.AmountWidth(CUdskrift::kBredesteBeloeb);
        for (const HovedStykke& h : HovedStykker(art))
            if (!h.venstre && (h.p == k || (h.p < 0 && k == sidste + 1)))
                bredde = std::max(bredde, u.AmountWidth(h.tekst + 1));
        return bredde;
    };
    auto kant = [&](int k) { return k > sidste ? W : p[static_cast<size_t>(k)]; };
    // The first amount keeps clear of the dates, every other one of the amount before it.
    auto passer = [&] {
        if (kant(3) - behov(3) < BeloebStart(u, p))
            return false;
        const int mellemrum = u.AmountWidth(" ");
        for (int k = 4; k <= sidste + 1; ++k)
            if (kant(k) - kant(k - 1) < behov(k) + mellemrum)
                return false;
        return true;
    };
    if (u.FitTableFont(passer))
        return;
    int trin = 0;
    for (int k = 4; k <= sidste + 1; ++k)
        trin = std::max(trin, behov(k) + u.AmountWidth(" "));
    for (int k = sidste; k >= 3; --k)
        p[static_cast<size_t>(k)] = W - (sidste + 1 - k) * trin;
    p[2] = std::min(p[2], p[3] - behov(3) - u.TextWidth(kDatoKolonne));
}

std::string CListeAfsnit::KortDato(const CDato& dato)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d-%02d", dato.Dag(), dato.Maaned(), ((dato.Aar() % 100) + 100) % 100);
    return buf;
}

CAktivTabel::Orden CListeAfsnit::Orden(int gruppering)
{
    // Within a main group the subgroups come one after the other, so that every
    // subgroup has one heading and one total.
    if (gruppering == 2)
        return CAktivTabel::Orden::HovedgrpUndergrpNr;
    if (gruppering == 1)
        return CAktivTabel::Orden::HovedgrpNr;
    return CAktivTabel::Orden::Nr;
}

bool CListeAfsnit::Medtages(const CRapportKontekst&, const CAktiv&, const std::vector<CAktion>&) const
{
    return true;
}

void CListeAfsnit::SkrivKolonneHoved(Koersel& r)
{
    for (const HovedStykke& s : HovedStykker(KolonneHovedArt())) {
        if (s.p < 0)
            r.u.WriteLine(s.tekst, r.side, r.maalside, 0);
        else if (s.venstre)
            r.u.WriteLine(s.tekst, r.side, r.maalside, r.p[static_cast<size_t>(s.p)],
                          r.p[static_cast<size_t>(s.p + 1)]);
        else
            r.u.WriteLine(s.tekst, r.side, r.maalside, 0, r.p[static_cast<size_t>(s.p)]);
    }
    r.u.Advance(0.5);
}

void CListeAfsnit::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    Koersel r(k, u, side, maalside);
    const int gruppering = k.valg.gruppering;
    r.p = Positioner(u, Skabeloner(), gruppering);
    TilpasBeloeb(u, Skabeloner(), KolonneHovedArt(), r.p);
    r.beloebStart = BeloebStart(u, r.p);
    SkrivKolonneHoved(r);
    u.SetHeaderColumns(KolonneHovedArt(), r.p);
    if (m_tabel) {
        std::vector<CTabelKolonne> kolonner =
            AktivTabelKolonner(gruppering != RapportValg::Aktiver, gruppering == RapportValg::GrupperOgUndergrupper);
        kolonner.push_back({DatoNavn(), CTabelCelle::Art::Dato});
        for (const std::string& navn : KolonneNavne())
            kolonner.push_back({navn, CTabelCelle::Art::Beloeb});
        m_tabel->Start(RapportValg::RapportNavn(k.valg.rapport), std::move(kolonner));
    }

    const std::vector<CAktiv> aktiver = Udvalg(k, r.tabel);

    auto taget = [&](const CAktiv& a) {
        if (gruppering == RapportValg::Aktiver)
            return k.AktivValgt(a.id);
        return a.hovedgrp == -1 || k.HovedgruppeValgt(a.hovedgrp);
    };
    const int W = u.PrintableWidth();
    const int ind = u.TextWidth(" ");

    Del liste;
    bool kategoriSkrevet = false;
    for (int kategori = 0; kategori < 3; ++kategori) {
        bool iGang = false;
        Del kategoriSum;

        // The main group and, under grouping 2, the subgroup being printed.
        bool iHoved = false;
        int hoved = -1;
        Del hovedSum;
        bool iUnder = false;
        int under = -1;
        const CGruppe* underGruppe = nullptr;
        Del underSum;

        auto slutUnder = [&] {
            if (iUnder && underGruppe) {
                u.RuleSpan(side, maalside, r.beloebStart, W, true);
                SkrivSum(r, ind, underGruppe->navn, kIaltPrikker, underSum);
                TabelRaekke(r, {}, underGruppe->navn + " ialt", {}, underSum);
            }
            r.under.clear();
            iUnder = false;
            underGruppe = nullptr;
            underSum = Del();
        };
        auto slutHoved = [&] {
            slutUnder();
            if (iHoved) {
                const CGruppe* g = hoved == -1 ? nullptr : r.grupper.Find(hoved);
                u.RuleSpan(side, maalside, r.beloebStart, W, true);
                SkrivSum(r, 0, g ? g->navn : kUdenforHovedgrupperne, kIaltPrikker, hovedSum);
                TabelRaekke(r, {}, (g ? g->navn : kUdenforHovedgrupperne) + std::string(" ialt"), {}, hovedSum);
                u.Advance(0.25);
            }
            r.hoved.clear();
            iHoved = false;
            hovedSum = Del();
        };

        for (const CAktiv& a : aktiver) {
            if (!taget(a) || r.grupper.Kategori(a) != kategori)
                continue;
            const std::vector<CAktion> aktioner = LaesAktioner(r.tabel.Aktioner(), a.id);
            if (!Medtages(k, a, aktioner))
                continue;

            if (!iGang) {
                if (kategoriSkrevet)
                    u.Advance(0.5);
                u.WriteLine(kKategoriOverskrift[kategori], side, maalside, 0);
                u.Advance(0.5);
                iGang = kategoriSkrevet = true;
                r.kategori = kKategoriNavn[kategori];
            }
            int xNr = r.p[0];
            if (gruppering != RapportValg::Aktiver) {
                if (iHoved && a.hovedgrp != hoved)
                    slutHoved();
                if (iUnder && a.undergrp != under)
                    slutUnder();
                if (!iHoved) {
                    const CGruppe* g = a.hovedgrp == -1 ? nullptr : r.grupper.Find(a.hovedgrp);
                    u.WriteLine(UdenTab(g ? g->navn : kUdenforHovedgrupperne), side, maalside, 0);
                    r.hoved = g ? g->navn : kUdenforHovedgrupperne;
                    iHoved = true;
                    hoved = a.hovedgrp;
                }
                if (gruppering == RapportValg::GrupperOgUndergrupper) {
                    if (!iUnder) {
                        iUnder = true;
                        under = a.undergrp;
                        underGruppe = r.grupper.Find(a.undergrp);
                        if (underGruppe) {
                            u.WriteLine(UdenTab(underGruppe->navn), side, maalside, ind);
                            r.under = underGruppe->navn;
                        }
                    }
                    if (!underGruppe)
                        xNr = r.p[0] - ind;
                }
            }

            const Del aktivSum = SkrivAktiv(r, a, aktioner, xNr);
            underSum += aktivSum;
            hovedSum += aktivSum;
            kategoriSum += aktivSum;
        }
        slutHoved();

        if (iGang) {
            u.Advance(0.25);
            liste += kategoriSum;
            u.Advance(0.5);
            SkrivSum(r, 0, kKategoriOverskrift[kategori], " IALT", kategoriSum);
            TabelRaekke(r, {}, kKategoriOverskrift[kategori] + std::string(" IALT"), {}, kategoriSum);
        }
    }
    u.Advance(1);
    SkrivSum(r, 0, "Ialt", "", liste);
    r.kategori.clear();
    TabelRaekke(r, {}, "Ialt", {}, liste);
}

CListeAfsnit::Del CListeAfsnit::Beregn(Koersel& r, const CAktiv& del)
{
    Del d;
    d.beloeb = AktivBeloeb::For(r.tabel.Afskrivninger(), r.tabel.Aktioner(), del, r.k.periode);
    d.fsolgt = del.fsolgt;
    d.ftab = del.ftab;
    if (BrugerSamletAfskrivning()) {
        CAfskrivTabel& afskriv = r.tabel.Afskrivninger();
        if (afskriv.SeekAktiv(del.id)) {
            while (!afskriv.IsEOF()) {
                CAfskrivLinje l;
                afskriv.ReadRow(l);
                if (l.aktivid != del.id)
                    break;
                d.samletAfskriv += l.antal * l.afskriv;
                afskriv.MoveNext();
            }
        }
        afskriv.Close();
    }
    return d;
}

CListeAfsnit::Del CListeAfsnit::SkrivAktiv(Koersel& r, const CAktiv& aktiv, const std::vector<CAktion>& aktioner,
                                           int xNr)
{
    // The parts: the asset itself, then each sub-asset made by one of its actions before
    // the end of the period, in the order the actions are stored.
    std::vector<std::pair<CAktiv, const char*>> dele;
    dele.emplace_back(aktiv, nullptr);
    for (const CAktion& handling : aktioner) {
        if (handling.refid == CAktion::kIngenRef || handling.tid.Dage() >= r.k.periode.slut.Dage())
            continue;
        CAktiv under;
        if (r.tabel.ReadRow(handling.refid, under))
            dele.emplace_back(std::move(under),
                              handling.type == CAktion::Nyanskaffelse ? " + nyanskaffelse" : " + opskrivning");
    }

    const std::string nr = std::to_string(aktiv.nr);
    const int mellemrum = r.u.TextWidth(" ");
    Del sum;
    for (const auto& [del, tekst] : dele) {
        const Del d = Beregn(r, del);
        SkrivLinje(r, xNr, nr, UdenTab(tekst ? tekst : aktiv.navn), r.p[2] - mellemrum, KortDato(LinjeDato(del, aktiv)),
                   d);
        TabelRaekke(r, CTabelCelle::Antal(aktiv.nr), tekst ? aktiv.navn + tekst : aktiv.navn,
                    CTabelCelle::Dato(LinjeDato(del, aktiv)), d);
        sum += d;
    }
    if (dele.size() > 1) {
        r.u.RuleSpan(r.side, r.maalside, r.beloebStart, r.u.PrintableWidth(), true);
        SkrivLinje(r, xNr, nr, Etiket(r.u, aktiv.navn, " ialt", r.beloebStart - r.p[1] - mellemrum),
                   r.beloebStart - mellemrum, "", sum);
        TabelRaekke(r, CTabelCelle::Antal(aktiv.nr), aktiv.navn + " ialt", {}, sum);
    }
    return sum;
}

// One line of a part or of an asset's parts together: number, text, date (when there is
// one) and the amount columns. A text that does not end before graense takes lines of
// its own under the number, and the date and amounts follow on the line after it.
void CListeAfsnit::SkrivLinje(Koersel& r, int xNr, const std::string& nr, const std::string& tekst, int graense,
                              const std::string& dato, const Del& d)
{
    r.u.FitLine(r.side, r.maalside, (r.u.LabelLines(tekst, r.p[1], graense) + 1) * r.u.LineHeight());
    r.u.WriteLine(nr, r.side, r.maalside, xNr, r.p[1]);
    r.u.WriteLabel(tekst, r.side, r.maalside, r.p[1], graense);
    if (!dato.empty())
        r.u.WriteLine(dato, r.side, r.maalside, r.p[2], r.p[3]);
    SkrivBeloeb(r, Kolonner(d), "", 0);
}

// A total: its label at x, kept clear of the amount columns, and the sums.
void CListeAfsnit::SkrivSum(Koersel& r, int x, const std::string& navn, const std::string& hale, const Del& d)
{
    const std::string etiket = Etiket(r.u, navn, hale, r.beloebStart - x - r.u.TextWidth(" "));
    SkrivBeloeb(r, Kolonner(d), etiket, x);
}

// The amount columns of one printed line, each right-aligned at its column's edge; the
// last ends the line. The line's left text, if any, stands at x before them (or on
// lines of its own above them when it does not fit there).
void CListeAfsnit::SkrivBeloeb(Koersel& r, const std::vector<double>& v, const std::string& foerste, int x)
{
    if (!foerste.empty()) {
        const int graense = r.beloebStart - r.u.TextWidth(" ");
        r.u.FitLine(r.side, r.maalside, (r.u.LabelLines(foerste, x, graense) + 1) * r.u.LineHeight());
        r.u.WriteLabel(foerste, r.side, r.maalside, x, graense);
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const bool sidste = i + 1 == v.size();
        const int kant = sidste ? CUdskrift::kLinjeSlut : r.p[3 + i];
        r.u.WriteLine("\t" + r.fmt.Format(v[i]), r.side, r.maalside, 0, kant);
    }
}

void CListeAfsnit::TabelRaekke(Koersel& r, const CTabelCelle& nr, const std::string& navn, const CTabelCelle& dato,
                               const Del& d)
{
    if (!m_tabel)
        return;
    const int gruppering = r.k.valg.gruppering;
    std::vector<CTabelCelle> celler = {CTabelCelle::Tekst(r.kategori)};
    if (gruppering != RapportValg::Aktiver)
        celler.push_back(CTabelCelle::Tekst(r.hoved));
    if (gruppering == RapportValg::GrupperOgUndergrupper)
        celler.push_back(CTabelCelle::Tekst(r.under));
    celler.push_back(nr);
    celler.push_back(CTabelCelle::Tekst(navn));
    celler.push_back(dato);
    for (double v : Kolonner(d))
        celler.push_back(CTabelCelle::Beloeb(v));
    m_tabel->Raekke(std::move(celler));
}
