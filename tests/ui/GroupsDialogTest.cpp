/*
 * Tests the group dialog CGruppeDlg by driving its widgets, found by object name, against the
 * fixture's test database. Each test makes a company with NytFirma, opens the dialog on it and
 * clicks radio buttons and buttons or types into line edits. It then checks both the widgets and
 * the rows in gruppe, gruppekonto and aktiv, read back with Tekst or db.Count. Several tests let
 * the dialog go out of scope and open a second one on the same company, to see that what was
 * stored is shown again. The questions asked before a deletion are read from db.sink's entries, in
 * the order they were asked.
 */
#include "UiFixture.h"

#include "companies/CGruppeDlg.h"
#include "companies/CGruppekontoTabel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using GroupsDialogTest = UiFixture;

namespace {
// A widget of the dialog by its object name.
template <class T> T* W(const QObject& dlg, const char* navn)
{
    // findChild searches all descendants. EXPECT_NE records a failure naming the missing widget
    // but does not stop the test, and the null pointer is still returned.
    T* w = dlg.findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(w, nullptr) << navn;
    return w;
}
// Shorthands for the two widget kinds the tests reach most often.
QLineEdit* E(const QObject& dlg, const char* navn)
{
    return W<QLineEdit>(dlg, navn);
}
QPushButton* B(const QObject& dlg, const char* navn)
{
    return W<QPushButton>(dlg, navn);
}

// The texts of every row in display order, so a whole list can be compared with one QStringList.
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
    // A company starts on the common groups, and category 1 is the one shown first.
    EXPECT_TRUE(W<QRadioButton>(dlg, "faelles")->isChecked());
    EXPECT_TRUE(B(dlg, "kategori1")->isChecked());
    EXPECT_FALSE(B(dlg, "kategori0")->isChecked());
    // The order of the expected list is part of the check: the four common groups must appear in
    // exactly this order.
    EXPECT_EQ(Poster(W<QListWidget>(dlg, "grupper")),
              (QStringList{"Andre anlæg, driftsmateriel og inventar", "Grunde og bygninger",
                           "Materielle anlægsaktiver under opførelse", "Produktionsanlæg og maskiner"}));
    EXPECT_EQ(E(dlg, "gruppenavn")->text(), "Andre anlæg, driftsmateriel og inventar");
    // The fields use a decimal comma. Here they show two decimals.
    EXPECT_EQ(E(dlg, "gruppelevetid")->text(), "5,00");
    EXPECT_EQ(E(dlg, "gruppepct")->text(), "25,00");
    EXPECT_EQ(W<QLabel>(dlg, "undergruppetekst")->text(), "&Undergrupper til Andre anlæg, driftsmateriel og inventar");
    // The button that pushes an account number to other companies is visible on common groups.
    // With own groups it is hidden (see the reopened dialog below).
    EXPECT_FALSE(B(dlg, "gruppebenyt0")->isHidden());

    // The category buttons act as a pair: checking one unchecks the other, and the list is
    // refilled for the new category.
    B(dlg, "kategori0")->click();
    EXPECT_TRUE(B(dlg, "kategori0")->isChecked());
    EXPECT_FALSE(B(dlg, "kategori1")->isChecked());
    EXPECT_EQ(W<QListWidget>(dlg, "grupper")->count(), 4);
    // After the switch the percentage field shows four decimals, where category 1 showed two.
    EXPECT_EQ(E(dlg, "gruppepct")->text(), "14,2857");
    // The button of the category shown stays checked when clicked.
    B(dlg, "kategori0")->click();
    EXPECT_TRUE(B(dlg, "kategori0")->isChecked());
}

