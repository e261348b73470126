// kvedra-cli tax: an asset's tax years as the tax page shows them, a new year
// (for one asset or all assets of its company), the newest year's percentage,
// amount and change of the basis, and deleting the newest year.

#include "CliDatabase.h"
#include "CliPdf.h"
#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "companies/CFirmaTabel.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatGraenser.h"
#include "tax/CSkatSide.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {
const char* kBrug = "tax show|new-year|set|delete-year --asset ID [--year ÅR] [--all] [--pct P | --amount B] [--op X]";

// Passes messages on and answers the question about all assets of the company
// the way the command was told to.
class SkatSink : public IMessageSink {
public:
    // Only a reference to the outer sink is kept, so it must outlive this object.
    SkatSink(IMessageSink& ud, bool forAlle) : m_ud(ud), m_forAlle(forAlle) {}
    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override
    {
        m_ud.Show(icon, caption, text);
    }
    // Every question gets this answer, not only the one about the company's other assets.
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override
    {
        return m_forAlle ? Answer::Yes : Answer::No;
    }

private:
    IMessageSink& m_ud;
    bool m_forAlle;
};

// An absent option leaves vaerdi empty and returns true, so callers can tell absent from given.
// Only --pct is range-checked, so --op may be negative.
bool LaesTal(const CliContext& ctx, const std::string& navn, std::optional<double>& vaerdi)
{
    if (!ctx.HasOption(navn))
        return true;
    const std::string tekst = ctx.Option(navn);
    double tal = 0;
    if (!LaesDanskTal(tekst, tal)) {
        CliFejl("Ugyldig værdi for " + navn + ": \"" + tekst +
                "\" er ikke et tal (skriv f.eks. 25, 14,2857 eller 1.234,50; højst 999.999.999.999,99).");
        return false;
    }
    if (navn == "--pct" && (tal < 0 || tal > 100)) {
        CliFejl("Ugyldig værdi for --pct: \"" + tekst + "\". Procenten skal være mellem 0 og 100.");
        return false;
    }
    vaerdi = tal;
    return true;
}

// Prints all of the row's columns as one line separated by tabs.
void SkrivRaekke(const CSkatRaekke& raekke)
{
    for (int k = 0; k < CSkatRaekke::AntalKolonner; ++k)
        std::printf("%s%s", k ? "\t" : "", raekke.KolonneTekst(k).c_str());
    std::printf("\n");
}

// Opens the database and loads the asset's tax page, with its company's fiscal
// year; to store, the user must be allowed to change the company.
bool AabnSide(CliContext& ctx, CDbSession& session, CSkatSide& side, long& aktivId, bool gemmer = true)
{
    // The order is asset id and database, asset, company, permission, then the page, which needs
    // the company's regnskabsmd. With gemmer false the permission check is skipped.
    if (!CliId(ctx, "--asset", aktivId) || !CliOpenDatabase(ctx, session))
        return false;
    CAktivTabel aktivTabel(session);
    CAktiv aktiv;
    if (!aktivTabel.Load(aktivId, aktiv)) {
        CliFejl("Aktiv " + std::to_string(aktivId) + " findes ikke.");
        return false;
    }
    CFirmaTabel firmaTabel(session);
    CFirma firma;
    if (!firmaTabel.Read(aktiv.firmaid, firma)) {
        CliFejl("Firma " + std::to_string(aktiv.firmaid) + " for aktiv " + std::to_string(aktivId) + " findes ikke.");
        return false;
    }
    if (gemmer && !CliKanGemme(session, aktiv.firmaid))
        return false;
    if (!side.Load(aktivId, firma.regnskabsmd)) {
        CliFejl("Aktiv " + std::to_string(aktivId) + " kan ikke læses.");
        return false;
    }
    return true;
}

// The limits of the tax rules: built in, from the file installed with the program or
// beside it, and from a file in the database's folder (the data folder), whose lines win.
CSkatGraenser SkatGraenser(const CliContext& ctx)
{
    const std::filesystem::path program = std::filesystem::path(CliProgramMappe()).lexically_normal();
    std::error_code ec2;
    // A register on a server has no data folder.
    const std::filesystem::path data = ErServerAdresse(ctx.dbPath)
                                           ? std::filesystem::path()
                                           : std::filesystem::absolute(ctx.dbPath, ec2).parent_path();
    std::vector<std::string> fejl;
    // Problems in the limit files are printed as warnings, and the limits are still returned.
    CSkatGraenser g = CSkatGraenser::ForMapper(CSkatGraenser::Mapper(program.string(), data.string()), &fejl);
    for (const std::string& f : fejl)
        std::fprintf(stderr, "kvedra-cli: advarsel: %s\n", f.c_str());
    return g;
}

