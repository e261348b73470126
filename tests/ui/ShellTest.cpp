/*
 * Exercises the main window shell: which MDI windows stay open and how, the actions with their
 * texts, shortcuts and toolbar, and saving and restoring placement through CSettings. It also
 * covers help topics, the single-instance guard, the startup-error and data-folder dialogs, and a
 * window-system event check. Most tests build the frame with UiFixture's Start() and let queued
 * events run with Pump(). The single-instance tests run a second guard on a worker thread while
 * the main thread keeps handling events for the first guard.
 */
#include "UiFixture.h"

#include "app/CChildFrame.h"
#include "app/CDatafilerDlg.h"
#include "app/CHjaelp.h"
#include "app/COpstartFejlDlg.h"
#include "app/CQtMessageSink.h"
#include "app/CSingleInstanceGuard.h"
#include "app/CVinduesvagt.h"
#include "assets/CHovedView.h"
#include "companies/CVirkView.h"
#include "start/CDatabaseStart.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using ShellTest = UiFixture;

TEST_F(ShellTest, CompanyListStaysWhileAloneAndComesBackWhenTheLastOtherWindowCloses)
{
    const long id = NytFirma("Firma", 1);
    Start();
    CChildFrame* liste = frame->RammeFor(Virksomhedsliste());
    // While the company list is the only window, closing it leaves it in place.
    liste->close();
    Pump();
    EXPECT_NE(Virksomhedsliste(), nullptr);

    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kAktivVindue);
    // Once another window is open the list can be closed, leaving the asset window alone.
    frame->CloseWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Virksomhedsliste(), nullptr);
    EXPECT_EQ(frame->CountWindows(), 1);

    // Closing the last other window brings the company list back, so one window always remains.
    EXPECT_TRUE(frame->CloseWindow(kAktivVindue));
    Pump();
    EXPECT_NE(Virksomhedsliste(), nullptr);
    EXPECT_EQ(AktivVindue(), nullptr);
    EXPECT_EQ(frame->CountWindows(), 1);
}

TEST_F(ShellTest, OpeningAnOpenKindBringsItForwardWithoutASecondWindow)
{
    const long id = NytFirma("Firma", 1);
    Start();
    frame->Doc().SetNavigation(id, -1);
    CDokumentView* a = frame->OpenWindow(kAktivVindue);
    frame->OpenWindow(kVirksomhedsliste);
    // A kind that is already open is returned as the same view and gets no new frame, so the count
    // stays at two.
    EXPECT_EQ(frame->OpenWindow(kAktivVindue), a);
    EXPECT_EQ(frame->CountWindows(), 2);
}

TEST_F(ShellTest, CommandsDoNothingWithoutCompaniesOrAssets)
{
    Start();
    // With no company, neither command opens anything; only the company list is there.
    frame->Handling("aktiver")->trigger();
    frame->Handling("udskrifter")->trigger();
    EXPECT_EQ(frame->CountWindows(), 1);

    NytFirma("Uden aktiver", 0);
    // A company without assets still gets no asset window.
    frame->Handling("aktiver")->trigger();
    EXPECT_EQ(AktivVindue(), nullptr);

    const long id = NytFirma("Med aktiver", 1);
    frame->Doc().SetNavigation(id, -1);
    // With navigation on a company that has assets, the command opens the asset window on that
    // company.
    frame->OpenWindow(kFirmaVindue);
    frame->Handling("aktiver")->trigger();
    Pump();
    ASSERT_NE(AktivVindue(), nullptr);
    EXPECT_EQ(AktivVindue()->FirmaId(), id);
}

