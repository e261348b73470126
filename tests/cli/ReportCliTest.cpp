/*
 * Runs kvedra-cli's report command against report fixtures loaded into temporary databases, and
 * checks the files it writes. Text is compared with a golden file, PDFs are read with pdfinfo,
 * pdftotext and LaesPdfBeskrivelse, and CSV and xlsx files are checked for structure, number
 * formats and what LibreOffice reads from them. Each fixture class loads its fixture in SetUp and
 * closes the session so that the CLI process can open the database, and its Cli helper prepends
 * the binary, --db and the report command. A parameterised suite runs refused argument sets
 * through one test body. Tests needing unzip or soffice skip when the tool is missing.
 */
#include "reports/ReportFixture.h"

#include "print/RapportValg.h"
#include "settings/CSettings.h"
#include "support/PdfBeskrivelse.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {
// A database file holding a report fixture, closed so that kvedra-cli can open it.
class ReportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "annual_accounts_assets");
        db.session.Close();
    }
    // out and err default to nullptr, so callers capture only the streams they check; args are
    // appended after the word report.
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " report " + args, out, err);
    }
    TestDb db;
};

// The text with the line that holds the print time taken out.
std::string UdenUdskriftTid(const std::string& tekst)
{
    const size_t kl = tekst.find("Udskrevet kl.");
    if (kl == std::string::npos)
        return tekst;
    // If no newline comes before the marker, rfind gives npos and npos + 1 wraps to 0, so the cut
    // starts at the beginning of the text.
    const size_t start = tekst.rfind('\n', kl) + 1;
    // The newline that ends the removed line is kept. For example "a\nUdskrevet kl. 10\nb": kl is
    // 2 and start is 2, which gives "a\n" + "\nb" = "a\n\nb".
    return tekst.substr(0, start) + tekst.substr(tekst.find('\n', kl));
}

TEST_F(ReportCliTest, TextFileIsTheGoldenReport)
{
    const std::string ud = db.dir.File("aarsregnskab.txt");
    std::string out, err;
    // Report 0 with grouping 1 is compared with the expected text of the annual_accounts_groups
    // case, although the fixture loaded is annual_accounts_assets.
    ASSERT_EQ(Cli("--company 1 --report 0 --year 2006 --grouping 1 --out " + ud, &out, &err), 0) << err;
    EXPECT_EQ(out, ud + ": 2 sider\n");
    const std::string expected = ReadFile(ReportCaseFolder("annual_accounts_groups") + "/expected.txt");
    // Both sides are stripped, so the print time that differs from run to run cannot fail the
    // comparison.
    EXPECT_EQ(UdenUdskriftTid(ReadFile(ud)), UdenUdskriftTid(expected));
}

TEST_F(ReportCliTest, WithoutItsPdfWriterOnlyThePdfIsRefused)
{
    // kvedra-cli alone, without the kvedra-cli-pdf it hands PDF files to.
    const std::string alene = db.dir.File("kvedra-cli");
    ASSERT_EQ(RunCommand("cp " + std::string(KVEDRA_CLI_PATH) + " " + alene), 0);
    const std::string txt = db.dir.File("liste.txt"), pdf = db.dir.File("liste.pdf");
    std::string out, err;
    const std::string rapport = alene + " --db " + db.path + " report --company 1 --report 2 --year 2006 --out ";
    // The copy still writes text reports, so only PDF output depends on the helper.
    ASSERT_EQ(RunCommand(rapport + txt, &out, &err), 0) << err;
    EXPECT_EQ(out, txt + ": 1 side\n");
    // A missing helper is a runtime failure (status 1), not wrong use (status 2), and nothing goes
    // to stdout.
    EXPECT_EQ(RunCommand(rapport + pdf, &out, &err), 1);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("kvedra-cli: PDF-filer skrives af "), std::string::npos) << err;
    EXPECT_NE(err.find("kvedra-cli-pdf, som ikke kan startes"), std::string::npos) << err;
    // access failing shows that no PDF file was created, not even an empty one.
    EXPECT_NE(access(pdf.c_str(), F_OK), 0);
    // Wrong use is still told by kvedra-cli itself.
    EXPECT_EQ(RunCommand(rapport + pdf + " --landscape yes", &out, &err), 2);
}

