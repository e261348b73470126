#include "base/CUdFil.h"
#include "base/CsvTekst.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool Skriv(const std::string& sti, const std::string& indhold, const std::vector<std::string>& beskyttede = {},
           std::string* fejl = nullptr)
{
    std::string f;
    const bool ok = SkrivUdFil(sti, indhold, beskyttede, f);
    if (fejl)
        *fejl = f;
    return ok;
}

// The names in a folder, hidden ones included.
std::vector<std::string> Navne(const std::string& mappe)
{
    std::vector<std::string> navne;
    for (const auto& e : fs::directory_iterator(mappe))
        navne.push_back(e.path().filename().string());
    std::sort(navne.begin(), navne.end());
    return navne;
}

std::string Midlertidig(const std::string& mappe, const std::string& navn, long pid, int n)
{
    return mappe + "/" + CUdFil::MidlertidigPraefiks(navn) + std::to_string(pid) + "-" + std::to_string(n);
}

class UdFilTest : public ::testing::Test {
protected:
    void TearDown() override { CUdFil::SaetIndgreb(nullptr); }
    TempDir dir;
};

TEST_F(UdFilTest, WritesANewFileAndReplacesAnEarlierOneLeavingNothingElse)
{
    const std::string fil = dir.File("rapport.txt");
    ASSERT_TRUE(Skriv(fil, "første"));
    EXPECT_EQ(ReadFile(fil), "første");
    ::chmod(fil.c_str(), 0640);
    ASSERT_TRUE(Skriv(fil, "anden"));
    EXPECT_EQ(ReadFile(fil), "anden");
    struct stat st {};
    ASSERT_EQ(::stat(fil.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the new file keeps the earlier one's permissions";
    EXPECT_EQ(Navne(dir.Path()), std::vector<std::string>{"rapport.txt"});
}

// Whatever is not a regular file is refused and left exactly as it was.
TEST_F(UdFilTest, ATargetThatIsNoRegularFileIsRefusedAndUntouched)
{
    const std::string fifo = dir.File("kanal");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string enhed = dir.File("enhed");
    const bool harEnhed = ::mknod(enhed.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    const std::string link = dir.File("link");
    ASSERT_EQ(::symlink(dir.File("findes-ikke").c_str(), link.c_str()), 0);
    fs::create_directory(dir.File("mappe"));

    struct Raekke {
        std::string navn, sti, aarsag;
        mode_t art; // what must still stand there; 0 for the link
    };
    std::vector<Raekke> raekker = {
        {"pipe", fifo, "det er en navngiven pipe, ikke en almindelig fil", S_IFIFO},
        {"link to nothing", link, "det er et symbolsk link til noget, der ikke findes", 0},
        {"folder", dir.File("mappe"), "det er en mappe", S_IFDIR},
        {"folder with slash", dir.File("mappe") + "/", "det er en mappe", S_IFDIR},
    };
    if (harEnhed)
        raekker.push_back({"device", enhed, "det er en enhed, ikke en almindelig fil", S_IFCHR});
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.navn);
        std::string fejl;
        EXPECT_FALSE(Skriv(r.sti, "x", {}, &fejl));
        EXPECT_EQ(fejl, "Filen " + r.sti + " kan ikke skrives (" + r.aarsag + ").");
        struct stat st {};
        ASSERT_EQ(::lstat(r.sti.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, r.art == 0 ? S_IFLNK : r.art);
    }
    EXPECT_FALSE(fs::exists(dir.File("findes-ikke"))) << "the link's target is not made";
    EXPECT_EQ(Navne(dir.Path()).size(), harEnhed ? 4u : 3u) << "no temporary file is left";
    if (!harEnhed)
        GTEST_SKIP() << "mknod needs more rights here; the device case was left out";
}

// The protected files (the database and the files beside it), whatever path names them.
TEST_F(UdFilTest, TheProtectedFilesAreRefusedByEveryPathThatLeadsToThem)
{
    fs::create_directory(dir.File("data"));
    fs::create_directory(dir.File("andet"));
    const std::string db = dir.File("data/ravnik.mdb");
    WriteFile(db, "database");
    const std::vector<std::string> beskyttede = {db, db + "-wal", db + "-shm", db + "-journal"};
    ASSERT_EQ(::symlink(db.c_str(), dir.File("andet/link.csv").c_str()), 0);
    ASSERT_EQ(::link(db.c_str(), dir.File("andet/haardt.mdb").c_str()), 0);
    ASSERT_EQ(::symlink(dir.File("data").c_str(), dir.File("mappelink").c_str()), 0);

    for (const std::string& sti :
         {db, dir.File("andet/../data/ravnik.mdb"), dir.File("andet/link.csv"), dir.File("andet/haardt.mdb"),
          dir.File("mappelink/ravnik.mdb"), dir.File("andet/../data/ravnik.mdb-journal"),
          dir.File("mappelink/ravnik.mdb-wal")}) {
        SCOPED_TRACE(sti);
        std::string fejl;
        EXPECT_FALSE(Skriv(sti, "regneark", beskyttede, &fejl));
        EXPECT_EQ(fejl, "Filen " + sti + " kan ikke skrives (den hører til den åbne database).");
    }
    EXPECT_EQ(ReadFile(db), "database");
    EXPECT_FALSE(fs::exists(db + "-journal"));
    EXPECT_FALSE(fs::exists(db + "-wal"));
    EXPECT_EQ(Navne(dir.File("data")), std::vector<std::string>{"ravnik.mdb"});

    // The files of an open database are protected without being named.
    CUdFil::Beskyt(beskyttede);
    EXPECT_FALSE(Skriv(dir.File("andet/link.csv"), "regneark"));
    CUdFil::Frigiv(beskyttede);
    EXPECT_EQ(ReadFile(db), "database");
    EXPECT_TRUE(Skriv(dir.File("andet/ny.csv"), "regneark", beskyttede));
}

// A link to a regular file is followed: the file it points to gets the content, the link stays.
TEST_F(UdFilTest, ALinkToARegularFileReplacesTheFileItPointsTo)
{
    WriteFile(dir.File("rigtig.txt"), "gammel");
    ASSERT_EQ(::symlink("rigtig.txt", dir.File("link.txt").c_str()), 0);
    ASSERT_TRUE(Skriv(dir.File("link.txt"), "ny"));
    EXPECT_EQ(ReadFile(dir.File("rigtig.txt")), "ny");
    EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
}

// A link planted under the temporary name is passed over, never followed.
TEST_F(UdFilTest, ALinkPlantedAtTheTemporaryNameIsNotFollowed)
{
    const std::string offer = dir.File("offer.txt");
    WriteFile(offer, "må ikke røres");
    const std::string plantet = Midlertidig(dir.Path(), "ud.pdf", ::getpid(), 0);
    ASSERT_EQ(::symlink(offer.c_str(), plantet.c_str()), 0);
    ASSERT_TRUE(Skriv(dir.File("ud.pdf"), "rapport"));
    EXPECT_EQ(ReadFile(dir.File("ud.pdf")), "rapport");
    EXPECT_EQ(ReadFile(offer), "må ikke røres");
    EXPECT_TRUE(fs::is_symlink(plantet));
}

// A full disk, a failed sync, close or rename: the earlier file stays whole and nothing
// else is left; the message names the file and the reason in Danish.
TEST_F(UdFilTest, AFailingStepLeavesTheEarlierFileWhole)
{
    struct Raekke {
        const char* navn;
        CUdFil::Indgreb indgreb;
        const char* aarsag;
    };
    const Raekke raekker[] = {
        {"disk full on write", [](CUdFil::Trin t) { return t == CUdFil::Trin::Skriv ? ENOSPC : 0; }, "disken er fuld"},
        {"quota on sync", [](CUdFil::Trin t) { return t == CUdFil::Trin::Synk ? EDQUOT : 0; },
         "diskkvoten er brugt op"},
        {"error on close", [](CUdFil::Trin t) { return t == CUdFil::Trin::Luk ? EIO : 0; },
         "fejl ved læsning eller skrivning på disken"},
        {"read-only on rename", [](CUdFil::Trin t) { return t == CUdFil::Trin::Omdoeb ? EROFS : 0; },
         "filsystemet er skrivebeskyttet"},
    };
    const std::string fil = dir.File("rapport.pdf");
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.navn);
        WriteFile(fil, "den gode rapport");
        CUdFil::SaetIndgreb(r.indgreb);
        std::string fejl;
        EXPECT_FALSE(Skriv(fil, std::string(100000, 'x'), {}, &fejl));
        CUdFil::SaetIndgreb(nullptr);
        EXPECT_EQ(fejl, "Filen " + fil + " kan ikke skrives (" + r.aarsag + ").");
        EXPECT_EQ(ReadFile(fil), "den gode rapport");
        EXPECT_EQ(Navne(dir.Path()), std::vector<std::string>{"rapport.pdf"});
    }
}

