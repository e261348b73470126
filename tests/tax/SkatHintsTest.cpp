/*
 * Tests the table of yearly amount limits in CSkatGraenser and the advice SkatHints derives from
 * an asset, its tax years, its group's percentage and that table. The limits come from a built-in
 * set for 2021 to 2025, from text in Danish number format, and from files read from a list of
 * folders, where a later file overrides an earlier one. A parameterised suite gives one hint case
 * per rule. Two further tests check the hints on the tax page and how a missing year's file is
 * named.
 */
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
    // 2020 and 2026 lie outside the built-in years and give no value, rather than a nearby year's.
    EXPECT_EQ(g.Graense(2021), 30000.0);
    EXPECT_EQ(g.Graense(2024), 33100.0);
    EXPECT_EQ(g.Graense(2025), 34400.0);
    EXPECT_EQ(g.Graense(2020), std::nullopt);
    EXPECT_EQ(g.Graense(2026), std::nullopt);
}

// A fiscal year that ends in January to March counts to the calendar year it began in.
TEST(SkatGraenser, IncomeYearOfAFiscalYear)
{
    // A start-month offset of 0 to 3 keeps the year the fiscal year began in; 4 and above count to
    // the next calendar year.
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
    // Periods are thousands separators and a comma marks the decimals, so 33.200,50 reads as
    // 33200.5. Text after # and empty lines are skipped, and the 2024 line corrects the built-in
    // value. The line with no amount, the one with a non-number and the one with two amounts are
    // each reported.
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
    // The folder that does not exist is passed too, and reading still yields the other folders'
    // values.
    const CSkatGraenser m = CSkatGraenser::ForMapper({program.Path(), data.Path(), "/findes/ikke"});
    EXPECT_EQ(m.Graense(2026), 35500.0);
    EXPECT_EQ(m.Graense(2027), 36000.0);
    // A year in no file keeps its built-in limit.
    EXPECT_EQ(m.Graense(2025), 34400.0);

    // An installed program reads the file from prefix/share/kvedra beside prefix/bin.
    TempDir prefix;
    std::filesystem::create_directories(prefix.File("bin"));
    std::filesystem::create_directories(prefix.File("share/kvedra"));
    std::ofstream(prefix.File("share/kvedra/") + CSkatGraenser::kFilnavn) << "2030 40.000\n";
    // Mapper gets the bin folder and the data folder. The 2030 limit from the share folder beside
    // bin is found, and the data folder's 2026 still applies.
    const CSkatGraenser installeret = CSkatGraenser::ForMapper(CSkatGraenser::Mapper(prefix.File("bin"), data.Path()));
    EXPECT_EQ(installeret.Graense(2030), 40000.0);
    EXPECT_EQ(installeret.Graense(2026), 35500.0);
}

// One hint case: the fiscal year's month offset, the purchase date and price, the tax years, the
// group's percentage if any, and the exact hint lines expected.
struct HintCase {
    const char* navn;
    int regnskabsmd;
    CDato koebt;
    double fkoebt;
    std::vector<CSkatAar> aar;
    std::optional<double> gruppePct;
    std::vector<std::string> forventet;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.navn;
}

// Builds a year with only the year, percentage and closing balance set; the other fields keep a
// default CSkatAar's values.
CSkatAar Aar(int aar, double pct, double ultimo)
{
    CSkatAar s;
    s.aar = static_cast<short>(aar);
    s.pct = pct;
    s.ultimo = ultimo;
    return s;
}

// A year with its opening balance, additions and change of the basis.
CSkatAar Aar(int aar, double pct, double ultimo, double primo, double til, double op = 0.0)
{
    CSkatAar s = Aar(aar, pct, ultimo);
    s.primo = primo;
    s.til = til;
    s.op = op;
    return s;
}

// The expected text for a year whose limit is unknown when no user file was read. The later test
// shows the hint naming the data file's path instead.
const char* const kUkendt2026 =
    "Beløbsgrænsen for indkomståret 2026 kendes ikke, så der gives intet råd om straksafskrivning og små saldi for "
    "året. Tilføj linjen \"2026 BELØB\" med grænsen (skrevet som f.eks. 34.400) i skattegraenser.txt i datamappen "
    "(ved siden af ravnik.mdb).";
// The middle of the goodwill hint, between the year's percentage and the proposed amount.
const char* const kGoodwill = " % er 1/7. Goodwill og lignende rettigheder afskrives lineært med højst 1/7 af "
                              "anskaffelsessummen om året, ikke med 1/7 af saldoen: vælg \"Beløb\" med ";

class SkatHintsTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(SkatHintsTest, GivesTheHintsOfTheRules)
{
    const HintCase& c = GetParam();
    CAktiv aktiv;
    aktiv.koebt = c.koebt;
    aktiv.fkoebt = c.fkoebt;
    // Every case uses the built-in limits. For goodwill at 14,2857 % of a 700.000 purchase, the
    // hint proposes 700.000 / 7 = 100.000, or only the 50.000 opening balance when that is less. A
    // percentage of 0, a balance of 0, or 15 % gets no goodwill hint.
    EXPECT_EQ(SkatHints(aktiv, c.aar, c.gruppePct, c.regnskabsmd, CSkatGraenser::Standard()), c.forventet);
}

// Bought in 2019, a year with no limit, so only the percentage rules can give hints.
const CDato k2019 = CDato::FraDato(2019, 3, 1);
// Bought in the year of the balance, so the year is the asset's first and not one opened at 0 later.
const CDato k2023 = CDato::FraDato(2023, 3, 1);

// Further worked cases: 30 % and 27,5 % exceed 25 % unless the group allows more, as 100 does. A
// balance of 32.000 equals the 2023 limit and gets the small-balance hint, while 32.000,01 does
// not. With a July start, 2023/24 is income year 2024 with 33.100, and 2025/26 is 2026, which has
// no limit. A first year long after the purchase hints with op 0 but not with op 60.000.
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
                 k2023,
                 100000,
                 {Aar(2023, 25, 32000)},
                 std::nullopt,
                 {"2023: Saldoen ultimo 32.000,00 er højst 32.000,00 (grænsen for indkomståret 2023): hele saldoen "
                  "kan fradrages."}},
        HintCase{"SaldoOverGraensen", 0, k2023, 100000, {Aar(2023, 25, 32000.01)}, std::nullopt, {}},
        HintCase{"SaldoNul", 0, k2023, 100000, {Aar(2023, 25, 0)}, std::nullopt, {}},
        HintCase{"AarUdenGraense", 0, k2019, 100000, {Aar(2019, 25, 1000)}, std::nullopt, {}},
        // July to June: the fiscal year 2023/24 is the income year 2024.
        HintCase{"ForskudtRegnskabsaar",
                 6,
                 CDato::FraDato(2023, 8, 1),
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
        HintCase{"KoebtOverGraensen", 0, CDato::FraDato(2024, 5, 1), 33100.01, {}, std::nullopt, {}},
        // A first year long after the purchase opens at 0 until the balance from before is entered.
        HintCase{"FoersteAarEfterKoebet",
                 6,
                 CDato::FraDato(2019, 8, 15),
                 100000,
                 {Aar(2023, 25, 0)},
                 std::nullopt,
                 {"2023/24: Aktivet er købt i 2019/20, før sit første skatteår, som derfor starter med primo 0. En "
                  "skattemæssig saldo fra før hører til i \"Forhøj afskrivningsgrundlag\" for 2023/24."}},
        HintCase{"FoersteAarMedSaldoFraFoer",
                 6,
                 CDato::FraDato(2019, 8, 15),
                 100000,
                 {Aar(2023, 25, 45000, 0, 0, 60000)},
                 std::nullopt,
                 {}},
        HintCase{"FoersteAarIKoebsaaret",
                 6,
                 CDato::FraDato(2023, 6, 30),
                 100000,
                 {Aar(2022, 25, 75000, 0, 100000)},
                 std::nullopt,
                 {}},
        // The built-in limits end at 2025: a newest year after them says so, and where to add one.
        HintCase{"UkendtGraense",
                 0,
                 CDato::FraDato(2025, 3, 1),
                 100000,
                 {Aar(2025, 25, 75000, 0, 100000), Aar(2026, 25, 56250, 75000, 0)},
                 std::nullopt,
                 {std::string("2026: ") + kUkendt2026}},
        HintCase{"UkendtGraenseForskudt",
                 6,
                 CDato::FraDato(2025, 8, 15),
                 100000,
                 {Aar(2025, 25, 75000, 0, 100000)},
                 std::nullopt,
                 {std::string("2025/26: ") + kUkendt2026}},
        HintCase{"UkendtGraenseUdenAar",
                 0,
                 CDato::FraDato(2026, 2, 1),
                 20000,
                 {},
                 std::nullopt,
                 {std::string("2026: ") + kUkendt2026}},
        HintCase{"KendtGraenseForskudt",
                 6,
                 CDato::FraDato(2024, 8, 15),
                 100000,
                 {Aar(2024, 25, 75000, 0, 100000)},
                 std::nullopt,
                 {}},
        // Goodwill at 1/7: the straight-line amount is proposed, at most the balance left.
        HintCase{"GoodwillSyvendedel",
                 0,
                 CDato::FraDato(2024, 1, 10),
                 700000,
                 {Aar(2024, 14.2857, 600000.1, 0, 700000)},
                 14.2857,
                 {std::string("2024: 14,2857") + kGoodwill + "100.000,00 (1/7 af 700.000,00)."}},
        HintCase{"GoodwillRestenAfSaldoen",
                 0,
                 CDato::FraDato(2018, 1, 10),
                 700000,
                 {Aar(2018, 0, 600000, 0, 700000), Aar(2024, 14.2857, 42857.15, 50000, 0)},
                 14.2857,
                 {std::string("2024: 14,2857") + kGoodwill +
                  "50.000,00 (resten af saldoen; 1/7 af 700.000,00 er 100.000,00)."}},
        HintCase{"GoodwillSomBeloeb",
                 0,
                 CDato::FraDato(2024, 1, 10),
                 700000,
                 {Aar(2024, 0, 600000, 0, 700000)},
                 14.2857,
                 {}},
        HintCase{"GoodwillAfskrevet",
                 0,
                 CDato::FraDato(2018, 1, 10),
                 700000,
                 {Aar(2018, 0, 600000, 0, 700000), Aar(2024, 14.2857, 0, 0, 0)},
                 14.2857,
                 {}},
        HintCase{
            "SaldoAf15Procent", 0, CDato::FraDato(2024, 1, 10), 700000, {Aar(2024, 15, 595000, 0, 700000)}, 15.0, {}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.navn); });

