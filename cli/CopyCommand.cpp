// copy: a whole register from one database to another, file or server.

#include "CliDatabase.h"
#include "storage/KopierRegister.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {
// The files SQLite keeps beside a database it made.
void FjernDatabasefil(const std::string& sti)
{
    // Each of the four paths is tried. The error_code overload makes a missing file a no-op
    // instead of an exception.
    std::error_code fejl;
    for (const char* endelse : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(sti + endelse, fejl);
}

int RunCopy(CliContext& ctx)
{
    const std::string fra = ctx.Option("--from");
    const std::string til = ctx.Option("--to");
    if (fra.empty() || til.empty()) {
        ctx.wrongUse = true;
        return CliFejl(fra.empty() ? "Angiv databasen der skal kopieres fra med --from."
                                   : "Angiv databasen der skal kopieres til med --to.");
    }
    // Two copies of the context, differing only in dbPath, let the open helpers treat source and
    // target separately.
    CliContext kildeCtx = ctx;
    kildeCtx.dbPath = fra;
    CliContext maalCtx = ctx;
    maalCtx.dbPath = til;
    std::error_code ec;
    // Addresses are compared without passwords, so one server given with two passwords counts as
    // the same. Two files are also compared with equivalent(), which catches different spellings
    // of one path; through ec, a missing target gives false instead of throwing.
    if (UdenAdgangskode(fra) == UdenAdgangskode(til) ||
        (!ErServerAdresse(fra) && !ErServerAdresse(til) && std::filesystem::equivalent(fra, til, ec)))
        return CliFejl("Kilden og målet er den samme database.");

    CDbSession kilde(*ctx.sink);
    // The source is opened as it is, without creation or upgrade. An old source format therefore
    // ends in KildeFormat, whose message tells the user to run init on it.
    if (!CliOpenAsIs(kildeCtx, kilde))
        return 1;
    // A file made here for the copy goes again when the copy fails.
    const bool nyFil = !ErServerAdresse(til) && !std::filesystem::exists(til, ec);
    CDbSession maal(*ctx.sink);
    if (!CliOpenDatabase(maalCtx, maal, true))
        return 1;
    // A long copy shows on a terminal how far it has come, on one line that
    // goes again before the result.
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    bool vist = false;
    auto fremgang = [&](const std::string& tabel, long raekker) {
        if (!terminal)
            return;
        // \r returns to the start of the line and \033[K clears it, so each report overwrites the
        // previous one.
        std::fprintf(stderr, "\r\033[Kkopierer %s: %ld %s", tabel.c_str(), raekker, raekker == 1 ? "række" : "rækker");
        vist = true;
    };
    const RegisterKopiResultat res = KopierRegister(kilde.Db(), maal.Db(), ctx.HasOption("--force"), fremgang);
    // The progress line is cleared only if something was shown, so output to a pipe stays
    // untouched.
    if (vist)
        std::fputs("\r\033[K", stderr);
    // The target is closed before FjernDatabasefil, so its files are no longer in use when they
    // are removed.
    maal.Close();
    if (!res.Ok()) {
        if (nyFil)
            FjernDatabasefil(til);
        switch (res.fejl) {
        case RegisterKopiFejl::MaalIkkeTomt:
            return CliFejl(res.besked + " Brug --force for at erstatte det.");
        case RegisterKopiFejl::KildeFormat:
            return CliFejl(res.besked + " Opgrader kilden først med \"kvedra-cli --db " + CliDbNavn(kildeCtx) +
                           " init\".");
        default:
            return CliFejl(res.besked);
        }
    }
    // The per-table counts add up to the final total; for tables of 3 and 1 rows, ialt is 4.
    long ialt = 0;
    for (const RegisterKopiTabel& t : res.tabeller) {
        std::printf("%s: %ld %s\n", t.navn.c_str(), t.raekker, t.raekker == 1 ? "række" : "rækker");
        ialt += t.raekker;
    }
    std::printf("Registret i %s er kopieret til %s (%ld %s).\n", CliDbNavn(kildeCtx).c_str(),
                CliDbNavn(maalCtx).c_str(), ialt, ialt == 1 ? "række" : "rækker");
    return 0;
}

CliRegistrar regCopy("copy", {"copy --from DB --to DB [--force]",
                              "Kopierer hele registret fra én database til en anden, fil eller databaseserver", RunCopy,
                              "  --from DB    databasen der kopieres fra: en fil eller en postgresql://-adresse\n"
                              "  --to DB      databasen der kopieres til; dannes som ved init, når den mangler\n"
                              "  --force      erstat et register, som målet allerede indeholder\n\n"
                              "Alle tabeller kopieres i én transaktion med deres id'er; bagefter kontrolleres,\n"
                              "at hver tabel har lige mange rækker og samme summer i kilde og mål, ellers\n"
                              "gemmes intet. Et mål med andet end de fælles grupper afvises uden --force.\n"
                              "Skriver én linje pr. tabel med antallet af rækker og til sidst en sammentælling."});
} // namespace
