/*
 * GoogleTest cases on UiFixture that drive the company list, the company window and the asset
 * window through their buttons and fields, or emit the document's AktivOprettet, AktivAendret and
 * AktivSlettet signals by hand, and then compare what each open window lists. The helpers Aabn,
 * Indgange, Raekker and Antal open a window and read back combo entries, tree rows and the company
 * list's count column as plain strings, so each expectation is a list of "nr name" texts. Each
 * action is followed by Pump() before any window is read.
 */
#include "UiFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// The windows learn of changes only from the document: whoever changes data
// announces it there, and every open window that shows the data follows.
class DocumentNotificationTest : public UiFixture {
protected:
    // Opens the company list, then the window of the kind on the company and asset.
    CDokumentView* Aabn(int kind, long firmaId, long aktivId = -1)
    {
        // Navigation is set first, so OpenWindow sees the chosen company and asset when it builds
        // the window.
        frame->Doc().SetNavigation(firmaId, aktivId);
        CDokumentView* v = frame->OpenWindow(kind);
        Pump();
        return v;
    }
    static QStringList Indgange(CDokumentView* aktivVindue)
    {
        auto* liste = aktivVindue->findChild<QComboBox*>("aktiv");
        QStringList t;
        // One string per combo entry in list order, for example "1 A1".
        for (int i = 0; i < liste->count(); ++i)
            t << liste->itemText(i);
        return t;
    }
    static QStringList Raekker(CDokumentView* firmaVindue)
    {
        auto* liste = firmaVindue->findChild<QTreeWidget*>("aktiver");
        QStringList t;
        // Joins columns 0 and 1 with a space, so a row with nr 1 and name A1 reads "1 A1", the
        // same form as the asset window's entries.
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            t << liste->topLevelItem(i)->text(0) + " " + liste->topLevelItem(i)->text(1);
        return t;
    }
    QString Antal(long firmaId) const
    {
        auto* liste = Virksomhedsliste()->findChild<QTreeWidget*>("virksomheder");
        // Rows are matched by the company id kept in UserRole, not by name, so a renamed company
        // is still found; column 2 is returned, or an empty string when no row has that id.
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->data(0, Qt::UserRole).toLongLong() == firmaId)
                return liste->topLevelItem(i)->text(2);
        return {};
    }
    // db.Count returns the single value the query selects, here the id, not a count of rows.
    long AktivId(const std::string& navn) { return db.Count("select id from aktiv where navn = '" + navn + "'"); }
};

TEST_F(DocumentNotificationTest, NewAssetInTheCompanyWindowReachesTheAssetWindowOfThatCompanyOnly)
{
    const long smed = NytFirma("Smed ApS", 1);
    const long bager = NytFirma("Bager ApS", 1);
    Start();
    // The company window is on smed while the asset window is on bager, so the first click checks
    // that another company's asset window is left alone.
    CDokumentView* firma = Aabn(kFirmaVindue, smed);
    CDokumentView* andetFirmasAktiver = Aabn(kAktivVindue, bager);
    firma->findChild<QPushButton*>("nytaktiv")->click();
    Pump();
    EXPECT_EQ(Indgange(andetFirmasAktiver), (QStringList{"1 A1"}));

    frame->CloseWindow(kAktivVindue);
    // Reopening on smed with A1 chosen makes the window list the asset added by the first click as
    // well.
    CDokumentView* aktiver = Aabn(kAktivVindue, smed, AktivId("A1"));
    ASSERT_EQ(Indgange(aktiver), (QStringList{"1 A1", "2 Nyt aktiv"}));
    // A second click while this window is open must add entry 3 without reopening it.
    firma->findChild<QPushButton*>("nytaktiv")->click();
    Pump();
    EXPECT_EQ(Indgange(aktiver), (QStringList{"1 A1", "2 Nyt aktiv", "3 Nyt aktiv"}));
    // The asset shown stays shown; the new one can be chosen at once.
    auto* liste = aktiver->findChild<QComboBox*>("aktiv");
    auto* navn = aktiver->findChild<QLineEdit*>("navn");
    EXPECT_EQ(liste->currentText(), "1 A1");
    EXPECT_EQ(navn->text(), "A1");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would; only then does the window load the chosen asset into its fields.
    liste->setCurrentIndex(2);
    emit liste->activated(2);
    EXPECT_EQ(navn->text(), "Nyt aktiv");
    EXPECT_EQ(aktiver->findChild<QLineEdit*>("nr")->text(), "3");
    // Three assets now: A1 and the two added by the clicks.
    EXPECT_EQ(Antal(smed), "3");
}

