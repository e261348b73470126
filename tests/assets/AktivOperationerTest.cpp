/*
 * Tests the asset operations that work on a stored main asset: marked acquisitions and write-ups
 * become sub-assets with their own schedules, gain or loss at sale is computed, actions are
 * deleted together with their sub-assets, life is taken from the group, and sub-assets follow the
 * main asset's group. Each test gets a fresh company from SetUp and builds its assets through the
 * fixture helpers. Those helpers store an asset first as new, to get an id, and then store it
 * again with its schedule. One depreciation engine made in the fixture is shared by every call
 * that computes a schedule.
 */
#include "support/TestDb.h"

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/LavUnderaktiv.h"
#include "assets/OpsamlStamdata.h"
#include "assets/Salgsresultat.h"
#include "assets/SletAktion.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

class AktivOperationerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every asset in a test belongs to this newly created company, so counts over whole tables
        // see only the test's own rows.
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
    }
    // A main asset of 120.000 bought 1 January 2005 with a life of ten years
    // (1.000 a month), computed and stored.
    CAktiv Hovedaktiv(int princip = CAktiv::Normal)
    {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = "Maskine";
        CAktivTabel t(db.session);
        EXPECT_TRUE(t.Store(a, true));
        a.koebt = Dato(2005, 1, 1);
        a.fkoebt = 120000;
        a.levetid = 10;
        a.princip = princip;
        // The schedule is computed before the second store, so the stored asset already carries
        // its 120 monthly lines.
        BeregnSkema(*engine, a, 0);
        EXPECT_TRUE(t.Store(a, false));
        return a;
    }
    CAktion Marked(long type, CDato tid, double beloeb, long aktivid)
    {
        CAktion x;
        x.aktivid = aktivid;
        x.type = type;
        x.tid = tid;
        x.beloeb = beloeb;
        // kNyRef marks the action for LavUnderaktiv to turn into a sub-asset; the tests set
        // kIngenRef where the action should stay a plain action.
        x.refid = CAktion::kNyRef;
        return x;
    }
    // The main asset with a separately depreciated write-up of 12.000 from
    // 1 January 2006 (100 a month), stored with the action in its array.
    CAktiv MedUnderaktiv(std::vector<CAktiv>& underaktiver)
    {
        CAktiv main = Hovedaktiv();
        CAktion op = Marked(CAktion::Opskrivning, Dato(2006, 1, 1), 12000, main.id);
        // LavUnderaktiv gives op its stored id and its sub-asset's id in refid. Only after that is
        // op put into the main asset's actions and stored with it.
        EXPECT_TRUE(LavUnderaktiv(db.session, main, op, engine.get(), 0, underaktiver));
        main.IndsaetAktion(op);
        CAktivTabel t(db.session);
        EXPECT_TRUE(t.Store(main, false));
        return main;
    }
    long Rows(const std::string& table, const std::string& where)
    {
        // The where clause is pasted into the SQL as it stands; the tests pass only numbers, ids
        // and date literals.
        return db.Count("SELECT count(*) FROM " + table + " WHERE " + where);
    }
    static std::string Id(long id) { return std::to_string(id); }

    TestDb db;
    long firmaid = -1;
    std::unique_ptr<CAfskrivBeregning> engine = CAfskrivBeregning::Lav(0);
};