TEST_F(ShellTest, MenusCarryTheirTextsAndAccelerators)
{
    struct Raekke {
        const char* navn;
        const char* tekst;
        QKeySequence tast;
        const char* status;
    };
    // Each row gives an action's object name, its text with the shortcut shown after a tab, its
    // QKeySequence (empty means none) and its status tip.
    const Raekke raekker[] = {
        {"virksomhedsliste", "&Virksomhedslisten...\tAlt + 2", QKeySequence(Qt::ALT | Qt::Key_2), "Virksomhedslisten"},
        {"aktiver", "&Aktiver...\tAlt + 3", QKeySequence(Qt::ALT | Qt::Key_3), "Gå til aktiver"},
        {"udskrifter", "&Udskrifter...\tAlt + 1", QKeySequence(Qt::ALT | Qt::Key_1), "Udskrifter"},
        {"udskriv", "Udskriv...\tCtrl+P", QKeySequence(Qt::CTRL | Qt::Key_P), "Udskriv på printer"},
        {"afslut", "A&fslut", QKeySequence(), "Afslut programmet"},
        {"arrangerikoner", "Arranger &ikoner", QKeySequence(), "Arranger ikoner i bunden af vinduet"},
        {"omkvedra", "&Om Kvedra...", QKeySequence(), "Vis information om Kvedra"},
    };
    for (const Raekke& r : raekker) {
        // Tags each failure with the action's name, since every row runs the same checks.
        SCOPED_TRACE(r.navn);
        QAction* a = frame->Handling(r.navn);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(r.tekst));
        EXPECT_EQ(a->shortcut(), r.tast);
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(r.status));
    }
    EXPECT_EQ(frame->Handling("omkvedra")->toolTip(), "Om Kvedra");
    EXPECT_EQ(frame->windowTitle(), "Kvedra 1.1");
    // The toolbar holds exactly three buttons, in this order.
    const QList<QAction*> knapper = frame->Vaerktoejslinje()->actions();
    ASSERT_EQ(knapper.size(), 3);
    EXPECT_EQ(knapper[0]->objectName(), "virksomhedsliste");
    EXPECT_EQ(knapper[1]->objectName(), "aktiver");
    EXPECT_EQ(knapper[2]->objectName(), "udskrifter");
}

TEST(ShellPlacementTest, WithoutStoredPlacementTheWindowIsCentredAtFiveSixths)
{
    CSettings s;
    // Worked numbers: five sixths of 1280×1024 truncates to 1066×853, centred at x = (1280 − 1066)
    // / 2 = 107 and y = (1024 − 853) / 2 = 85.
    EXPECT_EQ(CMainFrame::StartPlacering(s, QRect(0, 0, 1280, 1024)), QRect(107, 85, 1066, 853));
    s.vinduesX = 5;
    s.vinduesY = 6;
    s.vinduesBredde = 700;
    s.vinduesHoejde = 500;
    // A stored rectangle is used as it is.
    EXPECT_EQ(CMainFrame::StartPlacering(s, QRect(0, 0, 1280, 1024)), QRect(5, 6, 700, 500));
    // A window closed maximised starts maximised, so the stored rectangle is not used.
    s.maksimeret = true;
    EXPECT_EQ(CMainFrame::StartPlacering(s, QRect(0, 0, 1280, 1024)), QRect(107, 85, 1066, 853));
}

TEST_F(ShellTest, ClosingSavesMovedPlacementAndHiddenToolbarOnce)
{
    Start();
    // The toolbar action is ticked first, so trigger() unticks it and hides the bar whatever its
    // starting state.
    frame->Handling("vaerktoejslinje")->setChecked(true);
    frame->Handling("statuslinje")->setChecked(false);
    frame->Handling("vaerktoejslinje")->trigger();
    EXPECT_FALSE(frame->Vaerktoejslinje()->isVisible());
    frame->move(40, 30);
    frame->close();
    Pump();

    CSettings laest;
    // Fuld means Load read the whole settings file.
    ASSERT_EQ(laest.Load(db.dir.File("settings.dat")).status, CSettings::Laesning::Status::Fuld);
    EXPECT_FALSE(laest.vaerktoejslinje);
    EXPECT_FALSE(laest.statuslinje);
    EXPECT_FALSE(laest.maksimeret);
    // The position with the window frame, the size without: as they are restored.
    EXPECT_EQ(laest.vinduesX, frame->frameGeometry().x());
    EXPECT_EQ(laest.vinduesBredde, frame->width());

    // Nothing changed: nothing is written.
    std::remove(db.dir.File("settings.dat").c_str());
    // GemPlacering returns false and leaves the removed file empty or absent.
    EXPECT_FALSE(frame->GemPlacering());
    EXPECT_TRUE(ReadFile(db.dir.File("settings.dat")).empty());
}

TEST_F(ShellTest, F1OpensTheTopicOfTheFocusedControlOrWindow)
{
    NytFirma("Firma", 0);
    Start();
    CVirkView* liste = Virksomhedsliste();
    // Controls and the window each map to a topic string of their own.
    EXPECT_EQ(CHjaelp::EmneFor(liste->Liste()), "virk-1001");
    EXPECT_EQ(CHjaelp::EmneFor(liste->SletKnap()), "virk-1005");
    EXPECT_EQ(CHjaelp::EmneFor(liste), "vindue-1");
    frame->OnHjaelp();
    ASSERT_NE(CHjaelp::Aaben(), nullptr);
    // The list's topics and the window's topic all begin with "v", so either may be the anchor
    // shown for what has focus.
    EXPECT_TRUE(CHjaelp::Aaben()->VistAnker().startsWith("v"));
    // The help window is reached through a static accessor, so it is closed before the test ends.
    CHjaelp::Aaben()->close();
}

