#include "storage/Db.h"
#include "storage/DbAendring.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

TEST(LaesAendring, ReadsTheFivePartsOfANotification)
{
    struct Tilfaelde {
        const char* tekst;
        bool gyldig;
        const char* tabel;
        long noegle;
        long firma;
        const char* handling;
        const char* bruger;
    };
    const Tilfaelde tilfaelde[] = {
        {"aktiv|5|1|aendret|anna", true, "aktiv", 5, 1, "aendret", "anna"},
        {"gruppe|7|-1|ny|bo", true, "gruppe", 7, -1, "ny", "bo"},
        {"aktiver|-1|3|mange|revisor", true, "aktiver", -1, 3, "mange", "revisor"},
        // A role's name may hold a bar; it is the rest of the text.
        {"firma|2|2|slettet|a|b", true, "firma", 2, 2, "slettet", "a|b"},
        {"firma|2|2|slettet|", true, "firma", 2, 2, "slettet", ""},
        {"", false, "", 0, 0, "", ""},
        {"aktiv|5|1|aendret", false, "", 0, 0, "", ""},
        {"aktiv|x|1|aendret|anna", false, "", 0, 0, "", ""},
        {"aktiv|5|1x|aendret|anna", false, "", 0, 0, "", ""},
        {"|5|1|aendret|anna", false, "", 0, 0, "", ""},
        {"aktiv|5|1||anna", false, "", 0, 0, "", ""},
    };
    for (const Tilfaelde& t : tilfaelde) {
        const std::optional<DbAendring> a = LaesAendring(t.tekst);
        ASSERT_EQ(a.has_value(), t.gyldig) << t.tekst;
        if (!a)
            continue;
        EXPECT_EQ(a->tabel, t.tabel) << t.tekst;
        EXPECT_EQ(a->noegle, t.noegle) << t.tekst;
        EXPECT_EQ(a->firmaId, t.firma) << t.tekst;
        EXPECT_EQ(a->handling, t.handling) << t.tekst;
        EXPECT_EQ(a->bruger, t.bruger) << t.tekst;
    }
}

TEST(SamlUdmeldinger, EachRecordOnceAndABurstOfAssetsAsOne)
{
    using U = Udmelding;
    const std::vector<DbAendring> aendringer = {
        {"aktiv", 5, 1, "aendret", "anna"}, {"skat", 5, 1, "aendret", "bo"},  {"aktiv", 6, 1, "ny", "anna"},
        {"firma", 1, 1, "aendret", "anna"}, {"firma", 1, 1, "aendret", "bo"}, {"gruppe", 9, -1, "slettet", "bo"},
        {"konto", 2, 2, "aendret", "bo"},   {"aktiv", 8, 2, "slettet", "bo"}, {"firma", 4, 4, "ny", "bo"},
        {"ukendt", 1, 1, "aendret", "bo"},  {"aktiv", 5, 1, "flyttet", "bo"},
    };
    const std::vector<Udmelding> forventet = {
        {U::AktivAendret, 1, 5, "bo"},     {U::AktivOprettet, 1, 6, "anna"}, {U::FirmaAendret, 1, -1, "bo"},
        {U::GrupperAendret, -1, -1, "bo"}, {U::GrupperAendret, 2, -1, "bo"}, {U::AktivSlettet, 2, 8, "bo"},
        {U::FirmaOprettet, 4, -1, "bo"},
    };
    EXPECT_EQ(SamlUdmeldinger(aendringer), forventet);

    // An import of many assets into company 3 while one asset of company 1 changes.
    std::vector<DbAendring> import;
    for (long id = 100; id < 100 + 1000; ++id)
        import.push_back({"aktiv", id, 3, "ny", "bo"});
    import.push_back({"aktiv", 5, 1, "aendret", "anna"});
    for (long id = 100; id < 100 + 1000; ++id)
        import.push_back({"skat", id, 3, "ny", "bo"});
    const std::vector<Udmelding> samlet = {{U::AktiverAendret, 3, -1, "bo"}, {U::AktivAendret, 1, 5, "anna"}};
    EXPECT_EQ(SamlUdmeldinger(import), samlet);

    // Up to the limit each asset is its own announcement; the store's own
    // "many" makes the company's assets one at once.
    std::vector<DbAendring> faa;
    for (long id = 1; id <= static_cast<long>(kMangeAktiver); ++id)
        faa.push_back({"aktiv", id, 3, "aendret", "bo"});
    EXPECT_EQ(SamlUdmeldinger(faa).size(), kMangeAktiver);
    faa.push_back({"aktiver", -1, 3, "mange", "bo"});
    EXPECT_EQ(SamlUdmeldinger(faa), (std::vector<Udmelding>{{U::AktiverAendret, 3, -1, "bo"}}));
}

