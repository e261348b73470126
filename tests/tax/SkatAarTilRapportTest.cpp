/*
 * Tests SkatAarTilRapport, which turns an asset's tax years into the report row for one year. The
 * first test feeds it lists of years built in the test, and each case gives the expected return
 * value and all eight columns. The second reads the years from a test database's tax table, where
 * another asset's year lies among them and must not be picked up.
 */
#include "SkatTestDb.h"

#include "tax/SkatAarTilRapport.h"

#include <gtest/gtest.h>

namespace {
using L = SkatRapportLinie;

struct RapportCase {
    const char* navn;
    bool straks;
    double fsolgt;             // sold 1/5-2006 when not 0
    std::vector<CSkatAar> aar; // id, aktivid, aar, primo, op, til, pct, afskriv, ultimo
    std::optional<double> tilgang;
    bool fundet;
    std::array<double, L::AntalKolonner> linie; // primo, salg, koeb, regulering, tab, gevinst, afskrivning, ultimo
};

TEST(SkatAarTilRapport, LineOfTheYear)
{
    // aar2005 adds 100.000 and closes at 100.000; aar2006 opens at 100.000 at 25 % with no stored
    // depreciation.
    const CSkatAar aar2005{1, 7, 2005, 0, 0, 100000, 0, 0, 100000};
    const CSkatAar aar2006{2, 7, 2006, 100000, 0, 0, 25, 0, 0};
    // Worked examples: with straks, 100.000 less a price of 60.000 is a 40.000 loss; at 150.000
    // the gain column holds -50.000. Without straks, 40.000 stays in the balance, 25 % of it
    // (10.000) is depreciated and 30.000 is left. In "aaret foer giver primo" the opening balance
    // is the year before's 80.000, not the 2006 year's own, so 20.000 is depreciated. In "tilgang
    // og regulering", 0 + 120.000 + 4.000 − 5.000 gives 119.000.
    const RapportCase cases[] = {
        // Settled at once: the whole balance less the price, no depreciation besides.
        {"tab til fradrag", true, 60000.0, {aar2005, aar2006}, {}, true, {100000, 60000, 0, 0, 40000, 0, 0, 0}},
        {"gevinst til beskatning",
         true,
         150000.0,
         {aar2005, aar2006},
         {},
         true,
         {100000, 150000, 0, 0, 0, -50000, 0, 0}},
        {"uden straks bliver saldoen staaende",
         false,
         60000.0,
         {aar2005, aar2006},
         {},
         true,
         {100000, 60000, 0, 0, 0, 0, 10000, 30000}},
        {"aaret foer giver primo",
         false,
         0.0,
         {{1, 7, 2005, 0, 0, 0, 0, 0, 80000}, aar2006},
         {},
         true,
         {80000, 0, 0, 0, 0, 0, 20000, 60000}},
        {"tilgang og regulering",
         false,
         0.0,
         {{2, 7, 2006, 0, 4000, 100000, 0, 5000, 0}},
         120000.0,
         true,
         {0, 0, 120000, 4000, 0, 0, 5000, 119000}},
        {"intet aar", false, 0.0, {aar2005}, {}, false, {}},
    };
    for (const RapportCase& c : cases) {
        SCOPED_TRACE(c.navn);
        CAktiv a;
        a.id = 7;
        a.straks = c.straks;
        if (c.fsolgt != 0.0) {
            a.solgt = D(2006, 5, 1);
            a.fsolgt = c.fsolgt;
        }
        L linie;
        // Ultimo is preset to 99, so the all-zero expectation of "intet aar" checks that a year
        // that is not found clears the row instead of leaving it as it was.
        linie[L::Ultimo] = 99.0;
        EXPECT_EQ(SkatAarTilRapport(c.aar, 2006, a, 0, c.tilgang, linie), c.fundet);
        for (int k = 0; k < L::AntalKolonner; ++k)
            EXPECT_DOUBLE_EQ(linie[k], c.linie[static_cast<size_t>(k)]) << "kolonne " << k;
    }
}

TEST(SkatAarTilRapport, ReadsTheYearsOfTheAssetFromTheTable)
{
    SkatTestDb t;
    const long id = t.SolgtAktiv(D(2005, 3, 1), 100000.0, D(2006, 5, 1), 60000.0, true);
    const long andet = t.NytAktiv(D(2005, 3, 1), 100000.0);
    t.NytSkatAar(id, 2005, 0.0, 0.0, 0.0, 100000.0, 100000.0);
    // Another asset's 2006 year is stored between the sold asset's two years. The row must still
    // come from the sold asset's own years: 100.000 − 60.000 gives a 40.000 loss.
    t.NytSkatAar(andet, 2006, 1.0, 0.0, 0.0, 1.0);
    t.NytSkatAar(id, 2006, 100000.0, 25.0, 0.0, 0.0);
    CSkatTabel skat(t.db.session);
    L linie;
    ASSERT_TRUE(SkatAarTilRapport(skat, 2006, t.Laes(id), 0, std::nullopt, linie));
    EXPECT_DOUBLE_EQ(linie[L::TabTilFradrag], 40000.0);
    EXPECT_DOUBLE_EQ(linie[L::Afskrivning], 0.0);
    // The asset has no 2007 year, so the call gives false.
    EXPECT_FALSE(SkatAarTilRapport(skat, 2007, t.Laes(id), 0, std::nullopt, linie));
}
} // namespace
