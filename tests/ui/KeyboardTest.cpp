/*
 * Checks the keyboard use of the windows, pages and dialogs. TjekGenveje collects every Alt +
 * letter mnemonic of one window and fails where two buttons share a letter, or where a letter with
 * no button goes to more than one label, group box, tab or menu. The first test runs that check on
 * each window, each asset page and a set of dialogs. The second presses letters that a button
 * shares with a label or menu and checks the button wins. The third checks the letters in each
 * menu and on the master-data page, and the Tab order there.
 */
#include "UiFixture.h"

#include "app/CChildFrame.h"
#include "assets/CAendrBrugstidDlg.h"
#include "assets/CDataPropertySheet.h"
#include "assets/CIndtastAfskrivDlg.h"
#include "assets/CNyScrapDlg.h"
#include "assets/COpNedskrivDlg.h"
#include "companies/CGruppeDlg.h"
#include "companies/CKontoAlleDlg.h"
#include "reports/CPrintIndstillingDlg.h"
#include "tax/CVaelgAarDlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <map>

using KeyboardTest = UiFixture;

namespace {
// The Alt + letter keys of one window: its visible buttons, labels with a
// field, group titles and tabs, and the main window's visible menu titles.
// A letter may belong to one button, or (without a button) to one other
// text: the button is pressed before labels and menus have their turn.
void TjekGenveje(QWidget* omraade, QMenuBar* menuer, const std::string& vindue)
{
    SCOPED_TRACE(vindue);
    struct Brug {
        QStringList knapper, andre;
    };
    std::map<QString, Brug> brug;
    auto tilfoej = [&](const QString& tekst, bool knap) {
        // mnemonic gives Alt plus the letter after a single &, and an empty sequence for a text
        // with no marker.
        const QKeySequence tast = QKeySequence::mnemonic(tekst);
        if (tast.isEmpty())
            return;
        Brug& b = brug[tast.toString()];
        (knap ? b.knapper : b.andre) << tekst;
    };
    // Every QAbstractButton counts as a button here, check boxes and radio buttons included.
    for (QAbstractButton* k : omraade->findChildren<QAbstractButton*>())
        if (k->isVisible())
            tilfoej(k->text(), true);
    // A label without a buddy is skipped: its letter would have no control to go to.
    for (QLabel* l : omraade->findChildren<QLabel*>())
        if (l->isVisible() && l->buddy())
            tilfoej(l->text(), false);
    for (QGroupBox* g : omraade->findChildren<QGroupBox*>())
        if (g->isVisible())
            tilfoej(g->title(), false);
    // Tabs are counted whether or not they are visible.
    for (QTabBar* t : omraade->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            tilfoej(t->tabText(i), false);
    // Only the main window passes its menu bar. Dialogs pass nullptr.
    if (menuer)
        for (QAction* a : menuer->actions())
            if (a->isVisible())
                tilfoej(a->text(), false);
    EXPECT_GT(brug.size(), 0u);
    for (const auto& [tast, b] : brug) {
        // A duplicated key is reported with all the texts that use it.
        EXPECT_LE(b.knapper.size(), 1) << tast.toStdString() << ": " << b.knapper.join(" | ").toStdString();
        // Other texts are limited only where no button holds the key, since the button is pressed
        // first.
        if (b.knapper.isEmpty())
            EXPECT_LE(b.andre.size(), 1) << tast.toStdString() << ": " << b.andre.join(" | ").toStdString();
    }
}

QWidget* Omraade(CMainFrame& frame, int kind)
{
    // The frame RammeFor returns for the view is scanned, together with the view's widgets.
    return frame.RammeFor(frame.FindView(kind));
}
} // namespace

TEST_F(KeyboardTest, NoTwoButtonsOfAWindowShareAnAltKeyAndAButtonOutranksTheRest)
{
    const long id = NytFirma("Firma", 1);
    Start();
    QMenuBar* menuer = frame->menuBar();
    TjekGenveje(Omraade(*frame, kVirksomhedsliste), menuer, "Virksomheder");
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    TjekGenveje(Omraade(*frame, kFirmaVindue), menuer, "Firma");
    frame->OpenWindow(kAktivVindue);
    auto* sheet = AktivVindue()->Sheet();
    // Each page is checked on its own, since only the current page's widgets are visible.
    for (int side = 0; side < sheet->count(); ++side) {
        sheet->setCurrentIndex(side);
        Pump();
        TjekGenveje(Omraade(*frame, kAktivVindue), menuer, sheet->tabText(side).toStdString());
    }
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kUdskriftVindue);
    Pump();
    TjekGenveje(Omraade(*frame, kUdskriftVindue), menuer, "Udskrifter");

