/*
 * Tests the card report CStamkort in two ways. Unit tests feed hand-built CAktion and CAktiv
 * values to the static text builders AktionTekst and AfskrivningTekst and compare the exact
 * strings. End-to-end tests load the "asset_list_assets" fixture into a fresh TestDb, print firm
 * 1's 2006 report as text through UdskrivSektion on a landscape A4 sheet in 12 point, and check
 * the printed lines. Kort, Linjer and Indeks turn that text into lines and find a card by the text
 * that follows its four-space indent. Each end-to-end test builds its own database, so no state is
 * shared between tests.
 */
#include "SektionUdskrift.h"

#include "assets/CAktiv.h"
#include "reports/CStamkort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
// Report case loaded by every end-to-end test; LoadReportFixture first loads any case named on its
// "-- uses:" first line.
constexpr const char* kFixture = "asset_list_assets";

// Every action test dates its action with this helper as 1/3 2006, which is why each expected
// action text starts "1/3 2006 : ".
CDato D(int aar, int md, int dag)
{
    return CDato::FraDato(aar, md, dag);
}

// One row of the parameterised action test: navn names the case (in PrintTo and in the suite's
// name generator), the five fields after it are copied into a CAktion, and tekst is the exact
// string AktionTekst must return.
struct AktionRaekke {
    const char* navn;
    long type;
    double beloeb;
    long refid;
    bool bIndgaar;
    bool bBevarLevetid;
    const char* tekst;
};

// Without this overload gtest would print a failing parameter as raw bytes; the row's name is
// enough to identify it.
void PrintTo(const AktionRaekke& r, std::ostream* os)
{
    *os << r.navn;
}

class StamkortAktionTest : public ::testing::TestWithParam<AktionRaekke> {};

TEST_P(StamkortAktionTest, ActionInWords)
{
    // Only the row's fields vary; the date is fixed, so the date prefix is the same in every
    // expected text.
    const AktionRaekke& r = GetParam();
    CAktion a;
    a.type = r.type;
    a.tid = D(2006, 3, 1);
    a.beloeb = r.beloeb;
    a.refid = r.refid;
    a.bIndgaar = r.bIndgaar;
    a.bBevarLevetid = r.bBevarLevetid;
    EXPECT_EQ(CStamkort::AktionTekst(a), r.tekst);
}

// Amounts are printed with '.' between thousands and ',' before two decimals (12000 gives
// 12.000,00, 1500.5 gives 1.500,50). With bIndgaar false, types 0 and 2 each get an extra
// sentence. The single type-1 row has refid 51, and its text gets a sentence of its own. A type-4
// amount is printed as the new life only when bBevarLevetid is true: 7.5 as "7,50", the whole 8 as
// "8".
INSTANTIATE_TEST_SUITE_P(
    Reports, StamkortAktionTest,
    ::testing::Values(
        AktionRaekke{"Acquisition", 0, 12000, -1, true, true, "1/3 2006 : Nyanskaffelse/forbedring på 12.000,00"},
        AktionRaekke{"AcquisitionNotInBasis", 0, 12000, -1, false, true,
                     "1/3 2006 : Nyanskaffelse/forbedring på 12.000,00. Forhøjer ikke afskrivningsgrundlaget."},
        AktionRaekke{"WriteUpHeldApart", 1, 30000, 51, true, true,
                     "1/3 2006 : Opskrivning på 30.000,00. Afskrives som et selvstændigt aktiv."},
        AktionRaekke{"WriteDownNotInBasis", 2, 2000, -1, false, true,
                     "1/3 2006 : Nedskrivning på 2.000,00. Nedbringer ikke afskrivningsgrundlaget."},
        AktionRaekke{"WriteDown", 2, 2000, -1, true, true, "1/3 2006 : Nedskrivning på 2.000,00"},
        AktionRaekke{"NewScrapValue", 3, 1500.5, -1, true, true, "1/3 2006 : Ny scrapværdi på 1.500,50"},
        AktionRaekke{"NewLife", 4, 7.5, -1, true, true, "1/3 2006 : Brugstiden justeres. Ny afskrivningstid: 7,50"},
        AktionRaekke{"NewLifeWhole", 4, 8, -1, true, true, "1/3 2006 : Brugstiden justeres. Ny afskrivningstid: 8"},
        AktionRaekke{"LifeNotKept", 4, 8, -1, true, false, "1/3 2006 : Brugstiden justeres"}),
    [](const auto& info) { return std::string(info.param.navn); });

