#include "SektionUdskrift.h"

#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
struct GoldenCase {
    const char* navn;    // folder with expected.txt
    const char* fixture; // folder with fixture.sql
    int rapport;
    int periode;
    int gruppering;
    std::optional<std::vector<long>> aktiver;
    std::optional<std::vector<long>> grupper;
    TestArk ark;
    int sider;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.navn;
}

class ListeGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ListeGoldenTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, c.fixture);
    RapportValg valg;
    valg.firmaid = 1;
    valg.rapport = c.rapport;
    valg.aar = 2006;
    valg.periode = c.periode;
    valg.gruppering = c.gruppering;
    valg.aktiver = c.aktiver;
    valg.grupper = c.grupper;
    const SektionUdskrift u = UdskrivSektion(db, valg, c.ark);
    EXPECT_EQ(u.sider, c.sider);
    EXPECT_EQ(u.sideForSide, u.tekst) << "every run of the print cycle must write the same lines";

    if (CompareGolden(ReportCaseFolder(c.navn), u.tekst, c.navn, std::string("ListeGoldenTest.*") + c.navn))
        GTEST_SKIP() << "wrote the expected text of " << c.navn;
}

constexpr const char* kFixture = "asset_list_assets";
// 8 point type: A4 portrait is a narrow page for every list, A4 landscape a wide one; the
// short sheets make two pages so that the repeated column header shows.
constexpr TestArk kStaaende{210, 297, 8};
constexpr TestArk kLiggende{297, 210, 8};
constexpr TestArk kLavtLiggende{297, 105, 8};

INSTANTIATE_TEST_SUITE_P(Reports, ListeGoldenTest,
                         ::testing::Values(
                             // By assets on a narrow page: two assets with sub-assets (a write-up and an
                             // improvement held on their own) get a sum line; the assets sold in 2006 are left
                             // out, the one sold on 1/1-2007 is in; one heading and total per category.
                             GoldenCase{"asset_list_assets", kFixture, RapportValg::Aktivliste, 0, 0, std::nullopt,
                                        std::nullopt, kStaaende, 1},
                             // By groups on a wide page over two pages: "Udenfor hovedgrupperne" first among the
                             // materielle, a long group name cut short before the amounts in its total.
                             GoldenCase{"asset_list_groups", kFixture, RapportValg::Aktivliste, 0, 1, std::nullopt,
                                        std::nullopt, kLavtLiggende, 2},
                             // By groups and subgroups, the finansielle group left out: the asset without a
                             // subgroup first, then each subgroup with its heading and total.
                             GoldenCase{"asset_list_subgroups", kFixture, RapportValg::Aktivliste, 0, 2, std::nullopt,
                                        std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}, kLiggende, 1},
                             // The first half year: the write-up of 1/3 and the improvement of 1/5 are before its
                             // end, the improvement of 1/10 is not; the van sold on 30/6 is not held at the end.
                             GoldenCase{"asset_list_first_half", kFixture, RapportValg::Aktivliste, 1, 0, std::nullopt,
                                        std::nullopt, kStaaende, 1},
                             // Every card of 2006 in 12 point type, over several pages.
                             GoldenCase{"asset_cards_assets", kFixture, RapportValg::Stamkort, 0, 0, std::nullopt,
                                        std::nullopt, TestArk{297, 210, 12}, 2},
                             // Cards by groups: only "Produktionsanlæg og maskiner" chosen, and the assets
                             // without a group, which every group choice takes.
                             GoldenCase{"asset_cards_groups", kFixture, RapportValg::Stamkort, 0, 1, std::nullopt,
                                        std::vector<long>{6}, kStaaende, 1},
                             // Additions by assets on a narrow page: bought, improved or written up in 2006.
                             GoldenCase{"additions_assets", kFixture, RapportValg::Tilgangsliste, 0, 0, std::nullopt,
                                        std::nullopt, kStaaende, 1},
                             // Additions by groups on a wide page over two pages.
                             GoldenCase{"additions_groups", kFixture, RapportValg::Tilgangsliste, 0, 1, std::nullopt,
                                        std::nullopt, kLavtLiggende, 2},
                             // Disposals by assets on a wide page: the asset sold on the first day of the year,
                             // and the van with its sub-asset (no sale price of its own).
                             GoldenCase{"disposals_assets", kFixture, RapportValg::Afgangsliste, 0, 0, std::nullopt,
                                        std::nullopt, kLiggende, 1},
                             // Disposals by groups and subgroups on a narrow page (a sheet 250 mm wide), seven
                             // columns in equal steps; a long group name gives way to its " ialt" in the total.
                             GoldenCase{"disposals_subgroups", kFixture, RapportValg::Afgangsliste, 0, 2, std::nullopt,
                                        std::nullopt, TestArk{250, 297, 8}, 1}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.navn); });
} // namespace
