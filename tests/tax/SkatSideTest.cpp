#include "SkatTestDb.h"

#include "tax/CFoersteAarVedNul.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatSide.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Each line as "col0|col1|col2|col3|col4".
std::vector<std::string> Linjer(const CSkatSide& side)
{
    std::vector<std::string> ud;
    for (const CSkatRaekke& r : side.Raekker()) {
        std::string l;
        for (int k = 0; k < CSkatRaekke::AntalKolonner; ++k)
            l += (k ? "|" : "") + r.KolonneTekst(k);
        ud.push_back(l);
    }
    return ud;
}

using Linier = std::vector<std::string>;
const char* const kAfvist =
    "Der kan ikke dannes nye år, da aktivet er solgt og tabet er fratrukket eller gevinsten beskattet!";

TEST(SkatSide, WithoutYearsTheFirstYearIsAskedForAndLimited)
{
    SkatTestDb t;
    t.db.sink.answer = Answer::No;
    const long id = t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2006, 5, 1), 50000.0, true, 6);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    EXPECT_TRUE(side.Raekker().empty());
    EXPECT_FALSE(side.VisesAar());
    EXPECT_FALSE(side.Redigerbar());
    EXPECT_TRUE(side.Dele().empty());

    int graense = 0;
    auto vaelg = [&](std::optional<int> svar) {
        return [&graense, svar](int g) {
            graense = g;
            return svar;
        };
    };
    EXPECT_EQ(side.NytAar(vaelg(std::nullopt)), CSkatSide::NytAarUdfald::Afbrudt);
    EXPECT_EQ(side.NytAar(vaelg(2007)), CSkatSide::NytAarUdfald::OverGraense);
    EXPECT_EQ(graense, 2006);
    EXPECT_TRUE(t.Aar(id).empty());
    EXPECT_TRUE(t.db.sink.entries.empty()); // says nothing

    ASSERT_EQ(side.NytAar(vaelg(2005)), CSkatSide::NytAarUdfald::Dannet);
    EXPECT_EQ(Linjer(side), Linier({"2005|0,00|90.000,00|0,00|30.000,00"}));
    EXPECT_TRUE(side.Redigerbar());
    EXPECT_EQ(side.VistAarTekst(), "2005");
    EXPECT_TRUE(side.Saldo());
    ASSERT_EQ(t.db.sink.entries.size(), 1u);
    EXPECT_EQ(t.db.sink.entries[0].icon, MessageIcon::Question);
    EXPECT_EQ(t.db.sink.entries[0].caption, "Nyt år for alle aktiver");
    EXPECT_EQ(t.db.sink.entries[0].text, "Skal 2005 dannes for alle aktiver i virksomheden?");
    EXPECT_EQ(side.AntalForAlle(), 0);
}

TEST(SkatSide, ASaleWithoutStraksTakesThreeLinesAndItsYearStaysEditable)
{
    SkatTestDb t(6); // fiscal year July to June
    const long id = t.SolgtAktiv(D(2004, 8, 1), 100000.0, D(2006, 3, 1), 100000.0, false);
    t.NytSkatAar(id, 2004, 0.0, 25.0, 25000.0, 75000.0, 100000.0);
    // stored before the sale was entered; its year must be recomputed
    const long salgsaar = t.NytSkatAar(id, 2005, 75000.0, 25.0, 18750.0, 56250.0, 0.0, 5000.0);

    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 6));
    // P = 75.000 + 5.000; gain 20.000; a balance below 0 is not depreciated
    EXPECT_EQ(Linjer(side),
              Linier({"2004/05|0,00|75.000,00|0,00|25.000,00", "Solgt 1/3-2006||100.000,00||",
                      "Gevinst til afskrivning||20.000,00||", "2005/06|75.000,00|-20.000,00|5.000,00|0,00"}));
    EXPECT_EQ(side.SalgsRaekke(), 1);
    EXPECT_EQ(side.ValgtRaekke(), 3);
    EXPECT_TRUE(side.Redigerbar());
    const auto aar = t.Aar(id);
    ASSERT_EQ(aar.size(), 2u);
    EXPECT_EQ(aar[1].id, salgsaar);
    EXPECT_DOUBLE_EQ(aar[1].afskriv, 0.0);
    EXPECT_DOUBLE_EQ(aar[1].ultimo, -20000.0);

    struct Valg {
        int raekke;
        bool vises;
        bool redigerbar;
        const char* aar;
    };
    for (const Valg& v : {Valg{1, false, false, ""}, Valg{2, false, false, ""}, Valg{0, true, false, "2004/05"},
                          Valg{3, true, true, "2005/06"}}) {
        SCOPED_TRACE(v.raekke);
        side.VaelgRaekke(v.raekke);
        EXPECT_EQ(side.ValgtRaekke(), v.raekke);
        EXPECT_EQ(side.VisesAar(), v.vises);
        EXPECT_EQ(side.Redigerbar(), v.redigerbar);
        EXPECT_EQ(side.VistAarTekst(), v.aar);
    }

    // Deleting the sale year removes its three lines.
    ASSERT_TRUE(side.SletAar());
    EXPECT_EQ(Linjer(side), Linier({"2004/05|0,00|75.000,00|0,00|25.000,00"}));
    EXPECT_EQ(side.SalgsRaekke(), -1);
    EXPECT_TRUE(side.Redigerbar());
    EXPECT_EQ(side.VistAarTekst(), "2004/05");
}