TEST_F(AktivOperationerTest, WriteUpBecomesASubAssetWithItsOwnSchedule)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = Hovedaktiv();
    CAktion op = Marked(CAktion::Opskrivning, Dato(2006, 1, 1), 12000, main.id);
    ASSERT_TRUE(LavUnderaktiv(db.session, main, op, engine.get(), 0, underaktiver));

    // 12.000 over the main asset's ten years is 120 months of 100, and that is what the rows below
    // check.
    ASSERT_GT(op.refid, 0);
    EXPECT_NE(op.id, -1);
    const std::string sub = Id(op.refid);
    // The sub-asset row has no number (nr 0), is not a main asset, and takes its cost from the
    // action's amount. Its purchase date is the action's date, and its life and company are the
    // main asset's.
    EXPECT_EQ(Rows("aktiv", "id = " + sub +
                                " AND hovedaktiv = 0 AND nr = 0 AND fkoebt = 12000 AND levetid = 10 AND "
                                "firmaid = " +
                                Id(firmaid) + " AND koebt = " + DatoLiteral(Dato(2006, 1, 1))),
              1);
    // The action row exists once and points at the sub-asset.
    EXPECT_EQ(Rows("aktion", "aktivid = " + Id(main.id)), 1);
    EXPECT_EQ(db.Scalar("SELECT refid FROM aktion WHERE id = " + Id(op.id)), sub);
    // 120 months of 100, stored as one run.
    EXPECT_EQ(db.Scalar("SELECT antal FROM afskriv WHERE aktivid = " + sub), "120");
    ASSERT_EQ(underaktiver.size(), 1u);
    EXPECT_EQ(underaktiver[0].id, op.refid);
    ASSERT_EQ(underaktiver[0].linjer.size(), 120u);
    EXPECT_DOUBLE_EQ(underaktiver[0].linjer[0].afskriv, 100);
    EXPECT_EQ(underaktiver[0].linjer[0].aktivid, op.refid);

    // An earlier acquisition goes before it in the list.
    CAktion ny = Marked(CAktion::Nyanskaffelse, Dato(2005, 6, 1), 3000, main.id);
    // The acquisition of 1 June 2005 is dated before the write-up of 1 January 2006, so it is
    // placed at index 0.
    ASSERT_TRUE(LavUnderaktiv(db.session, main, ny, engine.get(), 0, underaktiver));
    ASSERT_EQ(underaktiver.size(), 2u);
    EXPECT_EQ(underaktiver[0].id, ny.refid);
    EXPECT_EQ(underaktiver[1].id, op.refid);
}

TEST_F(AktivOperationerTest, OnlyMarkedAcquisitionsAndWriteUpsBecomeSubAssets)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = Hovedaktiv();
    const long aktiverFoer = db.Count("SELECT count(*) FROM aktiv");
    CAktion ned = Marked(CAktion::Nedskrivning, Dato(2006, 1, 1), 500, main.id);
    CAktion umarkeret = Marked(CAktion::Opskrivning, Dato(2006, 1, 1), 500, main.id);
    umarkeret.refid = CAktion::kIngenRef;
    // A write-down can never be marked, and a write-up with kIngenRef is not marked. LavUnderaktiv
    // refuses both and leaves each action exactly as it was.
    for (CAktion* a : {&ned, &umarkeret}) {
        const CAktion foer = *a;
        EXPECT_FALSE(LavUnderaktiv(db.session, main, *a, engine.get(), 0, underaktiver));
        EXPECT_EQ(*a, foer);
    }
    EXPECT_TRUE(underaktiver.empty());
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv"), aktiverFoer);
    // A refused action is not stored either, so the aktion table stays empty.
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktion"), 0);
}

TEST_F(AktivOperationerTest, StoredActionEditedIntoASubAssetIsRewrittenNotDuplicated)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = Hovedaktiv();
    CAktion ny = Marked(CAktion::Nyanskaffelse, Dato(2006, 3, 1), 6000, main.id);
    ny.refid = CAktion::kIngenRef;
    main.IndsaetAktion(ny);
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(main, false));
    CAktion rediger = main.aktioner[0];
    // The stored action already has an id. Marking it again makes LavUnderaktiv update that row
    // instead of inserting a second one.
    rediger.refid = CAktion::kNyRef;

    ASSERT_TRUE(LavUnderaktiv(db.session, main, rediger, engine.get(), 0, underaktiver));
    EXPECT_EQ(rediger.id, main.aktioner[0].id);
    EXPECT_EQ(Rows("aktion", "aktivid = " + Id(main.id)), 1);
    EXPECT_EQ(db.Scalar("SELECT refid FROM aktion"), Id(rediger.refid));
}