namespace {
// A later copy of the program, on a thread of its own as in a process of its
// own, while this thread goes on answering as the first copy; true when it
// may start.
bool SenereKopi(const QString& navn, const TempDir& dir)
{
    // faerdig is written by the worker and read here in the loop, so it is atomic. startede is
    // read only after join().
    std::atomic<bool> faerdig = false;
    bool startede = false;
    std::thread t([&] {
        CSingleInstanceGuard anden(navn, QString::fromStdString(dir.Path()));
        anden.SetOvertagelsesTid(5000);
        startede = anden.Start();
        faerdig = true;
    });
    // This thread keeps handling events so the first guard, which lives here, can answer the
    // worker.
    while (!faerdig) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    t.join();
    return startede;
}
} // namespace

TEST(SingleInstanceTest, SecondCopyHandsOverToTheFirst)
{
    TempDir dir;
    // The process id keeps the name apart from any other run of the tests at the same time.
    const QString navn = QStringLiteral("kvedra-test-%1").arg(QCoreApplication::applicationPid());
    CSingleInstanceGuard foerste(navn, QString::fromStdString(dir.Path()));
    ASSERT_TRUE(foerste.Start());
    // The later copy should send exactly one activation request to the first and then not start.
    QSignalSpy spy(&foerste, &CSingleInstanceGuard::aktiveringOensket);
    EXPECT_FALSE(SenereKopi(navn, dir));
    EXPECT_EQ(spy.count(), 1);
}

TEST(SingleInstanceTest, NameDependsOnTheFolder)
{
    // A trailing slash leaves the name unchanged; another folder gives another name.
    EXPECT_EQ(CSingleInstanceGuard::NavnFor("/opt/a/"), CSingleInstanceGuard::NavnFor("/opt/a"));
    EXPECT_NE(CSingleInstanceGuard::NavnFor("/opt/a/"), CSingleInstanceGuard::NavnFor("/opt/b/"));
}

TEST(StartupDialogTest, CheckBoxFollowsTheMarkerAndOkWritesItBack)
{
    TempDir dir;
    const QString katalog = QString::fromStdString(dir.Path() + "/");
    {
        // Each dialog lives in its own block, so it is destroyed before the folder is checked.
        COpstartFejlDlg dlg("Programmet kan ikke startes!", katalog);
        EXPECT_EQ(dlg.windowTitle(), "Fejl ved opstart af programmet");
        EXPECT_EQ(dlg.findChild<QLabel*>("besked")->text(), "Programmet kan ikke startes!");
        EXPECT_FALSE(dlg.Jet4Afkrydsning()->isChecked());
        dlg.Jet4Afkrydsning()->setChecked(true);
        dlg.accept();
    }
    // Ticking the box and accepting writes the marker file holding a single space.
    EXPECT_EQ(ReadFile(dir.File("jet4.txt")), " ");
    {
        COpstartFejlDlg dlg("x", katalog);
        // The existing marker makes the next dialog start ticked; unticking and accepting removes
        // it.
        EXPECT_TRUE(dlg.Jet4Afkrydsning()->isChecked());
        dlg.Jet4Afkrydsning()->setChecked(false);
        dlg.accept();
    }
    EXPECT_FALSE(CDatabaseStart::MarkerExists(dir.Path()));
}

