#include "CRavnikApp.h"

#include "CDokumentView.h"
#include "CMainFrame.h"
#include "COpstartFejlDlg.h"
#include "CSingleInstanceGuard.h"
#include "CVinduesvagt.h"
#include "DokumentVinduer.h"
#include "settings/CSettings.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

CRavnikApp::CRavnikApp() = default;

CRavnikApp::~CRavnikApp()
{
    m_vinduesvagt.reset();
    // The window goes first; the settings are not saved here (the main
    // window saved what changed when it closed); the session closes the database.
    m_frame.reset();
    m_settings.reset();
    m_session.reset();
    m_guard.reset();
}

bool CRavnikApp::InitInstance()
{
    m_katalog = CModulKatalog::Find();

    // One copy per user and folder: a later copy hands over to the first.
    m_guard = std::make_unique<CSingleInstanceGuard>(m_katalog.sti);
    if (!m_guard->Start()) {
        m_exitCode = 0;
        return false;
    }

    m_settings = std::make_unique<CSettings>();
    m_settings->Load(m_katalog.Fil(CSettings::kFilnavn));

    m_session = std::make_unique<CDbSession>(m_sink);
    // Each edit is stored on its own and reaches the database file at once.
    m_session->SetSkrivning(Skrivning::Hver);
    CStartResultat res = CDatabaseStart::Start(*m_session, m_katalog.sti.toStdString());
    if (!res.ok) {
        COpstartFejlDlg dlg(QString::fromStdString(res.besked), m_katalog.sti);
        dlg.exec();
        m_exitCode = 1;
        return false;
    }

    m_frame = std::make_unique<CMainFrame>(*m_session, *m_settings, m_katalog, m_sink, LavDokumentVindue);
    m_guard->SetFremkald([this] { return m_frame->HentFrem(); });
    // Without a window to show, this copy ends and a later copy takes over.
    QObject::connect(m_guard.get(), &CSingleInstanceGuard::overdraget, m_frame.get(), &CMainFrame::Afslut,
                     Qt::QueuedConnection);
    m_vinduesvagt = std::make_unique<CVinduesvagt>(*m_frame);
    // The main window is the last window: once it has closed, nothing left
    // open (a dialog or pop-up that never went away) keeps the program running.
    QObject::connect(m_frame.get(), &CMainFrame::lukket, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QScreen* skaerm = QGuiApplication::primaryScreen();
    m_frame->Placer(skaerm ? skaerm->geometry() : QRect(0, 0, 1024, 768));
    if (!m_frame->OpenWindow(kVirksomhedsliste)) {
        m_exitCode = 1;
        return false;
    }
    m_frame->Vis();
    return true;
}