int RunShow(CliContext& ctx)
{
    CDbSession session(*ctx.sink);
    CSkatSide side(session);
    long aktivId = 0;
    // Read-only, so the permission to change the company is not required.
    if (!AabnSide(ctx, session, side, aktivId, false))
        return 1;
    for (const CSkatRaekke& raekke : side.Raekker())
        SkrivRaekke(raekke);
    // The limits are set after the rows are printed but before Hints is read, so the hints can
    // take them into account.
    side.SaetGraenser(SkatGraenser(ctx));
    for (const std::string& hint : side.Hints())
        std::printf("Bemærk: %s\n", hint.c_str());
    return 0;
}

int RunNewYear(CliContext& ctx)
{
    std::optional<long> aar;
    if (ctx.HasOption("--year")) {
        long v = 0;
        if (!CliLong(ctx, "--year", v))
            return 1;
        aar = v;
    }
    // The session uses SkatSink instead of ctx.sink, so the question about the company's other
    // assets is answered by --all.
    SkatSink sink(*ctx.sink, ctx.HasOption("--all"));
    CDbSession session(sink);
    CSkatSide side(session);
    long aktivId = 0;
    if (!AabnSide(ctx, session, side, aktivId))
        return 1;

    const CAktiv& aktiv = side.Aktiv();
    const int md = side.Regnskabsmd();
    CSkatAfskrivning regler(session);
    const std::vector<CSkatAar> eksisterende = regler.Aar(aktivId);
    // When years exist and --year is given, only the year after the newest is accepted (newest
    // 2023 allows only --year 2024). The exception is when the asset's years end at its sale and
    // the newest year has reached the fiscal year of the sale.
    if (!eksisterende.empty() && aar) {
        const int naeste = eksisterende.back().aar + 1;
        const bool afsluttet = CSkatBeregning::SlutterVedSalg(aktiv) &&
                               eksisterende.back().aar >= CSkatBeregning::Regnskabsaar(aktiv.solgt, md);
        if (!afsluttet && *aar != naeste)
            return CliFejl("Aktiv " + std::to_string(aktivId) + " har skatteår; det næste er " + side.AarTekst(naeste) +
                           " (kalenderår " + std::to_string(naeste) + "), ikke " + std::to_string(*aar) + ".");
    }

    // The callback ignores its argument and hands back --year, or nullopt when it was not given.
    const auto udfald = side.NytAar([&](int) -> std::optional<int> {
        if (!aar)
            return std::nullopt;
        return static_cast<int>(*aar);
    });
    switch (udfald) {
    case CSkatSide::NytAarUdfald::Afvist:
        return 1; // the reason is already on stderr
    // The suggestion is based on today's year from the session's clock.
    case CSkatSide::NytAarUdfald::Afbrudt: {
        // The year "Vælg år" would propose.
        const int forslag = side.ForeslaaetAar(session.Clock().Idag().Aar());
        return CliFejl("Aktiv " + std::to_string(aktivId) +
                       " har ingen skatteår endnu: angiv det første med --year ÅR (kalenderåret, som regnskabsåret "
                       "starter i, f.eks. 2004 ved regnskabsår 2004/05). Det første regnskabsår, aktivet er ejet i, "
                       "er " +
                       side.AarTekst(forslag) + " (--year " + std::to_string(forslag) + ").");
    }
    case CSkatSide::NytAarUdfald::OverGraense: {
        const int graense = CSkatBeregning::Graense(aktiv, md);
        if (CSkatBeregning::SlutterVedSalg(aktiv))
            return CliFejl("Året " + std::to_string(*aar) + " ligger efter salgsåret " + side.AarTekst(graense) +
                           ", hvor tabet er fratrukket eller gevinsten beskattet; der er ikke dannet noget år.");
        return CliFejl("Året " + std::to_string(*aar) + " ligger efter " + std::to_string(graense) +
                       "; der er ikke dannet noget år.");
    }
    case CSkatSide::NytAarUdfald::Fejl:
        return CliFejl("Skatteåret kunne ikke dannes i databasen.");
    case CSkatSide::NytAarUdfald::Dannet:
        break;
    }
    // NytAarDannet gives the year that was actually made, which is used for the message.
    const std::string tekst = side.AarTekst(side.NytAarDannet());
    std::printf("Skatteår %s er dannet for aktiv %ld.\n", tekst.c_str(), aktivId);
    if (ctx.HasOption("--all"))
        std::printf("Skatteår %s er dannet for %d andre aktiver i virksomheden.\n", tekst.c_str(), side.AntalForAlle());
    return 0;
}

