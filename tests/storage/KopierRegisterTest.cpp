#include "storage/KopierRegister.h"
#include "reports/ReportFixture.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace {
using Raekker = std::vector<std::vector<DbValue>>;

std::string Smaa(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Every row of every table of the database, in id order, its fields in name order.
std::map<std::string, Raekker> Indhold(DbConnection& db)
{
    std::map<std::string, Raekker> indhold;
    for (const std::string& t : db.Tabeller()) {
        if (t == "sqlite_sequence")
            continue;
        std::vector<std::string> felter = db.Felter(t);
        for (std::string& f : felter)
            f = Smaa(f);
        std::sort(felter.begin(), felter.end());
        std::string sql;
        for (const std::string& f : felter)
            sql += (sql.empty() ? "SELECT \"" : ", \"") + f + "\"";
        DbStatement st(db, sql + " FROM \"" + t + "\" ORDER BY id");
        Raekker& raekker = indhold[t];
        while (st.Step() == 100) {
            raekker.emplace_back();
            for (int i = 0; i < static_cast<int>(felter.size()); ++i)
                raekker.back().push_back(st.Column(i));
        }
    }
    return indhold;
}

long Antal(DbConnection& db, const std::string& sql)
{
    DbStatement st(db, sql);
    return st.Step() == 100 ? static_cast<long>(DbLong(st.Column(0))) : -1;
}

// A new database, on a file or in a schema of the test server, made as the
// program makes one.
struct NyDatabase {
    explicit NyDatabase(bool server) : session(sink)
    {
        if (server) {
            schema = std::make_unique<TestSchema>();
            sti = schema->Adresse();
        } else {
            sti = dir.File("maal.mdb");
        }
        EXPECT_TRUE(CDatabaseStart::Start(session, sti, "", true).ok);
    }
    DbConnection& Db() { return session.Db(); }
    TempDir dir;
    std::unique_ptr<TestSchema> schema;
    std::string sti;
    RecordingSink sink;
    CDbSession session;
};

// The source, a database file: the asset list's company with its tax years,
// and values that only a copy bit for bit keeps (thirds, Danish letters, a
// text beside a number), and a tax table of the earlier layout as the start
// keeps it. A server is a source in the round trip file, server, file.
class KopierRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbConnection& db = kilde.Db();
        ASSERT_EQ(db.Exec(ReportFixtureSql("book_and_tax_assets")), 0) << db.LastError();
        ASSERT_EQ(db.Exec("INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (17, 'Æblegården ApS', 6, '')"), 0);
        DbStatement tidl(db, "INSERT INTO tidl_afskriv (aktivid, aar, afskriv) VALUES (?, ?, ?)");
        ASSERT_TRUE(tidl.Ok());
        tidl.BindAll({FraLong(1), FraLong(2004), FraDouble(1.0 / 3.0)});
        ASSERT_EQ(tidl.Step(), 101) << db.LastError();
        ASSERT_EQ(db.Exec("INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (17, 7, 0, '1220')"), 0)
            << db.LastError();
        ASSERT_EQ(db.Exec("CREATE TABLE skat_foer_saldo (id INTEGER PRIMARY KEY AUTOINCREMENT, aktivid INTEGER, "
                          "aar INTEGER, afskriv REAL, regulertxt TEXT)"),
                  0);
        DbStatement gammel(db, "INSERT INTO skat_foer_saldo (id, aktivid, aar, afskriv, regulertxt) VALUES (?, ?, ?, "
                               "?, ?)");
        gammel.BindAll({FraLong(40), FraLong(1), FraLong(2003), FraDouble(0.1 + 0.2), FraTekst("ændret ½")});
        ASSERT_EQ(gammel.Step(), 101) << db.LastError();
    }

    // The targets a copy is tried on: a file, and a server when the tests have one.
    static std::vector<bool> Maal()
    {
        return TestServer().empty() ? std::vector<bool>{false} : std::vector<bool>{false, true};
    }

    NyDatabase kilde{false};
};

TEST_F(KopierRegisterTest, TargetHoldsEveryRowWithItsIdAndValue)
{
    const std::map<std::string, Raekker> original = Indhold(kilde.Db());
    ASSERT_EQ(original.count("skat_foer_saldo"), 1u);
    ASSERT_FALSE(original.at("afskriv").empty());
    for (bool server : Maal()) {
        SCOPED_TRACE(server ? "server" : "fil");
        NyDatabase maal(server);
        std::map<std::string, long> fremgang;
        const RegisterKopiResultat res =
            KopierRegister(kilde.Db(), maal.Db(), false, [&](const std::string& t, long n) { fremgang[t] = n; });
        ASSERT_TRUE(res.Ok()) << res.besked;
        EXPECT_EQ(Indhold(maal.Db()), original);
        EXPECT_EQ(fremgang.size(), original.size());
        EXPECT_EQ(fremgang["afskriv"], static_cast<long>(original.at("afskriv").size()));
        ASSERT_EQ(res.tabeller.size(), 10u);
        for (const RegisterKopiTabel& t : res.tabeller)
            EXPECT_EQ(t.raekker, static_cast<long>(original.at(t.navn).size())) << t.navn;
        if (server) {
            // And back from the server into a file of its own.
            NyDatabase tilbage(false);
            const RegisterKopiResultat retur = KopierRegister(maal.Db(), tilbage.Db(), false);
            ASSERT_TRUE(retur.Ok()) << retur.besked;
            EXPECT_EQ(Indhold(tilbage.Db()), original);
            DbConnection samme;
            ASSERT_EQ(samme.OpenServer(maal.sti), 0);
            EXPECT_EQ(KopierRegister(samme, maal.Db(), true).fejl, RegisterKopiFejl::SammeDatabase);
        }

        // New rows take ids past the copied ones.
        ASSERT_EQ(maal.Db().Exec("INSERT INTO firma (navn, regnskabsmd, txt) VALUES ('Ny', 0, '')"), 0);
        EXPECT_GT(maal.Db().LastInsertId(), 17);
        DbStatement ny(maal.Db(), "INSERT INTO skat_foer_saldo (aktivid) VALUES (?)");
        ny.Bind(1, FraLong(1));
        ASSERT_EQ(ny.Step(), 101) << maal.Db().LastError();
        EXPECT_GT(maal.Db().LastInsertId(), 40);
    }
}

