#pragma once

#include "print/IPageDevice.h"
#include "print/PageSetup.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CPageRecorder;

// The page writer every report prints through. It knows the report font and the page
// margins, keeps the current line position, breaks pages, repeats the report's column
// header at the top of every further page and writes the page number in the footer.
// Reports hand it one piece of a line at a time (a left text and, after a TAB, a
// right-aligned text); the writer decides whether the piece fits, where it goes and
// whether it is drawn. Only what falls on the target page is drawn, but the line
// position moves the same way on every run, so a counting run and every drawing run
// lay out identical pages.
//
// The caller owns the page counter (1 at the start of a run, raised by the writer at
// every page break) and the target page (-1 to draw nothing).
class CUdskrift {
public:
    static constexpr int kIngenKolonneHoved = -1;
    static constexpr int kLinjeSlut = -1;

    // The widest amount a report's column must hold, and the smallest size a table is set in.
    static constexpr const char* kBredesteBeloeb = "-99.999.999,99";
    static constexpr int kMindsteTabelPunkter = 7;

    // Chooses recording mode.
    struct AlleSider {};

    CUdskrift(IPageDevice& enhed, const PageSetup& opsaetning, bool sidenumre);
    // Recording mode: every page is drawn into the recording, each drawing on the page it
    // falls on, so one run records what each per-page run would draw; the target pages
    // handed to the calls are not looked at. A drawn title belongs to page 1.
    CUdskrift(CPageRecorder& optager, const PageSetup& opsaetning, bool sidenumre, AlleSider);

    // The column header block (kind 1, 2, 4, 5, 6 or 7) that starts every page after the
    // first; reports set it after printing their own header on page 1.
    void SetHeaderColumns(int kind, const std::array<int, 10>& positioner);

    // The report title in the heading font at the left margin, without a page-fit check;
    // a title wider than the page goes on over more lines.
    void WriteTitle(const std::string& tekst, bool tegn);
    // One piece of a printed line at x (from the left margin). hoejreKant is where the
    // right-aligned text after the TAB ends; kLinjeSlut means the printable width and ends
    // the printed line. With ombryd the left text is word-wrapped in the room left of the
    // right-aligned text, which stands level with its last line. Nothing is cut: a left
    // text that does not fit before the right-aligned one takes lines of its own (wrapped
    // at the printable width) with the right-aligned text on the line after, and a text
    // without TAB wider than the page is wrapped.
    void WriteLine(const std::string& tekst, int& side, int maalside, int x, int hoejreKant = kLinjeSlut,
                   bool ombryd = false);
    // A label at x that must end before graense, where a table's amounts begin: the
    // number of lines it takes of its own when it does not fit there (0 when it does).
    int LabelLines(const std::string& tekst, int x, int graense);
    // Writes such a label: as a piece of the current line when it fits (the position
    // stays), else on lines of its own wrapped at the printable width, the position then
    // on the line after them, where the amounts follow. The caller keeps the lines
    // together with FitLine((LabelLines + 1) x LineHeight) first.
    void WriteLabel(const std::string& tekst, int& side, int maalside, int x, int graense);
    void Advance(double faktor);
    // A full-width line; never at the top of a page.
    void Rule(int& side, int maalside);
    // A short sum line from x1 to x2; flush puts it right under the text above.
    void RuleSpan(int& side, int maalside, int x1, int x2, bool flush);
    // Breaks the page when hoejde no longer fits below the current position, and numbers
    // the page being drawn.
    void FitLine(int& side, int maalside, int hoejde);

    int PrintableWidth() const { return m_sideBredde - m_venstre - m_hoejre; }
    int PrintableHeight() const { return m_sideHoejde - m_top - m_bundUdvidet; }
    // Where a full-width amount column starts.
    int AmountColumnX() const { return m_beloebX; }
    int TextWidth(const std::string& tekst);

    // A table too wide for the page: from here on the whole table — names, labels,
    // column words and amounts alike, in the table font — is set in the largest size, from
    // the report font down to 7 points, at which passer says its columns hold it, with
    // lines of that size; passer measures with TextWidth. A table that fits in the report
    // font changes nothing. False when not even 7 points do; 7 points stay set then.
    bool FitTableFont(const std::function<bool()>& passer);
    // Width of a text in the table's font (the same as TextWidth).
    int AmountWidth(const std::string& tekst);
    // Points of the table font; 0 while the table is in the report font.
    int AmountPoints() const { return m_beloebPunkter; }
    int LineHeight() const { return m_linieHoejde; }
    // The current position, from the top of the page body.
    int Y() const { return m_y; }
    int TopMargin() const { return m_top; }
    int LeftMargin() const { return m_venstre; }
    int BottomMargin() const { return m_bund; }

    // The lines of a word-wrapped text at the width (CR LF read as one line break).
    std::vector<std::string> WrapLines(const std::string& tekst, int bredde);
    int WrapCount(const std::string& tekst, int bredde);
    // The text with trailing characters dropped until it is no wider than graense.
    std::string FitText(const std::string& tekst, int graense);
    // A label, a name and what follows it (" ialt....."): whole when it is no wider than
    // graense, else without the leader dots (it then takes lines of its own; nothing is cut).
    std::string FitLabel(const std::string& navn, const std::string& hale, int graense);

private:
    bool Tegnes(int side, int maalside);
    void Tegn(int x, int y, const std::string& tekst);
    PageFont Skrift() const { return m_beloebPunkter > 0 ? PageFont::Amount : PageFont::Normal; }
    void TegnSidenummer(int side, int maalside);
    void SkrivKolonneHoved(int& side, int maalside);

    IPageDevice& m_enhed;
    CPageRecorder* m_optager = nullptr;
    bool m_sidenumre;
    int m_kolonneHoved = kIngenKolonneHoved;
    std::array<int, 10> m_positioner{};
    bool m_iKolonneHoved = false;
    int m_nummereretSide = 0;
    int m_punkter = 12;
    int m_beloebPunkter = 0;

    int m_sideBredde = 0;
    int m_sideHoejde = 0;
    int m_top = 0;
    int m_venstre = 0;
    int m_hoejre = 0;
    int m_bund = 0;
    int m_bundUdvidet = 0;
    int m_tegnHoejde = 0;
    int m_overskriftHoejde = 0;
    int m_linieHoejde = 0;
    int m_beloebX = 0;
    int m_y = 0;
};
