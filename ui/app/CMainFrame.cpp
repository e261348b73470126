/*
 * The program's main window: an MDI area of document windows made by a factory, with the menus,
 * toolbar and status bar around them. Menu commands open windows through OpenWindow, which brings
 * an open window of the same kind forward instead. m_aktivRamme tracks the active frame, and each
 * activation or close runs OpdaterMenuer to switch between the document menus and the smaller
 * menus shown with no document open. MaaLukke decides whether a frame may close, and closeEvent
 * stores the asset window and the placement first. An application-wide event filter refreshes the
 * lock lamps and maps Alt + Backspace to undo.
 */
#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "CAendringsVagt.h"
#include "CChildFrame.h"
#include "CDatabaseDlg.h"
#include "CDatafilerDlg.h"
#include "CDokumentView.h"
#include "CGenvejForrang.h"
#include "CHjaelp.h"
#include "CIkoner.h"
#include "CLaasIndikator.h"
#include "CPrinterOpsaetningDlg.h"
#include "assets/CAktivListe.h"
#include "base/CFilDialog.h"
#include "base/Genvej.h"
#include "companies/CFirmaTabel.h"
#include "reports/CPrintIndstillingDlg.h"
#include "settings/CSettings.h"
#include "start/RegisterSikkerhedskopi.h"
#include "storage/PgDb.h"
#include "storage/Sikkerhedskopi.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QWindow>

#include <cmath>

namespace {
// Status-bar text and tooltip of a command: the text before "\n" and after it.
void SaetTekster(QAction* a, const QString& statusTekst)
{
    // Example: "Gem en kopi af databasen\nSikkerhedskopi" gives the status tip "Gem en kopi af
    // databasen" and the tooltip "Sikkerhedskopi"; without a line break both get the whole text.
    const int nl = statusTekst.indexOf(QLatin1Char('\n'));
    a->setStatusTip(nl < 0 ? statusTekst : statusTekst.left(nl));
    a->setToolTip(nl < 0 ? statusTekst : statusTekst.mid(nl + 1));
}
} // namespace

CMainFrame::CMainFrame(CDbSession& session, CSettings& settings, const CModulKatalog& katalog, IMessageSink& sink,
                       VindueFabrik fabrik)
    : m_session(session), m_settings(settings), m_katalog(katalog), m_sink(sink), m_fabrik(std::move(fabrik))
{
    setWindowTitle(QStringLiteral("Kvedra 1.1"));
    setWindowIcon(CIkoner::Program());
    setObjectName(QStringLiteral("CMainFrame"));

    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::Aktiveret);

    // Menus come first: the toolbar and status bar look up their actions by object name.
    // OpdaterMenuer then hides the document menus, since no window is open yet.
    LavMenuer();
    LavVaerktoejslinje();
    LavStatuslinje();
    OpdaterMenuer();
    // A filter on the application sees the events of every widget, which the Alt + Backspace undo
    // and the lock lamps need.
    qApp->installEventFilter(this);
    qApp->installEventFilter(new CGenvejForrang(this));
    m_aendringer = std::make_unique<CAendringsVagt>(m_session.Db(), m_doc);
}

CMainFrame::~CMainFrame()
{
    // The application filter goes first, so no event reaches this window while it is taken down.
    qApp->removeEventFilter(this);
    // The document windows go after the document and this window's members:
    // no activation may reach them on the way out.
    disconnect(m_mdi, nullptr, this, nullptr);
    // A window destroyed while shown (the program closes it first, a test may
    // not) is hidden while it and its document still stand: QWidget's
    // destructor would hide it after this window's part is gone, and the field
    // that loses the focus then reports to a window that no longer is one.
    hide();
}

std::string CMainFrame::SettingsFil() const
{
    return m_katalog.Fil(CSettings::kFilnavn);
}

