#pragma once

#include <QAbstractNativeEventFilter>

class CMainFrame;

// Ends the program when the window system destroys the main window behind
// the program's back (a window that is never closed by the user). Without
// it the program would run on without a window, and a later start would
// only ask it to show a window it no longer has.
class CVinduesvagt : public QAbstractNativeEventFilter {
public:
    explicit CVinduesvagt(CMainFrame& frame);
    ~CVinduesvagt() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // True when an X11 event (as the xcb library delivers it) says that the
    // window `vindue` was destroyed.
    static bool ErDestrueret(const void* xcbHaendelse, quint32 vindue);

private:
    CMainFrame& m_frame;
    bool m_afsluttet = false;
};
