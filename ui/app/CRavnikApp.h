#pragma once

#include "CModulKatalog.h"
#include "CQtMessageSink.h"

#include <memory>

class CDbSession;
class CMainFrame;
class CSettings;
class CSingleInstanceGuard;
class CVinduesvagt;

// The program: one running copy per user and folder, the module folder, the
// settings, the database session and the main window, from start-up to exit.
class CRavnikApp {
public:
    CRavnikApp();
    ~CRavnikApp();

    // The start-up sequence; true when the main window is up. Otherwise the
    // program ends with ExitCode().
    bool InitInstance();
    int ExitCode() const { return m_exitCode; }

    const CModulKatalog& Katalog() const { return m_katalog; }
    CSettings& Settings() { return *m_settings; }
    CDbSession& Session() { return *m_session; }
    CMainFrame* Frame() { return m_frame.get(); }

private:
    CModulKatalog m_katalog;
    CQtMessageSink m_sink;
    std::unique_ptr<CSingleInstanceGuard> m_guard;
    std::unique_ptr<CSettings> m_settings;
    std::unique_ptr<CDbSession> m_session;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CVinduesvagt> m_vinduesvagt;
    int m_exitCode = 0;
};
