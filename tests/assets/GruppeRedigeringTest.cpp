/*
 * Tests CGruppeRedigering, the group editor, against a test database. SetUp creates a company and
 * makes the sink answer every question with Ok. Each test builds the editor over the session, sink
 * and company id, then drives it with its commands: choosing a category, switching between common
 * and own groups, creating, renaming, storing and deleting. It then checks both what the editor
 * shows and the rows left in gruppe, gruppekonto and aktiv. Tests that need a refusal set the
 * sink's answer to Cancel first.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "assets/CGruppeRedigering.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using R = CGruppeRedigering;

// Gathers the names the editor lists at level n, in list order, so that a whole list can be
// compared in one assertion.
std::vector<std::string> Navne(const R& r, R::Niveau n)
{
    std::vector<std::string> navne;
    for (const R::Post& p : r.Poster(n))
        navne.push_back(p.navn);
    return navne;
}

class GruppeRedigeringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firmaer(db.session);
        firma = firmaer.CreateNew();
        // With Ok as the answer, any question the editor asks is accepted, so only tests that set
        // Cancel see a refusal.
        db.sink.answer = Answer::Ok;
    }
    long Gruppe(const std::string& navn)
    {
        // Finds a common main group by name: hovedid = -1 selects main groups, and firmaid = -1
        // selects rows shared by all companies. Count is used here to read back the id of the
        // single matching row.
        return db.Count("SELECT id FROM gruppe WHERE hovedid = -1 AND firmaid = -1 AND navn = '" + navn + "'");
    }
    std::string Felt(const std::string& sql) { return db.Scalar(sql); }
    // The fields shown, with one of them changed as the user would type it.
    static void Skriv(R& r, R::Niveau n, const std::function<void(CGruppeFelter&)>& ret)
    {
        CGruppeFelter f = r.Felter(n);
        ret(f);
        // SaetFelter only changes what the editor holds; the database is written only by a command
        // that leaves the group or by Gem.
        r.SaetFelter(n, f);
    }

    TestDb db;
    long firma = -1;
};

TEST_F(GruppeRedigeringTest, OpensOnTheCommonMaterialGroupsWithTheFirstGroupAndSubgroupShown)
{
    // The first common group in category 1, and the one the editor selects on opening.
    const long andre = Gruppe("Andre anlæg, driftsmateriel og inventar");
    CGruppeTabel grupper(db.session);
    // Gives that group a common subgroup, so the subgroup level has a row to select on opening.
    const long under = grupper.InsertGroup(-1, 1, andre);

    // The new company has no groups of its own, so the editor opens on the common groups.
    R r(db.session, db.sink, firma);
    EXPECT_EQ(r.Titel(), "Grupper i Nyt firma");
    EXPECT_FALSE(r.EgneGrupper());
    EXPECT_TRUE(r.BenytIAlleMuligt());
    EXPECT_EQ(r.Kategori(), 1);
    EXPECT_EQ(Navne(r, R::Gruppe),
              (std::vector<std::string>{"Andre anlæg, driftsmateriel og inventar", "Grunde og bygninger",
                                        "Materielle anlægsaktiver under opførelse", "Produktionsanlæg og maskiner"}));
    // The first group in the list is selected, and its subgroup list is loaded.
    EXPECT_EQ(r.ValgtId(R::Gruppe), andre);
    // Life and percentage are shown with a decimal comma and two decimals.
    EXPECT_EQ(r.Felter(R::Gruppe).levetid, "5,00");
    EXPECT_EQ(r.Felter(R::Gruppe).pct, "25,00");
    EXPECT_EQ(r.Overskrift(R::Undergruppe), "&Undergrupper til Andre anlæg, driftsmateriel og inventar");
    EXPECT_EQ(r.ValgtId(R::Undergruppe), under);
    EXPECT_EQ(r.Felter(R::Undergruppe).navn, "Ny undergruppe");

    // Category 0 also holds four common groups.
    r.VaelgKategori(0);
    EXPECT_EQ(r.Poster(R::Gruppe).size(), 4u);
    // A percentage that needs more decimals is shown with four (14,2857), not rounded to two.
    EXPECT_EQ(r.Felter(R::Gruppe).pct, "14,2857");
    // No subgroup exists under the first group of category 0, so the subgroup list is hidden,
    // while its heading still names the selected group.
    EXPECT_FALSE(r.Vist(R::Undergruppe));
    EXPECT_EQ(r.Overskrift(R::Undergruppe), "&Undergrupper til Erhvervede rettigheder");
}

TEST_F(GruppeRedigeringTest, FirstOwnGroupSwitchesTheCompanyToItsOwnGroups)
{
    {
        R r(db.session, db.sink, firma);
        r.VisEgne();
        // The company has no own groups yet, so its list is empty and hidden.
        EXPECT_TRUE(r.Poster(R::Gruppe).empty());
        EXPECT_FALSE(r.Vist(R::Gruppe));
        // No subgroup can be made until a main group is selected, and Ny refuses.
        EXPECT_FALSE(r.NyMulig(R::Undergruppe));
        EXPECT_EQ(r.Overskrift(R::Undergruppe), "&Undergrupper");
        EXPECT_FALSE(r.Ny(R::Undergruppe));

        // No asset stands in a common group, so the first own group is created without a question.
        ASSERT_TRUE(r.Ny(R::Gruppe));
        EXPECT_EQ(Navne(r, R::Gruppe), std::vector<std::string>{"Ny hovedgruppe"});
        EXPECT_TRUE(r.Vist(R::Gruppe));
        EXPECT_TRUE(r.NyMulig(R::Undergruppe));
        ASSERT_TRUE(r.Ny(R::Undergruppe));
        EXPECT_EQ(Navne(r, R::Undergruppe), std::vector<std::string>{"Ny undergruppe"});
        // The new subgroup is stored with the company's id and the selected main group's id as
        // hovedid.
        EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE firmaid = " + std::to_string(firma) +
                           " AND hovedid = " + std::to_string(r.ValgtId(R::Gruppe))),
                  1);
    }
    // The company now has own groups, so a new editor opens on them, and applying to all companies
    // is no longer offered.
    R igen(db.session, db.sink, firma);
    EXPECT_TRUE(igen.EgneGrupper());
    EXPECT_FALSE(igen.BenytIAlleMuligt());
    EXPECT_EQ(Navne(igen, R::Gruppe), std::vector<std::string>{"Ny hovedgruppe"});
}

TEST_F(GruppeRedigeringTest, FirstOwnGroupIsAskedAboutWhenAssetsStandInCommonGroups)
{
    CAktivTabel aktiver(db.session);
    // Two of the company's assets are placed in a common group, which makes the first own group
    // ask before it is created.
    for (int i = 0; i < 2; ++i) {
        CAktiv a;
        a.firmaid = firma;
        a.hovedgrp = static_cast<int>(Gruppe("Produktionsanlæg og maskiner"));
        ASSERT_TRUE(aktiver.Store(a, true));
    }
    R r(db.session, db.sink, firma);
    r.VisEgne();
    db.sink.answer = Answer::Cancel;
    // Cancel refuses the new group after one question, whose text starts with the number of
    // assets.
    EXPECT_FALSE(r.Ny(R::Gruppe));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text.rfind("2 aktiver står i en af de fælles grupper.", 0), 0u)
        << db.sink.entries[0].text;
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE firmaid = " + std::to_string(firma)), 0);

    db.sink.answer = Answer::Ok;
    // The same question answered Ok creates the group.
    ASSERT_TRUE(r.Ny(R::Gruppe));
    // Once the company has its own groups nothing more is asked.
    ASSERT_TRUE(r.Ny(R::Gruppe));
    // One entry from the cancelled attempt and one from the accepted one; the third Ny added none.
    EXPECT_EQ(db.sink.entries.size(), 2u);
    // Taking own groups leaves the assets' group as it was: none has hovedgrp -1.
    EXPECT_EQ(db.Count("SELECT count(*) FROM aktiv WHERE hovedgrp = -1"), 0);
}

// A name typed into the fields is stored by the next command that leaves the
// group shown, and by nothing else.
TEST_F(GruppeRedigeringTest, TypedNameIsStoredWhenTheGroupIsLeftOrTheDialogSaves)
{
    // A command run after the name is typed, and whether the typed name must then be in the
    // database.
    struct Row {
        const char* navn;
        std::function<void(R&)> kommando;
        bool gemt;
    } rows[] = {
        {"typing only renames the entry", [](R& r) { r.Omdoeb(R::Gruppe, "Inventar"); }, false},
        {"another group", [](R& r) { r.Vaelg(R::Gruppe, 1); }, true},
        {"another category", [](R& r) { r.VaelgKategori(2); }, true},
        {"the same category", [](R& r) { r.VaelgKategori(1); }, false},
        {"the company's own groups", [](R& r) { r.VisEgne(); }, true},
        {"the common groups again", [](R& r) { r.VisFaelles(); }, true},
        {"a new group", [](R& r) { r.Ny(R::Gruppe); }, true},
        {"Vælg or OK", [](R& r) { r.Gem(); }, true},
    };
    // Each row gets its own database, so a store from an earlier row cannot make a later one pass.
    for (const Row& row : rows) {
        TestDb frisk;
        CFirmaTabel firmaer(frisk.session);
        R r(frisk.session, frisk.sink, firmaer.CreateNew());
        // The field is changed and the list entry renamed, as typing does, before the command is
        // run.
        Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.navn = "Inventar"; });
        r.Omdoeb(R::Gruppe, "Inventar");
        // The list and the subgroup heading follow the typed name at once, with nothing stored
        // yet.
        EXPECT_EQ(r.Poster(R::Gruppe)[0].navn, "Inventar") << row.navn;
        EXPECT_EQ(r.Overskrift(R::Undergruppe), "&Undergrupper til Inventar") << row.navn;
        row.kommando(r);
        // Exactly one row with the name if the command stored it, none if it did not.
        EXPECT_EQ(frisk.Count("SELECT count(*) FROM gruppe WHERE navn = 'Inventar'"), row.gemt ? 1 : 0) << row.navn;
    }
}

TEST_F(GruppeRedigeringTest, StoredGroupAndSubgroupTakeTheFieldsAsTheDialogReadsThem)
{
    R r(db.session, db.sink, firma);
    r.VisEgne();
    ASSERT_TRUE(r.Ny(R::Gruppe));
    ASSERT_TRUE(r.Ny(R::Undergruppe));
    // 80 characters, longer than a stored name may be.
    const std::string lang(80, 'x');
    Skriv(r, R::Gruppe, [&](CGruppeFelter& f) {
        // Æ takes two bytes in UTF-8 but counts as one character when the name is cut.
        f.navn = "Æ" + lang;
        f.levetid = "5";
        f.pct = "14,2857";
    });
    Skriv(r, R::Undergruppe, [](CGruppeFelter& f) {
        f.navn = "Drejebænke";
        f.levetid = "8";
        f.pct = "30"; // a subgroup has no percentage
    });
    const long gruppe = r.ValgtId(R::Gruppe);
    // Gem stores both the main group and the subgroup.
    r.Gem();
    // The name is cut to 70 characters: Æ plus 69 x.
    const std::string navn70 = "Æ" + lang.substr(0, 69);
    EXPECT_EQ(Navne(r, R::Gruppe), std::vector<std::string>{navn70});
    // The stored values use a decimal point; life 5 becomes 5.0, and type is 1 because the group
    // was made while category 1 was shown.
    EXPECT_EQ(Felt("SELECT navn || '/' || levetid || '/' || pct || '/' || type FROM gruppe WHERE id = " +
                   std::to_string(gruppe)),
              navn70 + "/5.0/14.2857/1");
    // The subgroup stores 0.0 as its percentage, whatever was typed.
    EXPECT_EQ(Felt("SELECT navn || '/' || levetid || '/' || pct || '/' || type FROM gruppe WHERE hovedid = " +
                   std::to_string(gruppe)),
              "Drejebænke/8.0/0.0/1");

    // Shown again as stored.
    R igen(db.session, db.sink, firma);
    // Read back with a decimal comma: two decimals for 5, four for 14.2857.
    EXPECT_EQ(igen.Felter(R::Gruppe).levetid, "5,00");
    EXPECT_EQ(igen.Felter(R::Gruppe).pct, "14,2857");
    EXPECT_EQ(igen.Felter(R::Undergruppe).levetid, "8,00");
}

TEST_F(GruppeRedigeringTest, ALifeOrPercentageThatCannotBeHeldIsRefusedAndTheRestSaved)
{
    R r(db.session, db.sink, firma);
    // The first common group, which this company edits directly because it has no own groups.
    const long id = r.ValgtId(R::Gruppe);
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) {
        f.navn = "Maskiner";
        f.levetid = "-3";
        f.pct = "-5";
    });
    // Cleared so that only the messages from this Gem remain.
    db.sink.Clear();
    r.Gem();
    // Each bad value gives its own message, life first and then percentage.
    EXPECT_EQ(db.sink.Texts(),
              (std::vector<std::string>{"Levetiden kan ikke være negativ.", "Procentsatsen skal være fra 0 til 100."}));
    // The refused fields return to the stored values.
    EXPECT_EQ(r.Felter(R::Gruppe).levetid, "5,00");
    EXPECT_EQ(r.Felter(R::Gruppe).pct, "25,00");
    // The name is stored even though both numbers were refused.
    EXPECT_EQ(Felt("SELECT navn || '|' || levetid || '|' || pct FROM gruppe WHERE id = " + std::to_string(id)),
              "Maskiner|5.0|25.0");

    // 100,5 is above 100, so a third message is added and nothing changes.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.pct = "100,5"; });
    r.Gem();
    EXPECT_EQ(db.sink.entries.size(), 3u);
    // 100 is accepted: the upper bound is inclusive, and no message is added.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.pct = "100"; });
    r.Gem();
    EXPECT_EQ(db.sink.entries.size(), 3u);
    // Concatenating with '' reads the stored number as text.
    EXPECT_EQ(Felt("SELECT pct || '' FROM gruppe WHERE id = " + std::to_string(id)), "100.0");
}

TEST_F(GruppeRedigeringTest, AccountIsStoredOnceAndClearingACommonOneDeletesNothing)
{
    R r(db.session, db.sink, firma);
    // The spaces around the account number are trimmed before it is stored.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.konto[2] = " 5000 "; });
    r.Gem();
    // The second Gem finds the same number already stored and adds no second row.
    r.Gem();
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppekonto WHERE knt = '5000' AND type = 2"), 1);
    // KontoIndlaest holds the number as it was last stored, which later stores compare against.
    EXPECT_EQ(r.KontoIndlaest(R::Gruppe, 2), "5000");

    // Pushed to every company, then cleared by a company that only sees the common row.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.konto[1] = "4000"; });
    // Uanset writes account 1 for every company, whatever each one holds.
    ASSERT_TRUE(r.BenytIAlle(R::Gruppe, 1, KontoAlleValg::Uanset));
    // The field keeps the number after applying it to all companies.
    EXPECT_EQ(r.Felter(R::Gruppe).konto[1], "4000");
    CFirmaTabel firmaer(db.session);
    const long andet = firmaer.CreateNew();
    R ryd(db.session, db.sink, andet);
    // The other company has no row of its own, so it sees the common number.
    EXPECT_EQ(ryd.Felter(R::Gruppe).konto[1], "4000");
    // Clearing the field leaves the common row in place rather than deleting it.
    Skriv(ryd, R::Gruppe, [](CGruppeFelter& f) { f.konto[1].clear(); });
    ryd.Gem();
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppekonto WHERE firmaid = -1 AND type = 1"), 1);
}

TEST_F(GruppeRedigeringTest, EditingACommonAccountMakesTheCompanysOwnRowAndLeavesTheCommonOne)
{
    const long andre = Gruppe("Andre anlæg, driftsmateriel og inventar");
    CGruppekontoTabel konti(db.session);
    // A common account row (firmaid -1) of type 0 for the first group.
    CGruppekonto k;
    k.firmaid = -1;
    k.gruppeid = andre;
    k.type = 0;
    k.knt = "1200";
    ASSERT_TRUE(konti.Save(k, true));
    CFirmaTabel firmaer(db.session);
    const long andet = firmaer.CreateNew();

    R r(db.session, db.sink, firma);
    // The company has no row of its own for this account, so the common number is shown.
    ASSERT_EQ(r.Felter(R::Gruppe).konto[0], "1200");
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.konto[0] = "1300"; });
    // Gem stores the edit as a new row for this company and leaves the common row as it was.
    r.Gem();
    // Lists every type-0 row as firmaid:knt, ordered by firmaid so the common row comes first.
    const std::string raekker = "SELECT group_concat(firmaid || ':' || knt, ' ') FROM (SELECT * FROM gruppekonto "
                                "WHERE type = 0 ORDER BY firmaid) AS r";
    EXPECT_EQ(db.Scalar(raekker), "-1:1200 " + std::to_string(firma) + ":1300");

    // A second edit updates the company's own row.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.konto[0] = "1400"; });
    r.Gem();
    EXPECT_EQ(db.Scalar(raekker), "-1:1200 " + std::to_string(firma) + ":1400");
    R andre_(db.session, db.sink, andet);
    // The other company still sees the common number.
    EXPECT_EQ(andre_.Felter(R::Gruppe).konto[0], "1200");
}

TEST_F(GruppeRedigeringTest, ApplyToAllOffersTheThirdChoiceOnlyForALoadedAccount)
{
    // This time the 1200 row belongs to the company itself.
    CGruppekontoTabel konti(db.session);
    const long andre = Gruppe("Andre anlæg, driftsmateriel og inventar");
    CGruppekonto k;
    k.firmaid = firma;
    k.gruppeid = andre;
    k.type = 0;
    k.knt = "1200";
    ASSERT_TRUE(konti.Save(k, true));

    R r(db.session, db.sink, firma);
    // The third choice names the number that was loaded for this account.
    EXPECT_EQ(r.BenytTekster(R::Gruppe, 0),
              (std::array<std::string, 3>{"Benyt i alle virksomheder, uanset indhold af anskaffelses-/statuskonto",
                                          "Benyt i alle virksomheder, hvor anskaffelses-/statuskonto er tom",
                                          "Benyt i alle virksomheder, hvor anskaffelses-/statuskonto = 1200"}));
    // Only an account with a loaded number offers the third choice; account 1 has none.
    EXPECT_TRUE(r.TredjeValgMuligt(R::Gruppe, 0));
    EXPECT_FALSE(r.TredjeValgMuligt(R::Gruppe, 1));
    // The texts name the account type asked for, here type 2.
    EXPECT_EQ(r.BenytTekster(R::Gruppe, 2)[1], "Benyt i alle virksomheder, hvor opskrivningskonto er tom");

    // The number now in the field replaces the loaded one wherever it stands.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.konto[0] = "1300"; });
    // HvorLigMed rewrites the rows holding the loaded 1200, using the 1300 now in the field.
    ASSERT_TRUE(r.BenytIAlle(R::Gruppe, 0, KontoAlleValg::HvorLigMed));
    EXPECT_EQ(r.KontoIndlaest(R::Gruppe, 0), "1300");
    // The company's row was changed in place, so one row remains, now holding 1300.
    EXPECT_EQ(db.Scalar("SELECT group_concat(knt) FROM gruppekonto"), "1300");
}

TEST_F(GruppeRedigeringTest, ApplyToAllKeepsWhatIsTypedInTheOtherAccounts)
{
    R r(db.session, db.sink, firma);
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) {
        f.konto[0] = "1200";
        f.konto[1] = "4000";
        f.konto[2] = "5000";
    });
    // Applying account 0 to all companies leaves the other two fields as typed.
    ASSERT_TRUE(r.BenytIAlle(R::Gruppe, 0, KontoAlleValg::Uanset));
    EXPECT_EQ(r.Felter(R::Gruppe).konto[0], "1200");
    EXPECT_EQ(r.Felter(R::Gruppe).konto[1], "4000");
    EXPECT_EQ(r.Felter(R::Gruppe).konto[2], "5000");
    // Gem then stores all three, one row per type.
    r.Gem();
    EXPECT_EQ(db.Scalar("SELECT group_concat(knt, ' ') FROM (SELECT knt FROM gruppekonto ORDER BY type) AS r"),
              "1200 4000 5000");
}

TEST_F(GruppeRedigeringTest, DeletingAsksThenDetachesTheAssetsAndEmptiesTheColumns)
{
    R r(db.session, db.sink, firma);
    r.VisEgne();
    ASSERT_TRUE(r.Ny(R::Gruppe));
    ASSERT_TRUE(r.Ny(R::Undergruppe));
    // An own main group and its subgroup, both held by one asset.
    const long g = r.ValgtId(R::Gruppe), u = r.ValgtId(R::Undergruppe);
    CAktiv a;
    a.firmaid = firma;
    a.hovedgrp = static_cast<int>(g);
    a.undergrp = static_cast<int>(u);
    CAktivTabel aktiver(db.session);
    ASSERT_TRUE(aktiver.Store(a, true));
    const std::string grupper = "SELECT hovedgrp || '/' || undergrp FROM aktiv";

    db.sink.answer = Answer::Cancel;
    // Cancel stops the delete, keeps the subgroup selected and leaves the asset untouched.
    EXPECT_EQ(r.Slet(R::Undergruppe), R::SletUdfald::Afbrudt);
    EXPECT_EQ(r.ValgtId(R::Undergruppe), u);
    EXPECT_EQ(db.Scalar(grupper), std::to_string(g) + "/" + std::to_string(u));

    db.sink.answer = Answer::Ok;
    db.sink.Clear();
    // Ok deletes the subgroup after exactly one question.
    EXPECT_EQ(r.Slet(R::Undergruppe), R::SletUdfald::Slettet);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Slet undergruppe");
    EXPECT_EQ(db.sink.entries[0].text, "Slet Ny undergruppe ?");
    EXPECT_TRUE(r.Poster(R::Undergruppe).empty());
    // The empty subgroup list is hidden but stays active, because its main group remains and a new
    // subgroup can still be made.
    EXPECT_FALSE(r.Vist(R::Undergruppe));
    EXPECT_TRUE(r.ListeAktiv(R::Undergruppe));
    // The asset loses only its subgroup.
    EXPECT_EQ(db.Scalar(grupper), std::to_string(g) + "/-1");

    // The question names the group as it stands in the field.
    Skriv(r, R::Gruppe, [](CGruppeFelter& f) { f.navn = "Maskiner"; });
    // Deleting a main group also deletes its subgroups and asks once for both.
    EXPECT_EQ(r.Slet(R::Gruppe), R::SletUdfald::Slettet);
    EXPECT_EQ(db.sink.entries.at(1).caption, "Slet hovedgruppe og undergrupper");
    EXPECT_EQ(db.sink.entries.at(1).text, "Slet Maskiner samt undergrupper ?");
    EXPECT_TRUE(r.Poster(R::Gruppe).empty());
    // With no groups left nothing is selected, and no subgroup can be made.
    EXPECT_EQ(r.Valgt(R::Gruppe), -1);
    EXPECT_FALSE(r.Vist(R::Gruppe));
    EXPECT_FALSE(r.ListeAktiv(R::Undergruppe));
    EXPECT_FALSE(r.NyMulig(R::Undergruppe));
    // The asset is detached from both levels.
    EXPECT_EQ(db.Scalar(grupper), "-1/-1");
    EXPECT_EQ(db.Count("SELECT count(*) FROM gruppe WHERE firmaid = " + std::to_string(firma)), 0);
}

} // namespace
