/*
 * Tests CRegneark, which turns CSV, xlsx or ods bytes into rows of text cells handed to a
 * callback, as well as CAktivImport on top of it and the CXmlLaeser pull parser. Helpers build
 * workbooks in memory: Zip writes entries with libzip into a temporary directory and reads the
 * archive back, and Ods and Xlsx wrap content in the few entries each format is given here.
 * Raekker collects each callback row with its line and drops trailing empty cells, so expectations
 * need not list padding. The tests cover real saved files, cell styles, repetitions, refusals of
 * other files and oversized workbooks, and XML parsing.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "import/CAktivImport.h"
#include "import/CRegneark.h"
#include "import/CXmlLaeser.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
using Felter = std::vector<std::string>;

std::string Data(const std::string& navn)
{
    // The test data directory comes from the KVEDRA_TEST_DATA macro.
    return ReadFile(std::string(KVEDRA_TEST_DATA) + "/import/" + navn);
}

// The rows a file gives, each with its line, empty cells at the end left out.
std::vector<std::pair<long, Felter>> Raekker(const std::string& bytes, CRegneark& ark, bool* ok = nullptr)
{
    std::vector<std::pair<long, Felter>> ud;
    // The row comes by non-const reference, so trailing empty cells are popped in place before the
    // copy; a row of only empty cells is stored with no fields.
    const bool laest = ark.Laes(bytes, [&](CCsvFil::Raekke& r) {
        while (!r.felter.empty() && r.felter.back().empty())
            r.felter.pop_back();
        ud.emplace_back(r.linje, r.felter);
        return true;
    });
    // ok is optional, and the rows are returned even when reading fails, so refusal tests can
    // check that none came through.
    if (ok)
        *ok = laest;
    return ud;
}

// A zip archive of the entries given, as a spreadsheet program would write it.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& filer)
{
    // The archive lives in a temporary directory; its bytes are read back before the directory
    // goes out of scope.
    TempDir dir;
    const std::string sti = dir.File("a.zip");
    int fejl = 0;
    zip_t* z = zip_open(sti.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fejl);
    EXPECT_NE(z, nullptr);
    for (const auto& [navn, indhold] : filer) {
        // With 0 for freep the source does not own the buffer. libzip reads it at zip_close, so
        // the strings in filer must still exist then, which they do for the whole call.
        zip_source_t* kilde = zip_source_buffer(z, indhold.data(), indhold.size(), 0);
        EXPECT_GE(zip_file_add(z, navn.c_str(), kilde, ZIP_FL_OVERWRITE), 0);
    }
    // The archive is written only at zip_close, so the file is read after it.
    EXPECT_EQ(zip_close(z), 0);
    return ReadFile(sti);
}

std::string Ods(const std::string& tabel)
{
    // A mimetype entry naming an OpenDocument spreadsheet, plus content.xml with the given tables
    // inside document-content, body and spreadsheet.
    return Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"o\" xmlns:table=\"t\" "
                                "xmlns:text=\"x\"><office:body><office:spreadsheet>" +
                                    tabel + "</office:spreadsheet></office:body></office:document-content>"}});
}

std::string Xlsx(const std::string& ark, const std::string& tekster = "", const std::string& stile = "")
{
    // The workbook lists one sheet whose relation rId1 points to worksheets/sheet1.xml; shared
    // strings and styles are added only when given.
    std::vector<std::pair<std::string, std::string>> filer = {
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + ark + "</sheetData></worksheet>"}};
    if (!tekster.empty())
        filer.push_back({"xl/sharedStrings.xml", "<sst>" + tekster + "</sst>"});
    if (!stile.empty())
        filer.push_back({"xl/styles.xml", "<styleSheet>" + stile + "</styleSheet>"});
    return Zip(filer);
}

// The same assets saved by LibreOffice Calc (Danish) as CSV with two-digit
// years, as xlsx and as ods: every form gives the same rows.
TEST(Regneark, LibreOfficesFormerGiverSammeRaekker)
{
    // Rows 3 and 4 are shorter because Raekker drops their trailing empty cells.
    const std::vector<std::pair<long, Felter>> forventet = {
        {1,
         {"Nr", "Navn", "Købsdato", "Købspris", "Scrapværdi", "Levetid", "Metode", "Bemærkning", "Skatteår",
          "Skatteprocent"}},
        {2,
         {"1", "Varebil Ærø", "15-01-2022", "185000,5", "20000", "5", "Fra købsmåned til salgsmåned", "Første bil",
          "2022", "25"}},
        // Calc keeps these two as the text typed; the import reads them as dates.
        {3, {"2", "Bærbar computer", "1/8-25", "12499,95", "0", "3"}},
        {4, {"3", "Kontormøbler", "1.8.2025", "45000", "0", "10", "Fuld afskrivning i købsåret", "Skrivebord, stole"}},
    };
    for (const auto& [fil, art] : std::vector<std::pair<std::string, CRegneark::Art>>{
             {"aktiver.xlsx", CRegneark::Art::Xlsx}, {"aktiver.ods", CRegneark::Art::Ods}}) {
        CRegneark ark;
        bool ok = false;
        EXPECT_EQ(Raekker(Data(fil), ark, &ok), forventet) << fil;
        EXPECT_TRUE(ok) << fil << ": " << ark.Fejl();
        // Filart reports which format the reader detected from the bytes.
        EXPECT_EQ(ark.Filart(), art) << fil;
    }
    // The CSV holds the cells as typed; the import reads them to the same assets.
    TestDb db;
    std::vector<std::vector<CAktiv>> aktiver;
    std::vector<std::vector<CImportAktiv>> importer;
    for (const char* fil : {"aktiver-toaarscifre.csv", "aktiver.xlsx", "aktiver.ods"}) {
        CAktivImport import(db.session, 1);
        ASSERT_TRUE(import.Laes(Data(fil))) << fil << ": " << import.Fejl().front().Tekst();
        importer.push_back(import.Aktiver());
        aktiver.emplace_back();
        for (const CImportAktiv& ia : import.Aktiver())
            aktiver.back().push_back(ia.aktiv);
    }
    // The CSV result, index 0, is the reference that the xlsx and ods results are compared with
    // field by field.
    ASSERT_EQ(aktiver[0].size(), 3u);
    EXPECT_EQ(aktiver[0][0].koebt, CDato::FraDato(2022, 1, 15));
    EXPECT_EQ(aktiver[0][0].fkoebt, 185000.5);
    EXPECT_EQ(aktiver[0][0].navn, "Varebil Ærø");
    EXPECT_EQ(aktiver[0][2].koebt, CDato::FraDato(2025, 8, 1));
    EXPECT_EQ(importer[0][0].skatteprocent, 25.0);
    for (size_t f = 1; f < aktiver.size(); ++f)
        for (size_t i = 0; i < 3; ++i) {
            const CAktiv &a = aktiver[0][i], &b = aktiver[f][i];
            EXPECT_EQ(std::tie(a.nr, a.navn, a.koebt, a.fkoebt, a.scrap, a.levetid, a.metode, a.bemaerk),
                      std::tie(b.nr, b.navn, b.koebt, b.fkoebt, b.scrap, b.levetid, b.metode, b.bemaerk))
                << "fil " << f << ", aktiv " << i;
            EXPECT_EQ(std::tie(importer[0][i].skatteaar, importer[0][i].skatteprocent),
                      std::tie(importer[f][i].skatteaar, importer[f][i].skatteprocent))
                << "fil " << f << ", aktiv " << i;
        }
}

// How the cells of a workbook are shown: dates by their style, percentages in
// percent, shared and inline texts, yes/no; gaps between cells kept.
TEST(Regneark, XlsxCellerSomEtDanskRegnearkViserDem)
{
    // Cell s indexes cellXfs, not cellStyleXfs: s=1 uses custom format 165 (a date), s=2 built-in
    // 14 (a date), s=3 built-in 9 (percent), s=4 custom 166 with a quoted suffix.
    const std::string stile = "<numFmts><numFmt numFmtId=\"165\" formatCode=\"DD\\-MM\\-YY\"/>"
                              "<numFmt numFmtId=\"166\" formatCode=\"0.00&quot;d&quot;\"/></numFmts>"
                              "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"165\"/><xf numFmtId=\"14\"/>"
                              "<xf numFmtId=\"9\"/><xf numFmtId=\"166\"/></cellXfs>";
    // The second shared string is made of rich-text runs that are joined; the phonetic rPh text
    // "x" is left out.
    const std::string tekster = "<si><t>Købt</t></si><si><r><t>Bil </t></r><r><t>&amp; trailer</t></r>"
                                "<rPh><t>x</t></rPh></si>";
    const std::string ark = "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c></row>"
                            "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>44576</v></c><c r=\"B3\" s=\"2\"><v>45870.5</v></c>"
                            "<c r=\"C3\" s=\"3\"><v>0.07</v></c><c r=\"D3\" s=\"4\"><v>2.5</v></c>"
                            "<c r=\"E3\" t=\"b\"><v>1</v></c><c r=\"F3\" t=\"inlineStr\"><is><t>I &lt;linje&gt;</t>"
                            "</is></c><c r=\"G3\"><f>1/0</f><v>0.1</v></c><c r=\"H3\" t=\"e\"><v>#DIV/0!</v></c></row>";
    CRegneark laeser;
    bool ok = false;
    EXPECT_EQ(Raekker(Xlsx(ark, tekster, stile), laeser, &ok),
              (std::vector<std::pair<long, Felter>>{
                  {2, {"Købt", "", "Bil & trailer"}},
                  {3, {"15-01-2022", "01-08-2025", "7", "2,5", "ja", "I <linje>", "0,1", "#DIV/0!"}}}));
    EXPECT_TRUE(ok) << laeser.Fejl();
}

// Repeated rows and columns of an OpenDocument sheet, also the million empty
// ones a spreadsheet writes after the last cell, without unfolding those.
TEST(Regneark, OdsGentagelserTekstOgTyper)
{
    const std::string tabel =
        "<table:table table:name=\"A\"><table:table-column table:number-columns-repeated=\"1024\"/>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Nr</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell office:value-type=\"string\"><text:p>To<text:s text:c=\"2\"/>ord</text:p>"
        "<text:p>linje <text:span>2</text:span></text:p><office:annotation><text:p>note</text:p></office:annotation>"
        "</table:table-cell><table:table-cell table:number-columns-repeated=\"16380\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
        "office:value=\"1234.5\"><text:p>1.234,50</text:p></table:table-cell><table:table-cell "
        "office:value-type=\"date\" office:date-value=\"2022-01-15T00:00:00\"/><table:table-cell "
        "office:value-type=\"percentage\" office:value=\"0.25\"/><table:table-cell office:value-type=\"boolean\" "
        "office:boolean-value=\"false\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>sidst</text:p></table:table-cell>"
        "</table:table-row></table:table><table:table table:name=\"B\"><table:table-row><table:table-cell "
        "office:value-type=\"string\"><text:p>andet ark</text:p></table:table-cell></table:table-row></table:table>";
    CRegneark laeser;
    bool ok = false;
    EXPECT_EQ(Raekker(Ods(tabel), laeser, &ok),
              (std::vector<std::pair<long, Felter>>{{1, {"Nr", "", "", "To  ord\nlinje 2"}},
                                                    {2, {"1234,5", "15-01-2022", "25", "nej"}},
                                                    {3, {"1234,5", "15-01-2022", "25", "nej"}},
                                                    {1048574, {"sidst"}}}));
    EXPECT_TRUE(ok) << laeser.Fejl();
}

// A file that is no spreadsheet gets one line saying what it is and what to
// save it as; a workbook that unpacks or repeats beyond the limits is refused
// without unfolding it.
TEST(Regneark, AndreFilerOgBomberAfvisesMedEnLinje)
{
    // A signature, then 400 bytes counting 0 to 255 and wrapping around.
    std::string binaer = "\x89PNG\r\n\x1A\n";
    for (int i = 0; i < 400; ++i)
        binaer += static_cast<char>(i % 256);
    // 100000000 rows of 16384 cells each; refused by counting the size of the equivalent CSV, not
    // by building the rows.
    const std::string raekke = "<table:table-row table:number-rows-repeated=\"100000000\"><table:table-cell "
                               "table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
                               "office:value=\"1\"/></table:table-row>";
    std::string mellemrum;
    // 41 spaces of 1000 each make one field of 41000 characters.
    for (int i = 0; i < 41; ++i)
        mellemrum += "<text:s text:c=\"1000\"/>";
    struct A {
        const char* navn;
        std::string bytes;
        const char* fejl;
    };
    // Messages are matched by substring, so each text is only part of the message. The zip-bomb
    // sheet holds 51 MB of spaces that compress small but unpack beyond 50 MB.
    const std::vector<A> tilfaelde = {
        {"PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj", "filen er en PDF, ikke et regneark; gem aktiverne fra"},
        {"zip", Zip({{"aktiver.csv", "Nr;Navn\n"}}), "filen er et zip-arkiv, ikke et regneark; pak den ud"},
        {"docx", Zip({{"word/document.xml", "<w/>"}}), "filen er et tekstdokument eller en præsentation"},
        {"xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(500, '\0'),
         "filen er et regneark i det gamle Excel-format (xls)"},
        {"binært", binaer, "filen er hverken et regneark eller en tekstfil"},
        {"zip-bombe", Xlsx("<row r=\"1\"><c><v>1</v></c></row>" + std::string(51 * 1024 * 1024, ' ')),
         "regnearket (xlsx) pakker ud til mere end 50 MB"},
        {"gentagelser", Ods("<table:table>" + raekke + "</table:table>"),
         "regnearket svarer til en CSV-fil på over 50 MB, gentagne celler talt med"},
        {"mellemrum",
         Ods("<table:table><table:table-row><table:table-cell><text:p>" + mellemrum +
             "</text:p></table:table-cell></table:table-row></table:table>"),
         "et felt har over 10000 tegn"},
        {"DOCTYPE", Xlsx("<!DOCTYPE x [<!ENTITY a \"aaaa\">]><row/>"), "dokumenttypeerklæringer læses ikke"},
        {"ugyldig tegnreference", Xlsx("<row><c t=\"inlineStr\"><is><t>&#0;</t></is></c></row>"),
         "en ugyldig tegnreference"},
    };
    for (const A& t : tilfaelde) {
        CRegneark ark;
        bool ok = true;
        // No rows may reach the callback before a refusal.
        EXPECT_TRUE(Raekker(t.bytes, ark, &ok).empty()) << t.navn;
        EXPECT_FALSE(ok) << t.navn;
        EXPECT_NE(ark.Fejl().find(t.fejl), std::string::npos) << t.navn << ": " << ark.Fejl();
    }
    // Through the import: one fault, of the whole file, and no "ukendt kolonne".
    TestDb db;
    CAktivImport import(db.session, 1);
    EXPECT_FALSE(import.Laes(binaer));
    ASSERT_EQ(import.Fejl().size(), 1u);
    // The full message adds what the file holds and which formats to save it as.
    EXPECT_EQ(import.Fejl().front().Tekst(),
              "filen er hverken et regneark eller en tekstfil (den rummer binære data); gem aktiverne fra regnearket "
              "som CSV (semikolonsepareret), xlsx eller ods");
}

TEST(XmlLaeser, EnhederCdataOgKommentarer)
{
    // A single document exercising a comment, the prolog, prefixed names, a single-quoted
    // attribute with an entity, decimal and hex character references, CDATA and an empty element.
    CXmlLaeser x("<?xml version=\"1.0\"?><!-- k --><a:r b:v='1 &amp; 2'>x&lt;&#248;&#x1F600;<![CDATA[<y>]]><e/></a:r>");
    std::string v;
    ASSERT_EQ(x.Naeste(), CXmlLaeser::Hvad::Start);
    // Navn gives the name without its prefix, and Attribut finds "b:v" by "v".
    EXPECT_EQ(x.Navn(), "r");
    EXPECT_TRUE(x.Attribut("v", v));
    EXPECT_EQ(v, "1 & 2");
    ASSERT_EQ(x.Naeste(), CXmlLaeser::Hvad::Tekst);
    EXPECT_EQ(x.Tekst(), "x<ø\xF0\x9F\x98\x80");
    // CDATA is its own text event, with its markup kept literally.
    ASSERT_EQ(x.Naeste(), CXmlLaeser::Hvad::Tekst);
    EXPECT_EQ(x.Tekst(), "<y>");
    // The empty element <e/> gives Start, then a Slut named "e".
    EXPECT_EQ(x.Naeste(), CXmlLaeser::Hvad::Start);
    EXPECT_EQ(x.Naeste(), CXmlLaeser::Hvad::Slut);
    EXPECT_EQ(x.Navn(), "e");
    EXPECT_EQ(x.Naeste(), CXmlLaeser::Hvad::Slut);
    EXPECT_EQ(x.Naeste(), CXmlLaeser::Hvad::Ende);
    // An unquoted attribute, an unknown entity, an unclosed tag and a surrogate character
    // reference must each end in Fejl; the loop pulls events until Fejl or Ende.
    for (const char* fejl : {"<a b=1/>", "<a>&foo;</a>", "<a", "<a>&#xD800;</a>"}) {
        CXmlLaeser y(fejl);
        CXmlLaeser::Hvad h;
        while ((h = y.Naeste()) != CXmlLaeser::Hvad::Ende && h != CXmlLaeser::Hvad::Fejl) {
        }
        EXPECT_EQ(h, CXmlLaeser::Hvad::Fejl) << fejl;
    }
}
} // namespace
