/*
 * Runs the company, group and group-account tables against a fresh TestDb in each test. The tests
 * cover the defaults of a new company and which group set a company sees. They also cover what
 * deleting a group does to its assets and subgroups, and how common rows (company -1) and a
 * company's own rows combine in Lookup and ApplyToAll.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "assets/SletGruppe.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"
#include "companies/CUtil.h"

#include <gtest/gtest.h>

namespace {
TEST(Firma, NewCompanyAndDeletionKeepsItsAssets)
{
    TestDb db;
    CFirmaTabel firma(db.session);
    long id = firma.CreateNew();
    CFirma f;
    ASSERT_TRUE(firma.Read(id, f));
    EXPECT_EQ(f.navn, "Nyt firma");
    EXPECT_EQ(CUtil::PeriodName(f.regnskabsmd), "jan-dec");
    CAktiv a;
    a.firmaid = id;
    CAktivTabel aktiv(db.session);
    ASSERT_TRUE(aktiv.Store(a, true));
    // Delete returns 1 for the one company removed, and the count on aktiv below shows that the
    // asset row outlives it.
    ASSERT_EQ(firma.Delete(id), 1);
    EXPECT_EQ(firma.CountAll(), 0);
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv"), 1);
    EXPECT_GT(firma.CreateNew(), id); // ids are never reused
}

TEST(Gruppe, ScopeFollowsTheFirstOwnGroup)
{
    TestDb db;
    CGruppeTabel grp(db.session);
    // A scope of -1 means company 5 has no group of its own yet, so it sees the common groups,
    // four of them of type 1.
    EXPECT_EQ(grp.ScopeFor(5), -1);
    EXPECT_EQ(grp.Groups(grp.ScopeFor(5), 1).size(), 4u);
    long own = grp.InsertGroup(5, 1);
    ASSERT_GT(own, 13);
    CGruppe g;
    ASSERT_TRUE(grp.Read(own, g));
    EXPECT_EQ(g.navn, "Ny hovedgruppe");
    EXPECT_EQ(g.firmaid, 5);
    // After its first own group, company 5's scope becomes its own id and the common groups drop
    // out of its list, while company 6 still gets -1.
    EXPECT_EQ(grp.ScopeFor(5), 5);
    EXPECT_EQ(grp.Groups(grp.ScopeFor(5), 1).size(), 1u);
    EXPECT_EQ(grp.ScopeFor(6), -1);
    long sub = grp.InsertGroup(5, 1, own);
    ASSERT_TRUE(grp.Read(sub, g));
    EXPECT_EQ(g.navn, "Ny undergruppe");
    EXPECT_EQ(g.hovedid, own);
    EXPECT_EQ(grp.Subgroups(own, 5).size(), 1u);
}

TEST(Gruppe, DeletingDetachesAssetsAndRemovesSubgroups)
{
    TestDb db;
    CGruppeTabel grp(db.session);
    long sub1 = grp.InsertGroup(-1, 1, 7);
    long sub2 = grp.InsertGroup(-1, 1, 7);
    CAktivTabel aktiv(db.session);
    CAktiv inSub, inGroup, other;
    inSub.hovedgrp = 7;
    inSub.undergrp = static_cast<int>(sub1);
    inGroup.hovedgrp = 7;
    other.hovedgrp = 6;
    other.undergrp = 99;
    for (CAktiv* a : {&inSub, &inGroup, &other})
        ASSERT_TRUE(aktiv.Store(*a, true));

    // sub2 holds no asset and goes first, so SletGruppe then meets only sub1, with inSub in it,
    // under group 7.
    ASSERT_TRUE(SletUndergruppe(db.session, sub2));
    ASSERT_TRUE(SletGruppe(db.session, 7));
    // inSub and inGroup both end with -1 in both group fields, while the asset of group 6 keeps
    // 6/99.
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv WHERE hovedgrp = -1 AND undergrp = -1"), 2);
    EXPECT_EQ(db.Scalar("SELECT hovedgrp || '/' || undergrp FROM aktiv WHERE id = " + std::to_string(other.id)),
              "6/99");
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe"), 12);
}

TEST(Gruppekonto, CompanyRowOverridesTheCommonRow)
{
    TestDb db;
    CGruppekontoTabel konto(db.session);
    // A common account is seen by every company without its own.
    CKontoOpslag loaded = konto.Lookup(-1, 7, 0);
    // Saving through the common row trims the text, so " 1200 " is stored as "1200".
    ASSERT_TRUE(konto.SaveAccount(-1, 7, 0, loaded, " 1200 "));
    EXPECT_EQ(konto.Lookup(3, 7, 0).knt, "1200");
    // egen is false because the value comes from the common row, not from a row of company 3.
    EXPECT_FALSE(konto.Lookup(3, 7, 0).egen);

    // Clearing what is shown from the common row deletes nothing.
    ASSERT_TRUE(konto.SaveAccount(3, 7, 0, konto.Lookup(3, 7, 0), ""));
    EXPECT_EQ(konto.Lookup(4, 7, 0).knt, "1200");

    // A company's own row wins for that company only.
    CGruppekonto own{-1, 3, 7, 0, "5500"};
    // The second field is the company, and -1 there marks a common row, as in the next test.
    ASSERT_TRUE(konto.Save(own, true));
    EXPECT_EQ(konto.Lookup(3, 7, 0).knt, "5500");
    EXPECT_TRUE(konto.Lookup(3, 7, 0).egen);
    EXPECT_EQ(konto.Lookup(4, 7, 0).knt, "1200");
    // Kind 1 of group 7 has no row at all, so Lookup gives an empty account.
    EXPECT_EQ(konto.Lookup(4, 7, 1).knt, "");

    // Clearing the own row deletes it; the common value shows again.
    ASSERT_TRUE(konto.SaveAccount(3, 7, 0, konto.Lookup(3, 7, 0), ""));
    EXPECT_EQ(konto.Lookup(3, 7, 0).knt, "1200");
    // Normalize trims the spaces and keeps the first ten of the 14 digits.
    EXPECT_EQ(CGruppekontoTabel::Normalize("  12345678901234 "), "1234567890");
}

TEST(Gruppekonto, ApplyingToAllCompanies)
{
    TestDb db;
    CGruppekontoTabel konto(db.session);
    // The value carries both quote characters, so it only matches if it reaches the database
    // unchanged.
    const std::string odd = "4'0\"0";
    ASSERT_TRUE(konto.Save({-1, 1, 7, 1, odd}, true));
    ASSERT_TRUE(konto.Save({-1, 2, 7, 1, "9999"}, true));
    ASSERT_TRUE(konto.Save({-1, -1, 7, 1, odd}, true));

    // Where it equals the loaded value: values go in as parameters.
    ASSERT_TRUE(konto.ApplyToAll(7, 1, KontoAlleValg::HvorLigMed, "4100", odd));
    EXPECT_EQ(konto.Lookup(1, 7, 1).knt, "4100");
    // Company 2 held 9999 rather than the loaded value, so HvorLigMed leaves it as it is.
    EXPECT_EQ(konto.Lookup(2, 7, 1).knt, "9999");
    EXPECT_EQ(konto.Lookup(-1, 7, 1).knt, "4100");

    // Where it is empty: one more common row.
    ASSERT_TRUE(konto.ApplyToAll(7, 2, KontoAlleValg::HvorTom, "7000", ""));
    EXPECT_EQ(konto.Lookup(5, 7, 2).knt, "7000");
    ASSERT_TRUE(konto.ApplyToAll(7, 2, KontoAlleValg::HvorTom, "", ""));
    // The second HvorTom call adds nothing, since the common row of kind 2 now holds 7000 and is
    // not empty.
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppekonto WHERE type = 2"), 1);

    // Regardless: every row of the group and kind goes, one common row stays.
    ASSERT_TRUE(konto.ApplyToAll(7, 1, KontoAlleValg::Uanset, "4200", ""));
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppekonto WHERE gruppeid = 7 AND type = 1"), 1);
    EXPECT_EQ(konto.Lookup(2, 7, 1).knt, "4200");
    ASSERT_TRUE(konto.ApplyToAll(7, 1, KontoAlleValg::Uanset, "", ""));
    // Uanset with an empty account removes the last row and adds none.
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppekonto WHERE gruppeid = 7 AND type = 1"), 0);
}
} // namespace
