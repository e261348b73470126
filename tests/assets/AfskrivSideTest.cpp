/*
 * Drives the depreciation page CAfskrivSide and the earlier-depreciation page CTidlAfskrivSide
 * against a fresh test database. The fixture stores a company and a main asset, then loads the
 * page on it and computes the schedule. Each test inserts, edits or deletes actions through the
 * page. It then checks the rows shown, the parts offered and what is left in the aktiv, aktion and
 * afskriv tables. Messages and questions go to db.sink, whose entries the tests read and whose
 * answer they can set. A second session changes the database behind CTidlAfskrivSide.
 */
#include "support/TestDb.h"

#include "assets/CAfskrivSide.h"
#include "assets/CAktivTabel.h"
#include "assets/CTidlAfskrivSide.h"
#include "companies/CFirmaTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

std::string Id(long id)
{
    return std::to_string(id);
}

class AfskrivSideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The company id goes on every asset the fixture stores.
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
    }
    // A stored main asset of 120.000 bought 1 January 2005, life ten years.
    CAktiv Hovedaktiv()
    {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = "Maskine";
        // The asset is stored first bare, then with its purchase date, price and life.
        CAktivTabel t(db.session);
        EXPECT_TRUE(t.Store(a, true));
        a.koebt = Dato(2005, 1, 1);
        a.fkoebt = 120000;
        a.levetid = 10;
        EXPECT_TRUE(t.Store(a, false));
        return a;
    }
    // The page on a stored asset with a computed schedule.
    void Vis(const CAktiv& a)
    {
        side.Load(a, 0);
        // Beregn takes the life from its argument, here the asset's own ten years.
        ASSERT_TRUE(side.Beregn(a.levetid));
    }
    CAktion Opskrivning(CDato tid, double beloeb, long refid)
    {
        CAktion x;
        x.type = CAktion::Opskrivning;
        x.tid = tid;
        x.beloeb = beloeb;
        x.refid = refid;
        return x;
    }
    long Rows(const std::string& table, const std::string& where)
    {
        // Counts the rows of a table that match a condition, to check what the page stored or
        // deleted.
        return db.Count("SELECT count(*) FROM " + table + " WHERE " + where);
    }
    std::vector<std::string> Perioder() const
    {
        std::vector<std::string> p;
        for (const auto& r : side.Raekker())
            p.push_back(r.periode);
        return p;
    }

    TestDb db;
    long firmaid = -1;
    // Declared after db, so the session it is built on already exists.
    CAfskrivSide side{db.session};
};

TEST_F(AfskrivSideTest, MissingValuesAreNamedBeforeComputing)
{
    CAktiv a = Hovedaktiv();
    a.fkoebt = 0;
    side.Load(a, 0);
    // With no price and a life of 0, both fields are named in one Information message and no rows
    // are made.
    EXPECT_FALSE(side.Beregn(0));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Information");
    EXPECT_EQ(db.sink.entries[0].text, "'Afskrivningstid i år' og 'Købspris' mangler at blive udfyldt inden "
                                       "beregningen kan udføres! Købspris findes under fanebladet 'Aktiv'.");
    EXPECT_TRUE(side.Raekker().empty());
    // The life comes from the years edit; the price is still missing.
    db.sink.Clear();
    // The life passed in reaches the current asset even though computing still fails on the price.
    EXPECT_FALSE(side.Beregn(5));
    EXPECT_EQ(side.Aktuelt().levetid, 5);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "'Købspris' mangler at blive udfyldt inden beregningen kan udføres! Købspris "
                                       "findes under fanebladet 'Aktiv'.");
}