TEST(Aendringer, AFileHasNothingToListenTo)
{
    DbConnection db;
    ASSERT_EQ(db.Open(":memory:", 6 /* read-write, create */), 0);
    EXPECT_FALSE(db.LytEfterAendringer());
    EXPECT_EQ(db.AendringsSokkel(), -1);
    EXPECT_TRUE(db.NyeAendringer().empty());
}

namespace {
// A notification of this test's own, told from those of tests running beside it.
std::string Tekst(long noegle)
{
    return "aktiv|" + std::to_string(noegle) + "|" + std::to_string(getpid()) + "|aendret|anna";
}

void Send(DbConnection& db, long noegle)
{
    ASSERT_EQ(db.Exec("select pg_notify('kvedra:' || md5(current_schema()), '" + Tekst(noegle) + "')"), 0)
        << db.LastError();
}

// The keys of this test's notifications that have reached db, waiting up to
// two seconds for the one wanted (0: just what has come after a moment).
std::vector<long> Modtaget(DbConnection& db, long vent)
{
    std::vector<long> noegler;
    const auto slut = std::chrono::steady_clock::now() + std::chrono::seconds(vent ? 2 : 0);
    bool fundet = false;
    do {
        pollfd p{db.AendringsSokkel(), POLLIN, 0};
        if (p.fd >= 0)
            poll(&p, 1, vent ? 100 : 200);
        for (const DbAendring& a : db.NyeAendringer()) {
            if (a.firmaId != getpid())
                continue;
            noegler.push_back(a.noegle);
            fundet = fundet || a.noegle == vent;
        }
    } while (vent && !fundet && std::chrono::steady_clock::now() < slut);
    return noegler;
}
} // namespace

TEST(Aendringer, ACommittedStoreReachesTheOtherConnectionOnly)
{
    if (TestServer().empty())
        GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
    DbConnection a, b;
    ASSERT_EQ(a.OpenServer(TestServer()), 0) << a.LastError();
    ASSERT_EQ(b.OpenServer(TestServer()), 0) << b.LastError();
    ASSERT_TRUE(a.LytEfterAendringer()) << a.LastError();
    ASSERT_TRUE(b.LytEfterAendringer()) << b.LastError();
    EXPECT_GE(b.AendringsSokkel(), 0);

    {
        DbTransaction tx(a);
        Send(a, 1);
        tx.Rollback();
    }
    {
        DbTransaction tx(a);
        Send(a, 2);
        ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(Modtaget(b, 2), std::vector<long>{2});
    // The sender hears nothing of its own.
    EXPECT_TRUE(Modtaget(a, 0).empty());

    // While b's own transaction is open it reads nothing; what came meanwhile
    // waits for its end.
    {
        DbTransaction tx(b);
        ASSERT_EQ(b.Exec("select 1"), 0);
        Send(a, 3);
        EXPECT_TRUE(Modtaget(b, 0).empty());
        ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(Modtaget(b, 3), std::vector<long>{3});
}

TEST(Aendringer, AConnectionMadeAnewListensAgain)
{
    if (TestServer().empty())
        GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
    DbConnection a, b;
    ASSERT_EQ(a.OpenServer(TestServer()), 0) << a.LastError();
    ASSERT_EQ(b.OpenServer(TestServer()), 0) << b.LastError();
    ASSERT_TRUE(b.LytEfterAendringer()) << b.LastError();
    DbStatement pid(b, "select pg_backend_pid()");
    ASSERT_EQ(pid.Step(), 100);
    ASSERT_EQ(a.Exec("select pg_terminate_backend(" + DbText(pid.Column(0)) + ")"), 0) << a.LastError();
    pid.Finalize();

    // The loss is found by the next statement, and the one after connects anew.
    EXPECT_EQ(b.Exec("select 1"), kDbForbindelseTabt);
    EXPECT_EQ(b.AendringsSokkel(), -1);
    EXPECT_TRUE(b.NyeAendringer().empty());
    ASSERT_EQ(b.Exec("select 1"), 0) << b.LastError();
    Send(a, 4);
    EXPECT_EQ(Modtaget(b, 4), std::vector<long>{4});
}
