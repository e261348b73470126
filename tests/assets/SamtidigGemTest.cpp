/*
 * Tests how concurrent writes are refused when two connections use one register: the test's own
 * session (A) and a second session b opened on the same path (B). In each test both sides load a
 * row, B stores or deletes it first, and then A's store or delete with its older version is
 * refused. The refusal is reported through the table's Konflikt(), which gives the user, the
 * current version and whether the row was deleted, and through the session's error text. A store
 * repeated with the version from Konflikt then goes through. The same rule is checked for assets,
 * recalculations, companies, groups, account numbers and tax years, and KonfliktTekst is checked
 * for its wording and for damaged input.
 */
#include "support/Forloeb.h"
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/CGruppeRedigering.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"
#include "storage/CAendringTabel.h"
#include "tax/CSkatSide.h"
#include "tax/CSkatTabel.h"

#include <gtest/gtest.h>

#include <cmath>

// Two users on one register: the test's own session ("A") and a second
// connection ("B"), as a colleague's program or kvedra-cli would have. On
// the file and, with KVEDRA_TEST_PG, on the server.
namespace {
class SamtidigGem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // B opens the same register before any test; SidsteFejl explains a failed open.
        ASSERT_EQ(b.Open(db.path), DbFejl::Ingen) << b.SidsteFejl();
        firmaid = CFirmaTabel(db.session).CreateNew();
        ASSERT_GT(firmaid, 0);
    }
    long NytAktiv(const std::string& navn)
    {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = navn;
        // Stored as a new asset; the id it is given is returned.
        EXPECT_TRUE(CAktivTabel(db.session).Store(a, true));
        return a.id;
    }
    std::string Navn(long id) { return db.Scalar("select navn from aktiv where id = " + std::to_string(id)); }

    TestDb db;
    // bSink is declared before b, so it is constructed first and B's messages are kept apart from
    // A's db.sink.
    RecordingSink bSink;
    CDbSession b{bSink};
    long firmaid = -1;
};

TEST_F(SamtidigGem, DifferentAssetsBothStore)
{
    const long x = NytAktiv("Bil"), y = NytAktiv("Bord");
    CAktivTabel ta(db.session), tb(b);
    CAktiv ax, by;
    ASSERT_TRUE(ta.Load(x, ax));
    ASSERT_TRUE(tb.Load(y, by));
    ax.navn = "Bil A";
    by.navn = "Bord B";
    // Different rows carry separate versions, so B storing first does not block A.
    EXPECT_TRUE(tb.Store(by, false));
    EXPECT_TRUE(ta.Store(ax, false));
    EXPECT_EQ(Navn(x), "Bil A");
    EXPECT_EQ(Navn(y), "Bord B");
}

TEST_F(SamtidigGem, TheSameAssetIsRefusedNamingWhoAndKeptThenStoredOverOnPurpose)
{
    const long x = NytAktiv("Bil");
    CAktivTabel ta(db.session), tb(b);
    CAktiv a, bb;
    ASSERT_TRUE(ta.Load(x, a));
    ASSERT_TRUE(tb.Load(x, bb));
    bb.navn = "Bils navn fra B";
    // B's store moves the row's version past the one A loaded.
    ASSERT_TRUE(tb.Store(bb, false));

    a.navn = "Bils navn fra A";
    a.fkoebt = 1234.5;
    // A's store is refused, and Konflikt names B's user and reports the row as not deleted.
    EXPECT_FALSE(ta.Store(a, false));
    ASSERT_TRUE(ta.Konflikt().has_value());
    EXPECT_EQ(ta.Konflikt()->bruger, b.Bruger());
    EXPECT_FALSE(ta.Konflikt()->slettet);
    // The session also flags the conflict and carries a message naming B.
    EXPECT_TRUE(db.session.Konflikt());
    EXPECT_NE(db.session.SidsteFejl().find("Aktivet er ændret af " + b.Bruger()), std::string::npos)
        << db.session.SidsteFejl();
    // Nothing of A's is stored; A still holds what was typed.
    EXPECT_EQ(Navn(x), "Bils navn fra B");
    EXPECT_EQ(a.navn, "Bils navn fra A");

    // Stored over on purpose: from the version stored now.
    a.version = ta.Konflikt()->version;
    EXPECT_TRUE(ta.Store(a, false));
    EXPECT_EQ(Navn(x), "Bils navn fra A");
    // The other edited field, fkoebt, is stored with the name.
    EXPECT_DOUBLE_EQ(std::stod(db.Scalar("select fkoebt from aktiv where id = " + std::to_string(x))), 1234.5);
}