// A schedule that comes out empty because of the scrap value says why; a stored value
// beyond what the program reckons with is named as such.
TEST_F(AfskrivSideTest, AnEmptyScheduleSaysWhy)
{
    struct Raekke {
        double scrap;
        std::string tekst;
    };
    const Raekke raekker[] = {
        {120000, "Aktivet afskrives ikke: scrapværdien og den ikke afskrivningsberettigede del (120.000,00) er ikke "
                 "mindre end købsprisen (120.000,00), så der er intet at afskrive."},
        {1e308, "Aktivet afskrives ikke: scrapværdien er gemt som 1e+308, mere end programmet regner med (højst "
                "999.999.999.999,99). Ret aktivets stamdata."},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.scrap);
        // A fresh asset each round keeps the first case's scrap out of the second.
        CAktiv a = Hovedaktiv();
        a.scrap = r.scrap;
        side.Load(a, 0);
        // Cleared after Load, so only Beregn's message is counted.
        db.sink.Clear();
        // Computing succeeds even though the schedule is empty, and the message only explains why.
        EXPECT_TRUE(side.Beregn(10));
        EXPECT_TRUE(side.Raekker().empty());
        ASSERT_EQ(db.sink.entries.size(), 1u);
        EXPECT_EQ(db.sink.entries[0].caption, "Information");
        EXPECT_EQ(db.sink.entries[0].text, r.tekst);
    }
    // With something to depreciate, nothing is said.
    CAktiv a = Hovedaktiv();
    a.scrap = 20000;
    side.Load(a, 0);
    db.sink.Clear();
    EXPECT_TRUE(side.Beregn(10));
    EXPECT_FALSE(side.Raekker().empty());
    EXPECT_TRUE(db.sink.entries.empty());
}

TEST_F(AfskrivSideTest, SummaryAtLoadAndEveryMonthWithVisAlt)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    // Years 2005 .. 2014.
    ASSERT_EQ(side.Raekker().size(), 10u);
    EXPECT_EQ(side.Raekker()[0].periode, "2005  Fra 1/1-2005");
    // 120.000 over ten years is 12.000 a year.
    EXPECT_EQ(side.Raekker()[0].afskrivning, "12.000,00");
    side.VisAlt(true);
    ASSERT_EQ(side.Raekker().size(), 120u);
    EXPECT_EQ(side.Raekker()[0].periode, "januar 2005  Fra 1/1-2005");
    // A new action starts at the selected row's month, or today with none.
    EXPECT_EQ(side.NyDato(14), Dato(2006, 3, 1));
    EXPECT_EQ(side.NyDato(-1), db.clock.Idag());
    side.VisAlt(false);
    // In the yearly view row 2 is 2007, so the new date is its first day.
    EXPECT_EQ(side.NyDato(2), Dato(2007, 1, 1));
}

TEST_F(AfskrivSideTest, WriteUpOnItsOwnBecomesASubAssetAndGoesWithItsAction)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    // kNyRef asks for a new sub-asset, and the insertion is stored at once.
    ASSERT_TRUE(side.IndsaetOpNedskrivning(Opskrivning(Dato(2006, 1, 1), 12000, CAktion::kNyRef)));
    EXPECT_TRUE(side.TagGemt());

    ASSERT_EQ(side.Underaktiver().size(), 1u);
    const long sub = side.Underaktiver()[0].id;
    // The parts are the whole asset, the main asset alone, then each sub-asset named by its date
    // and amount; the whole asset stays selected.
    EXPECT_EQ(side.Dele(), (std::vector<std::string>{"Hele aktivet", "Aktivet alene", "1/1-2006 +12.000"}));
    EXPECT_EQ(side.ValgtDel(), CAfskrivSide::kHeleAktivet);
    EXPECT_FALSE(side.IngenTilladt());
    EXPECT_EQ(Rows("aktiv", "id = " + Id(sub) + " AND hovedaktiv = 0 AND fkoebt = 12000"), 1);
    EXPECT_EQ(Rows("aktion", "refid = " + Id(sub) + " AND aktivid = " + Id(a.id)), 1);
    // The sub-asset is its own aktiv row with the amount as its price. The action's refid points
    // to it, and it has schedule rows of its own.
    EXPECT_GT(Rows("afskriv", "aktivid = " + Id(sub)), 0);
    // The whole asset: 12.000 + 1.200 in 2006 (100 a month from January).
    ASSERT_GE(side.Raekker().size(), 3u);
    // Row 1 is the action, between the 2005 and 2006 rows.
    EXPECT_EQ(side.Raekker()[1].periode, "Opskrivning 01/01-2006:  12.000,00");
    EXPECT_EQ(side.Raekker()[2].afskrivning, "13.200,00");

    // The main asset alone, and the sub-asset alone.
    side.VaelgDel(CAfskrivSide::kAktivetAlene, 10);
    // Write-ups are not offered while the main asset alone is shown.
    EXPECT_FALSE(side.OpNedskrivningMulig());
    EXPECT_EQ(side.Raekker()[2].afskrivning, "12.000,00");
    // Part 2 is the first sub-asset, after the two fixed entries.
    side.VaelgDel(2, 10);
    EXPECT_EQ(side.Aktuelt().id, sub);
    EXPECT_EQ(side.Raekker()[0].periode, "2006  Fra 1/1-2006");
    EXPECT_EQ(side.Raekker()[0].afskrivning, "1.200,00");
    side.VaelgDel(CAfskrivSide::kHeleAktivet, 10);

    // Deleting the action takes the sub-asset and its schedule along.
    const int aktion = side.AktionAfRaekke(1);
    // Row 1 leads back to action 0.
    ASSERT_EQ(aktion, 0);
    ASSERT_TRUE(side.Slet(aktion, 10));
    // Slet asks through the sink, which answers yes here.
    EXPECT_EQ(db.sink.entries.back().text, "Er det sikkert, at aktionen skal slettes ?");
    EXPECT_EQ(Rows("aktiv", "id = " + Id(sub)), 0);
    EXPECT_EQ(Rows("afskriv", "aktivid = " + Id(sub)), 0);
    EXPECT_EQ(Rows("aktion", "aktivid = " + Id(a.id)), 0);
    EXPECT_TRUE(side.Dele().empty());
    EXPECT_TRUE(side.IngenTilladt());
    // With the write-up gone, 2006 is back to the main asset's 12.000.
    EXPECT_EQ(side.Raekker()[1].afskrivning, "12.000,00");
}

