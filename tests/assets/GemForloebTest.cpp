/*
 * Checks that an asset's stored schedule is compared with a fresh computation and mended when
 * stored through CGenberegning. The fixture keeps one asset whose stored schedule was computed
 * when it was saved. GemUdenBeregning loads that asset, edits it and stores it with false, so the
 * rows in the database no longer follow from its data. Each test then expects Afvigelse to
 * describe the difference, and Gem to store a schedule after which Afvigelse returns an empty
 * string.
 */
#include "support/Forloeb.h"
#include "support/TestDb.h"

#include "assets/CAfskrivSide.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/CTidlAfskrivTabel.h"
#include "companies/CFirmaTabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

// A company and one main asset of 45.000 bought 1 January 2005, life five
// years, stored with its computed schedule.
class GemForloebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = "Maskine";
        CAktivTabel t(db.session);
        // The asset is first stored with only its company and name, before the purchase data is
        // set; the id that BeregnOgGem leaves in a is what Laes loads by.
        ASSERT_TRUE(t.Store(a, true));
        a.koebt = Dato(2005, 1, 1);
        a.fkoebt = 45000;
        a.levetid = 5;
        // 45.000 over five years is 60 months of 750 each, the figures the expected texts below
        // quote as "gemt".
        ASSERT_TRUE(BeregnOgGem(db.session, a));
        id = a.id;
    }
    CAktiv Laes()
    {
        CAktivTabel t(db.session);
        CAktiv a;
        EXPECT_TRUE(t.Load(id, a));
        return a;
    }
    // The asset stored as it was before the store computed: an edit of its
    // data without "Beregn forløb".
    void GemUdenBeregning(const std::function<void(CAktiv&)>& aendring)
    {
        CAktiv a = Laes();
        aendring(a);
        CAktivTabel t(db.session);
        ASSERT_TRUE(t.Store(a, false));
    }

    TestDb db;
    long firmaid = -1;
    long id = -1;
};

TEST_F(GemForloebTest, AStoredAssetAgreesWithAFreshComputation)
{
    CGenberegning g(db.session);
    EXPECT_EQ(g.Afvigelse(Laes()), "");
    // Stored again unchanged, the rows keep their ids: nothing is written.
    const std::string foer = db.Scalar("SELECT group_concat(id) FROM afskriv");
    CAktiv a = Laes();
    const CAktiv indlaest = a;
    g.Opdater(a);
    EXPECT_TRUE(a.Same(indlaest));
    EXPECT_EQ(db.Scalar("SELECT group_concat(id) FROM afskriv"), foer);
}

// Each edit of the data the schedule follows from, stored without computing:
// the check names it, and storing through the rule mends it.
struct Aendring {
    const char* navn;
    std::function<void(CAktiv&)> goer;
    const char* afvigelse; // the start of what the check says
};

class GemForloebAendring : public GemForloebTest, public ::testing::WithParamInterface<Aendring> {};