TEST_F(ReportCliTest, PdfLeavesStderrEmptyWithoutARuntimeFolder)
{
    const std::string pdf = db.dir.File("stille.pdf");
    std::string out, err;
    // env -u removes XDG_RUNTIME_DIR from the environment of the CLI and of anything it starts,
    // and the PDF must still be written with no warning on stderr.
    ASSERT_EQ(RunCommand("env -u XDG_RUNTIME_DIR " + std::string(KVEDRA_CLI_PATH) + " --db " + db.path +
                             " report --company 1 --report 2 --year 2006 --out " + pdf,
                         &out, &err),
              0);
    EXPECT_EQ(err, "");
    // " side" matches both "1 side" and "N sider", so the page count itself is not fixed here.
    EXPECT_NE(out.find(" side"), std::string::npos) << out;
}

TEST_F(ReportCliTest, PdfFileHasThePagesInTheChosenOrientation)
{
    const std::string pdf = db.dir.File("aarsregnskab.pdf");
    std::string out, err;
    ASSERT_EQ(Cli("--company 1 --report 0 --year 2006 --period 0 --grouping 1 --landscape --out " + pdf, &out, &err), 0)
        << err;
    EXPECT_NE(out.find(" sider\n"), std::string::npos) << out;
    std::string info;
    ASSERT_EQ(RunCommand("pdfinfo '" + pdf + "'", &info), 0);
    // 842 x 595 points is A4 with the width larger than the height, which shows that --landscape
    // reached the PDF.
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    std::string tekst;
    ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &tekst), 0);
    EXPECT_NE(tekst.find("Årsregnskab for 2006"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Udenfor hovedgrupperne"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("110.000,00"), std::string::npos) << tekst;
}

// Every report's PDF names the report and its period, the company and the program, as the
// desktop program's does; --pdfa, or the choice in the settings file, writes PDF/A-1b.
TEST_F(ReportCliTest, EveryPdfNamesItsReportCompanyAndProgram)
{
    const char* const titler[] = {"Årsregnskab for 2006",
                                  "Bogføringsbilag for 2006",
                                  "Aktivliste for 2006",
                                  "Stamkort for aktiver for 2006",
                                  "Tilgang for 2006",
                                  "Afgang for 2006",
                                  "Skattemæssig afskrivning for 2006",
                                  "Regnskabsmæssig og skattemæssig værdi for 2006"};
    // The static_assert ties the title list to RapportValg::kAntalRapporter, so adding a report
    // stops the build until its title is added here.
    static_assert(std::size(titler) == RapportValg::kAntalRapporter);
    for (int rapport = 0; rapport < RapportValg::kAntalRapporter; ++rapport) {
        SCOPED_TRACE(titler[rapport]);
        const std::string pdf = db.dir.File("rapport" + std::to_string(rapport) + ".pdf");
        std::string err;
        ASSERT_EQ(Cli("--company 1 --report " + std::to_string(rapport) + " --year 2006 --out " + pdf, nullptr, &err),
                  0)
            << err;
        const PdfBeskrivelse b = LaesPdfBeskrivelse(pdf);
        EXPECT_EQ(b.fejl, "");
        EXPECT_EQ(b.titel, titler[rapport]);
        EXPECT_EQ(b.forfatter, "Møbelfabrikken A/S");
        EXPECT_EQ(b.program, "Kvedra");
        // Without --pdfa and without a settings file, the PDF must not claim PDF/A.
        EXPECT_FALSE(b.pdfa);
    }

    // The settings file is saved once, and the loop runs once with --pdfa and once with
    // --settings; both runs overwrite the same arkiv.pdf.
    CSettings settings;
    settings.pdfA = true;
    ASSERT_TRUE(settings.Save(db.dir.File("settings.dat")));
    for (const std::string& valg : {std::string("--pdfa"), "--settings " + db.dir.File("settings.dat")}) {
        SCOPED_TRACE(valg);
        const std::string pdf = db.dir.File("arkiv.pdf");
        std::string err;
        ASSERT_EQ(Cli("--company 1 --report 2 --year 2006 --period 3 " + valg + " --out " + pdf, nullptr, &err), 0)
            << err;
        const PdfBeskrivelse b = LaesPdfBeskrivelse(pdf);
        EXPECT_EQ(b.fejl, "");
        EXPECT_TRUE(b.pdfa);
        // --period 3 turns the title from the whole year into the quarter named with its first and
        // last day.
        EXPECT_EQ(b.titel, "Aktivliste for kvartalet 1/1-2006 - 31/3-2006");
        EXPECT_EQ(b.forfatter, "Møbelfabrikken A/S");
    }
}

TEST_F(ReportCliTest, SettingsFileGivesFontAndMargins)
{
    CSettings settings;
    settings.fontStoerrelse = 24;
    settings.margenTop = 40;
    // Only the font size and the top margin differ from a default CSettings, and report 3 reads
    // them through --settings.
    ASSERT_TRUE(settings.Save(db.dir.File("settings.dat")));
    const std::string ud = db.dir.File("stor.txt");
    std::string out, err;
    // The asset cards have no table that could be set smaller: their lines keep the 24 points.
    ASSERT_EQ(Cli("--company 1 --report 3 --year 2006 --grouping 1 --settings " + db.dir.File("settings.dat") +
                      " --out " + ud,
                  &out, &err),
              0)
        << err;
    // The larger font spreads report 3 over three pages.
    EXPECT_EQ(out, ud + ": 3 sider\n");
    // 40 mm at 10 pixels a millimetre over rows of 93 pixels: four blank rows above the title,
    // and the 10 mm left margin is one column of 51 pixels.
    EXPECT_EQ(ReadFile(ud).find("\n\n\n\n Stamkort"), 0u) << ReadFile(ud).substr(0, 200);
}

// One refused case. navn becomes the test's name, fejl is a fragment that must occur in stderr,
// and status defaults to 1, the runtime-error code.
struct CliFejlRaekke {
    const char* navn;
    const char* args;
    const char* fejl;
    int status = 1; // 2: wrong use
};

// Combines the fixture's database with a CliFejlRaekke parameter, so every case runs against a
// freshly loaded fixture.
class ReportCliFejlTest : public ReportCliTest, public ::testing::WithParamInterface<CliFejlRaekke> {};

TEST_P(ReportCliFejlTest, RefusesWithADanishMessage)
{
    std::string out, err;
    std::string args = GetParam().args;
    // Only the first "OUT" is replaced, by the path r in the database folder, so "OUT.txt" becomes
    // that folder's r.txt and keeps the extension the case tests.
    const size_t ud = args.find("OUT");
    if (ud != std::string::npos)
        args.replace(ud, 3, db.dir.File("r"));
    EXPECT_EQ(Cli(args, &out, &err), GetParam().status);
    EXPECT_NE(err.find(GetParam().fejl), std::string::npos) << err;
    // A refusal must print nothing on stdout, not even a page count.
    EXPECT_EQ(out, "");
}

// The lambda names each instance after navn, so every navn must be unique and made of letters,
// digits or underscores, as gtest requires. Only NoYear expects status 2 here.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportCliFejlTest,
    ::testing::Values(
        CliFejlRaekke{"NoOut", "--company 1 --report 0 --year 2006", "Mangler --out"},
        CliFejlRaekke{"OtherFileKind", "--company 1 --report 0 --year 2006 --out OUT.doc",
                      "--out skal ende på .pdf, .txt, .csv eller .xlsx"},
        CliFejlRaekke{"NoYear", "--company 1 --report 0 --out OUT.txt", "Mangler --year", 2},
        CliFejlRaekke{"UnknownReport", "--company 1 --report 9 --year 2006 --out OUT.txt",
                      "Ukendt udskrift 9. Vælg 0 Årsregnskab"},
        CliFejlRaekke{"UnknownCompany", "--company 5 --report 0 --year 2006 --out OUT.txt", "Firma 5 findes ikke."},
        CliFejlRaekke{"BothLists", "--company 1 --report 0 --year 2006 --assets 1 --groups 7 --out OUT.txt",
                      "Vælg enten --assets eller --groups"},
        CliFejlRaekke{"AssetsWithGroups", "--company 1 --report 0 --year 2006 --grouping 1 --assets 1 --out OUT.txt",
                      "--assets gælder kun gruppering 0"},
        CliFejlRaekke{"GroupsWithAssets", "--company 1 --report 0 --year 2006 --groups 7 --out OUT.txt",
                      "--groups gælder kun gruppering 1 og 2"},
        CliFejlRaekke{"BadList", "--company 1 --report 0 --year 2006 --assets 1,x --out OUT.txt",
                      "\"x\" er ikke et id"},
        CliFejlRaekke{"SubAssetIsNoMainAsset", "--company 1 --report 0 --year 2006 --assets 8 --out OUT.txt",
                      "Aktiv 8 er ikke et hovedaktiv i firma 1."},
        CliFejlRaekke{"Period", "--company 1 --report 0 --year 2006 --period 19 --out OUT.txt", "Ukendt periode 19"},
        CliFejlRaekke{"PdfAOfText", "--company 1 --report 0 --year 2006 --pdfa --out OUT.txt",
                      "--pdfa gælder kun PDF-filer (--out FIL.pdf)"},
        CliFejlRaekke{"MissingSettings",
                      "--company 1 --report 0 --year 2006 --settings /nonexistent/s.dat --out OUT.txt",
                      "kan ikke åbne /nonexistent/s.dat."},
        CliFejlRaekke{"UnwritableOut", "--company 1 --report 0 --year 2006 --out /nonexistent/r.txt",
                      "Filen /nonexistent/r.txt kan ikke skrives (mappen findes ikke)."}),
    [](const ::testing::TestParamInfo<CliFejlRaekke>& info) { return std::string(info.param.navn); });

