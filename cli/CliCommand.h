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

    // Value of "--name VALUE" among args, or fallback.
    std::string Option(const std::string& name, const std::string& fallback = "") const;
    bool HasOption(const std::string& name) const;
    // Every value of a repeatable option.
    std::vector<std::string> Options(const std::string& name) const;
    // Arguments that are neither options nor option values (flags listed in
    // `flags` take no value).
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
};

// Commands register themselves from their own source file:
//   static CliRegistrar reg("companies", {"companies", "Lister firmaer", RunCompanies, "Lang hjælp..."});
std::map<std::string, CliCommandInfo>& CliCommands();
struct CliRegistrar {
    CliRegistrar(const std::string& name, CliCommandInfo info) { CliCommands()[name] = std::move(info); }
};

// The text of "kvedra-cli COMMAND --help".
std::string CliHelpText(const CliCommandInfo& info);
// For the shell's completion: the command's sub-commands (the bare lower-case
// words of its usage, such as "show" in "tax show|set ...") and every option its
// usage or help names, sorted, with "--help".
std::vector<std::string> CliCompletions(const CliCommandInfo& info);

// Prints one Danish error line on stderr and returns the exit status 1.
int CliFejl(const std::string& tekst);
// Parses a whole number option; false (and a message) when it is not one.
bool CliLong(const CliContext& ctx, const std::string& name, long& value, bool required = true);
// Parses an id option (--asset, --company): a positive whole number.
bool CliId(const CliContext& ctx, const std::string& name, long& value, bool required = true);
