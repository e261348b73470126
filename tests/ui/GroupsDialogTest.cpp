#include "UiFixture.h"

#include "companies/CGruppeDlg.h"
#include "companies/CGruppekontoTabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using GroupsDialogTest = UiFixture;

namespace {
QStringList Poster(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}
} // namespace

TEST_F(GroupsDialogTest, OpensOnCommonMaterialGroupsWithFirstShown)
{
    const long id = NytFirma("Firma", 0);
    CGruppeDlg dlg(db.session, db.sink, id);
    EXPECT_EQ(dlg.windowTitle(), "Grupper i Firma");
    EXPECT_TRUE(dlg.FaellesRadio()->isChecked());
    EXPECT_EQ(dlg.Kategori(), 1);
    EXPECT_EQ(Poster(dlg.GruppeListe()),
              (QStringList{"Andre anlæg, driftsmateriel og inventar", "Grunde og bygninger",
                           "Materielle anlægsaktiver under opførelse", "Produktionsanlæg og maskiner"}));
    EXPECT_EQ(dlg.GruppeNavn()->text(), "Andre anlæg, driftsmateriel og inventar");
    EXPECT_EQ(dlg.GruppeLevetid()->text(), "5,00");
    EXPECT_EQ(dlg.GruppePct()->text(), "25,00");
    EXPECT_EQ(dlg.UndergruppeTekst()->text(), "&Undergrupper til Andre anlæg, driftsmateriel og inventar");
    EXPECT_FALSE(dlg.BenytKnap(false, 0)->isHidden());

    dlg.OnKategori(0);
    EXPECT_EQ(dlg.GruppeListe()->count(), 4);
    EXPECT_EQ(dlg.GruppePct()->text(), "14,2857");
}

TEST_F(GroupsDialogTest, FirstOwnGroupIsStoredWithItsFieldsAndAccountAndSwitchesTheCompanyToOwnGroups)
{
    const long id = NytFirma("Firma", 0);
    long gruppeId = -1;
    {
        CGruppeDlg dlg(db.session, db.sink, id);
        dlg.EgneRadio()->click();
        EXPECT_EQ(dlg.GruppeListe()->count(), 0);
        EXPECT_FALSE(dlg.GruppeNavn()->isEnabled());
        EXPECT_FALSE(dlg.NyUndergruppeKnap()->isEnabled());
        dlg.OnNyGruppe();
        ASSERT_EQ(Poster(dlg.GruppeListe()), QStringList{"Ny hovedgruppe"});
        dlg.GruppeNavn()->setText("Maskiner");
        dlg.GruppeLevetid()->setText("5");
        dlg.GruppePct()->setText("30");
        dlg.GruppeKonto(0)->setText(" 1200 ");
        dlg.OnNyUndergruppe();
        dlg.UndergruppeNavn()->setText("Drejebænke");
        dlg.UndergruppeLevetid()->setText("8");
        dlg.OnVaelg();
        gruppeId = dlg.ValgtGruppe();
        EXPECT_NE(gruppeId, -1);
        EXPECT_NE(dlg.ValgtUndergruppe(), -1);
    }
    const std::string f = std::to_string(id);
    EXPECT_EQ(Tekst("select navn || '/' || levetid || '/' || pct || '/' || type from gruppe where firmaid = " + f +
                    " and hovedid = -1"),
              "Maskiner/5.0/30.0/1");
    EXPECT_EQ(Tekst("select navn || '/' || levetid from gruppe where hovedid = " + std::to_string(gruppeId)),
              "Drejebænke/8.0");
    EXPECT_EQ(Tekst("select knt from gruppekonto where firmaid = " + f + " and type = 0"), "1200");

    CGruppeDlg igen(db.session, db.sink, id);
    EXPECT_TRUE(igen.EgneRadio()->isChecked());
    EXPECT_TRUE(igen.BenytKnap(false, 0)->isHidden());
    EXPECT_TRUE(igen.BenytKnap(true, 2)->isHidden());
    EXPECT_EQ(igen.GruppeLevetid()->text(), "5,00");
    EXPECT_EQ(igen.UndergruppeNavn()->text(), "Drejebænke");
}

