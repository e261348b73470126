/*
 * Runs the tax subcommands show, new-year, set and delete-year against a SkatTestDb and checks
 * exact stdout, exit status and part of stderr. The first test is one ordered script of steps on a
 * sold asset and an unsold one, ending with a direct read of the stored years; the second checks
 * the notes for an asset bought before its first tax year and for an unknown yearly limit.
 */
#include "tax/SkatTestDb.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// The steps run one after another on the same database.
struct Trin {
    // Shown by SCOPED_TRACE when a step fails.
    const char* navn;
    std::string args;
    // 0 for success, 1 for a refused value, 2 for an unknown subcommand.
    int status;
    std::string stdoutTekst; // exact
    std::string stderrDel;   // contained; "" means stderr is empty
};

TEST(TaxCli, ShowNewYearSetAndDelete)
{
    SkatTestDb t;
    // Bought on 1 March 2005 for 120000 and sold on 1 May 2007 for 50000, so 2007 is its last tax
    // year.
    const std::string maskine = std::to_string(t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2007, 5, 1), 50000.0, true, 6));
    // An unsold asset of the same company, which gets 2005 only through new-year --all.
    const std::string bil = std::to_string(t.NytAktiv(D(2005, 8, 1), 40000.0));
    const std::string cli = std::string(KVEDRA_CLI_PATH) + " --db " + t.db.path + " tax ";

    // Each step depends on the ones before it; for example, new-year without --year opens 2006
    // only because 2005 exists. Columns of show are year, opening, closing, increase and
    // depreciation: (90000 + 1234,50) × 14,2857 % = 13033,49 and 91234,50 − 13033,49 = 78201,01;
    // the sale leaves a loss of 78201,01 − 50000 = 28201,01, and a fixed 10.000 later gives
    // 91234,50 − 10000 = 81234,50. Points must group digits in threes, so 1.2.3,4 is not a number.
    const Trin trin[] = {
        {"uden aar", "show --asset " + maskine, 0, "", ""},
        {"foerste aar kraever --year", "new-year --asset " + maskine, 1, "",
         "Det første regnskabsår, aktivet er ejet i, er 2005 (--year 2005)."},
        {"over graensen", "new-year --asset " + maskine + " --year 2008", 1, "", "ligger efter salgsåret 2007"},
        {"foerste aar for alle", "new-year --asset " + maskine + " --year 2005 --all", 0,
         "Skatteår 2005 er dannet for aktiv " + maskine +
             ".\nSkatteår 2005 er dannet for 1 andre aktiver i "
             "virksomheden.\n",
         ""},
        {"bilen fik aaret", "show --asset " + bil, 0, "2005\t0,00\t40.000,00\t0,00\t0,00\n", ""},
        {"forkert naeste aar", "new-year --asset " + maskine + " --year 2009", 1, "", "det næste er 2006"},
        {"naeste aar", "new-year --asset " + maskine, 0, "Skatteår 2006 er dannet for aktiv " + maskine + ".\n", ""},
        {"saldo og forhoejelse", "set --asset " + maskine + " --pct 14,2857 --op 1.234,50", 0,
         "2006\t90.000,00\t78.201,01\t1.234,50\t13.033,49\n", ""},
        {"ugyldigt tal", "set --asset " + maskine + " --amount 12a", 1, "", "er ikke et tal"},
        {"punkter uden tregrupper", "set --asset " + maskine + " --amount 1.2.3,4", 1, "", "er ikke et tal"},
        {"400 cifre", "set --asset " + maskine + " --amount " + std::string(400, '9'), 1, "", "er ikke et tal"},
        {"negativ procent", "set --asset " + maskine + " --pct -5", 1, "", "mellem 0 og 100"},
        {"procent over 100", "set --asset " + maskine + " --pct 101", 1, "", "mellem 0 og 100"},
        {"baade procent og beloeb", "set --asset " + maskine + " --pct 1 --amount 2", 1, "", "ikke begge"},
        {"salgsaaret", "new-year --asset " + maskine, 0, "Skatteår 2007 er dannet for aktiv " + maskine + ".\n", ""},
        {"vis med salg", "show --asset " + maskine, 0,
         "2005\t0,00\t90.000,00\t0,00\t30.000,00\n2006\t90.000,00\t78.201,01\t1.234,50\t13.033,49\n"
         "Solgt 1/5-2007\t\t50.000,00\t\t\nTab til fradrag\t\t28.201,01\t\t\n",
         ""},
        {"intet aar efter salget", "new-year --asset " + maskine, 1, "",
         "Der kan ikke dannes nye år, da aktivet er solgt og tabet er fratrukket eller gevinsten beskattet!"},
        {"salgsaaret kan ikke aendres", "set --asset " + maskine + " --amount 5", 1, "", "kan ikke ændres"},
        {"slet salgsaaret", "delete-year --asset " + maskine, 0,
         "Skatteår 2007 er slettet for aktiv " + maskine + ".\n", ""},
        {"fast beloeb", "set --asset " + maskine + " --amount 10.000", 0,
         "2006\t90.000,00\t81.234,50\t1.234,50\t10.000,00\n", ""},
        {"ukendt aktiv", "show --asset 999", 1, "", "Aktiv 999 findes ikke."},
        {"ukendt underkommando", "list --asset " + maskine, 2, "", "ukendt underkommando \"list\""},
    };
    for (const Trin& s : trin) {
        SCOPED_TRACE(s.navn);
        std::string out, err;
        EXPECT_EQ(RunCommand(cli + s.args, &out, &err), s.status) << err;
        EXPECT_EQ(out, s.stdoutTekst);
        // An empty expected part means stderr must be empty, not merely unchecked.
        if (s.stderrDel.empty())
            EXPECT_EQ(err, "");
        else
            EXPECT_NE(err.find(s.stderrDel), std::string::npos) << err;
    }

    // With 2007 deleted, two years remain; 2006 keeps its increase, and its fixed amount has
    // replaced the percentage, which is now 0.
    const auto aar = t.Aar(std::stol(maskine));
    ASSERT_EQ(aar.size(), 2u);
    EXPECT_DOUBLE_EQ(aar[1].pct, 0.0);
    EXPECT_DOUBLE_EQ(aar[1].op, 1234.5);
    EXPECT_DOUBLE_EQ(aar[1].afskriv, 10000.0);
}

