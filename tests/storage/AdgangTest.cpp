// Per-company access on a server: an accountant's role sees and changes only
// the companies granted to it, a read-only role is refused aloud, and a change
// that reaches no row is never a silent success (on a file as well).
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "storage/CServerAdgang.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Each test gets its own TestDb, opened as the owner. It holds companies a and b, one asset in
// each with a single depreciation line, and one own group for each company. Roles are granted
// through CServerAdgang and then opened with SomRolle.
class AdgangTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test here needs a server address; without one the test is skipped before any rows
        // are made.
        if (TestServer().empty())
            GTEST_SKIP() << "kræver en PostgreSQL-server (KVEDRA_TEST_PG)";
        CFirmaTabel firma(db.session);
        a = firma.CreateNew();
        b = firma.CreateNew();
        aktivA = NytAktiv(a, "Varebil");
        aktivB = NytAktiv(b, "Drejebænk");
        CGruppe g;
        g.firmaid = b;
        g.navn = "B's egen";
        ASSERT_TRUE(CGruppeTabel(db.session).Save(g, true));
        g.firmaid = a;
        g.navn = "A's egen";
        ASSERT_TRUE(CGruppeTabel(db.session).Save(g, true));
        // Only one group was saved with firmaid a, so this query yields that group's id.
        gruppeA = db.Count("SELECT id FROM gruppe WHERE firmaid = " + std::to_string(a));
    }
    // ASSERT_* cannot be used in a function that returns a value, so a failed store is reported by
    // EXPECT and x.id is returned as Store left it.
    long NytAktiv(long firmaid, const std::string& navn)
    {
        CAktiv x;
        x.firmaid = firmaid;
        x.navn = navn;
        CAfskrivLinje l;
        l.anskaf = 1000.0;
        l.afskriv = 100.0;
        l.afskrest = 900.0;
        l.bogf = 900.0;
        l.aar = 2006;
        x.linjer = {l};
        EXPECT_TRUE(CAktivTabel(db.session).Store(x, true));
        return x.id;
    }
    // Gives the role access as the owner does it, through kvedra-cli's statements.
    void Tildel(const TestRolle& rolle, long firmaid, bool skrive)
    {
        // An ASSERT in a helper ends only the helper, not the test; fejl carries the server's
        // reason into the failure message.
        CServerAdgang adgang(db.session);
        std::string fejl;
        ASSERT_TRUE(adgang.Udfoer(adgang.Tildel(rolle.Navn(), firmaid, skrive), fejl)) << fejl;
    }
    void Fratag(const TestRolle& rolle, long firmaid)
    {
        CServerAdgang adgang(db.session);
        std::string fejl;
        ASSERT_TRUE(adgang.Udfoer(adgang.Fratag(rolle.Navn(), firmaid), fejl)) << fejl;
    }
    // The register opened as the role, the way the program opens it.
    std::unique_ptr<CDbSession> SomRolle(const TestRolle& rolle)
    {
        // The role's session shares the fixture's sink and the database's clock. A failed start is
        // reported by EXPECT and the session is still returned, so the test goes on and fails on
        // what it checks next.
        auto s = std::make_unique<CDbSession>(sink, db.clock);
        const CStartResultat res = CDatabaseStart::Start(*s, rolle.Adresse(db.path), "", false);
        EXPECT_TRUE(res.ok) << res.besked << " " << s->SidsteFejl();
        return s;
    }
    static std::vector<long> Firmaer(CDbSession& s)
    {
        std::vector<long> ids;
        for (const CFirma& f : CFirmaTabel(s).List())
            ids.push_back(f.id);
        // Sorted so the comparisons do not depend on the order List returns.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    TestDb db;
    RecordingSink sink;
    // -1 until SetUp fills them, so a test that runs after a failed SetUp compares against an id
    // that does not exist.
    long a = -1, b = -1, aktivA = -1, aktivB = -1, gruppeA = -1;
};

