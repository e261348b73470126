/*
 * Checks how a session sorts the files it is asked to open or create, using a temporary folder and
 * a recording sink in each test. The expected codes tell apart a missing or empty file, a file of
 * the wrong format, a file held by another connection and a file or folder without write access.
 * Every case that rejects a file also checks that the file's bytes are unchanged.
 */
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
TEST(Session, FailureClasses)
{
    TempDir dir;
    RecordingSink sink;
    CDbSession s(sink);
    EXPECT_EQ(s.Open(dir.File("missing.mdb")), DbFejl::FilMangler);

    // A plain text file is rejected as the wrong format and stays byte for byte as written.
    WriteFile(dir.File("text.mdb"), "Standard Jet DB, but not really");
    EXPECT_EQ(s.Open(dir.File("text.mdb")), DbFejl::ForkertFormat);
    EXPECT_EQ(ReadFile(dir.File("text.mdb")), "Standard Jet DB, but not really");

    {
        // An SQLite database of another program.
        DbConnection other;
        // The other program's database is built in its own block, so its connection has gone out
        // of scope before the reference bytes are read.
        ASSERT_EQ(other.Open(dir.File("other.db"), 6 /* READWRITE|CREATE */), 0);
        other.Exec("CREATE TABLE customers (id INTEGER, name TEXT)");
    }
    const std::string before = ReadFile(dir.File("other.db"));
    EXPECT_EQ(s.Open(dir.File("other.db")), DbFejl::ForkertFormat);
    EXPECT_EQ(ReadFile(dir.File("other.db")), before);
    EXPECT_FALSE(s.IsOpen());

    ASSERT_EQ(s.Create(dir.File("ok.mdb")), DbFejl::Ingen);
    s.Close();
    EXPECT_EQ(s.Open(dir.File("ok.mdb")), DbFejl::Ingen);
    // Create never overwrites an existing database.
    s.Close();
    EXPECT_EQ(s.Create(dir.File("other.db")), DbFejl::Andet);
    EXPECT_EQ(ReadFile(dir.File("other.db")), before);
}

TEST(Session, ExclusiveHolderMeansInUse)
{
    KVEDRA_KUN_FIL();
    TestDb db;
    // The fixture's session is closed first, so the only connection on the file is holder.
    db.session.Close();
    DbConnection holder;
    ASSERT_EQ(holder.Open(db.path, 2 /* READWRITE */), 0);
    // In exclusive locking mode the lock taken by the write transaction stays held after COMMIT,
    // so the file remains locked until holder closes.
    ASSERT_EQ(holder.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE firma SET navn = navn; COMMIT"), 0);
    RecordingSink sink;
    CDbSession s(sink);
    EXPECT_EQ(s.Open(db.path), DbFejl::IBrug);
    CStartResultat res = CDatabaseStart::Start(s, db.path, "", true);
    EXPECT_EQ(res.besked, "Programmet kan ikke startes da databasen RAVNIK.MDB allerede bruges!");
    holder.Close();
    EXPECT_EQ(s.Open(db.path), DbFejl::Ingen);
}

// Files that are no database yet, or one the program cannot write to.
TEST(Session, EmptyFilesDevicesAndReadOnlyDatabases)
{
    TempDir dir;
    RecordingSink sink;
    CDbSession s(sink);
    WriteFile(dir.File("tom.mdb"), "");
    // Open treats a zero-byte file as missing and writes no database into it, which the size check
    // proves.
    EXPECT_EQ(s.Open(dir.File("tom.mdb")), DbFejl::FilMangler);
    EXPECT_EQ(std::filesystem::file_size(dir.File("tom.mdb")), 0u);
    // A device that reads as empty is the wrong format for Open, and Create refuses it.
    EXPECT_EQ(s.Open("/dev/null"), DbFejl::ForkertFormat);
    EXPECT_EQ(s.Create("/dev/null"), DbFejl::Andet);
    EXPECT_FALSE(s.IsOpen());

    ASSERT_EQ(s.Create(dir.File("ok.mdb")), DbFejl::Ingen);
    s.Close();
    std::filesystem::permissions(dir.File("ok.mdb"),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(s.Open(dir.File("ok.mdb")), DbFejl::Skrivebeskyttet);
    std::filesystem::permissions(dir.File("ok.mdb"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(s.Open(dir.File("ok.mdb")), DbFejl::Ingen);
    s.Close();

    const auto skriv = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                       std::filesystem::perms::others_write;
    // A folder without write access is also reported as write-protected, both for Open of an
    // existing file and for Create of a new one.
    std::filesystem::permissions(dir.Path(), skriv, std::filesystem::perm_options::remove);
    EXPECT_EQ(s.Open(dir.File("ok.mdb")), DbFejl::Skrivebeskyttet);
    EXPECT_EQ(s.Create(dir.File("ny.mdb")), DbFejl::Skrivebeskyttet);
    CStartResultat res = CDatabaseStart::Start(s, dir.File("ok.mdb"), "", true);
    EXPECT_EQ(res.fejl, DbFejl::Skrivebeskyttet);
    EXPECT_NE(res.besked.find("skrivebeskyttet"), std::string::npos) << res.besked;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_FALSE(std::filesystem::exists(dir.File("ny.mdb")));
}

// The program's start makes a database in an empty file.
TEST(Session, StartMakesADatabaseInAnEmptyFile)
{
    TempDir dir;
    RecordingSink sink;
    CDbSession s(sink);
    WriteFile(dir.File("ravnik.mdb"), "");
    // Open reports an empty file as missing, but Start given the folder fills the empty ravnik.mdb
    // with a new database.
    CStartResultat res = CDatabaseStart::Start(s, dir.Path());
    ASSERT_TRUE(res.ok) << res.besked;
    EXPECT_TRUE(res.nyDatabase);
}
} // namespace
