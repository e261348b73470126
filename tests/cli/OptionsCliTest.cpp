// How kvedra-cli reads a command line: what a command documents is what it takes,
// and anything else is refused as wrong use (status 2) before anything is stored.
#include "CliCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {
// Path of the binary under test, fixed at build time; every command in this file is built by
// appending words to it.
const std::string kCli = KVEDRA_CLI_PATH;

// Each test gets a fresh temporary folder holding an initialised database with one company and a
// CSV file ready for import.
class OptionsCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        // init runs before company add, and ASSERT stops the test if either fails. The tests refer
        // to the added company as 1.
        ASSERT_EQ(RunCommand(kCli + " --db " + db + " init"), 0);
        ASSERT_EQ(RunCommand(kCli + " --db " + db + " company add --name Smed"), 0);
        csv = dir.File("aktiver.csv");
        // CRLF line ends, a header row and two assets. The test that imports expects exactly 2
        // assets from it.
        WriteFile(csv, "Nr;Navn;Købsdato;Købspris;Levetid\r\n1;Varebil;15-01-2020;180.000;5\r\n"
                       "2;Truck;01-03-2021;12.000;5\r\n");
    }
    // Counts the assets of company 1 as the newline characters in the listing. The exit status is
    // ignored, and the checks for 0 and 2 rely on one line per asset.
    long Aktiver()
    {
        std::string out;
        RunCommand(kCli + " --db " + db + " assets --company 1", &out);
        return static_cast<long>(std::count(out.begin(), out.end(), '\n'));
    }

    TempDir dir;
    std::string db, csv;
};

