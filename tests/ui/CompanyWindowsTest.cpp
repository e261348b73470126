/*
 * Drives the company list window and the company window through the shared UI fixture, checking
 * what the list shows, which of its buttons are enabled, and when edits and deletions reach the
 * database. Each test makes its companies with NytFirma, whose second argument is the number of
 * main assets the list then shows, calls Start, and reaches the windows through Virksomhedsliste,
 * FirmaVindue and AktivVindue. Pump is called after the steps whose effects later checks wait on.
 * Stored values are checked only after OpenWindow(kVirksomhedsliste) and Pump, because the company
 * window stores its edits when it is left.
 */
#include "UiFixture.h"

#include "app/CChildFrame.h"
#include "assets/CHovedView.h"
#include "base/CFeltEdit.h"
#include "companies/CFirmaView.h"
#include "companies/CVirkView.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Collects the text of every column of top-level row r in column order, so a whole row can be
// compared with one QStringList; r must name an existing row, since topLevelItem gives null past
// the end.
QStringList Raekke(QTreeWidget* liste, int r)
{
    QStringList t;
    for (int c = 0; c < liste->columnCount(); ++c)
        t << liste->topLevelItem(r)->text(c);
    return t;
}
} // namespace

using CompanyWindowsTest = UiFixture;

TEST_F(CompanyWindowsTest, ListShowsMainAssetCountsAndEnablesGoToAssetsOnlyWithAssets)
{
    const long med = NytFirma("Birk ApS", 2);
    NytFirma("Asp ApS", 0);
    // A sub-asset is part of its main asset and is not counted.
    CAktiv under;
    under.firmaid = med;
    // Stored with hovedaktiv false under the first company, this third asset must leave that
    // company's count at 2.
    under.hovedaktiv = false;
    CAktivTabel(db.session).Store(under, true);
    Start();
    CVirkView* v = Virksomhedsliste();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Liste()->topLevelItemCount(), 2);
    // The company made second is listed first, so the row order does not follow creation; jan-dec
    // is what a company with regnskabsmd 0 shows.
    EXPECT_EQ(Raekke(v->Liste(), 0), (QStringList{"Asp ApS", "jan-dec", "0"}));
    EXPECT_EQ(Raekke(v->Liste(), 1), (QStringList{"Birk ApS", "jan-dec", "2"}));
    // The first row is selected; it has no assets.
    EXPECT_FALSE(v->GaaTilKnap()->isEnabled());
    EXPECT_TRUE(v->VaelgKnap()->isEnabled());
    // Selecting the row that has assets enables GaaTilKnap; clearing the selection afterwards
    // disables the buttons that need a chosen company.
    v->Liste()->setCurrentItem(v->Liste()->topLevelItem(1));
    EXPECT_TRUE(v->GaaTilKnap()->isEnabled());
    v->Liste()->clearSelection();
    EXPECT_FALSE(v->SletKnap()->isEnabled());
    EXPECT_FALSE(v->VaelgKnap()->isEnabled());
}

TEST_F(CompanyWindowsTest, NewCompanyIsStoredAndSelected)
{
    Start();
    CVirkView* v = Virksomhedsliste();
    EXPECT_FALSE(v->VaelgKnap()->isEnabled());
    // With an empty list, NytKnap both stores a company and selects it, which is what enables
    // SletKnap and VaelgKnap; GaaTilKnap stays off because the new company has no assets.
    v->NytKnap()->click();
    EXPECT_EQ(db.Count("select count(*) from firma where navn = 'Nyt firma' and regnskabsmd = 0"), 1);
    ASSERT_EQ(v->Liste()->topLevelItemCount(), 1);
    EXPECT_EQ(Raekke(v->Liste(), 0), (QStringList{"Nyt firma", "jan-dec", "0"}));
    EXPECT_TRUE(v->Liste()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(v->SletKnap()->isEnabled());
    EXPECT_TRUE(v->VaelgKnap()->isEnabled());
    EXPECT_FALSE(v->GaaTilKnap()->isEnabled());
}

TEST_F(CompanyWindowsTest, RenameInCompanyWindowUpdatesListAtOnceAndDatabaseWhenLeft)
{
    NytFirma("Gammel", 0);
    Start();
    CVirkView* liste = Virksomhedsliste();
    liste->VaelgKnap()->click();
    Pump();
    CFirmaView* firma = FirmaVindue();
    ASSERT_NE(firma, nullptr);
    EXPECT_EQ(firma->NavnFelt()->text(), "Gammel");

    // setText alone only changes the text; emitting forladt stands for the user leaving the field,
    // and that is what pushes the name to the list.
    firma->NavnFelt()->setText("Ny ApS");
    emit firma->NavnFelt()->forladt();
    // The combo box is left through a real FocusOut event; index 6 is shown as jul-jun in the list
    // and is stored as regnskabsmd 6.
    firma->RegnskabsaarFelt()->setCurrentIndex(6);
    QFocusEvent forlad(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(firma->RegnskabsaarFelt(), &forlad);
    EXPECT_EQ(Raekke(liste->Liste(), 0), (QStringList{"Ny ApS", "jul-jun", "0"}));
    // The list shows the new name at once, while the database still holds the old one until the
    // window is left.
    EXPECT_EQ(Tekst("select navn from firma"), "Gammel");

    // Going back to the list deactivates the company window, which saves.
    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Tekst("select navn || '/' || regnskabsmd from firma"), "Ny ApS/6");
}

TEST_F(CompanyWindowsTest, AnEmptyCompanyNameIsRefusedAtTheField)
{
    NytFirma("Gammel", 0);
    Start();
    Virksomhedsliste()->VaelgKnap()->click();
    Pump();
    CFirmaView* firma = FirmaVindue();
    ASSERT_NE(firma, nullptr);
    // Cleared so that the size check below sees only the message from this edit.
    db.sink.Clear();
    // A name of spaces only counts as empty, so the field shows one message and puts the last
    // accepted name back.
    firma->NavnFelt()->setText("   ");
    emit firma->NavnFelt()->forladt();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Firmaet skal have et navn.");
    EXPECT_EQ(firma->NavnFelt()->text(), "Gammel");

    // Cleared again without leaving the field: the window stores the old name.
    firma->NavnFelt()->clear();
    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Tekst("select navn from firma"), "Gammel");
}

