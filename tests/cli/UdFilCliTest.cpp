// Every command that writes a file: never over a device, a pipe, a link to nothing or
// the database itself, the earlier file whole when writing fails, and the leftovers of a
// killed run gone at the next run.
#include "reports/ReportFixture.h"

#include "base/CUdFil.h"
#include "settings/CSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
using Felt = CBogfEksportFeltSettings;

class UdFilCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "voucher_assets");
        db.session.Close();
        Felt nummer, beloeb;
        nummer.vaerdi = Felt::kNummer;
        beloeb.vaerdi = Felt::kBeloebKreditMinus;
        CSettings settings;
        settings.eksport.felter = {nummer, beloeb};
        ASSERT_TRUE(settings.Save(Sti("settings.dat")));
    }
    std::string Sti(const std::string& navn) const { return db.dir.File(navn); }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " " + args, out, err);
    }
    TestDb db;
};

// backup --force onto a device, a pipe or a link to nothing: refused, each left as it was.
TEST_F(UdFilCliTest, BackupRefusesWhatIsNoRegularFile)
{
    KVEDRA_KUN_FIL();
    ASSERT_EQ(::mkfifo(Sti("kanal").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(Sti("findes-ikke.mdb").c_str(), Sti("link.mdb").c_str()), 0);
    const bool harEnhed = ::mknod(Sti("enhed").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    struct Raekke {
        std::string navn, aarsag;
        mode_t art;
    };
    std::vector<Raekke> raekker = {{"kanal", "det er en navngiven pipe, ikke en almindelig fil", S_IFIFO},
                                   {"link.mdb", "det er et symbolsk link til noget, der ikke findes", S_IFLNK}};
    if (harEnhed)
        raekker.push_back({"enhed", "det er en enhed, ikke en almindelig fil", S_IFCHR});
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.navn);
        std::string out, err;
        EXPECT_EQ(Cli("backup --force " + Sti(r.navn), &out, &err), 1);
        EXPECT_EQ(err, "kvedra-cli: Sikkerhedskopien " + Sti(r.navn) + " kan ikke skrives (" + r.aarsag + ").\n");
        EXPECT_EQ(out, "");
        struct stat st {};
        ASSERT_EQ(::lstat(Sti(r.navn).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, r.art);
        if (r.art != S_IFLNK) {
            EXPECT_EQ(st.st_size, 0);
        }
    }
    EXPECT_FALSE(fs::exists(Sti("findes-ikke.mdb")));
    if (!harEnhed)
        GTEST_SKIP() << "mknod needs more rights here; the device case was left out";
}

// No command writes its file over the database or the files beside it, by whatever path.
TEST_F(UdFilCliTest, NoCommandWritesOverTheDatabase)
{
    KVEDRA_KUN_FIL();
    fs::create_directory(Sti("under"));
    ASSERT_EQ(::symlink(db.path.c_str(), Sti("link.csv").c_str()), 0);
    ASSERT_EQ(::symlink(db.path.c_str(), Sti("link.txt").c_str()), 0);
    ASSERT_EQ(::symlink(db.path.c_str(), Sti("link.xlsx").c_str()), 0);
    const std::string viaOp = Sti("under/../") + fs::path(db.path).filename().string();
    const std::string foer = ReadFile(db.path);
    const std::string kommandoer[] = {
        "assets --company 1 --csv --out " + db.path,
        "assets --company 1 --csv --out " + viaOp,
        "assets --company 1 --csv --out " + Sti("a.csv") + " --actions " + viaOp,
        "assets --company 1 --csv --out " + Sti("link.csv"),
        "export --company 1 --year 2006 --settings " + Sti("settings.dat") + " --out " + db.path,
        "export --company 1 --year 2006 --settings " + Sti("settings.dat") + " --append --out " + Sti("link.txt"),
        "report --company 1 --report 2 --year 2006 --out " + Sti("link.csv"),
        "report --company 1 --report 2 --year 2006 --out " + Sti("link.txt"),
        "report --company 1 --report 2 --year 2006 --out " + Sti("link.xlsx"),
    };
    for (const std::string& k : kommandoer) {
        SCOPED_TRACE(k);
        std::string out, err;
        EXPECT_NE(Cli(k, &out, &err), 0);
        EXPECT_NE(err.find("kan ikke skrives (den hører til den åbne database)."), std::string::npos) << err;
        EXPECT_EQ(ReadFile(db.path), foer);
    }
    EXPECT_FALSE(fs::exists(db.path + "-journal"));
}

// The planted link of the year-end's old temporary name (the PDF's name with ".ny"), and
// what a killed run left: the link's target stays, the leftovers go.
TEST_F(UdFilCliTest, YearEndFollowsNoPlantedLinkAndCleansUpAfterAKilledRun)
{
    const std::string mappe = Sti("ud/Tømrer Hansen ApS (1)");
    fs::create_directories(mappe);
    const std::string offer = Sti("offer.txt");
    WriteFile(offer, "må ikke røres");
    const std::string pdf = "Årsregnskab 2006.pdf";
    ASSERT_EQ(::symlink(offer.c_str(), (mappe + "/" + pdf + ".ny").c_str()), 0);
    const long doed = DoedProces();
    const std::string rest = mappe + "/" + CUdFil::MidlertidigPraefiks(pdf) + std::to_string(doed) + "-0";
    WriteFile(rest, "%PDF halv");

    std::string out, err;
    EXPECT_EQ(
        Cli("year-end --year 2006 --company 1 --out " + Sti("ud") + " --settings " + Sti("settings.dat"), &out, &err),
        0)
        << err;
    EXPECT_EQ(ReadFile(offer), "må ikke røres");
    EXPECT_EQ(ReadFile(mappe + "/" + pdf).rfind("%PDF", 0), 0u);
    EXPECT_FALSE(fs::exists(rest));
}

// On a full disk (a file size limit makes every larger write fail) the earlier file
// stays whole, the message gives the reason, and nothing else is left beside it: the
// year-end's PDF, assets --csv --out and report --out.
TEST_F(UdFilCliTest, OnAFullDiskTheEarlierFileStaysWhole)
{
    // Enough assets for files larger than the limit below.
    ASSERT_EQ(db.session.Open(db.path), DbFejl::Ingen);
    ASSERT_EQ(db.session.Db().Exec(
                  "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                  "INSERT INTO aktiv (firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, "
                  "hovedgrp, undergrp) SELECT 1, -1, i, 'Kopi ' || i, koebt, 0, fkoebt, princip, kategori, hovedgrp, "
                  "undergrp FROM aktiv, n WHERE aktiv.id = 1"),
              0);
    db.session.Close();
    const std::string mappe = Sti("ud/Tømrer Hansen ApS (1)");
    struct Raekke {
        std::string kommando, fil;
    };
    const Raekke raekker[] = {
        {"year-end --year 2006 --company 1 --out " + Sti("ud") + " --settings " + Sti("settings.dat"),
         mappe + "/Stamkort 2006.pdf"},
        {"assets --company 1 --csv --out " + Sti("aktiver.csv"), Sti("aktiver.csv")},
        {"report --company 1 --report 3 --year 2006 --out " + Sti("stamkort.txt"), Sti("stamkort.txt")},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.kommando);
        Cli(r.kommando);
        ASSERT_GT(fs::file_size(r.fil), 96u * 512u);
        WriteFile(r.fil, "den gode fra i går");
        // A limit (in the shell's blocks of 512 bytes) above what the database and its
        // shared memory need, below the file; writes beyond it fail (EFBIG, as a full
        // disk fails them), the signal ignored as the program would see it.
        // The limit holds only for the command: its messages go through a pipe, whose
        // last part is kept, so that their own file is not cut short by it.
        std::string out;
        RunCommand("(trap '' XFSZ; ulimit -f 96; " + std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " " +
                       r.kommando + "; echo \"status $?\") 2>&1 | tail -c 3000",
                   &out);
        EXPECT_NE(out.find("kan ikke skrives (filen bliver for stor)."), std::string::npos) << out;
        EXPECT_NE(out.find(fs::path(r.fil).filename().string() + " kan ikke skrives"), std::string::npos) << out;
        EXPECT_NE(out.find("status 1\n"), std::string::npos) << out;
        EXPECT_EQ(ReadFile(r.fil), "den gode fra i går");
        for (const std::string& m : {mappe, db.dir.Path()})
            for (const auto& f : fs::directory_iterator(m))
                EXPECT_EQ(f.path().filename().string().find(".kvedra-tmp-"), std::string::npos) << f.path();
    }
}

// A backup killed with kill -9 leaves its temporary file and SQLite's journal of it; the
// next backup to the same file removes both.
TEST_F(UdFilCliTest, ABackupRemovesWhatAKilledBackupLeft)
{
    KVEDRA_KUN_FIL();
    const long doed = DoedProces();
    const std::string rest = Sti(CUdFil::MidlertidigPraefiks("kopi.mdb") + std::to_string(doed) + "-0");
    const std::string tidligere = Sti("kopi.mdb.kopi-" + std::to_string(doed) + "-0");
    for (const std::string& f : {rest, rest + "-journal", tidligere, tidligere + "-journal"})
        WriteFile(f, "rest");
    std::string out, err;
    ASSERT_EQ(Cli("backup " + Sti("kopi.mdb"), &out, &err), 0) << err;
    for (const std::string& f : {rest, rest + "-journal", tidligere, tidligere + "-journal"})
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(Sti("kopi.mdb")));
}
} // namespace
