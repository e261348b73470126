/*
 * Tests CSkatAfskrivning's rules for new tax years against a test database. The cases cover a
 * first year taken from the group percentage and the next year carried on from the last closing
 * balance. They also cover the sale year under the straks rule and the refusal of a year after a
 * sale settled at once. Further tests make the new year for every asset of a company, including
 * the cases that get none, and delete the newest year. Each test builds assets and stored years
 * through SkatTestDb and reads them back to compare with NytAar's result.
 */
#include "SkatTestDb.h"

#include "tax/CSkatAfskrivning.h"

#include <gtest/gtest.h>

namespace {
constexpr int kMaskiner = 6; // common group "Produktionsanlæg og maskiner", 25 %

TEST(SkatAfskrivning, FirstYearTakesTheGroupPercentageAndIsStoredWithItsId)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2005, 3, 1), 120000.0, kMaskiner);
    CSkatAfskrivning regler(t.db.session);
    CSkatAar ny;
    // The year is given as 2005 here, while the 0 used later asks for the year after the last
    // stored one, 2006. Worked: 120.000 at 25 % gives 30.000 depreciated and 90.000 left.
    ASSERT_EQ(regler.NytAar(t.Laes(id), 0, 2005, ny), CSkatAfskrivning::Udfald::Dannet);
    const auto aar = t.Aar(id);
    ASSERT_EQ(aar.size(), 1u);
    EXPECT_EQ(aar[0], ny);
    EXPECT_EQ(ny.aar, 2005);
    EXPECT_DOUBLE_EQ(ny.pct, 25.0);
    EXPECT_DOUBLE_EQ(ny.til, 120000.0);
    EXPECT_DOUBLE_EQ(ny.afskriv, 30000.0);
    EXPECT_DOUBLE_EQ(ny.ultimo, 90000.0);

    // The next year carries the balance on.
    ASSERT_EQ(regler.NytAar(t.Laes(id), 0, 0, ny), CSkatAfskrivning::Udfald::Dannet);
    EXPECT_EQ(ny.aar, 2006);
    EXPECT_DOUBLE_EQ(ny.primo, 90000.0);
    // 25 % of the 90.000 carried on is 22.500.
    EXPECT_DOUBLE_EQ(ny.afskriv, 22500.0);
    EXPECT_EQ(t.Aar(id).size(), 2u);
    // Neither year sends a message to the sink.
    EXPECT_TRUE(t.db.sink.entries.empty());
}

TEST(SkatAfskrivning, FirstYearAfterASaleSettledAtOnceIsRefused)
{
    SkatTestDb t;
    const long id = t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2006, 5, 1), 50000.0, true);
    CSkatAfskrivning regler(t.db.session);
    CSkatAar ny;
    // The asset was sold with straks in 2006, so a first year of 2007 lies past the sale: the
    // result is OverGraense and nothing is stored, while the sale year 2006 itself is still made.
    EXPECT_EQ(regler.NytAar(t.Laes(id), 0, 2007, ny), CSkatAfskrivning::Udfald::OverGraense);
    EXPECT_TRUE(t.Aar(id).empty());
    EXPECT_EQ(regler.NytAar(t.Laes(id), 0, 2006, ny), CSkatAfskrivning::Udfald::Dannet);
}

TEST(SkatAfskrivning, ANewSaleYearIsStoredByTheSaleRule)
{
    struct Row {
        const char* navn;
        bool straks;
        double afskriv;
        double ultimo;
    };
    // 2005: 90.000 left at 25 %; sold in 2006 for 50.000.
    for (const Row& r : {Row{"med straks", true, 0.0, 0.0}, Row{"uden straks", false, 10000.0, 30000.0}}) {
        SCOPED_TRACE(r.navn);
        SkatTestDb t;
        // Worked: with straks, the balance is settled at the sale, so nothing is depreciated and
        // it ends at 0. Without straks, 90.000 − 50.000 leaves 40.000; 25 % of it is 10.000,
        // leaving 30.000.
        const long id = t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2006, 5, 1), 50000.0, r.straks);
        t.NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
        CSkatAfskrivning regler(t.db.session);
        CSkatAar ny;
        ASSERT_EQ(regler.NytAar(t.Laes(id), 0, 0, ny), CSkatAfskrivning::Udfald::Dannet);
        const auto aar = t.Aar(id);
        ASSERT_EQ(aar.size(), 2u);
        EXPECT_EQ(aar[1], ny);
        EXPECT_DOUBLE_EQ(ny.primo, 90000.0);
        EXPECT_DOUBLE_EQ(ny.afskriv, r.afskriv);
        EXPECT_DOUBLE_EQ(ny.ultimo, r.ultimo);
    }
}