// A new year for all says how many first years it opened at 0 for assets bought before
// it; tax show then says where the balance from before belongs, and names the file in the
// database's folder when the year's limit is unknown.
TEST(TaxCli, FirstYearsOpenedAtZeroAndUnknownLimits)
{
    KVEDRA_KUN_FIL();
    SkatTestDb t;
    const std::string ny = std::to_string(t.NytAktiv(D(2026, 2, 1), 50000.0));
    const std::string gammel = std::to_string(t.NytAktiv(D(2021, 3, 1), 80000.0));
    const std::string cli = std::string(KVEDRA_CLI_PATH) + " --db " + t.db.path + " tax ";
    std::string out, err;
    // Opening 2026 for all also opens it for the asset bought in 2021, with an opening balance of
    // 0 and a note on stderr.
    ASSERT_EQ(RunCommand(cli + "new-year --asset " + ny + " --year 2026 --all", &out, &err), 0) << err;
    EXPECT_EQ(out, "Skatteår 2026 er dannet for aktiv " + ny +
                       ".\nSkatteår 2026 er dannet for 1 andre aktiver i "
                       "virksomheden.\n");
    EXPECT_NE(err.find("Information: 1 aktiv, der er købt før 2026, har fået sit første skatteår 2026 med primo 0."),
              std::string::npos)
        << err;

    ASSERT_EQ(RunCommand(cli + "show --asset " + gammel, &out, &err), 0) << err;
    // The limits file is expected beside the database, normalised the way the message prints it.
    const std::string fil =
        (std::filesystem::path(t.db.path).parent_path() / "skattegraenser.txt").lexically_normal().string();
    // A row of zeros for 2026, then one note on the earlier balance and one naming the limits file
    // to extend.
    EXPECT_EQ(out, "2026\t0,00\t0,00\t0,00\t0,00\n"
                   "Bemærk: 2026: Aktivet er købt i 2021, før sit første skatteår, som derfor starter med primo 0. En "
                   "skattemæssig saldo fra før hører til i \"Forhøj afskrivningsgrundlag\" for 2026.\n"
                   "Bemærk: 2026: Beløbsgrænsen for indkomståret 2026 kendes ikke, så der gives intet råd om "
                   "straksafskrivning og små saldi for året. Tilføj linjen \"2026 BELØB\" med grænsen (skrevet som "
                   "f.eks. 34.400) i " +
                       fil + ".\n");
}
} // namespace
