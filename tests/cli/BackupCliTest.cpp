/*
 * Runs the kvedra-cli program as a separate process against a fresh database and checks its backup
 * command. SetUp creates the database with init and saves one company into it, so a copy can be
 * compared through the companies command. The tests check that the copy opens as a database, that
 * an existing file is replaced only with --force, and which message and exit status each refusal
 * gives.
 */
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include "companies/CFirmaTabel.h"
#include "storage/CDbSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds the command line by joining the program path, the database and the arguments with blanks,
// without quoting.
std::string Cli(const std::string& db, const std::string& args)
{
    return std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args;
}

class BackupCliTest : public ::testing::Test {
protected:
    // The saved company "Kopifirma" gives the backup content that can be looked for in the copy.
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        kopi = dir.File("kopi.mdb");
        ASSERT_EQ(RunCommand(Cli(db, "init")), 0);
        RecordingSink sink;
        CDbSession session(sink);
        ASSERT_EQ(session.Open(db), DbFejl::Ingen);
        CFirma f;
        f.navn = "Kopifirma";
        ASSERT_TRUE(CFirmaTabel(session).Save(f, true));
    }
    TempDir dir;
    std::string db, kopi;
};

TEST_F(BackupCliTest, CopyOpensAsTheDatabase)
{
    std::string out, err;
    ASSERT_EQ(RunCommand(Cli(db, "backup " + kopi), &out, &err), 0) << err;
    EXPECT_EQ(out, "Sikkerhedskopien af " + db + " er gemt i " + kopi + "\n");
    std::string original, kopiens;
    ASSERT_EQ(RunCommand(Cli(db, "companies"), &original), 0);
    ASSERT_EQ(RunCommand(Cli(kopi, "companies"), &kopiens), 0);
    EXPECT_NE(kopiens.find("Kopifirma"), std::string::npos) << kopiens;
    // The whole companies listing from the copy must match the one from the database.
    EXPECT_EQ(kopiens, original);
}

TEST_F(BackupCliTest, ExistingFileIsReplacedOnlyWithForce)
{
    WriteFile(kopi, "gammel");
    std::string out, err;
    // Without --force the command ends with status 1 and the earlier file is kept unchanged.
    EXPECT_EQ(RunCommand(Cli(db, "backup " + kopi), &out, &err), 1);
    EXPECT_EQ(err, "kvedra-cli: Filen " + kopi + " findes allerede. Brug --force for at overskrive den.\n");
    EXPECT_EQ(ReadFile(kopi), "gammel");
    EXPECT_EQ(RunCommand(Cli(db, "backup --force " + kopi), &out, &err), 0) << err;
    EXPECT_EQ(RunCommand(Cli(kopi, "companies"), &out), 0);
    EXPECT_NE(out.find("Kopifirma"), std::string::npos) << out;
}

// One refusal: the database to use, the arguments to backup, the expected message and the exit
// status.
struct FejlCase {
    const char* navn;
    std::string db;   // "" = the test's database
    std::string args; // after "backup"
    std::string err;  // after "kvedra-cli: "
    int status = 1;   // 2: wrong use
};

TEST_F(BackupCliTest, Refusals)
{
    const std::string mangler = dir.File("mangler.mdb");
    // Wrong use, such as an extra argument, ends with status 2 and adds the usage line; the other
    // refusals end with 1.
    const FejlCase cases[] = {
        {"NoFile", "", "", "Mangler filen sikkerhedskopien skal gemmes i."},
        {"TwoFiles", "", "a.mdb b.mdb",
         "overflødigt argument \"b.mdb\".\nBrug: kvedra-cli [--db FIL] backup FIL [--force]\n"
         "Se kvedra-cli backup --help.",
         2},
        {"OntoItself", "", "--force " + db, "Sikkerhedskopien kan ikke gemmes oven i selve databasen."},
        {"NoDatabase", mangler, kopi,
         "Databasen " + mangler + " findes ikke. Dan den med \"kvedra-cli --db " + mangler + " init\"."},
    };
    for (const FejlCase& c : cases) {
        std::string out, err;
        // An empty db in a row means the test's own database.
        EXPECT_EQ(RunCommand(Cli(c.db.empty() ? db : c.db, "backup " + c.args), &out, &err), c.status) << c.navn;
        EXPECT_EQ(err, "kvedra-cli: " + c.err + "\n") << c.navn;
    }
}
} // namespace