// A fractional life is printed with two decimals (2.5 gives "2,50") and a whole one bare (5 gives
// "5"). The value FraKoebsmaaned and the raw method 3 each select a different closing phrase, and
// only the first phrase ends with a full stop.
TEST(Stamkort, DepreciationLineNamesLifeAndPrinciple)
{
    CAktiv a;
    a.levetid = 2.5;
    a.metode = CAktiv::FraKoebsmaaned;
    EXPECT_EQ(CStamkort::AfskrivningTekst(a),
              "Aktivet afskrives lineært over 2,50 år med afskrivning fra købsmåned til salgsmåned.");
    a.levetid = 5;
    a.metode = 3;
    EXPECT_EQ(CStamkort::AfskrivningTekst(a),
              "Aktivet afskrives lineært over 5 år med halv afskrivning i købs- og salgsåret");
}

// The printed cards of 2006, by assets, in 12 point type on A4 landscape (the text
// stands 4 columns in from the sheet's edge).
std::string Kort(TestDb& db)
{
    // Firm 1, report Stamkort, year 2006.
    RapportValg valg;
    valg.firmaid = 1;
    valg.rapport = RapportValg::Stamkort;
    valg.aar = 2006;
    // TestArk{297, 210, 12} swaps width and height for landscape and asks for 12 point; only the
    // recorded text is kept.
    return UdskrivSektion(db, valg, TestArk{297, 210, 12}).tekst;
}

std::vector<std::string> Linjer(const std::string& tekst)
{
    // An empty piece occurs in every line, so all lines come back, empty ones included. A final
    // newline adds no empty line, because the loop stops once pos reaches the end.
    return LinjerMed(tekst, "");
}

// Matches only at the start of a line, after the four-space card indent, so "1 Traktor" does not
// hit "10 Kompressor". linjer.size() means "not found", and callers compare against it.
size_t Indeks(const std::vector<std::string>& linjer, const std::string& start)
{
    for (size_t i = 0; i < linjer.size(); ++i)
        if (linjer[i].rfind("    " + start, 0) == 0)
            return i;
    return linjer.size();
}

TEST(Stamkort, OneCardPerMainAssetARuleBetweenThem)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    const auto linjer = Linjer(Kort(db));
    // Cards for the main assets held at some time in 2006, by number; the sub-assets get none.
    const std::vector<std::string> kort = {"1 Traktor", "2 Plov",        "3 Gammel harve", "4 Kontorinventar",
                                           "5 Varebil", "6 Kopimaskine", "7 Software",     "8 Aktier i datterselskab",
                                           "9 Lift",    "10 Kompressor", "11 Kaffemaskine"};
    // forrige is the line of the previous card; each card must stand below it, so the cards come
    // in the listed order.
    size_t forrige = 0;
    for (size_t k = 0; k < kort.size(); ++k) {
        const size_t i = Indeks(linjer, kort[k]);
        ASSERT_LT(i, linjer.size()) << kort[k];
        EXPECT_GT(i, forrige) << kort[k];
        // A rule of dashes must stand directly above every card but the first.
        const bool regel = linjer[i - 1].find("-----") != std::string::npos;
        EXPECT_EQ(regel, k > 0) << "line before " << kort[k] << ": " << linjer[i - 1];
        forrige = i;
    }
    // Asset 12 must have no card at all.
    EXPECT_EQ(Indeks(linjer, "12 Nyt lager"), linjer.size());
    // Every card has exactly one line that starts with one of the three category texts, so the
    // count of such lines must equal the number of cards, 11.
    size_t antal = 0;
    for (const std::string& l : linjer)
        for (const char* kategori : {"    Immaterielt aktiv", "    Materielt aktiv", "    Finansielt aktiv"})
            if (l.rfind(kategori, 0) == 0)
                ++antal;
    EXPECT_EQ(antal, kort.size());
}

