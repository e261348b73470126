#include "reports/ReportFixture.h"

#include "assets/CAktivTabel.h"
#include "settings/CSettings.h"
#include "support/PdfBeskrivelse.h"
#include "tax/CSkatTabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Felt = CBogfEksportFeltSettings;

// The voucher fixture (two calendar-year companies with account numbers) and two more
// companies: one with the name of the second and a fiscal year from July, and one whose
// name would climb out of the folder. A settings file with an export layout.
class YearEndCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "voucher_assets");
        ASSERT_EQ(db.session.Db().Exec(
                      "INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (3, 'Naboen A/S', 6, '');"
                      "INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (4, '../.x\001y', 0, '');"
                      "INSERT INTO aktiv (firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, "
                      "levetid, kategori, hovedgrp, undergrp) VALUES (3, -1, 1, 'Bil', julianday('2006-09-01') - "
                      "2415018.5, 0, 200000, 0, 0, 5, -1, 7, -1);"),
                  0);
        db.session.Close();
        Felt nummer, konto, beloeb;
        nummer.vaerdi = Felt::kNummer;
        konto.vaerdi = Felt::kKonto;
        beloeb.vaerdi = Felt::kBeloebKreditMinus;
        CSettings settings;
        settings.eksport.felter = {nummer, konto, beloeb};
        ASSERT_TRUE(settings.Save(db.dir.File("settings.dat")));
    }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " " + args, out, err);
    }
    int YearEnd(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return Cli("year-end --year 2006 --out " + Ud() + " " + args, out, err);
    }
    std::string Ud() const { return db.dir.File("ud"); }
    // Every file under the output folder with its bytes, and the database's bytes.
    std::map<std::string, std::string> Billede() const
    {
        std::map<std::string, std::string> filer;
        for (const auto& f : fs::recursive_directory_iterator(Ud()))
            if (f.is_regular_file())
                filer[f.path().string()] = ReadFile(f.path().string());
        filer["database"] = ReadFile(db.path);
        return filer;
    }
    void Opdater(const std::string& sql)
    {
        ASSERT_EQ(db.session.Open(db.path), DbFejl::Ingen);
        ASSERT_EQ(db.session.Db().Exec(sql), 0);
        db.session.Close();
    }

    TestDb db;
};

std::vector<std::string> Linier(const std::string& tekst)
{
    std::vector<std::string> linier;
    std::istringstream ind(tekst);
    for (std::string linie; std::getline(ind, linie);)
        linier.push_back(linie);
    return linier;
}

// The cell of a CSV row that starts with label, the column counted from 0.
std::string Celle(const std::string& csv, const std::string& label, int kolonne)
{
    const size_t start = csv.find("\n" + label + ";");
    if (start == std::string::npos)
        return "(no row " + label + ")";
    std::istringstream raekke(csv.substr(start + 1, csv.find('\r', start) - start - 1));
    std::string celle;
    for (int k = 0; k <= kolonne; ++k)
        std::getline(raekke, celle, ';');
    return celle;
}

const char* const kRapporter[] = {"Årsregnskab",  "Bogføringsbilag",         "Aktivliste", "Stamkort", "Tilgangsliste",
                                  "Afgangsliste", "Skattemæssig afskrivning"};