TEST_F(KopierRegisterTest, TargetHoldingARegisterIsReplacedOnlyWhenAsked)
{
    DbConnection& db = kilde.Db();
    NyDatabase maal(false);
    ASSERT_TRUE(KopierRegister(db, maal.Db(), false).Ok());

    // The source loses an asset and its tax years; the target still holds them.
    ASSERT_EQ(db.Exec("DELETE FROM skat WHERE aktivid = 1; DELETE FROM aktiv WHERE id = 1"), 0);
    const RegisterKopiResultat afvist = KopierRegister(db, maal.Db(), false);
    EXPECT_EQ(afvist.fejl, RegisterKopiFejl::MaalIkkeTomt);
    EXPECT_EQ(afvist.besked.rfind("Målet indeholder allerede et register", 0), 0u) << afvist.besked;
    EXPECT_EQ(Antal(maal.Db(), "SELECT count(*) FROM aktiv WHERE id = 1"), 1);

    const RegisterKopiResultat erstattet = KopierRegister(db, maal.Db(), true);
    ASSERT_TRUE(erstattet.Ok()) << erstattet.besked;
    EXPECT_EQ(Indhold(maal.Db()), Indhold(db));
}

// The target changes or refuses what is written into it (as a faulty disk or a
// rule of the server might): the check or the write says so, and nothing of
// the copy stays.
TEST_F(KopierRegisterTest, FailedCheckOrWriteLeavesTargetAsItWas)
{
    struct Raekke {
        const char* navn;
        const char* tabel;
        const char* udloeser;
        RegisterKopiFejl fejl;
        const char* besked;
    };
    const Raekke raekker[] = {
        {"AnotherSum", "skat", "UPDATE skat SET afskriv = afskriv + 0.01 WHERE id = new.id", RegisterKopiFejl::Kontrol,
         "Kontrollen efter kopieringen fandt en anden sum af feltet afskriv i tabellen skat i målet (1"},
        {"RowLost", "aktion", "DELETE FROM aktion WHERE id = new.id", RegisterKopiFejl::Kontrol,
         "Kontrollen efter kopieringen fandt 0 rækker i tabellen aktion i målet mod 9 i kilden. Intet er kopieret."},
        {"WriteRefused", "afskriv", "SELECT RAISE(ABORT, 'nej') WHERE new.id = 5", RegisterKopiFejl::Database,
         "En af rækkerne med id 1 til 13 i tabellen afskriv kan ikke skrives i målet: "},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.navn);
        NyDatabase maal(false);
        ASSERT_EQ(maal.Db().Exec(std::string("CREATE TRIGGER fejl AFTER INSERT ON ") + r.tabel + " BEGIN " +
                                 r.udloeser + "; END"),
                  0);
        const std::map<std::string, Raekker> foer = Indhold(maal.Db());
        const RegisterKopiResultat res = KopierRegister(kilde.Db(), maal.Db(), false);
        EXPECT_EQ(res.fejl, r.fejl);
        EXPECT_EQ(res.besked.rfind(r.besked, 0), 0u) << res.besked;
        EXPECT_EQ(Indhold(maal.Db()), foer);
        EXPECT_FALSE(maal.Db().ITransaktion());
    }
}

TEST_F(KopierRegisterTest, SourceOfAnEarlierLayoutOrTheTargetItselfIsRefused)
{
    {
        DbConnection samme;
        ASSERT_EQ(samme.Open(kilde.sti, 2), 0);
        const RegisterKopiResultat res = KopierRegister(kilde.Db(), samme, true);
        EXPECT_EQ(res.fejl, RegisterKopiFejl::SammeDatabase);
        EXPECT_EQ(res.besked, "Kilden og målet er den samme database.");
    }
    EXPECT_GT(Antal(kilde.Db(), "SELECT count(*) FROM aktiv"), 0);

    ASSERT_EQ(kilde.Db().Exec("DROP INDEX aktion_aktivid_tid; ALTER TABLE aktion DROP COLUMN bBevarLevetid"), 0);
    NyDatabase maal(false);
    const RegisterKopiResultat res = KopierRegister(kilde.Db(), maal.Db(), false);
    EXPECT_EQ(res.fejl, RegisterKopiFejl::KildeFormat);
    EXPECT_EQ(Smaa(res.besked),
              "tabellen aktion i kilden har ikke det aktuelle format (feltet bbevarlevetid mangler).");
    EXPECT_EQ(Antal(maal.Db(), "SELECT count(*) FROM aktiv"), 0);
}
} // namespace