// Report 6 prints the stored tax years.
TEST(ReportCliSkat, PrintsTheTaxReport)
{
    TestDb db;
    // The tax_assets fixture holds the stored tax years that report 6 prints.
    LoadReportFixture(db, "tax_assets");
    db.session.Close();
    const std::string ud = db.dir.File("skat.txt");
    std::string out, err;
    ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path +
                             " report --company 1 --report 6 --year 2006 --period 3 --landscape --out " + ud,
                         &out, &err),
              0)
        << err;
    EXPECT_EQ(out, ud + ": 1 side\n");
    const std::string tekst = ReadFile(ud);
    EXPECT_NE(tekst.find("Skattemæssig afskrivning for 2006\n"), std::string::npos) << tekst;
    const size_t ialt = tekst.find("Ialt ");
    ASSERT_NE(ialt, std::string::npos) << tekst;
    // Searching again from ialt + 1 must find nothing, so the report has exactly one "Ialt " line
    // and the amount below is the grand total.
    EXPECT_EQ(tekst.find("Ialt ", ialt + 1), std::string::npos) << tekst;
    // Without the sub-assets of Lastbil and Kundekartotek made after March.
    const std::string linje = tekst.substr(ialt, tekst.find('\n', ialt) - ialt);
    EXPECT_NE(linje.find("229.535,72"), std::string::npos) << linje;
}
} // namespace