TEST_P(GemForloebAendring, TheCheckFindsItAndTheStoreComputesIt)
{
    GemUdenBeregning(GetParam().goer);
    CGenberegning g(db.session);
    const std::string hvad = g.Afvigelse(Laes());
    // A position of 0 from rfind(..., 0) means the text begins with the expected prefix, so only
    // the start of the message is fixed.
    EXPECT_EQ(hvad.rfind(GetParam().afvigelse, 0), 0u) << hvad;

    CAktiv a = Laes();
    ASSERT_TRUE(g.Gem(a));
    EXPECT_EQ(g.Afvigelse(Laes()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Felter, GemForloebAendring,
    ::testing::Values(
        Aendring{"Price", [](CAktiv& a) { a.fkoebt = 12; },
                 "forløbet: 60 måneder gemt, 60 måneder beregnet; første forskel jan 2005: kostpris 45.000,00 gemt, "
                 "12,00 beregnet, afskrivning 750,00 gemt, 0,20 beregnet"},
        Aendring{"Life", [](CAktiv& a) { a.levetid = 3; }, "forløbet: 60 måneder gemt, 36 måneder beregnet"},
        Aendring{"PurchaseDate", [](CAktiv& a) { a.koebt = Dato(2005, 7, 1); },
                 "forløbet: 60 måneder gemt, 60 måneder beregnet; første forskel: jan 2005 gemt, jul 2005 beregnet"},
        Aendring{"Scrap", [](CAktiv& a) { a.scrap = 5000; },
                 "forløbet: 60 måneder gemt, 60 måneder beregnet; første forskel jan 2005: afskrivning 750,00 gemt, "
                 "666,67 beregnet"},
        Aendring{"NotDepreciable", [](CAktiv& a) { a.ejafskriv = 5000; }, "forløbet"},
        Aendring{"NoDepreciation", [](CAktiv& a) { a.princip = CAktiv::Ingen; },
                 "forløbet: 60 måneder gemt, 0 måneder beregnet; fra jan 2005 kun i det gemte"},
        // Without a life there is nothing to compute from: no schedule.
        Aendring{"LifeRemoved", [](CAktiv& a) { a.levetid = 0; }, "forløbet: 60 måneder gemt, 0 måneder beregnet"},
        Aendring{"Sold",
                 [](CAktiv& a) {
                     // Sold on the 31st, December keeps 750 * 30 / 31 = 725,81. The rest is 45000
                     // - 23 * 750 - 725,81 = 27.024,19, and the gain is 30000 - 27.024,19 =
                     // 2.975,81.
                     a.solgt = Dato(2006, 12, 31);
                     a.fsolgt = 30000;
                 },
                 "forløbet: 60 måneder gemt, 24 måneder beregnet; første forskel dec 2006: afskrivning 750,00 gemt, "
                 "725,81 beregnet, restsaldo 27.000,00 gemt, 27.024,19 beregnet, bogført værdi 27.000,00 gemt, "
                 "27.024,19 beregnet; tab/gevinst ved salg 0,00 gemt, 2.975,81 beregnet"}),
    [](const ::testing::TestParamInfo<Aendring>& i) { return std::string(i.param.navn); });

TEST_F(GemForloebTest, ManualYearsAndActionsAreKept)
{
    CTidlAfskrivTabel tidl(db.session);
    CTidlAfskriv aar;
    aar.aktivid = id;
    aar.aar = 2005;
    aar.afskriv = 1000;
    // The manual year is written straight to its table, so it only reaches the asset through the
    // later Laes.
    ASSERT_TRUE(tidl.WriteRow(aar, true));
    CAktion op;
    op.type = CAktion::Opskrivning;
    op.tid = Dato(2007, 1, 1);
    op.beloeb = 6000;
    op.bIndgaar = true;
    op.bBevarLevetid = true;
    GemUdenBeregning([&](CAktiv& a) { a.IndsaetAktion(op); });

    CGenberegning g(db.session);
    CAktiv a = Laes();
    ASSERT_TRUE(g.Gem(a));
    const CAktiv gemt = Laes();
    ASSERT_EQ(gemt.aktioner.size(), 1u);
    ASSERT_EQ(gemt.tidlAfskriv.size(), 1u);
    // 2005 is the manual year's 1.000; the write-up raises the cost from 2007.
    double aar2005 = 0;
    for (const CAfskrivLinje& l : gemt.linjer)
        if (l.aar == 2005)
            aar2005 += l.afskriv;
    EXPECT_NEAR(aar2005, 1000, 1e-6);
    // Index 24 counts 24 months on from January 2005, which is January 2007, the month of the
    // write-up.
    EXPECT_EQ(gemt.linjer[24].anskaf, 45000);
    EXPECT_EQ(g.Afvigelse(gemt), "");
}

TEST_F(GemForloebTest, ALifeTypedOnThePageAndNeverComputedIsStoredWithItsSchedule)
{
    CAfskrivSide side(db.session);
    const CAktiv indlaest = Laes();
    side.Load(indlaest, 0);
    CAktiv vindue = indlaest;
    // Eight years typed, the asset left without "Beregn forløb".
    ASSERT_TRUE(side.Saml(vindue, 8));
    EXPECT_EQ(vindue.levetid, 8);
    CGenberegning g(db.session);
    ASSERT_TRUE(g.Gem(vindue));
    const CAktiv gemt = Laes();
    EXPECT_EQ(gemt.levetid, 8);
    EXPECT_EQ(gemt.linjer.size(), 96u);
    EXPECT_EQ(g.Afvigelse(gemt), "");
}

} // namespace