TEST_F(GroupsDialogTest, GroupNameFollowsTypingAndIsSavedOnlyWhenTheSelectionChanges)
{
    const long id = NytFirma("Firma", 0);
    CGruppeDlg dlg(db.session, db.sink, id);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.GruppeNavn()->setFocus();
    dlg.GruppeNavn()->selectAll();
    QTest::keyClicks(dlg.GruppeNavn(), "Inventar");
    EXPECT_EQ(dlg.GruppeListe()->item(0)->text(), "Inventar");
    EXPECT_EQ(dlg.UndergruppeTekst()->text(), "&Undergrupper til Inventar");
    EXPECT_EQ(db.Count("select count(*) from gruppe where navn = 'Inventar'"), 0);
    dlg.GruppeListe()->setCurrentRow(1);
    EXPECT_EQ(db.Count("select count(*) from gruppe where navn = 'Inventar' and firmaid = -1"), 1);
    EXPECT_EQ(dlg.GruppeNavn()->text(), "Grunde og bygninger");
}

TEST_F(GroupsDialogTest, DeletingGroupAndSubgroupAsksAndDetachesAssets)
{
    const long id = NytFirma("Firma", 1);
    CGruppeDlg dlg(db.session, db.sink, id);
    dlg.OnEgne();
    dlg.OnNyGruppe();
    dlg.OnNyUndergruppe();
    dlg.OnVaelg();
    const long g = dlg.ValgtGruppe(), u = dlg.ValgtUndergruppe();
    db.session.Db().Exec("update aktiv set hovedgrp = " + std::to_string(g) + ", undergrp = " + std::to_string(u));

    CGruppeDlg slet(db.session, db.sink, id);
    db.sink.Clear();
    slet.SletUndergruppeKnap()->click();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Slet undergruppe");
    EXPECT_EQ(db.sink.entries[0].text, "Slet Ny undergruppe ?");
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp from aktiv"), std::to_string(g) + "/-1");

    slet.SletGruppeKnap()->click();
    EXPECT_EQ(db.sink.entries.at(1).caption, "Slet hovedgruppe og undergrupper");
    EXPECT_EQ(db.sink.entries.at(1).text, "Slet Ny hovedgruppe samt undergrupper ?");
    EXPECT_EQ(db.Count("select count(*) from gruppe where firmaid = " + std::to_string(id)), 0);
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp from aktiv"), "-1/-1");
    EXPECT_EQ(slet.GruppeListe()->count(), 0);
    EXPECT_FALSE(slet.GruppeNavn()->isEnabled());
    EXPECT_FALSE(slet.UndergruppeNavn()->isEnabled());
}

TEST_F(GroupsDialogTest, AccountPushedToAllCompaniesIsSeenByEveryCompanyWithoutItsOwn)
{
    const long a = NytFirma("A", 0);
    const long b = NytFirma("B", 0);
    CGruppeDlg dlg(db.session, db.sink, a);
    dlg.GruppeKonto(1)->setText("4000");
    dlg.BenytIAlle(false, 1, KontoAlleValg::Uanset);
    EXPECT_EQ(dlg.GruppeKonto(1)->text(), "4000");
    dlg.OnOk();

    CGruppekontoTabel konti(db.session);
    const long gruppe = db.Count("select id from gruppe where navn = 'Andre anlæg, driftsmateriel og inventar'");
    EXPECT_EQ(konti.Lookup(b, gruppe, 1).knt, "4000");
    EXPECT_FALSE(konti.Lookup(b, gruppe, 1).egen);
    EXPECT_EQ(db.Count("select count(*) from gruppekonto"), 1);

    // Clearing a number shown from the common row deletes nothing.
    CGruppeDlg ryd(db.session, db.sink, b);
    ryd.GruppeKonto(1)->clear();
    ryd.OnOk();
    EXPECT_EQ(db.Count("select count(*) from gruppekonto"), 1);
}

TEST_F(GroupsDialogTest, EditedAccountIsSavedOnceNotAgainOnTheNextSave)
{
    const long a = NytFirma("A", 0);
    CGruppeDlg dlg(db.session, db.sink, a);
    dlg.OnEgne();
    dlg.OnNyGruppe();
    dlg.GruppeKonto(2)->setText("5000");
    dlg.GemVist();
    dlg.GemVist();
    dlg.OnOk();
    EXPECT_EQ(db.Count("select count(*) from gruppekonto where knt = '5000' and type = 2"), 1);
}