TEST_F(AdgangTest, RoleSeesOnlyItsCompaniesTheirRowsAndTheCommonGroups)
{
    TestRolle rolle("a");
    Tildel(rolle, a, true);
    auto s = SomRolle(rolle);
    EXPECT_EQ(Firmaer(*s), std::vector<long>{a});
    CAktivTabel aktiv(*s);
    EXPECT_EQ(aktiv.CountMainAssets(a), 1);
    EXPECT_EQ(aktiv.CountMainAssets(b), 0);
    CAktiv x;
    EXPECT_FALSE(aktiv.Load(aktivB, x));
    ASSERT_TRUE(aktiv.Load(aktivA, x));
    EXPECT_EQ(x.linjer.size(), 1u);

    // The rows of an asset follow the asset's company.
    auto antal = [&](const std::string& sql) {
        DbStatement st(s->Db(), sql);
        // A Step result of 100 means a row came back; any other result gives -1, so a refused
        // query never counts as 0.
        return st.Step() == 100 ? DbLong(st.Column(0)) : -1;
    };
    EXPECT_EQ(antal("SELECT count(*) FROM afskriv WHERE aktivid = " + std::to_string(aktivB)), 0);
    EXPECT_EQ(antal("SELECT count(*) FROM afskriv WHERE aktivid = " + std::to_string(aktivA)), 1);
    // Every common group, the company's own, no other company's.
    EXPECT_EQ(antal("SELECT count(*) FROM gruppe WHERE firmaid = -1"),
              db.Count("SELECT count(*) FROM gruppe WHERE firmaid = -1"));
    // Without this check, the equality above would also pass if there were no common groups at all
    // (0 == 0).
    EXPECT_GT(antal("SELECT count(*) FROM gruppe WHERE firmaid = -1"), 0);
    EXPECT_EQ(antal("SELECT count(*) FROM gruppe WHERE firmaid = " + std::to_string(b)), 0);
    EXPECT_EQ(antal("SELECT count(*) FROM gruppe WHERE firmaid = " + std::to_string(a)), 1);
    // Its own grants only.
    TestRolle anden("anden");
    Tildel(anden, b, false);
    // The other role's grant on b exists, but the adgang table shows this role only its own single
    // row.
    EXPECT_EQ(antal("SELECT count(*) FROM adgang"), 1);

    // The owner still sees everything.
    EXPECT_EQ(Firmaer(db.session), (std::vector<long>{a, b}));
    EXPECT_FALSE(db.session.KunLaeseadgang());
    EXPECT_TRUE(db.session.KanSkrive(b));
}

TEST_F(AdgangTest, ReadOnlyIsRefusedOnEveryStoreWithTheMessage)
{
    // Read-only everywhere (the table privileges refuse), and read-only in A
    // while writing in B (the company's rules refuse).
    TestRolle laeser("laeser"), blandet("blandet");
    Tildel(laeser, a, false);
    Tildel(blandet, a, false);
    Tildel(blandet, b, true);
    for (const TestRolle* rolle : {&laeser, &blandet}) {
        SCOPED_TRACE(rolle->Navn());
        auto s = SomRolle(*rolle);
        // Only laeser is read-only everywhere; blandet can write in b, so its refusals in a come
        // from per-company rules rather than table privileges.
        EXPECT_EQ(s->KunLaeseadgang(), rolle == &laeser);
        EXPECT_FALSE(s->KanSkrive(a));
        EXPECT_EQ(s->KanSkrive(b), rolle == &blandet);

        struct Tilfaelde {
            const char* hvad;
            std::function<bool()> gem;
        };
        const Tilfaelde tilfaelde[] = {
            {"aktiv",
             [&] {
                 CAktiv x;
                 CAktivTabel t(*s);
                 // The comma expression renames the loaded asset and then stores it, and only when
                 // the load succeeded; the same pattern is used for the company and the group.
                 return t.Load(aktivA, x) && (x.navn = "Ændret", t.Store(x, false));
             }},
            {"nyt aktiv",
             [&] {
                 CAktiv x;
                 x.firmaid = a;
                 return CAktivTabel(*s).Store(x, true);
             }},
            {"firma",
             [&] {
                 CFirma f;
                 CFirmaTabel t(*s);
                 return t.Read(a, f) && (f.navn = "Ændret", t.Save(f, false));
             }},
            {"gruppe",
             [&] {
                 CGruppe g;
                 CGruppeTabel t(*s);
                 return t.Read(gruppeA, g) && (g.navn = "Ændret", t.Save(g, false));
             }},
        };
        for (const Tilfaelde& t : tilfaelde) {
            // Clearing the last error first makes sure the message checked below belongs to this
            // case alone.
            s->GlemFejl();
            EXPECT_FALSE(t.gem()) << t.hvad;
            EXPECT_NE(s->SidsteFejl().find("kun læseadgang"), std::string::npos) << t.hvad << ": " << s->SidsteFejl();
        }
        // Reading is not refused.
        CAktiv x;
        EXPECT_TRUE(CAktivTabel(*s).Load(aktivA, x));
    }
    // Seen as the owner after both roles have tried, each row keeps its name and company a still
    // holds its single asset.
    EXPECT_EQ(db.Scalar("SELECT navn FROM aktiv WHERE id = " + std::to_string(aktivA)), "Varebil");
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv WHERE firmaid = " + std::to_string(a)), 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM firma WHERE navn = 'Ændret'"), "0");
    EXPECT_EQ(db.Scalar("SELECT navn FROM gruppe WHERE id = " + std::to_string(gruppeA)), "A's egen");
}

