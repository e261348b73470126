/*
 * Checks CRapportKontekst::Forbered, which reads a RapportValg against the fixture database. On
 * success it fills a context with the header line, the period text, the selection text of the
 * title, the company's main assets and its main groups per kind. On failure it returns false and
 * puts a Danish reason into fejl. The parameterised suites feed it one row per case, each on a
 * freshly loaded fixture, and name every test after the row's navn field.
 */
#include "ReportFixture.h"

#include "print/CRapportKontekst.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
// One selection case: a nullopt list of assets or groups means no selection, while an empty vector
// is a selection of nothing.
struct UdvalgRaekke {
    const char* navn;
    int rapport;
    int gruppering;
    std::optional<std::vector<long>> aktiver;
    std::optional<std::vector<long>> grupper;
    const char* tekst;
};

class UdvalgTekstTest : public ::testing::TestWithParam<UdvalgRaekke> {};

// The fixture company has 7 main assets and sees the 13 common groups: 4 immaterielle,
// 4 materielle (5 to 8) and 5 finansielle (9 to 13).
TEST_P(UdvalgTekstTest, SelectionTextOfTheTitle)
{
    const UdvalgRaekke& r = GetParam();
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    valg.rapport = r.rapport;
    valg.gruppering = r.gruppering;
    valg.aktiver = r.aktiver;
    valg.grupper = r.grupper;
    CRapportKontekst k;
    std::string fejl;
    ASSERT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    // The title text is the period text followed by the selection text, e.g. "for 2006" + " for 6
    // ud af 7 aktiver".
    EXPECT_EQ(k.udvalgTekst, r.tekst);
    EXPECT_EQ(k.TitelTekst(), std::string("for 2006") + r.tekst);
}

// Listing every asset or every group of the company counts as no selection and adds nothing. A
// selection covering exactly one kind of main group names that kind. Any other selection is
// counted against the 7 assets or 13 groups, so groups 3 and 7 give 2 of 13.
INSTANTIATE_TEST_SUITE_P(
    Reports, UdvalgTekstTest,
    ::testing::Values(
        UdvalgRaekke{"AllAssets", 0, 0, std::nullopt, std::nullopt, ""},
        UdvalgRaekke{"AllAssetsListed", 0, 0, std::vector<long>{1, 2, 3, 4, 5, 6, 7}, std::nullopt, ""},
        UdvalgRaekke{"OneAssetLeftOut", 0, 0, std::vector<long>{1, 2, 3, 4, 5, 7}, std::nullopt,
                     " for 6 ud af 7 aktiver"},
        UdvalgRaekke{"NoAsset", 2, 0, std::vector<long>{}, std::nullopt, " for 0 ud af 7 aktiver"},
        UdvalgRaekke{"AllImmaterielle", 0, 1, std::nullopt, std::vector<long>{1, 2, 3, 4}, " for immaterielle aktiver"},
        UdvalgRaekke{"AllMaterielle", 0, 2, std::nullopt, std::vector<long>{5, 6, 7, 8}, " for materielle aktiver"},
        UdvalgRaekke{"AllFinansielle", 4, 1, std::nullopt, std::vector<long>{9, 10, 11, 12, 13},
                     " for finansielle aktiver"},
        UdvalgRaekke{"AllGroups", 0, 1, std::nullopt, std::nullopt, ""},
        UdvalgRaekke{"SomeGroups", 0, 1, std::nullopt, std::vector<long>{3, 7}, " for 2 ud af 13 hovedgrupper"},
        UdvalgRaekke{"MaterielleAndOneMore", 0, 1, std::nullopt, std::vector<long>{5, 6, 7, 8, 9},
                     " for 5 ud af 13 hovedgrupper"},
        // The voucher ignores the selection.
        UdvalgRaekke{"VoucherHasNone", 1, 0, std::vector<long>{1}, std::nullopt, ""}),
    [](const ::testing::TestParamInfo<UdvalgRaekke>& info) { return std::string(info.param.navn); });

TEST(RapportKontekst, HeaderLineCarriesCompanyAndPrintTime)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    // Only hour and minute are set on the test clock; 9 and 5 print as 9:05, the minute padded to
    // two digits and the hour not.
    db.clock.now.tm_hour = 9;
    db.clock.now.tm_min = 5;
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    CRapportKontekst k;
    std::string fejl;
    ASSERT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    EXPECT_EQ(k.hovedLinie, "Møbelfabrikken A/S\tUdskrevet kl. 9:05 den 15/6 2006");
    // The third entry of the asset list is asset number 3, its text made of number and name.
    ASSERT_EQ(k.aktiver.size(), 7u);
    EXPECT_EQ(k.aktiver[2].tekst, "3 Drejebænk");
}

