/*
 * Drives the write-up/write-down dialog and the changed-life dialog directly through their
 * widgets, looked up by object name. Each test builds a dialog from a CAktion, clicks or types
 * into it, then reads the resulting action back through Aktion(). Because the dialogs are shown
 * but not run modally, clicking "ok" sets result() at once. Error messages go to the
 * RecordingSink, so a test can check the exact text of a refusal.
 */
#include "assets/CAendrBrugstidDlg.h"
#include "assets/COpNedskrivDlg.h"
#include "base/CBeloebFelt.h"
#include "base/CDatoFelt.h"
#include "support/RecordingSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

// The action dialogs on their own, shown but not run modally.
class ActionDialogsTest : public ::testing::Test {
protected:
    // A missing widget records a non-fatal failure that names it, and findChild's result is
    // returned either way.
    template <class T> static T* Find(QWidget* d, const char* navn)
    {
        T* w = d->findChild<T*>(navn);
        EXPECT_NE(w, nullptr) << navn;
        return w;
    }
    RecordingSink sink;
    // The purchase date every dialog in these tests receives.
    const CDato koebt = Dato(2005, 1, 1);
};

TEST_F(ActionDialogsTest, WriteUpChoicesAreRememberedWhileCleared)
{
    // A write-up depreciated on its own as sub-asset 17, keeping the life.
    CAktion aktion;
    aktion.id = 3;
    aktion.type = CAktion::Opskrivning;
    aktion.tid = Dato(2006, 1, 1);
    aktion.beloeb = 12000;
    aktion.refid = 17;
    COpNedskrivDlg dlg(sink, aktion, koebt, {aktion}, 0, false);
    dlg.show();
    auto* indgaar = Find<QCheckBox>(&dlg, "indgaar");
    auto* selvstaendig = Find<QRadioButton>(&dlg, "selvstaendig");
    auto* bevar = Find<QRadioButton>(&dlg, "bevar");
    EXPECT_EQ(indgaar->text(), "Opskrivningen indgår i afskrivningsbeløbet");
    EXPECT_TRUE(selvstaendig->isChecked());
    EXPECT_TRUE(bevar->isChecked());

    // A write-down has no sub-asset choice; back to a write-up, it returns.
    Find<QRadioButton>(&dlg, "type2")->click();
    // The check box label follows the chosen action type, so each click on a type button changes
    // its text.
    EXPECT_EQ(indgaar->text(), "Nedskrivningen indgår i afskrivningsbeløbet");
    EXPECT_FALSE(selvstaendig->isVisible());
    Find<QRadioButton>(&dlg, "type0")->click();
    EXPECT_EQ(indgaar->text(), "Nyanskaffelsen/forbedringen indgår i afskrivningsbeløbet");
    EXPECT_TRUE(selvstaendig->isVisible());
    EXPECT_TRUE(selvstaendig->isChecked());

    // Not included: every course is cleared and disabled, and comes back.
    indgaar->click();
    EXPECT_FALSE(selvstaendig->isEnabled());
    EXPECT_FALSE(selvstaendig->isChecked());
    EXPECT_FALSE(bevar->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(&dlg, "tilpas")->isChecked());
    indgaar->click();
    EXPECT_TRUE(selvstaendig->isChecked());
    EXPECT_TRUE(bevar->isChecked());

    // OK keeps the sub-asset while "afskrives selvstændigt" stays chosen ...
    Find<QPushButton>(&dlg, "ok")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Aktion().refid, 17);
    // Built as Opskrivning, but the type0 click above chose Nyanskaffelse, and that choice is what
    // OK returns.
    EXPECT_EQ(dlg.Aktion().type, CAktion::Nyanskaffelse);
    EXPECT_EQ(dlg.Aktion().beloeb, 12000);
    EXPECT_TRUE(sink.entries.empty());
}

TEST_F(ActionDialogsTest, OnItsOwnButNotIncludedGetsNoSubAsset)
{
    CAktion aktion;
    aktion.type = CAktion::Opskrivning;
    aktion.tid = Dato(2006, 1, 1);
    // Unlike the test before, the action has no id or refid and the action list is empty.
    COpNedskrivDlg dlg(sink, aktion, koebt, {}, -1, false);
    dlg.show();
    Find<QRadioButton>(&dlg, "selvstaendig")->click();
    Find<QCheckBox>(&dlg, "indgaar")->click();
    Find<CBeloebFelt>(&dlg, "beloeb")->setText("500");
    Find<QPushButton>(&dlg, "ok")->click();
    // "selvstaendig" was chosen, but with "indgaar" unticked the action gets no sub-asset at all.
    EXPECT_EQ(dlg.Aktion().refid, CAktion::kIngenRef);
    EXPECT_FALSE(dlg.Aktion().bIndgaar);
    EXPECT_EQ(dlg.Aktion().beloeb, 500);

    // Chosen and included: marked to become a sub-asset.
    COpNedskrivDlg ny(sink, aktion, koebt, {}, -1, false);
    ny.show();
    Find<QRadioButton>(&ny, "selvstaendig")->click();
    Find<QPushButton>(&ny, "ok")->click();
    // kNyRef asks for a new sub-asset to be made, instead of pointing at an existing one.
    EXPECT_EQ(ny.Aktion().refid, CAktion::kNyRef);
}