TEST_F(GroupsDialogTest, FirstOwnGroupIsStoredWithItsFieldsAndAccountAndSwitchesTheCompanyToOwnGroups)
{
    const long id = NytFirma("Firma", 0);
    // -1 is the value ValgtGruppe returns for no group, so the later EXPECT_NE proves a group was
    // chosen.
    long gruppeId = -1;
    {
        CGruppeDlg dlg(db.session, db.sink, id);
        W<QRadioButton>(dlg, "egne")->click();
        // With own groups and none made yet, the list is empty and the name field and new-subgroup
        // button stay disabled until a group exists.
        EXPECT_EQ(W<QListWidget>(dlg, "grupper")->count(), 0);
        EXPECT_FALSE(E(dlg, "gruppenavn")->isEnabled());
        EXPECT_FALSE(B(dlg, "nyundergruppe")->isEnabled());
        B(dlg, "nygruppe")->click();
        ASSERT_EQ(Poster(W<QListWidget>(dlg, "grupper")), QStringList{"Ny hovedgruppe"});
        E(dlg, "gruppenavn")->setText("Maskiner");
        E(dlg, "gruppelevetid")->setText("5");
        E(dlg, "gruppepct")->setText("30");
        // The spaces around the number are dropped before storing: the row below holds "1200".
        E(dlg, "gruppekonto0")->setText(" 1200 ");
        B(dlg, "nyundergruppe")->click();
        E(dlg, "undergruppenavn")->setText("Drejebænke");
        E(dlg, "undergruppelevetid")->setText("8");
        // vaelg stores the group shown, with its subgroup and accounts, and records both ids for
        // ValgtGruppe and ValgtUndergruppe.
        B(dlg, "vaelg")->click();
        gruppeId = dlg.ValgtGruppe();
        EXPECT_NE(gruppeId, -1);
        EXPECT_NE(dlg.ValgtUndergruppe(), -1);
    }
    const std::string f = std::to_string(id);
    // A main group is stored with hovedid -1.
    EXPECT_EQ(Tekst("select navn || '/' || levetid || '/' || pct || '/' || type from gruppe where firmaid = " + f +
                    " and hovedid = -1"),
              "Maskiner/5.0/30.0/1");
    // A subgroup points to its main group through hovedid.
    EXPECT_EQ(Tekst("select navn || '/' || levetid from gruppe where hovedid = " + std::to_string(gruppeId)),
              "Drejebænke/8.0");
    // The field gruppekonto0 is stored as the gruppekonto row of type 0.
    EXPECT_EQ(Tekst("select knt from gruppekonto where firmaid = " + f + " and type = 0"), "1200");

    // Having stored an own group switches the company over, so the dialog now opens on "egne".
    CGruppeDlg igen(db.session, db.sink, id);
    EXPECT_TRUE(W<QRadioButton>(igen, "egne")->isChecked());
    EXPECT_TRUE(B(igen, "gruppebenyt0")->isHidden());
    EXPECT_TRUE(B(igen, "undergruppebenyt2")->isHidden());
    EXPECT_EQ(E(igen, "gruppelevetid")->text(), "5,00");
    EXPECT_EQ(E(igen, "undergruppenavn")->text(), "Drejebænke");
}

TEST_F(GroupsDialogTest, GroupNameFollowsTypingAndIsSavedOnlyWhenTheSelectionChanges)
{
    const long id = NytFirma("Firma", 0);
    CGruppeDlg dlg(db.session, db.sink, id);
    // The dialog must be shown and active, or keyClicks would not reach the focused field.
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* navn = E(dlg, "gruppenavn");
    QListWidget* grupper = W<QListWidget>(dlg, "grupper");
    navn->setFocus();
    navn->selectAll();
    QTest::keyClicks(navn, "Inventar");
    // The list row is renamed with each keystroke.
    EXPECT_EQ(grupper->item(0)->text(), "Inventar");
    EXPECT_EQ(W<QLabel>(dlg, "undergruppetekst")->text(), "&Undergrupper til Inventar");
    // Typing alone stores nothing.
    EXPECT_EQ(db.Count("select count(*) from gruppe where navn = 'Inventar'"), 0);
    // Typing in the middle keeps the cursor where it is.
    navn->setCursorPosition(2);
    QTest::keyClicks(navn, "x");
    EXPECT_EQ(navn->text(), "Inxventar");
    EXPECT_EQ(navn->cursorPosition(), 3);
    // Moving to another row is what stores the edited group. The query shows the common groups are
    // rows with firmaid -1.
    grupper->setCurrentRow(1);
    EXPECT_EQ(db.Count("select count(*) from gruppe where navn = 'Inxventar' and firmaid = -1"), 1);
    EXPECT_EQ(grupper->item(0)->text(), "Inxventar");
    // The fields are then refilled from the newly selected group.
    EXPECT_EQ(navn->text(), "Grunde og bygninger");
}

TEST_F(GroupsDialogTest, DeletingGroupAndSubgroupAsksAndDetachesAssets)
{
    // The 1 makes a company with assets: the update below must have aktiv rows to tie to the
    // groups.
    const long id = NytFirma("Firma", 1);
    CGruppeDlg dlg(db.session, db.sink, id);
    W<QRadioButton>(dlg, "egne")->click();
    B(dlg, "nygruppe")->click();
    B(dlg, "nyundergruppe")->click();
    B(dlg, "vaelg")->click();
    const long g = dlg.ValgtGruppe(), u = dlg.ValgtUndergruppe();
    // No where clause: every asset is placed in the new group and subgroup.
    db.session.Db().Exec("update aktiv set hovedgrp = " + std::to_string(g) + ", undergrp = " + std::to_string(u));

    CGruppeDlg slet(db.session, db.sink, id);
    // Cleared so the entries below count only the questions of the two deletions.
    db.sink.Clear();
    B(slet, "sletundergruppe")->click();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Slet undergruppe");
    EXPECT_EQ(db.sink.entries[0].text, "Slet Ny undergruppe ?");
    // Deleting a subgroup clears only undergrp and keeps the asset in its main group.
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp from aktiv"), std::to_string(g) + "/-1");
    EXPECT_EQ(W<QListWidget>(slet, "undergrupper")->count(), 0);
    EXPECT_FALSE(B(slet, "sletundergruppe")->isEnabled());

    // Deleting the main group also removes its subgroups and clears both of the assets' group ids.
    B(slet, "sletgruppe")->click();
    EXPECT_EQ(db.sink.entries.at(1).caption, "Slet hovedgruppe og undergrupper");
    EXPECT_EQ(db.sink.entries.at(1).text, "Slet Ny hovedgruppe samt undergrupper ?");
    EXPECT_EQ(db.Count("select count(*) from gruppe where firmaid = " + std::to_string(id)), 0);
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp from aktiv"), "-1/-1");
    EXPECT_EQ(W<QListWidget>(slet, "grupper")->count(), 0);
    EXPECT_FALSE(E(slet, "gruppenavn")->isEnabled());
    EXPECT_FALSE(E(slet, "undergruppenavn")->isEnabled());
    EXPECT_FALSE(W<QListWidget>(slet, "undergrupper")->isEnabled());
    EXPECT_FALSE(B(slet, "nyundergruppe")->isEnabled());
    // No group is shown, so the caption names none.
    EXPECT_EQ(W<QLabel>(slet, "undergruppetekst")->text(), "&Undergrupper");
}