// The tax page gives the hints of the asset as shown, the percentage being typed included.
TEST(SkatHints, TaxPageShowsHintsOfTheShownYear)
{
    // Per the expected hint, the stored year 2022 closes at 30.000, under the 2022 limit of
    // 31.000.
    SkatTestDb t;
    const long aktiv = t.NytAktiv(D(2022, 2, 1), 40000.0);
    t.NytSkatAar(aktiv, 2022, 0, 25, 10000, 30000, 40000);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(aktiv, 0));
    EXPECT_EQ(side.Hints(), std::vector<std::string>{"2022: Saldoen ultimo 30.000,00 er højst 31.000,00 (grænsen for "
                                                     "indkomståret 2022): hele saldoen kan fradrages."});
    // Recalculating with 30 puts the over-25 % hint first, ahead of the small-balance one.
    side.Genberegn(true, 30, 0, 0);
    ASSERT_EQ(side.Hints().size(), 2u);
    EXPECT_EQ(side.Hints()[0].rfind("2022: Procenten 30 er over 25 %", 0), 0u);

    // With an empty table set, one of the two hints is left.
    CSkatGraenser ingen;
    side.SaetGraenser(ingen);
    EXPECT_EQ(side.Hints().size(), 1u);
}
} // namespace

namespace {
// A year among or after the known ones without a limit is missing, and the hint names the
// file in the data folder to add it to.
TEST(SkatGraenser, KnowsWhichYearsAreMissingAndWhereToAddThem)
{
    const CSkatGraenser standard = CSkatGraenser::Standard();
    // A year after the newest known one is missing, and a known year is not. A year before the
    // known ones is not missing either. An empty table reports nothing missing, and Standard has
    // no user file to name.
    EXPECT_TRUE(standard.Mangler(2026));
    EXPECT_FALSE(standard.Mangler(2025));
    EXPECT_FALSE(standard.Mangler(2019)); // before the rules the program knows
    EXPECT_FALSE(CSkatGraenser().Mangler(2026));
    EXPECT_EQ(standard.BrugerFil(), "");

    TempDir program, data;
    std::ofstream(data.File(CSkatGraenser::kFilnavn)) << "2026 35.000\n";
    const CSkatGraenser g = CSkatGraenser::ForMapper({program.Path(), data.Path()});
    EXPECT_FALSE(g.Mangler(2026));
    EXPECT_TRUE(g.Mangler(2027));
    // BrugerFil is expected in lexically normal form, so the expected path is built the same way.
    const std::string fil = (std::filesystem::path(data.Path()) / CSkatGraenser::kFilnavn).lexically_normal().string();
    EXPECT_EQ(g.BrugerFil(), fil);

    CAktiv aktiv;
    aktiv.koebt = CDato::FraDato(2027, 2, 1);
    aktiv.fkoebt = 20000.0;
    // With no years, the 2027 purchase decides the income year. Since g read a user file, the hint
    // names that file's path in place of the generic wording.
    EXPECT_EQ(SkatHints(aktiv, {}, std::nullopt, 0, g),
              std::vector<std::string>{"2027: Beløbsgrænsen for indkomståret 2027 kendes ikke, så der gives intet råd "
                                       "om straksafskrivning og små saldi for året. Tilføj linjen \"2027 BELØB\" med "
                                       "grænsen (skrevet som f.eks. 34.400) i " +
                                       fil + "."});
}
} // namespace
