#include "SkatTestDb.h"

#include "base/CBeloebFormat.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatSide.h"
#include "tax/SalgsSimulering.h"
#include "tax/SkatAarTilRapport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using L = SkatRapportLinie;

// One sale, told by every part of the program that shows it: the year as stored when it
// is made (by "Nyt år" for one asset, or for all assets as the year-end does), the tax
// page's lines (`tax show` prints them), the sale simulation and the tax report's row.
struct Case {
    const char* navn;
    bool straks;
    bool primo;  // the asset has a year before the sale year, closing at 80.000
    double pris; // sold 1/5-2006
    const char* tekst;
    double beloeb;  // the loss or the gain
    double afskriv; // of the sale year
    double ultimo;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.navn;
}

class SalgsaarSammenhaeng : public ::testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(SalgsaarSammenhaeng, StoredYearPageSimulationAndReportTellTheSameStory)
{
    const Case& c = std::get<0>(GetParam());
    const bool forAlle = std::get<1>(GetParam());
    SkatTestDb t;
    const long id = t.SolgtAktiv(D(2004, 3, 1), 120000.0, D(2006, 5, 1), c.pris, c.straks, 6);
    if (c.primo)
        t.NytSkatAar(id, 2005, 0.0, 25.0, 0.0, 80000.0);
    CSkatAfskrivning regler(t.db.session);
    if (forAlle) {
        // The year-end's way: every asset of the company, none left out.
        CAktiv hele;
        hele.id = -1;
        hele.firmaid = t.firmaid;
        bool fejlfri = false;
        EXPECT_EQ(regler.NytAarForAlle(hele, 0, 2006, &fejlfri), 1);
        EXPECT_TRUE(fejlfri);
    } else {
        CSkatAar ny;
        ASSERT_EQ(regler.NytAar(t.Laes(id), 0, 2006, ny), CSkatAfskrivning::Udfald::Dannet);
    }
    const std::vector<CSkatAar> aar = t.Aar(id);
    ASSERT_FALSE(aar.empty());
    const CSkatAar gemt = aar.back();
    ASSERT_EQ(gemt.aar, 2006);
    EXPECT_DOUBLE_EQ(gemt.afskriv, c.afskriv);
    EXPECT_DOUBLE_EQ(gemt.ultimo, c.ultimo);
    EXPECT_GE(gemt.afskriv, 0.0);

    // The tax page, as `tax show` prints it, finds nothing to put right.
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    EXPECT_EQ(t.Aar(id).back(), gemt) << "showing the year must not change it";
    CBeloebFormat fmt;
    bool harResultat = false;
    for (const CSkatRaekke& r : side.Raekker()) {
        if (r.art == CSkatRaekke::Art::GevinstTab) {
            harResultat = true;
            EXPECT_EQ(r.tekst, c.tekst);
            EXPECT_EQ(r.KolonneTekst(CSkatRaekke::KolUltimo), fmt.Format(c.beloeb));
        }
        if (r.art == CSkatRaekke::Art::Aar && r.aarIndeks == static_cast<int>(aar.size()) - 1) {
            EXPECT_FALSE(c.straks) << "a sale settled at once has no line of its own";
            EXPECT_EQ(r.KolonneTekst(CSkatRaekke::KolAfskrivning), fmt.Format(gemt.afskriv));
            EXPECT_EQ(r.KolonneTekst(CSkatRaekke::KolUltimo), fmt.Format(gemt.ultimo));
        }
    }
    EXPECT_TRUE(harResultat);

    // "Beregn salg" on the same day at the same price.
    const SalgsSimulering sim = SimulerSalg(t.db.session, id, D(2006, 5, 1), c.pris);
    ASSERT_TRUE(sim.ok) << sim.fejl;
    ASSERT_TRUE(sim.harSkat) << sim.skatFejl;
    EXPECT_EQ(sim.skat.tekst, c.tekst);
    EXPECT_DOUBLE_EQ(sim.skat.beloeb, c.beloeb);
    EXPECT_DOUBLE_EQ(sim.aaret.afskriv, gemt.afskriv);
    EXPECT_DOUBLE_EQ(sim.aaret.ultimo, gemt.ultimo);

