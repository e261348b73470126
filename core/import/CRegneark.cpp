/*
 * Turns a spreadsheet file's bytes into rows of text for the import, choosing by its first bytes
 * between a zip workbook, delimited text and a refusal. A zip is opened in memory through
 * CZipArkiv. LaesXlsx then reads the workbook, its relations, the shared texts, the styles and
 * finally the sheet, in that order, because the sheet's cells point into the texts and styles read
 * before. LaesOds reads the first table of content.xml. Both hand each non-empty row to the
 * caller's callback, stop with true when it returns false, and charge each cell to Udfold as CSV
 * bytes; every failure goes through Afvis, which stores the reason and line and returns false.
 */
#include "import/CRegneark.h"

#include "base/CDato.h"
#include "base/FeltGraenser.h"
#include "import/CXmlLaeser.h"
#include "import/ImportFelter.h"
#include "import/ZipBibliotek.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

// The entries of a zip archive held in memory, each read within what the
// workbook may still unpack to.
class CZipArkiv {
public:
    // Mangler when the entry is not in the archive, ForStor when its stated or counted size passes
    // the budget, Fejl when it cannot be opened or read.
    enum class Svar { Ok, Mangler, ForStor, Fejl };

    // The archive is discarded only once Aabn has opened it; Aabn sets m_z before m_zip, so m_z is
    // set whenever m_zip is.
    ~CZipArkiv()
    {
        if (m_zip)
            m_z->zip_discard(m_zip);
    }

    // False when the archive cannot be read, or libzip not loaded (grund says why).
    bool Aabn(const std::string& bytes, std::string& grund)
    {
        // A null result returns here, with grund as IndlaesZip left it.
        m_z = IndlaesZip(grund);
        if (!m_z)
            return false;
        zip_error_t fejl;
        m_z->zip_error_init(&fejl);
        // The source reads the caller's bytes in place (the 0 asks libzip not to free them), so
        // the bytes must outlive this archive; CRegneark::Laes keeps both in one scope for that
        // reason.
        zip_source_t* kilde = m_z->zip_source_buffer_create(bytes.data(), bytes.size(), 0, &fejl);
        if (kilde) {
            m_zip = m_z->zip_open_from_source(kilde, ZIP_RDONLY, &fejl);
            // A source that failed to open is still the caller's to free; once the open succeeds,
            // the archive owns it.
            if (!m_zip)
                m_z->zip_source_free(kilde);
        }
        m_z->zip_error_fini(&fejl);
        return m_zip != nullptr;
    }

    // Only valid after Aabn returned true.
    bool Har(const std::string& navn) const { return m_z->zip_name_locate(m_zip, navn.c_str(), 0) >= 0; }

