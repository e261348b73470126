/*
 * Checks how a depreciation schedule becomes list rows (ByggAfskrivListe) and three rules used
 * when actions are entered: AktionsDatoFejl, RefidVedOk and AarligeAfskrivninger. Each asset is
 * built in memory and given its actions. It is then computed with the engine from
 * CAfskrivBeregning::Lav. Its monthly lines or yearly sums become rows, and the tests compare the
 * rows' period texts, amount columns and tags.
 */
#include "assets/AfskrivListe.h"
#include "assets/AktionsRegler.h"
#include "assets/CAfskrivBeregning.h"
#include "base/CBeloebFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

CAktion Aktion(long type, CDato tid, double beloeb)
{
    CAktion a;
    a.type = type;
    a.tid = tid;
    a.beloeb = beloeb;
    return a;
}

// 12.000 bought 16 June 2005 with a life of one year: June 2005 500, July
// 2005 .. May 2006 1.000, June 2006 500.
CAktiv Maskine(int regnskabsmd = 0)
{
    CAktiv a;
    a.koebt = Dato(2005, 6, 16);
    a.fkoebt = 12000;
    a.levetid = 1;
    // The engine is initialised on the asset and the fiscal start month, and Beregn fills
    // a.linjer, the monthly lines the list is built from.
    auto engine = CAfskrivBeregning::Lav(0);
    engine->Init(a, regnskabsmd);
    engine->Beregn();
    return a;
}

std::vector<std::string> Perioder(const std::vector<CAfskrivRaekke>& r)
{
    std::vector<std::string> p;
    for (const auto& x : r)
        p.push_back(x.periode);
    return p;
}

TEST(AfskrivListeTest, MonthsCarryTheirActionsAndTheSale)
{
    CAktiv a = Maskine();
    a.IndsaetAktion(Aktion(CAktion::Nyanskaffelse, Dato(2005, 9, 1), 3000));
    a.IndsaetAktion(Aktion(CAktion::NyScrap, Dato(2005, 9, 1), 500));
    a.IndsaetAktion(Aktion(CAktion::AendrLevetid, Dato(2005, 11, 5), 2));
    a.solgt = Dato(2006, 1, 16);
    a.fsolgt = 4000;
    // The actions and the sale reach a.linjer only when the schedule is computed again.
    auto engine = CAfskrivBeregning::Lav(0);
    engine->Init(a, 0);
    engine->Beregn();
    ASSERT_EQ(a.linjer.size(), 8u); // June 2005 .. January 2006
    // ftab is set after computing, so only the closing row reads it; a negative value here gives a
    // Tab row.
    a.ftab = -1234.5;

    // Rows come in date order: an action dated in a month is listed before that month's row, and
    // the sale adds a price row and a result row after the last month.
    const auto r = ByggAfskrivListe(a, a.linjer, true, false, 0);
    const std::vector<std::string> forventet = {"juni 2005  Fra 16/6-2005",
                                                "juli 2005",
                                                "august 2005",
                                                "Nyanskaffelse 01/09-2005:  3.000,00",
                                                "Ny scrapværdi 1/9-2005:  500,00",
                                                "september 2005",
                                                "oktober 2005",
                                                "Ny afskrivningstid 5/11-2005",
                                                "november 2005",
                                                "december 2005",
                                                "januar 2006  Solgt 16/1-2006",
                                                "Salgspris",
                                                "Tab"};
    EXPECT_EQ(Perioder(r), forventet);
    // The acquisition shows the cost it brings its month to; the cost column
    // shows only on the first line and where it changes.
    EXPECT_EQ(r[3].kostpris, "15.000,00");
    EXPECT_EQ(r[4].kostpris, "");
    EXPECT_EQ(r[0].kostpris, "12.000,00");
    EXPECT_EQ(r[1].kostpris, "");
    EXPECT_EQ(r[5].kostpris, "15.000,00");
    EXPECT_EQ(r[6].kostpris, "");
    EXPECT_EQ(r[0].afskrivning, "500,00");
    EXPECT_EQ(r[3].Tag(), -1 - 0);
    EXPECT_EQ(r[7].Tag(), -1 - 2);
    EXPECT_EQ(r[5].Tag(), 3);
    EXPECT_EQ(r[11].bogfoert, "4.000,00");
    // The loss is the last book value shown less the sale price.
    EXPECT_EQ(r[12].bogfoert, FormatBeloeb(ParseBeloeb(r[10].bogfoert) - 4000));

    a.ftab = 0;
    // With ftab at zero the closing row turns to Gevinst and shows 0,00.
    EXPECT_EQ(ByggAfskrivListe(a, a.linjer, true, false, 0).back().periode, "Gevinst");
    EXPECT_EQ(ByggAfskrivListe(a, a.linjer, true, false, 0).back().bogfoert, "0,00");
}

TEST(AfskrivListeTest, SummaryYearsAreNamedByTheFiscalYear)
{
    struct Tilfaelde {
        const char* navn;
        int regnskabsmd;
        std::vector<std::string> perioder;
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {"calendar", 0, {"2005  Fra 16/6-2005", "Opskrivning 01/03-2006:  1.000,00", "2006"}},
        // June 2005 lies in the fiscal year 2004/05; the write-up of March
        // 2006 in 2005/06, not after the last line.
        {"from July", 6, {"2004/05  Fra 16/6-2005", "Opskrivning 01/03-2006:  1.000,00", "2005/06"}},
    };
    for (const auto& t : tilfaelde) {
        CAktiv a = Maskine(t.regnskabsmd);
        a.IndsaetAktion(Aktion(CAktion::Opskrivning, Dato(2006, 3, 1), 1000));
        // The write-up was added after Maskine computed, so the schedule is computed again before
        // SummerPrAar gathers the lines into years.
        auto engine = CAfskrivBeregning::Lav(0);
        engine->Init(a, t.regnskabsmd);
        engine->Beregn();
        std::vector<CAfskrivLinje> aar;
        engine->SummerPrAar(aar);
        EXPECT_EQ(Perioder(ByggAfskrivListe(a, aar, false, false, t.regnskabsmd)), t.perioder) << t.navn;
    }
}

