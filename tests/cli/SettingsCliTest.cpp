/*
 * Runs the settings subcommands normalize, show and fields through the command line and checks
 * what they write or print. Written files are compared byte for byte with fixtures or loaded back
 * with CSettings; the fields test also feeds its printed options back in to get the same file
 * again.
 */
#include "settings/CSettings.h"
#include "settings/SettingsFixtures.h"

#include <gtest/gtest.h>

namespace {
// Only builds the command line; RunCommand hands it to the shell, so quotes inside args are shell
// quotes.
std::string Cli(const std::string& args)
{
    return std::string(KVEDRA_CLI_PATH) + " " + args;
}
} // namespace

TEST(SettingsCli, NormalizeWritesTheFileAsTheProgramSavesIt)
{
    TempDir dir;
    // Each input fixture with the file normalize must produce from it: a v1 file comes out as the
    // program saves it, a v2 file unchanged.
    struct Row {
        const char* ind;
        const char* forventet;
    };
    for (const Row& row : {Row{"v1.dat", "v1-saved.dat"}, Row{"v2.dat", "v2.dat"}}) {
        SCOPED_TRACE(row.ind);
        std::string err;
        ASSERT_EQ(RunCommand(Cli("settings normalize " + SettingsFixturePath(row.ind) + " " + dir.File("ud.dat")),
                             nullptr, &err),
                  0)
            << err;
        EXPECT_EQ(ReadFile(dir.File("ud.dat")), SettingsFixture(row.forventet));
    }
}

TEST(SettingsCli, NormalizeOfABrokenFileWarnsAndKeepsWhatWasRead)
{
    TempDir dir;
    std::string err;
    // A truncated file still gives exit 0: a warning on stderr, and an output that loads fully
    // with the two fields that were read.
    ASSERT_EQ(
        RunCommand(Cli("settings normalize " + SettingsFixturePath("v2-truncated.dat") + " " + dir.File("ud.dat")),
                   nullptr, &err),
        0);
    EXPECT_NE(err.find("slutter før tid"), std::string::npos) << err;
    CSettings s;
    EXPECT_EQ(s.Load(dir.File("ud.dat")).status, CSettings::Laesning::Status::Fuld);
    EXPECT_EQ(s.eksport.felter.size(), 2u);
    // A missing input file is a failure with exit 1.
    EXPECT_EQ(
        RunCommand(Cli("settings normalize " + dir.File("mangler.dat") + " " + dir.File("ud2.dat")), nullptr, &err), 1);
}

TEST(SettingsCli, ShowPrintsEveryMember)
{
    std::string out;
    ASSERT_EQ(RunCommand(Cli("settings show " + SettingsFixturePath("v2.dat")), &out), 0);
    // A backslash inside a quoted value is shown doubled, so the C++ literal needs four per
    // backslash.
    for (const char* linie :
         {"filversion: 2\n", "margenHoejre: 16\n", "vinduesHoejde: 768\n", "fontNavn: \"Arial\"\n", "komma: 0\n",
          "eksportfil: \"C:\\\\Bogføring\\\\eksport.txt\"\n", "felter: 6\n", "felt 3 debettekst: \"D\"\n",
          "felt 3 kredittekst: \"K\"\n", "felt 5 vaerdi: 8 <Beløb (kredit som minusbeløb/debet)>\n",
          "felt 6 tekst: \"Afskrivning på aktiver\"\n", "udskudtSkatPct: 22,00\n", "pdfA: 0\n"})
        EXPECT_NE(out.find(linie), std::string::npos) << linie;
    // 20 lines before the fields, 10 per field
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 20 + 6 * 10);
}

TEST(SettingsCli, FieldsWritesTheLayoutAndPrintsItBackAsOptions)
{
    TempDir dir;
    const std::string fil = dir.File("settings.dat");
    std::string err;
    // Single quotes keep spaces inside one --field for the shell, and \, (written \\, in C++) is a
    // comma inside a value rather than a separator between parts.
    ASSERT_EQ(RunCommand(Cli("settings fields " + fil +
                             " --separator semicolon --charset ansi --file /srv/bogf.txt"
                             " --field asset-number,quote=none --field 'date,format=%d. %B %Y'"
                             " --field credit-debit,credit=K,debit=D --field type,depreciation=AF,write-down=NED"
                             " --field 'signed-amount,quote=single,format=1.234\\,56' --field 'text=a\\,b'"),
                         nullptr, &err),
              0)
        << err;

    CSettings s;
    ASSERT_EQ(s.Load(fil).status, CSettings::Laesning::Status::Fuld);
    EXPECT_FALSE(s.eksport.komma);
    EXPECT_TRUE(s.eksport.ansi);
    EXPECT_EQ(s.eksport.eksportfil, "/srv/bogf.txt");
    ASSERT_EQ(s.eksport.felter.size(), 6u);
    // quote=none is stored as 0 and quote=single as 2; the pattern 1.234\,56 is stored as number
    // format 2.
    EXPECT_EQ(s.eksport.felter[0].omslutning, 0);
    EXPECT_EQ(s.eksport.felter[1].datoformat, "%d. %B %Y");
    EXPECT_EQ(s.eksport.felter[2].kredittekst, "K");
    EXPECT_EQ(s.eksport.felter[3].kodetekst2, "NED");
    EXPECT_EQ(s.eksport.felter[4].talformat, 2);
    EXPECT_EQ(s.eksport.felter[4].omslutning, 2);
    EXPECT_EQ(s.eksport.felter[5].tekst, "a,b");

    std::string out;
    ASSERT_EQ(RunCommand(Cli("settings fields " + fil), &out), 0);
    // Printed back, number format 2 appears as format=thousands instead of the pattern given, and
    // text=a,b gets its comma escaped again.
    EXPECT_EQ(out, "--separator semicolon\n--charset ansi\n--file /srv/bogf.txt\n"
                   "--field asset-number,quote=none\n--field 'date,format=%d. %B %Y'\n"
                   "--field credit-debit,credit=K,debit=D\n--field type,depreciation=AF,write-down=NED\n"
                   "--field signed-amount,quote=single,format=thousands\n--field 'text=a\\,b'\n");

    // the printed options give the same layout again
    std::string linie;
    // Newlines become spaces so the printed options form one argument string; their shell quotes
    // survive and are parsed again.
    for (char c : out)
        linie += c == '\n' ? ' ' : c;
    ASSERT_EQ(RunCommand(Cli("settings fields " + dir.File("igen.dat") + " " + linie)), 0);
    EXPECT_EQ(ReadFile(dir.File("igen.dat")), ReadFile(fil));
}

TEST(SettingsCli, FieldsRejectsWhatItCannotStore)
{
    TempDir dir;
    const std::string fil = dir.File("settings.dat");
    // Each case is refused and the settings file stays empty.
    for (const char* args : {"--field nummer", "--field date,debit=D", "--field amount,format=7",
                             "--field 'text=x,quote=round'", "--field asset-name,quote", "--separator tab",
                             "--charset utf8", "--fields x", "--clear --field account", "--field 'text=x\\'"}) {
        SCOPED_TRACE(args);
        std::string err;
        // An option the command does not have is wrong use; a value it cannot store a failure.
        const int status = std::string(args) == "--fields x" ? 2 : 1;
        EXPECT_EQ(RunCommand(Cli("settings fields " + fil + " " + args), nullptr, &err), status);
        EXPECT_FALSE(err.empty());
        EXPECT_TRUE(ReadFile(fil).empty());
    }
}
