#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "storage/CDbSession.h"
#include "storage/Sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Cli(const std::string& db, const std::string& args)
{
    return std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

std::string D(int aar, int md, int dag)
{
    return DatoLiteral(CDato::FraDato(aar, md, dag));
}

// A database made by init, with rows written straight in SQL and most fields
// left NULL:
//  company 1 "Juli" (fiscal year from July): asset 1, 12.000 over one year
//  from 1 July 2005; asset 2 without a life.
//  company 2 "Kalender": asset 3, 120.000 over ten years from 1 January 2005,
//  sold 1 January 2008 for 100.000, with a write-up of 12.000 from 1 January
//  2006 depreciated on its own as sub-asset 4; asset 5, by whole months, with
//  a write-down in the middle and a life change.
class EngineCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        ASSERT_EQ(RunCommand(Cli(db, "init")), 0);
        CDbSession session(sink);
        ASSERT_EQ(session.Open(db), DbFejl::Ingen);
        const std::string sql =
            "INSERT INTO firma (id, navn, regnskabsmd) VALUES (1, 'Juli', 6), (2, 'Kalender', 0);"
            "INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, koebt, fkoebt, levetid) VALUES "
            "(1, 1, -1, 1, " +
            D(2005, 7, 1) +
            ", 12000, 1),"
            "(2, 1, -1, 2, " +
            D(2005, 7, 1) +
            ", 5000, NULL);"
            "INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, levetid, metode) "
            "VALUES (3, 2, -1, 1, 'Maskine', " +
            D(2005, 1, 1) + ", " + D(2008, 1, 1) +
            ", 120000, 100000, 10, 0),"
            "(4, 2, 0, 0, NULL, " +
            D(2006, 1, 1) + ", " + D(2008, 1, 1) +
            ", 12000, 0, 10, 0),"
            "(5, 2, -1, 2, 'Bil', " +
            D(2005, 3, 20) +
            ", 0, 60000, 0, 5, 1);"
            "INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid) VALUES "
            "(3, 1, " +
            D(2006, 1, 1) +
            ", 12000, 4, -1, -1),"
            "(5, 2, " +
            D(2006, 6, 1) +
            ", 8000, -1, -1, -1),"
            "(5, 4, " +
            D(2007, 1, 1) + ", 4, -1, -1, -1);";
        ASSERT_EQ(session.Db().Exec(sql), 0) << session.Db().LastError();
    }

    TempDir dir;
    std::string db;
    RecordingSink sink;
};

