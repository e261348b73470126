/*
 * Checks the database connection choice against libpq itself: the URI built from the server fields
 * is parsed back with PQconninfoParse and compared field by field, so escaping is judged by what
 * libpq actually reads rather than by a fixed string. Other tests cover the exact text of a plain
 * URI and its display form, a save and load round trip through the text file, fallback to defaults
 * for unreadable or unknown lines, and the message Mangel gives for each missing or invalid field.
 */
#include "settings/CDatabaseValg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <map>

namespace {
// What libpq itself reads out of an address.
std::map<std::string, std::string> LibpqLaeser(const std::string& uri)
{
    // On failure libpq points fejl at a message it allocated, which must be released with
    // PQfreemem.
    char* fejl = nullptr;
    PQconninfoOption* valg = PQconninfoParse(uri.c_str(), &fejl);
    std::map<std::string, std::string> ud;
    // A parse failure leaves only the key "fejl" in the map, which the test checks before it reads
    // any field.
    if (!valg) {
        ud["fejl"] = fejl ? fejl : "?";
        PQfreemem(fejl);
        return ud;
    }
    // The option array ends at the entry whose keyword is null; options that were not given have a
    // null val and stay out of the map, so count() tells whether a field appeared at all.
    for (PQconninfoOption* o = valg; o->keyword; ++o)
        if (o->val)
            ud[o->keyword] = o->val;
    // The map holds its own std::string copies, so the option array can be freed before returning.
    PQconninfoFree(valg);
    return ud;
}

struct UriTilfaelde {
    const char* navn;
    std::string vaert;
    int port;
    std::string database;
    std::string bruger;
    std::string ssl;
};

// Lets gtest name a failing case by its navn instead of dumping the struct's bytes.
void PrintTo(const UriTilfaelde& t, std::ostream* os)
{
    *os << t.navn;
}

class DatabaseUri : public ::testing::TestWithParam<UriTilfaelde> {};

// Whatever the names hold, libpq reads back exactly the fields typed, and
// nothing else: no password, no option smuggled in through a name.
TEST_P(DatabaseUri, LibpqLaeserFelterneTilbage)
{
    const UriTilfaelde& t = GetParam();
    CDatabaseValg v;
    v.art = CDatabaseValg::Art::Server;
    v.vaert = t.vaert;
    v.port = t.port;
    v.database = t.database;
    v.bruger = t.bruger;
    v.sslmode = t.ssl;
    // Every field must come back unchanged, so Uri must percent-escape any character libpq would
    // otherwise take as a separator, such as @, :, /, ?, & or #.
    const std::string uri = v.Uri();
    std::map<std::string, std::string> laest = LibpqLaeser(uri);
    ASSERT_EQ(laest.count("fejl"), 0u) << uri << ": " << laest["fejl"];
    EXPECT_EQ(laest["host"], t.vaert) << uri;
    EXPECT_EQ(laest["port"], std::to_string(t.port)) << uri;
    EXPECT_EQ(laest["dbname"], t.database) << uri;
    EXPECT_EQ(laest["sslmode"], t.ssl) << uri;
    // An empty user must leave user out of the URI entirely, not write it as an empty value.
    if (t.bruger.empty())
        EXPECT_EQ(laest.count("user"), 0u) << uri;
    else
        EXPECT_EQ(laest["user"], t.bruger) << uri;
    // No field ever sets these keys; the rows with "&password=" and "&options=" inside a name show
    // that escaping keeps them from appearing.
    EXPECT_EQ(laest.count("password"), 0u) << uri;
    EXPECT_EQ(laest.count("options"), 0u) << uri;
    EXPECT_EQ(laest.count("sslcert"), 0u) << uri;
}

// Each row carries characters with meaning in a URI, non-ASCII letters and spaces, a socket
// directory as host, an IPv6 address, or brackets, and every one must be read back verbatim.
INSTANTIATE_TEST_SUITE_P(
    Tilfaelde, DatabaseUri,
    ::testing::Values(UriTilfaelde{"Almindelig", "db.firma.dk", 5432, "kvedra", "revisor", "prefer"},
                      UriTilfaelde{"UdenBruger", "10.0.0.5", 6543, "kvedra", "", "require"},
                      UriTilfaelde{"SnabelaOgKolon", "db", 5432, "kvedra", "anne:x@firma.dk", "verify-full"},
                      UriTilfaelde{"AdgangskodeINavn", "db", 5432, "kvedra", "anne:hemmelig", "prefer"},
                      UriTilfaelde{"SkraastregOgSpoergsmaal", "db", 5432, "a/b?sslmode=disable#x", "u", "require"},
                      UriTilfaelde{"ProcentOgPlus", "db", 5432, "100%+rabat", "p%41", "prefer"},
                      UriTilfaelde{"OgTegnOgLig", "db", 5432, "kvedra&options=-csearch_path=x", "u&password=y",
                                   "disable"},
                      UriTilfaelde{"DanskeBogstaverOgMellemrum", "db", 5432, "Ærø Revision", "søren å", "prefer"},
                      UriTilfaelde{"SocketMappe", "/run/postgresql", 5432, "kvedra", "u", "prefer"},
                      UriTilfaelde{"SocketMappeMedMellemrum", "/tmp/min mappe", 41000, "kvedra", "u", "prefer"},
                      UriTilfaelde{"IPv6", "::1", 5432, "kvedra", "u", "prefer"},
                      UriTilfaelde{"IPv6Fuld", "fe80::1:2", 5433, "kvedra", "", "require"},
                      UriTilfaelde{"KantParenteser", "db", 5432, "[x]", "[u]", "prefer"}),
    [](const ::testing::TestParamInfo<UriTilfaelde>& i) { return std::string(i.param.navn); });

TEST(DatabaseValg, AdressenSerUdSomVentet)
{
    CDatabaseValg v;
    v.vaert = "db.firma.dk";
    v.database = "kvedra";
    v.bruger = "anne@firma";
    // Port and sslmode are left at their defaults yet are still spelled out as 5432 and prefer;
    // the @ in the user becomes %40 so it cannot end the user part, while Visning shows only host,
    // port and database.
    EXPECT_EQ(v.Uri(), "postgresql://anne%40firma@db.firma.dk:5432/kvedra?sslmode=prefer");
    EXPECT_EQ(v.Visning(), "db.firma.dk:5432/kvedra");
}

TEST(DatabaseValg, GemtOgLaestIgenErDetSamme)
{
    TempDir dir;
    CDatabaseValg v;
    v.art = CDatabaseValg::Art::Server;
    v.vaert = "/tmp/en mappe";
    v.port = 6000;
    // A newline and an equals sign in a value would break a line-per-key text file unless Save
    // escapes them and Load undoes it.
    v.database = "navn=med\nlinjeskift";
    v.bruger = "bruger#1 %41";
    v.sslmode = "verify-full";
    const std::string sti = dir.File(CDatabaseValg::kFilnavn);
    ASSERT_TRUE(v.Save(sti));
    EXPECT_EQ(CDatabaseValg::Load(sti), v);
    // The file keeps the server's fields also when the local file is chosen.
    v.art = CDatabaseValg::Art::Fil;
    ASSERT_TRUE(v.Save(sti));
    EXPECT_EQ(CDatabaseValg::Load(sti), v);
}

TEST(DatabaseValg, UlaeseligeLinjerGiverStandard)
{
    // A file that cannot be opened gives exactly a default-constructed value.
    EXPECT_EQ(CDatabaseValg::Load("/findes/ikke/database.conf"), CDatabaseValg());
    // Port 99999 is outside 1 to 65535 and allow is not an accepted mode, so both fall back to
    // their defaults; the password line, the unknown key and the line without an equals sign are
    // skipped.
    const CDatabaseValg v = CDatabaseValg::FraTekst("type=server\nhost=db\ndatabase=k\nport=99999\nsslmode=allow\n"
                                                    "password=hemmelig\nukendt=1\nuden lighedstegn\n");
    EXPECT_EQ(v.art, CDatabaseValg::Art::Server);
    EXPECT_EQ(v.port, CDatabaseValg::kStandardPort);
    EXPECT_EQ(v.sslmode, CDatabaseValg::kStandardSsl);
    // A password read from the file is never kept, so it never reaches the text written back.
    EXPECT_EQ(v.TilTekst().find("hemmelig"), std::string::npos);
    // A server without a database name cannot be opened: the file is.
    EXPECT_EQ(CDatabaseValg::FraTekst("type=server\nhost=db\n").art, CDatabaseValg::Art::Fil);
}

TEST(DatabaseValg, MangelNavngiverFeltet)
{
    CDatabaseValg v;
    v.vaert = "db";
    v.database = "k";
    EXPECT_EQ(v.Mangel(), "");
    // Each row clears one of the three checked fields on a copy of a valid choice and expects that
    // field's own message; port 0 stands for a port outside 1 to 65535.
    for (auto [felt, forventet] :
         std::vector<std::pair<int, std::string>>{{0, "Skriv navnet eller adressen på databaseserveren."},
                                                  {1, "Skriv navnet på databasen."},
                                                  {2, "Porten skal være et tal fra 1 til 65535."}}) {
        CDatabaseValg m = v;
        if (felt == 0)
            m.vaert.clear();
        else if (felt == 1)
            m.database.clear();
        else
            m.port = 0;
        EXPECT_EQ(m.Mangel(), forventet);
    }
}
} // namespace