QPrinter& CMainFrame::Printer()
{
    // Made on first use and then kept, so every caller, the setup dialog included, works on the
    // same printer object.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QAction* CMainFrame::NyHandling(const char* navn, const QString& tekst, const QString& statusTekst)
{
    auto* a = new QAction(tekst, this);
    // The object name is what Handling finds the action by.
    a->setObjectName(QString::fromLatin1(navn));
    // The toolbar's pictures stay on the toolbar; the menus are text only.
    a->setIconVisibleInMenu(false);
    if (!statusTekst.isEmpty())
        SaetTekster(a, statusTekst);
    return a;
}

QAction* CMainFrame::Handling(const char* navn) const
{
    // Returns null for an unknown name. Callers use the result directly, so the names must match
    // those given in LavMenuer.
    return findChild<QAction*>(QString::fromLatin1(navn));
}

void CMainFrame::LavMenuer()
{
    QMenuBar* mb = menuBar();

    QAction* virk = NyHandling("virksomhedsliste", QStringLiteral("&Virksomhedslisten...\tAlt + 2"),
                               QStringLiteral("Virksomhedslisten"));
    // The "\tAlt + 2" in the text only shows the key in the menu; the shortcut set here is what
    // makes it work.
    virk->setShortcut(QKeySequence(Qt::ALT | Qt::Key_2));
    virk->setIcon(CIkoner::Virksomheder());
    connect(virk, &QAction::triggered, this, &CMainFrame::OnVirksomhedsliste);
    QAction* akt = NyHandling("aktiver", QStringLiteral("&Aktiver...\tAlt + 3"), QStringLiteral("Gå til aktiver"));
    akt->setShortcut(QKeySequence(Qt::ALT | Qt::Key_3));
    akt->setIcon(CIkoner::Aktiver());
    connect(akt, &QAction::triggered, this, &CMainFrame::OnAktiver);
    QAction* kopi = NyHandling("sikkerhedskopi", QStringLiteral("&Sikkerhedskopi..."),
                               QStringLiteral("Gem en kopi af databasen\nSikkerhedskopi"));
    connect(kopi, &QAction::triggered, this, &CMainFrame::OnSikkerhedskopi);
    QAction* afslut = NyHandling("afslut", QStringLiteral("A&fslut"), QStringLiteral("Afslut programmet\nAfslut"));
    connect(afslut, &QAction::triggered, this, &QWidget::close);

    QAction* udskrifter =
        NyHandling("udskrifter", QStringLiteral("&Udskrifter...\tAlt + 1"), QStringLiteral("Udskrifter"));
    udskrifter->setShortcut(QKeySequence(Qt::ALT | Qt::Key_1));
    udskrifter->setIcon(CIkoner::Udskrifter());
    connect(udskrifter, &QAction::triggered, this, &CMainFrame::OnUdskrifter);
    // Printing and its preview belong to the active window, when it prints.
    QAction* udskriv =
        NyHandling("udskriv", QStringLiteral("Udskriv...\tCtrl+P"), QStringLiteral("Udskriv på printer\nUdskriv"));
    udskriv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The same test OpdaterMenuer uses for enabling, made again when the command runs.
    connect(udskriv, &QAction::triggered, this, [this] {
        if (m_aktivRamme && !m_aktivRamme->Lukket() && m_aktivRamme->View()->KanUdskrive())
            m_aktivRamme->View()->Udskriv();
    });
    QAction* vis =
        NyHandling("visudskrift", QStringLiteral("Vis udskrift"), QStringLiteral("Vis udskrift\nVis Udskrift"));
    connect(vis, &QAction::triggered, this, [this] {
        if (m_aktivRamme && !m_aktivRamme->Lukket() && m_aktivRamme->View()->KanUdskrive())
            m_aktivRamme->View()->VisUdskrift();
    });
    QAction* printer = NyHandling("printer", QStringLiteral("&Printer..."),
                                  QStringLiteral("Rediger printer og printopsætning\nPrintopsætning"));
    connect(printer, &QAction::triggered, this, &CMainFrame::OnPrinter);

    QAction* datafiler = NyHandling("datafiler", QStringLiteral("&Datafiler..."), QString());
    connect(datafiler, &QAction::triggered, this, &CMainFrame::OnDatafiler);
    QAction* database = NyHandling("database", QStringLiteral("Data&base..."),
                                   QStringLiteral("Vælg mellem den lokale fil og en databaseserver"));
    connect(database, &QAction::triggered, this, [this] {
        CDatabaseDlg dlg(m_katalog.Fil(CDatabaseValg::kFilnavn), m_katalog.sti + QStringLiteral("ravnik.mdb"),
                         DatabaseNavn(), m_sink, this);
        dlg.exec();
    });
    QAction* skrift = NyHandling("udskriftsopsaetning", QStringLiteral("Uds&krift..."),
                                 QStringLiteral("Vælg skrifttype til samtlige udskrifter"));
    connect(skrift, &QAction::triggered, this, [this] {
        CPrintIndstillingDlg dlg(m_settings, m_katalog.Fil(CSettings::kFilnavn), m_sink, this);
        dlg.exec();
    });

    // These two only show and hide the bars; their check marks are set from the settings in Vis,
    // after the window is shown.
    QAction* vaerktoej = NyHandling("vaerktoejslinje", QStringLiteral("&Værktøjslinje"), QString());
    vaerktoej->setCheckable(true);
    QAction* status = NyHandling("statuslinje", QStringLiteral("&Statuslinje"), QString());
    status->setCheckable(true);

    QAction* overlap = NyHandling("overlappet", QStringLiteral("&Overlappet"),
                                  QStringLiteral("Arranger vinduer så de overlapper\nOverlap vinduer"));
    connect(overlap, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
    QAction* alle = NyHandling("arrangeralle", QStringLiteral("&Arranger alle"),
                               QStringLiteral("Arranger vinduer så de ikke overlapper\nArranger vinduer"));
    connect(alle, &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);
    QAction* ikoner = NyHandling("arrangerikoner", QStringLiteral("Arranger &ikoner"),
                                 QStringLiteral("Arranger ikoner i bunden af vinduet\nArranger ikoner"));
    connect(ikoner, &QAction::triggered, this, &CMainFrame::OnArrangerIkoner);

    QAction* hjaelp =
        NyHandling("hjaelp", QStringLiteral("&Hjælp"), QStringLiteral("Vis hjælp for den nuværende opgave\nHjælp"));
    connect(hjaelp, &QAction::triggered, this, &CMainFrame::OnHjaelp);
    QAction* om =
        NyHandling("omkvedra", QStringLiteral("&Om Kvedra..."), QStringLiteral("Vis information om Kvedra\nOm Kvedra"));
    connect(om, &QAction::triggered, this, &CMainFrame::OnOmKvedra);

    QMenu* funktioner = mb->addMenu(QStringLiteral("Funktioner"));
    funktioner->addAction(virk);
    funktioner->addAction(akt);
    funktioner->addSeparator();
    funktioner->addAction(kopi);
    funktioner->addSeparator();
    funktioner->addAction(afslut);
    QMenu* udskrift = mb->addMenu(QStringLiteral("&Udskrift"));
    udskrift->addAction(udskrifter);
    udskrift->addSeparator();
    udskrift->addAction(udskriv);
    udskrift->addAction(vis);
    udskrift->addAction(printer);
    QMenu* opsaetning = mb->addMenu(QStringLiteral("Ops&ætning"));
    opsaetning->addAction(datafiler);
    opsaetning->addAction(database);
    opsaetning->addAction(skrift);
    QMenu* visMenu = mb->addMenu(QStringLiteral("&Vis"));
    visMenu->addAction(vaerktoej);
    visMenu->addAction(status);
    m_vinduesMenu = mb->addMenu(QStringLiteral("Vindu&e"));
    connect(m_vinduesMenu, &QMenu::aboutToShow, this, &CMainFrame::OpdaterVinduesMenu);
    m_vinduesMenu->addAction(overlap);
    m_vinduesMenu->addAction(alle);
    m_vinduesMenu->addAction(ikoner);
    QMenu* hjaelpMenu = mb->addMenu(QStringLiteral("&Hjælp"));
    hjaelpMenu->addAction(hjaelp);
    hjaelpMenu->addSeparator();
    hjaelpMenu->addAction(om);
    // The document menus, shown only while at least one document window is open.
    m_dokumentMenuer = {funktioner->menuAction(), udskrift->menuAction(),      opsaetning->menuAction(),
                        visMenu->menuAction(),    m_vinduesMenu->menuAction(), hjaelpMenu->menuAction()};

    // The main window's own menu, for the moment no document window is open.
    QMenu* filer = mb->addMenu(QStringLiteral("&Filer"));
    // The same action objects as in the document menus, so a command behaves the same whichever
    // set is visible.
    filer->addAction(kopi);
    filer->addSeparator();
    filer->addAction(afslut);
    QMenu* vis2 = mb->addMenu(QStringLiteral("&Vis"));
    vis2->addAction(vaerktoej);
    vis2->addAction(status);
    QMenu* hjaelp2 = mb->addMenu(QStringLiteral("&Hjælp"));
    hjaelp2->addAction(hjaelp);
    hjaelp2->addSeparator();
    hjaelp2->addAction(om);
    m_tomMenuer = {filer->menuAction(), vis2->menuAction(), hjaelp2->menuAction()};

    // Keys without a menu entry of their own.
    // F1 and Shift + F1 work in every window and dialog, modal ones included; where
    // the focus finds no topic, the active document window's is shown.
    CHjaelp::InstallerTaster(
        [frame = QPointer<CMainFrame>(this)] { return frame ? frame->AktueltEmne() : QStringLiteral("indhold"); });
    // F10 opens the first menu, so that every menu can be reached from the
    // keyboard also where a button of the window has the menu's letter.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // With one menu set hidden, the first visible menu is Funktioner while documents are open and
    // Filer otherwise.
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* a : menuBar()->actions())
            if (a->isVisible()) {
                menuBar()->setActiveAction(a);
                return;
            }
    });
    // F6 and Shift+F6 move between the panes of one window; no window here
    // has panes, so they do nothing (and never switch document windows).
    for (const QKeySequence tast : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        // A shortcut with nothing connected still takes its key, so F6 goes no further.
        auto* rude = new QShortcut(tast, this);
        rude->setObjectName(QStringLiteral("rude"));
    }
}