TEST_F(YearEndCliTest, EveryCompanyGetsItsFolderAndASecondRunChangesNothing)
{
    std::string out, err;
    ASSERT_EQ(YearEnd("--all --settings " + db.dir.File("settings.dat"), &out, &err), 0) << err;
    const std::vector<std::string> linier = Linier(out);
    ASSERT_EQ(linier.size(), 4u) << out;
    for (const std::string& linie : linier)
        EXPECT_NE(linie.find("\t9 filer skrevet af 9"), std::string::npos) << linie;
    // Not a terminal: no progress line.
    EXPECT_EQ(err.find('\r'), std::string::npos) << err;

    const std::pair<const char*, const char*> mapper[] = {{"Tømrer Hansen ApS (1)", "2006"},
                                                          {"Naboen A-S (2)", "2006"},
                                                          {"Naboen A-S (3)", "2006-07"},
                                                          {"-.x y (4)", "2006"}};
    for (const auto& [mappe, aar] : mapper) {
        const std::string sti = Ud() + "/" + mappe + "/";
        for (const char* rapport : kRapporter) {
            const std::string pdf = sti + rapport + " " + aar + ".pdf";
            std::string info;
            EXPECT_EQ(RunCommand("pdfinfo '" + pdf + "'", &info), 0) << pdf;
            EXPECT_NE(info.find("Pages:"), std::string::npos) << pdf;
        }
        EXPECT_TRUE(fs::is_regular_file(sti + "Bogføring " + aar + ".txt")) << mappe;
    }
    EXPECT_EQ(ReadFile(Ud() + "/Naboen A-S (2)/Bogføring 2006.txt"),
              "\"1\",\"2750\",\"12000,00\"\r\n\"1\",\"9999\",\"-12000,00\"\r\n");
    std::string tekst;
    ASSERT_EQ(RunCommand("pdftotext '" + Ud() + "/Naboen A-S (3)/Årsregnskab 2006-07.pdf' -", &tekst), 0);
    EXPECT_NE(tekst.find("Årsregnskab for 2006/07"), std::string::npos) << tekst;

    const auto foer = Billede();
    ASSERT_EQ(YearEnd("--all --settings " + db.dir.File("settings.dat"), &out, &err), 0) << err;
    for (const std::string& linie : Linier(out))
        EXPECT_NE(linie.find("\t0 filer skrevet af 9"), std::string::npos) << linie;
    EXPECT_TRUE(Billede() == foer);

    // A changed purchase price and life rewrite that company's reports and export, and nothing else.
    Opdater("UPDATE aktiv SET fkoebt = 66000, levetid = 5 WHERE firmaid = 2");
    ASSERT_EQ(YearEnd("--all --settings " + db.dir.File("settings.dat"), &out, &err), 0) << err;
    for (const std::string& linie : Linier(out))
        EXPECT_EQ(linie.find("\t0 filer skrevet af 9") == std::string::npos, linie.rfind("2\t", 0) == 0) << linie;
    EXPECT_EQ(ReadFile(Ud() + "/Naboen A-S (2)/Bogføring 2006.txt"),
              "\"1\",\"2750\",\"13200,00\"\r\n\"1\",\"9999\",\"-13200,00\"\r\n");
}

// The summary's figures are the annual accounts' depreciation and the tax report's.
TEST_F(YearEndCliTest, TheSummaryHasTheFiguresOfTheReports)
{
    std::string out, err;
    ASSERT_EQ(YearEnd("--company 1", &out, &err), 0) << err;
    ASSERT_EQ(Linier(out).size(), 1u) << out;
    EXPECT_TRUE(fs::is_directory(Ud() + "/Tømrer Hansen ApS (1)"));
    EXPECT_FALSE(fs::exists(Ud() + "/Naboen A-S (2)"));
    // Without an export layout the reports alone are written, and stderr says why.
    EXPECT_NE(out.find("\t8 filer skrevet af 8\n"), std::string::npos) << out;
    EXPECT_NE(err.find("eksporteres ikke"), std::string::npos) << err;

    ASSERT_EQ(Cli("report --company 1 --report 0 --year 2006 --out " + db.dir.File("aar.csv")), 0);
    ASSERT_EQ(Cli("report --company 1 --report 6 --year 2006 --out " + db.dir.File("skat.csv")), 0);
    // The company's row of the note, and the total row (no category, no number) of the tax report.
    const std::string afskrivning = Celle(ReadFile(db.dir.File("aar.csv")), "Ialt", 11);
    const std::string skat = Celle(ReadFile(db.dir.File("skat.csv")), ";;Ialt", 9);
    ASSERT_NE(afskrivning, "0,00");
    ASSERT_NE(skat, "0,00");
    // id, name, assets, book depreciation, tax depreciation, files; amounts with points.
    std::vector<std::string> felter;
    std::istringstream linie(Linier(out).front());
    for (std::string felt; std::getline(linie, felt, '\t');) {
        felt.erase(std::remove(felt.begin(), felt.end(), '.'), felt.end());
        felter.push_back(felt);
    }
    ASSERT_EQ(felter.size(), 6u) << out;
    EXPECT_EQ(felter[3], "afskrivning " + afskrivning);
    EXPECT_EQ(felter[4], "skattemæssig afskrivning " + skat);
}

