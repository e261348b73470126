/*
 * Runs the built kvedra-cli export command as a child process against the voucher fixture
 * database, then checks the file it writes, its stdout and stderr, and its exit status. SetUp
 * loads the database and closes the session so the child process can open the file. It then saves
 * a settings file whose layout the expected lines follow field by field. A test that changes the
 * layout edits settings and calls Gem again before running the command. Failure cases are
 * table-driven through ExportCliFejlTest: each row gives the arguments, the expected stderr text
 * and the exit status.
 */
#include "reports/ReportFixture.h"

#include "settings/CSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
using Felt = CBogfEksportFeltSettings;

// Only the field kind and omslutning are set here; every other member keeps its default, so
// callers add texts or a date format afterwards. With omslutning 1 the value is written in double
// quotes, as the name and constant columns of kNaboensBilag show, while number and account stay
// bare.
Felt NytFelt(int vaerdi, int omslutning)
{
    Felt f;
    f.vaerdi = vaerdi;
    f.omslutning = omslutning;
    return f;
}

// The voucher fixture in a closed database file, and a settings file whose export layout
// writes number, name, account, D/K, signed amount, date and a constant in the DOS code page.
class ExportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "voucher_assets");
        // Closing the session releases the database file before any CLI run opens it.
        db.session.Close();
        // The D/K column prints debettekst or kredittekst by the side of the line, which gives the
        // D and K of the two expected lines.
        Felt markering = NytFelt(Felt::kKreditDebet, 0);
        markering.debettekst = "D";
        markering.kredittekst = "K";
        Felt dato = NytFelt(Felt::kDato, 0);
        dato.datoformat = "%d-%m-%Y";
        Felt konstant = NytFelt(Felt::kKonstant, 1);
        konstant.tekst = "Årsafslutning";
        // This order is the column order of each exported line, e.g. 1;"Naboens
        // bil";2750;D;12000,00;31-12-2006;... follows it field by field.
        settings.eksport.felter = {NytFelt(Felt::kNummer, 0),
                                   NytFelt(Felt::kNavn, 1),
                                   NytFelt(Felt::kKonto, 0),
                                   markering,
                                   NytFelt(Felt::kBeloebKreditMinus, 0),
                                   dato,
                                   konstant};
        // With these two flags the expected lines come out with semicolons and the single DOS
        // code-page byte for Å.
        settings.eksport.komma = false;
        settings.eksport.ansi = false;
        // The default output file lies in the test's own directory, so each test starts without
        // earlier output.
        settings.eksport.eksportfil = db.dir.File("bogf.txt");
        // Saved once here; a test that changes settings must save again, or the CLI reads this
        // layout.
        Gem();
    }
    // An ASSERT in a void helper ends only the helper on failure, not the test that called it.
    void Gem() { ASSERT_TRUE(settings.Save(SettingsSti())); }
    std::string SettingsSti() const { return db.dir.File("settings.dat"); }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        // Everything after the export subcommand comes from the caller, so each test passes every
        // option itself, --settings included.
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " export " + args, out, err);
    }

    TestDb db;
    CSettings settings;
};

// The other company's one asset: its depreciation of 2006 on the operating account of the
// common group and the company's own balance account; Å is 0x8F in code page 850.
const std::string kNaboensBilag = "1;\"Naboens bil\";2750;D;12000,00;31-12-2006;\"\x8Frsafslutning\"\r\n"
                                  "1;\"Naboens bil\";9999;K;-12000,00;31-12-2006;\"\x8Frsafslutning\"\r\n";

// Company 2 in 2006 without --out: the file named in the settings gets both lines of its one
// asset, stdout gives that path and the line count, and stderr holds only the success message.
TEST_F(ExportCliTest, WritesTheSettingsFileInItsLayout)
{
    std::string out, err;
    ASSERT_EQ(Cli("--company 2 --year 2006 --settings " + SettingsSti(), &out, &err), 0) << err;
    EXPECT_EQ(ReadFile(db.dir.File("bogf.txt")), kNaboensBilag);
    EXPECT_EQ(out, db.dir.File("bogf.txt") + ": 2 linier\n");
    EXPECT_EQ(err, "Filen er dannet!\n");
}

