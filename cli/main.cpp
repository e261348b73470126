#include "CliCommand.h"
#include "StderrSink.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace {
void Usage()
{
    std::printf("Brug: kvedra-cli [--db FIL] KOMMANDO [argumenter]\n"
                "     kvedra-cli KOMMANDO --help\n\n"
                "  --db FIL   databasen (standard: ravnik.mdb i den aktuelle mappe)\n"
                "  --help     denne oversigt; efter en kommando kommandoens egen hjælp\n\nKommandoer:\n");
    for (const auto& [name, info] : CliCommands())
        std::printf("  %s\n      %s\n", info.usage.c_str(), info.summary.c_str());
}

// The hidden "--complete [COMMAND]" the bash completion asks: the global options
// and the commands, or one command's sub-commands and options, one a line.
int Complete(int argc, char** argv, int i)
{
    if (i + 1 >= argc) {
        std::printf("--db\n--help\n");
        for (const auto& entry : CliCommands())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    auto it = CliCommands().find(argv[i + 1]);
    if (it == CliCommands().end())
        return 1;
    for (const std::string& w : CliCompletions(it->second))
        std::printf("%s\n", w.c_str());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    CliContext ctx;
    StderrSink sink;
    ctx.sink = &sink;
    int i = 1;
    std::string command;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--db" && i + 1 < argc) {
            ctx.dbPath = argv[++i];
        } else if (a.rfind("--db=", 0) == 0) {
            ctx.dbPath = a.substr(5);
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--complete") {
            return Complete(argc, argv, i);
        } else {
            command = a;
            ++i;
            break;
        }
    }
    for (; i < argc; ++i)
        ctx.args.push_back(argv[i]);
    if (command.empty()) {
        Usage();
        return 2;
    }
    auto it = CliCommands().find(command);
    if (it == CliCommands().end()) {
        std::fprintf(stderr, "kvedra-cli: ukendt kommando \"%s\". Se kvedra-cli --help.\n", command.c_str());
        return 2;
    }
    for (const std::string& a : ctx.args)
        if (a == "--help" || a == "-h") {
            std::fputs(CliHelpText(it->second).c_str(), stdout);
            return 0;
        }
    return it->second.run(ctx);
}