namespace {
// The cells of a CSV line without quoted fields.
std::vector<std::string> Celler(const std::string& linje)
{
    // Splits on every ';', including any inside quotes, which is why callers skip quoted rows. For
    // example "a;;b" gives {"a", "", "b"}, and an empty line gives one empty cell.
    std::vector<std::string> celler;
    size_t pos = 0;
    for (;;) {
        const size_t semikolon = linje.find(';', pos);
        celler.push_back(linje.substr(pos, semikolon - pos));
        // The last cell was pushed before this check, since substr with an npos length takes the
        // rest of the line.
        if (semikolon == std::string::npos)
            return celler;
        pos = semikolon + 1;
    }
}

// The rows of a CSV file; a line break inside a quoted cell stays in its row.
std::vector<std::string> Linjer(const std::string& tekst)
{
    // Starts with one empty row, so characters before the first line break have a row to go into.
    std::vector<std::string> linjer(1);
    bool iCitat = false;
    for (size_t i = 0; i < tekst.size(); ++i) {
        // Every quote toggles the state and is kept in the row text, so a doubled quote "" toggles
        // twice and leaves the state as it was.
        if (tekst[i] == '"')
            iCitat = !iCitat;
        // Only CRLF outside quotes ends a row. ++i skips the '\n', and a lone '\n' or one inside
        // quotes stays in the cell. For example "a;\"x\r\ny\"\r\nb\r\n" gives {"a;\"x\r\ny\"",
        // "b"}.
        if (!iCitat && tekst.compare(i, 2, "\r\n") == 0) {
            linjer.emplace_back();
            ++i;
        } else {
            linjer.back() += tekst[i];
        }
    }
    // Drops the empty row a final CRLF leaves, and for empty text returns no rows at all.
    if (linjer.back().empty())
        linjer.pop_back();
    return linjer;
}

class ReportCliRegneark : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "book_and_tax_assets");
        db.session.Close();
    }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        // Every call fixes company 1 and year 2006, so tests pass only the report, grouping,
        // orientation and output.
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " report --company 1 --year 2006 " + args,
                          out, err);
    }
    TestDb db;
};

