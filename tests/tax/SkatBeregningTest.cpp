/*
 * Checks the tax depreciation rules of CSkatBeregning on hand-built assets and tax years, with no
 * database. It covers which additions belong to a fiscal year, and how a fiscal year starting in a
 * later month is numbered and labelled. It also covers the year's depreciation and closing
 * balance, how a first and a following year are built, and how the sale year turns the balance
 * into a gain or a loss. Most tests run a table of named cases, each under SCOPED_TRACE so that a
 * failure names its case.
 */
#include "SkatTestDb.h"

#include "tax/CSkatBeregning.h"

#include <gtest/gtest.h>

namespace {
// Builds an asset with id 7, which the first-year test checks is copied into the year's aktivid.
// With the default sale arguments the asset is unsold.
CAktiv Aktiv(CDato koebt, double fkoebt, CDato solgt = CDato(), double fsolgt = 0.0, bool straks = false)
{
    CAktiv a;
    a.id = 7;
    a.koebt = koebt;
    a.fkoebt = fkoebt;
    a.solgt = solgt;
    a.fsolgt = fsolgt;
    a.straks = straks;
    return a;
}

// Additions of a year and which fiscal year a date belongs to.
struct TilgangCase {
    const char* navn;
    int regnskabsmd;
    CDato koebt;
    std::vector<CAktion> aktioner;
    int aar;
    double til;
};

TEST(SkatBeregning, AdditionsOfTheFiscalYear)
{
    const CAktion forbedring = SkatTestDb::Forbedring(D(2006, 3, 1), 5000.0);
    const CAktion medUnderaktiv = SkatTestDb::Forbedring(D(2006, 4, 1), 7000.0, 42);
    const CAktion opskrivning = SkatTestDb::Forbedring(D(2006, 5, 1), 9000.0, CAktion::kIngenRef, CAktion::Opskrivning);
    // Every case buys at 120.000. In the combined case the purchase and the 5.000 improvement give
    // 125.000, and the 7.000 improvement tied to sub-asset 42 is left out. With regnskabsmd 6 the
    // year runs July to June and is named by the year it starts in.
    const TilgangCase cases[] = {
        {"koebt paa regnskabsaarets foerste dag hoerer til aaret", 0, D(2006, 1, 1), {}, 2006, 120000.0},
        {"koebt paa naeste regnskabsaars foerste dag hoerer ikke til", 0, D(2007, 1, 1), {}, 2006, 0.0},
        {"regnskabsaar fra juli: koebt i juni 2006 er 2005/06", 6, D(2006, 6, 30), {}, 2005, 120000.0},
        {"regnskabsaar fra juli: koebt i juli 2006 er 2006/07", 6, D(2006, 7, 1), {}, 2006, 120000.0},
        {"regnskabsaar fra juli: koebt i juli 2006 er ikke 2005/06", 6, D(2006, 7, 1), {}, 2005, 0.0},
        {"forbedring uden underaktiv laegges til", 0, D(2005, 1, 1), {forbedring}, 2006, 5000.0},
        {"forbedring med underaktiv laegges ikke til", 0, D(2005, 1, 1), {medUnderaktiv}, 2006, 0.0},
        {"opskrivning laegges ikke til", 0, D(2005, 1, 1), {opskrivning}, 2006, 0.0},
        {"koeb og forbedring i samme aar", 0, D(2006, 1, 15), {forbedring, medUnderaktiv}, 2006, 125000.0},
        {"intet koebsdato", 0, CDato(), {forbedring}, 2006, 5000.0},
    };
    for (const TilgangCase& c : cases) {
        SCOPED_TRACE(c.navn);
        CAktiv a = Aktiv(c.koebt, 120000.0);
        a.aktioner = c.aktioner;
        CSkatAar s;
        s.aar = c.aar;
        // Preset to -1 so that a case expecting 0 shows BeregnTilgang wrote the field rather than
        // left it alone.
        s.til = -1.0;
        CSkatBeregning::BeregnTilgang(s, a, c.regnskabsmd);
        EXPECT_DOUBLE_EQ(s.til, c.til);
    }
}

TEST(SkatBeregning, SaleDateInAFiscalYearFromJuly)
{
    // An offset of 6 starts the year in July, so 30 June 2006 falls in 2005 and 1 July 2006 in
    // 2006.
    EXPECT_EQ(CSkatBeregning::Regnskabsaar(D(2006, 6, 30), 6), 2005);
    EXPECT_EQ(CSkatBeregning::Regnskabsaar(D(2006, 7, 1), 6), 2006);
    const CAktiv juni = Aktiv(D(2004, 1, 1), 1.0, D(2006, 6, 15), 1.0, true);
    EXPECT_TRUE(CSkatBeregning::ErSalgsaar(juni, 2005, 6));
    EXPECT_FALSE(CSkatBeregning::ErSalgsaar(juni, 2006, 6));
    // Sold with straks in June 2006, the asset's limit is the sale's fiscal year 2005. An unsold
    // asset gives 2200 instead.
    EXPECT_EQ(CSkatBeregning::Graense(juni, 6), 2005);
    EXPECT_EQ(CSkatBeregning::Graense(Aktiv(D(2004, 1, 1), 1.0), 6), 2200);
    // Sold without settling at once: the balance goes on, so there is no limit.
    EXPECT_EQ(CSkatBeregning::Graense(Aktiv(D(2004, 1, 1), 1.0, D(2006, 6, 15), 1.0, false), 6), 2200);
}

TEST(SkatBeregning, YearTexts)
{
    EXPECT_EQ(CSkatBeregning::AarTekst(2005, 0), "2005");
    EXPECT_EQ(CSkatBeregning::AarTekst(2005, 6), "2005/06");
    // The part after the slash is the next year's last two digits, so 2099 wraps to 00.
    EXPECT_EQ(CSkatBeregning::AarTekst(2099, 1), "2099/00");
    EXPECT_EQ(CSkatBeregning::AarTekst(2008, 11), "2008/09");
}

// The year's depreciation and closing balance.
struct AarCase {
    const char* navn;
    CSkatAar aar; // id, aktivid, aar, primo, op, til, pct, afskriv, ultimo
    CAktiv aktiv;
    double afskriv;
    double ultimo;
};

TEST(SkatBeregning, DepreciationAndClosingBalance)
{
    const CAktiv ikkeSolgt = Aktiv(D(2004, 1, 1), 100000.0);
    // Worked numbers: (100.000 + 20.000) × 25 % = 30.000, leaving 90.000. An increased basis gives
    // 110.000 × 25 % = 27.500. With pct 0 the fixed 5.000 stands. In the sale year without straks,
    // (100.000 − 60.000) × 25 % = 10.000, leaving 30.000; with straks both are 0. The year before
    // the sale ignores the price.
    const AarCase cases[] = {
        {"25 % af 100.000 + 20.000", {1, 7, 2006, 100000, 0, 20000, 25, 0, 0}, ikkeSolgt, 30000.0, 90000.0},
        {"forhoejet grundlag", {1, 7, 2006, 100000, 10000, 0, 25, 0, 0}, ikkeSolgt, 27500.0, 82500.0},
        {"fast beloeb roeres ikke", {1, 7, 2006, 100000, 0, 0, 0, 5000, 0}, ikkeSolgt, 5000.0, 95000.0},
        {"negativt grundlag afskrives ikke", {1, 7, 2006, -4000, 0, 0, 25, 0, 0}, ikkeSolgt, 0.0, -4000.0},
        {"salgsprisen fratraekkes i salgsaaret",
         {1, 7, 2006, 100000, 0, 0, 25, 0, 0},
         Aktiv(D(2004, 1, 1), 1.0, D(2006, 5, 1), 60000.0, false),
         10000.0,
         30000.0},
        {"salgsaaret med straks afskrives ikke og lukker paa 0",
         {1, 7, 2006, 100000, 0, 0, 25, 0, 0},
         Aktiv(D(2004, 1, 1), 1.0, D(2006, 5, 1), 60000.0, true),
         0.0,
         0.0},
        {"salgsaaret med straks og fast beloeb",
         {1, 7, 2006, 100000, 0, 0, 0, 5000, 0},
         Aktiv(D(2004, 1, 1), 1.0, D(2006, 5, 1), 60000.0, true),
         0.0,
         0.0},
        {"salgsprisen fratraekkes ikke aaret foer",
         {1, 7, 2005, 100000, 0, 0, 25, 0, 0},
         Aktiv(D(2004, 1, 1), 1.0, D(2006, 5, 1), 60000.0, true),
         25000.0,
         75000.0},
    };
    for (const AarCase& c : cases) {
        SCOPED_TRACE(c.navn);
        CSkatAar s = c.aar;
        CSkatBeregning::BeregnAar(s, c.aktiv, 0);
        EXPECT_DOUBLE_EQ(s.afskriv, c.afskriv);
        EXPECT_DOUBLE_EQ(s.ultimo, c.ultimo);
        // BeregnAar must leave the additions as they were.
        EXPECT_DOUBLE_EQ(s.til, c.aar.til);
    }
}

TEST(SkatBeregning, FirstYearOf120000At25Percent)
{
    // The first year opens at 0, takes the whole purchase of 120.000 as additions and depreciates
    // 25 % of it, 30.000, closing at 90.000.
    const CSkatAar s = CSkatBeregning::FoersteAar(Aktiv(D(2005, 3, 1), 120000.0), 2005, 25.0, 0);
    EXPECT_EQ(s.aktivid, 7);
    EXPECT_EQ(s.aar, 2005);
    EXPECT_DOUBLE_EQ(s.primo, 0.0);
    EXPECT_DOUBLE_EQ(s.til, 120000.0);
    EXPECT_DOUBLE_EQ(s.afskriv, 30000.0);
    EXPECT_DOUBLE_EQ(s.ultimo, 90000.0);
}

TEST(SkatBeregning, NextYearCarriesTheBalanceAndTheMethod)
{
    const CAktiv a = Aktiv(D(2005, 3, 1), 120000.0);
    CSkatAar fast{3, 7, 2005, 0, 2000, 120000, 0, 5000, 117000};
    // The next year opens at the year's closing balance of 117.000 and clears op and til. It keeps
    // pct 0 and the fixed 5.000.
    const CSkatAar naeste = CSkatBeregning::NaesteAar(fast, a, 0);
    EXPECT_EQ(naeste.aar, 2006);
    EXPECT_DOUBLE_EQ(naeste.primo, 117000.0);
    EXPECT_DOUBLE_EQ(naeste.op, 0.0);
    EXPECT_DOUBLE_EQ(naeste.til, 0.0);
    EXPECT_DOUBLE_EQ(naeste.pct, 0.0);
    EXPECT_DOUBLE_EQ(naeste.afskriv, 5000.0); // the fixed amount carries over
    EXPECT_DOUBLE_EQ(naeste.ultimo, 112000.0);

    const CSkatAar saldo{3, 7, 2005, 0, 0, 120000, 25, 30000, 90000};
    const CSkatAar efter = CSkatBeregning::NaesteAar(saldo, a, 0);
    // With pct 25 the next year takes 25 % of 90.000.
    EXPECT_DOUBLE_EQ(efter.afskriv, 22500.0);
    EXPECT_DOUBLE_EQ(efter.ultimo, 67500.0);
}

// The year of the sale, with a balance P = 80.000 before the sale.
struct SalgCase {
    const char* navn;
    bool straks;
    double fsolgt;
    double pct;
    const char* tekst;
    double beloeb;
    double afskriv;
    double ultimo;
};

TEST(SkatBeregning, SaleYear)
{
    const SalgCase cases[] = {
        // A gain larger than the balance leaves it negative; it is not depreciated below 0.
        {"gevinst uden straks", false, 100000.0, 25.0, "Gevinst til afskrivning", 20000.0, 0.0, -20000.0},
        {"tab uden straks", false, 50000.0, 25.0, "Tab til afskrivning", 30000.0, 7500.0, 22500.0},
        {"tab uden straks, fast beloeb", false, 50000.0, 0.0, "Tab til afskrivning", 30000.0, 4000.0, 26000.0},
        // Settled at once: the whole balance less the price is the loss or the gain, and
        // nothing is depreciated besides.
        {"tab med straks", true, 50000.0, 25.0, "Tab til fradrag", 30000.0, 0.0, 0.0},
        {"gevinst med straks", true, 100000.0, 25.0, "Gevinst til beskatning", 20000.0, 0.0, 0.0},
        {"tab med straks, fast beloeb", true, 50000.0, 0.0, "Tab til fradrag", 30000.0, 0.0, 0.0},
        {"salgspris lig saldo med straks", true, 80000.0, 25.0, "Gevinst til beskatning", 0.0, 0.0, 0.0},
        {"salgspris lig saldo uden straks", false, 80000.0, 25.0, "Gevinst til afskrivning", 0.0, 0.0, 0.0},
    };
    for (const SalgCase& c : cases) {
        SCOPED_TRACE(c.navn);
        const CAktiv a = Aktiv(D(2004, 1, 1), 1.0, D(2006, 5, 1), c.fsolgt, c.straks);
        // primo as stored differs from the year before's closing balance, which wins
        CSkatAar s{5, 7, 2006, 999, 10000, 10000, c.pct, 4000, 123};
        // The 60.000 passed in replaces the stored primo of 999. Adding op 10.000 and til 10.000
        // gives the balance before sale of 80.000, and the price is set against it. For example, a
        // price of 50.000 is a loss of 30.000; without straks, 25 % of that, 7.500, is
        // depreciated, or the fixed 4.000 when pct is 0.
        const CSkatSalg salg = CSkatBeregning::Salgsaar(s, a, 60000.0, 0);
        EXPECT_DOUBLE_EQ(salg.saldoFoerSalg, 80000.0);
        EXPECT_EQ(salg.tekst, c.tekst);
        EXPECT_DOUBLE_EQ(salg.beloeb, c.beloeb);
        EXPECT_DOUBLE_EQ(s.primo, 60000.0);
        EXPECT_DOUBLE_EQ(s.afskriv, c.afskriv);
        EXPECT_DOUBLE_EQ(s.ultimo, c.ultimo);
    }
}
} // namespace
