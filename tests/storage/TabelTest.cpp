/*
 * Checks how the table classes behave on a missing table or row, a failing or locked statement,
 * NULL text and text full of SQL punctuation, and how nested transactions roll back. Each test
 * looks at the recording sink to tell quiet outcomes from reported ones.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <gtest/gtest.h>

namespace {
TEST(Tabel, MissingTableIsRecreatedSilentlyWithItsDefaults)
{
    TestDb db;
    db.session.Db().Exec("DROP TABLE gruppe");
    CGruppeTabel grp(db.session);
    // Constructing CGruppeTabel after the drop gives back all 13 default groups without any
    // message.
    EXPECT_EQ(grp.AllCommonGroups().size(), 13u);
    EXPECT_TRUE(db.sink.entries.empty());
}

TEST(Tabel, ReadOfAMissingRowIsQuietAndFalse)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    CFirma f;
    // Id 4711 is not in the fresh database, so Read returns false and reports nothing.
    EXPECT_FALSE(firma.Read(4711, f));
    EXPECT_TRUE(db.sink.entries.empty());
}

TEST(Tabel, SaveOfADeletedRowChangesNothing)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    long id = firma.CreateNew();
    ASSERT_GT(id, 0);
    ASSERT_EQ(firma.Delete(id), 1);
    CFirma f;
    f.id = id;
    f.navn = "Genopstået";
    // Save with false after the delete does not insert the row again, so Save returns false and
    // the table stays empty.
    EXPECT_FALSE(firma.Save(f, false));
    EXPECT_EQ(firma.CountAll(), 0);
    EXPECT_TRUE(db.sink.entries.empty());
}

TEST(Tabel, FailedStatementNamesTheTableObjectAndTheStatement)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    // ExecuteSql returns -1 and raises one warning. The warning names the table object firma even
    // though the statement touches another table.
    EXPECT_EQ(firma.ExecuteSql("delete from nosuchtable where id = 1"), -1);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(db.sink.entries[0].text,
              "Tabellen firma er låst eller fejl i SQL sætning: delete from nosuchtable where id = 1!");
}

TEST(Tabel, WriteLockOfAnotherProgramGivesTheStatementMessage)
{
    KVEDRA_KUN_FIL();
    TestDb db;
    DbConnection holder;
    ASSERT_EQ(holder.Open(db.path, 2), 0);
    // BEGIN IMMEDIATE takes the write lock and the transaction stays open, so the delete below
    // cannot write. The lock gives the same message as a bad statement.
    ASSERT_EQ(holder.Exec("BEGIN IMMEDIATE; UPDATE firma SET navn = navn"), 0);
    CFirmaTabel firma(db.session);
    EXPECT_EQ(firma.ExecuteSql("delete from firma where id = 1"), -1);
    EXPECT_EQ(db.sink.Texts(), std::vector<std::string>{
                                   "Tabellen firma er låst eller fejl i SQL sætning: delete from firma where id = 1!"});
    holder.Exec("ROLLBACK");
    // Once ROLLBACK releases the lock, the same delete returns 1.
    EXPECT_EQ(firma.ExecuteSql("delete from firma where id = 1"), 1);
}

TEST(Tabel, TableThatCannotBeMadeGivesTheCreationAndLayoutMessages)
{
    TestDb db;
    // A foreign object holding the name of the asset table's index blocks its creation.
    ASSERT_EQ(db.session.Db().Exec("DROP TABLE aktiv; CREATE TABLE aktiv_firmaid (x INTEGER)"), 0);
    CAktivTabel aktiv(db.session);
    CAktiv a;
    EXPECT_FALSE(aktiv.Load(1, a));
    // Not a lock: the table cannot be read at all.
    EXPECT_EQ(db.sink.Texts(),
              (std::vector<std::string>{"Couldn't create fields in new table!",
                                        "Tabellen aktiv kan ikke læses: dens opbygning er beskadiget!"}));
    ASSERT_EQ(db.sink.entries.size(), 2u);
    // The creation message comes first with no icon, then the layout message with a warning.
    EXPECT_EQ(db.sink.entries[0].icon, MessageIcon::None);
    EXPECT_EQ(db.sink.entries[1].icon, MessageIcon::Warning);
    // The incomplete table is not left behind.
    EXPECT_EQ(db.Count("SELECT count(*) FROM sqlite_master WHERE name = 'aktiv'"), 0);
}

TEST(Tabel, NullTextReadsAsEmpty)
{
    TestDb db;
    // NULL in navn and txt reads back as empty strings, while regnskabsmd is read as usual.
    db.session.Db().Exec("INSERT INTO firma (navn, regnskabsmd, txt) VALUES (NULL, 6, NULL)");
    CFirmaTabel firma(db.session);
    CFirma f;
    ASSERT_TRUE(firma.Read(1, f));
    EXPECT_EQ(f.navn, "");
    EXPECT_EQ(f.txt, "");
    EXPECT_EQ(f.regnskabsmd, 6);
}

TEST(Tabel, UserTextIsNeverPartOfTheStatement)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    CFirma f;
    // The name mixes quotes, a semicolon, a second statement and a comment marker. It comes back
    // unchanged and aktiv still exists, so it was bound as a value.
    f.navn = "O'Brien \"&\" Co; drop table aktiv; --";
    ASSERT_TRUE(firma.Save(f, true));
    CFirma back;
    ASSERT_TRUE(firma.Newest(back));
    EXPECT_EQ(back.navn, f.navn);
    EXPECT_TRUE(db.session.Db().TabelFindes("aktiv"));
}
// Stores inside a larger transaction are savepoints: one that fails takes back
// its own writes and those of the stores inside it, nothing of its neighbours'.
TEST(Tabel, ANestedStoreThatFailsTakesBackOnlyItsOwnWrites)
{
    TestDb db;
    DbConnection& c = db.session.Db();
    auto ny = [&](const char* navn) {
        DbStatement st(c, "INSERT INTO firma (navn) VALUES (?)");
        ASSERT_TRUE(st.Ok());
        ASSERT_EQ(st.BindAll({FraTekst(navn)}), 0);
        ASSERT_EQ(st.Step(), 101);
    };
    // The outer transaction runs twice, so a second round must work after the rollback inside the
    // first. Each committed name ends up with two rows.
    for (int gang = 0; gang < 2; ++gang) {
        DbTransaction ydre(c);
        ny("A");
        {
            DbTransaction en(c);
            ny("B");
            EXPECT_TRUE(en.Commit());
        }
        {
            // tre commits inside to, but to ends without a commit, so D is taken back with C. B
            // and E stay.
            DbTransaction to(c);
            ny("C");
            DbTransaction tre(c);
            ny("D");
            EXPECT_TRUE(tre.Commit());
        } // "to" ends without a commit
        {
            DbTransaction fire(c);
            ny("E");
            EXPECT_TRUE(fire.Commit());
        }
        EXPECT_TRUE(ydre.Commit());
    }
    for (const char* navn : {"A", "B", "E"})
        EXPECT_EQ(db.Count(std::string("SELECT count(*) FROM firma WHERE navn = '") + navn + "'"), 2) << navn;
    for (const char* navn : {"C", "D"})
        EXPECT_EQ(db.Count(std::string("SELECT count(*) FROM firma WHERE navn = '") + navn + "'"), 0) << navn;
}

} // namespace