// Every report's CSV is the same on both papers: one header row, every row as many cells
// as it names, and every cell that looks like a number a plain one with a decimal comma.
TEST_F(ReportCliRegneark, CsvIsTheSameInPortraitAndLandscape)
{
    // tal picks cells that look numeric: an optional minus, a digit, then digits, dots or commas.
    // beloeb allows only an amount with a decimal comma and two decimals, a whole number, or a
    // dd-mm-yyyy date. For example "1.234,00" matches tal but not beloeb, so a thousands separator
    // fails the test.
    const std::regex tal(R"(-?[0-9][0-9.,]*)");
    const std::regex beloeb(R"(-?[0-9]+,[0-9]{2}|[0-9]+|[0-9]{2}-[0-9]{2}-[0-9]{4})");
    // Covers reports 0 through 7.
    for (int rapport = 0; rapport < 8; ++rapport) {
        SCOPED_TRACE("report " + std::to_string(rapport));
        const std::string staaende = db.dir.File("s" + std::to_string(rapport) + ".csv");
        const std::string liggende = db.dir.File("l" + std::to_string(rapport) + ".csv");
        std::string out, err;
        ASSERT_EQ(Cli("--report " + std::to_string(rapport) + " --grouping 1 --out " + staaende, &out, &err), 0) << err;
        // The landscape run's stdout is not captured; only its file is compared with the portrait
        // one.
        ASSERT_EQ(Cli("--report " + std::to_string(rapport) + " --grouping 1 --landscape --out " + liggende), 0);
        const std::string csv = ReadFile(staaende);
        // The bytes must be identical, so orientation may not change a CSV at all.
        EXPECT_EQ(ReadFile(liggende), csv);
        const std::vector<std::string> linjer = Linjer(csv);
        ASSERT_GE(linjer.size(), 2u);
        // The header is not counted. Two lines give "1 række", three give "2 rækker".
        EXPECT_EQ(out, staaende + ": " + std::to_string(linjer.size() - 1) +
                           (linjer.size() == 2 ? " række\n" : " rækker\n"));
        const size_t kolonner = Celler(linjer[0]).size();
        for (size_t i = 1; i < linjer.size(); ++i) {
            // Quoted rows are skipped because Celler would split them at a ';' inside the quotes.
            if (linjer[i].find('"') != std::string::npos)
                continue;
            const std::vector<std::string> celler = Celler(linjer[i]);
            EXPECT_EQ(celler.size(), kolonner) << linjer[i];
            for (const std::string& c : celler) {
                if (std::regex_match(c, tal)) {
                    EXPECT_TRUE(std::regex_match(c, beloeb)) << c << " in " << linjer[i];
                }
            }
        }
    }
}