TEST(AfskrivListeTest, WithoutDepreciationOnePurchaseRowAndTheActions)
{
    CAktiv a = Maskine();
    // With no lines and the fourth argument true, the list is one purchase row, whose book value
    // equals the cost and whose depreciation is 0, followed by the action rows.
    a.linjer.clear();
    a.IndsaetAktion(Aktion(CAktion::Nedskrivning, Dato(2006, 2, 1), 700));
    auto r = ByggAfskrivListe(a, {}, false, true, 0);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].periode, "Fra 16/6-2005");
    EXPECT_EQ(r[0].kostpris, "12.000,00");
    EXPECT_EQ(r[0].afskrivning, "0,00");
    EXPECT_EQ(r[0].bogfoert, "12.000,00");
    EXPECT_EQ(r[0].Tag(), 0);
    EXPECT_EQ(r[1].periode, "Nedskrivning 01/02-2006:  700,00");

    a.solgt = Dato(2007, 3, 1);
    // For a sold asset the purchase row names the span from purchase to sale.
    EXPECT_EQ(ByggAfskrivListe(a, {}, true, true, 0)[0].periode, "16/6-2005 - 1/3-2007");
    // Normal depreciation with no computed lines: nothing at all.
    EXPECT_TRUE(ByggAfskrivListe(a, {}, true, false, 0).empty());
}

TEST(AktionsReglerTest, DateCheck)
{
    // The existing actions lie on 3 March 2006 and in January 2007; every case passes 16 June 2005
    // as the purchase date.
    const std::vector<CAktion> aktioner = {Aktion(CAktion::Opskrivning, Dato(2006, 3, 3), 1000),
                                           Aktion(CAktion::NyScrap, Dato(2007, 1, 1), 0)};
    const std::string foer = "Datoen kan ikke godkendes, da den ligger før købsdatoen på aktivet.";
    const std::string maaned = "Datoen kan ikke godkendes, da der findes en anden aktion i denne måned. Vælg samme "
                               "dato som denne aktion, eller en anden måned.";
    struct Tilfaelde {
        const char* navn;
        CDato dato;
        int indeks;
        std::string fejl;
    };
    // Index -1 checks a new action, and index 0 checks the first action being edited, whose own
    // month is not held against it. An empty expected text means the date passes.
    const std::vector<Tilfaelde> tilfaelde = {
        {"before the purchase", Dato(2005, 6, 15), -1, foer},
        {"on the purchase date", Dato(2005, 6, 16), -1, ""},
        {"another day of a month with an action", Dato(2006, 3, 10), -1, maaned},
        {"the same day as that action", Dato(2006, 3, 3), -1, ""},
        {"the edited action itself moved in its month", Dato(2006, 3, 10), 0, ""},
        {"the same month of another year", Dato(2007, 3, 10), -1, ""},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(AktionsDatoFejl(t.dato, Dato(2005, 6, 16), aktioner, t.indeks), t.fejl) << t.navn;
}

TEST(AktionsReglerTest, SubAssetChoiceOnOk)
{
    struct Tilfaelde {
        const char* navn;
        long type;
        bool selvstaendig, indgaar;
        long foerste, refid;
    };
    // Each case gives the action type, the flags selvstaendig and indgaar, and the current refid,
    // where 17 stands for an existing sub-asset. A write-down gets -1 even when set on its own.
    const std::vector<Tilfaelde> tilfaelde = {
        {"with the rest", CAktion::Opskrivning, false, true, -1, -1},
        {"on its own, new", CAktion::Opskrivning, true, true, -1, CAktion::kNyRef},
        {"on its own but not included", CAktion::Nyanskaffelse, true, false, -1, -1},
        {"on its own, keeps its sub-asset", CAktion::Nyanskaffelse, true, true, 17, 17},
        {"back with the rest", CAktion::Opskrivning, false, true, 17, -1},
        {"a write-down never", CAktion::Nedskrivning, true, true, 17, -1},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(RefidVedOk(t.type, t.selvstaendig, t.indgaar, t.foerste), t.refid) << t.navn;
}

TEST(AktionsReglerTest, YearlyAmountsOfferedForAChangedLife)
{
    std::vector<CAfskrivLinje> linjer;
    // Only the last field, the amount, differs between lines.
    for (double v : {500.0, 1000.0, 1000.0, 1000.004, 1000.004, 250.0, 800.0, 800.0})
        linjer.push_back(CAfskrivLinje{-1, -1, 0, v});
    // 500 and 250 do not come again; 1.000,004 lies within 0,01 of 1.000.
    const std::vector<double> aarlige = AarligeAfskrivninger(linjer);
    // Each amount that comes more than once becomes twelve times itself: 1.000 gives 12.000 and
    // 800 gives 9.600.
    ASSERT_EQ(aarlige.size(), 2u);
    EXPECT_DOUBLE_EQ(aarlige[0], 12000);
    EXPECT_DOUBLE_EQ(aarlige[1], 9600);
    EXPECT_TRUE(AarligeAfskrivninger({}).empty());
}

} // namespace
