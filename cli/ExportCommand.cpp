// kvedra-cli export: writes the bookkeeping voucher of a company and period to the
// export file, in the layout of a settings file.

#include "CliDatabase.h"
#include "settings/CSettings.h"
#include "voucher/BogfLinier.h"
#include "voucher/EksporterBogfoering.h"
#include "voucher/FastFilFindesValg.h"

#include <cstdio>

namespace {
const char* kBrug = "export --company ID --year Y [--period P] --settings FIL [--out FIL] [--append]";

int RunExport(CliContext& ctx)
{
    long firmaid = 0, aar = 0, periode = 0;
    if (!CliId(ctx, "--company", firmaid) || !CliLong(ctx, "--year", aar))
        return 1;
    if (ctx.HasOption("--period") && !CliLong(ctx, "--period", periode))
        return 1;
    const std::string settingsSti = ctx.Option("--settings");
    if (settingsSti.empty())
        return CliFejl("Mangler --settings (settings-filen med eksportformatet).");
    if (ctx.HasOption("--out") && ctx.Option("--out").empty())
        return CliFejl("Mangler filnavn efter --out.");

    CSettings settings;
    const CSettings::Laesning res = settings.Load(settingsSti);
    if (res.status == CSettings::Laesning::Status::IngenFil)
        return CliFejl("kan ikke åbne " + settingsSti + ".");
    // Lines with only some of the layout's fields would be booked wrongly.
    if (res.status != CSettings::Laesning::Status::Fuld)
        return CliFejl(settingsSti + " kan ikke læses til ende; eksporten er ikke udført.");
    CBogfEksportLayout layout = settings.eksport;
    if (ctx.HasOption("--out"))
        layout.eksportfil = ctx.Option("--out");

    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    std::vector<CBogfLinie> linier;
    std::string fejl;
    CUdeladteAktiver udeladte;
    if (!BogfLinier(session, firmaid, static_cast<int>(aar), static_cast<int>(periode), linier, fejl, &udeladte))
        return CliFejl(fejl);
    const std::vector<std::string> egne = session.EgneFiler();
    session.Close();
    // What the voucher leaves out of the annual accounts' figures is said before the file
    // is written, as the export dialog shows it.
    for (const std::string& linie : udeladte.Linier())
        std::fprintf(stderr, "%s\n", linie.c_str());

    // An existing file is overwritten unless the lines are to be added after it.
    FastFilFindesValg valg(ctx.HasOption("--append") ? FilFindesSvar::Tilfoej : FilFindesSvar::Overskriv);
    if (EksporterBogfoering(linier, layout, valg, *ctx.sink, egne) != EksportResultat::Dannet)
        return 1;
    std::printf("%s: %zu %s\n", layout.eksportfil.c_str(), linier.size(), linier.size() == 1 ? "linie" : "linier");
    return 0;
}

const char* kHjaelp = "  --company ID     firmaets id\n"
                      "  --year Y         regnskabsåret, navngivet efter det kalenderår det begynder i\n"
                      "  --period P       perioden (0 hele året, standard; se periods)\n"
                      "  --settings FIL   settings.dat med eksportlayoutet (se settings fields)\n"
                      "  --out FIL        en anden fil end den, indstillingerne nævner\n"
                      "  --append         forlæng en eksisterende fil i stedet for at overskrive den\n\n"
                      "Skriver én linje pr. postering med layoutets felter, skilletegn og tegnsæt.\n"
                      "Aktiver, der er solgt i perioden, og beløb uden kontonummer bogføres ikke; de\n"
                      "nævnes på stderr med beløbene, så bogført og ikke bogført giver årsregnskabets tal.\n"
                      "Afslutter med status 1, når filnavn eller felter mangler, eller filen ikke kan skrives.";

CliRegistrar reg("export", {kBrug, "Eksporterer bogføringsbilaget for en periode til en tekstfil", RunExport, kHjaelp});
} // namespace
