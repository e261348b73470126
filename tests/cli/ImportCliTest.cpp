/*
 * Drives kvedra-cli as a child process against a fresh database made by its own init command, to
 * check CSV import of assets and their actions. SetUp inserts two companies through CDbSession in
 * a block that ends before any CLI call, then writes a valid asset file and a valid action file.
 * Tests compare exit status with the exact stdout and stderr. Antal counts the lines the assets
 * command prints, so it can prove nothing was saved after a failure or a dry run. Round-trip tests
 * export one company's assets, import them into another and compare the schedule output asset by
 * asset.
 */
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include "storage/CDbSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
std::string Cli(const std::string& db, const std::string& args)
{
    // Only the binary and --db are added; the rest of the command line is passed as given.
    return std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args;
}

// Two companies: 1 to import into, 2 empty; both with a calendar fiscal year.
class ImportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        // init creates the database file that the session below opens.
        ASSERT_EQ(RunCommand(Cli(db, "init")), 0);
        {
            // The sink and session live only in this block, so the database is closed before the
            // CLI opens it.
            RecordingSink sink;
            CDbSession session(sink);
            ASSERT_EQ(session.Open(db), DbFejl::Ingen);
            ASSERT_EQ(
                session.Db().Exec("INSERT INTO firma (id, navn, regnskabsmd) VALUES (1, 'Tømrer', 0), (2, 'Tom', 0)"),
                0);
        }
        // Row 1 uses a dashed date and dot thousands; row 2 uses a dotted date, a decimal comma,
        // an empty life and a group name. The import tests succeed with both rows, so both forms
        // are accepted.
        WriteFile(dir.File("aktiver.csv"), "Nr;Navn;Købsdato;Købspris;Levetid;Gruppe;Afskrivning 2020\r\n"
                                           "1;Varebil;15-01-2020;180.000;5;;30.000\r\n"
                                           "2;Truck;01.03.2021;12.000,00;;Produktionsanlæg og maskiner;\r\n");
        // One revaluation of asset 1 in 2021, after its purchase in January 2020.
        WriteFile(dir.File("aktioner.csv"), "Nr;Aktion;Dato;Beløb\r\n1;Opskrivning;01-06-2021;20.000\r\n");
    }
    // The exit status of the assets command is ignored and newlines are counted, so an empty
    // listing counts as 0; the tests compare the result only with 0.
    long Antal(long firma)
    {
        std::string out;
        RunCommand(Cli(db, "assets --company " + std::to_string(firma)), &out);
        return static_cast<long>(std::count(out.begin(), out.end(), '\n'));
    }

    TempDir dir;
    std::string db;
};

TEST_F(ImportCliTest, FejlListesOgIntetGemmes)
{
    WriteFile(dir.File("fejl.csv"), "Nr;Navn;Købsdato;Købspris;Levetid\n1;Bil;31-02-2020;12.000 kr;5\n1;Bil;;1;5\n");
    std::string out, err;
    // Exit status 1 and Antal 0 show that any fault stops the whole file from being saved.
    EXPECT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("fejl.csv")), &out, &err), 1);
    EXPECT_EQ(err, "linje 2, kolonne \"Købsdato\": \"31-02-2020\" er ikke en gyldig dato\n"
                   "linje 2, kolonne \"Købspris\": \"12.000 kr\" er ikke et tal (f.eks. 12.000,50)\n"
                   "linje 3, kolonne \"Nr\": nummer 1 står også i linje 2\n"
                   "linje 3, kolonne \"Købsdato\": skal udfyldes\n"
                   "kvedra-cli: 4 fejl; intet er gemt.\n");
    EXPECT_EQ(Antal(1), 0);
}

TEST_F(ImportCliTest, ProevekoerselGemmerIntet)
{
    std::string out, err;
    // --dry-run checks both files and reports the asset count, but stores nothing.
    ASSERT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("aktiver.csv") + " --actions " +
                                     dir.File("aktioner.csv") + " --dry-run"),
                         &out, &err),
              0)
        << err;
    EXPECT_EQ(out, "2 aktiver er i orden; intet er gemt (--dry-run)\n");
    EXPECT_EQ(Antal(1), 0);
}

// A dry run keeps no assets, yet checks the action file against them as a real import does.
TEST_F(ImportCliTest, ProevekoerselFinderAktionsfilensFejlSomIndlaesningen)
{
    WriteFile(dir.File("aktioner.csv"), "Nr;Aktion;Dato;Beløb\r\n1;Opskrivning;01-06-2019;20.000\r\n"
                                        "2;Opskrivning;01-06-2021;1.000\r\n3;Opskrivning;01-06-2021;1.000\r\n");
    std::string fejl[2];
    // Index 0 is the real import and 1 the dry run; both must fail, print nothing on stdout and
    // give identical stderr.
    for (int proeve = 0; proeve < 2; ++proeve) {
        std::string out;
        EXPECT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("aktiver.csv") + " --actions " +
                                         dir.File("aktioner.csv") + (proeve ? " --dry-run" : "")),
                             &out, &fejl[proeve]),
                  1);
        EXPECT_EQ(out, "");
    }
    EXPECT_NE(fejl[0].find("linje 2, kolonne \"Dato\": ligger før aktivets købsdato"), std::string::npos) << fejl[0];
    EXPECT_NE(fejl[0].find("linje 4, kolonne \"Nr\": aktiv nummer 3 står ikke i aktivfilen"), std::string::npos)
        << fejl[0];
    EXPECT_EQ(fejl[1], fejl[0]);
    EXPECT_EQ(Antal(1), 0);
}

