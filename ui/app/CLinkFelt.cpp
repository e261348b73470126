/*
 * Turns a label into a link. Farv picks the colour from the followed and hover states, and a left
 * click released over the label opens the target. The desktop's handler is tried first, then
 * xdg-open, and a warning follows if both fail.
 */
#include "CLinkFelt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QUrl>

CLinkFelt::CLinkFelt(const QString& tekst, const QString& maal, QWidget* parent) : QLabel(tekst, parent), m_maal(maal)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(maal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    Farv();
}

void CLinkFelt::Farv()
{
    QPalette p = palette();
    QColor c = m_fulgt ? QColor(85, 26, 139) : QColor(0, 0, 238);
    // While the mouse is over the text, the highlight colour wins over both link colours.
    if (m_over)
        c = QApplication::palette().color(QPalette::Highlight);
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void CLinkFelt::enterEvent(QEnterEvent* e)
{
    m_over = true;
    Farv();
    QLabel::enterEvent(e);
}

void CLinkFelt::leaveEvent(QEvent* e)
{
    m_over = false;
    Farv();
    QLabel::leaveEvent(e);
}

void CLinkFelt::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside the label, after pressing on it, opens nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Aabn();
    QLabel::mouseReleaseEvent(e);
}

void CLinkFelt::Aabn()
{
    bool ok = QDesktopServices::openUrl(QUrl(m_maal));
    QString grund;
    if (!ok) {
        // The desktop's own handler failed; try the program that opens web pages.
        ok = QProcess::startDetached(QStringLiteral("xdg-open"), {m_maal});
        if (!ok)
            grund = QStringLiteral("Der er intet program, der kan åbne %1.").arg(m_maal);
    }
    if (ok) {
        // Only a successful open marks the link followed and recolours it.
        m_fulgt = true;
        Farv();
        return;
    }
    QApplication::beep();
    QMessageBox::warning(window(), QStringLiteral("Advarsel"), QStringLiteral("Linket kunne ikke åbnes:\n\n") + grund);
}
