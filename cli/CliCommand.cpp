/*
 * Keeps the registry of commands and turns each command's usage and help text into the syntax that
 * argument parsing and shell completion enforce. CliSyntaxOf scans both texts for options,
 * sub-commands and placeholders. CliParse checks ctx.args against that syntax in two passes. The
 * first pass reports faults in the words the user typed. The second fills ctx.given and
 * ctx.positional, takes out --db and --help, and then checks sub-command ownership and argument
 * counts. A command's run function then reads the results through CliContext's accessors, and
 * CliLong and CliId report bad numbers and set wrongUse.
 */
#include "CliCommand.h"
#include "base/RenTekst.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

// A function-local static, so registrars in other files, built during static initialization in any
// order, always find the map constructed.
std::map<std::string, CliCommandInfo>& CliCommands()
{
    static std::map<std::string, CliCommandInfo> commands;
    return commands;
}

std::string CliContext::Option(const std::string& name, const std::string& fallback) const
{
    auto it = given.find(name);
    // An absent option and a flag (an entry with no values) both yield fallback; with several
    // values the first one wins.
    return it == given.end() || it->second.empty() ? fallback : it->second.front();
}

bool CliContext::HasOption(const std::string& name) const
{
    return given.count(name) != 0;
}

std::vector<std::string> CliContext::Options(const std::string& name) const
{
    auto it = given.find(name);
    return it == given.end() ? std::vector<std::string>{} : it->second;
}

// The flag list is ignored: CliParse has already decided from the usage which options take values.
std::vector<std::string> CliContext::Positional(const std::vector<std::string>&) const
{
    return positional;
}

// Returns 1 so a caller can return the call's result directly as its failure status.
int CliFejl(const std::string& tekst)
{
    std::fprintf(stderr, "kvedra-cli: %s\n", tekst.c_str());
    return 1;
}

bool CliLong(const CliContext& ctx, const std::string& name, long& value, bool required)
{
    std::string text = ctx.Option(name);
    // Empty means absent or given as a flag; only then does required matter, and an optional
    // option just returns false silently.
    if (text.empty()) {
        if (required) {
            CliFejl("Mangler " + name + " (et heltal).");
            ctx.wrongUse = true;
        }
        return false;
    }
    char* end = nullptr;
    // errno is cleared so that ERANGE below can come only from this strtol, e.g. a 30-digit number
    // clamped to LONG_MAX.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be consumed: "7kr" leaves end on 'k' and is refused, while a sign such
    // as "-3" passes here.
    if (!end || *end != '\0') {
        CliFejl("Ugyldig værdi for " + name + ": \"" + text + "\" er ikke et heltal.");
        ctx.wrongUse = true;
        return false;
    }
    if (errno == ERANGE) {
        CliFejl("Ugyldig værdi for " + name + ": \"" + text + "\" er for stort et tal.");
        ctx.wrongUse = true;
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
        ctx.wrongUse = true;
        return false;
    }
    value = v;
    return true;
}

std::string CliHelpText(const CliCommandInfo& info)
{
    // For usage "backup FIL [--force]" this starts "Brug: kvedra-cli [--db FIL] backup FIL
    // [--force]", then a blank line and the summary with a period added.
    std::string text = "Brug: kvedra-cli [--db FIL] " + info.usage + "\n\n" + info.summary + ".\n";
    if (!info.help.empty()) {
        text += "\n" + info.help;
        // The help text is made to end in exactly one newline whether or not it already had one.
        if (text.back() != '\n')
            text += '\n';
    }
    return text;
}

