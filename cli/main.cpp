/*
 * Entry point of the tool. LaesGlobalt splits the command line into the global options and the
 * command with its words. main answers --complete, --help and --version itself, then finds the
 * command in the CliCommands registry, lets CliParse check its arguments and calls its run
 * function. Usage errors found before a command runs return kCliForkertBrug; otherwise the status
 * is the command's own.
 */
#include "CliCommand.h"
#include "CliPdf.h"
#include "StderrSink.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {
const char* kBrug = "[--db FIL] KOMMANDO [argumenter]";

// Prints the global usage, then each registered command's usage and summary in the registry's
// iteration order.
void Usage()
{
    std::printf("Brug: kvedra-cli [--db FIL] KOMMANDO [argumenter]\n"
                "     kvedra-cli KOMMANDO --help\n\n"
                "  --db FIL    databasen (standard: ravnik.mdb i den aktuelle mappe); også efter kommandoen\n"
                "  --help      denne oversigt; efter en kommando kommandoens egen hjælp\n"
                "  --version   programmets version\n\n"
                "Afslutningsstatus: 0 udført, 1 mislykkedes, 2 forkert brug (ukendt tilvalg, manglende\n"
                "eller ugyldig værdi, overflødigt argument); intet er da ændret.\n\nKommandoer:\n");
    for (const auto& [name, info] : CliCommands())
        std::printf("  %s\n      %s\n", info.usage.c_str(), info.summary.c_str());
}

// Reports a usage error on stderr together with the usage line it breaks; callers pass either the
// global usage or the command's.
void WrongUse(const std::string& fejl, const std::string& usage)
{
    std::fprintf(stderr, "kvedra-cli: %s\nBrug: kvedra-cli %s\n", fejl.c_str(), usage.c_str());
}

// The hidden "--complete [COMMAND [SUB-COMMAND]]" the bash completion asks: the
// global options and the commands, one command's sub-commands and options, or the
// options that go with one of its sub-commands, one a line.
int Complete(const std::vector<std::string>& words)
{
    if (words.empty()) {
        std::printf("--db\n--help\n--version\n");
        for (const auto& entry : CliCommands())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    auto it = CliCommands().find(words.front());
    // An unknown command gives exit status 1 and prints no candidates.
    if (it == CliCommands().end())
        return 1;
    // Only the first two words count: with one word an empty sub-command is passed, and any
    // further words are ignored.
    const std::string sub = words.size() > 1 ? words.at(1) : "";
    for (const std::string& w : CliCompletions(it->second, sub))
        std::printf("%s\n", w.c_str());
    return 0;
}

// The global options before the command ("-name" reads as "--name"), and the
// command with everything after it, which is the command's own.
struct Globalt {
    // Every --db value in order, kept as a list so that main can refuse a repeated --db.
    std::vector<std::string> db;
    bool help = false, version = false, complete = false;
    std::vector<std::string> resten;
};

// Stops at --, at the first word that does not begin with a dash, or at a lone dash, which is
// taken as the command. Returns false with fejl set for an unknown option, a value given to a
// flag, or --db without a value.
bool LaesGlobalt(int argc, char** argv, Globalt& g, std::string& fejl)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            g.resten.assign(argv + i + 1, argv + argc);
            return true;
        }
        if (a.size() < 2 || a[0] != '-') {
            g.resten.assign(argv + i, argv + argc);
            return true;
        }
        // One or two dashes are accepted alike, and a value may follow =; for example --db=a.mdb
        // and -db a.mdb both add a.mdb.
        const size_t fra = a[1] == '-' ? 2 : 1;
        const size_t lig = a.find('=');
        const bool medVaerdi = lig != std::string::npos;
        const std::string navn = a.substr(fra, medVaerdi ? lig - fra : std::string::npos);
        if (navn == "db") {
            if (medVaerdi)
                g.db.push_back(a.substr(lig + 1));
            else if (i + 1 < argc)
                g.db.push_back(argv[++i]);
            else {
                fejl = "mangler en værdi efter --db.";
                return false;
            }
            continue;
        }
        bool* flag = navn == "help" || navn == "h" ? &g.help
                     : navn == "version"           ? &g.version
                     : navn == "complete"          ? &g.complete
                                                   : nullptr;
        if (!flag) {
            // The name is shown with two dashes unless it is one character long, for example -x
            // but --xy.
            fejl = "ukendt tilvalg " + std::string(navn.size() > 1 ? "--" : "-") + navn + ".";
            return false;
        }
        if (medVaerdi) {
            fejl = "tilvalget --" + navn + " tager ingen værdi.";
            return false;
        }
        *flag = true;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // The C locale fixes how the C library formats and reads numbers and characters, whatever
    // locale the environment sets.
    std::setlocale(LC_ALL, "C");
    CliContext ctx;
    StderrSink sink;
    ctx.sink = &sink;

    // The global options stand before the command; everything after the command
    // is the command's own and is read by its usage.
    Globalt global;
    std::string fejl;
    if (!LaesGlobalt(argc, argv, global, fejl)) {
        WrongUse(fejl, kBrug);
        return kCliForkertBrug;
    }
    if (global.complete)
        return Complete(global.resten);
    if (global.help) {
        Usage();
        return kCliUdfoert;
    }
    if (global.version) {
        std::printf("kvedra-cli %s\n", KVEDRA_VERSION);
        return kCliUdfoert;
    }
    if (global.db.size() > 1) {
        WrongUse("--db er givet mere end én gang.", kBrug);
        return kCliForkertBrug;
    }
    if (!global.db.empty())
        ctx.dbPath = global.db.front();
    // Without a command the usage is printed, but the exit status still marks wrong use.
    if (global.resten.empty()) {
        Usage();
        return kCliForkertBrug;
    }
    const std::string command = global.resten.front();
    ctx.args.assign(global.resten.begin() + 1, global.resten.end());
    auto it = CliCommands().find(command);
    if (it == CliCommands().end()) {
        std::fprintf(stderr, "kvedra-cli: ukendt kommando \"%s\". Se kvedra-cli --help.\n", command.c_str());
        return kCliForkertBrug;
    }
    // Any word equal to --help or -h shows the command's help before its arguments are checked,
    // even one meant as an option's value, so a parse error never hides the help.
    for (const std::string& a : ctx.args)
        if (a == "--help" || a == "-h") {
            std::fputs(CliHelpText(it->second).c_str(), stdout);
            return kCliUdfoert;
        }
    if (!CliParse(it->second, ctx, fejl)) {
        WrongUse(fejl, "[--db FIL] " + it->second.usage);
        std::fprintf(stderr, "Se kvedra-cli %s --help.\n", command.c_str());
        return kCliForkertBrug;
    }
    // A non-negative result from CliOverdragPdf is returned as the exit status, and the command's
    // own run is skipped.
    if (const int overdraget = CliOverdragPdf(it->second, ctx, argv); overdraget >= 0)
        return overdraget;
    const int status = it->second.run(ctx);
    // A failed run that set ctx.wrongUse exits as wrong use; a successful run keeps kCliUdfoert
    // whatever the flag.
    return status != kCliUdfoert && ctx.wrongUse ? kCliForkertBrug : status;
}
