#include "base/CUdFil.h"
#include "companies/CFirmaTabel.h"
#include "storage/Sikkerhedskopi.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {
// The name of company id in the database at path, opened as this program opens it.
std::string FirmaNavn(const std::string& path, long id)
{
    RecordingSink sink;
    CDbSession s(sink);
    if (s.Open(path) != DbFejl::Ingen)
        return "(kan ikke åbnes)";
    CFirmaTabel firmaer(s);
    CFirma f;
    return firmaer.Read(id, f) ? f.navn : "(intet firma)";
}

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firmaer(db.session);
        id = firmaer.CreateNew();
        ASSERT_GT(id, 0);
    }
    TestDb db;
    TempDir ud;
    long id = 0;
};

// Another program has committed a change that is still only in the log, and has begun
// one it has not committed: the copy holds the first and not the second, by itself.
TEST_F(BackupTest, CopyHoldsEveryCommittedChangeWhileAnotherProgramWrites)
{
    KVEDRA_KUN_FIL();
    DbConnection andet;
    ASSERT_EQ(andet.Open(db.path, 2 /* READWRITE */), 0);
    ASSERT_EQ(
        andet.Exec("PRAGMA wal_autocheckpoint = 0; UPDATE firma SET navn = 'Gemt' WHERE id = " + std::to_string(id)),
        0);
    ASSERT_EQ(andet.Exec("BEGIN; UPDATE firma SET navn = 'Ikke gemt' WHERE id = " + std::to_string(id)), 0);

    const std::string kopi = ud.File("kopi.mdb");
    const KopiResultat res = Sikkerhedskopier(db.session, kopi, false);
    ASSERT_TRUE(res.Ok()) << res.besked;
    andet.Exec("ROLLBACK");
    andet.Close();
    // The copy alone, without a log beside it or a temporary file left.
    using std::filesystem::directory_iterator;
    EXPECT_EQ(std::distance(directory_iterator(ud.Path()), directory_iterator()), 1);
    EXPECT_EQ(FirmaNavn(kopi, id), "Gemt");
}

TEST_F(BackupTest, ReplacesAFileOnlyWithLeaveAndNeverTheDatabase)
{
    KVEDRA_KUN_FIL();
    const std::string kopi = ud.File("kopi.mdb");
    WriteFile(kopi, "gammel");
    KopiResultat res = Sikkerhedskopier(db.session, kopi, false);
    EXPECT_EQ(res.fejl, KopiFejl::FindesAllerede);
    EXPECT_EQ(res.besked, "Filen " + kopi + " findes allerede.");
    EXPECT_EQ(ReadFile(kopi), "gammel");

    res = Sikkerhedskopier(db.session, kopi, true);
    ASSERT_TRUE(res.Ok()) << res.besked;
    EXPECT_EQ(FirmaNavn(kopi, id), "Nyt firma");

    const std::string foer = ReadFile(db.path);
    for (const std::string& sti : {db.path, db.path + "-wal"}) {
        res = Sikkerhedskopier(db.session, sti, true);
        EXPECT_EQ(res.fejl, KopiFejl::SammeFil) << sti;
    }
    EXPECT_EQ(ReadFile(db.path), foer);

    res = Sikkerhedskopier(db.session, ud.File("findes/ikke.mdb"), false);
    EXPECT_EQ(res.fejl, KopiFejl::KanIkkeSkrives);
    EXPECT_EQ(res.besked, "Sikkerhedskopien " + ud.File("findes/ikke.mdb") + " kan ikke skrives (mappen findes ikke).");
}

// The desktop program stores edit by edit: after a store the database file alone, copied
// while the program still has it open, holds the change.
TEST_F(BackupTest, AfterADesktopStoreTheFileAloneHoldsTheChange)
{
    KVEDRA_KUN_FIL();
    db.session.SetSkrivning(Skrivning::Hver);
    EXPECT_EQ(db.Scalar("PRAGMA synchronous"), "2"); // FULL
    CFirmaTabel firmaer(db.session);
    CFirma f;
    ASSERT_TRUE(firmaer.Read(id, f));
    f.navn = "Efter redigering";
    ASSERT_TRUE(firmaer.Save(f, false));

    const std::string kopi = ud.File("ravnik.mdb");
    std::filesystem::copy_file(db.path, kopi);
    EXPECT_EQ(FirmaNavn(kopi, id), "Efter redigering");
}
} // namespace

namespace {
// A disk that fills as the copy is synced: the earlier copy stays whole, nothing else is
// left beside it (neither the new copy nor its journal), and the reason is given.
TEST_F(BackupTest, AFullDiskLeavesTheEarlierCopyWhole)
{
    KVEDRA_KUN_FIL();
    const std::string kopi = ud.File("kopi.mdb");
    WriteFile(kopi, "den gode kopi fra i går");
    CUdFil::SaetIndgreb([](CUdFil::Trin t) { return t == CUdFil::Trin::Synk ? ENOSPC : 0; });
    const KopiResultat res = Sikkerhedskopier(db.session, kopi, true);
    CUdFil::SaetIndgreb(nullptr);
    EXPECT_EQ(res.fejl, KopiFejl::KanIkkeSkrives);
    EXPECT_EQ(res.besked, "Sikkerhedskopien " + kopi + " kan ikke skrives (disken er fuld).");
    EXPECT_EQ(ReadFile(kopi), "den gode kopi fra i går");
    using std::filesystem::directory_iterator;
    EXPECT_EQ(std::distance(directory_iterator(ud.Path()), directory_iterator()), 1);
}
} // namespace