TEST(SkatSide, ASaleSettledAtOnceEndsTheBalance)
{
    SkatTestDb t;
    const long id = t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2006, 5, 1), 50000.0, true, 6);
    t.NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    ASSERT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Dannet);
    EXPECT_EQ(Linjer(side), Linier({"2005|0,00|90.000,00|0,00|30.000,00", "Solgt 1/5-2006||50.000,00||",
                                    "Tab til fradrag||40.000,00||"}));
    EXPECT_FALSE(side.VisesAar());
    EXPECT_EQ(side.ValgtRaekke(), 2);
    EXPECT_DOUBLE_EQ(t.Aar(id)[1].ultimo, 0.0);

    // No year after it, and the page says why.
    t.db.sink.Clear();
    EXPECT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Afvist);
    ASSERT_EQ(t.db.sink.entries.size(), 1u);
    EXPECT_EQ(t.db.sink.entries[0].icon, MessageIcon::Information);
    EXPECT_EQ(t.db.sink.entries[0].caption, "Information");
    EXPECT_EQ(t.db.sink.entries[0].text, kAfvist);
    EXPECT_EQ(t.Aar(id).size(), 2u);

    // Reloaded: still not offered for editing.
    ASSERT_TRUE(side.Load(id, 0));
    EXPECT_FALSE(side.VisesAar());
    side.VaelgRaekke(0);
    EXPECT_TRUE(side.VisesAar());
    EXPECT_FALSE(side.Redigerbar());

    // Deleting it removes its two lines; the year before becomes editable.
    ASSERT_TRUE(side.SletAar());
    EXPECT_EQ(Linjer(side), Linier({"2005|0,00|90.000,00|0,00|30.000,00"}));
    EXPECT_TRUE(side.Redigerbar());
}

TEST(SkatSide, FieldsRecalculateAndStoreTheNewestYear)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2005, 3, 1), 120000.0);
    t.NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));

    // "Beløb" keeps the computed amount as the fixed amount of the year.
    side.Genberegn(false, side.VistAar().pct, side.VistAar().afskriv, side.VistAar().op);
    EXPECT_FALSE(side.Saldo());
    ASSERT_TRUE(side.Gem());
    CSkatAar gemt = t.Aar(id)[0];
    EXPECT_DOUBLE_EQ(gemt.pct, 0.0);
    EXPECT_DOUBLE_EQ(gemt.afskriv, 30000.0);
    EXPECT_DOUBLE_EQ(gemt.ultimo, 90000.0);

    // Back to a percentage with a raised basis: recalculated, shown, stored later.
    side.Genberegn(true, 20.0, 0.0, 5000.0);
    EXPECT_EQ(Linjer(side), Linier({"2005|0,00|100.000,00|5.000,00|25.000,00"}));
    EXPECT_DOUBLE_EQ(t.Aar(id)[0].afskriv, 30000.0);
    side.VaelgRaekke(0);
    gemt = t.Aar(id)[0];
    EXPECT_DOUBLE_EQ(gemt.pct, 20.0);
    EXPECT_DOUBLE_EQ(gemt.op, 5000.0);
    EXPECT_DOUBLE_EQ(gemt.afskriv, 25000.0);
    EXPECT_DOUBLE_EQ(gemt.ultimo, 100000.0);
    EXPECT_DOUBLE_EQ(gemt.til, 120000.0);

    // The next year starts from there; the older year can no longer be changed.
    t.db.sink.answer = Answer::No;
    ASSERT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Dannet);
    EXPECT_EQ(side.VistAarTekst(), "2006");
    side.VaelgRaekke(0);
    EXPECT_FALSE(side.Redigerbar());
    side.Genberegn(true, 50.0, 0.0, 0.0);
    EXPECT_TRUE(side.Gem());
    EXPECT_DOUBLE_EQ(t.Aar(id)[0].pct, 20.0);
    EXPECT_EQ(Linjer(side)[0], "2005|0,00|100.000,00|5.000,00|25.000,00");
}

