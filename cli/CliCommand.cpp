#include "CliCommand.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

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

std::string CliHelpText(const CliCommandInfo& info)
{
    std::string text = "Brug: kvedra-cli [--db FIL] " + info.usage + "\n\n" + info.summary + ".\n";
    if (!info.help.empty()) {
        text += "\n" + info.help;
        if (text.back() != '\n')
            text += '\n';
    }
    return text;
}

namespace {
bool IsOptionName(const std::string& w)
{
    if (w.size() < 3 || w.compare(0, 2, "--") != 0 || !std::islower(static_cast<unsigned char>(w[2])))
        return false;
    for (char c : w.substr(2))
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}
} // namespace

std::vector<std::string> CliCompletions(const CliCommandInfo& info)
{
    std::set<std::string> words = {"--help"};
    // Options: every "--name" in the usage and the help.
    for (const std::string* text : {&info.usage, &info.help})
        for (size_t pos = text->find("--"); pos != std::string::npos; pos = text->find("--", pos + 2)) {
            size_t end = pos + 2;
            while (end < text->size() && (std::islower(static_cast<unsigned char>((*text)[end])) || (*text)[end] == '-'))
                ++end;
            const std::string w = text->substr(pos, end - pos);
            if ((pos == 0 || !std::isalnum(static_cast<unsigned char>((*text)[pos - 1]))) && IsOptionName(w))
                words.insert(w);
        }
    // Sub-commands: bare lower-case words of the usage after the command's own
    // name that are not the value of an option ("--charset dos|ansi").
    std::istringstream usage(info.usage);
    std::string token, prev;
    usage >> token; // the command's name
    while (usage >> token) {
        std::string t;
        for (char c : token)
            if (c != '[' && c != ']')
                t += c;
        const bool afterOption = prev.rfind("--", 0) == 0;
        prev = t;
        if (afterOption || t.rfind("--", 0) == 0)
            continue;
        std::istringstream alternatives(t);
        std::string alt;
        while (std::getline(alternatives, alt, '|')) {
            bool bare = !alt.empty();
            for (char c : alt)
                if (!std::islower(static_cast<unsigned char>(c)) && c != '-')
                    bare = false;
            if (bare)
                words.insert(alt);
        }
    }
    return {words.begin(), words.end()};
}