    // Reads one entry whole into ud and charges budget with the bytes actually read. Reading 70000
    // bytes from a budget of 100000 takes a 65536-byte chunk, then a 4464-byte one, and leaves
    // 30000. On any answer but Ok, ud is empty, but chunks read before the failure stay charged.
    Svar Laes(const std::string& navn, std::string& ud, unsigned long long& budget)
    {
        ud.clear();
        const zip_int64_t indeks = m_z->zip_name_locate(m_zip, navn.c_str(), 0);
        if (indeks < 0)
            return Svar::Mangler;
        zip_stat_t st;
        m_z->zip_stat_init(&st);
        // The stated size refuses a too-large entry before any unpacking; if stat fails or gives
        // no size, the counted read below decides instead.
        if (m_z->zip_stat_index(m_zip, static_cast<zip_uint64_t>(indeks), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
            st.size > budget)
            return Svar::ForStor;
        zip_file_t* f = m_z->zip_fopen_index(m_zip, static_cast<zip_uint64_t>(indeks), 0);
        if (!f)
            return Svar::Fejl;
        // The size the archive states is not trusted beyond the budget: the
        // bytes are counted as they come.
        if (st.valid & ZIP_STAT_SIZE)
            ud.reserve(static_cast<size_t>(std::min<unsigned long long>(st.size, budget)));
        char buf[65536];
        Svar svar = Svar::Ok;
        for (;;) {
            const zip_int64_t n = m_z->zip_fread(f, buf, sizeof buf);
            if (n < 0) {
                svar = Svar::Fejl;
                break;
            }
            if (n == 0)
                break;
            // A chunk larger than what remains ends the read as ForStor, so an entry never takes
            // more than the budget.
            if (static_cast<unsigned long long>(n) > budget) {
                svar = Svar::ForStor;
                break;
            }
            budget -= static_cast<unsigned long long>(n);
            ud.append(buf, static_cast<size_t>(n));
        }
        m_z->zip_fclose(f);
        // A partial entry is dropped, so a caller never parses truncated XML.
        if (svar != Svar::Ok)
            ud.clear();
        return svar;
    }

private:
    const ZipBibliotek* m_z = nullptr;
    zip_t* m_zip = nullptr;
};

namespace {
// The advice added at the end of most refusals.
const char* const kGemSom = "gem aktiverne fra regnearket som CSV (semikolonsepareret), xlsx eller ods";
// Also caps the column a cell reference may name and how many columns an ods row may fill.
const long kMaksKolonner = 16384; // the widest sheet the spreadsheets make
// The longest cell: as many characters as a remark holds, four bytes each at most.
const size_t kMaksCelleBytes = 4 * kMaksBemaerkTegn;

// False when s is shorter than the prefix.
bool Begynder(const std::string& s, std::string_view med)
{
    return s.size() >= med.size() && std::string_view(s).substr(0, med.size()) == med;
}

// Binary data rather than text: among the first 4 KB several NUL bytes, or
// more than a tenth control characters that no text holds. A stray NUL or
// escape in a text file is left to the CSV reader, which names its line.
bool ErBinaer(const std::string& bytes)
{
    // Only the first 4096 bytes are looked at. A 100-byte file with four NUL bytes is binary, but
    // four escapes among 4096 bytes are not, since 40 is not more than 4096.
    const size_t n = std::min<size_t>(bytes.size(), 4096);
    size_t nul = 0, styretegn = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0)
            ++nul;
        // Tab, CR, LF, form feed and 0x1A are allowed in text; a NUL counts both as a NUL and as a
        // control character.
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1A)
            ++styretegn;
    }
    return nul >= 4 || (styretegn >= 4 && styretegn * 10 > n);
}

// Leading spaces are skipped but trailing ones are not; the whole rest must parse, so "12 " fails.
// "inf" and "nan" parse but are refused by isfinite, and an out-of-range exponent fails with an
// error code.
bool LaesTal(std::string_view t, double& v)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    return res.ec == std::errc() && res.ptr == t.data() + t.size() && std::isfinite(v);
}

// A cell's number as the import reads it: a decimal comma, no thousands points.
std::string TalTekst(double v)
{
    return ImportTalTekst(v);
}

// A fraction shown as a percentage, in percent: 0.07 is "7", not 7.000000000000001.
std::string ProcentTekst(double v)
{
    const double pct = v * 100.0;
    // Rounds to nine decimals of a percent: 0.07 * 100 gives 7.000000000000001, which becomes 7.
    // If pct * 1e9 overflows to infinity, the unrounded pct is used.
    const double rund = std::round(pct * 1e9) / 1e9;
    return TalTekst(std::isfinite(rund) ? rund : pct);
}

// "2022-01-15" or "2022-01-15T00:00:00" as dd-mm-yyyy; the text itself when it is no such date.
std::string IsoDatoTekst(const std::string& iso)
{
    int aar = 0, md = 0, dag = 0;
    // Only the first ten characters are checked: four digits, a dash, two, a dash, two. Anything
    // after them, such as a time, is ignored, so "2022-01-15T00:00:00" gives 2022, 1 and 15.
    if (iso.size() >= 10 && iso[4] == '-' && iso[7] == '-' &&
        std::from_chars(iso.data(), iso.data() + 4, aar).ptr == iso.data() + 4 &&
        std::from_chars(iso.data() + 5, iso.data() + 7, md).ptr == iso.data() + 7 &&
        std::from_chars(iso.data() + 8, iso.data() + 10, dag).ptr == iso.data() + 10 && ErGyldigDato(aar, md, dag))
        return ImportDatoTekst(CDato::FraDato(aar, md, dag));
    return iso;
}