    std::vector<std::unique_ptr<QDialog>> dialoger;
    CAktion aktion;
    aktion.tid = CDato::FraDato(2006, 1, 1);
    const CDato koebt = CDato::FraDato(2005, 1, 1);
    CAktiv aktiv;
    aktiv.koebt = koebt;
    dialoger.emplace_back(new CGruppeDlg(db.session, db.sink, id));
    dialoger.emplace_back(new COpNedskrivDlg(db.sink, aktion, koebt, {}, -1, false));
    dialoger.emplace_back(new CNyScrapDlg(db.sink, aktion, koebt, {}, -1));
    dialoger.emplace_back(new CAendrBrugstidDlg(db.sink, aktion, koebt, {}, -1, {}));
    dialoger.emplace_back(new CIndtastAfskrivDlg(db.session, aktiv, 0));
    dialoger.emplace_back(new CPrintIndstillingDlg(settings, db.dir.File("settings.dat"), db.sink));
    dialoger.emplace_back(new CKontoAlleDlg("a", "b", "c", true));
    dialoger.emplace_back(new CVaelgAarDlg(2000, 2005));
    for (auto& d : dialoger) {
        // Shown so the visibility checks in TjekGenveje see the dialog's widgets.
        d->show();
        TjekGenveje(d.get(), nullptr, d->windowTitle().toStdString());
        d->close();
    }
}

TEST_F(KeyboardTest, AltAndTheLetterOfAButtonPressesItWhereALabelOrMenuSharesTheLetter)
{
    const long id = NytFirma("Firma", 1);
    Start();
    // The main window must be active for the key events to arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // "&Vælg firma" against the menu "&Vis".
    Virksomhedsliste()->Liste()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // Time for the company window to open before it is looked for.
    QTest::qWait(300);
    ASSERT_NE(FirmaVindue(), nullptr);
    EXPECT_EQ(FirmaVindue()->FirmaId(), id);

    // "&Nyt aktiv" against the label "&Navn".
    CFirmaView* firma = FirmaVindue();
    firma->findChild<QTreeWidget*>("aktiver")->setFocus();
    // The company window must be the active subwindow, so Alt + N reaches its button and not the
    // label.
    ASSERT_EQ(frame->Mdi()->activeSubWindow(), frame->RammeFor(firma));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTest::qWait(300);
    // Two assets: the company's first and the one the button made.
    EXPECT_EQ(db.Count("select count(*) from aktiv where firmaid = " + std::to_string(id)), 2);

    // The menu "&Hjælp" has no button against it: it opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTest::qWait(100);
    ASSERT_NE(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction()->text(), "&Hjælp");
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    Pump();
    // F10 opens the first menu, whatever letters the window's buttons have.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::qWait(100);
    ASSERT_NE(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction()->text(), "Funktioner");
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

// "Funktioner" gives each entry a letter of its own; on the master-data page every
// label but the number's and the name's (whose letters the window and the menus
// hold) has one, and Tab walks each column of the form from the top.
TEST_F(KeyboardTest, MenuEntriesAndMasterDataLabelsHaveLettersOfTheirOwnAndTabFollowsTheColumns)
{
    const long id = NytFirma("Firma", 1);
    Start();
    // Each menu's letters are checked separately, since a letter may repeat in different menus.
    for (QAction* menu : frame->menuBar()->actions()) {
        // Top-level actions without a submenu have no entries to check.
        if (!menu->menu())
            continue;
        SCOPED_TRACE(menu->text().toStdString());
        std::map<QString, QStringList> bogstaver;
        for (QAction* a : menu->menu()->actions()) {
            const QKeySequence tast = QKeySequence::mnemonic(a->text());
            if (!tast.isEmpty())
                bogstaver[tast.toString()] << a->text();
        }
        for (const auto& [tast, tekster] : bogstaver)
            EXPECT_EQ(tekster.size(), 1) << tekster.join(" | ").toStdString();
    }

    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kAktivVindue);
    Pump();
    QWidget* side = AktivVindue()->Sheet()->widget(0);
    int utenBogstav = 0;
    bool kvedra = false;
    for (QLabel* l : side->findChildren<QLabel*>()) {
        // A label with this phrase must end with the program's name.
        if (l->text().contains(QStringLiteral("Filen bruges ikke af")))
            kvedra = l->text().endsWith(QStringLiteral("Filen bruges ikke af Kvedra"));
        // Only labels with a buddy are counted, since only they pass focus on.
        if (l->buddy() && QKeySequence::mnemonic(l->text()).isEmpty()) {
            ++utenBogstav;
            EXPECT_TRUE(l->text() == "Aktivets nr" || l->text() == "Navn") << l->text().toStdString();
        }
    }
    // Exactly the number label and the name label go without a letter.
    EXPECT_EQ(utenBogstav, 2);
    EXPECT_TRUE(kvedra);

    // The next control Tab stops at (a field disabled until the asset is sold included).
    auto naeste = [side](const char* navn) {
        QWidget* w = side->findChild<QWidget*>(QString::fromLatin1(navn));
        // An empty name makes a missing field fail the comparison rather than crash.
        if (!w)
            return QString();
        QWidget* n = w->nextInFocusChain();
        // Steps past controls Tab skips. It stops at w again if none takes Tab focus.
        while (n != w && !(n->focusPolicy() & Qt::TabFocus))
            n = n->nextInFocusChain();
        return n->objectName();
    };
    // Tab goes from each field to the one below it in the same column.
    EXPECT_EQ(naeste("koebtaf"), "fkoebt");
    EXPECT_EQ(naeste("solgttil"), "fsolgt");
    EXPECT_EQ(naeste("bilag"), "afkrydsning");
}
