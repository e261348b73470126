// kvedra-cli settings: reads, shows and changes a settings file, the export
// layout included.

#include "CliCommand.h"
#include "SettingsFeltAngivelse.h"
#include "base/CBeloebFormat.h"
#include "settings/CSettings.h"

#include <cctype>
#include <cstdio>
#include <set>

namespace {
using Felt = CBogfEksportFeltSettings;
using Status = CSettings::Laesning::Status;

// Shows the three subcommands and the options that fields accepts.
const char* kBrug = "settings normalize IND UD | show FIL | fields FIL [--field FELT]... [--clear] "
                    "[--separator comma|semicolon] [--charset dos|ansi] [--file STI]";

// Reads the file as the program does; warns on stderr about what could not be read.
bool Laes(CSettings& settings, const std::string& sti, bool manglerErFejl, int* filversion = nullptr)
{
    // The file version is passed back whatever the status. A missing file fails only when
    // manglerErFejl is true; otherwise the defaults stay and the call succeeds. A short or
    // unreadable file only draws a warning.
    const CSettings::Laesning res = settings.Load(sti);
    if (filversion)
        *filversion = res.filversion;
    switch (res.status) {
    case Status::IngenFil:
        if (manglerErFejl) {
            CliFejl("kan ikke åbne " + sti + ".");
            return false;
        }
        break;
    case Status::Afkortet:
        std::fprintf(stderr, "kvedra-cli: advarsel: %s slutter før tid; resten har standardværdier.\n", sti.c_str());
        break;
    case Status::Ugyldig:
        std::fprintf(stderr,
                     "kvedra-cli: advarsel: eksportfelterne i %s kan ikke læses til ende (ukendt klasse, indeks "
                     "eller version); resten har standardværdier.\n",
                     sti.c_str());
        break;
    case Status::Fuld:
        break;
    }
    return true;
}

// Save's error message is printed through CliFejl. The result is false so the caller can exit with
// 1.
bool Gem(const CSettings& settings, const std::string& sti)
{
    std::string fejl;
    if (settings.Save(sti, &fejl))
        return true;
    CliFejl(fejl);
    return false;
}

// A text in double quotes, with quotes, backslashes and control characters escaped.
std::string Citeret(const std::string& s)
{
    // For example, a"b followed by a tab becomes "a\"b\t". Other control characters and DEL become
    // \xNN. Bytes of 0x80 and above are copied unchanged, so UTF-8 text stays readable.
    std::string ud = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            ud += '\\';
            ud += c;
        } else if (c == '\n') {
            ud += "\\n";
        } else if (c == '\r') {
            ud += "\\r";
        } else if (c == '\t') {
            ud += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            ud += buf;
        } else {
            ud += c;
        }
    }
    return ud + "\"";
}

// A word for the shell: in single quotes when it holds anything but plain characters.
std::string ShellOrd(const std::string& s)
{
    // An empty string is not plain, so it becomes ''. For example, "my file" becomes 'my file',
    // and it's becomes 'it'\''s'. Each inner quote closes the string, adds an escaped quote and
    // reopens it.
    bool enkel = !s.empty();
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::string("-_./%=:,").find(c) != std::string::npos))
            enkel = false;
    if (enkel)
        return s;
    std::string ud = "'";
    for (char c : s)
        ud += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ud + "'";
}

// pos[0] is "normalize", so exactly two paths must follow. The input must exist, and it is written
// back out as Save writes it.
int Normalize(const std::vector<std::string>& pos)
{
    if (pos.size() != 3)
        return CliFejl(std::string("brug: kvedra-cli settings normalize IND UD"));
    CSettings settings;
    if (!Laes(settings, pos[1], true))
        return 1;
    return Gem(settings, pos[2]) ? 0 : 1;
}