void CMainFrame::LavVaerktoejslinje()
{
    m_toolbar = new QToolBar(QStringLiteral("Værktøjslinje"), this);
    m_toolbar->setObjectName(QStringLiteral("vaerktoejslinje"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(CIkoner::kKnapBredde, CIkoner::kKnapHoejde));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->addAction(Handling("virksomhedsliste"));
    m_toolbar->addAction(Handling("aktiver"));
    m_toolbar->addAction(Handling("udskrifter"));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // Visibility comes from the settings here; the menu entry's check mark is set in Vis, and the
    // toggled connection below keeps the two together from then on.
    m_toolbar->setVisible(m_settings.vaerktoejslinje);
    // The menu's toolbar entry only shows and hides; the bar has no close button of its own.
    m_toolbar->toggleViewAction()->setVisible(false);
    // Without this, right-clicking the window would show the main window's own menu of bars to
    // hide.
    setContextMenuPolicy(Qt::NoContextMenu);

    QAction* vaerktoej = Handling("vaerktoejslinje");
    connect(vaerktoej, &QAction::toggled, m_toolbar, &QWidget::setVisible);
}

void CMainFrame::LavStatuslinje()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("statuslinje"));
    m_klar = new QLabel(QStringLiteral("Klar"), sb);
    // Stretch 1 lets "Klar" take the free width and pushes the permanent widgets to the right
    // edge.
    sb->addWidget(m_klar, 1);
    // Which database this run works in: the file, or the server by host, port
    // and database (an address may carry a password; this never does).
    auto* database = new QLabel(QStringLiteral("Database: ") + DatabaseNavn(), sb);
    database->setObjectName(QStringLiteral("databasenavn"));
    sb->addPermanentWidget(database);
    // A user who may only read is told so before trying to store anything.
    if (m_session.KunLaeseadgang()) {
        const QString kunLaese = QString::fromUtf8(CDbSession::kKunLaeseadgang);
        auto* laese = new QLabel(kunLaese, sb);
        laese->setObjectName(QStringLiteral("kunlaeseadgang"));
        sb->addPermanentWidget(laese);
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + kunLaese);
    }
    for (auto t : {CLaasIndikator::Caps, CLaasIndikator::Num, CLaasIndikator::Scroll}) {
        auto* ind = new CLaasIndikator(t, sb);
        // Kept so OpdaterIndikatorer can read every lamp again.
        m_indikatorer.push_back(ind);
        sb->addPermanentWidget(ind);
    }
    sb->setVisible(m_settings.statuslinje);
    QAction* status = Handling("statuslinje");
    connect(status, &QAction::toggled, sb, &QWidget::setVisible);
}