TEST(ModuleFolderTest, ReadOnlyProgramFolderFallsBackToTheUserFolderAndDialogSaysSo)
{
    TempDir bruger;
    const QString brugerKatalog = QString::fromStdString(bruger.File("data"));
    // The program folder here cannot be written to, so the data go to the user folder. Both paths
    // come back with a trailing slash.
    const CModulKatalog k = CModulKatalog::Find(QStringLiteral("/proc"), brugerKatalog);
    EXPECT_TRUE(k.brugerKatalog);
    EXPECT_EQ(k.sti, brugerKatalog + "/");
    EXPECT_EQ(k.programKatalog, "/proc/");

    CDatafilerDlg dlg(k);
    EXPECT_EQ(dlg.findChild<QLineEdit*>("datakatalog")->text(), brugerKatalog);
    // The fields are named for what they hold: the data folder and an SQLite database.
    auto* form = dlg.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    const std::pair<const char*, const char*> etiketter[] = {{"datakatalog", "Datakatalog"},
                                                             {"database", "Database (SQLite)"}};
    for (const auto& [felt, etiket] : etiketter) {
        // Labels are taken from the form layout for each field, so each text is tied to its own
        // field and not merely found somewhere in the dialog.
        auto* label = qobject_cast<QLabel*>(form->labelForField(dlg.findChild<QLineEdit*>(felt)));
        ASSERT_NE(label, nullptr) << felt;
        EXPECT_EQ(label->text(), QString::fromUtf8(etiket));
    }
    // The default database file lies in the chosen data folder.
    EXPECT_EQ(dlg.findChild<QLineEdit*>("database")->text(), brugerKatalog + "/ravnik.mdb");
    // A database on a server is named as the server's, not as the file the program did not open.
    CDatafilerDlg serverDlg(k, nullptr, QStringLiteral("db.firma.lan:5432/kvedra"));
    auto* serverFelt = serverDlg.findChild<QLineEdit*>("database");
    EXPECT_EQ(serverFelt->text(), "db.firma.lan:5432/kvedra");
    auto* serverLabel = qobject_cast<QLabel*>(serverDlg.findChild<QFormLayout*>()->labelForField(serverFelt));
    ASSERT_NE(serverLabel, nullptr);
    EXPECT_EQ(serverLabel->text(), "Database (PostgreSQL)");
    // The user-folder note appears only when the user folder is used; the own-folder case below
    // has none.
    EXPECT_NE(dlg.findChild<QLabel*>("brugerkatalog"), nullptr);

    // Installed in a system folder the program keeps its data per user even
    // where it could write, as when root starts /usr/bin/kvedra.
    for (const char* system : {"/usr/bin", "/usr/local/bin/", "/opt/kvedra/bin"}) {
        const CModulKatalog installeret = CModulKatalog::Find(QString::fromLatin1(system), brugerKatalog);
        EXPECT_TRUE(installeret.brugerKatalog) << system;
        EXPECT_EQ(installeret.sti, brugerKatalog + "/") << system;
    }
    CDatafilerDlg installeretDlg(CModulKatalog::Find(QStringLiteral("/usr/bin"), brugerKatalog));
    EXPECT_EQ(installeretDlg.findChild<QLineEdit*>("database")->text(), brugerKatalog + "/ravnik.mdb");
    EXPECT_TRUE(
        installeretDlg.findChild<QLabel*>("brugerkatalog")->text().startsWith("Programmet er installeret i /usr/bin."));
    // A path that merely starts with the same letters as a system folder is not one.
    EXPECT_FALSE(CModulKatalog::ErSystemKatalog(QStringLiteral("/usrdata/kvedra")));

    // A writable folder outside the system folders keeps the data beside the program.
    const CModulKatalog egen = CModulKatalog::Find(QString::fromStdString(bruger.Path()), brugerKatalog);
    EXPECT_FALSE(egen.brugerKatalog);
    CDatafilerDlg egenDlg(egen);
    EXPECT_EQ(egenDlg.findChild<QLabel*>("brugerkatalog"), nullptr);
}

TEST_F(ShellTest, WindowMenuShowsAnAmpersandInACompanyNameAsItself)
{
    const long id = NytFirma("Tømrer & Søn", 1);
    Start();
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kAktivVindue);
    QMenu* vindue = nullptr;
    // The menu is found by its text, mnemonic ampersand included.
    for (QAction* a : frame->menuBar()->actions())
        if (a->text() == "Vindu&e")
            vindue = a->menu();
    ASSERT_NE(vindue, nullptr);
    // Emitting aboutToShow builds the window entries the way opening the menu would.
    emit vindue->aboutToShow();
    QStringList tekster;
    for (QAction* a : vindue->actions())
        tekster << a->text();
    // The company's "&" is doubled so Qt shows it literally, while "&2" makes 2 the entry's
    // mnemonic.
    EXPECT_TRUE(tekster.contains("&2 Aktiv i Tømrer && Søn")) << tekster.join(" | ").toStdString();
}

TEST_F(ShellTest, F6AndShiftF6LeaveTheActiveWindowAlone)
{
    const long id = NytFirma("Firma", 1);
    Start();
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    // Waiting until the frame is active gives the keys a focused widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QMdiSubWindow* aktiv = frame->Mdi()->activeSubWindow();
    ASSERT_EQ(aktiv, frame->RammeFor(FirmaVindue()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    Pump();
    EXPECT_EQ(frame->Mdi()->activeSubWindow(), aktiv);
}

TEST_F(ShellTest, PrinterOpensThePrinterSetUpWithTheChoiceOfPrinter)
{
    Start();
    QString titel;
    bool printerValg = false;
    // trigger() blocks in the printer dialog's modal loop, so this timer runs inside it, records
    // what is shown and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        auto* print = qobject_cast<QPrintDialog*>(dlg);
        printerValg = print != nullptr;
        if (dlg) {
            titel = dlg->windowTitle();
            static_cast<QDialog*>(dlg)->reject();
        }
    });
    frame->Handling("printer")->trigger();
    EXPECT_TRUE(printerValg);
    EXPECT_EQ(titel, "Printeropsætning");
}

