#include "CliCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

std::map<std::string, CliCommandInfo>& CliCommands()
{
    static std::map<std::string, CliCommandInfo> commands;
    return commands;
}

std::string CliContext::Option(const std::string& name, const std::string& fallback) const
{
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name)
            return args[i + 1];
    for (const auto& a : args)
        if (a.rfind(name + "=", 0) == 0)
            return a.substr(name.size() + 1);
    return fallback;
}

bool CliContext::HasOption(const std::string& name) const
{
    for (const auto& a : args)
        if (a == name || a.rfind(name + "=", 0) == 0)
            return true;
    return false;
}

std::vector<std::string> CliContext::Options(const std::string& name) const
{
    std::vector<std::string> values;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name && i + 1 < args.size())
            values.push_back(args[++i]);
        else if (args[i].rfind(name + "=", 0) == 0)
            values.push_back(args[i].substr(name.size() + 1));
    }
    return values;
}

std::vector<std::string> CliContext::Positional(const std::vector<std::string>& flags) const
{
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            bool isFlag = a.find('=') != std::string::npos;
            for (const auto& f : flags)
                if (a == f)
                    isFlag = true;
            if (!isFlag)
                ++i;
            continue;
        }
        out.push_back(a);
    }
    return out;
}

int CliFejl(const std::string& tekst)
{
    std::fprintf(stderr, "kvedra-cli: %s\n", tekst.c_str());
    return 1;
}

bool CliLong(const CliContext& ctx, const std::string& name, long& value, bool required)
{
    std::string text = ctx.Option(name);
    if (text.empty()) {
        if (required)
            CliFejl("Mangler " + name + " (et heltal).");
        return false;
    }
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != '\0') {
        CliFejl("Ugyldig værdi for " + name + ": \"" + text + "\" er ikke et heltal.");
        return false;
    }
    if (errno == ERANGE) {
        CliFejl("Ugyldig værdi for " + name + ": \"" + text + "\" er for stort et tal.");
        return false;
    }
    value = v;
    return true;
}

bool CliId(const CliContext& ctx, const std::string& name, long& value, bool required)
{
    long v = 0;
    if (!CliLong(ctx, name, v, required))
        return false;
    // -1 means "none" inside the program; an id the user types is always positive.
    if (v < 1) {
        CliFejl("Ugyldig værdi for " + name + ": \"" + ctx.Option(name) + "\". Et id er et positivt heltal.");
        return false;
    }
    value = v;
    return true;
}
