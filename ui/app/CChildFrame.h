#pragma once

#include <QMdiSubWindow>

#include <functional>

class CDokumentView;

// The frame of every document window: a child of the main window without a
// sizing border (its form fixes its size). Whoever creates it decides whether
// a close request may go ahead (the main window keeps the company list open
// and stores the asset window's asset first).
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Asked on a close request; false refuses it.
    using LukkeVagt = std::function<bool(CChildFrame*)>;

    CChildFrame(CDokumentView* view, LukkeVagt maaLukke);

    CDokumentView* View() const { return m_view; }
    // True from the moment the frame has agreed to close.
    bool Lukket() const { return m_lukket; }
    // Fits the frame to its form and keeps it at that size.
    void TilpasStoerrelse();

signals:
    // The frame agreed to close; it goes away once the close has run.
    void lukkes(CChildFrame* ramme);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CDokumentView* m_view;
    LukkeVagt m_maaLukke;
    bool m_lukket = false;
};