TEST_F(OptionsCliTest, WrongUseIsRefusedWithStatus2AndNothingIsStored)
{
    struct Raekke {
        std::string args;
        std::string grund; // part of the message
    };
    // imp is a complete import command; each row below adds one flaw, so every refusal has a
    // single cause.
    const std::string imp = "import --company 1 --csv " + csv;
    const std::vector<Raekke> raekker = {
        {imp + " --dryrun", "ukendt tilvalg --dryrun."},
        {imp + " -dry-run", "ukendt tilvalg -dry-run."},
        {"import --company 1 --csv", "mangler en værdi efter --csv."},
        {"import --company --csv " + csv, "mangler en værdi efter --company."},
        {imp + " ekstra.csv", "overflødigt argument \"ekstra.csv\"."},
        {imp + " --dry-run=ja", "tilvalget --dry-run tager ingen værdi."},
        {imp + " --company 2", "--company er givet mere end én gang."},
        {"import --company x --csv " + csv, "\"x\" er ikke et heltal."},
        {"tax show --asset 1 --pct 5", "tilvalget --pct hører ikke til underkommandoen show."},
        {"tax vis --asset 1", "ukendt underkommando \"vis\""},
        {"company", "mangler underkommando (add, set, list, delete)."},
        {"backup a.mdb b.mdb", "overflødigt argument \"b.mdb\"."},
    };
    // Snapshot of the database bytes, compared after all rows to show that no refusal wrote
    // anything.
    const std::string foer = ReadFile(db);
    for (const Raekke& r : raekker) {
        std::string out, err;
        // Printing args and stderr with a failure tells which row broke.
        EXPECT_EQ(RunCommand(kCli + " --db " + db + " " + r.args, &out, &err), 2) << r.args << "\n" << err;
        EXPECT_NE(err.find(r.grund), std::string::npos) << r.args << "\n" << err;
        // A refusal writes only to stderr.
        EXPECT_TRUE(out.empty()) << r.args << "\n" << out;
    }
    // The usage line comes with a refusal the parser finds.
    std::string err;
    RunCommand(kCli + " --db " + db + " " + imp + " --dryrun", nullptr, &err);
    // The usage line follows a newline, so it stands on its own line after the message.
    EXPECT_NE(err.find("\nBrug: kvedra-cli [--db FIL] import --company ID --csv FIL"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(db), foer);
    // No asset was imported, not even by rows whose flaw came after complete options.
    EXPECT_EQ(Aktiver(), 0);

    // Before the command only the global options are taken.
    EXPECT_EQ(RunCommand(kCli + " --dry-run --db " + db + " companies", nullptr, &err), 2);
    EXPECT_NE(err.find("ukendt tilvalg --dry-run"), std::string::npos) << err;
}

TEST_F(OptionsCliTest, DocumentedFormsAreTaken)
{
    // "--name=VALUE", --db after the command, and "--" before an argument.
    std::string out, err;
    // --db given after the command in its = form, with --dry-run, so the count stays 0.
    EXPECT_EQ(RunCommand(kCli + " import --db=" + db + " --company=1 --csv " + csv + " --dry-run", &out, &err), 0)
        << err;
    EXPECT_EQ(Aktiver(), 0);
    // The same import without --dry-run stores both CSV rows.
    EXPECT_EQ(RunCommand(kCli + " import --company 1 --db " + db + " --csv=" + csv, &out, &err), 0) << err;
    EXPECT_EQ(Aktiver(), 2);
    // "--" ends option parsing, so the word after it is taken as the backup's positional argument.
    EXPECT_EQ(RunCommand(kCli + " --db " + db + " backup -- " + dir.File("kopi.mdb"), &out, &err), 0) << err;
}

TEST(OptionsCli, VersionIsPrintedAndDocumented)
{
    std::string out, err;
    ASSERT_EQ(RunCommand(kCli + " --version", &out, &err), 0) << err;
    // regex_match must match the whole output: name, major.minor, an optional third number and
    // exactly one newline.
    EXPECT_TRUE(std::regex_match(out, std::regex("kvedra-cli [0-9]+\\.[0-9]+(\\.[0-9]+)?\n"))) << out;
    ASSERT_EQ(RunCommand(kCli + " --help", &out, &err), 0);
    EXPECT_NE(out.find("--version"), std::string::npos);
    // Help must document both --version and the meaning of status 2.
    EXPECT_NE(out.find("2 forkert brug"), std::string::npos) << out;
}

// A command takes what its usage and help name, and nothing else: an option added to
// them is accepted without any other change.
TEST(OptionsCli, SyntaxComesFromUsageAndHelp)
{
    // In the usage, brackets mark optional, "..." after [--tag T] marks repeatable, and an
    // upper-case word after an option marks a value. The help adds --landscape without a value and
    // --charset with one; the prose line mentions --company again.
    const CliCommandInfo report{"report --company ID [--pdfa] [--grouping G] --out FIL.pdf|FIL.csv [--tag T]...", "",
                                nullptr,
                                "  --pdfa          arkivformat\n"
                                "  --landscape     liggende\n"
                                "  --charset dos|ansi\n\nMed --company nævnes firmaet."};
    const CliSyntax s = CliSyntaxOf(report);
    struct Forventet {
        const char* navn;
        bool value, repeatable;
    };
    for (const Forventet& f : {Forventet{"--company", true, false}, Forventet{"--pdfa", false, false},
                               Forventet{"--out", true, false}, Forventet{"--landscape", false, false},
                               Forventet{"--charset", true, false}, Forventet{"--tag", true, true}}) {
        // count is checked first so that a missing option fails with its name rather than through
        // at throwing.
        ASSERT_TRUE(s.options.count(f.navn)) << f.navn;
        EXPECT_EQ(s.options.at(f.navn).value, f.value) << f.navn;
        EXPECT_EQ(s.options.at(f.navn).repeatable, f.repeatable) << f.navn;
    }
    // The size check also catches any option taken from the prose or from the FIL.pdf|FIL.csv
    // alternatives.
    EXPECT_EQ(s.options.size(), 7u); // and --grouping
    EXPECT_TRUE(s.subcommands.empty());
    // positionals is keyed by subcommand; "" is the key for a command without subcommands.
    EXPECT_EQ(s.positionals.at(""), 0);

    CliContext ctx;
    // Covers the --out=r.pdf form and a repeated --tag. --db is global and lands in ctx.dbPath
    // although the usage omits it.
    ctx.args = {"--company", "3", "--pdfa", "--out=r.pdf", "--tag", "a", "--tag", "b", "--db", "x.mdb"};
    std::string fejl;
    ASSERT_TRUE(CliParse(report, ctx, fejl)) << fejl;
    EXPECT_EQ(ctx.Option("--company"), "3");
    EXPECT_TRUE(ctx.HasOption("--pdfa"));
    EXPECT_FALSE(ctx.HasOption("--landscape"));
    EXPECT_EQ(ctx.Option("--out"), "r.pdf");
    EXPECT_EQ(ctx.Options("--tag"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ctx.dbPath, "x.mdb");
    EXPECT_TRUE(ctx.Positional().empty());

    // Sub-commands, their own options and their positional arguments.
    const CliCommandInfo settings{"settings normalize IND UD | show FIL | fields FIL [--field FELT]... [--clear]", "",
                                  nullptr,
                                  "  show FIL       viser\n"
                                  "  fields FIL     ændrer\n"
                                  "    --field FELT   et felt\n"
                                  "    --clear        ingen felter"};
    const CliSyntax t = CliSyntaxOf(settings);
    EXPECT_EQ(t.subcommands, (std::vector<std::string>{"normalize", "show", "fields"}));
    // The count includes the subcommand word itself: normalize IND UD is 3, and show FIL is 2.
    EXPECT_EQ(t.positionals.at("normalize"), 3);
    EXPECT_EQ(t.positionals.at("show"), 2);
    EXPECT_EQ(t.AcceptedWith("show"), std::vector<std::string>{});
    // Options indented under "fields FIL" in the help belong to fields; the list comes back
    // sorted, with --clear before --field.
    EXPECT_EQ(t.AcceptedWith("fields"), (std::vector<std::string>{"--clear", "--field"}));
    CliContext fields;
    fields.args = {"fields", "s.dat", "--field", "amount", "--field", "date"};
    EXPECT_TRUE(CliParse(settings, fields, fejl)) << fejl;
    EXPECT_EQ(fields.Positional(), (std::vector<std::string>{"fields", "s.dat"}));
    CliContext show;
    show.args = {"show", "s.dat", "--clear"};
    // --clear belongs only to fields, so show refuses it with a message naming the subcommand.
    EXPECT_FALSE(CliParse(settings, show, fejl));
    EXPECT_EQ(fejl, "tilvalget --clear hører ikke til underkommandoen show.");
}

// The completion offers after a sub-command only the options that go with it.
TEST(OptionsCli, CompletionPerSubCommand)
{
    struct Raekke {
        const char* args;
        std::vector<std::string> med, uden;
    };
    // Each row gives the words to complete, the candidates that must be offered and those that
    // must not, such as the subcommand already typed.
    const Raekke raekker[] = {
        {"tax show", {"--asset", "--help"}, {"--pct", "--amount", "--op", "--all", "show"}},
        {"tax set", {"--asset", "--pct", "--amount", "--op"}, {"--all", "--year"}},
        {"tax new-year", {"--asset", "--year", "--all"}, {"--pct", "--op"}},
        {"settings fields", {"--field", "--clear", "--charset"}, {"fields"}},
        {"settings show", {"--help"}, {"--field"}},
        {"company delete", {"--company", "--force"}, {"--name", "--note"}},
        {"backup kopi.mdb", {"--force"}, {}},
    };
    for (const Raekke& r : raekker) {
        std::string out, err;
        ASSERT_EQ(RunCommand(kCli + " --complete " + r.args, &out, &err), 0) << r.args << err;
        // A leading newline puts every line between two newlines, so the search matches whole
        // lines only, and --asset cannot match inside --assets.
        const std::string linjer = "\n" + out;
        for (const std::string& w : r.med)
            EXPECT_NE(linjer.find("\n" + w + "\n"), std::string::npos) << r.args << " lacks " << w << ":\n" << out;
        for (const std::string& w : r.uden)
            EXPECT_EQ(linjer.find("\n" + w + "\n"), std::string::npos) << r.args << " offers " << w;
    }
}
} // namespace