// A serial day number of a date cell as dd-mm-yyyy; the number when it is no day of the years 1 to 9999.
std::string SerielDatoTekst(double dage)
{
    // The fraction is dropped, so 44576.5 shows as the date of day 44576. Day 0 and days outside
    // the years stay numbers.
    if (!ErDagIAarene(dage) || std::floor(dage) == 0.0)
        return TalTekst(dage);
    return ImportDatoTekst(CDato(std::floor(dage)));
}

// The column of a cell reference such as "AB12", from 0; -1 when it is none.
long KolonneAf(const std::string& ref)
{
    // Letters count in base 26 with A as 1: in "AB12", A gives 1, then 1 * 26 + 2 = 28, and the
    // column is 27. Counting stops at the first non-letter, so lowercase letters or a leading
    // digit give -1, and so does a count past kMaksKolonner.
    long k = 0;
    size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        k = k * 26 + (ref[i] - 'A' + 1);
        if (k > kMaksKolonner)
            return -1;
    }
    return i == 0 ? -1 : k - 1;
}

long HeltalAf(const std::string& t, long standard)
{
    long v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The standard value for empty text, any sign of non-digits, or a number too big for a long.
    return res.ec == std::errc() && res.ptr == t.data() + t.size() ? v : standard;
}

// A count of repeated rows or columns, held where sums of them cannot overflow.
long Gentagelser(const std::string& t)
{
    // Absent or unreadable text, 0 and negative numbers all count as 1.
    return std::clamp(HeltalAf(t, 1), 1L, 1'000'000'000L);
}

// How a number format shows a number: 1 a date, 2 a percentage, 0 otherwise.
int FormatArt(const std::string& kode)
{
    // Quoted literals, bracketed sections and escaped characters are skipped, and a date wins over
    // a percentage. "[Red]0%" gives 2, because the d in Red lies inside brackets. "\"days\"0"
    // gives 0.
    bool citat = false, klamme = false, escape = false, dato = false, procent = false;
    for (char c : kode) {
        if (escape) {
            escape = false;
        } else if (citat) {
            citat = c != '"';
        } else if (klamme) {
            klamme = c != ']';
        } else if (c == '"') {
            citat = true;
        } else if (c == '[') {
            klamme = true;
        } else if (c == '\\') {
            escape = true;
        } else if (c == 'y' || c == 'Y' || c == 'd' || c == 'D') {
            dato = true;
        } else if (c == '%') {
            procent = true;
        }
    }
    return dato ? 1 : procent ? 2 : 0;
}

int IndbygtFormatArt(long id)
{
    // Used for a style's numFmtId when the styles part defines no format of that number: these ids
    // are read as dates, 9 and 10 as percentages.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return 1;
    if (id == 9 || id == 10)
        return 2;
    return 0;
}

// True for a row with no fields at all.
bool ErTomRaekke(const std::vector<std::string>& felter)
{
    for (const std::string& f : felter)
        if (!f.empty())
            return false;
    return true;
}
} // namespace

bool CRegneark::Udfold(unsigned long long bytes)
{
    // The total keeps growing after the limit is passed; callers stop at the first false.
    m_udfoldet += bytes;
    return m_udfoldet <= kMaksImportBytes;
}

bool CRegneark::ForMeget(long linje)
{
    return Afvis("regnearket svarer til en CSV-fil på over " + std::to_string(kMaksImportBytes / (1024 * 1024)) +
                     " MB, gentagne celler talt med; gem det som CSV, eller del det",
                 linje);
}

bool CRegneark::ForLangCelle(long linje)
{
    return Afvis("et felt har over " + std::to_string(kMaksBemaerkTegn) + " tegn", linje);
}

// Always false, so a reader can return its result directly.
bool CRegneark::Afvis(const std::string& fejl, long linje)
{
    m_fejl = fejl;
    m_fejlLinje = linje;
    return false;
}

