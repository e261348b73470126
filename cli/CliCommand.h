#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class CDbSession;
class IMessageSink;

// What every command gets: its own arguments (after the command name) and the
// global options. Commands that need the database open it through OpenDb.
struct CliContext {
    std::string dbPath = "ravnik.mdb";
    std::vector<std::string> args;
    IMessageSink* sink = nullptr;
    // What CliParse made of args: every option given, with its values (a flag has
    // none), and the arguments that are no option or option value, in order.
    std::map<std::string, std::vector<std::string>> given;
    std::vector<std::string> positional;
    // Set by CliLong and CliId when an option is missing or its value is no number:
    // the run then ends as wrong use (status 2), not as a failure.
    mutable bool wrongUse = false;

    // Value of "--name VALUE", or fallback.
    std::string Option(const std::string& name, const std::string& fallback = "") const;
    bool HasOption(const std::string& name) const;
    // Every value of a repeatable option.
    std::vector<std::string> Options(const std::string& name) const;
    // Arguments that are neither options nor option values. The flags were once
    // named here; the command's usage says which options take a value now.
    std::vector<std::string> Positional(const std::vector<std::string>& flags = {}) const;
};

using CliRun = std::function<int(CliContext&)>;

struct CliCommandInfo {
    std::string usage;   // one line, e.g. "companies"
    std::string summary; // one sentence
    CliRun run;
    // What "kvedra-cli COMMAND --help" prints after the usage and the summary:
    // the options and what the command writes, one paragraph per line. A command
    // without it still answers --help with its usage and summary.
    std::string help = {};
    // Whether the command, as given, writes PDF files (CliOverdragPdf).
    std::function<bool(const CliContext&)> skriverPdf = {};
};

// Commands register themselves from their own source file:
//   static CliRegistrar reg("companies", {"companies", "Lister firmaer", RunCompanies, "Lang hjælp..."});
std::map<std::string, CliCommandInfo>& CliCommands();
struct CliRegistrar {
    CliRegistrar(const std::string& name, CliCommandInfo info) { CliCommands()[name] = std::move(info); }
};

// The text of "kvedra-cli COMMAND --help".
std::string CliHelpText(const CliCommandInfo& info);

// What a command accepts, read from its usage and help, so that an option is
// accepted exactly when the command documents it:
// - "--name VALUE" or "--name a|b" (one space, then an upper-case word or a list of
//   choices) takes a value; a bare "--name" is a flag. "[--name VALUE]..." may be
//   given more than once.
// - The sub-commands are the bare lower-case words of the usage ("show" in
//   "tax show|set ..."). A help line indented by two spaces that starts with a
//   sub-command opens that sub-command's own options: the options named on it and
//   on the more deeply indented lines below it belong to that sub-command only.
// - The upper-case words of the usage that are no option's value are positional
//   arguments ("backup FIL"); one ending in "..." may repeat.
struct CliSyntax {
    struct Option {
        bool value = false;
        bool repeatable = false;
    };
    std::map<std::string, Option> options;
    std::vector<std::string> subcommands;
    // The options a sub-command's help lines name.
    std::map<std::string, std::vector<std::string>> own;
    // The most positional arguments, the sub-command counted, by sub-command ("" for
    // a command without them); -1: no limit.
    std::map<std::string, int> positionals;

    bool IsSubcommand(const std::string& word) const;
    // The options accepted together with the sub-command (all of them for "").
    std::vector<std::string> AcceptedWith(const std::string& subcommand) const;
};
CliSyntax CliSyntaxOf(const CliCommandInfo& info);

// Reads ctx.args by the command's syntax into ctx.given and ctx.positional; "--db
// FIL" is accepted there too. Refuses an unknown option, an option without its
// value, a flag with a value, an option given twice that takes one value, an option
// of another sub-command, a missing or unknown sub-command and a stray argument:
// false with the Danish reason in `fejl`.
bool CliParse(const CliCommandInfo& info, CliContext& ctx, std::string& fejl);

// For the shell's completion: the command's sub-commands (the bare lower-case
// words of its usage, such as "show" in "tax show|set ...") and every option its
// usage or help names, sorted, with "--help". With a sub-command: the options
// accepted with it, and "--help".
std::vector<std::string> CliCompletions(const CliCommandInfo& info, const std::string& subcommand = "");

// The exit statuses: done, failed, wrong use (an option or argument the command
// does not take, or a missing or malformed value).
constexpr int kCliUdfoert = 0;
constexpr int kCliFejlet = 1;
constexpr int kCliForkertBrug = 2;

// Prints one Danish error line on stderr and returns the exit status 1.
int CliFejl(const std::string& tekst);
// Parses a whole number option; false (and a message) when it is not one. Either
// marks the run as wrong use.
bool CliLong(const CliContext& ctx, const std::string& name, long& value, bool required = true);
// Parses an id option (--asset, --company): a positive whole number.
bool CliId(const CliContext& ctx, const std::string& name, long& value, bool required = true);