// With --spreadsheet both the reports come as CSV files too and as one workbook with a
// sheet each; a second run writes none of them again.
TEST_F(YearEndCliTest, SpreadsheetsBesideThePdfs)
{
    std::string out, err;
    ASSERT_EQ(YearEnd("--company 1 --spreadsheet both", &out, &err), 0) << err;
    EXPECT_NE(out.find("\t17 filer skrevet af 17\n"), std::string::npos) << out;
    const std::string mappe = Ud() + "/Tømrer Hansen ApS (1)";
    EXPECT_EQ(ReadFile(mappe + "/Aktivliste 2006.csv")
                  .rfind("\xEF\xBB\xBF"
                         "Kategori;Nr;Navn;Købsdato;",
                         0),
              0u);
    EXPECT_TRUE(fs::exists(mappe + "/Regnskabsmæssig og skattemæssig værdi 2006.csv"));
    std::string bog;
    ASSERT_EQ(RunCommand("unzip -p '" + mappe + "/Rapporter 2006.xlsx' xl/workbook.xml", &bog), 0);
    for (const char* ark : {"Årsregnskab", "Skattemæssig afskrivning", "Regnskabsmæssig og skattemæssig"})
        EXPECT_NE(bog.find(std::string("name=\"") + ark), std::string::npos) << ark << " in " << bog;

    ASSERT_EQ(YearEnd("--company 1 --spreadsheet both", &out, &err), 0) << err;
    EXPECT_NE(out.find("\t0 filer skrevet af 17\n"), std::string::npos) << out;
}

// The archive's PDFs name their report, period and company; with --pdfa they are PDF/A-1b,
// and a change of form rewrites the reports, all of them and nothing else.
TEST_F(YearEndCliTest, PdfaWritesEveryReportForTheArchive)
{
    std::string out, err;
    ASSERT_EQ(YearEnd("--company 3", &out, &err), 0) << err;
    ASSERT_EQ(YearEnd("--company 3 --pdfa", &out, &err), 0) << err;
    EXPECT_NE(out.find("\t8 filer skrevet af 8\n"), std::string::npos) << out;
    const std::string mappe = Ud() + "/Naboen A-S (3)/";
    for (const char* rapport : kRapporter) {
        SCOPED_TRACE(rapport);
        const PdfBeskrivelse b = LaesPdfBeskrivelse(mappe + rapport + " 2006-07.pdf");
        EXPECT_EQ(b.fejl, "");
        EXPECT_TRUE(b.pdfa);
        EXPECT_EQ(b.forfatter, "Naboen A/S");
        EXPECT_EQ(b.program, "Kvedra");
        EXPECT_NE(b.titel.find("2006/07"), std::string::npos) << b.titel;
    }
    EXPECT_EQ(LaesPdfBeskrivelse(mappe + "Årsregnskab 2006-07.pdf").titel,
              "Årsregnskab for 2006/07 (1/7-2006 - 30/6-2007)");

    ASSERT_EQ(YearEnd("--company 3 --pdfa", &out, &err), 0) << err;
    EXPECT_NE(out.find("\t0 filer skrevet af 8\n"), std::string::npos) << out;
    ASSERT_EQ(YearEnd("--company 3", &out, &err), 0) << err;
    EXPECT_NE(out.find("\t8 filer skrevet af 8\n"), std::string::npos) << out;
    EXPECT_FALSE(LaesPdfBeskrivelse(mappe + "Aktivliste 2006-07.pdf").pdfa);
}