bool CRegneark::Laes(const std::string& bytes, const std::function<bool(CCsvFil::Raekke&)>& raekke)
{
    // The results of an earlier call are cleared; the kind stays Csv unless a workbook is
    // recognised.
    m_fejl.clear();
    m_fejlLinje = 0;
    m_art = Art::Csv;
    // Either zip signature sends the file down the archive path.
    if (Begynder(bytes, "PK\x03\x04") || Begynder(bytes, "PK\x05\x06")) {
        CZipArkiv zip;
        std::string grund;
        if (!zip.Aabn(bytes, grund))
            return Afvis(!grund.empty() ? "regnearket kan ikke læses: " + grund
                                        : std::string("filen er et ødelagt zip-arkiv; ") + kGemSom);
        // The budget and the unfold counter start afresh for each workbook; the CSV path uses
        // neither.
        m_budget = kMaksImportBytes;
        m_udfoldet = 0;
        if (zip.Har("xl/workbook.xml")) {
            m_art = Art::Xlsx;
            return LaesXlsx(zip, raekke);
        }
        std::string mimetype;
        // The mimetype entry gets a small budget of its own, so it cannot use up m_budget. If
        // reading fails, mimetype stays empty and the checks below fall through.
        unsigned long long lille = 200;
        zip.Laes("mimetype", mimetype, lille);
        // An ods needs both the exact mimetype and its content part.
        if (mimetype == "application/vnd.oasis.opendocument.spreadsheet" && zip.Har("content.xml")) {
            m_art = Art::Ods;
            return LaesOds(zip, raekke);
        }
        // Other OpenDocument files and Word or PowerPoint archives get their own refusal.
        if (Begynder(mimetype, "application/vnd.oasis.opendocument.") || zip.Har("word/document.xml") ||
            zip.Har("ppt/presentation.xml"))
            return Afvis(std::string("filen er et tekstdokument eller en præsentation, ikke et regneark; ") + kGemSom);
        return Afvis(std::string("filen er et zip-arkiv, ikke et regneark; pak den ud, eller ") + kGemSom);
    }
    if (Begynder(bytes, "%PDF-"))
        return Afvis(std::string("filen er en PDF, ikke et regneark; ") + kGemSom);
    if (Begynder(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Afvis("filen er et regneark i det gamle Excel-format (xls) eller et beskyttet dokument, som ikke kan "
                     "læses; gem det som xlsx, ods eller CSV (semikolonsepareret) uden adgangskode");
    // Text that starts with a UTF-16 byte order mark skips the binary test, since ASCII text in
    // UTF-16 has a NUL in every other byte.
    if (!Begynder(bytes, "\xFF\xFE") && !Begynder(bytes, "\xFE\xFF") && ErBinaer(bytes))
        return Afvis(std::string("filen er hverken et regneark eller en tekstfil (den rummer binære data); ") +
                     kGemSom);
    CCsvFil csv;
    // CSV records go straight to the callback; a CSV error keeps its own line.
    if (!csv.LaesRaekker(bytes, raekke))
        return Afvis(csv.Fejl(), csv.FejlLinje());
    return true;
}

bool CRegneark::LaesXlsx(CZipArkiv& zip, const std::function<bool(CCsvFil::Raekke&)>& raekke)
{
    // Reads a part, charging m_budget. A missing optional part counts as success with xml left
    // empty.
    auto laes = [&](const std::string& navn, std::string& xml, bool kraevet) {
        switch (zip.Laes(navn, xml, m_budget)) {
        case CZipArkiv::Svar::Ok:
            return true;
        case CZipArkiv::Svar::Mangler:
            return kraevet ? Afvis("regnearket (xlsx) mangler sin del " + navn) : true;
        case CZipArkiv::Svar::ForStor:
            return Afvis("regnearket (xlsx) pakker ud til mere end " +
                         std::to_string(kMaksImportBytes / (1024 * 1024)) + " MB; gem det som CSV, eller del det");
        case CZipArkiv::Svar::Fejl:
            break;
        }
        return Afvis("regnearkets del " + navn + " kan ikke pakkes ud; filen er ødelagt");
    };
    auto xmlFejl = [&](const std::string& navn, const CXmlLaeser& x) {
        return Afvis("regnearkets del " + navn + " kan ikke læses (" + x.Fejl() + ")");
    };

    // The workbook: the first sheet and whether days count from 1904.
    std::string xml, vaerdi;
    // The workbook part is the only one besides the sheet that must exist.
    if (!laes("xl/workbook.xml", xml, true))
        return false;
    std::string arkId;
    bool fra1904 = false;
    {
        CXmlLaeser x(xml);
        for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
            if (h == CXmlLaeser::Hvad::Fejl)
                return xmlFejl("xl/workbook.xml", x);
            if (h != CXmlLaeser::Hvad::Start)
                continue;
            // Only the first sheet element sets arkId. One without an id gets "?", so the sheet
            // elements after it cannot set it either.
            if (x.Navn() == "workbookPr" && x.Attribut("date1904", vaerdi))
                fra1904 = vaerdi == "1" || vaerdi == "true";
            else if (x.Navn() == "sheet" && arkId.empty() && !x.Attribut("id", arkId))
                arkId = "?";
        }
    }
    // Where the parts lie, by the workbook's relations.
    std::string arkSti = "xl/worksheets/sheet1.xml", tekstSti = "xl/sharedStrings.xml", stilSti = "xl/styles.xml";
    // Without relations, the default paths above stay in use.
    if (!laes("xl/_rels/workbook.xml.rels", xml, false))
        return false;
    {
        CXmlLaeser x(xml);
        std::string id, type, maal;
        for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
            if (h == CXmlLaeser::Hvad::Fejl)
                return xmlFejl("xl/_rels/workbook.xml.rels", x);
            if (h != CXmlLaeser::Hvad::Start || x.Navn() != "Relationship" || !x.Attribut("Target", maal))
                continue;
            // A target starting with '/' counts from the archive root, otherwise from xl/:
            // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml", and "/xl/x.xml" becomes
            // "xl/x.xml".
            const std::string sti = maal.rfind('/', 0) == 0 ? maal.substr(1) : "xl/" + maal;
            x.Attribut("Type", type);
            // The sheet's own relation is matched by Id first; texts and styles are told apart by
            // the end of their type.
            if (x.Attribut("Id", id) && id == arkId)
                arkSti = sti;
            else if (type.size() >= 14 && type.compare(type.size() - 14, 14, "/sharedStrings") == 0)
                tekstSti = sti;
            else if (type.size() >= 7 && type.compare(type.size() - 7, 7, "/styles") == 0)
                stilSti = sti;
        }
    }

    // The shared texts; rich text runs joined, phonetic guides left out.
    std::vector<std::string> tekster;
    if (!laes(tekstSti, xml, false))
        return false;
    {
        CXmlLaeser x(xml);
        std::string tekst;
        bool iT = false;
        for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
            if (h == CXmlLaeser::Hvad::Fejl)
                return xmlFejl(tekstSti, x);
            // Each si collects the text of every t below it, which joins rich text runs. rPh is
            // skipped whole, so its t elements add nothing.
            if (h == CXmlLaeser::Hvad::Start && x.Navn() == "si")
                tekst.clear();
            else if (h == CXmlLaeser::Hvad::Start && x.Navn() == "rPh" && !x.Spring())
                return xmlFejl(tekstSti, x);
            else if (x.Navn() == "t" && (h == CXmlLaeser::Hvad::Start || h == CXmlLaeser::Hvad::Slut))
                iT = h == CXmlLaeser::Hvad::Start;
            else if (h == CXmlLaeser::Hvad::Tekst && iT)
                tekst += x.Tekst();
            else if (h == CXmlLaeser::Hvad::Slut && x.Navn() == "si")
                tekster.push_back(std::move(tekst));
        }
    }

    // How each cell style shows a number.
    std::vector<int> stilArt;
    // Without a styles part, stilArt stays empty and every number shows as a plain number.
    if (!laes(stilSti, xml, false))
        return false;
    {
        CXmlLaeser x(xml);
        // Formats defined in the part, by id; these take precedence over the built-in ids.
        std::map<long, int> formater;
        bool iCellXfs = false;
        for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
            if (h == CXmlLaeser::Hvad::Fejl)
                return xmlFejl(stilSti, x);
            // xf also appears outside cellXfs. Only the order of xf inside cellXfs matches a
            // cell's s index, so only those are counted.
            if (x.Navn() == "cellXfs" && h != CXmlLaeser::Hvad::Tekst)
                iCellXfs = h == CXmlLaeser::Hvad::Start;
            if (h != CXmlLaeser::Hvad::Start)
                continue;
            if (x.Navn() == "numFmt") {
                std::string id, kode;
                if (x.Attribut("numFmtId", id) && x.Attribut("formatCode", kode))
                    formater[HeltalAf(id, -1)] = FormatArt(kode);
            } else if (x.Navn() == "xf" && iCellXfs) {
                // An xf without numFmtId uses format 0.
                const long id = x.Attribut("numFmtId", vaerdi) ? HeltalAf(vaerdi, 0) : 0;
                const auto it = formater.find(id);
                stilArt.push_back(it != formater.end() ? it->second : IndbygtFormatArt(id));
            }
        }
    }

    // The sheet, row by row.
    if (!laes(arkSti, xml, true))
        return false;
    // r carries the row being built; kolonne is the next column, and type, stil, v and tekst
    // belong to the open cell.
    CXmlLaeser x(xml);
    CCsvFil::Raekke r;
    long kolonne = 0, stil = 0;
    std::string type, v, tekst;
    bool iV = false, iT = false, iCelle = false;
    for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
        if (h == CXmlLaeser::Hvad::Fejl)
            return xmlFejl(arkSti, x);
        const std::string_view navn = x.Navn();
        if (h == CXmlLaeser::Hvad::Tekst) {
            if (iV)
                v += x.Tekst();
            else if (iT)
                tekst += x.Tekst();
        } else if (h == CXmlLaeser::Hvad::Start) {
            if (navn == "row") {
                // A row without r follows the one before it, so the first such row is 1. Numbers
                // must rise and stay within ten million.
                const long nr = x.Attribut("r", vaerdi) ? HeltalAf(vaerdi, -1) : r.linje + 1;
                if (nr <= r.linje || nr > 10'000'000)
                    return Afvis("regnearkets rækker står ikke i orden; filen er ødelagt");
                r.linje = nr;
                r.felter.clear();
                kolonne = 0;
            } else if (navn == "c") {
                // A cell without r takes the column after the previous cell.
                if (x.Attribut("r", vaerdi))
                    kolonne = KolonneAf(vaerdi);
                // A reference left of a column already filled means the cells are out of order.
                if (kolonne < 0 || kolonne >= kMaksKolonner || kolonne < static_cast<long>(r.felter.size()))
                    return Afvis("regnearkets celler står ikke i orden; filen er ødelagt", r.linje);
                // A cell without t is a number.
                if (!x.Attribut("t", type))
                    type = "n";
                stil = x.Attribut("s", vaerdi) ? HeltalAf(vaerdi, 0) : 0;
                v.clear();
                tekst.clear();
                iCelle = true;
            } else if (navn == "f" || navn == "rPh" || navn == "extLst") {
                if (!x.Spring())
                    return xmlFejl(arkSti, x);
            } else if (iCelle && navn == "v") {
                iV = true;
            } else if (iCelle && navn == "t") {
                iT = true;
            }
        } else if (navn == "v") {
            iV = false;
        } else if (navn == "t") {
            iT = false;
        } else if (navn == "c" && iCelle) {
            iCelle = false;
            std::string celle;
            double tal = 0.0;
            // A shared text is looked up by its index, which must lie within the texts read.
            if (type == "s") {
                const long i = HeltalAf(v, -1);
                if (i < 0 || i >= static_cast<long>(tekster.size()))
                    return Afvis("en celle henviser til en tekst, regnearket ikke har; filen er ødelagt", r.linje);
                celle = tekster[static_cast<size_t>(i)];
            } else if (type == "inlineStr") {
                celle = std::move(tekst);
            } else if (type == "b") {
                // Any other value is kept as written.
                celle = v == "1" ? "ja" : v == "0" ? "nej" : v;
            } else if (type == "d") {
                celle = IsoDatoTekst(v);
            } else if (type == "n" && LaesTal(v, tal)) {
                // A style outside the list shows as a plain number.
                const int art = stil >= 0 && stil < static_cast<long>(stilArt.size()) ? stilArt[stil] : 0;
                // In a workbook that counts from 1904, 1462 is added before the day is turned into
                // a date.
                celle = art == 1   ? SerielDatoTekst(tal + (fra1904 ? 1462.0 : 0.0))
                        : art == 2 ? ProcentTekst(tal)
                                   : TalTekst(tal);
            } else {
                celle = std::move(v); // a formula's text, an error value such as #VALUE!
            }
            if (celle.size() > kMaksCelleBytes)
                return ForLangCelle(r.linje);
            // The charge counts the separators of skipped columns, the text, and its own
            // separator. With two fields so far, a cell in column 5 holding "abc" costs 5 - 2 + 3
            // + 1 = 7.
            if (!Udfold(static_cast<unsigned long long>(kolonne) - r.felter.size() + celle.size() + 1))
                return ForMeget(r.linje);
            // Columns skipped since the last cell become empty fields.
            r.felter.resize(static_cast<size_t>(kolonne));
            r.felter.push_back(std::move(celle));
            ++kolonne;
        } else if (navn == "row") {
            // Empty rows are passed over. When the callback returns false, reading ends with
            // success.
            if (!ErTomRaekke(r.felter) && !raekke(r))
                return true;
            r.felter.clear();
        } else if (navn == "sheetData") {
            // The end of sheetData ends the read; anything after it is not looked at.
            break;
        }
    }
    return true;
}