TEST_F(ImportCliTest, EksportIndIEtTomtFirmaGiverSammeForloeb)
{
    std::string out, err;
    // Imports into company 1, exports its assets and actions to CSV, then imports that export into
    // the empty company 2, and requires the schedules to match.
    ASSERT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("aktiver.csv") + " --actions " +
                                     dir.File("aktioner.csv")),
                         &out, &err),
              0)
        << err;
    EXPECT_EQ(out, "2 aktiver indlæst\n");
    ASSERT_EQ(RunCommand(Cli(db, "assets --company 1 --csv --out " + dir.File("ud.csv") + " --actions " +
                                     dir.File("ud-aktioner.csv")),
                         &out, &err),
              0)
        << err;
    ASSERT_EQ(RunCommand(Cli(db, "import --company 2 --csv " + dir.File("ud.csv") + " --actions " +
                                     dir.File("ud-aktioner.csv")),
                         &out, &err),
              0)
        << err;
    // Assets 1 and 2 of company 1 have ids 1 and 2; the imported ones 3 and 4.
    for (int id : {1, 2}) {
        std::string foer, efter;
        ASSERT_EQ(RunCommand(Cli(db, "schedule --asset " + std::to_string(id)), &foer), 0);
        ASSERT_EQ(RunCommand(Cli(db, "schedule --asset " + std::to_string(id + 2)), &efter), 0);
        // The size check keeps two empty outputs from passing as equal.
        EXPECT_GT(foer.size(), 100u);
        EXPECT_EQ(foer, efter) << "asset " << id;
    }
    // Without the action file the export names the asset whose actions stay behind;
    // the file is written all the same, so the run succeeds with the warning.
    EXPECT_EQ(RunCommand(Cli(db, "assets --company 2 --csv"), &out, &err), 0);
    EXPECT_NE(err.find("Aktiv 1 Varebil: har 1 aktioner, som kun kommer med i en aktionsfil"), std::string::npos)
        << err;
    // rfind at position 0 tests a prefix: the CSV starts with the UTF-8 byte order mark and then
    // the header.
    EXPECT_EQ(out.rfind("\xEF\xBB\xBFNr;Navn;Købsdato;", 0), 0u) << out;
}

// The export opened in LibreOffice Calc (Danish) and saved as xlsx, ods and CSV
// imports to the same schedules. Skipped where LibreOffice is not installed.
TEST_F(ImportCliTest, EksportGennemLibreOfficeGiverSammeForloeb)
{
    // Through the shell, command -v exits non-zero when soffice is not on PATH.
    if (RunCommand("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice (soffice) er ikke installeret";
    std::string out, err;
    ASSERT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("aktiver.csv") + " --actions " +
                                     dir.File("aktioner.csv")),
                         &out, &err),
              0)
        << err;
    ASSERT_EQ(RunCommand(Cli(db, "assets --company 1 --csv --out " + dir.File("ud.csv") + " --actions " +
                                     dir.File("ud-aktioner.csv")),
                         &out, &err),
              0)
        << err;
    // Read as Danish text (semicolon, UTF-8, language 1030), saved in each form.
    const std::string lo = "LC_ALL=da_DK.UTF-8 LANG=da_DK.UTF-8 HOME=" + dir.Path() + " soffice --headless ";
    const std::string csv = "--infilter=CSV:59,34,76,1,,1030 ";
    const std::string ud = " --outdir " + dir.File("lo") + " ";
    ASSERT_EQ(RunCommand(lo + csv + "--convert-to xlsx" + ud + dir.File("ud.csv") + " " + dir.File("ud-aktioner.csv"),
                         &out, &err),
              0)
        << err;
    ASSERT_EQ(RunCommand(lo + csv + "--convert-to ods" + ud + dir.File("ud.csv") + " " + dir.File("ud-aktioner.csv"),
                         &out, &err),
              0)
        << err;
    // This conversion reads the xlsx files back and writes CSV, so the csv case also goes through
    // a spreadsheet.
    ASSERT_EQ(RunCommand(lo + "--convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1'" + ud +
                             dir.File("lo/ud.xlsx") + " " + dir.File("lo/ud-aktioner.xlsx"),
                         &out, &err),
              0)
        << err;
    std::string foer;
    ASSERT_EQ(RunCommand(Cli(db, "schedule --asset 1"), &foer), 0);
    ASSERT_GT(foer.size(), 100u);
    // firma is increased before use, so the three formats import into companies 11, 12 and 13.
    long firma = 10;
    for (const char* art : {"xlsx", "ods", "csv"}) {
        ++firma;
        {
            RecordingSink sink;
            CDbSession session(sink);
            ASSERT_EQ(session.Open(db), DbFejl::Ingen);
            // A new session each round adds the company while no CLI process has the file open.
            ASSERT_EQ(session.Db().Exec("INSERT INTO firma (id, navn, regnskabsmd) VALUES (" + std::to_string(firma) +
                                        ", 'LibreOffice', 0)"),
                      0);
        }
        const std::string aktiver = dir.File(std::string("lo/ud.") + art);
        const std::string aktioner = dir.File(std::string("lo/ud-aktioner.") + art);
        ASSERT_EQ(RunCommand(Cli(db, "import --company " + std::to_string(firma) + " --csv " + aktiver + " --actions " +
                                         aktioner),
                             &out, &err),
                  0)
            << art << ": " << err;
        EXPECT_EQ(out, "2 aktiver indlæst\n") << art;
        // Company 1 holds ids 1 and 2; each import two more.
        for (int id : {1, 2}) {
            std::string a, b;
            ASSERT_EQ(RunCommand(Cli(db, "schedule --asset " + std::to_string(id)), &a), 0);
            // Each import adds two assets after company 1's ids 1 and 2: company 11 gets 3 and 4,
            // 12 gets 5 and 6, 13 gets 7 and 8, hence id + 2 * (firma - 10).
            ASSERT_EQ(RunCommand(Cli(db, "schedule --asset " + std::to_string(id + 2 * (firma - 10))), &b), 0);
            EXPECT_EQ(a, b) << art << ", asset " << id;
        }
    }
}
} // namespace