namespace {
bool IsOptionName(const std::string& w)
{
    // Requires "--" followed by a lower-case letter and then only lower-case letters and hyphens,
    // so "--db" passes and "--" or "--X" fails.
    if (w.size() < 3 || w.compare(0, 2, "--") != 0 || !std::islower(static_cast<unsigned char>(w[2])))
        return false;
    for (char c : w.substr(2))
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

bool IsLowerWord(const std::string& w)
{
    if (w.empty())
        return false;
    // Hyphens count as letters here and digits do not, so "a-b" passes and "a1" fails.
    for (char c : w)
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

// "FIL", "ÅR", "ID": a word naming what the user puts there.
bool IsPlaceholder(const std::string& w)
{
    if (w.empty())
        return false;
    // Only the first byte decides, so "FILer" counts as a placeholder and "fil" does not.
    const unsigned char c = static_cast<unsigned char>(w[0]);
    if (std::isupper(c))
        return true;
    // Æ, Ø and Å in UTF-8.
    return c == 0xC3 && w.size() > 1 &&
           (static_cast<unsigned char>(w[1]) == 0x86 || static_cast<unsigned char>(w[1]) == 0x98 ||
            static_cast<unsigned char>(w[1]) == 0x85);
}

// "dos|ansi": the choices an option's value may take.
bool IsChoiceList(const std::string& w)
{
    // A single word without '|' is never a choice list; in "a||b" the empty part fails
    // IsLowerWord.
    if (w.find('|') == std::string::npos)
        return false;
    std::istringstream in(w);
    for (std::string alt; std::getline(in, alt, '|');)
        if (!IsLowerWord(alt))
            return false;
    return true;
}

std::string StripBrackets(std::string t)
{
    // "[FIL]..." loses '[' first, then "...", then ']', leaving "FIL"; "(a|b)," becomes "a|b".
    while (!t.empty() && (t.front() == '[' || t.front() == '('))
        t.erase(0, 1);
    if (t.size() >= 3 && t.compare(t.size() - 3, 3, "...") == 0)
        t.resize(t.size() - 3);
    while (!t.empty() && (t.back() == ']' || t.back() == ')' || t.back() == ','))
        t.pop_back();
    return t;
}

struct OptionMention {
    std::string name;
    // Set when the name is followed by one space and a placeholder or choice list.
    bool value = false;
    // Set only for a value whose raw word ends in "...".
    bool repeatable = false;
};

// Every "--name" of a text, with whether it is written with a value after it.
std::vector<OptionMention> Mentions(const std::string& text)
{
    std::vector<OptionMention> found;
    // Each "--" starts a candidate whose name runs over lower-case letters and hyphens.
    for (size_t pos = text.find("--"); pos != std::string::npos; pos = text.find("--", pos + 2)) {
        size_t end = pos + 2;
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        OptionMention m{text.substr(pos, end - pos)};
        // A "--" glued to a preceding letter or digit, as in "a--b", is no option; neither is one
        // that fails IsOptionName.
        if ((pos != 0 && std::isalnum(static_cast<unsigned char>(text[pos - 1]))) || !IsOptionName(m.name))
            continue;
        // One space, then the value's name; two or more spaces lead to a description.
        if (end + 1 < text.size() && text[end] == ' ' && text[end + 1] != ' ') {
            size_t wordEnd = text.find_first_of(" \n", end + 1);
            const std::string raw =
                text.substr(end + 1, wordEnd == std::string::npos ? std::string::npos : wordEnd - end - 1);
            const std::string word = StripBrackets(raw);
            m.value = IsPlaceholder(word) || IsChoiceList(word);
            // Checked on raw because StripBrackets removes "...": "[--konto NR]..." gives raw
            // "NR]...", so --konto may repeat.
            m.repeatable = m.value && raw.size() >= 3 && raw.compare(raw.size() - 3, 3, "...") == 0;
        }
        found.push_back(m);
    }
    return found;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool Contains(const std::vector<std::string>& v, const std::string& w)
{
    return std::find(v.begin(), v.end(), w) != v.end();
}
} // namespace

bool CliSyntax::IsSubcommand(const std::string& word) const
{
    return Contains(subcommands, word);
}

std::vector<std::string> CliSyntax::AcceptedWith(const std::string& subcommand) const
{
    // With "" every option is accepted. Otherwise an option is accepted when this sub-command's
    // section names it or no other section does. If only "set" names --value, "show" refuses it,
    // but both accept options named in no section.
    std::vector<std::string> accepted;
    auto mine = own.find(subcommand);
    for (const auto& entry : options) {
        bool ownedElsewhere = false;
        for (const auto& [sub, names] : own)
            if (sub != subcommand && Contains(names, entry.first))
                ownedElsewhere = true;
        const bool ownedHere = mine != own.end() && Contains(mine->second, entry.first);
        if (subcommand.empty() || ownedHere || !ownedElsewhere)
            accepted.push_back(entry.first);
    }
    return accepted;
}

CliSyntax CliSyntaxOf(const CliCommandInfo& info)
{
    CliSyntax syntax;
    // Mentions from the usage and the help are merged with OR, so one mention showing a value is
    // enough for the option to take one.
    for (const std::string* text : {&info.usage, &info.help})
        for (const OptionMention& m : Mentions(*text)) {
            CliSyntax::Option& o = syntax.options[m.name];
            o.value = o.value || m.value;
            o.repeatable = o.repeatable || m.repeatable;
        }

    // The usage: sub-commands and positional arguments.
    const std::vector<std::string> words = Words(info.usage);
    // These are the sub-commands that the following placeholders count toward; before any bare
    // word, that is "", the command itself.
    std::vector<std::string> current = {""};
    syntax.positionals[""] = 0;
    bool optionValue = false;
    // Starting at 1 skips the command's own name, the usage's first word.
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string t = StripBrackets(words[i]);
        // A lone "|" between alternatives, or a word that was only brackets, counts for nothing.
        if (t.empty() || t == "|")
            continue;
        // The word after an option that takes a value names that value, not a positional.
        if (optionValue) {
            optionValue = false;
            continue;
        }
        if (t.rfind("--", 0) == 0) {
            auto it = syntax.options.find(t);
            optionValue = it != syntax.options.end() && it->second.value;
            continue;
        }
        // "tax show|set ID": show and set each start at 1 (the sub-command itself), and ID raises
        // both to 2; "" is dropped because a sub-command is now required.
        if (IsLowerWord(t) || IsChoiceList(t)) {
            current.clear();
            std::istringstream alternatives(t);
            for (std::string alt; std::getline(alternatives, alt, '|');) {
                // A repeated word is listed once, but its count restarts at 1.
                if (!syntax.IsSubcommand(alt))
                    syntax.subcommands.push_back(alt);
                current.push_back(alt);
                syntax.positionals[alt] = 1;
            }
            syntax.positionals.erase("");
            continue;
        }
        if (IsPlaceholder(t)) {
            // The "..." is sought in the unstripped word, so "FIL..." or "[FIL]..." sets -1, and
            // -1 then stays.
            const bool repeats = words[i].find("...") != std::string::npos;
            for (const std::string& sub : current) {
                int& n = syntax.positionals[sub];
                n = repeats || n < 0 ? -1 : n + 1;
            }
        }
    }

    // The help: each sub-command's own options.
    std::istringstream help(info.help);
    std::string section;
    for (std::string line; std::getline(help, line);) {
        // A blank line closes the section; lines indented 0 to 2 spaces open one only at exactly
        // two spaces with a known sub-command first, and otherwise close it.
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            section.clear();
            continue;
        }
        if (indent <= 2) {
            // With no later space, find gives npos and substr takes the rest of the line.
            const std::string first = line.substr(indent, line.find(' ', indent) - indent);
            section = indent == 2 && syntax.IsSubcommand(first) ? first : "";
        }
        if (section.empty())
            continue;
        // Options on the opening line count too; each is recorded once per sub-command.
        std::vector<std::string>& names = syntax.own[section];
        for (const OptionMention& m : Mentions(line))
            if (!Contains(names, m.name))
                names.push_back(m.name);
    }
    return syntax;
}

bool CliParse(const CliCommandInfo& info, CliContext& ctx, std::string& fejl)
{
    const CliSyntax syntax = CliSyntaxOf(info);
    std::map<std::string, CliSyntax::Option> options = syntax.options;
    // --db (with a value) and --help (a flag) are accepted by every command, on top of what the
    // usage documents.
    options["--db"] = {true, false};
    options["--help"] = {false, false};

    // The faults named as the user typed them, before the parser reads the line.
    for (size_t i = 0; i < ctx.args.size() && ctx.args[i] != "--"; ++i) {
        const std::string& a = ctx.args[i];
        // A lone "-" and any word not starting with '-' are positionals.
        if (a.size() < 2 || a[0] != '-')
            continue;
        // "--out=a.pdf" is looked up as "--out"; a single-dash word such as "-x" is looked up
        // whole.
        const size_t lig = a.find('=');
        const std::string navn = a.substr(0, lig);
        auto it = options.find(navn);
        if (it == options.end()) {
            fejl = "ukendt tilvalg " + KortCitat(navn) + ".";
            return false;
        }
        if (lig != std::string::npos) {
            if (!it->second.value) {
                fejl = "tilvalget " + navn + " tager ingen værdi.";
                return false;
            }
            continue;
        }
        if (!it->second.value)
            continue;
        // "--out --landscape": the value is missing, whatever a parser would make of it.
        if (i + 1 == ctx.args.size() || (ctx.args[i + 1].size() > 2 && ctx.args[i + 1].rfind("--", 0) == 0)) {
            fejl = "mangler en værdi efter " + navn + ".";
            return false;
        }
        // Skips the value so that it is not checked as an option itself.
        ++i;
    }

    // Every option is known and every value present now: the line is read
    // in order, "--name=VALUE" or "--name VALUE", "--" before arguments only.
    ctx.given.clear();
    ctx.positional.clear();
    for (size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        if (a == "--") {
            ctx.positional.insert(ctx.positional.end(), ctx.args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                  ctx.args.end());
            break;
        }
        if (a.size() < 2 || a[0] != '-') {
            ctx.positional.push_back(a);
            continue;
        }
        const size_t lig = a.find('=');
        const std::string navn = a.substr(0, lig);
        // A flag gets an entry with no values: HasOption sees it, while Option returns the
        // fallback.
        std::vector<std::string>& values = ctx.given[navn];
        if (lig != std::string::npos)
            values.push_back(a.substr(lig + 1));
        else if (options[navn].value)
            values.push_back(ctx.args[++i]);
    }
    // Checked after collecting: "--out a --out b" fails unless the usage marks --out with "...",
    // and so does a repeated --db.
    for (const auto& [name, values] : ctx.given)
        if (values.size() > 1 && !options[name].repeatable) {
            fejl = name + " er givet mere end én gang.";
            return false;
        }
    if (ctx.HasOption("--db"))
        ctx.dbPath = ctx.Option("--db");
    // Removed so that the ownership check below does not refuse these global options as foreign to
    // a sub-command.
    ctx.given.erase("--db");
    ctx.given.erase("--help");

    std::string sub;
    if (!syntax.subcommands.empty()) {
        std::string choices;
        for (const std::string& s : syntax.subcommands)
            choices += (choices.empty() ? "" : ", ") + s;
        // The sub-command is the first positional; "tax" alone yields "mangler underkommando
        // (show, set).".
        if (ctx.positional.empty()) {
            fejl = "mangler underkommando (" + choices + ").";
            return false;
        }
        sub = ctx.positional.front();
        if (!syntax.IsSubcommand(sub)) {
            fejl = "ukendt underkommando \"" + KortCitat(sub) + "\" (" + choices + ").";
            return false;
        }
        const std::vector<std::string> accepted = syntax.AcceptedWith(sub);
        for (const auto& entry : ctx.given)
            if (!Contains(accepted, entry.first)) {
                fejl = "tilvalget " + entry.first + " hører ikke til underkommandoen " + sub + ".";
                return false;
            }
    }
    auto limit = syntax.positionals.find(sub);
    const int most = limit == syntax.positionals.end() ? 0 : limit->second;
    // most is -1 for no limit. With a limit of 2, a third positional is the one named; a missing
    // entry allows none.
    if (most >= 0 && ctx.positional.size() > static_cast<size_t>(most)) {
        fejl = "overflødigt argument \"" + KortCitat(ctx.positional[most]) + "\".";
        return false;
    }
    return true;
}

std::vector<std::string> CliCompletions(const CliCommandInfo& info, const std::string& subcommand)
{
    // A known sub-command gets only its accepted options, without sub-command names; otherwise
    // every option and every sub-command is offered.
    const CliSyntax syntax = CliSyntaxOf(info);
    std::set<std::string> words = {"--help"};
    if (!subcommand.empty() && syntax.IsSubcommand(subcommand)) {
        for (const std::string& o : syntax.AcceptedWith(subcommand))
            words.insert(o);
        return {words.begin(), words.end()};
    }
    for (const auto& entry : syntax.options)
        words.insert(entry.first);
    for (const std::string& s : syntax.subcommands)
        words.insert(s);
    return {words.begin(), words.end()};
}