TEST_F(YearEndCliTest, ACompanyThatFailsDoesNotStopTheOthers)
{
    fs::create_directories(Ud());
    WriteFile(Ud() + "/Naboen A-S (2)", "en fil, hvor mappen skulle stå");
    std::string out, err;
    EXPECT_EQ(YearEnd("--all", &out, &err), 1);
    EXPECT_NE(err.find("Firma 2 Naboen A/S: "), std::string::npos) << err;
    EXPECT_NE(err.find("1 af 4 firmaer er ikke afsluttet."), std::string::npos) << err;
    const std::vector<std::string> linier = Linier(out);
    ASSERT_EQ(linier.size(), 3u) << out;
    for (const std::string& linie : linier)
        EXPECT_NE(linie.rfind("2\t", 0), 0u) << linie;
}

TEST_F(YearEndCliTest, WrongArgumentsAreRefusedBeforeAnythingIsDone)
{
    const char* const tilfaelde[] = {"", "--all --company 1", "--company 9", "--all --settings /findes/ikke",
                                     "--company 1 --spreadsheet ods"};
    for (const char* args : tilfaelde) {
        std::string err;
        EXPECT_NE(YearEnd(args, nullptr, &err), 0) << args;
        EXPECT_FALSE(err.empty()) << args;
        EXPECT_FALSE(fs::exists(Ud() + "/Tømrer Hansen ApS (1)")) << args;
    }
}

// Assets sold in the year with the loss deducted or the gain taxed at once get a sale year
// that is right when the year-end makes it: no depreciation besides the loss or gain, never
// a negative one, also without an opening balance; the tax report and the summary agree.
TEST_F(YearEndCliTest, SaleYearsSettledAtOnceGetNoDepreciation)
{
    Opdater("INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (5, 'Salg ApS', 0, '');"
            "INSERT INTO aktiv (firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, metode, "
            "levetid, kategori, hovedgrp, undergrp) VALUES "
            "(5, -1, 1, 'Uden saldo', julianday('2003-03-01') - 2415018.5, julianday('2006-05-01') - 2415018.5, "
            "120000, 50000, -1, 0, 0, 5, -1, 6, -1),"
            "(5, -1, 2, 'Med saldo', julianday('2003-03-01') - 2415018.5, julianday('2006-05-01') - 2415018.5, "
            "120000, 31000, -1, 0, 0, 5, -1, 6, -1);"
            "INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) SELECT id, 2005, 0, 0, 0, 25, 0, "
            "80000 FROM aktiv WHERE firmaid = 5 AND nr = 2;");
    std::string out, err;
    ASSERT_EQ(YearEnd("--company 5", &out, &err), 0) << err;
    EXPECT_NE(out.find("skattemæssig afskrivning 0,00\t"), std::string::npos) << out;

    ASSERT_EQ(db.session.Open(db.path), DbFejl::Ingen);
    std::string rader;
    for (const long id : CAktivTabel(db.session).AssetIds(5))
        for (const CSkatAar& s : CSkatTabel(db.session).LoadForAktiv(id))
            rader += std::to_string(s.aar) + " " + std::to_string(s.afskriv) + " " + std::to_string(s.ultimo) + "\n";
    db.session.Close();
    EXPECT_EQ(rader, "2006 0.000000 0.000000\n2005 0.000000 80000.000000\n2006 0.000000 0.000000\n");

    std::string csv;
    ASSERT_EQ(Cli("report --company 5 --report 6 --year 2006 --out " + db.dir.File("skat.csv")), 0);
    csv = ReadFile(db.dir.File("skat.csv"));
    // Columns: category, nr, name, primo, salg, køb, værdiregulering, tab, gevinst, afskrivning, ultimo.
    EXPECT_EQ(Celle(csv, "Materiel;1", 8), "50000,00") << csv;
    EXPECT_EQ(Celle(csv, "Materiel;1", 9), "0,00") << csv;
    EXPECT_EQ(Celle(csv, "Materiel;2", 7), "49000,00") << csv;
    EXPECT_EQ(Celle(csv, "Materiel;2", 9), "0,00") << csv;
}
} // namespace
