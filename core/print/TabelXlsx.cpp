/*
 * Writes report tables into an xlsx workbook through the run-time loaded library functions.
 * SkrivTabelXlsx loads the library and opens a CUdFil, which provides a temporary path. It creates
 * the workbook there and fills one sheet per table: ArkNavn gives each sheet a unique name and
 * SkrivArk writes its cells and formats. After the workbook is closed, Afslut puts the file in the
 * target's place, or Afbryd drops it on failure. Column widths come from UTF-8 character counts
 * (Tegn, Bredde), clamped to fixed limits.
 */
#include "print/TabelXlsx.h"

#include "base/CBeloebFormat.h"
#include "base/CUdFil.h"
#include "print/CRapportTabel.h"
#include "print/XlsxBibliotek.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace {
// A sheet name holds at most 31 characters and none of []:*?/\.
constexpr size_t kArkNavnLaengde = 31;
// A cell holds at most 32,767 characters.
constexpr size_t kCelleLaengde = 32767;
// Column widths in characters, with room for the filter button of the header.
constexpr double kMindsteBredde = 6.0;
constexpr double kStoersteBredde = 60.0;

bool ErFortsaettelse(char c)
{
    // UTF-8 continuation bytes have 10 as their top two bits; every other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t Tegn(const std::string& tekst)
{
    // Counts characters, not bytes, so a two-byte "æ" counts as 1.
    return static_cast<size_t>(std::count_if(tekst.begin(), tekst.end(), [](char c) { return !ErFortsaettelse(c); }));
}

// The first n characters of a UTF-8 text, never half a character.
std::string Foerste(const std::string& tekst, size_t n)
{
    // Counts character starts and cuts before the start numbered n+1. For "åbe" with n 2, the
    // starts are at 0, 2 and 3, so i 3 gives "åb". A text of n characters or fewer comes back
    // whole.
    size_t tegn = 0;
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (!ErFortsaettelse(tekst[i]) && tegn++ == n)
            return tekst.substr(0, i);
    }
    return tekst;
}

std::string Afkort(const std::string& tekst, size_t bytes)
{
    if (tekst.size() <= bytes)
        return tekst;
    // The limit is in bytes; stepping back while the byte at slut continues a character makes the
    // cut fall on a character start. Since the size exceeds bytes, tekst[slut] is in range.
    size_t slut = bytes;
    while (slut > 0 && ErFortsaettelse(tekst[slut]))
        --slut;
    return tekst.substr(0, slut);
}

// The sheet's name: the table's, without the characters a sheet name may not hold, cut
// to the length it may have, and told apart from the sheets before it.
std::string ArkNavn(const std::string& navn, std::set<std::string>& brugte)
{
    std::string ren;
    for (char c : navn)
        ren += std::string("[]:*?/\\").find(c) == std::string::npos ? c : ' ';
    // A name that is empty, or that begins or ends with an apostrophe, is replaced by "Ark".
    if (ren.empty() || ren.front() == '\'' || ren.back() == '\'')
        ren = "Ark";
    std::string forsoeg = Foerste(ren, kArkNavnLaengde);
    // Repeated names get " 2", " 3" and so on, with the base cut so the whole name stays within 31
    // characters; two tables named "Aktivliste" become "Aktivliste" and "Aktivliste 2".
    for (int n = 2; brugte.count(forsoeg) > 0; ++n) {
        const std::string hale = " " + std::to_string(n);
        forsoeg = Foerste(ren, kArkNavnLaengde - hale.size()) + hale;
    }
    brugte.insert(forsoeg);
    return forsoeg;
}

// How many characters a cell shows: the longest line of a text, an amount as printed.
size_t Bredde(const CTabelCelle& c)
{
    switch (c.art) {
    case CTabelCelle::Art::Tekst: {
        size_t bredest = 0;
        size_t start = 0;
        // With <=, an empty text is measured once (width 0), and a text ending in a newline also
        // measures its empty last line.
        while (start <= c.tekst.size()) {
            size_t slut = c.tekst.find('\n', start);
            if (slut == std::string::npos)
                slut = c.tekst.size();
            bredest = std::max(bredest, Tegn(c.tekst.substr(start, slut - start)));
            start = slut + 1;
        }
        return bredest;
    }
    case CTabelCelle::Art::Beloeb:
        return FormatBeloeb(c.tal).size();
    case CTabelCelle::Art::Dato:
        // A date is shown as dd-mm-yyyy, 10 characters.
        return 10;
    case CTabelCelle::Art::Antal:
        return FormatFixed(c.tal, 0).size();
    case CTabelCelle::Art::Tom:
        break;
    }
    return 0;
}

