#include "ReportFixture.h"

#include "print/CRapportKontekst.h"

#include "support/Golden.h"
#include "support/SectionPrint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {
struct GoldenCase {
    const char* navn;    // folder with expected.txt
    const char* fixture; // folder with fixture.sql
    int aar;
    int periode;
    int gruppering;
    std::optional<std::vector<long>> grupper;
    int sider;
};

// The annual accounts of a fixture as text pages, printed at 9:05 on 15/6 2006.
using Udskrift = TekstUdskrift;

Udskrift Aarsregnskab(TestDb& db, RapportValg valg)
{
    valg.rapport = RapportValg::Aarsregnskab;
    return UdskrivSomTekst(db, valg);
}

class AarsregnskabGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(AarsregnskabGoldenTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, c.fixture);
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = c.aar;
    valg.periode = c.periode;
    valg.gruppering = c.gruppering;
    valg.grupper = c.grupper;
    const Udskrift u = Aarsregnskab(db, valg);
    EXPECT_EQ(u.sider, c.sider);
    EXPECT_EQ(u.sideForSide, u.tekst) << "every run of the print cycle must write the same lines";

    if (CompareGolden(ReportCaseFolder(c.navn), u.tekst, c.navn, std::string("AarsregnskabGoldenTest.*") + c.navn))
        GTEST_SKIP() << "wrote the expected text of " << c.navn;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, AarsregnskabGoldenTest,
    ::testing::Values(
        // By assets: one note for the company (a sub-asset, a sale, a write-up, a write-down,
        // a fully depreciated and a non-depreciated asset) and the category table.
        GoldenCase{"annual_accounts_assets", "annual_accounts_assets", 2006, 0, 0, std::nullopt, 1},
        // By groups: one note per group, "Udenfor hovedgrupperne" first; two pages.
        GoldenCase{"annual_accounts_groups", "annual_accounts_assets", 2006, 0, 1, std::nullopt, 2},
        // By groups and subgroups for the first half of a fiscal year from July, one group
        // left out; two groups without subgroups follow each other and keep their own notes.
        GoldenCase{"annual_accounts_subgroups", "annual_accounts_subgroups", 2006, 1, 2,
                   std::vector<long>{101, 104, 105}, 2}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.navn); });

// The lines of the text that hold a label, with their amount columns.
std::vector<std::string> LinjerMed(const std::string& tekst, const std::string& etiket)
{
    std::vector<std::string> linjer;
    size_t pos = 0;
    while (pos < tekst.size()) {
        size_t slut = tekst.find('\n', pos);
        if (slut == std::string::npos)
            slut = tekst.size();
        const std::string linje = tekst.substr(pos, slut - pos);
        if (linje.find(etiket) != std::string::npos)
            linjer.push_back(linje);
        pos = slut + 1;
    }
    return linjer;
}

TEST(Aarsregnskab, SubAssetGoesWithItsSelectedMainAsset)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    valg.aktiver = std::vector<long>{1};
    const std::string tekst = Aarsregnskab(db, valg).tekst;
    EXPECT_NE(tekst.find("Årsregnskab for 2006 for 1 ud af 7 aktiver"), std::string::npos) << tekst;
    // Varebil with the write-up held as its sub-asset: 60.000 + 6.000, 36.000 + 4.800.
    const auto tilgang = LinjerMed(tekst, "+ Nyanskaffelse og forbedringer");
    ASSERT_EQ(tilgang.size(), 2u);
    EXPECT_NE(tilgang[0].find(" 6.000,00"), std::string::npos) << tilgang[0];
    const auto bogfoert = LinjerMed(tekst, "Bogført værdi");
    ASSERT_EQ(bogfoert.size(), 2u);
    EXPECT_NE(bogfoert[0].find("40.800,00"), std::string::npos) << bogfoert[0];

    // Without the main asset the sub-asset is left out as well.
    valg.aktiver = std::vector<long>{2};
    const std::string uden = Aarsregnskab(db, valg).tekst;
    EXPECT_EQ(LinjerMed(uden, "Bogført værdi")[0].find("40.800,00"), std::string::npos);
    EXPECT_NE(LinjerMed(uden, "Bogført værdi")[0].find("21.300,00"), std::string::npos);
}

TEST(Aarsregnskab, DeselectedGroupLeavesNoHeadingNoteOrBlankLines)
{
    TestDb db;
    LoadReportFixture(db, "annual_accounts_assets");
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    valg.gruppering = RapportValg::Grupper;
    const std::string alle = Aarsregnskab(db, valg).tekst;
    // Every common group but 6 "Produktionsanlæg og maskiner".
    valg.grupper = std::vector<long>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};
    const std::string uden = Aarsregnskab(db, valg).tekst;
    EXPECT_NE(alle.find("Materielle - Produktionsanlæg og maskiner"), std::string::npos);
    EXPECT_EQ(uden.find("Produktionsanlæg"), std::string::npos);
    EXPECT_EQ(LinjerMed(alle, "Bogført værdi").size(), 5u);
    EXPECT_EQ(LinjerMed(uden, "Bogført værdi").size(), 4u);
    // Each heading follows the note before it after one blank line, or opens the page.
    const auto linjer = LinjerMed(uden, "");
    int overskrifter = 0;
    for (size_t i = 0; i < linjer.size(); ++i) {
        const std::string& l = linjer[i];
        if (l.find("    Immaterielle - ") != 0 && l.find("    Materielle - ") != 0 &&
            l.find("    Finansielle - ") != 0 && l != "    Udenfor hovedgrupperne")
            continue;
        ++overskrifter;
        ASSERT_GE(i, 2u);
        EXPECT_EQ(linjer[i - 1], "") << l;
        size_t j = i - 1;
        while (j > 0 && linjer[j].empty())
            --j;
        const bool efterNote = linjer[j].find("Bogført værdi") != std::string::npos && j == i - 2;
        const bool efterHoved = linjer[j].find("Udskrevet kl.") != std::string::npos && j == i - 2;
        const bool sidensTop = linjer[j].find('\f') != std::string::npos;
        EXPECT_TRUE(efterNote || efterHoved || sidensTop) << "gap before " << l;
    }
    EXPECT_EQ(overskrifter, 4);
}

TEST(Aarsregnskab, NoAssetsGivesZeroNoteByAssetsAndOnlyTheTitleByGroups)
{
    TestDb db;
    ASSERT_EQ(db.session.Db().Exec("INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Tom', 0, '')"), 0);
    RapportValg valg;
    valg.firmaid = 1;
    valg.aar = 2006;
    const std::string aktiver = Aarsregnskab(db, valg).tekst;
    EXPECT_EQ(LinjerMed(aktiver, "Bogført værdi").size(), 2u);
    EXPECT_EQ(LinjerMed(aktiver, "0,00").size(), 28u);
    valg.gruppering = RapportValg::Grupper;
    const std::string grupper = Aarsregnskab(db, valg).tekst;
    EXPECT_NE(grupper.find("Årsregnskab for 2006"), std::string::npos);
    EXPECT_NE(grupper.find("Tom"), std::string::npos);
    EXPECT_EQ(grupper.find("Anskaffelse"), std::string::npos);
}
} // namespace