TEST(Stamkort, CardLinesFollowTheStoredValues)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    const std::string tekst = Kort(db);
    const auto linjer = Linjer(tekst);
    // Not checked on its own: if card 1 were missing, traktor would equal linjer.size() and the
    // size check below would fail.
    const size_t traktor = Indeks(linjer, "1 Traktor");
    const size_t plov = Indeks(linjer, "2 Plov");
    ASSERT_LT(plov, linjer.size());
    // The consecutive lines of card 1. Further actions continue 14 columns in, under the first
    // action's text after "    Aktioner: ".
    const std::vector<std::string> forventet = {
        "    1 Traktor",
        "    Materielt aktiv     Hovedgruppe: Produktionsanlæg og maskiner     Undergruppe: Traktorer",
        "    Købt af Maskinhandleren A/S den 1/7 2004 for 300.000,00",
        "    Scrapværdi: 20.000,00   Ikke afskrivningsberettiget: 0,00   Afskrivningsgrundlag: 20.000,00",
        "    Der er afløftet moms.",
        "    Aktivet afskrives lineært over 5 år med afskrivning fra købsdato til salgsdato.",
        "    Bilagsnummer: F-1021",
        "    Aktioner: 1/1 2006 : Ny scrapværdi på 10.000,00",
        "              1/3 2006 : Opskrivning på 30.000,00. Afskrives som et selvstændigt aktiv.",
        "              1/6 2006 : Brugstiden justeres. Ny afskrivningstid: 8",
        "              1/10 2006 : Nyanskaffelse/forbedring på 12.000,00. Forhøjer ikke afskrivningsgrundlaget."};
    ASSERT_GE(linjer.size(), traktor + forventet.size());
    for (size_t i = 0; i < forventet.size(); ++i)
        EXPECT_EQ(linjer[traktor + i], forventet[i]);

    // Neither scrap value nor a non-depreciable part: no scrap line.
    for (size_t i = plov; i < Indeks(linjer, "3 Gammel harve"); ++i)
        EXPECT_EQ(linjer[i].find("Scrapværdi"), std::string::npos) << linjer[i];
    // Without a scrap line, the purchase line is the third line of card 2, after the name and the
    // category.
    EXPECT_EQ(linjer[plov + 2], "    Købt 15/3 2006 for 45.000,00");

    // Each sale text must appear on exactly one line of the whole printout.
    EXPECT_EQ(
        LinjerMed(tekst, "Solgt til Bilforhandler Jensen den 30/6 2006 for 90.000,00. Tab(-)/gevinst 14.200,00").size(),
        1u);
    EXPECT_EQ(LinjerMed(tekst, "Solgt/ophørt den 1/1 2006 til værdien 900,00. Tab(-)/gevinst -1.500,00").size(), 1u);
    // Exactly two cards state that the asset is not depreciated.
    EXPECT_EQ(LinjerMed(tekst, "    Aktivet afskrives ikke.").size(), 2u);
    EXPECT_EQ(LinjerMed(tekst, "    Finansielt aktiv     Hovedgruppe: Kapitalandele").size(), 1u);
    // The two assets without a group print their category alone.
    EXPECT_EQ(LinjerMed(tekst, "    Materielt aktiv     Hovedgruppe: ").size(), 7u);
    // 9 lines in all carry the material category, 7 of them with a group.
    EXPECT_EQ(LinjerMed(tekst, "    Materielt aktiv").size(), 9u);
}

TEST(Stamkort, LongRemarkContinuesUnderItsOwnStart)
{
    TestDb db;
    LoadReportFixture(db, kFixture);
    const auto linjer = Linjer(Kort(db));
    // The label is searched after the four-space indent, like a card's first line.
    const size_t i = Indeks(linjer, "Bemærkning: ");
    ASSERT_LT(i, linjer.size());
    EXPECT_EQ(linjer[i].rfind("    Bemærkning: Står i kontoret", 0), 0u) << linjer[i];
    // The remark goes on under its first word; its own line break starts a new line.
    const std::string indrykning(4 + 12, ' ');
    ASSERT_LT(i + 2, linjer.size());
    // The continuation must start exactly at that indent: no blank may follow it, so the text is
    // not pushed further right.
    EXPECT_EQ(linjer[i + 1].rfind(indrykning, 0), 0u) << linjer[i + 1];
    EXPECT_NE(linjer[i + 1][indrykning.size()], ' ') << linjer[i + 1];
    // The remark's own line break gives a line that holds only the text after it.
    EXPECT_EQ(linjer[i + 2], indrykning + "Garanti til 2008.");
}
} // namespace
