// The manual pages in dist/man against what the programs print for --help, and
// the help and completion texts the command registry gives.
#include "CliCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {
const std::string kCli = KVEDRA_CLI_PATH;

// A non-zero exit is recorded as a non-fatal failure, so the caller still gets whatever was
// printed.
std::string Cli(const std::string& args)
{
    std::string out, err;
    EXPECT_EQ(RunCommand(kCli + " " + args, &out, &err), 0) << args << ": " << err;
    return out;
}

// Plain text of a troff line: no font changes, "\-" as "-".
std::string Plain(std::string s)
{
    // Removing these escapes lets man text compare character by character with what --help prints.
    s = std::regex_replace(s, std::regex(R"(\\f[BIRP])"), "");
    s = std::regex_replace(s, std::regex(R"(\\-)"), "-");
    return s;
}

// The lines of a manual page section (".SH NAME" up to the next ".SH").
std::vector<std::string> Section(const std::string& page, const std::string& name)
{
    std::istringstream in(ReadFile(std::string(KVEDRA_MAN_DIR) + "/" + page));
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // Every .SH line resets the state: only the matching heading turns collection on, so the
        // next heading ends it, and heading lines themselves are never kept.
        if (line.rfind(".SH ", 0) == 0)
            inside = line == ".SH " + name;
        else if (inside)
            lines.push_back(Plain(line));
    }
    return lines;
}