namespace {
// What is not a regular file is refused before anything is read: a device that
// never ends, and a named pipe that no one writes to, would otherwise hang or
// exhaust memory. A file over the limit is refused by its size alone.
TEST_F(ImportCliTest, KunEnAlmindeligFilAfRimeligStoerrelseLaeses)
{
    const std::string fifo = dir.File("pipe.csv");
    // A named pipe with no writer; opening it for reading would block, which is why the CLI must
    // refuse it by type first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string stor = dir.File("stor.csv");
    {
        std::ofstream f(stor);
    }
    // resize_file sets the size without writing content: 50 MiB plus one byte, one past the limit,
    // so the size alone triggers the refusal.
    std::filesystem::resize_file(stor, 50ULL * 1024 * 1024 + 1);
    struct T {
        std::string sti;
        std::string fejl;
    };
    const std::vector<T> tilfaelde = {
        {"/dev/zero", "kvedra-cli: /dev/zero er ikke en almindelig fil (men f.eks. en enhed eller en navngiven pipe); "
                      "kun en fil kan indlæses.\n"},
        {fifo, "kvedra-cli: " + fifo +
                   " er ikke en almindelig fil (men f.eks. en enhed eller en navngiven pipe); kun en fil kan "
                   "indlæses.\n"},
        {stor, "kvedra-cli: " + stor + " er større end 50 MB; del aktiverne i flere filer.\n"},
    };
    // Each path is tried once as the asset file and once as the action file next to a valid asset
    // file; both runs must exit 1 with the same message.
    for (const T& t : tilfaelde) {
        std::string out, err;
        EXPECT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + t.sti), &out, &err), 1) << t.sti;
        EXPECT_EQ(err, t.fejl);
        std::string out2, err2;
        EXPECT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("aktiver.csv") + " --actions " + t.sti),
                             &out2, &err2),
                  1)
            << t.sti;
        EXPECT_EQ(err2, t.fejl);
    }
    // Even the valid asset file of the --actions runs left nothing behind.
    EXPECT_EQ(Antal(1), 0);
}

// A file full of faults lists the first few hundred and says how many more there are.
TEST_F(ImportCliTest, MangeFejlAfkortesMedAntalletAfResten)
{
    std::string fil = "Nr;Navn;Købsdato;Købspris;Levetid\n";
    // Each of the 250 rows has an escape sequence in its date, giving exactly one fault per row.
    for (int i = 1; i <= 250; ++i)
        fil += std::to_string(i) + ";Bil;x\x1B[31m;1;5\n";
    WriteFile(dir.File("mange.csv"), fil);
    std::string out, err;
    EXPECT_EQ(RunCommand(Cli(db, "import --company 1 --csv " + dir.File("mange.csv")), &out, &err), 1);
    const std::vector<std::string> linjer = [&] {
        std::vector<std::string> l;
        std::istringstream in(err);
        for (std::string s; std::getline(in, s);)
            l.push_back(s);
        return l;
    }();
    // 202 lines: 200 listed faults, then the line for the remaining 250 - 200 = 50, then the
    // total.
    ASSERT_EQ(linjer.size(), 202u);
    // The escape byte shows as a space in the echoed value, so no terminal control code reaches
    // stderr.
    EXPECT_EQ(linjer[0], "linje 2, kolonne \"Købsdato\": \"x [31m\" er ikke en dato (dd-mm-åååå)");
    EXPECT_EQ(linjer[200], "… og 50 flere fejl");
    EXPECT_EQ(linjer[201], "kvedra-cli: 250 fejl; intet er gemt.");
    EXPECT_EQ(err.find('\x1B'), std::string::npos);
}
} // namespace
