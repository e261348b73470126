#include "CRavnikApp.h"

#include "CAdgangskodeDlg.h"
#include "CDatabaseOpstart.h"
#include "CDokumentView.h"
#include "CMainFrame.h"
#include "COpstartFejlDlg.h"
#include "CSingleInstanceGuard.h"
#include "CVinduesvagt.h"
#include "DokumentVinduer.h"
#include "settings/CDatabaseValg.h"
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
    const std::string valgSti = m_katalog.Fil(CDatabaseValg::kFilnavn);
    CDatabaseValg valg = CDatabaseValg::Load(valgSti);

    m_settings = std::make_unique<CSettings>();
    m_settings->Load(m_katalog.Fil(CSettings::kFilnavn));

    m_session = std::make_unique<CDbSession>(m_sink);
    // Each edit is stored on its own and reaches the database file at once.
    m_session->SetSkrivning(Skrivning::Hver);

    if (valg.art == CDatabaseValg::Art::Server) {
        CDatabaseOpstart opstart;
        opstart.spoergAdgangskode = [](const CDatabaseValg& v, const std::string& aarsag, std::string& adgangskode) {
            CAdgangskodeDlg dlg(QString::fromStdString(v.Visning()), QString::fromStdString(v.bruger),
                                QString::fromStdString(aarsag));
            if (dlg.exec() != QDialog::Accepted)
                return false;
            adgangskode = dlg.Adgangskode();
            return true;
        };
        opstart.tilbydFil = [this](const std::string& besked) {
            return m_sink.Ask(MessageIcon::Question, kCaptionFejl,
                              besked + "\n\nVil du åbne den lokale fil (ravnik.mdb) i stedet? Programmet "
                                       "åbner da også den lokale fil de næste gange; serveren kan vælges "
                                       "igen under Opsætning → Database...",
                              Buttons::YesNo) == Answer::Yes;
        };
        const CDatabaseOpstart::Resultat r = opstart.AabnServer(*m_session, valg);
        if (r.brugFil) {
            valg.art = CDatabaseValg::Art::Fil;
            std::string fejl;
            if (!valg.Save(valgSti, &fejl))
                m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
        } else if (!r.start.ok) {
            // Not a file: the start-up dialog's engine choice says nothing here.
            m_sink.Show(MessageIcon::Error, kCaptionFejl, r.start.besked);
            m_exitCode = 1;
            return false;
        }
    }

    if (valg.art == CDatabaseValg::Art::Fil) {
        // One copy per user and folder on the file: a later copy hands over to
        // the first. A server keeps its own locks, and several may work in it.
        m_guard = std::make_unique<CSingleInstanceGuard>(m_katalog.sti);
        if (!m_guard->Start()) {
            m_exitCode = 0;
            return false;
        }
        const CStartResultat res = CDatabaseStart::Start(*m_session, m_katalog.sti.toStdString());
        if (!res.ok) {
            COpstartFejlDlg dlg(QString::fromStdString(res.besked), m_katalog.sti);
            dlg.exec();
            m_exitCode = 1;
            return false;
        }
    }

    m_frame = std::make_unique<CMainFrame>(*m_session, *m_settings, m_katalog, m_sink, LavDokumentVindue);
    if (m_guard) {
        m_guard->SetFremkald([this] { return m_frame->HentFrem(); });
        // Without a window to show, this copy ends and a later copy takes over.
        QObject::connect(m_guard.get(), &CSingleInstanceGuard::overdraget, m_frame.get(), &CMainFrame::Afslut,
                         Qt::QueuedConnection);
    }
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