TEST_F(ActionDialogsTest, ChangedLifeAsYearsOrAsAYearlyAmount)
{
    // Three depreciation lines of 1000 each; from them the test expects the single yearly choice
    // 12.000,00.
    std::vector<CAfskrivLinje> linjer(3);
    for (auto& l : linjer)
        l.afskriv = 1000;
    CAktion aktion;
    aktion.type = CAktion::AendrLevetid;
    aktion.tid = Dato(2007, 1, 1);
    aktion.beloeb = 10;
    CAendrBrugstidDlg dlg(sink, aktion, koebt, {}, -1, linjer);
    dlg.show();
    auto* levetid = Find<QLineEdit>(&dlg, "levetid");
    auto* aarlig = Find<QComboBox>(&dlg, "aarlig");
    // The life starts from the action's beloeb of 10. The yearly amount stays disabled until
    // "nyafskrivning" is picked.
    EXPECT_EQ(levetid->text(), "10");
    EXPECT_TRUE(levetid->isEnabled());
    EXPECT_FALSE(aarlig->isEnabled());
    ASSERT_EQ(aarlig->count(), 1);
    EXPECT_EQ(aarlig->itemText(0), "12.000,00");

    Find<QRadioButton>(&dlg, "nyafskrivning")->click();
    EXPECT_FALSE(levetid->isEnabled());
    aarlig->setCurrentIndex(0);
    Find<QPushButton>(&dlg, "ok")->click();
    // Choosing a yearly amount drops the kept life and stores the amount itself in beloeb.
    EXPECT_FALSE(dlg.Aktion().bBevarLevetid);
    EXPECT_EQ(dlg.Aktion().beloeb, 12000);
}

TEST_F(ActionDialogsTest, AnAmountOrLifeThatIsNoNumberKeepsTheDialogOpen)
{
    CAktion aktion;
    aktion.type = CAktion::Nedskrivning;
    aktion.tid = Dato(2006, 1, 1);
    COpNedskrivDlg dlg(sink, aktion, koebt, {}, -1, false);
    dlg.show();
    auto* beloeb = Find<CBeloebFelt>(&dlg, "beloeb");
    beloeb->setFocus();
    beloeb->selectAll();
    QTest::keyClicks(beloeb, "4s.000");
    Find<QPushButton>(&dlg, "ok")->click();
    // A refused OK leaves result() at 0 and resets the field to 0,00, so the text must be typed
    // again.
    EXPECT_EQ(dlg.result(), 0);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text, "\"4s.000\" er ikke et tal (f.eks. 12.000,50).");
    EXPECT_EQ(beloeb->text(), "0,00");
    beloeb->selectAll();
    // Danish format: the dot is a thousands separator, so "4.000" reads as 4000.
    QTest::keyClicks(beloeb, "4.000");
    Find<QPushButton>(&dlg, "ok")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Aktion().beloeb, 4000);

    // A new life below 0 is refused the same way.
    sink.Clear();
    CAktion liv;
    liv.type = CAktion::AendrLevetid;
    liv.tid = Dato(2007, 1, 1);
    liv.beloeb = 10;
    liv.bBevarLevetid = true;
    // bBevarLevetid is true, so the life field is the active course; an empty line list is passed.
    CAendrBrugstidDlg brugstid(sink, liv, koebt, {}, -1, {});
    brugstid.show();
    auto* levetid = Find<QLineEdit>(&brugstid, "levetid");
    levetid->setFocus();
    levetid->selectAll();
    QTest::keyClicks(levetid, "-2");
    Find<QPushButton>(&brugstid, "ok")->click();
    EXPECT_EQ(brugstid.result(), 0);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text, "Levetiden kan ikke være negativ.");
    // After the refusal the field shows the action's life of 10 again, not the typed "-2".
    EXPECT_EQ(levetid->text(), "10");
}

} // namespace
