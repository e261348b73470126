#include "reports/ReportFixture.h"

#include "assets/CAktivTabel.h"
#include "assets/OpsamlStamdata.h"
#include "support/TempDir.h"
#include "tax/CSkatSide.h"
#include "tax/SalgsSimulering.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
// The database file as it lies on disk, with any journal beside it.
std::string Filer(const TestDb& db)
{
    std::string ud = ReadFile(db.path);
    for (const char* hale : {"-wal", "-journal"})
        ud += "|" + ReadFile(db.path + hale);
    return ud;
}

struct SalgCase {
    const char* navn;
    long aktivId;
    bool straks;
    CDato dato;
    double pris;
    bool aarDannet; // the tax years up to the sale are made for the calculation
};

void PrintTo(const SalgCase& c, std::ostream* os)
{
    *os << c.navn;
}

class SalgsSimuleringTest : public ::testing::TestWithParam<SalgCase> {};

// The simulation stores nothing, and selling for real on the same date at the same price
// gives the same gain or loss in the books and on the tax page.
TEST_P(SalgsSimuleringTest, StoresNothingAndMatchesTheRealSale)
{
    const SalgCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, "book_and_tax_assets");
    ASSERT_EQ(db.session.Db().Exec("UPDATE aktiv SET straks = " + std::string(c.straks ? "-1" : "0") +
                                   " WHERE id = " + std::to_string(c.aktivId)),
              0);

    const std::string foer = Filer(db);
    const SalgsSimulering s = SimulerSalg(db.session, c.aktivId, c.dato, c.pris);
    ASSERT_TRUE(s.ok) << s.fejl;
    EXPECT_EQ(Filer(db), foer) << "the simulation must not change the database";
    ASSERT_TRUE(s.harSkat) << s.skatFejl;
    EXPECT_EQ(s.aarDannet, c.aarDannet);
    EXPECT_EQ(s.ftab, c.pris - s.vaerdiVedSalg);
    EXPECT_EQ(s.bogfoertTekst, s.ftab >= 0.0 ? "Gevinst" : "Tab");

    // The real sale: the master-data page's steps, then the tax page (with "Nyt år" up to
    // the year of the sale when the stored years end before it).
    CAktivTabel tabel(db.session);
    CAktiv aktiv;
    ASSERT_TRUE(tabel.Load(c.aktivId, aktiv));
    const CDato indlaest = aktiv.solgt;
    aktiv.solgt = c.dato;
    aktiv.fsolgt = c.pris;
    BeregnFtab(db.session, aktiv, indlaest);
    ASSERT_TRUE(tabel.Store(aktiv, false));
    EXPECT_DOUBLE_EQ(aktiv.ftab, s.ftab);

    CSkatSide side(db.session);
    ASSERT_TRUE(side.Load(c.aktivId, 0));
    db.sink.answer = Answer::No;
    while (side.SalgsRaekke() < 0)
        ASSERT_EQ(side.NytAar([](int) { return std::nullopt; }), CSkatSide::NytAarUdfald::Dannet);
    const CSkatRaekke& resultat = side.Raekker()[static_cast<size_t>(side.SalgsRaekke()) + 1];
    EXPECT_EQ(resultat.tekst, s.skat.tekst);
    ASSERT_TRUE(resultat.ultimo.has_value());
    EXPECT_DOUBLE_EQ(*resultat.ultimo, s.skat.beloeb);
}

INSTANTIATE_TEST_SUITE_P(Cases, SalgsSimuleringTest,
                         ::testing::Values(
                             // The Traktor with its write-up held as a sub-asset, at a gain in the books, the tax
                             // balance going on.
                             SalgCase{"MedUnderaktivTilAfskrivning", 1, false, CDato::FraDato(2006, 6, 1), 250000.0,
                                      false},
                             // The same settled at once for tax.
                             SalgCase{"MedUnderaktivStraks", 1, true, CDato::FraDato(2006, 6, 1), 250000.0, false},
                             // The Plov at a loss in 2007, a year not made yet.
                             SalgCase{"AarDannesTilSalget", 2, true, CDato::FraDato(2007, 2, 15), 10000.0, true}),
                         [](const ::testing::TestParamInfo<SalgCase>& info) { return std::string(info.param.navn); });

TEST(SalgsSimulering, SaysWhyItCannotWorkOut)
{
    TestDb db;
    LoadReportFixture(db, "book_and_tax_assets");
    const struct {
        long aktivId;
        CDato dato;
        const char* fejl;
    } raekker[] = {
        {999, CDato::FraDato(2006, 6, 1), "Aktiv 999 findes ikke."},
        {51, CDato::FraDato(2006, 6, 1), "Aktiv 51 er en del af et andet aktiv; beregn salget på hovedaktivet."},
        {2, CDato::FraDato(2006, 3, 14), "Salgsdatoen skal ligge på eller efter købsdatoen 15/3-2006."},
    };
    for (const auto& r : raekker) {
        const SalgsSimulering s = SimulerSalg(db.session, r.aktivId, r.dato, 1000.0);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.fejl, r.fejl);
    }
    // The Lift has no tax years: its first year is made from its group's percentage, as
    // "Nyt år" would make it, and the years on to the sale.
    const SalgsSimulering lift = SimulerSalg(db.session, 9, CDato::FraDato(2006, 6, 1), 30000.0);
    EXPECT_TRUE(lift.ok);
    EXPECT_TRUE(lift.aarDannet);
}
} // namespace