// A year nobody edited is never rewritten, even when recomputing it would not
// give exactly the stored amounts (here a depreciation rounded to whole øre).
TEST(SkatSide, AYearNobodyEditedStaysAsStored)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2005, 3, 1), 120000.0);
    const double pct = 100.0 / 7.0;
    t.NytSkatAar(id, 2005, 0.0, pct, 17142.86, 102857.14, 120000.0);
    const CSkatAar foer = t.Aar(id)[0];

    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    EXPECT_FALSE(side.HarAendringer());
    EXPECT_TRUE(side.Gem());
    side.VaelgRaekke(0);
    t.db.sink.answer = Answer::No;
    ASSERT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Dannet);
    EXPECT_EQ(t.Aar(id)[0], foer);

    // Edited, it is recomputed from the exact percentage.
    ASSERT_TRUE(side.SletAar());
    side.Genberegn(true, side.VistAar().pct, 0.0, 1000.0);
    EXPECT_TRUE(side.HarAendringer());
    ASSERT_TRUE(side.Gem());
    EXPECT_DOUBLE_EQ(t.Aar(id)[0].pct, pct);
    EXPECT_DOUBLE_EQ(t.Aar(id)[0].afskriv, 121000.0 * pct * 0.01);
}

TEST(SkatSide, SubAssetsAreChosenByTheirActions)
{
    SkatTestDb t;
    const long under = t.NytAktiv(D(2006, 4, 1), 0.0, -1, {}, false);
    t.NytSkatAar(under, 2006, 0.0, 0.0, 1000.0, 7000.0, 8000.0);
    const long hoved = t.NytAktiv(
        D(2005, 3, 1), 120000.0, -1,
        {SkatTestDb::Forbedring(D(2006, 4, 1), 8000.0, under), SkatTestDb::Forbedring(D(2006, 5, 1), 2000.0)});
    t.NytSkatAar(hoved, 2006, 0.0, 25.0, 30500.0, 91500.0, 122000.0);
    const long enkel = t.NytAktiv(D(2005, 3, 1), 120000.0);

    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(enkel, 0));
    EXPECT_TRUE(side.Dele().empty());

    ASSERT_TRUE(side.Load(hoved, 0));
    ASSERT_EQ(side.Dele().size(), 2u);
    EXPECT_EQ(side.Dele()[0].tekst, "Hovedaktivet");
    EXPECT_EQ(side.Dele()[0].aktivid, hoved);
    EXPECT_EQ(side.Dele()[1].tekst, "1/4-2006 +8.000");
    EXPECT_EQ(side.Dele()[1].aktivid, under);
    EXPECT_EQ(side.ValgtDel(), 0);

    ASSERT_TRUE(side.VaelgDel(1));
    EXPECT_EQ(side.ValgtDel(), 1);
    EXPECT_EQ(side.Dele().size(), 2u);
    EXPECT_EQ(Linjer(side), Linier({"2006|0,00|7.000,00|0,00|1.000,00"}));
    ASSERT_TRUE(side.VaelgDel(0));
    EXPECT_EQ(Linjer(side), Linier({"2006|0,00|91.500,00|0,00|30.500,00"}));
}

TEST(SkatSide, NewYearForAllAssetsWhenTheUserSaysYes)
{
    SkatTestDb t(6);
    const long a = t.NytAktiv(D(2005, 8, 1), 10000.0);
    const long b = t.NytAktiv(D(2005, 9, 1), 20000.0);
    t.NytSkatAar(a, 2005, 0.0, 0.0, 0.0, 10000.0, 10000.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(a, 6));
    ASSERT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Dannet);
    ASSERT_FALSE(t.db.sink.entries.empty());
    EXPECT_EQ(t.db.sink.entries.front().text, "Skal 2006/07 dannes for alle aktiver i virksomheden?");
    EXPECT_EQ(side.AntalForAlle(), 1);
    EXPECT_EQ(side.AntalVedNul(), 1); // bought in 2005/06, its first year is 2006/07
    ASSERT_EQ(t.Aar(b).size(), 1u);
    EXPECT_EQ(t.Aar(b)[0].aar, 2006);
}