TEST_F(AfskrivSideTest, DeletingNeedsAYes)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    ASSERT_TRUE(side.IndsaetOpNedskrivning(Opskrivning(Dato(2006, 1, 1), 1000, CAktion::kIngenRef)));
    // A No answer leaves Slet false and the action in place.
    db.sink.answer = Answer::No;
    EXPECT_FALSE(side.Slet(0, 10));
    EXPECT_EQ(side.Hovedaktiv().aktioner.size(), 1u);
}

TEST_F(AfskrivSideTest, EditingMovesTheSubAssetOrRemovesIt)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    ASSERT_TRUE(side.IndsaetOpNedskrivning(Opskrivning(Dato(2006, 1, 1), 12000, CAktion::kNyRef)));
    const CAktion aktion = side.Hovedaktiv().aktioner[0];
    const long sub = aktion.refid;

    // Same sub-asset: it follows the new amount and date.
    CAktion ny = aktion;
    ny.beloeb = 24000;
    ny.tid = Dato(2007, 1, 1);
    // The refid is kept, so the same sub-asset moves to 2007 and takes the 24.000, which gives 200
    // in its first month.
    ASSERT_TRUE(side.Rediger(0, ny));
    ASSERT_EQ(side.Underaktiver().size(), 1u);
    EXPECT_EQ(side.Underaktiver()[0].koebt, Dato(2007, 1, 1));
    EXPECT_DOUBLE_EQ(side.Underaktiver()[0].linjer[0].afskriv, 200);
    EXPECT_EQ(side.Dele()[2], "1/1-2007 +24.000");
    // Collecting stores the changed sub-asset.
    CAktiv vindue = a;
    // Saml fills the window's asset from the page and stores the changed sub-asset.
    ASSERT_TRUE(side.Saml(vindue, side.Levetid()));
    EXPECT_EQ(Rows("aktiv", "id = " + Id(sub) + " AND fkoebt = 24000"), 1);

    // Back with the rest: the sub-asset goes, the action stays with refid -1.
    ny.refid = CAktion::kIngenRef;
    // Setting kIngenRef removes the sub-asset and its schedule at once, without Saml.
    ASSERT_TRUE(side.Rediger(0, ny));
    EXPECT_TRUE(side.Underaktiver().empty());
    EXPECT_TRUE(side.Dele().empty());
    EXPECT_EQ(Rows("aktiv", "id = " + Id(sub)), 0);
    EXPECT_EQ(Rows("afskriv", "aktivid = " + Id(sub)), 0);
    EXPECT_EQ(Rows("aktion", "aktivid = " + Id(a.id) + " AND refid = -1 AND beloeb = 24000"), 1);
    // Its amount now counts in the main asset from 2007.
    EXPECT_EQ(Perioder()[2], "Opskrivning 01/01-2007:  24.000,00");
}