// Prints the file version, then every setting in a fixed order, one "name: value" per line. Texts
// are quoted with Citeret and the tax rate is formatted with FormatBeloeb.
int Show(const std::vector<std::string>& pos)
{
    if (pos.size() != 2)
        return CliFejl(std::string("brug: kvedra-cli settings show FIL"));
    CSettings s;
    int filversion = 0;
    if (!Laes(s, pos[1], true, &filversion))
        return 1;
    std::printf("filversion: %d\n", filversion);
    const std::pair<const char*, int> tal[] = {
        {"margenTop", s.margenTop},       {"margenBund", s.margenBund},       {"margenVenstre", s.margenVenstre},
        {"margenHoejre", s.margenHoejre}, {"maksimeret", s.maksimeret},       {"vinduesX", s.vinduesX},
        {"vinduesY", s.vinduesY},         {"vinduesBredde", s.vinduesBredde}, {"vinduesHoejde", s.vinduesHoejde}};
    for (const auto& [navn, v] : tal)
        std::printf("%s: %d\n", navn, v);
    std::printf("fontNavn: %s\n", Citeret(s.fontNavn).c_str());
    std::printf("fontStoerrelse: %d\n", s.fontStoerrelse);
    std::printf("vaerktoejslinje: %d\n", s.vaerktoejslinje);
    std::printf("statuslinje: %d\n", s.statuslinje);
    std::printf("udskudtSkatPct: %s\n", FormatBeloeb(s.udskudtSkatPct).c_str());
    std::printf("pdfA: %d\n", s.pdfA);
    std::printf("komma: %d\n", s.eksport.komma);
    std::printf("eksportfil: %s\n", Citeret(s.eksport.eksportfil).c_str());
    std::printf("ansi: %d\n", s.eksport.ansi);
    std::printf("felter: %zu\n", s.eksport.felter.size());
    for (size_t i = 0; i < s.eksport.felter.size(); ++i) {
        const Felt& f = s.eksport.felter[i];
        const size_t nr = i + 1;
        // A vaerdi outside 0 to kAntalVaerdier-1 is printed as a bare number, so kVaerdiNavne is
        // never indexed out of range.
        const bool kendt = f.vaerdi >= 0 && f.vaerdi < Felt::kAntalVaerdier;
        std::printf("felt %zu vaerdi: %d%s%s\n", nr, f.vaerdi, kendt ? " " : "",
                    kendt ? Felt::kVaerdiNavne[f.vaerdi] : "");
        const std::pair<const char*, const std::string*> tekster[] = {
            {"tekst", &f.tekst},           {"debettekst", &f.debettekst}, {"kredittekst", &f.kredittekst},
            {"kodetekst0", &f.kodetekst0}, {"kodetekst1", &f.kodetekst1}, {"kodetekst2", &f.kodetekst2}};
        for (const auto& [navn, tekst] : tekster)
            std::printf("felt %zu %s: %s\n", nr, navn, Citeret(*tekst).c_str());
        std::printf("felt %zu omslutning: %d\n", nr, f.omslutning);
        std::printf("felt %zu talformat: %d\n", nr, f.talformat);
        std::printf("felt %zu datoformat: %s\n", nr, Citeret(f.datoformat).c_str());
    }
    return 0;
}

// Prints the layout as the options Fields accepts, one per line, so the output can be passed back
// to recreate it. An empty field list is printed as --clear.
void SkrivLayout(const CBogfEksportLayout& layout)
{
    std::printf("--separator %s\n", layout.komma ? "comma" : "semicolon");
    std::printf("--charset %s\n", layout.ansi ? "ansi" : "dos");
    std::printf("--file %s\n", layout.eksportfil.empty() ? "''" : ShellOrd(layout.eksportfil).c_str());
    if (layout.felter.empty())
        std::printf("--clear\n");
    for (const Felt& f : layout.felter)
        std::printf("--field %s\n", ShellOrd(SkrivFeltAngivelse(f)).c_str());
}