TEST_F(EngineCliTest, RecalcStoresWhatTheEngineComputesAndSkipsAnAssetWithoutLife)
{
    std::string out, err;
    ASSERT_EQ(RunCommand(Cli(db, "recalc"), &out, &err), 0) << err;
    EXPECT_EQ(out, "4 aktiver genberegnet\n");
    EXPECT_NE(err.find("Aktiv 2 (id 2): 'Afskrivningstid i år' mangler at blive udfyldt inden beregningen kan "
                       "udføres!\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Lines(err).size(), 1u) << err;

    CDbSession session(sink);
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    CAktivTabel tabel(session);
    for (long id : {1L, 3L, 4L, 5L}) {
        SCOPED_TRACE("asset " + std::to_string(id));
        CAktiv stored;
        ASSERT_TRUE(tabel.Load(id, stored));
        CAktiv computed = stored;
        computed.linjer.clear();
        std::unique_ptr<CAfskrivBeregning> engine = CAfskrivBeregning::Lav(computed.metode);
        engine->Init(computed, id == 1 ? 6 : 0);
        engine->Beregn();
        ASSERT_FALSE(computed.linjer.empty());
        ASSERT_EQ(stored.linjer.size(), computed.linjer.size());
        for (size_t i = 0; i < stored.linjer.size(); ++i) {
            const CAfskrivLinje& s = stored.linjer[i];
            const CAfskrivLinje& c = computed.linjer[i];
            EXPECT_EQ(s.aar * 12 + s.md, c.aar * 12 + c.md) << i;
            EXPECT_DOUBLE_EQ(s.anskaf, c.anskaf) << i;
            EXPECT_DOUBLE_EQ(s.afskriv, c.afskriv) << i;
            EXPECT_DOUBLE_EQ(s.afskrest, c.afskrest) << i;
            EXPECT_DOUBLE_EQ(s.bogf, c.bogf) << i;
        }
    }
    CAktiv maskine;
    ASSERT_TRUE(tabel.Load(3, maskine));
    // Sold for 100.000 at a value of 84.000 (main asset) + 9.600 (write-up).
    EXPECT_DOUBLE_EQ(maskine.ftab, 6400);
    CAktiv uden;
    ASSERT_TRUE(tabel.Load(2, uden));
    EXPECT_TRUE(uden.linjer.empty());
}

TEST_F(EngineCliTest, RecalcScopes)
{
    struct Row {
        const char* args;
        const char* out;
    } rows[] = {
        {"recalc --company 1", "1 aktiver genberegnet\n"}, {"recalc --company 2", "3 aktiver genberegnet\n"},
        {"recalc --asset 3", "2 aktiver genberegnet\n"}, // with its sub-asset
        {"recalc --asset 4", "1 aktiver genberegnet\n"},   {"recalc --company 2 --asset 5", "1 aktiver genberegnet\n"},
    };
    for (const Row& r : rows) {
        std::string out;
        EXPECT_EQ(RunCommand(Cli(db, r.args), &out), 0) << r.args;
        EXPECT_EQ(out, r.out) << r.args;
    }
}

TEST_F(EngineCliTest, RecalcRefusesWhatDoesNotExist)
{
    struct Row {
        const char* args;
        const char* err;
    } rows[] = {
        {"recalc --company 9", "kvedra-cli: Firma 9 findes ikke.\n"},
        {"recalc --asset 99", "kvedra-cli: Aktiv 99 findes ikke.\n"},
        {"recalc --company 1 --asset 3", "kvedra-cli: Aktiv 3 hører ikke til firma 1.\n"},
        {"recalc --asset x", "kvedra-cli: Ugyldig værdi for --asset: \"x\" er ikke et heltal.\n"},
        // -1 is "none" inside the program and must not widen the command to everything.
        {"recalc --asset -1", "kvedra-cli: Ugyldig værdi for --asset: \"-1\". Et id er et positivt heltal.\n"},
        {"recalc --company 0", "kvedra-cli: Ugyldig værdi for --company: \"0\". Et id er et positivt heltal.\n"},
        {"recalc --company 99999999999999999999",
         "kvedra-cli: Ugyldig værdi for --company: \"99999999999999999999\" er for stort et tal.\n"},
        {"schedule --asset 99", "kvedra-cli: Aktiv 99 findes ikke.\n"},
        {"schedule", "kvedra-cli: Mangler --asset (et heltal).\n"},
    };
    for (const Row& r : rows) {
        std::string out, err;
        EXPECT_NE(RunCommand(Cli(db, r.args), &out, &err), 0) << r.args;
        EXPECT_EQ(err, r.err) << r.args;
        EXPECT_EQ(out, "") << r.args;
    }
}

TEST_F(EngineCliTest, ScheduleByMonthAndByFiscalYear)
{
    ASSERT_EQ(RunCommand(Cli(db, "recalc")), 0);
    std::string out;
    ASSERT_EQ(RunCommand(Cli(db, "schedule --asset 1"), &out), 0);
    std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "juli 2005\t12.000,00\t1.000,00\t11.000,00\t11.000,00");
    EXPECT_EQ(lines[11], "juni 2006\t12.000,00\t1.000,00\t0,00\t0,00");

    // July to June is one fiscal year, named 2005/06.
    ASSERT_EQ(RunCommand(Cli(db, "schedule --asset 1 --years"), &out), 0);
    EXPECT_EQ(out, "2005/06\t12.000,00\t12.000,00\t0,00\t0,00\n");

    // A calendar fiscal year is named by its year; sold 1 January 2008.
    ASSERT_EQ(RunCommand(Cli(db, "schedule --asset 3 --years"), &out), 0);
    EXPECT_EQ(out, "2005\t120.000,00\t12.000,00\t108.000,00\t108.000,00\n"
                   "2006\t120.000,00\t12.000,00\t96.000,00\t96.000,00\n"
                   "2007\t120.000,00\t12.000,00\t84.000,00\t84.000,00\n"
                   "2008\t120.000,00\t0,00\t84.000,00\t84.000,00\n");

    // Nothing computed: nothing printed.
    ASSERT_EQ(RunCommand(Cli(db, "schedule --asset 2 --years"), &out), 0);
    EXPECT_EQ(out, "");
}

} // namespace

