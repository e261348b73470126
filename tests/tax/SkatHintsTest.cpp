#include "SkatTestDb.h"

#include "support/TempDir.h"
#include "tax/CSkatGraenser.h"
#include "tax/CSkatSide.h"
#include "tax/SkatHints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
TEST(SkatGraenser, BuiltInYearsAndNoGuessForOthers)
{
    const CSkatGraenser g = CSkatGraenser::Standard();
    EXPECT_EQ(g.Graense(2021), 30000.0);
    EXPECT_EQ(g.Graense(2024), 33100.0);
    EXPECT_EQ(g.Graense(2025), 34400.0);
    EXPECT_EQ(g.Graense(2020), std::nullopt);
    EXPECT_EQ(g.Graense(2026), std::nullopt);
}

// A fiscal year that ends in January to March counts to the calendar year it began in.
TEST(SkatGraenser, IncomeYearOfAFiscalYear)
{
    EXPECT_EQ(CSkatGraenser::Indkomstaar(2024, 0), 2024);  // January - December
    EXPECT_EQ(CSkatGraenser::Indkomstaar(2024, 3), 2024);  // April 2024 - March 2025
    EXPECT_EQ(CSkatGraenser::Indkomstaar(2024, 4), 2025);  // May 2024 - April 2025
    EXPECT_EQ(CSkatGraenser::Indkomstaar(2024, 6), 2025);  // July 2024 - June 2025
    EXPECT_EQ(CSkatGraenser::Indkomstaar(2024, 11), 2025); // December 2024 - November 2025
}

TEST(SkatGraenser, FileAddsAndCorrectsYearsAndNamesBadLines)
{
    CSkatGraenser g = CSkatGraenser::Standard();
    std::vector<std::string> fejl;
    g.LaesTekst("# beløbsgrænser\n2026 35.900\n\n2024 33.200,50  # rettet\n2027\n1999 x\n2028 1 2\n", &fejl);
    EXPECT_EQ(g.Graense(2026), 35900.0);
    EXPECT_EQ(g.Graense(2024), 33200.5);
    EXPECT_EQ(g.Graense(2023), 32000.0);
    EXPECT_EQ(g.Graense(2027), std::nullopt);
    ASSERT_EQ(fejl.size(), 3u);
    EXPECT_EQ(fejl[0].rfind("linje 5: ", 0), 0u) << fejl[0];

    // The data folder's file comes after the program's and wins.
    TempDir program, data;
    std::ofstream(program.File(CSkatGraenser::kFilnavn)) << "2026 35.000\n2027 36.000\n";
    std::ofstream(data.File(CSkatGraenser::kFilnavn)) << "2026 35.500\n";
    const CSkatGraenser m = CSkatGraenser::ForMapper({program.Path(), data.Path(), "/findes/ikke"});
    EXPECT_EQ(m.Graense(2026), 35500.0);
    EXPECT_EQ(m.Graense(2027), 36000.0);
    EXPECT_EQ(m.Graense(2025), 34400.0);

    // An installed program reads the file from prefix/share/kvedra beside prefix/bin.
    TempDir prefix;
    std::filesystem::create_directories(prefix.File("bin"));
    std::filesystem::create_directories(prefix.File("share/kvedra"));
    std::ofstream(prefix.File("share/kvedra/") + CSkatGraenser::kFilnavn) << "2030 40.000\n";
    const CSkatGraenser installeret = CSkatGraenser::ForMapper(CSkatGraenser::Mapper(prefix.File("bin"), data.Path()));
    EXPECT_EQ(installeret.Graense(2030), 40000.0);
    EXPECT_EQ(installeret.Graense(2026), 35500.0);
}

struct HintCase {
    const char* navn;
    int regnskabsmd;
    CDato koebt;
    double fkoebt;
    std::vector<CSkatAar> aar;
    std::optional<double> gruppePct;
    std::vector<std::string> forventet;
};

void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.navn;
}

CSkatAar Aar(int aar, double pct, double ultimo)
{
    CSkatAar s;
    s.aar = static_cast<short>(aar);
    s.pct = pct;
    s.ultimo = ultimo;
    return s;
}

class SkatHintsTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(SkatHintsTest, GivesTheHintsOfTheRules)
{
    const HintCase& c = GetParam();
    CAktiv aktiv;
    aktiv.koebt = c.koebt;
    aktiv.fkoebt = c.fkoebt;
    EXPECT_EQ(SkatHints(aktiv, c.aar, c.gruppePct, c.regnskabsmd, CSkatGraenser::Standard()), c.forventet);
}

const CDato k2019 = CDato::FraDato(2019, 3, 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, SkatHintsTest,
    ::testing::Values(
        HintCase{"Over25UdenGruppe",
                 0,
                 k2019,
                 100000,
                 {Aar(2019, 30, 70000)},
                 std::nullopt,
                 {"2019: Procenten 30 er over 25 %, det højeste ved saldoafskrivning, og gruppen tillader ikke mere."}},
        HintCase{"Over25GruppeMed25",
                 0,
                 k2019,
                 100000,
                 {Aar(2019, 27.5, 72500)},
                 25.0,
                 {"2019: Procenten 27,5 er over 25 %, det højeste ved saldoafskrivning, og gruppen tillader ikke "
                  "mere."}},
        HintCase{"GruppenTilladerMere", 0, k2019, 100000, {Aar(2019, 100, 0)}, 100.0, {}},
        HintCase{"Praecis25", 0, k2019, 100000, {Aar(2019, 25, 75000)}, std::nullopt, {}},
        HintCase{"SmaasaldoPaaGraensen",
                 0,
                 k2019,
                 100000,
                 {Aar(2023, 25, 32000)},
                 std::nullopt,
                 {"2023: Saldoen ultimo 32.000,00 er højst 32.000,00 (grænsen for indkomståret 2023): hele saldoen "
                  "kan fradrages."}},
        HintCase{"SaldoOverGraensen", 0, k2019, 100000, {Aar(2023, 25, 32000.01)}, std::nullopt, {}},
        HintCase{"SaldoNul", 0, k2019, 100000, {Aar(2023, 25, 0)}, std::nullopt, {}},
        HintCase{"AarUdenGraense", 0, k2019, 100000, {Aar(2019, 25, 1000)}, std::nullopt, {}},
        // July to June: the fiscal year 2023/24 is the income year 2024.
        HintCase{"ForskudtRegnskabsaar",
                 6,
                 k2019,
                 100000,
                 {Aar(2023, 25, 33100)},
                 std::nullopt,
                 {"2023/24: Saldoen ultimo 33.100,00 er højst 33.100,00 (grænsen for indkomståret 2024): hele "
                  "saldoen kan fradrages."}},
        HintCase{"Straksafskrivning",
                 0,
                 CDato::FraDato(2024, 5, 1),
                 33100,
                 {},
                 std::nullopt,
                 {"Købesummen 33.100,00 er højst 33.100,00 (grænsen for indkomståret 2024): aktivet kan "
                  "straksafskrives."}},
        HintCase{"AlleredeAfskrevet", 0, CDato::FraDato(2024, 5, 1), 20000, {Aar(2024, 0, 0)}, std::nullopt, {}},
        HintCase{"KoebtOverGraensen", 0, CDato::FraDato(2024, 5, 1), 33100.01, {}, std::nullopt, {}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.navn); });

// The tax page gives the hints of the asset as shown, the percentage being typed included.
TEST(SkatHints, TaxPageShowsHintsOfTheShownYear)
{
    SkatTestDb t;
    const long aktiv = t.NytAktiv(D(2022, 2, 1), 40000.0);
    t.NytSkatAar(aktiv, 2022, 0, 25, 10000, 30000, 40000);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(aktiv, 0));
    EXPECT_EQ(side.Hints(), std::vector<std::string>{"2022: Saldoen ultimo 30.000,00 er højst 31.000,00 (grænsen for "
                                                     "indkomståret 2022): hele saldoen kan fradrages."});
    side.Genberegn(true, 30, 0, 0);
    ASSERT_EQ(side.Hints().size(), 2u);
    EXPECT_EQ(side.Hints()[0].rfind("2022: Procenten 30 er over 25 %", 0), 0u);

    CSkatGraenser ingen;
    side.SaetGraenser(ingen);
    EXPECT_EQ(side.Hints().size(), 1u);
}
} // namespace
