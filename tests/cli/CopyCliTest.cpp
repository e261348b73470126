/*
 * Tests kvedra-cli copy and backup between database files and, when a test server is configured, a
 * server register. SetUp makes the source file with CDatabaseStart and fills it with the
 * "book_and_tax_assets" fixture SQL. Cli here adds no --db, so each test names its databases
 * itself. Udskrifter gathers every schedule, tax and report output of one database, so two copies
 * can be compared as a whole. UdenUdskriftTid first drops the print-time line, which differs
 * between runs.
 */
#include "reports/ReportFixture.h"

#include "print/RapportValg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {
const std::string kCli = KVEDRA_CLI_PATH;

int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
{
    return RunCommand(kCli + " " + args, out, err);
}

// A database file holding the asset list's company with its tax years.
class CopyCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kilde = dir.File("ravnik.mdb");
        RecordingSink sink;
        CDbSession session(sink);
        // The creation must report ok before the fixture SQL is run on the same session.
        ASSERT_TRUE(CDatabaseStart::Start(session, kilde, "", true).ok);
        // Exec returns 0 on success; otherwise the session's last error is shown.
        ASSERT_EQ(session.Db().Exec(ReportFixtureSql("book_and_tax_assets")), 0) << session.Db().LastError();
    }
    TempDir dir;
    std::string kilde;
};

TEST_F(CopyCliTest, CopiesIntoANewFileAndReplacesARegisterOnlyWithForce)
{
    const std::string maal = dir.File("kopi.mdb");
    std::string out, err;
    ASSERT_EQ(Cli("copy --from " + kilde + " --to " + maal, &out, &err), 0) << err;
    EXPECT_EQ(err, "");
    // The per-table counts add up to the total: 2 + 15 + 0 + 16 + 9 + 13 + 0 + 12 + 0 = 67 rows.
    EXPECT_EQ(out, "firma: 2 rækker\ngruppe: 15 rækker\ngruppekonto: 0 rækker\naktiv: 16 rækker\naktion: 9 rækker\n"
                   "afskriv: 13 rækker\ntidl_afskriv: 0 rækker\nskat: 12 rækker\naendring: 0 rækker\nRegistret i " +
                       kilde + " er kopieret til " + maal + " (67 rækker).\n");
    std::string original, kopiens;
    ASSERT_EQ(Cli("--db " + kilde + " assets --company 1", &original), 0);
    ASSERT_EQ(Cli("--db " + maal + " assets --company 1", &kopiens), 0);
    // The copy must list company 1's assets exactly as the source does.
    EXPECT_EQ(kopiens, original);

    // A target that already holds a register is refused with status 1 and nothing on standard
    // output. The message names the rows found in firma.
    EXPECT_EQ(Cli("copy --from " + kilde + " --to " + maal, &out, &err), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "kvedra-cli: Målet indeholder allerede et register (2 rækker i tabellen firma). Brug --force for at "
                   "erstatte det.\n");
    ASSERT_EQ(Cli("copy --force --from " + kilde + " --to " + maal, &out, &err), 0) << err;
}

TEST_F(CopyCliTest, WrongUseAndUnusableDatabasesAreRefused)
{
    struct Raekke {
        const char* navn;
        std::string args;
        int status;
        std::string fejl;
    };
    const std::string ny = dir.File("ny.mdb");
    // Missing --to or --from is wrong use (status 2). A missing source or a target equal to the
    // source gives status 1. The "/./" in the target path spells the source differently and must
    // still be seen as the same file.
    const Raekke raekker[] = {
        {"NoTarget", "copy --from " + kilde, 2, "kvedra-cli: Angiv databasen der skal kopieres til med --to.\n"},
        {"NoSource", "copy --to " + ny, 2, "kvedra-cli: Angiv databasen der skal kopieres fra med --from.\n"},
        {"MissingSource", "copy --from " + dir.File("mangler.mdb") + " --to " + ny, 1,
         "kvedra-cli: Databasen " + dir.File("mangler.mdb") + " findes ikke. Dan den med \"kvedra-cli --db " +
             dir.File("mangler.mdb") + " init\".\n"},
        {"SameFile", "copy --force --from " + kilde + " --to " + dir.Path() + "/./ravnik.mdb", 1,
         "kvedra-cli: Kilden og målet er den samme database.\n"},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.navn);
        std::string out, err;
        EXPECT_EQ(Cli(r.args, &out, &err), r.status);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, r.fejl);
        // No refused copy may create the new target file.
        EXPECT_FALSE(std::filesystem::exists(ny));
    }
    std::string companies;
    ASSERT_EQ(Cli("--db " + kilde + " companies", &companies), 0);
    // After all the refused copies, the source still opens and lists its company.
    EXPECT_NE(companies.find("Maskinstationen ApS"), std::string::npos) << companies;
}

