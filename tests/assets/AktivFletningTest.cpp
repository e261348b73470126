#include "assets/AktivFletning.h"

#include <gtest/gtest.h>

namespace {
CAktiv Aktiv()
{
    CAktiv a;
    a.id = 7;
    a.firmaid = 1;
    a.nr = 3;
    a.navn = "Drejebænk";
    a.koebtaf = "Maskin A/S";
    a.bilag = "B1";
    a.fkoebt = 100000.0;
    a.levetid = 5.0;
    a.hovedgrp = 4;
    a.kategori = -1;
    return a;
}
} // namespace

// The loaded asset; what the user has in the window (and which master-data
// fields were typed in); what another accountant stored meanwhile.
TEST(FletAktiv, KeepsWhatTheUserTypedAndNamesItWhereTheOtherChangeWasToTheSameField)
{
    const CAktiv indlaest = Aktiv();
    CAktiv redigeret = indlaest;
    redigeret.koebtaf = "Værktøj ApS"; // typed, changed elsewhere too: kept and named
    redigeret.bilag = "B2";            // typed, not changed elsewhere: kept quietly
    redigeret.nr = 4;                  // typed, changed elsewhere to the same: nothing to keep
    redigeret.levetid = 8.0;           // on the depreciation page, changed elsewhere: kept and named
    redigeret.aktioner.push_back(CAktion());
    CAktiv gemt = indlaest;
    gemt.navn = "Drejebænk 2"; // only elsewhere: shown
    gemt.koebtaf = "Metal I/S";
    gemt.nr = 4;
    gemt.levetid = 6.0;
    gemt.fkoebt = 120000.0;
    gemt.hovedgrp = 5; // elsewhere only, while the user chose nothing
    const CAktivFletning f = FletAktiv(indlaest, redigeret, {"koebtaf", "bilag", "nr"}, gemt);
    EXPECT_EQ(f.aktiv.navn, "Drejebænk 2");
    EXPECT_EQ(f.aktiv.koebtaf, "Værktøj ApS");
    EXPECT_EQ(f.aktiv.bilag, "B2");
    EXPECT_EQ(f.aktiv.nr, 4);
    EXPECT_EQ(f.aktiv.levetid, 8.0);
    EXPECT_EQ(f.aktiv.fkoebt, 120000.0);
    EXPECT_EQ(f.aktiv.hovedgrp, 5);
    EXPECT_EQ(f.aktiv.aktioner.size(), 1u);
    EXPECT_EQ(f.bevaret, (std::vector<std::string>{"koebtaf", "levetid"}));

    // A field whose text differs only because an amount shows rounded was not
    // typed in: the stored value counts.
    CAktiv afrundet = indlaest;
    afrundet.fkoebt = 100000.004;
    const CAktivFletning g = FletAktiv(indlaest, afrundet, {}, gemt);
    EXPECT_EQ(g.aktiv.fkoebt, 120000.0);
    EXPECT_TRUE(g.bevaret.empty());

    // Category, group and subgroup are kept as one choice.
    CAktiv gruppe = indlaest;
    gruppe.hovedgrp = 6;
    gruppe.undergrp = 9;
    const CAktivFletning h = FletAktiv(indlaest, gruppe, {"gruppe"}, gemt);
    EXPECT_EQ(h.aktiv.hovedgrp, 6);
    EXPECT_EQ(h.aktiv.undergrp, 9);
    EXPECT_EQ(h.bevaret, std::vector<std::string>{"gruppe"});
}