// The first run passes --period 0 and gets the same two lines as a run without a period, and the
// earlier content is gone.
TEST_F(ExportCliTest, OutOverwritesUnlessAppendIsGiven)
{
    const std::string ud = db.dir.File("andet.txt");
    WriteFile(ud, "tidligere\r\n");
    std::string err;
    ASSERT_EQ(Cli("--company 2 --year 2006 --period 0 --settings " + SettingsSti() + " --out " + ud, nullptr, &err), 0)
        << err;
    EXPECT_EQ(ReadFile(ud), kNaboensBilag);
    // The second run adds a second copy after the first, so --append keeps what the file held.
    ASSERT_EQ(Cli("--company 2 --year 2006 --settings " + SettingsSti() + " --out " + ud + " --append", nullptr, &err),
              0)
        << err;
    EXPECT_EQ(ReadFile(ud), kNaboensBilag + kNaboensBilag);
    // The file named in the settings is not touched.
    EXPECT_EQ(ReadFile(db.dir.File("bogf.txt")), "");
}

// The file named in the settings does not exist yet; --append must create it with just the two
// lines.
TEST_F(ExportCliTest, AppendCreatesAMissingFile)
{
    std::string err;
    ASSERT_EQ(Cli("--company 2 --year 2006 --settings " + SettingsSti() + " --append", nullptr, &err), 0) << err;
    EXPECT_EQ(ReadFile(db.dir.File("bogf.txt")), kNaboensBilag);
}

// January 2006 of the first company: seven assets, one of them with only a debit line.
TEST_F(ExportCliTest, PeriodChoosesTheMonth)
{
    std::string out, err;
    // Period 7 gives January here; 13 lines are seven assets times two lines, less the one asset
    // with only a debit line.
    ASSERT_EQ(Cli("--company 1 --year 2006 --period 7 --settings " + SettingsSti(), &out, &err), 0) << err;
    EXPECT_EQ(out, db.dir.File("bogf.txt") + ": 13 linier\n");
    const std::string fil = ReadFile(db.dir.File("bogf.txt"));
    // Position 0 means the file begins with the debit line of asset 1.
    EXPECT_EQ(fil.find("1;\"Varebil\";2760;D;1000,00;31-01-2006;"), 0u) << fil;
    // The name is matched as DOS code-page bytes, since ansi is false.
    EXPECT_NE(fil.find("3;\"B\x86ndsav\";2740;D;250,00;31-01-2006;"), std::string::npos) << fil;
}

// What the voucher leaves out is said on stderr before the file is written.
TEST_F(ExportCliTest, NamesWhatTheVoucherLeavesOutOnStderr)
{
    std::string out, err;
    ASSERT_EQ(Cli("--company 1 --year 2006 --settings " + SettingsSti(), &out, &err), 0) << err;
    // The totals add up from the lines above: afskrivning 600,00 plus 1.200,00 is 1.800,00, and
    // the one opskrivning left out is 50.000,00.
    EXPECT_EQ(err, "Ikke bogført:\n"
                   "6 Grund (intet kontonummer for gruppen): opskrivning 50.000,00\n"
                   "7 Gaffeltruck (solgt i perioden): afskrivning 600,00\n"
                   "15 Kaffemaskine (ingen gruppe med kontonumre): afskrivning 1.200,00\n"
                   "Ikke bogført ialt: afskrivning 1.800,00 (bogført 47.100,00), opskrivning 50.000,00 (bogført "
                   "16.000,00)\n"
                   "Filen er dannet!\n");
    const std::string fil = ReadFile(db.dir.File("bogf.txt"));
    // The sold asset and the one without an account group show only on stderr, never in the file.
    EXPECT_EQ(fil.find("Gaffeltruck"), std::string::npos) << fil;
    EXPECT_EQ(fil.find("Kaffemaskine"), std::string::npos) << fil;
}