TEST_F(AdgangTest, RoleGrantedAStoresInAButNotInB)
{
    TestRolle rolle("a");
    Tildel(rolle, a, true);
    auto s = SomRolle(rolle);
    EXPECT_FALSE(s->KunLaeseadgang());
    EXPECT_TRUE(s->KanSkrive(a));
    EXPECT_FALSE(s->KanSkrive(b));
    EXPECT_FALSE(s->KanSkrive(-1)); // neither new companies nor the common groups

    CAktivTabel t(*s);
    CAktiv x;
    ASSERT_TRUE(t.Load(aktivA, x));
    x.navn = "Lastbil";
    EXPECT_TRUE(t.Store(x, false)) << s->SidsteFejl();
    CAktiv ny;
    ny.firmaid = a;
    EXPECT_TRUE(t.Store(ny, true)) << s->SidsteFejl();
    EXPECT_EQ(db.Scalar("SELECT navn FROM aktiv WHERE id = " + std::to_string(aktivA)), "Lastbil");

    // Into B nothing goes, nor can B's own rows be changed or deleted.
    CAktiv iB;
    iB.firmaid = b;
    // The error is cleared so that IngenAdgang reflects only this refused store into b.
    s->GlemFejl();
    EXPECT_FALSE(t.Store(iB, true));
    EXPECT_TRUE(s->IngenAdgang()) << s->SidsteFejl();
    CFirma f;
    f.id = b;
    f.navn = "Overtaget";
    EXPECT_FALSE(CFirmaTabel(*s).Save(f, false));
    CGruppe faelles;
    // The lowest-id common group is readable by the role, but saving it must fail, since the role
    // cannot write with firmaid -1.
    ASSERT_TRUE(CGruppeTabel(*s).Read(db.Count("SELECT min(id) FROM gruppe WHERE firmaid = -1"), faelles));
    faelles.navn = "Omdøbt";
    EXPECT_FALSE(CGruppeTabel(*s).Save(faelles, false));
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv WHERE firmaid = " + std::to_string(b)), 1);
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE navn = 'Omdøbt'"), 0);
    EXPECT_EQ(db.Count("SELECT count(*) FROM firma WHERE navn = 'Overtaget'"), 0);
}

TEST_F(AdgangTest, RevokeTakesAccessAway)
{
    TestRolle rolle("a");
    Tildel(rolle, a, true);
    Tildel(rolle, b, false);
    auto s = SomRolle(rolle);
    EXPECT_EQ(Firmaer(*s), (std::vector<long>{a, b}));

    // The revoke takes effect in the session that is already open: a disappears from its list. A
    // session opened afresh is read-only, because only the read grant on b remains.
    Fratag(rolle, a);
    EXPECT_EQ(Firmaer(*s), std::vector<long>{b});
    EXPECT_TRUE(SomRolle(rolle)->KunLaeseadgang());
    CAktiv x;
    EXPECT_FALSE(CAktivTabel(*s).Load(aktivA, x));

    // Revoking -1 removes the remaining grant on b as well, so the role sees no companies and
    // Roller lists no rows.
    Fratag(rolle, -1);
    EXPECT_TRUE(Firmaer(*s).empty());
    EXPECT_EQ(CServerAdgang(db.session).Roller().size(), 0u);
}

TEST_F(AdgangTest, GrantsAreListedAndAllCoversCompaniesMadeLater)
{
    TestRolle rolle("alle");
    // A grant on -1 is one row, yet it covers c, which is created after the grant, and it lets the
    // role write with firmaid -1.
    Tildel(rolle, -1, true);
    const long c = CFirmaTabel(db.session).CreateNew();
    auto s = SomRolle(rolle);
    EXPECT_EQ(Firmaer(*s), (std::vector<long>{a, b, c}));
    EXPECT_TRUE(s->KanSkrive(c));
    EXPECT_TRUE(s->KanSkrive(-1));
    const std::vector<CAdgangRaekke> r = CServerAdgang(db.session).Roller();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].rolle, rolle.Navn());
    EXPECT_EQ(r[0].firmaid, -1);
    EXPECT_TRUE(r[0].skrive);
}

// On either backend: the row read for a change is gone before the change.
TEST(TabelAendring, ChangeThatReachesNoRowFails)
{
    // No skip here, so this runs on whichever backend TestDb provides.
    TestDb db;
    const long id = CFirmaTabel(db.session).CreateNew();
    CFirmaTabel t(db.session);
    ASSERT_EQ(t.OpenSql("select * from firma where id = ?", {FraLong(id)}), 1);
    ASSERT_TRUE(t.HasRecords());
    // The row is deleted through the raw connection after the table has read it, so the Update
    // below reaches no row.
    ASSERT_EQ(db.session.Db().Exec("DELETE FROM firma WHERE id = " + std::to_string(id)), 0);
    t.Edit();
    t.SetValue("navn", FraTekst("Ændret"));
    // -1 is the failure result of Update; the message checked after Close names the row as no
    // longer existing instead of passing silently.
    EXPECT_EQ(t.Update(), -1);
    t.Close();
    EXPECT_NE(db.session.SidsteFejl().find("findes ikke længere"), std::string::npos) << db.session.SidsteFejl();
}
} // namespace