int RunSet(CliContext& ctx)
{
    std::optional<double> pct, beloeb, op;
    if (!LaesTal(ctx, "--pct", pct) || !LaesTal(ctx, "--amount", beloeb) || !LaesTal(ctx, "--op", op))
        return 1;
    // --pct and --amount exclude each other; --op alone keeps the current method.
    if (pct && beloeb)
        return CliFejl("Angiv enten --pct (saldo, % af restbeløb) eller --amount (fast beløb), ikke begge.");
    if (!pct && !beloeb && !op)
        return CliFejl("Angiv --pct, --amount eller --op.");

    CDbSession session(*ctx.sink);
    CSkatSide side(session);
    long aktivId = 0;
    if (!AabnSide(ctx, session, side, aktivId))
        return 1;
    if (side.AarIds().empty())
        return CliFejl("Aktiv " + std::to_string(aktivId) +
                       " har ingen skatteår. Dan det første med \"tax new-year --asset " + std::to_string(aktivId) +
                       " --year ÅR\".");
    if (!side.Redigerbar())
        return CliFejl("Det nyeste skatteår for aktiv " + std::to_string(aktivId) +
                       " er salgsåret, hvor tabet er fratrukket eller gevinsten beskattet; det kan ikke ændres.");

    const CSkatAar& vist = side.VistAar();
    // --pct selects the balance method, --amount a fixed amount, and otherwise the page's current
    // choice stays. Values not given fall back on the shown year, so --op 5000 alone calls
    // Genberegn(side.Saldo(), vist.pct, vist.afskriv, 5000).
    const bool saldo = pct ? true : beloeb ? false : side.Saldo();
    side.Genberegn(saldo, pct.value_or(vist.pct), beloeb.value_or(vist.afskriv), op.value_or(vist.op));
    if (!side.Gem())
        return CliFejl("Skatteåret kunne ikke gemmes i databasen.");
    // The newest year has index count - 1, and only its row is printed.
    const int nyeste = static_cast<int>(side.AarIds().size()) - 1;
    for (const CSkatRaekke& raekke : side.Raekker())
        if (raekke.art == CSkatRaekke::Art::Aar && raekke.aarIndeks == nyeste)
            SkrivRaekke(raekke);
    return 0;
}

int RunDeleteYear(CliContext& ctx)
{
    CDbSession session(*ctx.sink);
    CSkatSide side(session);
    long aktivId = 0;
    if (!AabnSide(ctx, session, side, aktivId))
        return 1;
    CSkatAfskrivning regler(session);
    // The years are read before deleting, so the deleted year, the last one, can still be named
    // afterwards.
    const std::vector<CSkatAar> aar = regler.Aar(aktivId);
    if (aar.empty())
        return CliFejl("Aktiv " + std::to_string(aktivId) + " har ingen skatteår at slette.");
    if (!side.SletAar())
        return CliFejl("Skatteåret kunne ikke slettes i databasen.");
    std::printf("Skatteår %s er slettet for aktiv %ld.\n", side.AarTekst(aar.back().aar).c_str(), aktivId);
    return 0;
}

int RunTax(CliContext& ctx)
{
    // The first positional word picks the subcommand.
    const std::vector<std::string> pos = ctx.Positional({"--all"});
    if (pos.empty())
        return CliFejl(std::string("Mangler underkommando. Brug: kvedra-cli --db FIL ") + kBrug);
    const std::string& under = pos.front();
    if (under == "show")
        return RunShow(ctx);
    if (under == "new-year")
        return RunNewYear(ctx);
    if (under == "set")
        return RunSet(ctx);
    if (under == "delete-year")
        return RunDeleteYear(ctx);
    return CliFejl("Ukendt underkommando \"" + under + "\" til tax: brug show, new-year, set eller delete-year.");
}

// Extra help lines for the subcommands and their options, registered below with the command.
const char* kHjaelp = "  show --asset ID          aktivets skatteår: år, primo, ultimo, ændring af grundlag,\n"
                      "                           afskrivning; salgsåret også med salget og gevinst eller tab;\n"
                      "                           til sidst skattesidens råd (Bemærk: ...), også når årets\n"
                      "                           beløbsgrænse mangler i skattegraenser.txt\n"
                      "  new-year --asset ID      danner aktivets næste skatteår\n"
                      "    --year ÅR              det første år (kalenderåret regnskabsåret begynder i)\n"
                      "    --all                  danner også året for firmaets andre aktiver, der mangler det;\n"
                      "                           stderr siger, hvor mange første år der fik primo 0\n"
                      "  set --asset ID           ændrer det nyeste år\n"
                      "    --pct P                saldoafskrivning med P procent (14,2857)\n"
                      "    --amount B             et fast beløb (1.234,50)\n"
                      "    --op X                 forhøjelse af afskrivningsgrundlaget (+/-)\n"
                      "  delete-year --asset ID   sletter det nyeste år";

// Registers tax with its usage, summary, handler and help text during static initialization.
CliRegistrar reg("tax", {kBrug, "Skattemæssig afskrivning: vis, dan nyt år, ret og slet nyeste år", RunTax, kHjaelp});
} // namespace