// One failure case: the arguments, a text stderr must contain, and flags that empty the file name
// or the field list before the settings are saved again.
struct FejlRaekke {
    const char* navn;
    const char* args; // SETTINGS stands for the settings file
    const char* fejl;
    bool ingenFilnavn = false;
    bool ingenFelter = false;
    // Rows that do not set it expect exit status 1; only NoCompany expects 2.
    int status = 1; // 2: wrong use
};

// Inherits the export fixture, so every row starts from the database and settings file made in
// SetUp.
class ExportCliFejlTest : public ExportCliTest, public ::testing::WithParamInterface<FejlRaekke> {};

TEST_P(ExportCliFejlTest, FailsWithTheMessageOnStderr)
{
    const FejlRaekke& r = GetParam();
    // The flags change the in-memory settings, and the Gem call below writes them, so the CLI
    // reads the emptied name or field list.
    if (r.ingenFilnavn)
        settings.eksport.eksportfil.clear();
    if (r.ingenFelter)
        settings.eksport.felter.clear();
    Gem();
    std::string args = r.args;
    // Only the first SETTINGS is replaced, 8 being its length; rows without it, such as
    // NoSettings, run with their arguments as given.
    const size_t s = args.find("SETTINGS");
    if (s != std::string::npos)
        args.replace(s, 8, SettingsSti());
    std::string out, err;
    EXPECT_EQ(Cli(args, &out, &err), r.status);
    // Only a substring is checked, so a row gives just the message whatever precedes or follows
    // it.
    EXPECT_NE(err.find(r.fejl), std::string::npos) << err;
    // No failing run may print on stdout or put content in the file the settings name; in
    // CannotWrite the output goes to --out, and that file must still be empty.
    EXPECT_EQ(out, "");
    EXPECT_EQ(ReadFile(db.dir.File("bogf.txt")), "");
}

// The lambda names each instance after navn, so a failing row shows under its case name instead of
// an index.
INSTANTIATE_TEST_SUITE_P(
    Voucher, ExportCliFejlTest,
    ::testing::Values(
        FejlRaekke{"NoFileName", "--company 2 --year 2006 --settings SETTINGS",
                   "Der er ikke angivet noget filnavn!\nAngiv hvilken fil, der skal eksporteres til.", true},
        FejlRaekke{"NoFields", "--company 2 --year 2006 --settings SETTINGS",
                   "Filen kan ikke dannes, da der ikke er angivet nogen felter", false, true},
        FejlRaekke{"CannotWrite", "--company 2 --year 2006 --settings SETTINGS --out /nonexistent/bogf.txt",
                   "Der opstod en fejl ved dannelse af filen!"},
        FejlRaekke{"NoSettings", "--company 2 --year 2006", "Mangler --settings"},
        FejlRaekke{"MissingSettingsFile", "--company 2 --year 2006 --settings /nonexistent/s.dat",
                   "kan ikke åbne /nonexistent/s.dat."},
        FejlRaekke{"NoCompany", "--year 2006 --settings SETTINGS", "Mangler --company", false, false, 2},
        FejlRaekke{"UnknownCompany", "--company 5 --year 2006 --settings SETTINGS", "Firma 5 findes ikke."},
        FejlRaekke{"Period", "--company 2 --year 2006 --period 19 --settings SETTINGS", "Ukendt periode 19"}),
    [](const ::testing::TestParamInfo<FejlRaekke>& info) { return std::string(info.param.navn); });
} // namespace

// A layout cut short would write lines with only some of their fields.
TEST_F(ExportCliTest, ASettingsFileCutShortIsRefused)
{
    const std::string hel = ReadFile(SettingsSti());
    // Half the bytes of the saved settings file are kept, so the layout stops part way through.
    WriteFile(SettingsSti(), hel.substr(0, hel.size() / 2));
    std::string out, err;
    EXPECT_NE(Cli("--company 2 --year 2006 --settings " + SettingsSti(), &out, &err), 0);
    EXPECT_EQ(err, "kvedra-cli: " + SettingsSti() + " kan ikke læses til ende; eksporten er ikke udført.\n");
    // The refusal comes before any output is opened, so the export file must not exist at all.
    EXPECT_FALSE(std::filesystem::exists(db.dir.File("bogf.txt")));
}