// A store that fails must never be counted as done: the command says which
// asset was not stored and why, and exits with an error.
TEST_F(EngineCliTest, RecalcReportsEveryAssetThatWasNotStored)
{
    struct Row {
        const char* navn;
        const char* sql;
        const char* aarsag;
    } rows[] = {
        {"trigger", "CREATE TRIGGER nej BEFORE INSERT ON afskriv BEGIN SELECT RAISE(ABORT, 'ikke her'); END;",
         "Aktiv 1 (id 1) er ikke gemt: databasen afviste ændringen (ikke her)."},
        {"missing columns",
         "DROP TABLE afskriv; CREATE TABLE afskriv (id INTEGER PRIMARY KEY AUTOINCREMENT, aktivid INTEGER);",
         "Aktiv 1 (id 1) er ikke gemt: fejl i databasen"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.navn);
        if (&r != rows) {
            for (const char* ext : {"", "-wal", "-shm"})
                std::remove((db + ext).c_str());
            SetUp();
        }
        {
            CDbSession session(sink);
            ASSERT_EQ(session.Open(db), DbFejl::Ingen);
            ASSERT_EQ(session.Db().Exec(r.sql), 0) << session.Db().LastError();
        }
        std::string out, err;
        EXPECT_NE(RunCommand(Cli(db, "recalc --company 1"), &out, &err), 0);
        EXPECT_EQ(out, "0 aktiver genberegnet\n");
        EXPECT_NE(err.find(r.aarsag), std::string::npos) << err;
        EXPECT_NE(err.find("1 aktiver er ikke genberegnet."), std::string::npos) << err;
    }
}

TEST_F(EngineCliTest, RecalcOnADatabaseWriteLockedByAnotherProgramSaysSo)
{
    CDbSession holder(sink);
    ASSERT_EQ(holder.Open(db), DbFejl::Ingen);
    ASSERT_EQ(holder.Db().Exec("BEGIN IMMEDIATE; UPDATE firma SET navn = 'x' WHERE id = 1"), 0);
    std::string out, err;
    EXPECT_NE(RunCommand(Cli(db, "recalc --company 2"), &out, &err), 0);
    EXPECT_NE(err.find("er ikke gemt: databasen bruges af et andet program."), std::string::npos) << err;
    holder.Db().Exec("ROLLBACK");
}