TEST_F(AfskrivSideTest, AnEditedDateKeepsTheActionsInDateOrder)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    ASSERT_TRUE(side.IndsaetOpNedskrivning(Opskrivning(Dato(2006, 1, 1), 1000, CAktion::kIngenRef)));
    ASSERT_TRUE(side.IndsaetOpNedskrivning(Opskrivning(Dato(2007, 1, 1), 2000, CAktion::kIngenRef)));
    CAktion flyttet = side.Hovedaktiv().aktioner[0];
    flyttet.tid = Dato(2008, 1, 1);
    // Moving the first action past the second re-sorts them, so the 2.000 write-up becomes action
    // 0.
    ASSERT_TRUE(side.Rediger(0, flyttet));
    ASSERT_EQ(side.Hovedaktiv().aktioner.size(), 2u);
    EXPECT_EQ(side.Hovedaktiv().aktioner[0].beloeb, 2000);
    EXPECT_EQ(side.Hovedaktiv().aktioner[1].tid, Dato(2008, 1, 1));
}

TEST_F(AfskrivSideTest, ScrapValueAndLifeAreStoredAtOnce)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    // The offer starts at the selected row's year and at the current scrap value.
    CAktion scrap = side.NyScrapvaerdi(2); // the row of 2007
    EXPECT_EQ(scrap.tid, Dato(2007, 1, 1));
    EXPECT_EQ(scrap.beloeb, 0);
    scrap.beloeb = 12000;
    // IndsaetStraks stores the action at once, giving it an id other than -1.
    ASSERT_TRUE(side.IndsaetStraks(scrap));
    CAktion liv = side.NyLevetid(-1);
    EXPECT_EQ(liv.beloeb, 10);
    EXPECT_EQ(side.NyScrapvaerdi(-1).beloeb, 12000);
    EXPECT_EQ(Rows("aktion", "type = 3 AND beloeb = 12000 AND aktivid = " + Id(a.id)), 1);
    ASSERT_NE(side.Hovedaktiv().aktioner[0].id, -1);
    // From 2007 the remaining 96.000 - 12.000 is spread over the 96 months left.
    EXPECT_EQ(side.Raekker()[3].afskrivning, "10.500,00");
}

TEST_F(AfskrivSideTest, CollectCarriesTheMethodAndPrinciple)
{
    CAktiv a = Hovedaktiv();
    Vis(a);
    // The method and the no-depreciation choice with a life of 7 stay on the page until Saml
    // copies them into the window's asset.
    side.VaelgMetode(2);
    side.VaelgIngen(true, 7);
    CAktiv vindue = a;
    ASSERT_TRUE(side.Saml(vindue, side.Levetid()));
    EXPECT_EQ(vindue.metode, 2);
    EXPECT_EQ(vindue.princip, CAktiv::Ingen);
    EXPECT_EQ(vindue.levetid, 7);
    // Without depreciation the list is the purchase row.
    ASSERT_TRUE(side.Beregn(7));
    ASSERT_EQ(side.Raekker().size(), 1u);
    EXPECT_EQ(side.Raekker()[0].periode, "Fra 1/1-2005");
    EXPECT_FALSE(side.AarsknapperMulige());
    EXPECT_TRUE(side.OpNedskrivningMulig());
}

TEST(TidlAfskrivSideTest, YearsFromThePurchaseYearTenAtATime)
{
    // A fiscal start of 6 and a March 2004 purchase make the first year 2003/04, and index 9 is
    // the tenth year.
    CTidlAfskrivSide s(1, {}, Dato(2004, 3, 3), 6);
    EXPECT_EQ(s.AarTekst(0), "2003/04");
    EXPECT_EQ(s.AarTekst(9), "2012/13");
    // With 0 the years are calendar years.
    CTidlAfskrivSide kalender(1, {}, Dato(2004, 3, 3), 0);
    EXPECT_EQ(kalender.AarTekst(0), "2004");
}

TEST(TidlAfskrivSideTest, PagingKeepsWhatWasTyped)
{
    // The page starts at 2004, so the stored 2006 amount shows at index 2.
    CTidlAfskrivSide s(1, {{-1, 1, 2006, 500}}, Dato(2004, 3, 3), 0);
    EXPECT_EQ(s.BeloebTekst(2), "500,00");
    EXPECT_EQ(s.BeloebTekst(0), "");
    CTidlAfskrivSide::Tekster t;
    t[0] = "1.000";
    t[2] = "500,00";
    // Frem keeps the typed texts and moves ten years on.
    s.Frem(t);
    EXPECT_EQ(s.FoersteAar(), 2014);
    EXPECT_EQ(s.BeloebTekst(0), "");
    CTidlAfskrivSide::Tekster t2;
    t2[1] = "0";
    // Tilbage keeps t2's 0 for 2015, and the first page shows again what was typed there.
    s.Tilbage(t2);
    EXPECT_EQ(s.BeloebTekst(0), "1.000,00");
    EXPECT_EQ(s.BeloebTekst(2), "500,00");
    ASSERT_EQ(s.Aarene().size(), 3u);
    EXPECT_EQ(s.Aarene()[0].aar, 2004);
    EXPECT_EQ(s.Aarene()[2].aar, 2015);
    // A typed 0 stays a year of its own.
    EXPECT_EQ(s.Aarene()[2].afskriv, 0);
}