std::set<std::string> OptionNames(const std::string& text)
{
    std::set<std::string> names;
    // An option must start the text or follow a character that is neither a word character nor
    // '-', so the middle of a word like x--y is skipped. Group 2 is the option alone, e.g. --db
    // from "[--db FIL]".
    const std::regex option(R"((^|[^\w-])(--[a-z][a-z-]*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2]);
    return names;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

// The usage lines "kvedra-cli --help" prints under "Kommandoer:", by command.
std::map<std::string, std::string> HelpUsages()
{
    std::istringstream in(Cli("--help"));
    std::map<std::string, std::string> usages;
    bool commands = false;
    for (std::string line; std::getline(in, line);) {
        // Only lines indented by exactly two spaces after the Kommandoer: heading count, so
        // deeper-indented lines are skipped. The key is the first word and the value is the usage
        // without its indent, e.g. "  tax ..." is stored under tax.
        if (line == "Kommandoer:")
            commands = true;
        else if (commands && line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ')
            usages[line.substr(2, line.find(' ', 2) - 2)] = line.substr(2);
    }
    return usages;
}

TEST(ManPage, KvedraCliHasEveryCommandWithItsUsageAndOptions)
{
    const std::map<std::string, std::string> usages = HelpUsages();
    // Requiring at least ten commands keeps a parser that found none from letting the loops below
    // pass with nothing checked.
    ASSERT_GE(usages.size(), 10u);

    // The man page's commands: ".TP" then ".B kvedra-cli [--db FIL] USAGE", then the text.
    const std::string prefix = ".B kvedra-cli [--db FIL] ";
    std::map<std::string, std::pair<std::string, std::string>> man; // name -> usage, text
    std::string current;
    for (const std::string& line : Section("kvedra-cli.1", "KOMMANDOER")) {
        // Each usage line starts a new entry; the lines after it, other than .TP, join its text
        // until the next usage line.
        if (line.rfind(prefix, 0) == 0) {
            const std::string usage = line.substr(prefix.size());
            current = usage.substr(0, usage.find(' '));
            man[current] = {usage, line + "\n"};
        } else if (!current.empty() && line != ".TP") {
            man[current].second += line + "\n";
        }
    }

    for (const auto& [name, usage] : usages) {
        auto it = man.find(name);
        if (it == man.end()) {
            // The message gives the troff to paste, with each '-' of the usage escaped as '\-'.
            ADD_FAILURE() << "dist/man/kvedra-cli.1 lacks the command \"" << name
                          << "\"; add it under .SH KOMMANDOER as\n.TP\n.B kvedra\\-cli [\\-\\-db FIL] "
                          << std::regex_replace(usage, std::regex("-"), "\\-") << "\nfollowed by its description.";
            continue;
        }
        EXPECT_EQ(it->second.first, usage)
            << "the usage of \"" << name << "\" in dist/man/kvedra-cli.1 differs from --help";
        const std::string help = Cli(name + " --help");
        // Each command's own --help must begin with the same usage line the global help lists.
        EXPECT_EQ(help.rfind("Brug: kvedra-cli [--db FIL] " + usage + "\n", 0), 0u) << help;
        for (const std::string& option : OptionNames(help)) {
            // --db and --help are checked against TILVALG below, not per command.
            if (option == "--db" || option == "--help")
                continue;
            EXPECT_NE(it->second.second.find(option), std::string::npos)
                << "dist/man/kvedra-cli.1 does not mention " << option << " of \"" << name << "\"";
        }
    }
    // The reverse check: the man page may describe no command that --help lacks.
    for (const auto& entry : man)
        EXPECT_TRUE(usages.count(entry.first))
            << "dist/man/kvedra-cli.1 describes \"" << entry.first << "\", which kvedra-cli does not have";

    // The global options.
    const std::string global = Cli("--help");
    const std::string tilvalg = Join(Section("kvedra-cli.1", "TILVALG"));
    // Only the text before Kommandoer: holds the global options.
    for (const std::string& option : OptionNames(global.substr(0, global.find("Kommandoer:"))))
        EXPECT_NE(tilvalg.find(option), std::string::npos) << option;
}

TEST(ManPage, KvedraHasEveryOptionOfItsHelp)
{
#ifdef KVEDRA_GUI_PATH
    std::string out, err;
    ASSERT_EQ(RunCommand(std::string(KVEDRA_GUI_PATH) + " --help", &out, &err), 0) << err;
    const std::set<std::string> options = OptionNames(out);
    EXPECT_TRUE(options.count("--version"));
    const std::string tilvalg = Join(Section("kvedra.1", "TILVALG"));
    for (const std::string& option : options)
        EXPECT_NE(tilvalg.find(option), std::string::npos) << "dist/man/kvedra.1 does not describe " << option;
#else
    GTEST_SKIP() << "the desktop program is not built";
#endif
}

TEST(CliHelp, CommandWithoutLongHelpStillPrintsUsageAndSummary)
{
    const CliCommandInfo kort{"sale --asset ID", "Simulerer et salg", nullptr};
    // With a null long help the text is the usage, a blank line and the summary with a period
    // added.
    EXPECT_EQ(CliHelpText(kort), "Brug: kvedra-cli [--db FIL] sale --asset ID\n\nSimulerer et salg.\n");
    const CliCommandInfo lang{"sale --asset ID", "Simulerer et salg", nullptr, "  --price B   salgsprisen"};
    // A fourth member adds a blank line and the long text as given.
    EXPECT_EQ(CliHelpText(lang),
              "Brug: kvedra-cli [--db FIL] sale --asset ID\n\nSimulerer et salg.\n\n  --price B   salgsprisen\n");

    // An unknown command is still an error, also with --help.
    std::string out, err;
    // Status 2 is the same wrong-use status the export tests expect for a missing --company.
    EXPECT_EQ(RunCommand(kCli + " nosuch --help", &out, &err), 2);
}

TEST(CliHelp, CompletionsAreSubCommandsAndOptionsOfUsageAndHelp)
{
    const CliCommandInfo settings{"settings normalize IND UD | show FIL | fields FIL [--field FELT]... [--clear] "
                                  "[--separator comma|semicolon] [--charset dos|ansi] [--file STI]",
                                  "", nullptr, "    --field FELT   text=TEKST, quote=none|double"};
    // The expected completions are the sub-command words of the usage alternatives and every
    // --option of the usage and long help, plus --help, sorted, with --field listed once.
    // Placeholders and values such as comma, dos or double are not included.
    EXPECT_EQ(CliCompletions(settings), (std::vector<std::string>{"--charset", "--clear", "--field", "--file", "--help",
                                                                  "--separator", "fields", "normalize", "show"}));

    const std::string commands = Cli("--complete");
    EXPECT_NE(commands.find("\ntax\n"), std::string::npos) << commands;
    // Without a command, --complete begins with the global options and also lists command names
    // one per line.
    EXPECT_EQ(commands.rfind("--db\n--help\n", 0), 0u) << commands;
    // With a command name it lists that command's sub-commands and options.
    const std::string tax = Cli("--complete tax");
    for (const char* word : {"show\n", "new-year\n", "delete-year\n", "--pct\n", "--asset\n"})
        EXPECT_NE(tax.find(word), std::string::npos) << word << " in\n" << tax;
}
} // namespace
