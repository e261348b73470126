#include "CliCommand.h"
#include "CliPdf.h"
#include "StderrSink.h"

#include <QCommandLineParser>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <string>

namespace {
const char* kBrug = "[--db FIL] KOMMANDO [argumenter]";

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

void WrongUse(const std::string& fejl, const std::string& usage)
{
    std::fprintf(stderr, "kvedra-cli: %s\nBrug: kvedra-cli %s\n", fejl.c_str(), usage.c_str());
}

// The hidden "--complete [COMMAND [SUB-COMMAND]]" the bash completion asks: the
// global options and the commands, one command's sub-commands and options, or the
// options that go with one of its sub-commands, one a line.
int Complete(const QStringList& words)
{
    if (words.isEmpty()) {
        std::printf("--db\n--help\n--version\n");
        for (const auto& entry : CliCommands())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    auto it = CliCommands().find(words.front().toStdString());
    if (it == CliCommands().end())
        return 1;
    const std::string sub = words.size() > 1 ? words.at(1).toStdString() : "";
    for (const std::string& w : CliCompletions(it->second, sub))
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

    // The global options stand before the command; everything after the command
    // is the command's own and is read by its usage.
    QCommandLineParser global;
    global.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption db(QStringLiteral("db"), QString(), QStringLiteral("FIL"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption complete(QStringLiteral("complete"));
    global.addOptions({db, help, version, complete});
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLatin1(argv[i]);
    if (!global.parse(args)) {
        const QStringList unknown = global.unknownOptionNames();
        WrongUse(unknown.isEmpty() ? "mangler en værdi efter --db."
                                   : "ukendt tilvalg " + std::string(unknown.front().size() > 1 ? "--" : "-") +
                                         unknown.front().toLatin1().toStdString() + ".",
                 kBrug);
        return kCliForkertBrug;
    }
    if (global.isSet(complete))
        return Complete(global.positionalArguments());
    if (global.isSet(help)) {
        Usage();
        return kCliUdfoert;
    }
    if (global.isSet(version)) {
        std::printf("kvedra-cli %s\n", KVEDRA_VERSION);
        return kCliUdfoert;
    }
    if (global.values(db).size() > 1) {
        WrongUse("--db er givet mere end én gang.", kBrug);
        return kCliForkertBrug;
    }
    if (global.isSet(db))
        ctx.dbPath = global.value(db).toLatin1().toStdString();
    QStringList rest = global.positionalArguments();
    if (rest.isEmpty()) {
        Usage();
        return kCliForkertBrug;
    }
    const std::string command = rest.takeFirst().toLatin1().toStdString();
    for (const QString& a : rest)
        ctx.args.push_back(a.toLatin1().toStdString());
    auto it = CliCommands().find(command);
    if (it == CliCommands().end()) {
        std::fprintf(stderr, "kvedra-cli: ukendt kommando \"%s\". Se kvedra-cli --help.\n", command.c_str());
        return kCliForkertBrug;
    }
    for (const std::string& a : ctx.args)
        if (a == "--help" || a == "-h") {
            std::fputs(CliHelpText(it->second).c_str(), stdout);
            return kCliUdfoert;
        }
    std::string fejl;
    if (!CliParse(it->second, ctx, fejl)) {
        WrongUse(fejl, "[--db FIL] " + it->second.usage);
        std::fprintf(stderr, "Se kvedra-cli %s --help.\n", command.c_str());
        return kCliForkertBrug;
    }
    if (const int overdraget = CliOverdragPdf(it->second, ctx, argv); overdraget >= 0)
        return overdraget;
    const int status = it->second.run(ctx);
    return status != kCliUdfoert && ctx.wrongUse ? kCliForkertBrug : status;
}