bool SkrivArk(const XlsxBibliotek& x, lxw_workbook* bog, const CRapportTabel& tabel, const std::string& navn)
{
    lxw_worksheet* ark = x.workbook_add_worksheet(bog, navn.c_str());
    if (!ark)
        return false;
    // The formats are made once per sheet and shared by its cells; the header is bold with a thin
    // bottom border.
    lxw_format* hoved = x.workbook_add_format(bog);
    x.format_set_bold(hoved);
    x.format_set_bottom(hoved, LXW_BORDER_THIN);
    lxw_format* beloeb = x.workbook_add_format(bog);
    x.format_set_num_format(beloeb, "#,##0.00");
    lxw_format* dato = x.workbook_add_format(bog);
    x.format_set_num_format(dato, "dd-mm-yyyy");
    lxw_format* antal = x.workbook_add_format(bog);
    x.format_set_num_format(antal, "0");
    lxw_format* ombrudt = x.workbook_add_format(bog);
    x.format_set_text_wrap(ombrudt);
    x.format_set_align(ombrudt, LXW_ALIGN_VERTICAL_TOP);

    const size_t kolonner = tabel.kolonner.size();
    std::vector<size_t> bredde(kolonner, 0);
    for (size_t k = 0; k < kolonner; ++k) {
        // The header's own width is each column's starting width.
        bredde[k] = Tegn(tabel.kolonner[k].navn);
        if (x.worksheet_write_string(ark, 0, static_cast<lxw_col_t>(k), tabel.kolonner[k].navn.c_str(), hoved) !=
            LXW_NO_ERROR)
            return false;
    }
    lxw_row_t raekke = 1;
    for (const std::vector<CTabelCelle>& celler : tabel.raekker) {
        // Cells beyond the header's columns are dropped; a short row leaves its remaining cells
        // empty.
        for (size_t k = 0; k < celler.size() && k < kolonner; ++k) {
            const CTabelCelle& c = celler[k];
            const auto kol = static_cast<lxw_col_t>(k);
            lxw_error res = LXW_NO_ERROR;
            switch (c.art) {
            case CTabelCelle::Art::Tekst:
                // Empty text writes nothing. Other text is cut at kCelleLaengde bytes on a
                // character boundary, and text with a line break gets the wrapping, top-aligned
                // format.
                if (!c.tekst.empty()) {
                    const std::string tekst = Afkort(c.tekst, kCelleLaengde);
                    res = x.worksheet_write_string(ark, raekke, kol, tekst.c_str(),
                                                   tekst.find('\n') == std::string::npos ? nullptr : ombrudt);
                }
                break;
            case CTabelCelle::Art::Beloeb:
                res = x.worksheet_write_number(ark, raekke, kol, c.tal, beloeb);
                break;
            case CTabelCelle::Art::Dato: {
                lxw_datetime d = {
                    c.dato.Aar(), static_cast<uint8_t>(c.dato.Maaned()), static_cast<uint8_t>(c.dato.Dag()), 0, 0, 0.0};
                res = x.worksheet_write_datetime(ark, raekke, kol, &d, dato);
                break;
            }
            case CTabelCelle::Art::Antal:
                res = x.worksheet_write_number(ark, raekke, kol, c.tal, antal);
                break;
            case CTabelCelle::Art::Tom:
                break;
            }
            if (res != LXW_NO_ERROR)
                return false;
            bredde[k] = std::max(bredde[k], Bredde(c));
        }
        ++raekke;
    }
    for (size_t k = 0; k < kolonner; ++k) {
        // Adds 3 for the filter button, then clamps: a 20-character column gets 23, a 1-character
        // column 6, and a 100-character column 60.
        const double b = std::clamp(static_cast<double>(bredde[k]) + 3.0, kMindsteBredde, kStoersteBredde);
        x.worksheet_set_column(ark, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), b, nullptr);
    }
    // Freezes row 0, so the header stays in view while scrolling.
    x.worksheet_freeze_panes(ark, 1, 0);
    // The filter spans the header and every written row (raekke - 1 is the last). With no columns,
    // kolonner - 1 would wrap around, so the filter is skipped.
    if (kolonner > 0)
        x.worksheet_autofilter(ark, 0, 0, raekke - 1, static_cast<lxw_col_t>(kolonner - 1));
    return true;
}
} // namespace

bool SkrivTabelXlsx(const std::string& sti, const std::vector<const CRapportTabel*>& tabeller,
                    const std::vector<std::string>& beskyttede, std::string& fejl)
{
    // A failure to load the library keeps its reason and wraps it in the file message.
    const XlsxBibliotek* bibliotek = IndlaesXlsx(fejl);
    if (!bibliotek) {
        fejl = "Filen " + sti + " kan ikke skrives (" + fejl + ").";
        return false;
    }
    const XlsxBibliotek& x = *bibliotek;
    CUdFil fil(sti, beskyttede);
    if (!fil.Aabn()) {
        fejl = fil.Besked();
        return false;
    }
    // The workbook is written by name into the temporary file that CUdFil made.
    lxw_workbook_options valg = {LXW_FALSE, nullptr, LXW_FALSE};
    lxw_workbook* bog = x.workbook_new_opt(fil.Midlertidig().c_str(), &valg);
    bool ok = bog != nullptr;
    if (ok) {
        lxw_doc_properties egenskaber = {};
        // The title is only set for a single table; the casts are needed because the property
        // fields are plain char pointers.
        egenskaber.title = tabeller.size() == 1 ? const_cast<char*>(tabeller.front()->navn.c_str()) : nullptr;
        egenskaber.author = const_cast<char*>("Kvedra");
        x.workbook_set_properties(bog, &egenskaber);
        std::set<std::string> brugte;
        for (const CRapportTabel* tabel : tabeller)
            ok = ok && SkrivArk(x, bog, *tabel, ArkNavn(tabel->navn, brugte));
        if (tabeller.empty())
            ok = ok && x.workbook_add_worksheet(bog, nullptr) != nullptr;
        // The workbook is freed whether or not it could be written.
        errno = 0;
        ok = x.workbook_close(bog) == LXW_NO_ERROR && ok;
    }
    // What the system said when the library's own writes failed (a full disk).
    const int systemFejl = ok ? 0 : errno;
    if (ok && fil.Afslut())
        return true;
    // CUdFil's own error takes precedence; otherwise the message gives the system cause or,
    // failing that, a general one.
    if (fil.Fejl() != UdFilFejl::Ingen)
        fejl = fil.Besked();
    else
        fejl = "Filen " + sti + " kan ikke skrives (" +
               (systemFejl != 0 ? SystemAarsag(systemFejl) : std::string("regnearket kunne ikke dannes")) + ").";
    // Drops the temporary file, so an earlier file at the target stays whole.
    fil.Afbryd();
    return false;
}