// Lines added after an earlier file: the earlier file and the new lines, or on failure
// the earlier file whole.
TEST_F(UdFilTest, AppendingCopiesTheEarlierFileAndKeepsItWholeOnFailure)
{
    const std::string fil = dir.File("bogf.txt");
    WriteFile(fil, "linie 1\r\n");
    {
        CUdFil ud(fil);
        ASSERT_TRUE(ud.Aabn(true));
        ASSERT_TRUE(ud.Skriv("linie 2\r\n"));
        ASSERT_TRUE(ud.Afslut());
    }
    EXPECT_EQ(ReadFile(fil), "linie 1\r\nlinie 2\r\n");

    CUdFil::SaetIndgreb([](CUdFil::Trin t) { return t == CUdFil::Trin::Synk ? ENOSPC : 0; });
    {
        CUdFil ud(fil);
        ASSERT_TRUE(ud.Aabn(true));
        ASSERT_TRUE(ud.Skriv("linie 3\r\n"));
        EXPECT_FALSE(ud.Afslut());
        EXPECT_EQ(ud.Besked(), "Filen " + fil + " kan ikke skrives (disken er fuld).");
    }
    EXPECT_EQ(ReadFile(fil), "linie 1\r\nlinie 2\r\n");
    // Abandoned halfway, as when the program stops: the earlier file, nothing else.
    CUdFil::SaetIndgreb(nullptr);
    {
        CUdFil ud(fil);
        ASSERT_TRUE(ud.Aabn(true));
        ASSERT_TRUE(ud.Skriv("halv"));
    }
    EXPECT_EQ(ReadFile(fil), "linie 1\r\nlinie 2\r\n");
    EXPECT_EQ(Navne(dir.Path()), std::vector<std::string>{"bogf.txt"});
}

