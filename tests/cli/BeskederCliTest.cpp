// Messages that say what is wrong: a damaged first month of a fiscal year, an empty
// schedule, a folder given as the import file, and the import's own help.
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include "import/ImportFelter.h"
#include "storage/CDbSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
class BeskederCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.File("ravnik.mdb");
        ASSERT_EQ(Cli("init"), 0);
        ASSERT_EQ(Sql("INSERT INTO firma (id, navn, regnskabsmd) VALUES (1, 'Tømrer', 0);"
                      "INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, scrap, ejafskriv, "
                      "levetid, princip, metode, kategori, hovedgrp, undergrp) VALUES "
                      "(1, 1, -1, 7, 'Bil', julianday('2020-01-01') - 2415018.5, 0, 10000, 0, 0, 5, 0, 0, 1, -1, -1)"),
                  0);
    }
    int Cli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
    {
        return RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db + " " + args, out, err);
    }
    int Sql(const std::string& sql)
    {
        RecordingSink sink;
        CDbSession session(sink);
        if (session.Open(db) != DbFejl::Ingen)
            return -1;
        return session.Db().Exec(sql);
    }
    TempDir dir;
    std::string db;
};

// A first month of 99 names the company and the value, in every command that needs the
// fiscal year, and the year-end changes nothing.
TEST_F(BeskederCliTest, ADamagedFirstMonthOfTheFiscalYearIsNamed)
{
    ASSERT_EQ(Sql("UPDATE firma SET regnskabsmd = 99"), 0);
    const std::string aarsag = "Firma 1 Tømrer: regnskabsåret kan ikke dannes, da dets første måned er gemt som 99 "
                               "(regnskabsmd skal være 0 til 11, januar til december); ret firmaets regnskabsår.";
    for (const std::string& k :
         {"report --company 1 --report 0 --year 2023 --out " + dir.File("r.txt"),
          "export --company 1 --year 2023 --out " + dir.File("b.txt") + " --settings " + dir.File("s.dat")}) {
        SCOPED_TRACE(k);
        if (k.rfind("export", 0) == 0) {
            ASSERT_EQ(Cli("settings fields " + dir.File("s.dat") + " --field account"), 0);
        }
        std::string out, err;
        EXPECT_EQ(Cli(k, &out, &err), 1);
        EXPECT_EQ(err, "kvedra-cli: " + aarsag + "\n");
    }
    const std::string foer = ReadFile(db);
    std::string out, err;
    EXPECT_EQ(Cli("year-end --year 2023 --company 1 --out " + dir.File("ud"), &out, &err), 1);
    EXPECT_NE(err.find("kvedra-cli: Firma 1 Tømrer: Regnskabsåret kan ikke dannes, da dets første måned er gemt "
                       "som 99"),
              std::string::npos)
        << err;
    EXPECT_EQ(out, "");
    EXPECT_EQ(ReadFile(db), foer);
}

// An empty schedule says why: a scrap value that leaves nothing to depreciate is a note,
// one beyond what the program reckons with a failure.
TEST_F(BeskederCliTest, AnEmptyScheduleSaysWhy)
{
    struct Raekke {
        const char* scrap;
        int status;
        std::string err;
    };
    const Raekke raekker[] = {
        // Beyond what the program reckons with, the asset is not even read.
        {"1e308", 1,
         "Advarsel: Aktiv 7 Bil (id 1) kan ikke læses: scrapværdien 1e+308 er ikke et beløb, programmet kan rumme "
         "(højst 999.999.999.999,99).\nkvedra-cli: Aktiv 7 Bil (id 1): scrapværdien 1e+308 er ikke et beløb, "
         "programmet kan rumme (højst 999.999.999.999,99); aktivet kan ikke læses.\n"},
        {"10000", 0,
         "kvedra-cli: Aktiv 7 Bil: Aktivet afskrives ikke: scrapværdien og den ikke afskrivningsberettigede del "
         "(10.000,00) er ikke mindre end købsprisen (10.000,00), så der er intet at afskrive.\n"},
        {"1000", 0, ""},
    };
    for (const Raekke& r : raekker) {
        SCOPED_TRACE(r.scrap);
        ASSERT_EQ(Sql(std::string("UPDATE aktiv SET scrap = ") + r.scrap), 0);
        Cli("recalc"); // a stored value beyond the limits may be refused here; the schedule stays empty

        std::string out, err;
        EXPECT_EQ(Cli("schedule --asset 1", &out, &err), r.status);
        EXPECT_EQ(err, r.err);
        EXPECT_EQ(out.empty(), !r.err.empty()) << out;
    }
}

TEST_F(BeskederCliTest, AFolderGivenAsTheImportFileIsCalledOne)
{
    std::filesystem::create_directory(dir.File("mappe"));
    std::string out, err;
    EXPECT_EQ(Cli("import --company 1 --csv " + dir.File("mappe"), &out, &err), 1);
    EXPECT_EQ(err, "kvedra-cli: kan ikke læse " + dir.File("mappe") + " (det er en mappe, ikke en fil).\n");
}

// The help of import names every column the import knows, and the formats.
TEST_F(BeskederCliTest, ImportHelpListsTheColumnsAndFormats)
{
    std::string out, err;
    ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " import --help", &out, &err), 0) << err;
    for (int k = static_cast<int>(ImportKolonne::Nr); k <= static_cast<int>(ImportKolonne::Selvstaendig); ++k) {
        const auto kolonne = static_cast<ImportKolonne>(k);
        const std::string navn =
            kolonne == ImportKolonne::Afskrivning ? "Afskrivning ÅÅÅÅ" : ImportKolonneTekst(kolonne);
        EXPECT_NE(out.find(navn), std::string::npos) << navn << "\n" << out;
    }
    for (const char* format :
         {"12.000,50", "dd-mm-åååå", "åååå-mm-dd", "Windows-1252", "Fuld afskrivning i købsåret", "Ændr brugstid"})
        EXPECT_NE(out.find(format), std::string::npos) << format;
}
} // namespace