// With the actions unreadable, the schedules would be computed without them:
// nothing is computed or stored, and the message does not call it a lock.
TEST_F(EngineCliTest, RecalcLeavesAssetsWhoseActionsCannotBeReadAlone)
{
    CDbSession session(sink);
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    ASSERT_EQ(session.Db().Exec("ALTER TABLE aktion RENAME TO gammel; CREATE TABLE aktion (x);"), 0);
    session.Close();
    std::string out, err;
    EXPECT_NE(RunCommand(Cli(db, "recalc --company 2"), &out, &err), 0);
    EXPECT_EQ(out, "0 aktiver genberegnet\n");
    EXPECT_NE(err.find("Tabellen aktion kan ikke læses: dens opbygning er beskadiget!"), std::string::npos) << err;
    EXPECT_EQ(err.find("låst"), std::string::npos) << err;
    EXPECT_NE(err.find("Aktiv med id 3 kunne ikke læses helt og er ikke genberegnet."), std::string::npos) << err;
    EXPECT_NE(err.find("3 aktiver er ikke genberegnet."), std::string::npos) << err;
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    DbStatement st(session.Db(), "SELECT count(*) FROM afskriv");
    ASSERT_EQ(st.Step(), 100);
    EXPECT_EQ(DbLong(st.Column(0)), 0);

    EXPECT_NE(RunCommand(Cli(db, "schedule --asset 3"), &out, &err), 0);
    EXPECT_NE(err.find("kvedra-cli: Aktiv 3 kunne ikke læses helt.\n"), std::string::npos) << err;
}

// A stored run count beyond the longest possible schedule is refused, not expanded.
TEST_F(EngineCliTest, ARunLongerThanAnyScheduleIsRefused)
{
    CDbSession session(sink);
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    ASSERT_EQ(session.Db().Exec("INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) "
                                "VALUES (1, 12000, 1, 11999, 11999, 6, 2005, 1000000000)"),
              0);
    session.Close();
    for (const char* args : {"schedule --asset 1", "recalc --asset 1"}) {
        std::string out, err;
        EXPECT_NE(RunCommand(Cli(db, args), &out, &err), 0) << args;
        EXPECT_NE(err.find("Tabellen afskriv har for aktiv 1 et forløb, der ikke kan læses: det gemte forløb har en "
                           "række på 1000000000 måneder. Forløbet læses ikke."),
                  std::string::npos)
            << args << err;
    }
}

// Stored values the program could never have written, each read back by every
// command that computes with them: the asset is named, left out of the figures,
// and the command does not end as a success. Asset 5 "Bil" of company 2 holds
// the damage; its neighbour asset 3 is sound.
TEST_F(EngineCliTest, StoredValuesOutsideTheLimitsAreNamedAndLeftOut)
{
    struct Skade {
        const char* navn;
        std::string sql;
        const char* hvad;
    };
    std::string mangeRaekker;
    // Rows each within a schedule's length, together far beyond it: refused
    // before any is expanded.
    for (int i = 0; i < 300; ++i)
        mangeRaekker += std::string(i ? "," : "") + "(5, 60000, 1, 59999, 59999, 2, 2005, 11000)";
    const std::vector<Skade> skader = {
        {"koebt 1e9", "UPDATE aktiv SET koebt = 1e9 WHERE id = 5", "købsdatoen 1e+09 ligger uden for årene 1 til 9999"},
        {"fkoebt 1e300", "UPDATE aktiv SET fkoebt = 1e300 WHERE id = 5",
         "købsprisen 1e+300 er ikke et beløb, programmet kan rumme"},
        {"fkoebt 9e999", "UPDATE aktiv SET fkoebt = 9e999 WHERE id = 5",
         "købsprisen inf er ikke et beløb, programmet kan rumme"},
        {"aktion 1e300", "UPDATE aktion SET beloeb = 1e300 WHERE aktivid = 5 AND type = 2",
         "aktionens beløb 1e+300 er ikke et beløb, programmet kan rumme"},
        {"forløb i alt",
         "DELETE FROM afskriv WHERE aktivid = 5; INSERT INTO afskriv "
         "(aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) VALUES " +
             mangeRaekker,
         "det gemte forløb har over 12002 måneder i alt"},
    };
    const std::string ud = dir.File("aar");
    for (const Skade& s : skader) {
        SCOPED_TRACE(s.navn);
        const std::string kopi = dir.File("skade.mdb");
        std::filesystem::copy_file(db, kopi, std::filesystem::copy_options::overwrite_existing);
        {
            CDbSession session(sink);
            ASSERT_EQ(session.Open(kopi), DbFejl::Ingen);
            ASSERT_EQ(session.Db().Exec(s.sql), 0) << session.Db().LastError();
        }
        struct K {
            std::string args;
            std::string navn; // how the command names the asset
        };
        const std::vector<K> kommandoer = {
            {"year-end --company 2 --year 2006 --out " + ud, "Aktiv 2 Bil (id 5)"},
            {"report --company 2 --report 0 --year 2006 --out " + dir.File("r.txt"), "Aktiv 2 Bil (id 5)"},
            {"report --company 2 --report 2 --year 2006 --out " + dir.File("r.csv"), "Aktiv 2 Bil (id 5)"},
            {"recalc --company 2", "Aktiv 2 Bil (id 5)"},
            {"schedule --asset 5", "Aktiv 2 Bil (id 5)"},
            {"simulate-sale --asset 5 --date 1/6-2006 --price 1.000", "Aktiv 2 Bil (id 5)"},
            {"assets --company 2 --csv", "Aktiv 2 Bil (id 5)"},
        };
        for (const K& k : kommandoer) {
            std::string out, err;
            EXPECT_NE(RunCommand(Cli(kopi, k.args), &out, &err), 0) << k.args << "\n" << out << err;
            EXPECT_NE(err.find(k.navn), std::string::npos) << k.args << "\n" << err;
            EXPECT_NE(err.find(s.hvad), std::string::npos) << k.args << "\n" << err;
            EXPECT_EQ(out.find("e+"), std::string::npos) << k.args << "\n" << out;
            EXPECT_EQ(out.find("nan"), std::string::npos) << k.args << "\n" << out;
        }
    }
}