// A year after a sale settled at once exists when straks was ticked later; its
// line comes right after the sale's two lines and must show that year.
TEST(SkatSide, AYearAfterASaleSettledAtOnceIsShownFromItsLine)
{
    SkatTestDb t;
    const long id = t.SolgtAktiv(D(2005, 3, 1), 120000.0, D(2006, 5, 1), 50000.0, true);
    t.NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    t.NytSkatAar(id, 2006, 90000.0, 25.0, 22500.0, 67500.0);
    t.NytSkatAar(id, 2007, 67500.0, 25.0, 16875.0, 50625.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    EXPECT_EQ(Linjer(side), Linier({"2005|0,00|90.000,00|0,00|30.000,00", "Solgt 1/5-2006||50.000,00||",
                                    "Tab til fradrag||40.000,00||", "2007|67.500,00|50.625,00|0,00|16.875,00"}));
    EXPECT_EQ(side.VistAarTekst(), "2007");
    side.VaelgRaekke(1);
    EXPECT_FALSE(side.VisesAar());
    side.VaelgRaekke(3);
    EXPECT_EQ(side.VistAarTekst(), "2007");
    EXPECT_TRUE(side.Redigerbar());
    // The sale year is not the newest: its recomputed values are shown, not stored.
    EXPECT_DOUBLE_EQ(t.Aar(id)[1].ultimo, 67500.0);
}
} // namespace

namespace {
struct ForslagCase {
    const char* navn;
    int regnskabsmd;
    CDato koebt;
    std::vector<int> aar; // the tax years the asset has
    CDato solgt;          // sold with the loss deducted or the gain taxed at once
    int forventet;
};

void PrintTo(const ForslagCase& c, std::ostream* os)
{
    *os << c.navn;
}

class VaelgAarForslag : public ::testing::TestWithParam<ForslagCase> {};

// "Vælg år" proposes the first fiscal year the asset was held in that has no tax year yet.
TEST_P(VaelgAarForslag, IsTheFirstYearHeldWithoutATaxYear)
{
    const ForslagCase& c = GetParam();
    SkatTestDb t(c.regnskabsmd);
    const long id =
        c.solgt.ErSat() ? t.SolgtAktiv(c.koebt, 100000.0, c.solgt, 1000.0, true) : t.NytAktiv(c.koebt, 100000.0);
    for (const int aar : c.aar)
        t.NytSkatAar(id, aar, 0.0, 25.0, 0.0, 0.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, c.regnskabsmd));
    EXPECT_EQ(side.ForeslaaetAar(2006), c.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VaelgAarForslag,
    ::testing::Values(ForslagCase{"JuliTilJuni", 6, D(2025, 8, 15), {}, CDato(), 2025},
                      ForslagCase{"JuniHoererTilAaretFoer", 6, D(2025, 6, 30), {}, CDato(), 2024},
                      ForslagCase{"Kalenderaar", 0, D(2025, 8, 15), {}, CDato(), 2025},
                      ForslagCase{"EfterDeAarDetHar", 0, D(2020, 3, 1), {2020, 2021}, CDato(), 2022},
                      ForslagCase{"HulIAarene", 0, D(2020, 3, 1), {2021}, CDato(), 2020},
                      ForslagCase{
                          "IkkeEfterSalgetMedStraks", 0, D(2020, 3, 1), {2020, 2021, 2022}, D(2022, 5, 1), 2022},
                      ForslagCase{"UdenKoebsdato", 0, CDato(), {}, CDato(), 2006}),
    [](const ::testing::TestParamInfo<ForslagCase>& info) { return std::string(info.param.navn); });

// A new year for all assets tells how many first years it opened at 0 for assets bought
// before it; the tax page of such an asset says where the balance from before belongs.
TEST(SkatSide, NewYearForAllCountsFirstYearsOpenedAtZero)
{
    SkatTestDb t(6);
    const long a = t.NytAktiv(D(2025, 8, 15), 10000.0);
    t.NytSkatAar(a, 2025, 0.0, 25.0, 2500.0, 7500.0, 10000.0);
    const long b = t.NytAktiv(D(2020, 3, 1), 50000.0); // 2019/20, no tax year yet: opened at 0
    const long c = t.NytAktiv(D(2021, 9, 1), 5000.0);  // 2021/22, likewise
    const long d = t.NytAktiv(D(2019, 9, 1), 30000.0); // carries on from its 2025/26
    t.NytSkatAar(d, 2025, 0.0, 25.0, 1000.0, 3000.0);
    const long e = t.NytAktiv(D(2026, 9, 1), 20000.0); // bought in the year itself
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(a, 6));
    ASSERT_EQ(side.NytAar({}), CSkatSide::NytAarUdfald::Dannet);
    EXPECT_EQ(side.AntalForAlle(), 4);
    EXPECT_EQ(side.AntalVedNul(), 2);
    ASSERT_FALSE(t.db.sink.entries.empty());
    EXPECT_EQ(t.db.sink.entries.back().icon, MessageIcon::Information);
    EXPECT_EQ(t.db.sink.entries.back().text,
              "2 aktiver, der er købt før 2026/27, har fået deres første skatteår 2026/27 med primo 0. En skattemæssig "
              "saldo fra før hører til i \"Forhøj afskrivningsgrundlag\" for 2026/27 på hvert aktivs skatteside.");
    ASSERT_EQ(t.Aar(e).size(), 1u);
    ASSERT_EQ(t.Aar(c).size(), 1u);

