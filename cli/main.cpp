#include "CliCommand.h"
#include "StderrSink.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace {
void Usage()
{
    std::printf("Brug: kvedra-cli [--db FIL] KOMMANDO [argumenter]\n\n"
                "  --db FIL   databasen (standard: ravnik.mdb i den aktuelle mappe)\n\nKommandoer:\n");
    for (const auto& [name, info] : CliCommands())
        std::printf("  %s\n      %s\n", info.usage.c_str(), info.summary.c_str());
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
    return it->second.run(ctx);
}