TEST_F(CompanyWindowsTest, DeleteCompanyAsksClosesItsWindowsAndKeepsItsAssets)
{
    const long id = NytFirma("Slettes A/S", 1);
    Start();
    CVirkView* liste = Virksomhedsliste();
    // The asset window is opened first so that the deletion has a window of this company to close.
    liste->GaaTilKnap()->click();
    Pump();
    ASSERT_NE(AktivVindue(), nullptr);
    frame->OpenWindow(kVirksomhedsliste);
    Pump();

    // Answered with Cancel, the question leaves the company in place.
    db.sink.answer = Answer::Cancel;
    liste->SletKnap()->click();
    EXPECT_EQ(db.Count("select count(*) from firma"), 1);

    // Answered with Ok, the same question is asked again; Pump lets the company's asset window
    // close before it is checked.
    db.sink.answer = Answer::Ok;
    db.sink.Clear();
    liste->SletKnap()->click();
    Pump();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Slet firma");
    EXPECT_EQ(db.sink.entries[0].text, "Slet Slettes A/S ?");
    EXPECT_EQ(db.sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(AktivVindue(), nullptr);
    EXPECT_EQ(db.Count("select count(*) from firma"), 0);
    // The company's one asset row stays in the aktiv table after its company is gone.
    EXPECT_EQ(db.Count("select count(*) from aktiv where firmaid = " + std::to_string(id)), 1);
    EXPECT_EQ(liste->Liste()->topLevelItemCount(), 0);
    EXPECT_FALSE(liste->SletKnap()->isEnabled());
    EXPECT_FALSE(liste->GaaTilKnap()->isEnabled());
}

TEST_F(CompanyWindowsTest, NewAndDeletedAssetsInCompanyWindowReachTheList)
{
    const long id = NytFirma("Firma", 0);
    Start();
    Virksomhedsliste()->VaelgKnap()->click();
    Pump();
    CFirmaView* firma = FirmaVindue();
    // The new-asset button has no accessor here, so it is found by its object name nytaktiv.
    QPushButton* nyt = firma->findChild<QPushButton*>("nytaktiv");
    nyt->click();
    nyt->click();
    ASSERT_EQ(firma->Liste()->topLevelItemCount(), 2);
    // The second click's asset is the second row, showing 2 and the default name.
    EXPECT_EQ(Raekke(firma->Liste(), 1), (QStringList{"2", "Nyt aktiv"}));
    EXPECT_TRUE(firma->SletKnap()->isEnabled());
    // The list window, though not active, already counts both new assets, and they enable its
    // GaaTilKnap.
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "2");
    EXPECT_TRUE(Virksomhedsliste()->GaaTilKnap()->isEnabled());

    db.sink.Clear();
    // No answer is set on the sink in this test, and the deletion still goes through after one
    // question, leaving one of the two assets.
    firma->SletKnap()->click();
    EXPECT_EQ(db.sink.entries.at(0).text, "Slet Nyt aktiv ?");
    EXPECT_EQ(db.sink.entries.at(0).caption, "Slet aktiv");
    EXPECT_EQ(db.Count("select count(*) from aktiv where firmaid = " + std::to_string(id)), 1);
    EXPECT_EQ(firma->Liste()->topLevelItemCount(), 1);
    EXPECT_FALSE(firma->VaelgKnap()->isEnabled());
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "1");
}

TEST_F(CompanyWindowsTest, ChoosingAnotherOrANewCompanyShowsItAndTheWindowBeforeSavesItsEdits)
{
    const long a = NytFirma("A", 0);
    const long b = NytFirma("B", 0);
    Start();
    CVirkView* liste = Virksomhedsliste();
    liste->VaelgKnap()->click();
    Pump();
    ASSERT_EQ(FirmaVindue()->FirmaId(), a);
    // The edit is made without leaving the field; switching to the other company must still save
    // it.
    FirmaVindue()->findChild<CFeltEdit*>("navn")->setText("A2");

    // The list is reopened and its second row chosen while the first company's window is still
    // open.
    frame->OpenWindow(kVirksomhedsliste);
    liste->Liste()->setCurrentItem(liste->Liste()->topLevelItem(1));
    liste->VaelgKnap()->click();
    Pump();
    ASSERT_NE(FirmaVindue(), nullptr);
    EXPECT_EQ(FirmaVindue()->FirmaId(), b);
    // The frame still counts two windows, so choosing another company added no second company
    // window.
    EXPECT_EQ(frame->CountWindows(), 2);
    // A2 in the database shows that the first company's edit was saved when its window changed to
    // the other company.
    EXPECT_EQ(Tekst("select navn from firma where id = " + std::to_string(a)), "A2");

    // "Nyt firma" selects the new company; "Vælg firma" then opens it.
    frame->OpenWindow(kVirksomhedsliste);
    liste->NytKnap()->click();
    liste->VaelgKnap()->click();
    Pump();
    ASSERT_NE(FirmaVindue(), nullptr);
    // The newest company has the highest id, and that is the one NytKnap has just made and
    // selected.
    EXPECT_EQ(FirmaVindue()->FirmaId(), db.Count("select max(id) from firma"));
    EXPECT_EQ(frame->CountWindows(), 2);
}