    // Nothing more is opened, so a second run counts nothing.
    CFoersteAarVedNul igen(t.db.session);
    CSkatAfskrivning(t.db.session).NytAarForAlle(side.Aktiv(), 6, 2026);
    EXPECT_EQ(igen.Antal(t.firmaid, 2026, 6), 0);

    // The page of such an asset says so until the balance from before is entered.
    CSkatSide bSide(t.db.session);
    CSkatGraenser graenser = CSkatGraenser::Standard();
    graenser.Saet(2027, 36000.0); // 2026/27 is the income year 2027
    bSide.SaetGraenser(graenser);
    ASSERT_TRUE(bSide.Load(b, 6));
    const std::string hint = "2026/27: Aktivet er købt i 2019/20, før sit første skatteår, som derfor starter med "
                             "primo 0. En skattemæssig saldo fra før hører til i \"Forhøj afskrivningsgrundlag\" for "
                             "2026/27.";
    EXPECT_EQ(bSide.Hints(), std::vector<std::string>{hint});
    bSide.Genberegn(true, 25.0, 0.0, 60000.0);
    EXPECT_TRUE(bSide.Hints().empty());
    ASSERT_TRUE(bSide.Gem());
    EXPECT_EQ(t.Aar(b)[0].op, 60000.0);
    EXPECT_EQ(CFoersteAarVedNul::Tekst(1, "2026"),
              "1 aktiv, der er købt før 2026, har fået sit første skatteår 2026 med primo 0. En skattemæssig saldo fra "
              "før hører til i \"Forhøj afskrivningsgrundlag\" for 2026 på aktivets skatteside.");
}

// The goodwill hint proposes an amount; nothing stored changes until the user chooses it.
TEST(SkatSide, GoodwillHintChangesNothingStored)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2024, 1, 10), 700000.0);
    t.NytSkatAar(id, 2024, 0.0, 14.2857, 99999.9, 600000.1, 700000.0);
    const std::vector<CSkatAar> foer = t.Aar(id);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    ASSERT_EQ(side.Hints().size(), 1u);
    EXPECT_NE(side.Hints()[0].find("vælg \"Beløb\" med 100.000,00 (1/7 af 700.000,00)"), std::string::npos);
    ASSERT_TRUE(side.Gem());
    EXPECT_EQ(t.Aar(id), foer);

    // Chosen, the amount is the year's and the hint has done its work.
    side.Genberegn(false, 0.0, 100000.0, 0.0);
    EXPECT_TRUE(side.Hints().empty());
}
} // namespace