int Fields(const CliContext& ctx, const std::vector<std::string>& pos)
{
    if (pos.size() != 2)
        return CliFejl(std::string("brug: kvedra-cli ") + kBrug);
    const std::set<std::string> kendte = {"--field", "--clear", "--separator", "--charset", "--file"};
    bool aendrer = false;
    // Any argument starting with "--" counts, and its name is cut at '='; for example,
    // "--separator=comma" is checked as "--separator". An unknown option fails before the file is
    // read, and any known one switches to change mode.
    for (const std::string& a : ctx.args) {
        if (a.rfind("--", 0) != 0)
            continue;
        const std::string navn = a.substr(0, a.find('='));
        if (!kendte.count(navn))
            return CliFejl("ukendt tilvalg " + navn + " til settings fields.");
        aendrer = true;
    }

    CSettings settings;
    // Without options, the file must exist and the layout is only printed.
    if (!aendrer) {
        if (!Laes(settings, pos[1], true))
            return 1;
        SkrivLayout(settings.eksport);
        return 0;
    }
    // A file that does not exist yet is made with the defaults.
    if (!Laes(settings, pos[1], false))
        return 1;
    // Changes are made to the loaded settings, so every other setting in the file is saved back
    // unchanged.
    CBogfEksportLayout& layout = settings.eksport;

    if (ctx.HasOption("--separator")) {
        const std::string v = ctx.Option("--separator");
        // The characters "," and ";" are accepted as well as the words.
        if (v == "comma" || v == ",")
            layout.komma = true;
        else if (v == "semicolon" || v == ";")
            layout.komma = false;
        else
            return CliFejl("--separator skal være comma eller semicolon, ikke \"" + v + "\".");
    }
    if (ctx.HasOption("--charset")) {
        const std::string v = ctx.Option("--charset");
        // "windows" is accepted for ansi and "oem" for dos.
        if (v == "ansi" || v == "windows")
            layout.ansi = true;
        else if (v == "dos" || v == "oem")
            layout.ansi = false;
        else
            return CliFejl("--charset skal være dos eller ansi, ikke \"" + v + "\".");
    }
    if (ctx.HasOption("--file"))
        layout.eksportfil = ctx.Option("--file");

    const std::vector<std::string> angivelser = ctx.Options("--field");
    // --clear and --field are rejected together because every --field list already replaces all
    // fields.
    if (ctx.HasOption("--clear") && !angivelser.empty())
        return CliFejl("--clear og --field kan ikke bruges sammen; --field erstatter alle felter.");
    if (ctx.HasOption("--clear"))
        layout.felter.clear();
    if (!angivelser.empty()) {
        std::vector<Felt> felter;
        // All field specifications are parsed before any is stored. The first bad one fails with
        // its 1-based number, and Gem is never reached, so the file stays unchanged.
        for (size_t i = 0; i < angivelser.size(); ++i) {
            Felt felt;
            std::string fejl;
            if (!LaesFeltAngivelse(angivelser[i], felt, fejl))
                return CliFejl("felt " + std::to_string(i + 1) + ": " + fejl + ".");
            felter.push_back(felt);
        }
        layout.felter = std::move(felter);
    }
    // The changed settings are saved back to the same path they were read from.
    return Gem(settings, pos[1]) ? 0 : 1;
}

int RunSettings(CliContext& ctx)
{
    const std::vector<std::string> pos = ctx.Positional({"--clear"});
    const std::string under = pos.empty() ? "" : pos[0];
    if (under == "normalize")
        return Normalize(pos);
    if (under == "show")
        return Show(pos);
    if (under == "fields")
        return Fields(ctx, pos);
    // A missing or unknown subcommand prints the usage line and fails.
    return CliFejl(std::string("brug: kvedra-cli ") + kBrug);
}

const char* kHjaelp = "  show FIL             skriver alle indstillinger, én pr. linje\n"
                      "  normalize IND UD     skriver filen som programmet gemmer den (version 1 bliver 2)\n"
                      "  fields FIL           uden tilvalg: eksportlayoutet som tilvalg; med tilvalg: ændrer det\n"
                      "    --field FELT       erstatter hele feltlisten, i rækkefølge; FELT er et værdinavn\n"
                      "                       (asset-number, asset-name, type, category, account, date,\n"
                      "                       credit-debit, amount, signed-amount, credit-amount,\n"
                      "                       negative-credit-amount, debit-amount, company eller text=TEKST)\n"
                      "                       efterfulgt af nøgle=værdi adskilt af komma: quote=none|double|single,\n"
                      "                       format=..., credit=/debit=, depreciation=/write-up=/write-down=,\n"
                      "                       intangible=/tangible=/financial=; skriv \\, for komma i en tekst\n"
                      "    --clear            fjerner alle felter\n"
                      "    --separator S      comma eller semicolon\n"
                      "    --charset C        dos eller ansi\n"
                      "    --file STI         eksportfilen\n\n"
                      "En indstillingsfil, der ikke findes, dannes.";

// Registers the command under "settings" with its usage line, summary, handler and help text.
CliRegistrar reg("settings",
                 {kBrug, "Læser, viser og ændrer en settings.dat med eksportlayoutet", RunSettings, kHjaelp});
} // namespace