// What a killed run left for the target goes at the next run for it; what a running
// program is writing, and what belongs to other targets, stays.
TEST_F(UdFilTest, LeftoversOfAKilledRunAreRemovedByTheNextRun)
{
    const long doed = DoedProces();
    const std::vector<std::string> gamle = {
        Midlertidig(dir.Path(), "kopi.mdb", doed, 0),
        Midlertidig(dir.Path(), "kopi.mdb", doed, 3) + "-journal",
        dir.File("kopi.mdb.kopi-" + std::to_string(doed) + "-0"),
        dir.File("kopi.mdb.kopi-" + std::to_string(doed) + "-0-journal"),
    };
    const std::vector<std::string> bliver = {
        Midlertidig(dir.Path(), "kopi.mdb", ::getppid(), 0), // a program that still runs
        Midlertidig(dir.Path(), "andet.mdb", doed, 0),       // another target's
        dir.File("kopi.mdb.kopi-x-0"),                       // not such a name
    };
    for (const std::string& f : gamle)
        WriteFile(f, "rest");
    for (const std::string& f : bliver)
        WriteFile(f, "rest");
    ASSERT_TRUE(Skriv(dir.File("kopi.mdb"), "kopi"));
    for (const std::string& f : gamle)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const std::string& f : bliver)
        EXPECT_TRUE(fs::exists(f)) << f;
}

// Without leave to replace, a file that came under the name meanwhile stays.
TEST_F(UdFilTest, WithoutReplaceAFileMadeMeanwhileStays)
{
    const std::string fil = dir.File("kopi.mdb");
    CUdFil ud(fil);
    ASSERT_TRUE(ud.Aabn());
    ASSERT_FALSE(ud.Findes());
    ASSERT_TRUE(ud.Skriv("kopi"));
    WriteFile(fil, "en andens");
    EXPECT_FALSE(ud.Afslut(false));
    EXPECT_EQ(ud.Fejl(), UdFilFejl::Findes);
    EXPECT_EQ(ReadFile(fil), "en andens");
    EXPECT_EQ(Navne(dir.Path()), std::vector<std::string>{"kopi.mdb"});
}

TEST(UdFilAarsag, CommonSystemErrorsInDanish)
{
    EXPECT_EQ(SystemAarsag(ENOSPC), "disken er fuld");
    EXPECT_EQ(SystemAarsag(EACCES), "adgang nægtet");
    EXPECT_EQ(SystemAarsag(EROFS), "filsystemet er skrivebeskyttet");
    EXPECT_EQ(SystemAarsag(ENOENT), "mappen findes ikke");
    EXPECT_EQ(SystemAarsag(EISDIR), "det er en mappe");
    EXPECT_EQ(SystemAarsag(EDQUOT), "diskkvoten er brugt op");
    EXPECT_EQ(SystemAarsag(EEXIST), "filen findes allerede");
    EXPECT_EQ(SystemAarsag(EXDEV), std::string(std::strerror(EXDEV))) << "the rare ones in the system's words";
    TempDir dir;
    std::string fejl;
    EXPECT_FALSE(SkrivUdFil(dir.File("mangler/fil.txt"), "x", {}, fejl));
    EXPECT_EQ(fejl, "Filen " + dir.File("mangler/fil.txt") + " kan ikke skrives (mappen findes ikke).");
}

TEST(CsvTekst, TextsASpreadsheetWouldRunGetAnApostropheAndReadBackAsTheyWere)
{
    struct Raekke {
        std::string tekst, celle;
    };
    const Raekke raekker[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+45 12 34 56 78", "'+45 12 34 56 78"},
        {"-heraf moms", "'-heraf moms"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "'\r=1+1"},
        {"'=1+1", "''=1+1"}, // already an apostrophe before a formula: one more
        {"Varebil", "Varebil"},
        {"'citat'", "'citat'"},
        {"", ""},
        {"5-pack", "5-pack"},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.tekst);
        EXPECT_EQ(CsvTekstCelle(r.tekst), r.celle);
        EXPECT_EQ(CsvTekstFraCelle(r.celle), r.tekst);
    }
    // A cell from elsewhere that begins with an apostrophe before something else is its own text.
    EXPECT_EQ(CsvTekstFraCelle("'abc"), "'abc");
    EXPECT_EQ(CsvTekstFraCelle("'"), "'");
}
} // namespace
