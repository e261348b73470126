/*
 * Shows one document view in an MDI sub-window fixed to the size of the view's form. The creator's
 * guard may refuse a close; a close that goes ahead emits lukkes before Qt deletes the frame.
 */
#include "CChildFrame.h"

#include "CDokumentView.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CDokumentView* view, LukkeVagt maaLukke) : m_view(view), m_maaLukke(std::move(maaLukke))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No sizing border: the frame keeps the size of its form, but can still be minimised.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWidget(view);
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
    // After a first agreed close the guard is not asked again, and an empty guard lets every close
    // through.
    if (!m_lukket && m_maaLukke && !m_maaLukke(this)) {
        e->ignore();
        return;
    }
    m_lukket = true;
    emit lukkes(this);
    QMdiSubWindow::closeEvent(e);
}
