/*
 * Tests how the asset table stores and reads an asset with its actions, entered earlier
 * depreciations and monthly schedule. A schedule is kept as runs of equal months, each row
 * counting its months in antal, and is expanded again on load. The tests also cover asset
 * numbering and deletes that take sub-assets and dependent rows, reading a window of months, and
 * comparing and merging schedules. Assets whose stored values are out of bounds are refused, and
 * LoadMany hands over loaded state that one later Store may use, guarded by the row's version.
 * SetUp gives each test its own company.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"

#include <gtest/gtest.h>

namespace {
// n equal months of 1.000 from January 2006 on a cost of 60.000.
std::vector<CAfskrivLinje> EqualMonths(int n, double cost = 60000.0, double monthly = 1000.0)
{
    std::vector<CAfskrivLinje> lines;
    // Book value and balance both fall by the monthly amount. With the defaults the 60th month
    // ends at 0.
    double rest = cost;
    int aar = 2006, md = 0;
    for (int i = 0; i < n; ++i) {
        CAfskrivLinje l;
        l.anskaf = cost;
        l.afskriv = monthly;
        rest -= monthly;
        l.afskrest = rest;
        l.bogf = rest;
        // Months are counted from 0 for January; CUtil::NextMonth steps md and moves to the next
        // year after 11.
        l.md = md;
        l.aar = aar;
        lines.push_back(l);
        CUtil::NextMonth(aar, md);
    }
    return lines;
}

class AktivTabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
    }
    // A main asset stored as new and then given its real purchase date.
    CAktiv NewAsset(const std::string& navn)
    {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = navn;
        CAktivTabel t(db.session);
        // Storing as new gives the asset its id and next number; the purchase date then defaults
        // to today on the test clock.
        EXPECT_TRUE(t.Store(a, true));
        return a;
    }
    long Rows(const std::string& table, long aktivid)
    {
        return db.Count("SELECT count(*) FROM " + table + " WHERE aktivid = " + std::to_string(aktivid));
    }
    TestDb db;
    long firmaid = -1;
};

TEST_F(AktivTabelTest, WholeAssetRoundTripsAndEqualMonthsFormOneRun)
{
    CAktiv a = NewAsset("Varebil");
    EXPECT_EQ(a.nr, 1);
    EXPECT_EQ(a.koebt, CDato::FraDato(2006, 6, 15)); // today on the test clock
    a.koebt = CDato::FraDato(2006, 1, 1);
    a.fkoebt = 60000.0;
    a.levetid = 5;
    a.bemaerk = "Linje 1\nLinje 2 æøå";
    a.straks = false;
    CAktion op;
    op.type = CAktion::Opskrivning;
    op.tid = CDato::FraDato(2007, 3, 1);
    op.beloeb = 5000;
    op.bBevarLevetid = false;
    CAktion ny;
    ny.type = CAktion::Nyanskaffelse;
    ny.tid = CDato::FraDato(2006, 5, 10);
    ny.beloeb = 1234.56;
    // IndsaetAktion orders the actions by date, so the acquisition of May 2006 lands before the
    // write-up of March 2007.
    a.IndsaetAktion(op);
    a.IndsaetAktion(ny);
    a.linjer = EqualMonths(60);
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(a, false));
    ASSERT_TRUE(t.TidlAfskrivninger().StoreForAktiv(a.id, {{-1, a.id, 2004, 100.0}, {-1, a.id, 2005, 200.0}}));

    // 60 months of 1.000 from a cost of 60.000 compress into a single row whose antal is 60.
    EXPECT_EQ(db.Count("SELECT count(*) FROM afskriv"), 1);
    EXPECT_EQ(db.Scalar("SELECT antal FROM afskriv"), "60");
    EXPECT_EQ(a.aktioner.size(), 2u);
    EXPECT_NE(a.aktioner[0].id, -1);
    EXPECT_EQ(a.aktioner[0].beloeb, 1234.56); // date order

    CAktiv back;
    ASSERT_TRUE(t.Load(a.id, back));
    EXPECT_TRUE(back.Same(a));
    EXPECT_EQ(back.linjer.size(), 60u);
    EXPECT_EQ(back.linjer[59].bogf, 0.0);
    EXPECT_EQ(back.bemaerk, a.bemaerk);
    EXPECT_FALSE(back.straks);
    ASSERT_EQ(back.tidlAfskriv.size(), 2u);
    EXPECT_EQ(back.tidlAfskriv[1].afskriv, 200.0);

    // Stored again unchanged: not a single row is touched.
    const long changesBefore = db.Count("SELECT total_changes()");
    CAfskrivTabel afskriv(db.session);
    EXPECT_EQ(afskriv.StoreSchedule(back.id, back.linjer), 0);
    EXPECT_EQ(db.Count("SELECT total_changes()"), changesBefore);
    ASSERT_TRUE(t.Store(back, false));
    // The run keeps id 1 after a full store, so it was not deleted and inserted again.
    EXPECT_EQ(db.Count("SELECT max(id) FROM afskriv"), 1);
}

TEST_F(AktivTabelTest, SmallerLastMonthAndAMidWriteUpStartNewRuns)
{
    CAktiv a = NewAsset("Maskine");
    a.linjer = EqualMonths(60, 60000.0, 1000.0);
    // Worked: the last month is 500 instead of 1.000, which breaks the run into 59 equal months
    // and 1.
    a.linjer.back().afskriv = 500.0;
    a.linjer.back().afskrest = a.linjer.back().bogf = 500.0;
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(a, false));
    EXPECT_EQ(db.Scalar("SELECT group_concat(antal) FROM (SELECT antal FROM afskriv ORDER BY id) AS r"), "59,1");

    // A write-up of 3.000 in month 10 lifts the book value but not the monthly amount.
    std::vector<CAfskrivLinje> lines = EqualMonths(20);
    // From month 10 the book value is 3.000 higher while the amount stays 1.000, so the 20 months
    // split into runs of 10 and 10.
    for (size_t i = 10; i < lines.size(); ++i)
        lines[i].bogf += 3000.0;
    a.linjer = lines;
    ASSERT_TRUE(t.Store(a, false));
    EXPECT_EQ(db.Scalar("SELECT group_concat(antal) FROM (SELECT antal FROM afskriv ORDER BY id) AS r"), "10,10");

    // An empty schedule (no depreciation) removes every row.
    a.linjer.clear();
    ASSERT_TRUE(t.Store(a, false));
    EXPECT_EQ(Rows("afskriv", a.id), 0);
}

TEST_F(AktivTabelTest, NumbersFollowTheHighestAndSubAssetsKeepTheirs)
{
    CAktiv a = NewAsset("A");
    CAktiv b = NewAsset("B");
    CAktiv c = NewAsset("C");
    EXPECT_EQ(c.nr, 3);
    CAktivTabel t(db.session);
    // Numbers follow the highest one in use. After B (2) is deleted, D gets 3 + 1 = 4; after C (3)
    // is deleted, D's 4 is the highest and E gets 5.
    ASSERT_TRUE(t.DeleteAktiv(b.id));
    EXPECT_EQ(NewAsset("D").nr, 4);
    ASSERT_TRUE(t.DeleteAktiv(c.id));
    EXPECT_EQ(NewAsset("E").nr, 5); // the highest is D's 4

    CAktiv sub;
    sub.firmaid = firmaid;
    sub.hovedaktiv = false;
    sub.koebt = CDato::FraDato(2007, 2, 1);
    sub.fkoebt = 500;
    // A sub-asset is stored with number 0 and keeps the purchase date it was given instead of
    // today's.
    ASSERT_TRUE(t.Store(sub, true));
    CAktiv back;
    ASSERT_TRUE(t.Load(sub.id, back));
    EXPECT_EQ(back.nr, 0);
    EXPECT_EQ(back.koebt, CDato::FraDato(2007, 2, 1));
    EXPECT_FALSE(back.hovedaktiv);
    (void)a;
}

TEST_F(AktivTabelTest, DeleteTakesSubAssetsAndDependentRows)
{
    CAktiv main = NewAsset("Bygning");
    CAktivTabel t(db.session);
    std::vector<long> subs;
    for (int i = 0; i < 2; ++i) {
        CAktiv sub;
        sub.firmaid = firmaid;
        sub.hovedaktiv = false;
        sub.linjer = EqualMonths(12);
        ASSERT_TRUE(t.Store(sub, true));
        subs.push_back(sub.id);
        CAktion op;
        op.type = CAktion::Opskrivning;
        op.tid = CDato::FraDato(2006, 3 + i, 1);
        op.beloeb = 1000;
        // Each write-up refers to its sub-asset through refid; that reference is how DeleteAktiv
        // finds the sub-assets to remove.
        op.refid = sub.id;
        main.IndsaetAktion(op);
    }
    main.linjer = EqualMonths(24);
    ASSERT_TRUE(t.Store(main, false));
    ASSERT_TRUE(t.TidlAfskrivninger().StoreForAktiv(main.id, {{-1, main.id, 2005, 10.0}}));
    CAktiv other = NewAsset("Anden");
    other.linjer = EqualMonths(5);
    ASSERT_TRUE(t.Store(other, false));

    // The main asset goes with both sub-assets and their runs, its actions and its entered
    // depreciations. The unrelated asset keeps its run.
    ASSERT_TRUE(t.DeleteAktiv(main.id));
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv"), 1);
    for (long id : {main.id, subs[0], subs[1]})
        EXPECT_EQ(Rows("afskriv", id), 0);
    EXPECT_EQ(Rows("aktion", main.id), 0);
    EXPECT_EQ(Rows("tidl_afskriv", main.id), 0);
    EXPECT_EQ(Rows("afskriv", other.id), 1);
}

TEST_F(AktivTabelTest, ActionsRemovedFromTheArrayAreDeleted)
{
    CAktiv a = NewAsset("X");
    CAktion n;
    n.tid = CDato::FraDato(2006, 8, 1);
    n.beloeb = 10;
    a.IndsaetAktion(n);
    n.beloeb = 20;
    a.IndsaetAktion(n);
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(a, false));
    ASSERT_EQ(Rows("aktion", a.id), 2);
    a.aktioner[1].beloeb = 25;
    // Dropping the first action from the array deletes its row. The remaining one is updated with
    // its new amount, which SQLite shows as 25.0.
    a.aktioner.erase(a.aktioner.begin());
    ASSERT_TRUE(t.Store(a, false));
    EXPECT_EQ(db.Scalar("SELECT group_concat(beloeb) FROM aktion"), "25.0");
}

TEST(AfskrivTabel, RunFromNovemberExpandsIntoTheNextYear)
{
    CAfskrivLinje row;
    row.afskriv = 100;
    row.afskrest = 1000;
    row.bogf = 1200;
    row.md = 10;
    row.aar = 2006;
    row.antal = 3;
    std::vector<CAfskrivLinje> months;
    // Worked: a run of 3 from November 2006 (md 10) expands to months 10, 11 and 0 of 2007. The
    // row holds the first month's values, so the third month has 1.000 - 2 x 100 = 800 left and a
    // book value of 1.200 - 200 = 1.000. Each expanded month counts 1.
    CAfskrivTabel::Expand(row, months);
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[1].md, 11);
    EXPECT_EQ(months[2].md, 0);
    EXPECT_EQ(months[2].aar, 2007);
    EXPECT_EQ(months[2].afskrest, 800);
    EXPECT_EQ(months[2].bogf, 1000);
    EXPECT_EQ(months[2].antal, 1);
}

TEST_F(AktivTabelTest, ReadWindowFillsTheMonthBeforeAndSumsEarlierMonths)
{
    CAktiv a = NewAsset("Vindue");
    a.linjer = EqualMonths(36); // January 2006 .. December 2008
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(a, false));
    CAfskrivTabel afskriv(db.session);
    // Slot 0 holds the month before the window and slots 1 to 12 the months asked for.
    CAfskrivLinje slots[13];
    double sum = 0;
    // Worked: the 12 months of 2006 before the window sum to 12.000. Slot 0 is December 2006 at
    // 60.000 - 12.000 = 48.000, and slot 12 is December 2007 at 36.000.
    ASSERT_TRUE(afskriv.ReadWindow(a.id, 2007, 0, 12, sum, slots));
    EXPECT_EQ(sum, 12000.0);
    EXPECT_EQ(slots[0].md, 11);
    EXPECT_EQ(slots[0].aar, 2006);
    EXPECT_EQ(slots[0].bogf, 48000.0);
    EXPECT_EQ(slots[12].md, 11);
    EXPECT_EQ(slots[12].bogf, 36000.0);
    // Only slots up to the last asked for are filled.
    ASSERT_TRUE(afskriv.ReadWindow(a.id, 2008, 6, 3, sum, slots));
    EXPECT_EQ(slots[3].afskriv, 1000.0);
    EXPECT_EQ(slots[4].afskriv, 0.0);
    // A window after the schedule ends and an asset id that does not exist both give false.
    EXPECT_FALSE(afskriv.ReadWindow(a.id, 2012, 0, 12, sum, slots));
    EXPECT_FALSE(afskriv.ReadWindow(4711, 2007, 0, 12, sum, slots));
}

TEST(Aktiv, SameIgnoresTheKindAndMergeFoldsLines)
{
    CAktiv a;
    a.linjer = EqualMonths(3);
    CAktiv b = a;
    b.hovedaktiv = false;
    // Same does not compare whether the asset is a main asset, but it compares book values
    // exactly, so a difference of 0.01 makes them unequal.
    EXPECT_TRUE(a.Same(b));
    b.linjer[2].bogf += 0.01;
    EXPECT_FALSE(a.Same(b));

    CAktiv sub;
    sub.linjer = EqualMonths(3, 600, 10);
    sub.linjer[0].md = 1; // February .. April 2006
    sub.linjer[1].md = 2;
    sub.linjer[2].md = 3;
    CAktiv whole = a; // January .. March
    // Merge adds the sub-asset's February and March to the main lines (60.000 + 600 and 1.000 +
    // 10) and appends April as a fourth line.
    CAktivTabel::Merge(whole, sub);
    ASSERT_EQ(whole.linjer.size(), 4u);
    EXPECT_EQ(whole.linjer[1].anskaf, 60600.0);
    EXPECT_EQ(whole.linjer[1].afskriv, 1010.0);
    EXPECT_EQ(whole.linjer[1].afskrest, a.linjer[1].afskrest); // balance is left alone
    EXPECT_EQ(whole.linjer[3].md, 3);
}
} // namespace

namespace {
// Values the program could never have stored make the asset unreadable: Load
// names it and refuses it, the period selections leave it out, and Ulaeselige
// names every such asset of the company. A sound neighbour is untouched.
TEST_F(AktivTabelTest, StoredValuesOutsideTheLimitsMakeTheAssetUnreadable)
{
    // Each case damages one stored value with raw SQL after a sound and a damaged asset are stored
    // through the table, and the expected error text names the value and its limit.
    struct Skade {
        const char* navn;
        std::string sql; // {id} is the damaged asset's id
        const char* fejl;
    };
    std::string mangeRaekker;
    for (int i = 0; i < 300; ++i)
        mangeRaekker += std::string(i ? "," : "") + "({id}, 60000, 1, 59999, 59999, 0, 2006, 11000)";
    const std::vector<Skade> skader = {
        {"solgt", "UPDATE aktiv SET solgt = -1e12 WHERE id = {id}",
         "salgsdatoen -1e+12 ligger uden for årene 1 til 9999"},
        {"scrap", "UPDATE aktiv SET scrap = 1e13 WHERE id = {id}",
         "scrapværdien 1e+13 er ikke et beløb, programmet kan rumme (højst 999.999.999.999,99)"},
        // SQLite reads a number too large as infinity; the server wants it named.
        {"levetid",
         std::string("UPDATE aktiv SET levetid = ") + (TestServer().empty() ? "9e999" : "'Infinity'") +
             " WHERE id = {id}",
         "levetiden inf er ikke et beløb, programmet kan rumme (højst 999.999.999.999,99)"},
        {"aktion dato", "INSERT INTO aktion (aktivid, type, tid, beloeb, refid) VALUES ({id}, 2, 1e9, 1, -1)",
         "aktionens dato 1e+09 ligger uden for årene 1 til 9999"},
        {"indtastet år", "INSERT INTO tidl_afskriv (aktivid, aar, afskriv) VALUES ({id}, 12000, 1)",
         "en indtastet afskrivning har året 12000, uden for årene 1 til 9999"},
        {"måned",
         "INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) "
         "VALUES ({id}, 1, 1, 1, 1, 12, 2006, 1)",
         "det gemte forløb har måneden 12, der ikke er en måned"},
        {"forløb i alt",
         "INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) VALUES " + mangeRaekker,
         "det gemte forløb har over 12002 måneder i alt; så mange kan et forløb ikke have"},
    };
    for (const Skade& s : skader) {
        SCOPED_TRACE(s.navn);
        // The tables are emptied for each case, so every case starts with only its own two assets.
        db.session.Db().Exec("DELETE FROM aktiv; DELETE FROM aktion; DELETE FROM afskriv; DELETE FROM tidl_afskriv");
        CAktiv sund = NewAsset("Sund");
        sund.koebt = CDato::FraDato(2006, 1, 1);
        sund.fkoebt = 1000;
        // The tab in the name shows as a space in the error text below.
        CAktiv skadet = NewAsset("Skadet\tbil");
        skadet.koebt = CDato::FraDato(2006, 1, 1);
        skadet.fkoebt = 1000;
        CAktivTabel t(db.session);
        ASSERT_TRUE(t.Store(sund, false));
        ASSERT_TRUE(t.Store(skadet, false));
        std::string sql = s.sql;
        for (size_t p; (p = sql.find("{id}")) != std::string::npos;)
            sql.replace(p, 4, std::to_string(skadet.id));
        ASSERT_EQ(db.session.Db().Exec(sql), 0) << db.session.Db().LastError();
        // The log sink is cleared here, so the check below sees only what Load logged.
        db.sink.Clear();

        CAktiv laest;
        EXPECT_FALSE(t.Load(skadet.id, laest));
        EXPECT_TRUE(t.LaesteIkkeHelt());
        EXPECT_TRUE(laest.linjer.empty());
        const std::string hvem =
            "Aktiv " + std::to_string(skadet.nr) + " Skadet bil (id " + std::to_string(skadet.id) + ")";
        EXPECT_EQ(t.LagretFejlTekst(), hvem + ": " + s.fejl);
        EXPECT_FALSE(db.sink.entries.empty());
        EXPECT_TRUE(t.Load(sund.id, laest));
        // Loaded together with a sound one, only the damaged asset is refused, for the same reason.
        const std::vector<CAktivLaest> mange = t.LoadMany({skadet.id, sund.id});
        EXPECT_FALSE(mange[0].ok);
        EXPECT_TRUE(mange[0].ikkeHelt);
        EXPECT_EQ(mange[0].lagretFejl, hvem + ": " + s.fejl);
        EXPECT_TRUE(mange[1].ok);
        EXPECT_FALSE(mange[1].ikkeHelt);
        EXPECT_EQ(mange[1].aktiv.linjer.size(), laest.linjer.size());

        EXPECT_EQ(t.Ulaeselige(firmaid), (std::vector<std::string>{hvem + ": " + s.fejl}));
    }
}

// A purchase date or amount out of bounds leaves the asset out of what a period
// computes with; the row alone says so, without its dependent rows.
TEST_F(AktivTabelTest, ThePeriodSelectionsLeaveOutAnAssetWhoseRowIsDamaged)
{
    CAktiv sund = NewAsset("Sund");
    CAktiv skadet = NewAsset("Skadet");
    CAktivTabel t(db.session);
    sund.koebt = skadet.koebt = CDato::FraDato(2006, 1, 1);
    ASSERT_TRUE(t.Store(sund, false));
    ASSERT_TRUE(t.Store(skadet, false));
    // 1e300 is out of bounds only for the purchase amount in the row itself, with no dependent
    // rows damaged.
    ASSERT_EQ(db.session.Db().Exec("UPDATE aktiv SET fkoebt = 1e300 WHERE id = " + std::to_string(skadet.id)), 0);
    const CDato slut = CDato::FraDato(2007, 1, 1);
    for (const auto& aktiver :
         {t.AssetsHeldAt(firmaid, slut, CAktivTabel::Orden::Id),
          t.MainAssetsHeldAt(firmaid, slut, CAktivTabel::Orden::Id),
          t.MainAssetsHeldDuring(firmaid, CDato::FraDato(2006, 1, 1), slut, CAktivTabel::Orden::Id)}) {
        ASSERT_EQ(aktiver.size(), 1u);
        EXPECT_EQ(aktiver.front().id, sund.id);
    }
    // The company's list still shows it, so that it can be mended or deleted.
    EXPECT_EQ(t.MainAssets(firmaid, CAktivTabel::Orden::Id).size(), 2u);
}
} // namespace

// Many assets loaded at once give what loading each gives; a store against what
// was loaded writes what a store after a fresh read writes, the new rows' ids
// land on the months, and what was loaded serves a single store.
TEST_F(AktivTabelTest, LoadManyGivesWhatLoadGivesAndAStoreAgainstItWritesTheSameRows)
{
    CAktiv a = NewAsset("Varebil");
    a.koebt = CDato::FraDato(2006, 1, 1);
    a.fkoebt = 60000.0;
    a.levetid = 5;
    CAktion op;
    op.type = CAktion::Opskrivning;
    op.tid = CDato::FraDato(2007, 3, 1);
    op.beloeb = 5000;
    a.IndsaetAktion(op);
    a.linjer = EqualMonths(60);
    CAktiv b = NewAsset("Drejebænk");
    CAktivTabel t(db.session);
    ASSERT_TRUE(t.Store(a, false));
    ASSERT_TRUE(t.TidlAfskrivninger().StoreForAktiv(b.id, {{-1, b.id, 2005, 200.0}}));

    // The ids include one that does not exist (99999) and b asked for twice, so the four answers
    // can be compared with single loads.
    const std::vector<CAktivLaest> laest = t.LoadMany({b.id, 99999, a.id, b.id});
    ASSERT_EQ(laest.size(), 4u);
    for (size_t i : {0u, 2u, 3u}) {
        CAktiv enkelt;
        ASSERT_TRUE(t.Load(laest[i].id, enkelt));
        EXPECT_TRUE(laest[i].ok);
        EXPECT_TRUE(laest[i].aktiv.Same(enkelt)) << i;
        EXPECT_EQ(laest[i].aktiv.version, enkelt.version);
        EXPECT_EQ(laest[i].aktiv.tidlAfskriv.size(), enkelt.tidlAfskriv.size());
        EXPECT_EQ(laest[i].aktiv.linjer.size(), enkelt.linjer.size());
    }
    EXPECT_FALSE(laest[1].ok);
    EXPECT_FALSE(laest[1].ikkeHelt);
    EXPECT_EQ(laest[2].indlaest.forloeb.size(), 1u);
    // Only the first answer for b carries loaded state; the repeat gets id -1, so two stores
    // cannot both build on one load.
    EXPECT_EQ(laest[3].indlaest.id, -1) << "an id asked for twice serves one store";

    // Many runs of different amounts, more than one statement holds.
    CAktivLaest l = laest[2];
    // Amounts that change every other month give many short runs, more than one statement can
    // write at once.
    l.aktiv.linjer = EqualMonths(80, 60000.0, 10.0);
    for (size_t i = 0; i < l.aktiv.linjer.size(); i += 2)
        l.aktiv.linjer[i].afskriv = 5.0 + static_cast<double>(i);
    l.aktiv.ftab = 12.5;
    ASSERT_TRUE(t.Store(l.aktiv, false, &l.indlaest));
    // The store uses up the loaded state and marks it with id -1. The new run rows' ids are
    // written back into the months, as the loop below checks.
    EXPECT_EQ(l.indlaest.id, -1);
    CAktiv tilbage;
    ASSERT_TRUE(t.Load(a.id, tilbage));
    EXPECT_TRUE(tilbage.Same(l.aktiv));
    EXPECT_EQ(tilbage.ftab, 12.5);
    ASSERT_EQ(tilbage.linjer.size(), l.aktiv.linjer.size());
    for (size_t i = 0; i < tilbage.linjer.size(); ++i)
        ASSERT_EQ(tilbage.linjer[i].id, l.aktiv.linjer[i].id) << i;
    EXPECT_EQ(db.Count("SELECT count(*) FROM afskriv WHERE aktivid = " + std::to_string(a.id)),
              static_cast<long>(CAfskrivTabel::Compress(tilbage.linjer).size()));

    // Stored again with what was loaded used up: the rows are read anew, not
    // taken from the load, so nothing is written twice.
    l.aktiv.linjer.resize(30);
    ASSERT_TRUE(t.Store(l.aktiv, false, &l.indlaest));
    ASSERT_TRUE(t.Load(a.id, tilbage));
    EXPECT_TRUE(tilbage.Same(l.aktiv));
    EXPECT_EQ(db.Count("SELECT count(*) FROM afskriv WHERE aktivid = " + std::to_string(a.id)),
              static_cast<long>(CAfskrivTabel::Compress(tilbage.linjer).size()));
}

// What was loaded is no excuse to overwrite a store made after the load: the
// version has moved, and nothing of the late store is written.
TEST_F(AktivTabelTest, AStoreAgainstALoadThatIsNoLongerCurrentIsRefused)
{
    CAktiv a = NewAsset("Varebil");
    a.koebt = CDato::FraDato(2006, 1, 1);
    a.fkoebt = 60000.0;
    a.levetid = 5;
    a.linjer = EqualMonths(12);
    CAktivTabel t(db.session);
    // The asset is stored with 12 months, then read with LoadMany before a second table object
    // stores 24 months over it.
    ASSERT_TRUE(t.Store(a, false));
    std::vector<CAktivLaest> laest = t.LoadMany({a.id});
    ASSERT_TRUE(laest[0].ok);

    CAktiv andet;
    ASSERT_TRUE(CAktivTabel(db.session).Load(a.id, andet));
    andet.linjer = EqualMonths(24);
    ASSERT_TRUE(CAktivTabel(db.session).Store(andet, false));

    CAktiv& sent = laest[0].aktiv;
    sent.linjer = EqualMonths(36, 60000.0, 500.0);
    // The version stored since the load no longer matches the loaded state. The store is refused
    // and Konflikt is set, and the 24 months written later stay as a single run.
    EXPECT_FALSE(t.Store(sent, false, &laest[0].indlaest));
    ASSERT_TRUE(t.Konflikt().has_value());
    CAktiv tilbage;
    ASSERT_TRUE(t.Load(a.id, tilbage));
    EXPECT_EQ(tilbage.linjer.size(), 24u);
    EXPECT_EQ(db.Count("SELECT count(*) FROM afskriv WHERE aktivid = " + std::to_string(a.id)), 1);
}
