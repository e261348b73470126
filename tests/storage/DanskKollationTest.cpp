/*
 * Checks DanskSammenlign directly and then through the company, group and subgroup lists. The
 * first test gives pairs in the order they must sort and checks the comparison in both directions.
 * The second test saves six names in a scrambled order, once as companies, once as groups and once
 * as subgroups, and expects each list back in the same Danish order. The order it checks ignores
 * case and puts æ, ø and å after z, in that order.
 */
#include "support/TestDb.h"

#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pair {"Alfa", "alfa"} shows that names equal but for case still get a strict order, upper
// case first, and {"Nyt firma", "Nytfirma"} puts the space before a letter; only identical text
// compares as 0.
TEST(DanskKollation, CaseIsIgnoredAndTheDanishLettersFollowZ)
{
    struct Tilfaelde {
        const char* a;
        const char* b;
    };
    // a comes before b.
    const Tilfaelde tilfaelde[] = {
        {"alfa", "Beta"}, {"Zulu", "ærø"}, {"Ærø Ost", "øl"}, {"Øl", "Ål"}, {"åben", "Åbent"},         {"Alfa", "alfa"},
        {"Ab", "abc"},    {"Ände", "Øen"}, {"café", "cafg"},  {"z9", "za"}, {"Nyt firma", "Nytfirma"},
    };
    // Each pair is checked both ways, so a comparison that returned the same sign for both orders
    // would fail.
    for (const Tilfaelde& t : tilfaelde) {
        EXPECT_LT(DanskSammenlign(t.a, t.b), 0) << t.a << " / " << t.b;
        EXPECT_GT(DanskSammenlign(t.b, t.a), 0) << t.b << " / " << t.a;
    }
    EXPECT_EQ(DanskSammenlign("Ærø", "Ærø"), 0);
}

TEST(DanskKollation, CompanyGroupAndSubgroupListsOrderByIt)
{
    TestDb db;
    const std::vector<std::string> navne = {"Ærø Ost", "alfa", "Zulu", "Beta", "åen", "Øster"};
    const std::vector<std::string> orden = {"alfa", "Beta", "Zulu", "Ærø Ost", "Øster", "åen"};

    CFirmaTabel firmaer(db.session);
    CGruppeTabel grupper(db.session);
    // After the loops, firma is the last company created, and every group hangs under it; gruppe
    // is the last group saved, and every subgroup hangs under it.
    long firma = -1, gruppe = -1;
    for (const std::string& navn : navne) {
        CFirma f;
        firma = firmaer.CreateNew();
        ASSERT_TRUE(firmaer.Read(firma, f));
        f.navn = navn;
        ASSERT_TRUE(firmaer.Save(f, false));
    }
    for (const std::string& navn : navne) {
        CGruppe g;
        // InsertGroup returns the new group's id, which is read back so the name can be set and
        // saved on the stored row.
        ASSERT_TRUE(grupper.Read(grupper.InsertGroup(firma, 1), g));
        g.navn = navn;
        ASSERT_TRUE(grupper.Save(g, false));
        gruppe = g.id;
    }
    for (const std::string& navn : navne) {
        CGruppe g;
        // The third argument makes each new group a subgroup of gruppe, so Subgroups(gruppe,
        // firma) lists exactly these six.
        ASSERT_TRUE(grupper.Read(grupper.InsertGroup(firma, 1, gruppe), g));
        g.navn = navn;
        ASSERT_TRUE(grupper.Save(g, false));
    }

    std::vector<std::string> f, g, u;
    for (const CFirma& r : firmaer.List())
        f.push_back(r.navn);
    for (const CGruppe& r : grupper.Groups(firma, 1))
        g.push_back(r.navn);
    for (const CGruppe& r : grupper.Subgroups(gruppe, firma))
        u.push_back(r.navn);
    // All three lists must match the same order, so each list's query must sort by the Danish
    // comparison.
    EXPECT_EQ(f, orden);
    EXPECT_EQ(g, orden);
    EXPECT_EQ(u, orden);
}

} // namespace
