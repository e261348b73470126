/*
 * Tests OpsamlStamdata, which reads the asset form's fields (CStamdataFelter) into a CAktiv, along
 * with the helpers that build the group and subgroup choice lists and decide which category is
 * shown or may be clicked. SetUp stores a new asset for a new company. Each test fills the fields
 * or sets the asset, calls the function and checks the result, sometimes in a table of rows run
 * one after another on the same asset.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "assets/OpsamlStamdata.h"
#include "assets/StamdataGrupper.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

class StamdataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firmaer(db.session);
        firma = firmaer.CreateNew();
        aktiv.firmaid = firma;
        CAktivTabel tabel(db.session);
        // Stored as a new asset, so it has an id before OpsamlStamdata runs.
        ASSERT_TRUE(tabel.Store(aktiv, true));
    }
    long Gruppe(const std::string& navn)
    {
        // Finds a common main group by its name, reading back its id.
        return db.Count("SELECT id FROM gruppe WHERE hovedid = -1 AND firmaid = -1 AND navn = '" + navn + "'");
    }
    static std::vector<std::string> Tekster(const std::vector<CGruppeValg>& valg)
    {
        std::vector<std::string> t;
        for (const CGruppeValg& v : valg)
            t.push_back(v.tekst);
        return t;
    }

    TestDb db;
    long firma = -1;
    CAktiv aktiv;
};

TEST_F(StamdataTest, FieldsAreReadAsTheUserLeftThem)
{
    CStamdataFelter f;
    f.nr = "17";
    f.navn = " \xc2\xa0"
             "Drejebænk \t"; // a no-break space and a tab
    // Danish format: a point separates thousands and a comma marks decimals, giving 125000.5.
    f.fkoebt = "125.000,50";
    // Text that is not a number is read as 0.
    f.scrap = "abc";
    f.ejafskriv = "1.000";
    f.fsolgt = "";
    f.koebtaf = "Maskinhandel";
    f.bilag = "B-12";
    f.bemaerk = "Står i hal 2";
    f.moms = true;
    f.straks = false;
    f.koebt = Dato(2005, 3, 1);
    OpsamlStamdata(db.session, f, aktiv, CDato());
    EXPECT_EQ(aktiv.nr, 17);
    EXPECT_EQ(aktiv.navn, "Drejebænk");
    EXPECT_EQ(aktiv.fkoebt, 125000.5);
    EXPECT_EQ(aktiv.scrap, 0.0);
    EXPECT_EQ(aktiv.ejafskriv, 1000.0);
    EXPECT_EQ(aktiv.koebtaf, "Maskinhandel");
    EXPECT_EQ(aktiv.bilag, "B-12");
    EXPECT_EQ(aktiv.bemaerk, "Står i hal 2");
    EXPECT_TRUE(aktiv.moms);
    EXPECT_FALSE(aktiv.straks);
    EXPECT_EQ(aktiv.koebt, Dato(2005, 3, 1));
    // An empty sale price leaves the sale date unset and the loss at 0.
    EXPECT_FALSE(aktiv.solgt.ErSat());
    EXPECT_EQ(aktiv.ftab, 0.0);
    // AktivNr reads the leading digits and ignores the rest; an empty text gives 0.
    EXPECT_EQ(AktivNr("12abc"), 12);
    EXPECT_EQ(AktivNr(""), 0);
}

TEST_F(StamdataTest, PurchaseDateMovesBackToAnEarlierFirstAction)
{
    CAktion tilgang;
    tilgang.type = CAktion::Nyanskaffelse;
    tilgang.tid = Dato(2005, 6, 1);
    // The asset's first action is dated 1 June 2005.
    aktiv.IndsaetAktion(tilgang);
    CStamdataFelter f;
    f.koebt = Dato(2005, 9, 1);
    // A purchase date later than the first action is moved back to that action's date.
    OpsamlStamdata(db.session, f, aktiv, CDato());
    EXPECT_EQ(aktiv.koebt, Dato(2005, 6, 1));
    f.koebt = Dato(2005, 1, 1);
    // An earlier purchase date is kept as typed.
    OpsamlStamdata(db.session, f, aktiv, CDato());
    EXPECT_EQ(aktiv.koebt, Dato(2005, 1, 1));
}

TEST_F(StamdataTest, CategoryAndSubgroupFollowTheGroup)
{
    const long maskiner = Gruppe("Produktionsanlæg og maskiner");
    struct Row {
        const char* navn;
        long hovedgrp, undergrp;
        bool kategori[3];
        int foer;
        int kategoriEfter, undergrpEfter;
    } rows[] = {
        {"no group: the checked category", -1, -1, {false, false, true}, 1, 2, -1},
        {"Materiel, Immateriel, Finansiel: the last checked wins", -1, -1, {true, true, false}, 2, 0, -1},
        {"nothing checked keeps the category", -1, -1, {false, false, false}, 2, 2, -1},
        {"no group has no subgroup either", -1, 40, {false, true, false}, 0, 1, -1},
        {"with a group the category is the group's", maskiner, 40, {true, false, false}, 0, -1, 40},
    };
    // The rows run on the same asset, and each one sets the starting category from foer before
    // reading.
    for (const Row& r : rows) {
        CStamdataFelter f;
        f.hovedgrp = r.hovedgrp;
        f.undergrp = r.undergrp;
        for (int k = 0; k < 3; ++k)
            f.kategori[k] = r.kategori[k];
        aktiv.kategori = r.foer;
        OpsamlStamdata(db.session, f, aktiv, CDato());
        EXPECT_EQ(aktiv.hovedgrp, r.hovedgrp) << r.navn;
        EXPECT_EQ(aktiv.undergrp, r.undergrpEfter) << r.navn;
        // While a group is chosen, kategori is stored as -1 and the subgroup is kept; without a
        // group the subgroup is always -1.
        EXPECT_EQ(aktiv.kategori, r.kategoriEfter) << r.navn;
    }
}

TEST_F(StamdataTest, GroupListOffersTheCompanysOwnGroupsOnceItHasAny)
{
    std::vector<CGruppeValg> valg = GruppeValg(db.session, firma);
    // "Ingen" followed by the 13 common groups, each prefixed with its category.
    ASSERT_EQ(valg.size(), 14u);
    EXPECT_EQ(valg[0].id, -1);
    EXPECT_EQ(valg[0].tekst, "Ingen");
    EXPECT_EQ(valg[1].tekst, "Immateriel:  Erhvervede rettigheder");
    EXPECT_EQ(valg[13].tekst, "Finansiel:  Kapitalandele i dattervirksomheder og associerede virksomheder");

    CGruppeTabel grupper(db.session);
    const long egen = grupper.InsertGroup(firma, 2);
    // Once the company has a group of its own, the common groups are no longer offered.
    grupper.InsertGroup(firma, 2, egen);
    EXPECT_EQ(Tekster(GruppeValg(db.session, firma)),
              (std::vector<std::string>{"Ingen", "Finansiel:  Ny hovedgruppe"}));
    // Subgroup lists also start with "Ingen"; id -1 has no subgroups.
    EXPECT_EQ(Tekster(UndergruppeValg(db.session, egen)), (std::vector<std::string>{"Ingen", "Ny undergruppe"}));
    EXPECT_EQ(Tekster(UndergruppeValg(db.session, -1)), std::vector<std::string>{"Ingen"});
}

TEST_F(StamdataTest, AnAssetInACommonGroupKeepsItAfterTheCompanyTakesItsOwnGroups)
{
    const long maskiner = Gruppe("Produktionsanlæg og maskiner");
    CGruppeTabel grupper(db.session);
    grupper.InsertGroup(firma, 1);
    // The asset's current common group is added to the end of the list, so it remains selectable.
    const std::vector<CGruppeValg> valg = GruppeValg(db.session, firma, maskiner);
    EXPECT_EQ(Tekster(valg), (std::vector<std::string>{"Ingen", "Materiel:  Ny hovedgruppe",
                                                       "Materiel:  Produktionsanlæg og maskiner"}));
    EXPECT_EQ(valg.back().id, maskiner);
    // The asset's group already listed is not listed twice.
    EXPECT_EQ(GruppeValg(db.session, firma, valg[1].id).size(), 2u);
}

TEST_F(StamdataTest, CategoryShownAndChosenIsTheGroupsWhileAGroupIsChosen)
{
    const long maskiner = Gruppe("Produktionsanlæg og maskiner");
    aktiv.hovedgrp = static_cast<int>(maskiner);
    aktiv.kategori = 2;
    // With a group chosen, the group's category is shown and the asset's own category is cleared
    // to -1.
    EXPECT_EQ(VistKategori(db.session, aktiv), 1);
    EXPECT_EQ(aktiv.kategori, -1);
    aktiv.hovedgrp = -1;
    aktiv.kategori = 0;
    EXPECT_EQ(VistKategori(db.session, aktiv), 0);
    aktiv.kategori = -1;
    EXPECT_EQ(VistKategori(db.session, aktiv), -1);

    // Without a group the clicked category is taken; with a group, only the group's own category
    // is accepted silently.
    EXPECT_EQ(KlikKategori(db.session, db.sink, -1, 2), 2);
    EXPECT_EQ(KlikKategori(db.session, db.sink, maskiner, 1), 1);
    EXPECT_TRUE(db.sink.entries.empty());
    // Another category is refused with one information message, and the group's category is kept.
    EXPECT_EQ(KlikKategori(db.session, db.sink, maskiner, 2), 1);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Information");
    EXPECT_EQ(db.sink.entries[0].text, "Vælg først \"Ingen\" i Gruppe, inden hovedgruppen kan skiftes!");
}

} // namespace
