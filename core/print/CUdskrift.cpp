#include "print/CUdskrift.h"

#include "print/CPageRecorder.h"
#include "print/Utf8Text.h"

#include <algorithm>

namespace {
// A column header piece: a right-aligned text ending at a position, a left-aligned text
// starting at one, or the right-aligned text that ends the printed line.
enum class Stykke { Hoejre, Venstre, Slut };

struct HovedStykke {
    Stykke art;
    int p;
    const char* tekst;
};

struct KolonneHoved {
    int kind;
    std::vector<HovedStykke> stykker;
};

const std::vector<KolonneHoved>& KolonneHoveder()
{
    using enum Stykke;
    static const std::vector<KolonneHoved> hoveder = {
        {1, {{Hoejre, 1, "\tDebet"}, {Hoejre, 2, "\tBeløb   "}, {Slut, 0, "\tKredit"}}},
        {2,
         {{Hoejre, 3, "\tanskaffelses-"},
          {Hoejre, 4, "\topskrivning"},
          {Hoejre, 5, "\taf-/nedskre-"},
          {Hoejre, 6, "\tperiodens "},
          {Slut, 0, "\tbogført vær-"},
          {Venstre, 2, "købsdato"},
          {Hoejre, 3, "\tsum ultimo"},
          {Hoejre, 4, "\tultimo"},
          {Hoejre, 5, "\tvet primo "},
          {Hoejre, 6, "\taf-/nedskriv."},
          {Slut, 0, "\tdi ultimo"}}},
        {4,
         {{Hoejre, 3, "\tanskaffel-"},
          {Hoejre, 4, "\topskriv-"},
          {Hoejre, 5, "\tperiodens "},
          {Slut, 0, "\tbogført vær-"},
          {Venstre, 2, "købsdato"},
          {Hoejre, 3, "\tsessum"},
          {Hoejre, 4, "\tning"},
          {Hoejre, 5, "\taf-/nedskriv."},
          {Slut, 0, "\tdi ultimo"}}},
        {5,
         {{Venstre, 2, "salgs-"},
          {Hoejre, 3, "\tanskaffelses-"},
          {Hoejre, 4, "\tsamlet"},
          {Hoejre, 5, "\tperiodens"},
          {Hoejre, 6, "\tsamlet"},
          {Hoejre, 7, "\tbogført vær-"},
          {Hoejre, 8, "\tsalgs-"},
          {Slut, 0, "\ttab (-)/"},
          {Venstre, 2, "dato"},
          {Hoejre, 3, "\tsum v/afgang"},
          {Hoejre, 4, "\topskriv"},
          {Hoejre, 5, "\tafskriv."},
          {Hoejre, 6, "\tafskriv."},
          {Hoejre, 7, "\tdi v/salg"},
          {Hoejre, 8, "\tpris"},
          {Slut, 0, "\tgevinst"}}},
        // The second line of the tax header has no closing piece: the position stays.
        {6,
         {{Hoejre, 2, "\tprimo"},
          {Hoejre, 3, "\tsalg"},
          {Hoejre, 4, "\tkøb"},
          {Hoejre, 5, "\tværdi-"},
          {Hoejre, 6, "\ttab til"},
          {Hoejre, 7, "\tgevinst til"},
          {Hoejre, 8, "\tafskrivning"},
          {Slut, 0, "\tultimo"},
          {Hoejre, 5, "\tregulering"},
          {Hoejre, 6, "\tfradrag"},
          {Hoejre, 7, "\tbeskatning"}}},
        {7,
         {{Hoejre, 2, "\tbogført vær-"},
          {Hoejre, 3, "\tskattemæssig"},
          {Hoejre, 4, "\tforskel"},
          {Slut, 0, "\tudskudt skat"},
          {Hoejre, 2, "\tdi ultimo"},
          {Hoejre, 3, "\tværdi ultimo"},
          {Hoejre, 4, "\tultimo"},
          {Slut, 0, "\tultimo"}}},
    };
    return hoveder;
}

// The largest k from fra to til for which passer(k) holds, where passer(fra) counts as
// true and passer(k) holds for every k below one for which it holds (a longer piece of a
// text is never narrower). Doubling from fra, then halving: the work follows how much of
// the text fits, not how long the text is.
template <class Passer> size_t SidstePasser(size_t fra, size_t til, Passer passer)
{
    size_t ja = fra;
    size_t nej = til + 1;
    for (size_t skridt = 1;; skridt *= 2) {
        const size_t k = fra + skridt;
        if (k >= til) {
            if (til > ja && passer(til))
                return til;
            nej = til;
            break;
        }
        if (!passer(k)) {
            nej = k;
            break;
        }
        ja = k;
    }
    while (nej - ja > 1) {
        const size_t k = ja + (nej - ja) / 2;
        (passer(k) ? ja : nej) = k;
    }
    return ja;
}

std::string UdenCr(const std::string& tekst)
{
    std::string ud;
    ud.reserve(tekst.size());
    for (size_t i = 0; i < tekst.size(); ++i)
        if (!(tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n'))
            ud += tekst[i];
    return ud;
}

// Hyphenation only when the last space lies further back than this many characters;
// a shorter word moves whole to the next line.
constexpr size_t kMaxOrdRest = 14;
} // namespace

CUdskrift::CUdskrift(IPageDevice& enhed, const PageSetup& opsaetning, bool sidenumre)
    : m_enhed(enhed), m_sidenumre(sidenumre)
{
    m_punkter = opsaetning.fontPoints;
    m_enhed.SetFonts(opsaetning.fontFace, opsaetning.fontPoints, opsaetning.fontPoints + 2);
    m_tegnHoejde = m_enhed.CharHeight(PageFont::Normal);
    m_overskriftHoejde = m_enhed.CharHeight(PageFont::Heading);
    m_linieHoejde = static_cast<int>(1.1 * m_tegnHoejde);

    // Margins go through a whole number of device units per millimetre, so the same
    // settings give the same margins on every device of a resolution.
    m_sideBredde = m_enhed.PageWidth();
    m_sideHoejde = m_enhed.PageHeight();
    const int breddeMm = m_enhed.PageWidthMm();
    const int hoejdeMm = m_enhed.PageHeightMm();
    const int lodretPrMm = hoejdeMm > 0 ? m_sideHoejde / hoejdeMm : 0;
    const int vandretPrMm = breddeMm > 0 ? m_sideBredde / breddeMm : 0;
    m_top = lodretPrMm * opsaetning.topMm;
    m_bund = lodretPrMm * opsaetning.bottomMm;
    m_venstre = vandretPrMm * opsaetning.leftMm;
    m_hoejre = vandretPrMm * opsaetning.rightMm;
    // The page number stands in a footer band of 1.5 character heights above the bottom margin.
    m_bundUdvidet = static_cast<int>(m_bund + 1.5 * m_tegnHoejde);

    m_beloebX = PrintableWidth() - TextWidth("+ -123.456.789,00");
}

CUdskrift::CUdskrift(CPageRecorder& optager, const PageSetup& opsaetning, bool sidenumre, AlleSider)
    : CUdskrift(static_cast<IPageDevice&>(optager), opsaetning, sidenumre)
{
    m_optager = &optager;
}

void CUdskrift::SetHeaderColumns(int kind, const std::array<int, 10>& positioner)
{
    m_kolonneHoved = kind;
    m_positioner = positioner;
}

int CUdskrift::TextWidth(const std::string& tekst)
{
    return m_enhed.TextWidth(Skrift(), tekst);
}

int CUdskrift::AmountWidth(const std::string& tekst)
{
    return TextWidth(tekst);
}

bool CUdskrift::FitTableFont(const std::function<bool()>& passer)
{
    bool passede = false;
    for (int punkter = m_punkter; punkter >= kMindsteTabelPunkter; --punkter) {
        m_beloebPunkter = punkter < m_punkter ? punkter : 0;
        m_enhed.SetAmountPoints(punkter);
        if (passer()) {
            passede = true;
            break;
        }
    }
    if (!passede && m_punkter > kMindsteTabelPunkter) {
        m_beloebPunkter = kMindsteTabelPunkter;
        m_enhed.SetAmountPoints(kMindsteTabelPunkter);
    }
    // The table's lines are as high as its letters; the amount column follows its size.
    m_linieHoejde = static_cast<int>(1.1 * m_enhed.CharHeight(Skrift()));
    m_beloebX = PrintableWidth() - TextWidth("+ -123.456.789,00");
    return passede;
}

bool CUdskrift::Tegnes(int side, int maalside)
{
    if (m_optager) {
        m_optager->SelectPage(side);
        return true;
    }
    return side == maalside;
}

void CUdskrift::Tegn(int x, int y, const std::string& tekst)
{
    if (!tekst.empty())
        m_enhed.DrawText(Skrift(), m_venstre + x, m_top + y, tekst);
}

void CUdskrift::WriteTitle(const std::string& tekst, bool tegn)
{
    // A title wider than the page breaks between its words, so that its end (the
    // period's last day) is printed too.
    std::vector<std::string> linier;
    std::string linie;
    size_t i = 0;
    while (i < tekst.size()) {
        const size_t mellemrum = tekst.find(' ', i);
        const std::string ord = tekst.substr(i, mellemrum == std::string::npos ? std::string::npos : mellemrum - i);
        const std::string laengere = linie.empty() ? ord : linie + " " + ord;
        if (!linie.empty() && m_enhed.TextWidth(PageFont::Heading, laengere) > PrintableWidth()) {
            linier.push_back(linie);
            linie = ord;
        } else {
            linie = laengere;
        }
        i = mellemrum == std::string::npos ? tekst.size() : mellemrum + 1;
    }
    linier.push_back(linie);
    const int trin = static_cast<int>(1.2 * m_overskriftHoejde);
    for (const std::string& l : linier) {
        if (tegn && !l.empty()) {
            if (m_optager)
                m_optager->SelectPage(1);
            m_enhed.DrawText(PageFont::Heading, m_venstre, m_top + m_y, l);
        }
        m_y += trin;
    }
}

void CUdskrift::WriteLine(const std::string& tekst, int& side, int maalside, int x, int hoejreKant, bool ombryd)
{
    const size_t tab = tekst.find('\t');
    const bool harTab = tab != std::string::npos;
    std::string felt0 = harTab ? tekst.substr(0, tab) : tekst;
    std::string felt1;
    if (harTab) {
        const size_t naesteTab = tekst.find('\t', tab + 1);
        felt1 = tekst.substr(tab + 1, naesteTab == std::string::npos ? std::string::npos : naesteTab - tab - 1);
    }

    const int bredde = PrintableWidth() - 5 - x;
    const int slut = hoejreKant == kLinjeSlut ? PrintableWidth() : hoejreKant;
    const int foranHoejre = felt1.empty() ? bredde : slut - TextWidth(felt1) - TextWidth(" ") - x;

    // Field 0 over several lines: wrapped where asked, or where it would not fit.
    // Either field 1 stands level with its last line, or (egneLinier) the lines are the
    // left text's own and field 1 comes on the line after them.
    std::vector<std::string> linier;
    bool egneLinier = false;
    if (harTab && ombryd) {
        felt0 = UdenCr(felt0);
        linier = WrapLines(felt0, std::min(bredde, foranHoejre));
    } else if (!harTab && TextWidth(felt0) > PrintableWidth() - x) {
        linier = WrapLines(felt0, PrintableWidth() - x);
    } else if (harTab && TextWidth(felt0) > std::min(bredde, foranHoejre)) {
        linier = WrapLines(felt0, bredde);
        egneLinier = !felt1.empty();
    }
    const int flere = linier.empty() ? 0 : static_cast<int>(linier.size()) - (egneLinier ? 0 : 1);
    FitLine(side, maalside, (flere + 1) * m_linieHoejde);

    const bool tegn = Tegnes(side, maalside);
    if (tegn) {
        if (linier.empty()) {
            Tegn(x, m_y, felt0);
        } else {
            for (size_t i = 0; i < linier.size(); ++i)
                Tegn(x, m_y + static_cast<int>(i) * m_linieHoejde, linier[i]);
        }
    }
    // Every run moves the same way, drawn or not, so that field 1 stands where it
    // belongs and the next line follows the whole text.
    m_y += flere * m_linieHoejde;
    if (tegn && harTab && !felt1.empty())
        m_enhed.DrawRightAligned(Skrift(), m_venstre + slut - TextWidth(felt1), m_top + m_y, m_venstre + slut, felt1);
    if (hoejreKant == kLinjeSlut)
        m_y += m_linieHoejde;
}

int CUdskrift::LabelLines(const std::string& tekst, int x, int graense)
{
    if (TextWidth(tekst) <= graense - x)
        return 0;
    return WrapCount(tekst, PrintableWidth() - 5 - x);
}

void CUdskrift::WriteLabel(const std::string& tekst, int& side, int maalside, int x, int graense)
{
    const int n = LabelLines(tekst, x, graense);
    if (n == 0) {
        WriteLine(tekst, side, maalside, x, PrintableWidth());
        return;
    }
    FitLine(side, maalside, (n + 1) * m_linieHoejde);
    const std::vector<std::string> linier = WrapLines(tekst, PrintableWidth() - 5 - x);
    if (Tegnes(side, maalside))
        for (size_t i = 0; i < linier.size(); ++i)
            Tegn(x, m_y + static_cast<int>(i) * m_linieHoejde, linier[i]);
    m_y += n * m_linieHoejde;
}

void CUdskrift::Advance(double faktor)
{
    m_y = static_cast<int>(m_linieHoejde * faktor + m_y);
}

void CUdskrift::FitLine(int& side, int maalside, int hoejde)
{
    TegnSidenummer(side, maalside);
    // The header block itself never breaks the page: on a page too small for it that
    // would repeat the block without end.
    if (m_y + hoejde >= PrintableHeight() && !m_iKolonneHoved) {
        ++side;
        m_y = 0;
        TegnSidenummer(side, maalside);
        SkrivKolonneHoved(side, maalside);
    }
}

// A page shows its number once, from the first call that lands on it; a page reached
// by the last line of a report is numbered too.
void CUdskrift::TegnSidenummer(int side, int maalside)
{
    if (!m_sidenumre || m_nummereretSide == side || !Tegnes(side, maalside))
        return;
    m_nummereretSide = side;
    const std::string nummer = std::to_string(side);
    const int x = m_venstre + (PrintableWidth() - m_enhed.TextWidth(PageFont::Normal, nummer)) / 2;
    const int y = m_sideHoejde - m_bund - m_tegnHoejde;
    m_enhed.DrawText(PageFont::Normal, x, y, nummer);
}

void CUdskrift::SkrivKolonneHoved(int& side, int maalside)
{
    const auto& hoveder = KolonneHoveder();
    const auto hoved = std::find_if(hoveder.begin(), hoveder.end(),
                                    [this](const KolonneHoved& h) { return h.kind == m_kolonneHoved; });
    if (hoved == hoveder.end())
        return;
    m_iKolonneHoved = true;
    for (const HovedStykke& s : hoved->stykker) {
        switch (s.art) {
        case Stykke::Hoejre:
            WriteLine(s.tekst, side, maalside, 0, m_positioner[s.p]);
            break;
        case Stykke::Venstre:
            WriteLine(s.tekst, side, maalside, m_positioner[s.p], m_positioner[s.p + 1]);
            break;
        case Stykke::Slut:
            WriteLine(s.tekst, side, maalside, 0, kLinjeSlut);
            break;
        }
    }
    m_iKolonneHoved = false;
    // A block whose last line has no closing piece leaves the position on that
    // line; on a new page nothing else shares it, so move past it before the
    // report's own lines would print over it.
    if (!hoved->stykker.empty() && hoved->stykker.back().art != Stykke::Slut)
        Advance(1);
    Advance(0.5);
}

void CUdskrift::Rule(int& side, int maalside)
{
    FitLine(side, maalside, m_linieHoejde);
    if (m_y == 0)
        return;
    if (Tegnes(side, maalside)) {
        const int y = m_top + m_y + m_linieHoejde / 2;
        m_enhed.DrawLine(m_venstre, y, m_venstre + PrintableWidth(), y);
    }
    m_y += m_linieHoejde;
}

void CUdskrift::RuleSpan(int& side, int maalside, int x1, int x2, bool flush)
{
    FitLine(side, maalside, m_linieHoejde);
    if (m_y == 0)
        return;
    const int luft = static_cast<int>(0.1 * m_linieHoejde);
    m_y += luft;
    if (Tegnes(side, maalside)) {
        const int y = m_top + m_y + (flush ? 0 : m_linieHoejde / 4);
        m_enhed.DrawLine(m_venstre + x1, y, m_venstre + x2, y);
    }
    m_y += luft;
}

std::string CUdskrift::FitLabel(const std::string& navn, const std::string& hale, int graense)
{
    const std::string tekst = navn + hale;
    if (TextWidth(tekst) <= graense)
        return tekst;
    // Too long for its place, the label takes lines of its own, where leader dots lead nowhere.
    const size_t sidste = hale.find_last_not_of('.');
    return navn + (sidste == std::string::npos ? std::string() : hale.substr(0, sidste + 1));
}

std::string CUdskrift::FitText(const std::string& tekst, int graense)
{
    const std::vector<size_t> starts = Utf8Starts(tekst);
    const size_t n =
        SidstePasser(0, starts.size() - 1, [&](size_t k) { return TextWidth(tekst.substr(0, starts[k])) <= graense; });
    return tekst.substr(0, starts[n]);
}

int CUdskrift::WrapCount(const std::string& tekst, int bredde)
{
    return static_cast<int>(WrapLines(tekst, bredde).size());
}

std::vector<std::string> CUdskrift::WrapLines(const std::string& raaTekst, int bredde)
{
    const std::string tekst = UdenCr(raaTekst);
    if (tekst.find('\n') == std::string::npos && TextWidth(tekst) < bredde)
        return {tekst};

    const std::vector<size_t> starts = Utf8Starts(tekst);
    const size_t n = starts.size() - 1;
    auto stykke = [&](size_t fra, size_t til) { return tekst.substr(starts[fra], starts[til] - starts[fra]); };

    std::vector<std::string> linier;
    size_t d = 0;
    while (d < n) {
        // The characters that fit, up to a line break.
        const size_t passer = SidstePasser(d, n, [&](size_t k) { return TextWidth(stykke(d, k)) < bredde; });
        size_t i = d;
        size_t sidsteMellemrum = n;
        while (i < passer && tekst[starts[i]] != '\n') {
            if (tekst[starts[i]] == ' ')
                sidsteMellemrum = i;
            ++i;
        }
        if (i == n) {
            linier.push_back(stykke(d, n));
            d = n;
        } else if (tekst[starts[i]] == '\n') {
            linier.push_back(stykke(d, i));
            d = i + 1;
        } else if (sidsteMellemrum == n || i - sidsteMellemrum > kMaxOrdRest) {
            size_t j = i;
            while (j > d && TextWidth(stykke(d, j) + "-") >= bredde)
                --j;
            if (j > d) {
                linier.push_back(stykke(d, j) + "-");
                d = j;
            } else {
                // Not even one character and the hyphen fit: the line takes what fits,
                // at least one character, so that the text always comes to an end.
                j = std::max(i, d + 1);
                linier.push_back(stykke(d, j));
                d = j;
            }
        } else {
            linier.push_back(stykke(d, sidsteMellemrum + 1));
            d = sidsteMellemrum + 1;
        }
    }
    if (linier.empty())
        linier.emplace_back();
    return linier;
}