// A purchase date far outside the calendar is reported and the asset left alone.
TEST_F(EngineCliTest, AnAssetWithADateOutsideTheCalendarIsReportedNotComputed)
{
    CDbSession session(sink);
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    ASSERT_EQ(session.Db().Exec("UPDATE aktiv SET koebt = 1e300 WHERE id = 1"), 0);
    session.Close();
    std::string out, err;
    EXPECT_EQ(RunCommand(Cli(db, "recalc --company 1"), &out, &err), 1);
    EXPECT_EQ(out, "0 aktiver genberegnet\n");
    EXPECT_NE(err.find("Aktiv 1 (id 1): købsdatoen 1e+300 ligger uden for årene 1 til 9999; det er ikke "
                       "genberegnet."),
              std::string::npos)
        << err;
}

// Another program storing for a moment is waited for, not reported as a failure.
TEST_F(EngineCliTest, RecalcWaitsForAShortStoreByAnotherProgram)
{
    CDbSession holder(sink);
    ASSERT_EQ(holder.Open(db), DbFejl::Ingen);
    ASSERT_EQ(holder.Db().Exec("BEGIN IMMEDIATE; UPDATE firma SET navn = 'x' WHERE id = 1"), 0);
    std::thread slip([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        holder.Db().Exec("COMMIT");
    });
    std::string out, err;
    EXPECT_EQ(RunCommand(Cli(db, "recalc --company 2"), &out, &err), 0) << err;
    slip.join();
    EXPECT_EQ(out, "3 aktiver genberegnet\n");
}

// Only init makes a database; a read command leaves an empty file or a device alone.
TEST(CliDatabase, ReadCommandsRefuseAnEmptyFileAndADevice)
{
    TempDir dir;
    const std::string tom = dir.File("tom.mdb");
    {
        std::ofstream(tom.c_str());
    }
    for (const std::string& sti : {tom, std::string("/dev/null")}) {
        std::string out, err;
        EXPECT_NE(RunCommand(Cli(sti, "companies"), &out, &err), 0) << sti;
        EXPECT_EQ(err,
                  "kvedra-cli: Databasen " + sti + " findes ikke. Dan den med \"kvedra-cli --db " + sti + " init\".\n");
    }
    EXPECT_EQ(std::filesystem::file_size(tom), 0u);
}

