// kvedra-cli company: add, change, list and delete companies, so that a client's
// setup can be scripted. The rules are the company window's: a name on one line
// of at most 70 characters, a fiscal year that begins in one of the twelve months.

#include "CliDatabase.h"
#include "assets/CAktivTabel.h"
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"

#include <cctype>
#include <cstdio>

namespace {
// The limit counts characters as Tegn counts them, not bytes.
constexpr size_t kMaksNavnTegn = 70;

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). For example, "Ærø" is 5
// bytes but counts 3, so a name with Danish letters may exceed 70 bytes and still pass.
size_t Tegn(const std::string& utf8)
{
    size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Lowercases byte by byte, so "JAN" and "Januar" match the month names, but only single-byte
// letters are changed.
std::string Smaa(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The first month of the fiscal year as the user writes it: 1-12, or the month's
// Danish name or its first three letters. -1 when it is none of these.
int LaesMaaned(const std::string& tekst)
{
    // Both characters must be digits: "07" gives 6 and "12" gives 11, while "13" gives -1. Three
    // digits, or a digit followed by a letter, go on to name matching, which then fails.
    if (!tekst.empty() && tekst.size() <= 2 && std::isdigit(static_cast<unsigned char>(tekst[0])) &&
        std::isdigit(static_cast<unsigned char>(tekst.back()))) {
        const int md = std::stoi(tekst);
        // The result is 0-based, matching CUtil::MonthName and CFirma::regnskabsmd.
        return md >= 1 && md <= 12 ? md - 1 : -1;
    }
    const std::string s = Smaa(tekst);
    for (int md = 0; md < 12; ++md) {
        const std::string navn = CUtil::MonthName(md);
        // Only an exactly three-letter input is taken as a prefix, so "ja" or "janu" matches no
        // month.
        if (s == navn || (s.size() == 3 && navn.compare(0, 3, s) == 0))
            return md;
    }
    return -1;
}

// Reads --name, --fiscal-start and --note into the record; false (and the message)
// when one of them cannot be stored.
bool LaesFelter(const CliContext& ctx, CFirma& firma)
{
    // Each field is checked only when its option is given. The first one that fails returns false,
    // possibly after an earlier field was already written to the record, so callers drop the
    // record on false.
    if (ctx.HasOption("--name")) {
        const std::string navn = ctx.Option("--name");
        const std::string fejl = FirmaNavnFejl(navn);
        if (!fejl.empty()) {
            CliFejl(fejl);
            ctx.wrongUse = true;
            return false;
        }
        // A name that RenLinje would alter is rejected rather than stored changed.
        if (RenLinje(navn) != navn) {
            CliFejl("Navnet skal stå på én linje uden styretegn (UTF-8).");
            ctx.wrongUse = true;
            return false;
        }
        // The count is taken again for the message, e.g. "Navnet er på 72 tegn; et firmanavn har
        // højst 70."
        if (Tegn(navn) > kMaksNavnTegn) {
            CliFejl("Navnet er på " + std::to_string(Tegn(navn)) + " tegn; et firmanavn har højst " +
                    std::to_string(kMaksNavnTegn) + ".");
            ctx.wrongUse = true;
            return false;
        }
        firma.navn = navn;
    }
    if (ctx.HasOption("--fiscal-start")) {
        const int md = LaesMaaned(ctx.Option("--fiscal-start"));
        if (md < 0) {
            CliFejl("Ugyldig værdi for --fiscal-start: \"" + KortCitat(ctx.Option("--fiscal-start")) +
                    "\". Skriv 1-12 eller månedens navn (januar, jan).");
            ctx.wrongUse = true;
            return false;
        }
        firma.regnskabsmd = md;
    }
    if (ctx.HasOption("--note")) {
        const std::string note = ctx.Option("--note");
        // The note has only a length limit; unlike the name, it is not checked with RenLinje.
        if (Tegn(note) > kMaksBemaerkTegn) {
            CliFejl("Bemærkningen har højst " + std::to_string(kMaksBemaerkTegn) + " tegn.");
            ctx.wrongUse = true;
            return false;
        }
        firma.txt = note;
    }
    return true;
}

// Compares just the fields this command can set, plus the id.
bool Ens(const CFirma& a, const CFirma& b)
{
    return a.id == b.id && a.navn == b.navn && a.regnskabsmd == b.regnskabsmd && a.txt == b.txt;
}

// Reads the company back: a store that did not take is a failure, not a success.
bool Gemt(CFirmaTabel& tabel, const CFirma& firma)
{
    // Reading back catches a Save that reports success but leaves the row missing or different.
    CFirma laest;
    return tabel.Read(firma.id, laest) && Ens(laest, firma);
}

int RunAdd(CliContext& ctx)
{
    CFirma ny;
    // A company added without --name is stored under this name.
    ny.navn = "Nyt firma";
    // Options are validated before the database is opened, so a bad value never touches it.
    if (!LaesFelter(ctx, ny))
        return kCliFejlet;
    CDbSession session(*ctx.sink);
    // -1 is passed because the new company has no id yet.
    if (!CliOpenDatabase(ctx, session) || !CliKanGemme(session, -1))
        return kCliFejlet;
    CFirmaTabel tabel(session);
    if (!tabel.Save(ny, true))
        return CliFejl("Firmaet kunne ikke gemmes.");
    CFirma nyeste;
    // The new id is taken from the newest company. Ens then checks, with that id copied in, that
    // this row really is the one just stored, so a company added by someone else in between is
    // reported instead of a wrong id being printed.
    if (!tabel.Newest(nyeste))
        return CliFejl("Firmaet blev gemt, men kunne ikke læses igen; se companies.");
    ny.id = nyeste.id;
    if (!Ens(nyeste, ny))
        return CliFejl("Det nyeste firma i databasen er ikke det, der blev gemt; se companies.");
    // Only the id is printed, so a script can capture it.
    std::printf("%ld\n", ny.id);
    return kCliUdfoert;
}

int RunSet(CliContext& ctx)
{
    long id = 0;
    if (!CliId(ctx, "--company", id))
        return kCliFejlet;
    // With none of the three options there is nothing to change; this is treated as wrong use
    // before the database is opened.
    if (!ctx.HasOption("--name") && !ctx.HasOption("--fiscal-start") && !ctx.HasOption("--note")) {
        ctx.wrongUse = true;
        return CliFejl("Intet at ændre: giv --name, --fiscal-start eller --note.");
    }
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return kCliFejlet;
    CFirmaTabel tabel(session);
    CFirma firma;
    // The stored record is read first, so the fields not given keep their stored values when
    // LaesFelter overwrites the others.
    if (!tabel.Read(id, firma))
        return CliFejl("Firma " + std::to_string(id) + " findes ikke.");
    // The write permission is checked after validation and for this company's id.
    if (!LaesFelter(ctx, firma) || !CliKanGemme(session, id))
        return kCliFejlet;
    if (!tabel.Save(firma, false) || !Gemt(tabel, firma))
        return CliFejl("Firma " + std::to_string(id) + " kunne ikke gemmes: " + session.SidsteFejl() + ".");
    std::printf("Firma %ld %s er gemt (regnskabsår %s).\n", id, RenLinje(firma.navn).c_str(),
                CUtil::PeriodName(firma.regnskabsmd).c_str());
    return kCliUdfoert;
}

int RunList(CliContext& ctx)
{
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return kCliFejlet;
    CFirmaTabel firma(session);
    CAktivTabel aktiv(session);
    // One tab-separated line per company. RenLinje keeps name and note on one line, and the count
    // covers main assets only.
    for (const CFirma& f : firma.List())
        std::printf("%ld\t%s\t%s\t%ld\t%s\n", f.id, RenLinje(f.navn).c_str(), CUtil::PeriodName(f.regnskabsmd).c_str(),
                    aktiv.CountMainAssets(f.id), RenLinje(f.txt).c_str());
    return kCliUdfoert;
}

int RunDelete(CliContext& ctx)
{
    long id = 0;
    if (!CliId(ctx, "--company", id))
        return kCliFejlet;
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return kCliFejlet;
    CFirmaTabel tabel(session);
    CFirma firma;
    if (!tabel.Read(id, firma))
        return CliFejl("Firma " + std::to_string(id) + " findes ikke.");
    if (!CliKanGemme(session, id))
        return kCliFejlet;
    // The program asks before it deletes; here --force is that answer, and only a
    // company with assets needs it. Its assets stay in the database, as they do
    // when the company is deleted in the program.
    CAktivTabel aktiver(session);
    // CountAssets, not CountMainAssets as in list, decides whether --force is needed, so
    // sub-assets count too.
    const long antal = aktiver.CountAssets(id);
    if (antal > 0 && !ctx.HasOption("--force")) {
        ctx.wrongUse = true;
        return CliFejl("Firma " + std::to_string(id) + " " + RenLinje(firma.navn) + " har " + std::to_string(antal) +
                       " aktiver og er ikke slettet; --force sletter det alligevel.");
    }
    CFirma tilbage;
    // Success requires Delete to report exactly one row and a re-read to find nothing.
    if (tabel.Delete(id) != 1 || tabel.Read(id, tilbage))
        return CliFejl("Firma " + std::to_string(id) + " kunne ikke slettes.");
    std::printf("Firma %ld %s er slettet.\n", id, RenLinje(firma.navn).c_str());
    if (antal > 0)
        std::printf("Dets %ld aktiver ligger fortsat i databasen uden firma.\n", antal);
    return kCliUdfoert;
}

int RunCompany(CliContext& ctx)
{
    // The subcommand is the first positional word. add, set and list are matched by name, and
    // every other word reaches RunDelete.
    const std::string under = ctx.Positional().front();
    if (under == "add")
        return RunAdd(ctx);
    if (under == "set")
        return RunSet(ctx);
    if (under == "list")
        return RunList(ctx);
    return RunDelete(ctx);
}

const char* kHjaelp = "  add                   danner et firma og skriver dets id\n"
                      "    --name NAVN         navnet (standard \"Nyt firma\"), højst 70 tegn på én linje\n"
                      "    --fiscal-start MD   regnskabsårets første måned: 1-12 eller månedens navn\n"
                      "                        (januar eller jan; standard januar)\n"
                      "    --note TEKST        bemærkningen\n"
                      "  set --company ID      ændrer det, der gives med --name, --fiscal-start og --note\n"
                      "  list                  firmaerne: id, navn, regnskabsperiode, antal aktiver og\n"
                      "                        bemærkning, adskilt af tabulator\n"
                      "  delete --company ID   sletter firmaet\n"
                      "    --force             også når firmaet har aktiver; de ligger da fortsat i\n"
                      "                        databasen uden firma, som når firmaet slettes i programmet\n\n"
                      "Et firma med aktiver slettes ikke uden --force (status 2).";

// Registers the command under "company" with its usage line, summary, handler and help text.
CliRegistrar reg("company", {"company add|set|list|delete [--company ID] [--name NAVN] [--fiscal-start MD] "
                             "[--note TEKST] [--force]",
                             "Danner, ændrer, lister og sletter firmaer", RunCompany, kHjaelp});
} // namespace