TEST_F(GroupsDialogTest, AnAmpersandInAGroupNameShowsAsItselfInTheSubgroupCaption)
{
    const long id = NytFirma("Firma", 0);
    {
        CGruppeDlg dlg(db.session, db.sink, id);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        W<QRadioButton>(dlg, "egne")->click();
        B(dlg, "nygruppe")->click();
        QTest::keyClicks(E(dlg, "gruppenavn"), "Ting & sager");
        // A QLabel takes & as its mnemonic marker, so a literal & in the name is doubled in the
        // caption.
        EXPECT_EQ(W<QLabel>(dlg, "undergruppetekst")->text(), "&Undergrupper til Ting && sager");
        B(dlg, "ok")->click();
    }
    CGruppeDlg igen(db.session, db.sink, id);
    // The stored name gives the same doubled caption when the dialog is reopened.
    EXPECT_EQ(W<QLabel>(igen, "undergruppetekst")->text(), "&Undergrupper til Ting && sager");
}

TEST_F(GroupsDialogTest, AccountPushedToAllCompaniesIsSeenByEveryCompanyWithoutItsOwn)
{
    const long a = NytFirma("A", 0);
    const long b = NytFirma("B", 0);
    CGruppeDlg dlg(db.session, db.sink, a);
    E(dlg, "gruppekonto1")->setText("4000");
    // Dialog 114 answers "regardless"; its third choice is not offered for an empty account.
    bool tredjeSkjult = false;
    // The click below opens a modal question and blocks in its event loop. This zero-delay timer
    // runs inside that loop and answers the question.
    QTimer::singleShot(0, [&] {
        QWidget* spg = QApplication::activeModalWidget();
        ASSERT_NE(spg, nullptr);
        EXPECT_EQ(spg->windowTitle(), "Benyt kontonummer i andre virksomheder");
        // Kept in a flag and checked after the click, since the lambda can only return from
        // itself.
        tredjeSkjult = W<QRadioButton>(*spg, "valg2")->isHidden();
        EXPECT_EQ(W<QRadioButton>(*spg, "valg1")->text(), "Benyt i alle virksomheder, hvor driftskonto er tom");
        W<QRadioButton>(*spg, "valg0")->click();
        W<QDialogButtonBox>(*spg, "")->button(QDialogButtonBox::Ok)->click();
    });
    B(dlg, "gruppebenyt1")->click();
    EXPECT_TRUE(tredjeSkjult);
    EXPECT_EQ(E(dlg, "gruppekonto1")->text(), "4000");
    B(dlg, "ok")->click();

    CGruppekontoTabel konti(db.session);
    const long gruppe = db.Count("select id from gruppe where navn = 'Andre anlæg, driftsmateriel og inventar'");
    // Company B has no account of its own, yet the lookup returns A's pushed number, marked as not
    // its own (egen false).
    EXPECT_EQ(konti.Lookup(b, gruppe, 1).knt, "4000");
    EXPECT_FALSE(konti.Lookup(b, gruppe, 1).egen);
    // The number is kept in one row, not copied into a row for each company.
    EXPECT_EQ(db.Count("select count(*) from gruppekonto"), 1);

    // Clearing a number shown from the common row deletes nothing.
    CGruppeDlg ryd(db.session, db.sink, b);
    E(ryd, "gruppekonto1")->clear();
    // OK with the cleared field leaves the row in place, because B never had a number of its own.
    B(ryd, "ok")->click();
    EXPECT_EQ(db.Count("select count(*) from gruppekonto"), 1);
}

TEST_F(GroupsDialogTest, EditedAccountIsSavedOnceNotAgainOnTheNextSave)
{
    const long a = NytFirma("A", 0);
    CGruppeDlg dlg(db.session, db.sink, a);
    W<QRadioButton>(dlg, "egne")->click();
    B(dlg, "nygruppe")->click();
    E(dlg, "gruppekonto2")->setText("5000");
    // A new subgroup saves the group shown, and OK saves it again.
    B(dlg, "nyundergruppe")->click();
    B(dlg, "ok")->click();
    // Both saves ran, yet the number was stored only once.
    EXPECT_EQ(db.Count("select count(*) from gruppekonto where knt = '5000' and type = 2"), 1);
}