TEST_F(AktivOperationerTest, SubAssetsValueCountsInTheGainAtSaleAndTakesTheSaleDate)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = MedUnderaktiv(underaktiver);
    const long sub = main.aktioner[0].refid;
    // The sale date as it was read is handed to BeregnFtab next to the new one, so it can tell a
    // new sale from an undone one.
    const CDato indlaest = main.solgt;
    main.solgt = Dato(2008, 1, 1);
    main.fsolgt = 100000;
    BeregnFtab(db.session, main, indlaest);

    // Sold on the 1st: January 2008 carries nothing. The main asset is worth
    // 120.000 - 36 x 1.000, the write-up 12.000 - 24 x 100.
    EXPECT_DOUBLE_EQ(main.ftab, 100000 - (84000 + 9600));
    EXPECT_DOUBLE_EQ(main.linjer.back().bogf, 84000);
    EXPECT_EQ(Rows("aktiv", "id = " + Id(sub) + " AND solgt = " + DatoLiteral(main.solgt)), 1);
    CAktivTabel t(db.session);
    CAktiv back;
    ASSERT_TRUE(t.Load(sub, back));
    // 24 depreciating months plus January 2008, the month of sale, which depreciates nothing and
    // keeps the book value of 9.600.
    ASSERT_EQ(back.linjer.size(), 25u);
    EXPECT_EQ(back.linjer.back().afskriv, 0.0);
    EXPECT_DOUBLE_EQ(back.linjer.back().bogf, 9600);

    // The sale undone: no gain, and the sub-asset's schedule runs its full life again.
    const CDato solgt = main.solgt;
    main.solgt = CDato();
    // Clearing solgt and passing the old date as the one read undoes the sale on the main asset
    // and on its sub-asset.
    BeregnFtab(db.session, main, solgt);
    EXPECT_EQ(main.ftab, 0.0);
    ASSERT_TRUE(t.Load(sub, back));
    EXPECT_EQ(back.solgt, CDato());
    EXPECT_EQ(back.linjer.size(), 120u);
}

TEST_F(AktivOperationerTest, GainWithoutDepreciationComesFromPriceAndActions)
{
    // Price 10.000, an acquisition of 2.000 and a write-down of 500, sold for
    // 9.000: a loss of 2.500.
    CAktiv main = Hovedaktiv(CAktiv::Ingen);
    // Only the object is changed, not the stored row; BeregnFtab works from the object.
    main.fkoebt = 10000;
    CAktion ny = Marked(CAktion::Nyanskaffelse, Dato(2005, 3, 1), 2000, main.id);
    CAktion ned = Marked(CAktion::Nedskrivning, Dato(2005, 4, 1), 500, main.id);
    ny.refid = ned.refid = CAktion::kIngenRef;
    main.IndsaetAktion(ny);
    main.IndsaetAktion(ned);
    main.solgt = Dato(2006, 1, 1);
    main.fsolgt = 9000;
    BeregnFtab(db.session, main, CDato());
    // Worked: 10.000 + 2.000 - 500 = 11.500 on the books, 9.000 - 11.500 = -2.500.
    EXPECT_DOUBLE_EQ(main.ftab, -2500);
    // "Ingen afskrivning" keeps an empty schedule also when sold.
    EXPECT_TRUE(main.linjer.empty());

    main.solgt = CDato();
    BeregnFtab(db.session, main, CDato());
    EXPECT_EQ(main.ftab, 0.0);
}