// The other writer a recalculation: its store against its own load moves
// the version like any store, and storing over it on purpose then works.
TEST_F(SamtidigGem, ARecalculationInBetweenIsRefusedThenStoredOverOnPurpose)
{
    const long x = NytAktiv("Bil");
    CAktivTabel ta(db.session);
    CAktiv a;
    ASSERT_TRUE(ta.Load(x, a));
    a.koebt = CDato::FraDato(2006, 1, 1);
    a.fkoebt = 60000;
    a.levetid = 5;
    // Stores a schedule for the asset, so there is something for B to recalculate.
    ASSERT_TRUE(BeregnOgGem(db.session, a));

    CAktiv vist;
    ASSERT_TRUE(ta.Load(x, vist));
    // B's schedule differs from what is stored, so its recalculation writes.
    db.session.Db().Exec("update afskriv set afskriv = afskriv + 1 where aktivid = " + std::to_string(x));
    CGenberegning gb(b);
    // B's recalculation of x reports 1 and moves the version.
    ASSERT_EQ(gb.GenberegnAktiv(x), 1);

    vist.navn = "Bil fra A";
    EXPECT_FALSE(ta.Store(vist, false));
    ASSERT_TRUE(ta.Konflikt().has_value());
    vist.version = ta.Konflikt()->version;
    EXPECT_TRUE(ta.Store(vist, false)) << db.session.SidsteFejl();
    EXPECT_EQ(Navn(x), "Bil fra A");
}

TEST_F(SamtidigGem, AnAssetDeletedByTheOtherIsNotStoredAgainNorDeletedOverAChange)
{
    const long x = NytAktiv("Bil"), y = NytAktiv("Bord");
    CAktivTabel ta(db.session), tb(b);
    CAktiv a, ay;
    ASSERT_TRUE(ta.Load(x, a));
    ASSERT_TRUE(ta.Load(y, ay));
    // B deletes x after A has loaded it.
    ASSERT_TRUE(tb.DeleteAktiv(x));
    a.navn = "Bil ændret";
    // Refused with slettet set, and the asset is not created again.
    EXPECT_FALSE(ta.Store(a, false));
    ASSERT_TRUE(ta.Konflikt().has_value());
    EXPECT_TRUE(ta.Konflikt()->slettet);
    EXPECT_EQ(db.Count("select count(*) from aktiv where id = " + std::to_string(x)), 0);

    // B changes y; A's deletion of y as A loaded it is refused.
    CAktiv by;
    ASSERT_TRUE(tb.Load(y, by));
    by.navn = "Bord ændret";
    ASSERT_TRUE(tb.Store(by, false));
    // A deletes with the version it loaded, which B's store has moved, so the delete is refused
    // and B's change stays.
    EXPECT_FALSE(ta.DeleteAktiv(y, ay.version));
    EXPECT_EQ(Navn(y), "Bord ændret");
}

TEST_F(SamtidigGem, AStoreThatChangesNothingLeavesTheVersionAlone)
{
    const long x = NytAktiv("Bil");
    CAktivTabel ta(db.session), tb(b);
    CAktiv a, bb;
    ASSERT_TRUE(ta.Load(x, a));
    ASSERT_TRUE(tb.Load(x, bb));
    // B stores what it loaded: nothing written, so A's later store stands.
    ASSERT_TRUE(tb.Store(bb, false));
    a.navn = "Bil A";
    EXPECT_TRUE(ta.Store(a, false));
    EXPECT_EQ(Navn(x), "Bil A");
}