TEST(TidlAfskrivSideTest, OkStoresClearedYearsAsDeletedAndZeroAsAnEntry)
{
    TestDb db;
    // Gives the years asset 7 to belong to.
    ASSERT_EQ(db.session.Db().Exec("INSERT INTO aktiv (id, firmaid, hovedaktiv) VALUES (7, 1, -1)"), 0);
    CTidlAfskrivTabel tabel(db.session);
    ASSERT_TRUE(tabel.StoreForAktiv(7, {{-1, 7, 2005, 300}, {-1, 7, 2006, 400}}));
    CTidlAfskrivSide s(7, tabel.LoadForAktiv(7), Dato(2005, 1, 1), 0);
    CTidlAfskrivSide::Tekster t;
    t[0] = "";     // 2005 cleared
    t[1] = "abc";  // not a number: cleared as well
    t[2] = "0,00"; // an explicit 0
    ASSERT_TRUE(s.Gem(db.session, t));
    // Only 2007 is left: a cleared or unreadable text deletes its year, while 0,00 stores 0.
    EXPECT_EQ(db.Scalar("SELECT group_concat(aar || ':' || afskriv) FROM tidl_afskriv WHERE aktivid = 7"), "2007:0.0");
    ASSERT_EQ(s.Aarene().size(), 1u);
    // After Gem the kept year carries its database id.
    EXPECT_NE(s.Aarene()[0].id, -1);
}

TEST(TidlAfskrivSideTest, OkStoresOnlyOverTheYearsAsShown)
{
    TestDb db;
    ASSERT_EQ(db.session.Db().Exec("INSERT INTO aktiv (id, firmaid, hovedaktiv) VALUES (7, 1, -1)"), 0);
    CTidlAfskrivTabel tabel(db.session);
    ASSERT_TRUE(tabel.StoreForAktiv(7, {{-1, 7, 2005, 300}, {-1, 7, 2006, 400}}));
    CTidlAfskrivSide s(7, tabel.LoadForAktiv(7), Dato(2005, 1, 1), 0);
    CTidlAfskrivSide::Tekster t;
    t[0] = "300,00";
    t[1] = "500,00";

    // Another program deletes 2006 while the dialog is open: it is not put back.
    RecordingSink andenSink;
    CDbSession anden(andenSink);
    ASSERT_EQ(anden.Open(db.path), DbFejl::Ingen);
    // Gem refuses: 2006 is not put back, 2005 is kept and the page reloads to the one stored year.
    ASSERT_EQ(anden.Db().Exec("DELETE FROM tidl_afskriv WHERE aar = 2006"), 0);
    EXPECT_FALSE(s.Gem(db.session, t));
    EXPECT_EQ(db.Scalar("SELECT group_concat(aar || ':' || afskriv) FROM tidl_afskriv"), "2005:300.0");
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_NE(db.sink.entries[0].text.find("ændret af et andet program"), std::string::npos);
    ASSERT_EQ(s.Aarene().size(), 1u);
    // Shown again as stored, OK stores.
    t[1] = "500,00";
    ASSERT_TRUE(s.Gem(db.session, t));
    EXPECT_EQ(db.Scalar("SELECT group_concat(aar || ':' || afskriv) FROM tidl_afskriv"), "2005:300.0,2006:500.0");

    // The asset deleted meanwhile: no year is stored for it.
    db.sink.Clear();
    // Once the asset is gone, Gem fails and says so.
    ASSERT_EQ(anden.Db().Exec("DELETE FROM aktiv WHERE id = 7"), 0);
    t[2] = "100,00";
    EXPECT_FALSE(s.Gem(db.session, t));
    EXPECT_EQ(db.Count("SELECT count(*) FROM tidl_afskriv WHERE aar = 2007"), 0);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_NE(db.sink.entries[0].text.find("slettet af et andet program"), std::string::npos);
}

} // namespace