// The text without the line that holds the print time.
std::string UdenUdskriftTid(const std::string& tekst)
{
    // Every kept line gets a newline, including a last line that had none.
    std::istringstream ind(tekst);
    std::string ud;
    for (std::string linje; std::getline(ind, linje);)
        if (linje.find("Udskrevet kl.") == std::string::npos)
            ud += linje + "\n";
    return ud;
}

// What the register's commands print for a database: every asset's schedule
// and tax years, every report as text and CSV.
std::string Udskrifter(const std::string& db, const std::string& mappe)
{
    std::string alt;
    // koer runs one command on db and records a non-zero status, with the command and its error,
    // as a failure. It returns the standard output either way.
    auto koer = [&](const std::string& args) {
        std::string out, err;
        EXPECT_EQ(Cli("--db " + db + " " + args, &out, &err), 0) << args << ": " << err;
        return out;
    };
    // Each listed asset id gets a schedule section and a tax section, each headed by a "==" line,
    // so a difference points to its source.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 51, 52, 53, 60}) {
        alt += "== schedule " + std::to_string(id) + "\n" + koer("schedule --asset " + std::to_string(id));
        alt += "== tax " + std::to_string(id) + "\n" + koer("tax show --asset " + std::to_string(id));
    }
    // Every report index is written once as .txt and once as .csv. The file extension is the only
    // difference between the two runs.
    for (int rapport = 0; rapport < RapportValg::kAntalRapporter; ++rapport)
        for (const char* art : {".txt", ".csv"}) {
            const std::string fil = mappe + "/rapport" + std::to_string(rapport) + art;
            koer("report --company 1 --year 2006 --report " + std::to_string(rapport) + " --out " + fil);
            alt += "== report " + std::to_string(rapport) + art + "\n" + UdenUdskriftTid(ReadFile(fil));
        }
    return alt;
}

// From a file to a server and back into a new file: the new file prints
// every schedule, tax year and report exactly as the first.
TEST_F(CopyCliTest, FileServerFileGivesTheSameOutputByteForByte)
{
    // Skipped unless TestServer() names a server.
    if (TestServer().empty())
        GTEST_SKIP() << "kræver en testserver (KVEDRA_TEST_PG)";
    TestSchema server;
    const std::string tilbage = dir.File("tilbage.mdb");
    std::string out, err;
    // The server address is single-quoted so the command line passes it as one argument.
    ASSERT_EQ(Cli("copy --from " + kilde + " --to '" + server.Adresse() + "'", &out, &err), 0) << err;
    ASSERT_EQ(Cli("copy --from '" + server.Adresse() + "' --to " + tilbage, &out, &err), 0) << err;
    EXPECT_NE(out.find("afskriv: 13 rækker"), std::string::npos) << out;

    // Each database writes its report files into a folder of its own.
    std::filesystem::create_directory(dir.File("a"));
    std::filesystem::create_directory(dir.File("b"));
    const std::string original = Udskrifter(kilde, dir.File("a"));
    // The text must hold real tax output, so an empty or failing run cannot make the two sides
    // match.
    EXPECT_NE(original.find("Skattemæssig afskrivning"), std::string::npos);
    EXPECT_EQ(Udskrifter(tilbage, dir.File("b")), original);
}
} // namespace

// A backup of a register on a server is a database file holding the register,
// written as every output file is.
TEST_F(CopyCliTest, BackupOfAServerRegisterIsADatabaseFile)
{
    if (TestServer().empty())
        GTEST_SKIP() << "kræver en testserver (KVEDRA_TEST_PG)";
    TestSchema server;
    const std::string adresse = "'" + server.Adresse() + "'";
    ASSERT_EQ(Cli("copy --from " + kilde + " --to " + adresse), 0);
    const std::string kopi = dir.File("kopi.mdb");
    // An existing file must survive a backup refused for lack of --force.
    WriteFile(kopi, "gammel");
    std::string out, err;
    EXPECT_EQ(Cli("--db " + adresse + " backup " + kopi, &out, &err), 1);
    EXPECT_EQ(err, "kvedra-cli: Filen " + kopi + " findes allerede. Brug --force for at overskrive den.\n");
    EXPECT_EQ(ReadFile(kopi), "gammel");
    ASSERT_EQ(Cli("--db " + adresse + " backup --force " + kopi, &out, &err), 0) << err;
    // rfind with position 0 checks that the output starts with the text.
    EXPECT_EQ(out.rfind("Sikkerhedskopien af postgresql://", 0), 0u) << out;

    std::string original, kopiens;
    ASSERT_EQ(Cli("--db " + kilde + " assets --company 1", &original), 0);
    ASSERT_EQ(Cli("--db " + kopi + " assets --company 1", &kopiens), 0);
    EXPECT_EQ(kopiens, original);
    // The backup must be a single file, with no journal or WAL files left beside it.
    for (const std::string& rest : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(kopi + rest)) << rest;
    // The folder must hold exactly the source file and the backup.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
              2); // ravnik.mdb and kopi.mdb
}