TEST_F(SamtidigGem, CompaniesGroupsAndAccountsAreRefusedAsAssetsAre)
{
    // Company.
    CFirmaTabel fa(db.session), fb(b);
    CFirma a, bb;
    ASSERT_TRUE(fa.Read(firmaid, a));
    ASSERT_TRUE(fb.Read(firmaid, bb));
    bb.navn = "B ApS";
    ASSERT_TRUE(fb.Save(bb, false));
    a.navn = "A ApS";
    EXPECT_FALSE(fa.Save(a, false));
    ASSERT_TRUE(fa.Konflikt().has_value());
    EXPECT_EQ(fa.Konflikt()->bruger, b.Bruger());
    EXPECT_EQ(db.Scalar("select navn from firma where id = " + std::to_string(firmaid)), "B ApS");

    // Group.
    CGruppeTabel ga(db.session), gb(b);
    // A new common main group (first argument -1) in category 1, read by both sides.
    const long gid = ga.InsertGroup(-1, 1);
    ASSERT_GT(gid, 0);
    CGruppe g1, g2;
    ASSERT_TRUE(ga.Read(gid, g1));
    ASSERT_TRUE(gb.Read(gid, g2));
    g2.levetid = 7;
    ASSERT_TRUE(gb.Save(g2, false));
    g1.levetid = 3;
    EXPECT_FALSE(ga.Save(g1, false));
    ASSERT_TRUE(ga.Konflikt().has_value());
    EXPECT_DOUBLE_EQ(std::stod(db.Scalar("select levetid from gruppe where id = " + std::to_string(gid))), 7.0);

    // Account number: stored over only as it was loaded.
    CGruppekontoTabel ka(db.session), kb(b);
    // Each side records the account as it looked up; SaveAccount compares that record with what is
    // stored now.
    const CKontoOpslag loadedA = ka.Lookup(firmaid, gid, 0);
    const CKontoOpslag loadedB = kb.Lookup(firmaid, gid, 0);
    ASSERT_TRUE(kb.SaveAccount(firmaid, gid, 0, loadedB, "1111"));
    // B has already stored 1111, so A's 2222 is refused and 1111 stays.
    EXPECT_FALSE(ka.SaveAccount(firmaid, gid, 0, loadedA, "2222"));
    ASSERT_TRUE(ka.Konflikt().has_value());
    EXPECT_EQ(ka.Konflikt()->bruger, b.Bruger());
    EXPECT_EQ(ka.Lookup(firmaid, gid, 0).knt, "1111");
}

TEST_F(SamtidigGem, ATaxYearDeletedByOneDoesNotComeBackFromTheOthersPage)
{
    const long x = NytAktiv("Bil");
    // Sets a purchase date and price directly, so the tax page has an asset to work on.
    db.session.Db().Exec("update aktiv set koebt = 38353, fkoebt = 100000 where id = " + std::to_string(x));
    CSkatTabel skat(db.session);
    CSkatAar aar;
    aar.aktivid = x;
    aar.aar = 2005;
    aar.primo = 100000;
    aar.pct = 25;
    aar.afskriv = 25000;
    aar.ultimo = 75000;
    // A new tax year for the asset, which both pages then load.
    ASSERT_TRUE(skat.Save(aar, true));
    CSkatSide side(db.session);
    ASSERT_TRUE(side.Load(x, 0));

    // B deletes the year on its own page.
    CSkatSide bSide(b);
    ASSERT_TRUE(bSide.Load(x, 0));
    ASSERT_TRUE(bSide.SletAar());

    // A recalculates its page after B has already deleted the year.
    side.Genberegn(true, 10.0, 0.0, 0.0);
    // Gem is refused, and the deleted year is not stored again.
    EXPECT_FALSE(side.Gem());
    EXPECT_EQ(db.Count("select count(*) from skat where aktivid = " + std::to_string(x)), 0);
    ASSERT_FALSE(db.sink.entries.empty());
    // The last message says the year was changed or deleted by B's user.
    EXPECT_NE(db.sink.entries.back().text.find("er ændret eller slettet af " + b.Bruger()), std::string::npos)
        << db.sink.entries.back().text;
}

TEST(KonfliktTekst, NamesWhoAndWhenOrDeleted)
{
    CRaekkeVersion v;
    v.version = 3;
    v.bruger = "anna";
    v.tid = 47103.5 + 1.0 / 1440.0; // 16/12-2028 12:01
    EXPECT_EQ(KonfliktTekst("Aktivet", v),
              "Aktivet er ændret af anna " + VersionTid(v.tid) + ", efter at du hentede det");
    EXPECT_NE(VersionTid(v.tid).find("kl. 12:01"), std::string::npos) << VersionTid(v.tid);
    v.slettet = true;
    // A deleted row gives the wording for deletion instead.
    EXPECT_EQ(KonfliktTekst("Firmaet", v).rfind("Firmaet er slettet af anna ", 0), 0u);

    // A damaged row gives a clean line and no time, never a crash.
    v.bruger = "eve\n\x1b[2J";
    // Zero, a negative value, a huge value and NaN each give the unknown-time wording, with the
    // control characters removed.
    for (double tid : {0.0, -5.0, 1e300, std::nan("")}) {
        v.tid = tid;
        const std::string tekst = KonfliktTekst("Aktivet", v);
        EXPECT_NE(tekst.find("på et ukendt tidspunkt"), std::string::npos) << tekst;
        EXPECT_EQ(tekst.find('\n'), std::string::npos) << tekst;
        EXPECT_EQ(tekst.find('\x1b'), std::string::npos) << tekst;
    }
}
} // namespace