    // The tax report's row.
    CSkatTabel skat(t.db.session);
    L linie;
    ASSERT_TRUE(SkatAarTilRapport(skat, 2006, t.Laes(id), 0, std::nullopt, linie));
    EXPECT_DOUBLE_EQ(linie[L::Afskrivning], gemt.afskriv);
    EXPECT_DOUBLE_EQ(linie[L::Ultimo], gemt.ultimo);
    EXPECT_DOUBLE_EQ(linie[L::TabTilFradrag], c.straks && std::string(c.tekst) == "Tab til fradrag" ? c.beloeb : 0.0);
    EXPECT_DOUBLE_EQ(linie[L::GevinstTilBeskatning],
                     c.straks && std::string(c.tekst) == "Gevinst til beskatning" ? -c.beloeb : 0.0);
    // The row adds up: what came in, less what went out, is what is left.
    EXPECT_DOUBLE_EQ(linie[L::Primo] + linie[L::Koeb] + linie[L::Vaerdiregulering] - linie[L::Salg] -
                         linie[L::TabTilFradrag] - linie[L::GevinstTilBeskatning] - linie[L::Afskrivning],
                     linie[L::Ultimo]);
}

INSTANTIATE_TEST_SUITE_P(
    Salg, SalgsaarSammenhaeng,
    ::testing::Combine(
        ::testing::Values(
            // Settled at once: the balance before the sale less the price is the whole loss
            // or gain; nothing is depreciated besides, and the balance ends.
            Case{"straks_tab_med_primo", true, true, 31000.0, "Tab til fradrag", 49000.0, 0.0, 0.0},
            Case{"straks_gevinst_med_primo", true, true, 100000.0, "Gevinst til beskatning", 20000.0, 0.0, 0.0},
            Case{"straks_uden_primo", true, false, 50000.0, "Gevinst til beskatning", 50000.0, 0.0, 0.0},
            // Not settled at once: the price leaves the balance and the rest is depreciated;
            // a balance below 0 is not depreciated.
            Case{"uden_straks_tab_med_primo", false, true, 31000.0, "Tab til afskrivning", 49000.0, 12250.0, 36750.0},
            Case{"uden_straks_gevinst_med_primo", false, true, 100000.0, "Gevinst til afskrivning", 20000.0, 0.0,
                 -20000.0},
            Case{"uden_straks_uden_primo", false, false, 50000.0, "Gevinst til afskrivning", 50000.0, 0.0, -50000.0}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
        return std::string(std::get<0>(info.param).navn) + (std::get<1>(info.param) ? "_for_alle" : "_et_aktiv");
    });

// A sale entered after its year was made is carried into the stored year by the one
// computation, without the tax page being shown.
TEST(SalgsaarSammenhaeng, ASaleEnteredLaterIsCarriedIntoTheStoredYear)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2004, 3, 1), 120000.0, 6);
    t.NytSkatAar(id, 2005, 0.0, 25.0, 0.0, 80000.0);
    CSkatAfskrivning regler(t.db.session);
    CSkatAar ny;
    ASSERT_EQ(regler.NytAar(t.Laes(id), 0, 0, ny), CSkatAfskrivning::Udfald::Dannet);
    EXPECT_DOUBLE_EQ(ny.afskriv, 20000.0);

    CAktiv a = t.Laes(id);
    a.solgt = D(2006, 5, 1);
    a.fsolgt = 31000.0;
    a.straks = true;
    CAktivTabel aktiver(t.db.session);
    ASSERT_TRUE(aktiver.Store(a, false));
    bool fejlfri = false;
    EXPECT_EQ(regler.AfstemSalgsaarForFirma(t.firmaid, 0, &fejlfri), 1);
    EXPECT_TRUE(fejlfri);
    const CSkatAar gemt = t.Aar(id).back();
    EXPECT_DOUBLE_EQ(gemt.primo, 80000.0);
    EXPECT_DOUBLE_EQ(gemt.afskriv, 0.0);
    EXPECT_DOUBLE_EQ(gemt.ultimo, 0.0);
    // Run again, nothing changes.
    EXPECT_EQ(regler.AfstemSalgsaarForFirma(t.firmaid, 0, &fejlfri), 0);
}
} // namespace