TEST_F(ShellTest, PlacementComesBackTheSameAtEveryStart)
{
    Start();
    frame->resize(1000, 700);
    frame->move(30, 40);
    Pump();
    const QSize stoerrelse = frame->size();
    // Each frame keeps the settings it was made with: they live as long as it does.
    std::vector<std::unique_ptr<CSettings>> laeste;
    // Three close-and-restart cycles. Each one reads the settings the previous frame wrote on
    // closing and builds a new frame from them on a 1600×1200 screen.
    for (int start = 0; start < 3; ++start) {
        frame->close();
        Pump();
        CSettings& laest = *laeste.emplace_back(std::make_unique<CSettings>());
        laest.Load(db.dir.File("settings.dat"));
        auto ny = std::make_unique<CMainFrame>(db.session, laest, katalog, db.sink, LavDokumentVindue);
        ny->Placer(QRect(0, 0, 1600, 1200));
        ny->Vis();
        Pump();
        EXPECT_EQ(ny->size(), stoerrelse) << start;
        // The old frame is destroyed only here, after its close has saved the settings.
        frame = std::move(ny);
    }
    frame->close();
    Pump();
    // Reset here, while laeste still exists, because the fixture's frame would otherwise outlive
    // the settings it was built with.
    frame.reset();
}

TEST(MessageBoxTest, TheCaptionOfADeletionQuestionFitsTheBox)
{
    QMessageBox box(QMessageBox::Warning, "Slet hovedgruppe og undergrupper", "Slet Værktøj samt undergrupper ?",
                    QMessageBox::Ok | QMessageBox::Cancel);
    // GivTitelPlads must make the box's size hint wide enough for the bold title plus 100 pixels.
    CQtMessageSink::GivTitelPlads(box);
    QFont fed = box.font();
    fed.setBold(true);
    EXPECT_GE(box.sizeHint().width(), QFontMetrics(fed).horizontalAdvance(box.windowTitle()) + 100);
}

TEST(SingleInstanceTest, ALaterCopyTakesOverFromAFirstCopyWithoutAWindow)
{
    TempDir dir;
    const QString navn = QStringLiteral("kvedra-test-overtag-%1").arg(QCoreApplication::applicationPid());
    auto foerste = std::make_unique<CSingleInstanceGuard>(navn, QString::fromStdString(dir.Path()));
    ASSERT_TRUE(foerste->Start());
    bool harVindue = true;
    // The callback tells the first guard whether its copy has a window to bring forward.
    foerste->SetFremkald([&] { return harVindue; });
    // The first copy ends once it has answered, as the program does.
    QObject::connect(foerste.get(), &CSingleInstanceGuard::overdraget,
                     [&] { QTimer::singleShot(0, [&] { foerste.reset(); }); });

    // With a window, the first copy answers and stays, and the later copy does not start.
    EXPECT_FALSE(SenereKopi(navn, dir));
    EXPECT_NE(foerste, nullptr);

    harVindue = false;
    // Without one, the later copy starts and the first copy is gone.
    EXPECT_TRUE(SenereKopi(navn, dir));
    EXPECT_EQ(foerste, nullptr);
}

TEST(WindowGuardTest, TheMainWindowDestroyedByTheWindowSystemIsRecognised)
{
    // DestroyNotify (17) for window 0x1400005, as the X server sends it.
    unsigned char haendelse[32] = {17, 0, 1, 0, 5, 0, 0x40, 1, 5, 0, 0x40, 1};
    EXPECT_TRUE(CVinduesvagt::ErDestrueret(haendelse, 0x1400005));
    // Only the window id carried in the event matches.
    EXPECT_FALSE(CVinduesvagt::ErDestrueret(haendelse, 0x1400006));
    // With the top bit of the first byte set, the event still counts.
    haendelse[0] = 17 | 0x80;
    EXPECT_TRUE(CVinduesvagt::ErDestrueret(haendelse, 0x1400005));
    haendelse[0] = 18; // UnmapNotify: the window is only hidden or minimised
    EXPECT_FALSE(CVinduesvagt::ErDestrueret(haendelse, 0x1400005));
}
