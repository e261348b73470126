#pragma once

#include <QMdiSubWindow>

class CDokumentView;
class CMainFrame;

// The frame of every document window: a child of the main window without a
// sizing border (its form fixes its size). Its close handling keeps the
// company list open and stores the asset window's asset first.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CMainFrame& frame, CDokumentView* view);

    CDokumentView* View() const { return m_view; }
    // True from the moment the frame has agreed to close.
    bool Lukket() const { return m_lukket; }
    // Fits the frame to its form and keeps it at that size.
    void TilpasStoerrelse();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CMainFrame& m_frame;
    CDokumentView* m_view;
    bool m_lukket = false;
};