// init makes no database on a device, and says so.
TEST(CliDatabase, InitRefusesADevice)
{
    std::string out, err;
    EXPECT_NE(RunCommand(Cli("/dev/null", "init"), &out, &err), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "kvedra-cli: Filen /dev/null er ikke en database fra dette program (forkert format).\n");
}

// A database the program cannot write to, or in a folder it cannot write to, is
// refused with that reason, by every command, and is left as it was.
TEST(CliDatabase, ReadOnlyFileOrFolderIsSaidToBeReadOnly)
{
    namespace fs = std::filesystem;
    const auto skriv = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    TempDir dir;
    const std::string db = dir.File("ravnik.mdb");
    ASSERT_EQ(RunCommand(Cli(db, "init")), 0);
    const std::string foer = ReadFile(db);
    for (const bool mappe : {false, true}) {
        fs::permissions(mappe ? dir.Path() : db, skriv, fs::perm_options::remove);
        for (const char* kommando : {"companies", "init", "recalc --company 1"}) {
            std::string out, err;
            EXPECT_NE(RunCommand(Cli(db, kommando), &out, &err), 0) << kommando;
            EXPECT_EQ(err, "kvedra-cli: Databasen " + db + " eller mappen den ligger i er skrivebeskyttet.\n")
                << kommando;
        }
        fs::permissions(mappe ? dir.Path() : db, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadFile(db), foer);
}

namespace {
TEST_F(EngineCliTest, RecalcCheckListsEveryAssetWhoseStoredScheduleIsStale)
{
    // Written in SQL, no asset has a stored schedule yet.
    std::string out, err;
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check"), &out, &err), 1) << err;
    const std::vector<std::string> foer = Lines(out);
    ASSERT_EQ(foer.size(), 5u) << out;
    EXPECT_EQ(foer[0], "1 Juli\t1\t1\tforløbet: 0 måneder gemt, 12 måneder beregnet; fra jul 2005 kun i det beregnede");
    EXPECT_EQ(foer[1].rfind("2 Kalender\t3\t1 Maskine\tforløbet: 0 måneder gemt, 37 måneder beregnet", 0), 0u)
        << foer[1];
    EXPECT_NE(foer[1].find("; tab/gevinst ved salg 0,00 gemt, 6.400,00 beregnet"), std::string::npos) << foer[1];
    EXPECT_EQ(foer[2].rfind("2 Kalender\t4\tunderaktiv\t", 0), 0u) << foer[2];
    EXPECT_EQ(foer[3].rfind("2 Kalender\t5\t2 Bil\t", 0), 0u) << foer[3];
    EXPECT_EQ(foer[4], "4 af 5 aktiver afviger fra en ny beregning (kør recalc for at gemme den)");
    // Checking stores nothing.
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check --asset 3"), &out), 1);
    EXPECT_EQ(Lines(out).size(), 3u) << out; // with its sub-asset

    ASSERT_EQ(RunCommand(Cli(db, "recalc"), &out, &err), 0) << err;
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check"), &out, &err), 0) << out << err;
    EXPECT_EQ(out, "Alle 5 aktiver svarer til en ny beregning\n");

    // A price changed by another program, the schedule left as it was.
    {
        CDbSession session(sink);
        ASSERT_EQ(session.Open(db), DbFejl::Ingen);
        ASSERT_EQ(session.Db().Exec("UPDATE aktiv SET fkoebt = 12 WHERE id = 1"), 0);
    }
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check --company 1"), &out, &err), 1);
    EXPECT_EQ(out, "1 Juli\t1\t1\tforløbet: 12 måneder gemt, 12 måneder beregnet; første forskel jul 2005: kostpris "
                   "12.000,00 gemt, 12,00 beregnet, afskrivning 1.000,00 gemt, 1,00 beregnet, restsaldo 11.000,00 "
                   "gemt, 11,00 beregnet, bogført værdi 11.000,00 gemt, 11,00 beregnet\n"
                   "1 af 2 aktiver afviger fra en ny beregning (kør recalc for at gemme den)\n");
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check --company 2"), &out), 0) << out;
}

// recalc commits a batch of assets at a time. Killed in the middle of a large
// run, it has kept the batches it committed, every asset is either stored whole
// or as it was, and the next run finishes the work.
TEST(RecalcKilled, EveryAssetIsWholeOrUntouchedAndARerunFinishesTheWork)
{
    constexpr int kAktiver = 3000;
    TempDir dir;
    const std::string db = dir.File("ravnik.mdb");
    ASSERT_EQ(RunCommand(Cli(db, "init")), 0);
    RecordingSink sink;
    {
        // Bought over ten years, lives of 5 to 10 years, a write-down after a year;
        // one in ten sold in 2012, so that it gets a gain or loss.
        CDbSession session(sink);
        ASSERT_EQ(session.Open(db), DbFejl::Ingen);
        const std::string sql =
            "INSERT INTO firma (id, navn, regnskabsmd) VALUES (1, 'Stor', 0);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kAktiver) +
            ") INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, koebt, solgt, fkoebt, fsolgt, ftab, levetid, "
            "metode, princip) SELECT i, 1, -1, i, " +
            D(2000, 1, 1) + " + i % 3650, CASE WHEN i % 10 = 0 THEN " + D(2012, 6, 15) +
            " ELSE 0 END, 100000 + i, 30000, 0, 5 + i % 6, i % 3, 0 FROM n;"
            "INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid) "
            "SELECT id, 2, koebt + 400, 5000, -1, -1, -1 FROM aktiv;";
        ASSERT_EQ(session.Db().Exec(sql), 0) << session.Db().LastError();
    }

    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        const int ud = ::open("/dev/null", O_WRONLY);
        ::dup2(ud, 1);
        ::dup2(ud, 2);
        ::execl(KVEDRA_CLI_PATH, KVEDRA_CLI_PATH, "--db", db.c_str(), "recalc", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Killed as soon as the first batch shows.
    auto gemte = [&] {
        DbConnection laeser;
        if (laeser.Open(db, SQLITE_OPEN_READONLY) != SQLITE_OK)
            return -1L;
        DbStatement st(laeser, "SELECT count(DISTINCT aktivid) FROM afskriv");
        return st.Step() == SQLITE_ROW ? static_cast<long>(DbLong(st.Column(0))) : -1L;
    };
    int status = 0;
    bool draebt = false;
    for (int i = 0; i < 60000 && !draebt; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (gemte() > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            draebt = true;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_TRUE(draebt && WIFSIGNALED(status)) << "recalc ended before it could be killed";

    CDbSession session(sink);
    ASSERT_EQ(session.Open(db), DbFejl::Ingen);
    CAktivTabel tabel(session);
    CGenberegning genberegning(session);
    int hele = 0, uroerte = 0;
    for (long id = 1; id <= kAktiver; ++id) {
        CAktiv aktiv;
        ASSERT_TRUE(tabel.Load(id, aktiv)) << id;
        if (aktiv.linjer.empty() && aktiv.ftab == 0.0) {
            ++uroerte;
            continue;
        }
        EXPECT_EQ(genberegning.Afvigelse(aktiv), "") << "asset " << id;
        ++hele;
    }
    EXPECT_GT(hele, 0);
    EXPECT_GT(uroerte, 0);
    session.Close();

    std::string out, err;
    ASSERT_EQ(RunCommand(Cli(db, "recalc"), &out, &err), 0) << err;
    EXPECT_EQ(out, std::to_string(kAktiver) + " aktiver genberegnet\n");
    EXPECT_EQ(RunCommand(Cli(db, "recalc --check"), &out, &err), 0) << out << err;
}
} // namespace
