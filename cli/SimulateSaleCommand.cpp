// simulate-sale: what selling an asset on a date at a price would give, in the books and
// for tax, without storing anything.

#include "CliDatabase.h"
#include "base/CBeloebFormat.h"
#include "tax/SalgsSimulering.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const char* kBrug = "simulate-sale --asset ID --date D --price P";

// A whole number of the text from pos up to (not including) a separator; false when
// there are no digits or too many.
bool Tal(const std::string& tekst, size_t& pos, int& tal, size_t maksCifre)
{
    const size_t start = pos;
    tal = 0;
    while (pos < tekst.size() && tekst[pos] >= '0' && tekst[pos] <= '9' && pos - start < maksCifre)
        tal = tal * 10 + (tekst[pos++] - '0');
    return pos > start && (pos == tekst.size() || tekst[pos] < '0' || tekst[pos] > '9');
}

// "1/6-2025" (the program's own form) or "2025-06-01"; an impossible date gives an invalid one.
CDato LaesDato(const std::string& tekst)
{
    size_t pos = 0;
    int a = 0, b = 0, c = 0;
    // Any '/' selects the day/month-year form: "1/6-2025" gives a=1, b=6, c=2025 and FraDato(2025,
    // 6, 1). The year must be at least 1900.
    if (tekst.find('/') != std::string::npos) {
        if (Tal(tekst, pos, a, 2) && pos < tekst.size() && tekst[pos++] == '/' && Tal(tekst, pos, b, 2) &&
            pos < tekst.size() && tekst[pos++] == '-' && Tal(tekst, pos, c, 4) && pos == tekst.size() && c >= 1900)
            return CDato::FraDato(c, b, a);
        return CDato::Ugyldig();
    }
    // The year-first form: "2025-06-01" gives FraDato(2025, 6, 1).
    if (Tal(tekst, pos, a, 4) && pos < tekst.size() && tekst[pos++] == '-' && Tal(tekst, pos, b, 2) &&
        pos < tekst.size() && tekst[pos++] == '-' && Tal(tekst, pos, c, 2) && pos == tekst.size() && a >= 1900)
        return CDato::FraDato(a, b, c);
    return CDato::Ugyldig();
}

int RunSimulateSale(CliContext& ctx)
{
    long aktivId = 0;
    if (!CliId(ctx, "--asset", aktivId))
        return 1;
    const std::string datoTekst = ctx.Option("--date");
    if (datoTekst.empty())
        return CliFejl("Mangler --date (f.eks. 1/6-2025 eller 2025-06-01).");
    const CDato dato = LaesDato(datoTekst);
    // The date is rejected if either check fails.
    if (!dato.Gyldig() || !dato.ErSat())
        return CliFejl("Ugyldig dato for --date: \"" + datoTekst + "\" (skriv f.eks. 1/6-2025 eller 2025-06-01).");
    // A missing --price gets its own message, and a value that is given must parse and not be
    // negative; zero is accepted.
    if (!ctx.HasOption("--price"))
        return CliFejl("Mangler --price (f.eks. 125.000 eller 1.234,50).");
    const std::string prisTekst = ctx.Option("--price");
    double pris = 0.0;
    if (!LaesDanskTal(prisTekst, pris) || pris < 0.0)
        return CliFejl("Ugyldig pris for --price: \"" + prisTekst + "\" (skriv f.eks. 125.000 eller 1.234,50).");

    // The database is opened only after every option has passed, so bad input never reaches it.
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    const SalgsSimulering s = SimulerSalg(session, aktivId, dato, pris);
    if (!s.ok)
        return CliFejl(s.fejl);

    CBeloebFormat fmt;
    // Each output line is a label and a value separated by a tab.
    std::printf("Aktiv\t%ld\t%s\n", s.aktivId, s.navn.c_str());
    std::printf("Salgsdato\t%s\n", s.dato.KortTekst().c_str());
    std::printf("Salgspris\t%s\n", fmt.Format(s.pris).c_str());
    std::printf("Bogført værdi ved salg\t%s\n", fmt.Format(s.vaerdiVedSalg).c_str());
    std::printf("%s\t%s\n", s.bogfoertTekst.c_str(), fmt.Format(s.bogfoertBeloeb).c_str());
    // Without a tax result the reason is printed as the Skat line, and the exit code is still 0.
    if (!s.harSkat) {
        std::printf("Skat\t%s\n", s.skatFejl.c_str());
        return 0;
    }
    std::printf("Skatteår\t%s%s\n", s.skatteaarTekst.c_str(),
                s.aarDannet ? " (årene frem til salget er dannet til beregningen)" : "");
    std::printf("Saldo før salg\t%s\n", fmt.Format(s.skat.saldoFoerSalg).c_str());
    std::printf("%s\t%s\n", s.skat.tekst.c_str(), fmt.Format(s.skat.beloeb).c_str());
    return 0;
}

// Registers the command under its name during static initialization.
CliRegistrar reg("simulate-sale",
                 {kBrug, "Beregner gevinst eller tab ved et salg, regnskabsmæssigt og skattemæssigt, uden at gemme",
                  RunSimulateSale});
} // namespace