TEST(RapportKontekst, TaxReportNamesThePeriodAsAWholeYear)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_subgroups");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    // Period 3 is the first quarter of the list; in this fixture the fiscal year starts in July,
    // so the quarter runs 1/7-2006 to 30/9-2006.
    valg.periode = 3;
    CRapportKontekst k;
    std::string fejl;
    ASSERT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    EXPECT_EQ(k.periodeTekst, "for kvartalet 1/7-2006 - 30/9-2006");
    // The same context is prepared again for the tax report, whose period text names the whole
    // fiscal year although a quarter was chosen.
    valg.rapport = RapportValg::SkattemaessigAfskrivning;
    ASSERT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    EXPECT_EQ(k.periodeTekst, "for 2006");
}

TEST(RapportKontekst, CompanyWithOwnGroupsSeesOnlyItsMainGroups)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_subgroups");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    valg.gruppering = RapportValg::Grupper;
    CRapportKontekst k;
    std::string fejl;
    ASSERT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    // hovedgrupper holds one list per kind of asset; with its own groups, the company sees one
    // group of the first kind, three of the second in this order and none of the third.
    ASSERT_EQ(k.hovedgrupper[0].size(), 1u);
    EXPECT_EQ(k.hovedgrupper[0][0].tekst, "Goodwill");
    ASSERT_EQ(k.hovedgrupper[1].size(), 3u);
    EXPECT_EQ(k.hovedgrupper[1][0].tekst, "Bygninger");
    EXPECT_EQ(k.hovedgrupper[1][1].tekst, "Inventar");
    EXPECT_EQ(k.hovedgrupper[1][2].tekst, "Maskiner");
    EXPECT_TRUE(k.hovedgrupper[2].empty());
    // Common group 5 is not among this company's main groups, so it cannot count as chosen.
    EXPECT_FALSE(k.HovedgruppeValgt(5)) << "a common group is not offered";
}

struct FejlRaekke {
    const char* navn;
    long firmaid;
    int rapport;
    int aar;
    int periode;
    int gruppering;
    std::optional<std::vector<long>> aktiver;
    std::optional<std::vector<long>> grupper;
    const char* fejl;
};

class ForberedFejlTest : public ::testing::TestWithParam<FejlRaekke> {};

TEST_P(ForberedFejlTest, RefusesWithAReason)
{
    const FejlRaekke& r = GetParam();
    TestDb db;
    LoadReportFixture(db, "annual_accounts_subgroups");
    RapportValg valg;
    valg.firmaid = r.firmaid;
    valg.rapport = r.rapport;
    valg.aar = r.aar;
    valg.periode = r.periode;
    valg.gruppering = r.gruppering;
    valg.aktiver = r.aktiver;
    valg.grupper = r.grupper;
    CRapportKontekst k;
    std::string fejl;
    EXPECT_FALSE(CRapportKontekst::Forbered(db.session, valg, k, fejl));
    EXPECT_EQ(fejl, r.fejl);
}

// The rows give the accepted ranges: year 1900 to 2200, period 0 to 18, and grouping 0 to 2 except
// 0 to 1 for Stamkort (report 3). Listed assets must be main assets of the company and listed
// groups must be its main groups, so subgroup 102 is refused.
INSTANTIATE_TEST_SUITE_P(
    Reports, ForberedFejlTest,
    ::testing::Values(
        FejlRaekke{"NoCompany", 9, 0, 2006, 0, 0, std::nullopt, std::nullopt, "Firma 9 findes ikke."},
        FejlRaekke{"Report", 1, 8, 2006, 0, 0, std::nullopt, std::nullopt, "Ukendt udskrift 8 (vælg 0 til 7)."},
        FejlRaekke{"Year", 1, 0, 1899, 0, 0, std::nullopt, std::nullopt,
                   "Regnskabsåret 1899 ligger ikke mellem 1900 og 2200."},
        FejlRaekke{"Period", 1, 0, 2006, 19, 0, std::nullopt, std::nullopt, "Ukendt periode 19 (vælg 0 til 18)."},
        FejlRaekke{"Grouping", 1, 0, 2006, 0, 3, std::nullopt, std::nullopt,
                   "Ukendt gruppering 3 for Årsregnskab (vælg 0 til 2)."},
        FejlRaekke{"CardsBySubgroups", 1, 3, 2006, 0, 2, std::nullopt, std::nullopt,
                   "Ukendt gruppering 2 for Stamkort (vælg 0 til 1)."},
        FejlRaekke{"AssetOfNoCompany", 1, 0, 2006, 0, 0, std::vector<long>{1, 42}, std::nullopt,
                   "Aktiv 42 er ikke et hovedaktiv i firma 1."},
        FejlRaekke{"SubgroupIsNoMainGroup", 1, 0, 2006, 0, 1, std::nullopt, std::vector<long>{102},
                   "Hovedgruppe 102 er ikke blandt hovedgrupperne for firma 1."}),
    [](const ::testing::TestParamInfo<FejlRaekke>& info) { return std::string(info.param.navn); });
} // namespace