QString CMainFrame::DatabaseNavn() const
{
    // A server by host, port and database: its address may carry a password.
    const PgForbindelse* pg = m_session.Db().Pg();
    // A non-null Pg() gives the server's name; otherwise the session's file path is shown.
    return QString::fromStdString(pg ? pg->Server() : m_session.Path());
}

void CMainFrame::OpdaterIndikatorer()
{
    for (CLaasIndikator* i : m_indikatorer)
        i->Opdater();
}

void CMainFrame::OpdaterMenuer()
{
    // Example: with one open document window, the six document menus show and the three others
    // hide; when it closes, the reverse.
    const bool dokumenter = CountWindows() > 0;
    for (QAction* a : m_dokumentMenuer)
        a->setVisible(dokumenter);
    for (QAction* a : m_tomMenuer)
        a->setVisible(!dokumenter);
    // Printing is enabled only when the active frame is open and its view can print; with no
    // active frame both commands stay disabled.
    const bool udskriver = m_aktivRamme && !m_aktivRamme->Lukket() && m_aktivRamme->View()->KanUdskrive();
    Handling("udskriv")->setEnabled(udskriver);
    Handling("visudskrift")->setEnabled(udskriver);
}

void CMainFrame::OpdaterVinduesMenu()
{
    // The standard list of open windows under the three arrange commands.
    const QList<QAction*> handlinger = m_vinduesMenu->actions();
    // The first three entries are the arrange commands. Everything after them came from the last
    // rebuild and is removed each time the menu opens.
    for (int i = 3; i < handlinger.size(); ++i) {
        m_vinduesMenu->removeAction(handlinger[i]);
        // Only entries this method parented to the menu are deleted; any others are just taken
        // out.
        if (handlinger[i]->parent() == m_vinduesMenu)
            delete handlinger[i];
    }
    int nr = 1;
    bool foerste = true;
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        auto* ramme = qobject_cast<CChildFrame*>(w);
        // Frames marked Lukket are passed over and take no number.
        if (!ramme || ramme->Lukket())
            continue;
        if (foerste) {
            m_vinduesMenu->addSeparator()->setParent(m_vinduesMenu);
            foerste = false;
        }
        // Numbers count only the listed windows, starting at 1, so "&1" gives the first window a
        // keyboard letter.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(nr++).arg(Bogstavelig(ramme->windowTitle())), m_vinduesMenu);
        a->setCheckable(true);
        a->setChecked(ramme == m_mdi->activeSubWindow());
        // The QPointer makes the entry do nothing for a window that was destroyed after the menu
        // was built.
        connect(a, &QAction::triggered, this, [this, p = QPointer<CChildFrame>(ramme)] {
            if (p) {
                if (p->isMinimized())
                    p->showNormal();
                m_mdi->setActiveSubWindow(p);
            }
        });
        m_vinduesMenu->addAction(a);
    }
}