bool CRegneark::LaesOds(CZipArkiv& zip, const std::function<bool(CCsvFil::Raekke&)>& raekke)
{
    std::string xml;
    // A missing content part is refused the same way as one that cannot be unpacked.
    switch (zip.Laes("content.xml", xml, m_budget)) {
    case CZipArkiv::Svar::Ok:
        break;
    case CZipArkiv::Svar::ForStor:
        return Afvis("regnearket (ods) pakker ud til mere end " + std::to_string(kMaksImportBytes / (1024 * 1024)) +
                     " MB; gem det som CSV, eller del det");
    default:
        return Afvis("regnearkets indhold (content.xml) kan ikke pakkes ud; filen er ødelagt");
    }
    CXmlLaeser x(xml);
    long raekkeNr = 0; // the number of the row before the one being read
    // Counts every element start and end, handled or not, so the end of the first table brings it
    // back to 0.
    long tabel = 0;    // how deep inside the first sheet; 0 before it
    long gentagRaekke = 1, gentagCelle = 1;
    long tommeCeller = 0;               // empty cells not yet placed: only a cell with text after them places them
    unsigned long long raekkeBytes = 0; // what the row would take in a CSV file
    CCsvFil::Raekke r;
    std::string type, vaerdi, tekst, attr;
    bool iCelle = false, iP = false, foersteP = true;
    for (auto h = x.Naeste(); h != CXmlLaeser::Hvad::Ende; h = x.Naeste()) {
        if (h == CXmlLaeser::Hvad::Fejl)
            return Afvis("regnearkets indhold (content.xml) kan ikke læses (" + x.Fejl() + ")");
        const std::string_view navn = x.Navn();
        // Everything before the first table is passed over.
        if (tabel == 0) {
            if (h == CXmlLaeser::Hvad::Start && navn == "table")
                tabel = 1;
            continue;
        }
        if (h == CXmlLaeser::Hvad::Tekst) {
            // Text counts only inside a paragraph of a cell. The length check runs after each
            // piece, so a cell stops as soon as it grows too long.
            if (iP)
                tekst += x.Tekst();
            if (tekst.size() > kMaksCelleBytes)
                return ForLangCelle(raekkeNr + 1);
            continue;
        }
        if (h == CXmlLaeser::Hvad::Start) {
            // Skipping the element consumes its end as well, so tabel is not raised for it.
            if (iCelle && (navn == "annotation" || navn == "table")) {
                // A comment or a table inside a cell is not the cell's text.
                if (!x.Spring())
                    return Afvis("regnearkets indhold (content.xml) kan ikke læses (" + x.Fejl() + ")");
                continue;
            }
            ++tabel;
            if (navn == "table-row") {
                // An ods file may repeat one row many times; Gentagelser bounds the count.
                gentagRaekke = x.Attribut("number-rows-repeated", attr) ? Gentagelser(attr) : 1;
                r.felter.clear();
                tommeCeller = 0;
                raekkeBytes = 0;
            } else if (navn == "table-cell" || navn == "covered-table-cell") {
                // A covered cell, one hidden by a merge, is read like any other.
                gentagCelle = x.Attribut("number-columns-repeated", attr) ? Gentagelser(attr) : 1;
                // Without value-type, the type is empty and the cell's shown text is used.
                if (!x.Attribut("value-type", type))
                    type.clear();
                vaerdi.clear();
                if (type == "date")
                    x.Attribut("date-value", vaerdi);
                else if (type == "boolean")
                    x.Attribut("boolean-value", vaerdi);
                else if (type == "float" || type == "percentage" || type == "currency")
                    x.Attribut("value", vaerdi);
                else if (type == "string")
                    x.Attribut("string-value", vaerdi);
                tekst.clear();
                iCelle = true;
                // The paragraphs of one cell are joined by line ends.
                foersteP = true;
            } else if (iCelle && navn == "p") {
                if (!foersteP)
                    tekst += '\n';
                foersteP = false;
                iP = true;
            } else if (iP && navn == "s") {
                // A run of c spaces, held between 1 and 1000 at a time.
                const long c = x.Attribut("c", attr) ? HeltalAf(attr, 1) : 1;
                tekst.append(static_cast<size_t>(std::clamp(c, 1L, 1000L)), ' ');
                if (tekst.size() > kMaksCelleBytes)
                    return ForLangCelle(raekkeNr + 1);
            } else if (iP && navn == "tab") {
                tekst += '\t';
            } else if (iP && navn == "line-break") {
                tekst += '\n';
            }
            continue;
        }
        // The end of an element.
        if (--tabel == 0)
            break;
        if (navn == "p") {
            iP = false;
        } else if ((navn == "table-cell" || navn == "covered-table-cell") && iCelle) {
            iCelle = false;
            std::string celle;
            double tal = 0.0;
            // The typed value wins. A cell whose value will not parse falls back to the text it
            // shows.
            if (type == "date")
                celle = IsoDatoTekst(vaerdi);
            else if (type == "boolean")
                celle = vaerdi == "true" ? "ja" : vaerdi == "false" ? "nej" : tekst;
            else if (type == "percentage" && LaesTal(vaerdi, tal))
                celle = ProcentTekst(tal);
            else if ((type == "float" || type == "currency") && LaesTal(vaerdi, tal))
                celle = TalTekst(tal);
            else if (type == "string" && !vaerdi.empty())
                celle = vaerdi;
            else
                celle = tekst;
            // Empty cells are only counted, and held below the sheet's width. They become fields
            // only when a cell with text follows, so trailing empties, however often repeated, add
            // nothing.
            if (celle.empty()) {
                tommeCeller = std::min(tommeCeller + gentagCelle, kMaksKolonner);
                continue;
            }
            const long foer = static_cast<long>(r.felter.size());
            // The pending empties and the repeats must fit in the sheet's width.
            if (foer + tommeCeller + gentagCelle > kMaksKolonner)
                return Afvis("en række har mere end " + std::to_string(kMaksKolonner) + " kolonner; filen er ødelagt",
                             raekkeNr + 1);
            // Three pending empties followed by "ab" repeated twice cost 3 + 2 * 3 = 9.
            const unsigned long long bytes = static_cast<unsigned long long>(tommeCeller) +
                                             static_cast<unsigned long long>(gentagCelle) * (celle.size() + 1);
            raekkeBytes += bytes;
            if (!Udfold(bytes))
                return ForMeget(raekkeNr + 1);
            r.felter.resize(static_cast<size_t>(foer + tommeCeller));
            tommeCeller = 0;
            for (long i = 0; i < gentagCelle; ++i)
                r.felter.push_back(celle);
        } else if (navn == "table-row") {
            // An empty row, however often repeated, only moves the row number on.
            if (ErTomRaekke(r.felter)) {
                raekkeNr += gentagRaekke;
                continue;
            }
            // The cells already charged one copy of the row; the other repeats are charged here. A
            // 50-byte row repeated four times adds 150.
            if (!Udfold(raekkeBytes * static_cast<unsigned long long>(gentagRaekke - 1)))
                return ForMeget(raekkeNr + 1);
            // Each copy gets its own line number and its own fields, since the callback may take
            // them.
            for (long i = 0; i < gentagRaekke; ++i) {
                CCsvFil::Raekke kopi;
                kopi.linje = ++raekkeNr;
                kopi.felter = r.felter;
                if (!raekke(kopi))
                    return true;
            }
        }
    }
    return true;
}