namespace {
// What another program does to the asset's years between the page's load and its store.
struct Indgreb {
    const char* navn;
    std::function<void(CSkatTabel& skat, long aktivId, long nyeste)> goer;
    size_t aarBagefter; // the years the table holds afterwards
};

class SkatSideAndetProgram : public ::testing::TestWithParam<Indgreb> {};

TEST_P(SkatSideAndetProgram, TheEditedYearIsStoredOnlyAsItWasShown)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2004, 1, 1), 100000.0);
    t.NytSkatAar(id, 2004, 0.0, 25.0, 25000.0, 75000.0, 100000.0);
    const long nyeste = t.NytSkatAar(id, 2005, 75000.0, 25.0, 18750.0, 56250.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));
    ASSERT_TRUE(side.Redigerbar());

    // A second connection, as kvedra-cli would have, changes the table.
    RecordingSink andenSink;
    CDbSession anden(andenSink);
    ASSERT_EQ(anden.Open(t.db.path), DbFejl::Ingen);
    CSkatTabel andenSkat(anden);
    GetParam().goer(andenSkat, id, nyeste);
    const std::vector<CSkatAar> foer = t.Aar(id);

    side.Genberegn(true, 10.0, 0.0, 0.0);
    EXPECT_FALSE(side.Gem());
    // Nothing written back: the table is as the other program left it.
    const std::vector<CSkatAar> efter = t.Aar(id);
    ASSERT_EQ(efter.size(), GetParam().aarBagefter);
    EXPECT_EQ(efter, foer);
    ASSERT_EQ(t.db.sink.entries.size(), 1u);
    EXPECT_EQ(t.db.sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_NE(t.db.sink.entries[0].text.find("er ændret eller slettet af et andet program"), std::string::npos)
        << t.db.sink.entries[0].text;
    // The page shows the years as stored now, and nothing more is written when it is left.
    EXPECT_TRUE(side.TagGenindlaest());
    EXPECT_EQ(side.AarIds().size(), GetParam().aarBagefter);
    EXPECT_TRUE(side.Gem());
    EXPECT_EQ(t.Aar(id), foer);
}

INSTANTIATE_TEST_SUITE_P(
    Indgreb, SkatSideAndetProgram,
    ::testing::Values(Indgreb{"NewestYearDeleted",
                              [](CSkatTabel& s, long, long nyeste) { ASSERT_TRUE(s.Delete(nyeste)); }, 1},
                      Indgreb{"NewestYearChanged",
                              [](CSkatTabel& s, long, long nyeste) {
                                  CSkatAar a;
                                  ASSERT_TRUE(s.Read(nyeste, a));
                                  a.pct = 20.0;
                                  a.afskriv = 15000.0;
                                  a.ultimo = 60000.0;
                                  ASSERT_TRUE(s.Save(a, false));
                              },
                              2},
                      Indgreb{"NewerYearMade",
                              [](CSkatTabel& s, long aktivId, long) {
                                  CSkatAar a;
                                  a.aktivid = aktivId;
                                  a.aar = 2006;
                                  a.primo = 56250.0;
                                  a.pct = 25.0;
                                  a.afskriv = 14062.5;
                                  a.ultimo = 42187.5;
                                  ASSERT_TRUE(s.Save(a, true));
                              },
                              3}),
    [](const ::testing::TestParamInfo<Indgreb>& i) { return std::string(i.param.navn); });

TEST(SkatSide, DeleteYearRemovesOnlyTheYearThatIsStillTheNewest)
{
    SkatTestDb t;
    const long id = t.NytAktiv(D(2004, 1, 1), 100000.0);
    t.NytSkatAar(id, 2004, 0.0, 25.0, 25000.0, 75000.0, 100000.0);
    CSkatSide side(t.db.session);
    ASSERT_TRUE(side.Load(id, 0));

    RecordingSink andenSink;
    CDbSession anden(andenSink);
    ASSERT_EQ(anden.Open(t.db.path), DbFejl::Ingen);
    CSkatTabel andenSkat(anden);
    CSkatAar ny;
    ny.aktivid = id;
    ny.aar = 2005;
    ny.primo = 75000.0;
    ny.pct = 25.0;
    ny.afskriv = 18750.0;
    ny.ultimo = 56250.0;
    ASSERT_TRUE(andenSkat.Save(ny, true));

    // The page's newest year is no longer the newest: deleting it would break the run.
    EXPECT_FALSE(side.SletAar());
    EXPECT_EQ(t.Aar(id).size(), 2u);
    ASSERT_EQ(t.db.sink.entries.size(), 1u);
    EXPECT_NE(t.db.sink.entries[0].text.find("Intet er slettet"), std::string::npos);
    EXPECT_EQ(side.AarIds().size(), 2u);
    // Read again, the page deletes the newest year.
    EXPECT_TRUE(side.SletAar());
    ASSERT_EQ(t.Aar(id).size(), 1u);
    EXPECT_EQ(t.Aar(id)[0].aar, 2004);
}
} // namespace