void CMainFrame::OnArrangerIkoner()
{
    // Minimised windows in a row along the bottom of the window area.
    int x = 0;
    // Example: with a viewport 500 high and two minimised windows 160 wide and 30 high, the first
    // goes to (0, 470) and the second to (160, 470). Windows that are not minimised stay where
    // they are.
    const int bund = m_mdi->viewport()->height();
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        w->move(x, bund - w->height());
        x += w->width();
    }
}

// ---- navigation ----

CChildFrame* CMainFrame::RammeFor(const CDokumentView* view) const
{
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        auto* ramme = qobject_cast<CChildFrame*>(w);
        if (ramme && ramme->View() == view)
            return ramme;
    }
    // No frame holds the view; frames marked Lukket are not skipped here.
    return nullptr;
}

CDokumentView* CMainFrame::FindView(int kind) const
{
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        auto* ramme = qobject_cast<CChildFrame*>(w);
        // The first open frame of the kind. OpenWindow makes a new window only when this finds
        // none, which keeps one open window per kind.
        if (ramme && !ramme->Lukket() && ramme->View()->Kind() == kind)
            return ramme->View();
    }
    return nullptr;
}

int CMainFrame::CountWindows() const
{
    int n = 0;
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        auto* ramme = qobject_cast<CChildFrame*>(w);
        // Only frames not marked Lukket are counted.
        if (ramme && !ramme->Lukket())
            ++n;
    }
    return n;
}

CDokumentView* CMainFrame::OpenWindow(int kind)
{
    // An open window of the kind is restored if minimised and brought forward, instead of a second
    // one being made.
    if (CDokumentView* v = FindView(kind)) {
        CChildFrame* ramme = RammeFor(v);
        if (ramme->isMinimized())
            ramme->showNormal();
        m_mdi->setActiveSubWindow(ramme);
        ramme->raise();
        return v;
    }
    // With no factory, or a kind the factory does not make, the result is null and no frame is
    // made.
    CDokumentView* view = m_fabrik ? m_fabrik(kind, *this) : nullptr;
    if (!view)
        return nullptr;
    // The frame asks MaaLukke before it closes, so a close from its own button or from CloseWindow
    // follows the same rule.
    auto* ramme = new CChildFrame(view, [this](CChildFrame* r) { return MaaLukke(r); });
    ramme->setWindowIcon(windowIcon());
    connect(ramme, &CChildFrame::lukkes, this, &CMainFrame::Lukkes);
    m_mdi->addSubWindow(ramme);
    ramme->setWindowTitle(view->Titel());
    ramme->TilpasStoerrelse();
    ramme->move(10, 10);
    // m_sidsteRamme keeps the newest frame made for each kind.
    m_sidsteRamme[kind] = ramme;
    ramme->show();
    m_mdi->setActiveSubWindow(ramme);
    // The first window switches the menu bar from the empty set to the document menus.
    OpdaterMenuer();
    return view;
}