TEST_F(DocumentNotificationTest, AssetDeletedInTheCompanyWindowLeavesTheAssetWindowOrClosesItWhenShown)
{
    // NytFirma with 3 gives this company three assets, read back as rows of nr and name.
    const long id = NytFirma("Smed ApS", 3);
    const long a1 = AktivId("A1");
    Start();
    CDokumentView* firma = Aabn(kFirmaVindue, id);
    CDokumentView* aktiver = Aabn(kAktivVindue, id, a1);
    // The entry shows a name not stored yet; the company window the stored one.
    auto* navn = aktiver->findChild<QLineEdit*>("navn");
    navn->setText("Ændret");
    // setText alone does not emit textEdited, so it is emitted to make the window treat the name
    // as a user's unsaved edit.
    emit navn->textEdited("Ændret");
    auto* liste = firma->findChild<QTreeWidget*>("aktiver");

    // Row 1 is the second asset, which the asset window is not showing: its entry goes, the shown
    // asset's unsaved "Ændret" survives the refresh, and the company window keeps the stored A1.
    liste->setCurrentItem(liste->topLevelItem(1));
    firma->findChild<QPushButton*>("sletaktiv")->click();
    Pump();
    EXPECT_EQ(Indgange(aktiver), (QStringList{"1 Ændret", "3 A3"}));
    EXPECT_EQ(Raekker(firma), (QStringList{"1 A1", "3 A3"}));

    // Row 0 is the asset the asset window shows, so deleting it closes that window and leaves one
    // asset in the database.
    liste->setCurrentItem(liste->topLevelItem(0));
    firma->findChild<QPushButton*>("sletaktiv")->click();
    Pump();
    EXPECT_EQ(AktivVindue(), nullptr);
    EXPECT_EQ(Raekker(firma), (QStringList{"3 A3"}));
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 1);
    EXPECT_EQ(db.Count("select count(*) from aktiv where id = " + std::to_string(a1)), 0);
    EXPECT_EQ(Antal(id), "1");
}

TEST_F(DocumentNotificationTest, DeletedCompanyClosesItsWindowsAfterTheListShowedItsSavedName)
{
    const long id = NytFirma("Slettes A/S", 1);
    const long andet = NytFirma("Bliver ApS", 1);
    Start();
    CDokumentView* firma = Aabn(kFirmaVindue, id);
    firma->findChild<QLineEdit*>("navn")->setText("Omdøbt A/S");
    Aabn(kAktivVindue, id);
    // Leaving the company window saved it; the list shows the stored name.
    EXPECT_EQ(Tekst("select navn from firma where id = " + std::to_string(id)), "Omdøbt A/S");
    Aabn(kVirksomhedsliste, id);
    auto* liste = Virksomhedsliste()->findChild<QTreeWidget*>("virksomheder");
    // The row is found by the stored new name; a miss stops the test at the assert below.
    QTreeWidgetItem* raekke = nullptr;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == "Omdøbt A/S")
            raekke = liste->topLevelItem(i);
    ASSERT_NE(raekke, nullptr);

    liste->setCurrentItem(raekke);
    // The sink is cleared so the only entry afterwards is the confirmation slet asks, which must
    // quote the stored name.
    db.sink.Clear();
    Virksomhedsliste()->findChild<QPushButton*>("slet")->click();
    Pump();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Slet Omdøbt A/S ?");
    EXPECT_EQ(FirmaVindue(), nullptr);
    EXPECT_EQ(AktivVindue(), nullptr);
    // Only the company list stays open, and the other company's row with its one asset is
    // untouched.
    EXPECT_EQ(frame->CountWindows(), 1);
    EXPECT_EQ(db.Count("select count(*) from firma"), 1);
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(Antal(andet), "1");
}

TEST_F(DocumentNotificationTest, WindowsFollowWhatTheDocumentAnnouncesAndListOnlyMainAssets)
{
    const long id = NytFirma("Smed ApS", 1);
    Start();
    CDokumentView* firma = Aabn(kFirmaVindue, id);
    CDokumentView* aktiver = Aabn(kAktivVindue, id);
    // Assets are stored straight through CAktivTabel, past the windows, so only the emitted
    // document signals can tell the windows about them.
    CAktivTabel tabel(db.session);
    CAktiv under;
    under.firmaid = id;
    under.navn = "Del";
    // A sub-asset: announcing it must change no list and no count.
    under.hovedaktiv = false;
    tabel.Store(under, true);
    emit frame->Doc().AktivOprettet(id, AktivId("Del"));
    EXPECT_EQ(Indgange(aktiver), (QStringList{"1 A1"}));
    EXPECT_EQ(Raekker(firma), (QStringList{"1 A1"}));
    EXPECT_EQ(Antal(id), "1");

    CAktiv hoved;
    hoved.firmaid = id;
    hoved.navn = "Udefra";
    tabel.Store(hoved, true);
    const long udefra = AktivId("Udefra");
    // nr is not set here, so the expected text reads it back from the database in the same "nr
    // name" form the helpers build.
    const QString udefraTekst = QString::number(db.Count("select nr from aktiv where navn = 'Udefra'")) + " Udefra";
    emit frame->Doc().AktivOprettet(id, udefra);
    EXPECT_EQ(Indgange(aktiver), (QStringList{"1 A1", udefraTekst}));
    EXPECT_EQ(Raekker(firma), (QStringList{"1 A1", udefraTekst}));
    EXPECT_EQ(Antal(id), "2");

    CAktiv omdoebt;
    ASSERT_TRUE(tabel.Load(udefra, omdoebt));
    omdoebt.nr = 7;
    omdoebt.navn = "Omdøbt";
    tabel.Store(omdoebt, false);
    // After AktivAendret the company row shows both the new nr and the new name; the asset window
    // is not checked here.
    emit frame->Doc().AktivAendret(id, udefra);
    EXPECT_EQ(Raekker(firma), (QStringList{"1 A1", "7 Omdøbt"}));

    // The row goes from the table before the signal, so when the windows react the asset no longer
    // exists.
    tabel.DeleteAktiv(udefra);
    emit frame->Doc().AktivSlettet(id, udefra);
    EXPECT_EQ(Indgange(aktiver), (QStringList{"1 A1"}));
    EXPECT_EQ(Raekker(firma), (QStringList{"1 A1"}));
    EXPECT_EQ(Antal(id), "1");
}