TEST_F(AktivOperationerTest, DeletingAnActionTakesItsSubAssetAndSchedule)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = MedUnderaktiv(underaktiver);
    CAktion ned = Marked(CAktion::Nedskrivning, Dato(2007, 1, 1), 500, main.id);
    ned.refid = CAktion::kIngenRef;
    main.IndsaetAktion(ned);
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(main, false));
    const CAktion op = main.aktioner[0];
    ASSERT_GT(op.refid, 0);
    const long mainRuns = Rows("afskriv", "aktivid = " + Id(main.id));

    // Index 5 is past the two actions, so nothing is deleted. Index 0 is the write-up of January
    // 2006, which is dated before the write-down of January 2007.
    EXPECT_FALSE(SletAktion(db.session, main, 5, underaktiver));
    ASSERT_TRUE(SletAktion(db.session, main, 0, underaktiver));
    EXPECT_EQ(Rows("aktiv", "id = " + Id(op.refid)), 0);
    EXPECT_EQ(Rows("afskriv", "aktivid = " + Id(op.refid)), 0);
    EXPECT_EQ(Rows("aktion", "id = " + Id(op.id)), 0);
    EXPECT_TRUE(underaktiver.empty());
    ASSERT_EQ(main.aktioner.size(), 1u);
    EXPECT_EQ(main.aktioner[0].type, CAktion::Nedskrivning);

    // An action without a sub-asset takes only its own row.
    const long aktiver = db.Count("SELECT count(*) FROM aktiv");
    ASSERT_TRUE(SletAktion(db.session, main, 0, underaktiver));
    EXPECT_EQ(Rows("aktion", "aktivid = " + Id(main.id)), 0);
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv"), aktiver);
    // Deleting an action leaves the main asset's own schedule rows as they were.
    EXPECT_EQ(Rows("afskriv", "aktivid = " + Id(main.id)), mainRuns);
}

TEST_F(AktivOperationerTest, LifeComesFromTheSubgroupThenTheGroup)
{
    CGruppeTabel grupper(db.session);
    // Count returns the one value the query yields, here the id of the shared group that has no
    // company and no parent.
    const long maskiner =
        db.Count("SELECT id FROM gruppe WHERE hovedid = -1 AND firmaid = -1 AND navn = 'Produktionsanlæg og maskiner'");
    ASSERT_GT(maskiner, 0);
    // A subgroup of the machine group that is given a life of 3; the second one made below keeps
    // no life.
    const long undergruppe = grupper.InsertGroup(-1, 1, maskiner);
    CGruppe ug;
    ASSERT_TRUE(grupper.Read(undergruppe, ug));
    ug.levetid = 3;
    ASSERT_TRUE(grupper.Save(ug, false));
    const long udenLevetid = grupper.InsertGroup(-1, 1, maskiner);

    struct Row {
        const char* navn;
        double levetid;
        long hovedgrp, undergrp;
        double forventet;
    } rows[] = {
        {"group only", 0, maskiner, -1, 5},
        {"subgroup's own life", 0, maskiner, undergruppe, 3},
        {"subgroup without life falls back to the group", 0, maskiner, udenLevetid, 5},
        {"a life already set stays", 7, maskiner, undergruppe, 7},
        {"no group, no life", 0, -1, -1, 0},
    };
    for (const Row& r : rows) {
        CAktiv a;
        a.levetid = r.levetid;
        a.hovedgrp = static_cast<int>(r.hovedgrp);
        a.undergrp = static_cast<int>(r.undergrp);
        // LevetidFraGruppe returns true exactly when it ends with a life. A life already set (7)
        // is kept and still counts as true; with no group the life stays 0.
        EXPECT_EQ(LevetidFraGruppe(db.session, a), r.forventet != 0) << r.navn;
        EXPECT_EQ(a.levetid, r.forventet) << r.navn;
    }
}

TEST_F(AktivOperationerTest, SubAssetsFollowTheMainAssetsGroup)
{
    std::vector<CAktiv> underaktiver;
    CAktiv main = MedUnderaktiv(underaktiver);
    const std::string sub = Id(main.aktioner[0].refid);
    main.hovedgrp = 4;
    main.undergrp = 9;
    // The returned count is the number of sub-assets moved to the main asset's group. A second
    // call with nothing changed moves none, and a reset to -1/-1 moves the sub-asset again.
    EXPECT_EQ(UnderaktiverFoelgerGruppe(db.session, main), 1);
    EXPECT_EQ(db.Scalar("SELECT hovedgrp || '/' || undergrp FROM aktiv WHERE id = " + sub), "4/9");
    EXPECT_EQ(UnderaktiverFoelgerGruppe(db.session, main), 0);
    main.hovedgrp = main.undergrp = -1;
    EXPECT_EQ(UnderaktiverFoelgerGruppe(db.session, main), 1);
    EXPECT_EQ(db.Scalar("SELECT hovedgrp || '/' || undergrp FROM aktiv WHERE id = " + sub), "-1/-1");
}

} // namespace