bool CMainFrame::CloseWindow(int kind)
{
    CDokumentView* v = FindView(kind);
    // With no open window of the kind, it counts as closed.
    if (!v)
        return true;
    CChildFrame* ramme = RammeFor(v);
    ramme->close();
    // False when MaaLukke refused and the frame is still open.
    return ramme->Lukket();
}

bool CMainFrame::MaaLukke(CChildFrame* ramme)
{
    // While the program closes, closeEvent has already dealt with the asset window, so every frame
    // may go.
    if (m_lukkerProgram)
        return true;
    // If the asset window is open, closing any window stores it. A failure blocks only the closing
    // of the asset window itself.
    if (CDokumentView* aktiv = FindView(kAktivVindue)) {
        // The asset window stays open with what could not be stored.
        if (!aktiv->Gem() && RammeFor(aktiv) == ramme)
            return false;
    }
    // Example: closing the asset window when it is the only one open first opens the company list,
    // so a document window stays. Closing a lone company list is refused.
    if (CountWindows() == 1) {
        // The company list stays; any other last window makes way for it.
        if (ramme->View()->Kind() == kVirksomhedsliste)
            return false;
        OpenWindow(kVirksomhedsliste);
    }
    return true;
}

void CMainFrame::Lukkes(CChildFrame* ramme)
{
    // The active pointer is cleared before Deaktiveret runs, so nothing it calls sees the closing
    // frame as active.
    if (m_aktivRamme == ramme) {
        m_aktivRamme = nullptr;
        ramme->View()->Deaktiveret();
    }
    // The menus and printing commands are set again for what is left open.
    OpdaterMenuer();
}

void CMainFrame::Aktiveret(QMdiSubWindow* w)
{
    // The main window losing the focus to another program or a dialog is no
    // change of document window.
    auto* ramme = qobject_cast<CChildFrame*>(w);
    if (!ramme || ramme->Lukket())
        return;
    // The new frame becomes active before the old one's Deaktiveret runs, so anything called from
    // it sees the new window. Activating the same frame again skips Deaktiveret.
    if (m_aktivRamme && m_aktivRamme != ramme && !m_aktivRamme->Lukket()) {
        CChildFrame* forrige = m_aktivRamme;
        m_aktivRamme = ramme;
        forrige->View()->Deaktiveret();
    }
    m_aktivRamme = ramme;
    OpdaterTitler();
    OpdaterMenuer();
}

void CMainFrame::OpdaterTitler()
{
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        auto* ramme = qobject_cast<CChildFrame*>(w);
        if (ramme && !ramme->Lukket())
            ramme->setWindowTitle(ramme->View()->Titel());
    }
}

// ---- commands ----

void CMainFrame::OnVirksomhedsliste()
{
    CFirmaTabel firmaer(m_session);
    // Opens the list only when at least one company exists; otherwise the command does nothing.
    if (firmaer.CountAll() > 0)
        OpenWindow(kVirksomhedsliste);
}

void CMainFrame::OnUdskrifter()
{
    CFirmaTabel firmaer(m_session);
    if (firmaer.CountAll() <= 0)
        return;
    CDokumentView* liste = FindView(kVirksomhedsliste);
    // The print window starts at the list's selected company, or at -1 when no list is open.
    m_doc.firmaId = liste ? liste->ValgtFirma() : -1;
    OpenWindow(kUdskriftVindue);
}

void CMainFrame::OnAktiver()
{
    // An open asset window is only brought forward, and the navigation is left as it is.
    if (FindView(kAktivVindue)) {
        OpenWindow(kAktivVindue);
        return;
    }
    CAktivTabel aktiver(m_session);
    // A company window is tried before the list. A -1 selection there ends the command without
    // looking at the list, and a company without assets opens nothing.
    if (CDokumentView* firma = FindView(kFirmaVindue)) {
        const long id = firma->ValgtFirma();
        if (id == -1)
            return;
        if (CAktivListe::AntalAktiver(aktiver, id) > 0) {
            m_doc.SetNavigation(id, -1);
            OpenWindow(kAktivVindue);
        }
    }
    if (CDokumentView* liste = FindView(kVirksomhedsliste)) {
        const long id = liste->ValgtFirma();
        if (id == -1)
            return;
        if (CAktivListe::AntalAktiver(aktiver, id) > 0) {
            m_doc.SetNavigation(id, -1);
            OpenWindow(kAktivVindue);
        }
    }
}

