/*
 * Checks the layout and content that the start routine gives a database, and how it treats
 * databases that are older, already complete or foreign. Two helpers read the live schema back as
 * text: Columns gives name:type pairs in column order, and Indexes gives the names of explicitly
 * created indexes. A test can then compare a whole table in one string. Tests that reuse a file
 * build it in an inner block with its own session, then run Start on the path with a fresh
 * session.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CGruppeTabel.h"
#include "tax/CSkatTabel.h"

#include <gtest/gtest.h>

namespace {
// name:type of every column in order, as the table holds it.
std::string Columns(CDbSession& s, const std::string& table)
{
    DbStatement st(s.Db(), "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    st.Bind(1, FraTekst(table));
    std::string out;
    // Rows are read while Step returns 100. Each row after the first is prefixed with a comma, so
    // the result has no leading or trailing separator.
    while (st.Step() == 100)
        out += (out.empty() ? "" : ",") + DbText(st.Column(0)) + ":" + DbText(st.Column(1));
    return out;
}

std::string Indexes(CDbSession& s, const std::string& table)
{
    // Indexes that SQLite makes by itself for constraints have NULL sql, so only indexes created
    // by statements are listed. They are sorted by name so the string is stable.
    DbStatement st(s.Db(), "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT "
                           "NULL ORDER BY name");
    st.Bind(1, FraTekst(table));
    std::string out;
    while (st.Step() == 100)
        out += (out.empty() ? "" : ",") + DbText(st.Column(0));
    return out;
}

// One parameter of LayoutTest: the table name, its exact column list as Columns renders it, and
// its index names as Indexes renders them, empty when the table has none.
struct LayoutCase {
    const char* table;
    const char* columns;
    const char* indexes;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, NewDatabaseHasTheTableExactly)
{
    KVEDRA_KUN_FIL();
    TestDb db;
    EXPECT_EQ(Columns(db.session, GetParam().table), GetParam().columns);
    EXPECT_EQ(Indexes(db.session, GetParam().table), GetParam().indexes);
    // The table's CREATE statement must declare id as an autoincrementing primary key, which the
    // column list alone cannot show.
    EXPECT_EQ(db.Scalar(std::string("SELECT sql FROM sqlite_master WHERE name = '") + GetParam().table + "'")
                      .find("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT") != std::string::npos,
              true);
}

// The name generator labels each instance by its table, so a failing case is reported as firma,
// aktiv and so on.
INSTANTIATE_TEST_SUITE_P(
    Tables, LayoutTest,
    ::testing::Values(
        LayoutCase{"firma", "id:INTEGER,navn:TEXT,regnskabsmd:INTEGER,txt:TEXT", ""},
        LayoutCase{"aktiv",
                   "id:INTEGER,firmaid:INTEGER,hovedaktiv:INTEGER,koebt:REAL,solgt:REAL,fkoebt:REAL,fsolgt:REAL,"
                   "ftab:REAL,navn:TEXT,nr:INTEGER,bemaerk:TEXT,filnavn:TEXT,scrap:REAL,ejafskriv:REAL,bilag:TEXT,"
                   "solgttil:TEXT,koebtaf:TEXT,metode:INTEGER,princip:INTEGER,levetid:REAL,kategori:INTEGER,"
                   "hovedgrp:INTEGER,undergrp:INTEGER,moms:INTEGER,straks:INTEGER",
                   "aktiv_firmaid,aktiv_firmaid_nr"},
        LayoutCase{"afskriv",
                   "id:INTEGER,aktivid:INTEGER,anskaf:REAL,afskriv:REAL,afskrest:REAL,bogf:REAL,md:INTEGER,"
                   "aar:INTEGER,antal:INTEGER",
                   "afskriv_aktivid"},
        LayoutCase{"aktion",
                   "id:INTEGER,aktivid:INTEGER,type:INTEGER,tid:REAL,beloeb:REAL,refid:INTEGER,bIndgaar:INTEGER,"
                   "bBevarLevetid:INTEGER",
                   "aktion_aktivid,aktion_aktivid_tid,aktion_refid"},
        LayoutCase{"tidl_afskriv", "id:INTEGER,aktivid:INTEGER,aar:INTEGER,afskriv:REAL", "tidl_afskriv_aktivid"},
        LayoutCase{"gruppe", "id:INTEGER,firmaid:INTEGER,hovedid:INTEGER,type:INTEGER,navn:TEXT,levetid:REAL,pct:REAL",
                   ""},
        LayoutCase{"gruppekonto", "id:INTEGER,firmaid:INTEGER,gruppeid:INTEGER,type:INTEGER,knt:TEXT",
                   "gruppekonto_firmagrp"},
        LayoutCase{"skat",
                   "id:INTEGER,aktivid:INTEGER,aar:INTEGER,primo:REAL,op:REAL,til:REAL,pct:REAL,afskriv:REAL,"
                   "ultimo:REAL",
                   "skat_aktivid"}),
    [](const auto& info) { return std::string(info.param.table); });

TEST(Start, NewDatabaseHoldsTheThirteenDefaultGroups)
{
    TestDb db;
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe"), 13);
    // The three type counts 4, 4 and 5 add up to the 13 rows, so no default group has another
    // type.
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE type = 0"), 4);
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE type = 1"), 4);
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE type = 2"), 5);
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE firmaid = -1 AND hovedid = -1"), 13);
    EXPECT_EQ(db.Scalar("SELECT pct = 14.2857 FROM gruppe WHERE navn = 'Goodwill'"), "1");
    // Concatenation turns the REAL values into text with one decimal, so levetid 5 and pct 25 read
    // as 5.0 and 25.0.
    EXPECT_EQ(db.Scalar("SELECT navn || '|' || levetid || '|' || pct FROM gruppe WHERE id = 7"),
              "Andre anlæg, driftsmateriel og inventar|5.0|25.0");
}

TEST(Start, SecondStartChangesNothing)
{
    TestDb db;
    db.session.Close();
    // A second Start on a complete database reports nothing created or upgraded. It must not
    // insert the default groups again, which would raise the count above 13.
    CStartResultat res = CDatabaseStart::Start(db.session, db.path, "", true);
    EXPECT_TRUE(res.ok);
    EXPECT_FALSE(res.nyDatabase);
    EXPECT_TRUE(res.tabellerOprettet.empty());
    EXPECT_TRUE(res.opgraderinger.empty());
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe"), 13);
}

TEST(Start, ADatabaseWithoutTheLaterIndexesGetsThemWhenItsAssetsAreFirstUsed)
{
    KVEDRA_KUN_FIL();
    TestDb db;
    // The indexes are checked only after a CAktivTabel has been constructed on the restarted
    // session.
    db.session.Db().Exec("DROP INDEX aktiv_firmaid_nr; DROP INDEX aktion_aktivid_tid");
    db.session.Close();
    ASSERT_TRUE(CDatabaseStart::Start(db.session, db.path, "", true).ok);
    CAktivTabel aktiver(db.session);
    EXPECT_EQ(Indexes(db.session, "aktiv"), "aktiv_firmaid,aktiv_firmaid_nr");
    EXPECT_EQ(Indexes(db.session, "aktion"), "aktion_aktivid,aktion_aktivid_tid,aktion_refid");
    // An asset's actions are read from the index alone, in their order.
    DbStatement plan(db.session.Db(), "EXPLAIN QUERY PLAN SELECT * FROM aktion WHERE aktivid IN (1, 2) "
                                      "ORDER BY aktivid, tid, id");
    std::string trin;
    // Column 3 of each EXPLAIN QUERY PLAN row is its detail text. The plan must read aktion
    // through aktion_aktivid_tid and sort nothing in a temporary B-tree.
    while (plan.Step() == 100)
        trin += DbText(plan.Column(3)) + "\n";
    EXPECT_NE(trin.find("COVERING INDEX aktion_aktivid_tid"), std::string::npos) << trin;
    EXPECT_EQ(trin.find("TEMP B-TREE"), std::string::npos) << trin;
}

TEST(Start, OlderLayoutsGainPctAndStraks)
{
    TempDir dir;
    const std::string path = dir.File("ravnik.mdb");
    {
        RecordingSink sink;
        CDbSession s(sink);
        ASSERT_EQ(s.Create(path), DbFejl::Ingen);
        // The old layout has gruppe without pct and aktiv without straks, plus one group row that
        // Start must keep.
        s.Db().Exec("CREATE TABLE gruppe (id INTEGER PRIMARY KEY AUTOINCREMENT, firmaid INTEGER, hovedid INTEGER, "
                    "type INTEGER, navn TEXT, levetid REAL);"
                    "INSERT INTO gruppe (firmaid, hovedid, type, navn, levetid) VALUES (-1, -1, 1, 'Biler', 5);"
                    "CREATE TABLE aktiv (id INTEGER PRIMARY KEY AUTOINCREMENT, firmaid INTEGER, navn TEXT)");
    }
    RecordingSink sink;
    CDbSession s(sink);
    CStartResultat res = CDatabaseStart::Start(s, path, "", true);
    ASSERT_TRUE(res.ok);
    // Two upgrades are expected, matching the two columns the test name says are gained.
    EXPECT_EQ(res.opgraderinger.size(), 2u);
    CGruppeTabel grp(s);
    CGruppe g;
    ASSERT_TRUE(grp.Read(1, g));
    EXPECT_EQ(g.navn, "Biler");
    // The added pct column reads as 0 for the row that existed before the upgrade.
    EXPECT_EQ(g.pct, 0.0);
    // An existing gruppe table is not refilled with the default groups.
    EXPECT_EQ(grp.AllCommonGroups().size(), 1u);
    // The upgrade puts no message in the sink.
    EXPECT_TRUE(sink.entries.empty());
}

TEST(Start, TaxTableOfTheEarlierLayoutIsKeptAndReplaced)
{
    TempDir dir;
    const std::string path = dir.File("ravnik.mdb");
    {
        RecordingSink sink;
        CDbSession s(sink);
        ASSERT_EQ(s.Create(path), DbFejl::Ingen);
        // The earlier skat layout has a regulertxt column and an index already named skat_aktivid,
        // plus one row to follow through the upgrade.
        s.Db().Exec("CREATE TABLE skat (id INTEGER PRIMARY KEY AUTOINCREMENT, aktivid INTEGER, regulertxt TEXT);"
                    "CREATE INDEX skat_aktivid ON skat (aktivid);"
                    "INSERT INTO skat (aktivid, regulertxt) VALUES (4, 'gammel')");
    }
    RecordingSink sink;
    CDbSession s(sink);
    ASSERT_TRUE(CDatabaseStart::Start(s, path, "", true).ok);
    EXPECT_EQ(Columns(s, "skat"),
              "id:INTEGER,aktivid:INTEGER,aar:INTEGER,primo:REAL,op:REAL,til:REAL,pct:REAL,afskriv:REAL,ultimo:REAL");
    EXPECT_EQ(Indexes(s, "skat"), "skat_aktivid");
    // The old rows survive under the table name kGammelSkat, while skat itself now has the current
    // columns and keeps the index name.
    DbStatement st(s.Db(), std::string("SELECT regulertxt FROM ") + CDatabaseStart::kGammelSkat);
    ASSERT_EQ(st.Step(), 100);
    EXPECT_EQ(DbText(st.Column(0)), "gammel");
}

TEST(Start, MarkerFileRules)
{
    // A database file whose header says "4.0" turns the marker on for later starts.
    {
        TempDir dir;
        // A 160-byte zero-filled file with "4.0" written from offset 156.
        std::string header(160, '\0');
        header.replace(156, 3, "4.0");
        WriteFile(dir.File("ravnik.mdb"), header);
        RecordingSink sink;
        CDbSession s(sink);
        CStartResultat res = CDatabaseStart::Start(s, dir.Path());
        EXPECT_FALSE(res.ok);
        EXPECT_TRUE(res.markerMode);
        // The foreign file under the newer mode: the message with the maker's contact.
        EXPECT_NE(res.besked.find("Prøv evt. at starte uden Jet 4.0 support."), std::string::npos);
        EXPECT_EQ(ReadFile(dir.File("ravnik.mdb")), header);
    }
    // A foreign file without the marker: marker made, "try again" message.
    {
        TempDir dir;
        WriteFile(dir.File("ravnik.mdb"), "not a database at all");
        RecordingSink sink;
        CDbSession s(sink);
        CStartResultat res = CDatabaseStart::Start(s, dir.Path());
        EXPECT_FALSE(res.ok);
        EXPECT_EQ(res.besked, "Programmet forsøgte at starte med en forkert databaseversion.\nTryk OK og start "
                              "programmet igen. Så burde det virke.");
        EXPECT_TRUE(CDatabaseStart::MarkerExists(dir.Path()));
        // The marker is a file jet4.txt in the folder, holding a single space.
        EXPECT_EQ(ReadFile(dir.File("jet4.txt")), " ");
        EXPECT_EQ(ReadFile(dir.File("ravnik.mdb")), "not a database at all");
    }
    // First start in an empty folder: database made with everything, marker too.
    {
        TempDir dir;
        RecordingSink sink;
        CDbSession s(sink);
        CStartResultat res = CDatabaseStart::Start(s, dir.Path());
        EXPECT_TRUE(res.ok);
        EXPECT_TRUE(res.nyDatabase);
        // A start in an empty folder reports nine created tables and writes the marker too.
        EXPECT_EQ(res.tabellerOprettet.size(), 9u);
        EXPECT_TRUE(CDatabaseStart::MarkerExists(dir.Path()));
    }
}
} // namespace