// The workbook: a sheet named after the report, a frozen header row, amounts as numbers
// in the Danish number format and dates as dates.
TEST_F(ReportCliRegneark, XlsxHasNumbersDatesAndAFrozenHeader)
{
    std::string unzip;
    // command -v fails when unzip is not on PATH, and the test is then skipped rather than failed.
    if (RunCommand("command -v unzip", &unzip) != 0)
        GTEST_SKIP() << "unzip is not installed";
    const std::string ud = db.dir.File("aktivliste.xlsx");
    std::string out, err;
    ASSERT_EQ(Cli("--report 2 --out " + ud, &out, &err), 0) << err;
    EXPECT_NE(out.find(" rækker\n"), std::string::npos) << out;
    std::string bog, ark, stil, tekster;
    // unzip -p prints one member of the xlsx archive to stdout without extracting it.
    ASSERT_EQ(RunCommand("unzip -p '" + ud + "' xl/workbook.xml", &bog), 0);
    ASSERT_EQ(RunCommand("unzip -p '" + ud + "' xl/worksheets/sheet1.xml", &ark), 0);
    ASSERT_EQ(RunCommand("unzip -p '" + ud + "' xl/styles.xml", &stil), 0);
    ASSERT_EQ(RunCommand("unzip -p '" + ud + "' xl/sharedStrings.xml", &tekster), 0);
    EXPECT_NE(bog.find("name=\"Aktivliste\""), std::string::npos) << bog;
    // ySplit="1" puts the pane split below row 1, which is how the sheet keeps its header row
    // frozen.
    EXPECT_NE(ark.find("ySplit=\"1\""), std::string::npos) << ark;
    EXPECT_NE(ark.find("<autoFilter"), std::string::npos);
    EXPECT_NE(stil.find("formatCode=\"#,##0.00\""), std::string::npos) << stil;
    EXPECT_NE(stil.find("formatCode=\"dd-mm-yyyy\""), std::string::npos) << stil;
    // The grand total of the book values and the purchase date 1/7-2004 (day 38169).
    EXPECT_NE(ark.find("<v>442100</v>"), std::string::npos);
    EXPECT_NE(ark.find("<v>38169</v>"), std::string::npos);
    EXPECT_NE(tekster.find("Bogført værdi ultimo"), std::string::npos);
}

// LibreOffice, where it is installed, reads the amounts of both files as numbers and
// the dates as dates, with æøå intact.
TEST_F(ReportCliRegneark, LibreOfficeReadsNumbersAndDates)
{
    std::string soffice;
    if (RunCommand("command -v soffice", &soffice) != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    const std::string csv = db.dir.File("liste.csv");
    const std::string xlsx = db.dir.File("liste.xlsx");
    ASSERT_EQ(Cli("--report 2 --out " + csv), 0);
    ASSERT_EQ(Cli("--report 2 --out " + xlsx), 0);
    // A separate LibreOffice user profile in the test folder keeps the conversion from using or
    // changing the user's own profile.
    const std::string profil = "-env:UserInstallation=file://" + db.dir.File("lo");
    // ';', '"', UTF-8, from line 1, Danish numbers, special numbers (dates) recognised.
    const std::string fraCsv = db.dir.File("fra-csv");
    const std::string fraXlsx = db.dir.File("fra-xlsx");
    ASSERT_EQ(RunCommand("soffice " + profil + " --headless --infilter=CSV:59,34,76,1,,1030,false,true " +
                         "--convert-to fods --outdir '" + fraCsv + "' '" + csv + "'"),
              0);
    ASSERT_EQ(
        RunCommand("soffice " + profil + " --headless --convert-to fods --outdir '" + fraXlsx + "' '" + xlsx + "'"), 0);
    // Each conversion writes liste.fods, named after its input file, into its own output folder.
    for (const std::string& fods : {fraCsv + "/liste.fods", fraXlsx + "/liste.fods"}) {
        SCOPED_TRACE(fods);
        const std::string ark = ReadFile(fods);
        ASSERT_FALSE(ark.empty());
        // value-type float shows that the amount was read as a number, not as text.
        EXPECT_NE(ark.find("office:value-type=\"float\" office:value=\"442100\""), std::string::npos);
        EXPECT_NE(ark.find("office:date-value=\"2004-07-01"), std::string::npos);
        EXPECT_NE(ark.find("Bogført værdi ultimo"), std::string::npos);
    }
}
} // namespace

// A PDF that cannot be written (here a link to a full device, which is never written)
// is an error, not "1 side".
TEST(ReportCliPdf, AFileThatCannotTakeThePdfIsAnError)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    db.session.Close();
    const std::string ud = db.dir.File("fuld.pdf");
    // The symlink makes the output path lead to /dev/full, which must be refused as a device
    // before any page is reported.
    ASSERT_EQ(::symlink("/dev/full", ud.c_str()), 0);
    std::string out, err;
    EXPECT_NE(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path +
                             " report --company 1 --report 6 --year 2006 --out " + ud,
                         &out, &err),
              0);
    EXPECT_EQ(out, "");
    // The message must name the file and say that it is a device rather than an ordinary file.
    EXPECT_NE(err.find("Filen " + ud + " kan ikke skrives (det er en enhed, ikke en almindelig fil)."),
              std::string::npos)
        << err;
}