void CMainFrame::OnDatafiler()
{
    // Only a server session passes its server name; a file session passes an empty string.
    const QString server =
        m_session.ErServer() && m_session.Db().Pg() ? QString::fromStdString(m_session.Db().Pg()->Server()) : QString();
    CDatafilerDlg dlg(m_katalog, this, server);
    dlg.exec();
}

void CMainFrame::OnSikkerhedskopi()
{
    // The suggestion is a file in the home folder named "ravnik-" followed by today's date as
    // yyyy-MM-dd.
    const QString forslag = QDir::home().filePath(
        QStringLiteral("ravnik-%1.mdb").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    // The dialog asks before an existing file is replaced.
    CFilDialog vaelg(this, QStringLiteral("Sikkerhedskopi"), forslag,
                     QStringLiteral("Databaser (*.mdb);;Alle filer (*)"));
    vaelg.setAcceptMode(QFileDialog::AcceptSave);
    vaelg.selectFile(forslag);
    if (vaelg.exec() == QDialog::Accepted && !vaelg.selectedFiles().isEmpty())
        GemSikkerhedskopi(vaelg.selectedFiles().front(), true);
}

bool CMainFrame::GemSikkerhedskopi(const QString& fil, bool overskriv)
{
    // The user hears the outcome through the sink either way; the return value tells the caller.
    const KopiResultat res = SikkerhedskopierRegister(m_session, fil.toStdString(), overskriv);
    if (res.Ok())
        m_sink.Show(MessageIcon::Information, kCaptionInformation,
                    "Sikkerhedskopien er gemt i " + fil.toStdString() + ".");
    else
        m_sink.Show(MessageIcon::Error, kCaptionFejl, res.besked);
    return res.Ok();
}

void CMainFrame::OnOmKvedra()
{
    CAboutDlg dlg(this);
    dlg.exec();
}

QString CMainFrame::AktueltEmne() const
{
    // EmneForTast gives "indhold" when the focus finds no topic; then the active document view's
    // topic is used, if an open window is active.
    QString emne = CHjaelp::EmneForTast(QApplication::focusWidget());
    if (emne == QLatin1String("indhold") && m_aktivRamme && !m_aktivRamme->Lukket())
        emne = CHjaelp::EmneFor(m_aktivRamme->View());
    return emne;
}

void CMainFrame::OnHjaelp()
{
    CHjaelp::Vis(this, AktueltEmne());
}

void CMainFrame::OnPrinter()
{
    // Uses the printer object kept by Printer.
    CPrinterOpsaetningDlg dlg(&Printer(), this);
    dlg.exec();
}

// ---- placement ----

QRect CMainFrame::StartPlacering(const CSettings& s, const QRect& skaerm)
{
    // A stored rectangle is used unless the window was maximised or all four stored values are
    // zero.
    if (!s.maksimeret && (s.vinduesX != 0 || s.vinduesY != 0 || s.vinduesBredde != 0 || s.vinduesHoejde != 0))
        return QRect(s.vinduesX, s.vinduesY, s.vinduesBredde, s.vinduesHoejde);
    // Otherwise the window takes five sixths of the screen, centred. A 1920 x 1080 screen at (0,
    // 0) gives 1600 x 900 at (160, 90).
    const int h = static_cast<int>(std::trunc(skaerm.height() * 0.8333333333333334));
    const int b = static_cast<int>(std::trunc(skaerm.width() * 0.8333333333333334));
    return QRect(skaerm.x() + (skaerm.width() - b) / 2, skaerm.y() + (skaerm.height() - h) / 2, b, h);
}

void CMainFrame::Placer(const QRect& skaerm)
{
    const QRect r = StartPlacering(m_settings, skaerm);
    move(r.topLeft());
    resize(r.size());
}

void CMainFrame::Vis()
{
    if (m_settings.maksimeret)
        showMaximized();
    else
        show();
    // When a check mark changes, toggled shows or hides its bar through the connections made in
    // LavVaerktoejslinje and LavStatuslinje.
    Handling("vaerktoejslinje")->setChecked(m_settings.vaerktoejslinje);
    Handling("statuslinje")->setChecked(m_settings.statuslinje);
}

bool CMainFrame::GemPlacering()
{
    // A minimised window's position and size are not stored; false means nothing was written.
    if (isMinimized())
        return false;
    const bool maks = isMaximized();
    // Stored as it is restored: the position with the window manager's frame
    // (as move() takes it), the size without it (as resize() takes it). The
    // frame is not known before the window is shown, so a size with the frame
    // would come back larger at every start.
    const QRect r(pos(), size());
    const bool vaerktoej = Handling("vaerktoejslinje")->isChecked();
    const bool status = Handling("statuslinje")->isChecked();
    CSettings& s = m_settings;
    // Settings that already match are not written again, and false is returned.
    if (s.maksimeret == maks && s.vinduesX == r.x() && s.vinduesY == r.y() && s.vinduesBredde == r.width() &&
        s.vinduesHoejde == r.height() && s.vaerktoejslinje == vaerktoej && s.statuslinje == status)
        return false;
    s.maksimeret = maks;
    s.vinduesX = r.x();
    s.vinduesY = r.y();
    s.vinduesBredde = r.width();
    s.vinduesHoejde = r.height();
    s.vaerktoejslinje = vaerktoej;
    s.statuslinje = status;
    // The result is whether the settings file was written.
    return s.Save(m_katalog.Fil(CSettings::kFilnavn));
}

void CMainFrame::Afslut()
{
    close();
    // A window the window system destroyed was never hidden by Qt, so its
    // closing is not the last window closing; the program ends here.
    QCoreApplication::quit();
}

bool CMainFrame::HentFrem()
{
    // A hidden window is not brought forward.
    if (isHidden())
        return false;
    // A minimised window comes back as it was before, maximised or not.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // The window system may take a moment to show it again; a window it has
    // destroyed never comes back.
    QElapsedTimer tid;
    tid.start();
    // Polls for at most 2 seconds. Each round handles events for up to 50 ms and then pauses 20
    // ms.
    while (!(windowHandle() && windowHandle()->isExposed()) && tid.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    // True only if the window is exposed on screen by the end of the wait.
    return windowHandle() && windowHandle()->isExposed();
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // The question comes only when the asset window cannot store what it shows; any answer but Yes
    // keeps the program running.
    if (CDokumentView* aktiv = FindView(kAktivVindue)) {
        if (!aktiv->Gem() &&
            m_sink.Ask(MessageIcon::Warning, kCaptionAdvarsel,
                       "Det, der ikke er gemt i aktivvinduet, går tabt, hvis programmet afsluttes nu. Vil du "
                       "afslutte alligevel?",
                       Buttons::YesNo) != Answer::Yes) {
            e->ignore();
            return;
        }
    }
    // The placement is stored while the window still has its final position and size.
    GemPlacering();
    // The active window writes back what it shows, as when it is left.
    if (m_aktivRamme && !m_aktivRamme->Lukket())
        m_aktivRamme->View()->Deaktiveret();
    // Set before the frames close, so MaaLukke lets each one go without opening the company list.
    // m_aktivRamme is cleared so Lukkes does not call Deaktiveret a second time.
    m_lukkerProgram = true;
    m_aktivRamme = nullptr;
    m_mdi->closeAllSubWindows();
    // The help window is closed with the main window.
    CHjaelp* hjaelp = CHjaelp::Aaben();
    if (hjaelp)
        hjaelp->close();
    e->accept();
    // Emitted only once the close is accepted.
    emit lukket();
}

bool CMainFrame::eventFilter(QObject* obj, QEvent* e)
{
    // The lamps may have changed while another program had the keyboard.
    if (e->type() == QEvent::ApplicationStateChange && obj == qApp)
        OpdaterIndikatorer();
    // Both press and release refresh the lamps, since the lamp may change on either.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_CapsLock || ke->key() == Qt::Key_NumLock || ke->key() == Qt::Key_ScrollLock)
            OpdaterIndikatorer();
        // Alt + Backspace undoes in the edit fields, as Ctrl + Z does.
        if (e->type() == QEvent::KeyPress && ke->key() == Qt::Key_Backspace && ke->modifiers() == Qt::AltModifier) {
            // Only Alt alone counts. The key is consumed only when a line edit or plain text field
            // receives it; other widgets get Backspace as usual.
            if (auto* le = qobject_cast<QLineEdit*>(obj)) {
                le->undo();
                return true;
            }
            if (auto* te = qobject_cast<QPlainTextEdit*>(obj)) {
                te->undo();
                return true;
            }
        }
    }
    // Every other event passes on unchanged.
    return QMainWindow::eventFilter(obj, e);
}