TEST(SkatAfskrivning, NewYearForAllAssetsOfTheCompany)
{
    SkatTestDb t;
    // This is the asset passed to NytAarForAlle. It already has a 2006 year, which must stay as it
    // is.
    const long kilde = t.NytAktiv(D(2005, 1, 1), 1000.0);
    t.NytSkatAar(kilde, 2006, 0.0, 0.0, 0.0, 1000.0);

    struct Row {
        const char* navn;
        long id;
        bool faarAaret;
        double primo;
        double ultimo;
    };
    const long medForrige = t.NytAktiv(D(2004, 2, 1), 50000.0);
    // The year before closed at 40.000 at 20 %, so 2006 depreciates 8.000 and ends at 32.000.
    t.NytSkatAar(medForrige, 2005, 0.0, 20.0, 10000.0, 40000.0, 50000.0);
    // This asset has no years and an improvement of 8.000 in 2006. Its first year takes 8.000 as
    // its addition at the group's 25 %, depreciating 2.000 and leaving 6.000.
    const long udenAar = t.NytAktiv(D(2004, 2, 1), 50000.0, kMaskiner, {SkatTestDb::Forbedring(D(2006, 4, 1), 8000.0)});
    const long harAaret = t.NytAktiv(D(2004, 2, 1), 50000.0);
    t.NytSkatAar(harAaret, 2005, 0.0, 0.0, 0.0, 50000.0);
    // The closing balance of 123 must survive, which shows that an existing 2006 year is neither
    // redone nor duplicated.
    t.NytSkatAar(harAaret, 2006, 50000.0, 0.0, 0.0, 123.0);
    // Its years stop at 2004, so there is no 2005 to carry on from and it gets no 2006.
    const long hulIAarene = t.NytAktiv(D(2003, 2, 1), 50000.0);
    t.NytSkatAar(hulIAarene, 2003, 0.0, 0.0, 0.0, 50000.0);
    t.NytSkatAar(hulIAarene, 2004, 50000.0, 0.0, 0.0, 50000.0);
    const long koebtSenere = t.NytAktiv(D(2007, 1, 1), 50000.0);
    const long udenKoebsdato = t.NytAktiv(CDato(), 50000.0);
    const long afsluttetFoer = t.SolgtAktiv(D(2004, 2, 1), 50000.0, D(2005, 6, 1), 10000.0, true);
    const long solgtIAaret = t.SolgtAktiv(D(2004, 2, 1), 50000.0, D(2006, 6, 1), 10000.0, true);
    t.NytSkatAar(solgtIAaret, 2005, 0.0, 0.0, 0.0, 30000.0);

    const long firmaid = t.firmaid;
    // An asset of a second company, made with firmaid switched over and then switched back, so the
    // other company's assets can be checked as left out.
    t.firmaid = CFirmaTabel(t.db.session).CreateNew();
    const long andetFirma = t.NytAktiv(D(2004, 2, 1), 50000.0);
    t.firmaid = firmaid;
    CAktiv kildeAktiv = t.Laes(kilde);

    CSkatAfskrivning regler(t.db.session);
    // The count is 3, the years newly made for medForrige, udenAar and solgtIAaret; the assets
    // that already had 2006 are not counted.
    EXPECT_EQ(regler.NytAarForAlle(kildeAktiv, 0, 2006), 3);

    const Row rows[] = {
        {"aaret foer: fortsaetter", medForrige, true, 40000.0, 32000.0},
        {"ingen aar: foerste aar med gruppens procent", udenAar, true, 0.0, 6000.0},
        {"har aaret allerede", harAaret, true, 50000.0, 123.0},
        {"har aar men ikke aaret foer", hulIAarene, false, 0.0, 0.0},
        {"koebt efter aaret", koebtSenere, false, 0.0, 0.0},
        {"ingen koebsdato", udenKoebsdato, false, 0.0, 0.0},
        {"solgt med straks aaret foer", afsluttetFoer, false, 0.0, 0.0},
        // the sale year is stored whole at once: the balance ends at the sale
        {"solgt med straks i aaret", solgtIAaret, true, 30000.0, 0.0},
        {"kildeaktivet roeres ikke", kilde, true, 0.0, 1000.0},
        {"andet firma", andetFirma, false, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.navn);
        const auto aar = t.Aar(r.id);
        const CSkatAar* aaret = nullptr;
        int antal = 0;
        for (const auto& s : aar)
            if (s.aar == 2006) {
                aaret = &s;
                ++antal;
            }
        ASSERT_EQ(aaret != nullptr, r.faarAaret);
        // At most one 2006 year per asset, so nothing was added beside an existing year.
        EXPECT_LE(antal, 1);
        if (aaret) {
            EXPECT_DOUBLE_EQ(aaret->primo, r.primo);
            EXPECT_DOUBLE_EQ(aaret->ultimo, r.ultimo);
        }
    }
    const auto udenAarAar = t.Aar(udenAar);
    ASSERT_EQ(udenAarAar.size(), 1u);
    EXPECT_DOUBLE_EQ(udenAarAar[0].til, 8000.0); // the improvement, not the purchase of 2004
    EXPECT_DOUBLE_EQ(udenAarAar[0].pct, 25.0);
}

TEST(SkatAfskrivning, DeletingRemovesOnlyTheNewestYear)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2005, 3, 1), 120000.0);
    // The 2005 id is kept to check that it is the row that survives the first deletion.
    const long a2005 = t.NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0);
    t.NytSkatAar(id, 2006, 90000.0, 25.0, 22500.0, 67500.0);
    CSkatAfskrivning regler(t.db.session);
    ASSERT_TRUE(regler.SletNyesteAar(id));
    const auto aar = t.Aar(id);
    ASSERT_EQ(aar.size(), 1u);
    EXPECT_EQ(aar[0].id, a2005);
    ASSERT_TRUE(regler.SletNyesteAar(id));
    // With no years left, deleting gives false.
    EXPECT_FALSE(regler.SletNyesteAar(id));
}
} // namespace
