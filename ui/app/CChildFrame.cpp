#include "CChildFrame.h"

#include "CDokumentView.h"
#include "CMainFrame.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CMainFrame& frame, CDokumentView* view) : m_frame(frame), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No sizing border: the frame keeps the size of its form, but can still be minimised.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWidget(view);
    setWindowIcon(frame.windowIcon());
}

void CChildFrame::TilpasStoerrelse()
{
    m_view->adjustSize();
    const QSize form = m_view->sizeHint().expandedTo(m_view->minimumSizeHint());
    m_view->setFixedSize(form);
    adjustSize();
}

void CChildFrame::closeEvent(QCloseEvent* e)
{
    if (!m_lukket && !m_frame.MaaLukke(this)) {
        e->ignore();
        return;
    }
    m_lukket = true;
    m_frame.Lukkes(this);
    QMdiSubWindow::closeEvent(e);
}
