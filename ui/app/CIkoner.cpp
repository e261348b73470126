/*
 * Draws the toolbar pictures and the program icon with QPainter on transparent pixmaps, so no
 * image is loaded. Each toolbar picture starts from Tom at the button size and is painted in pixel
 * coordinates. Program paints one drawing laid out on a 32-unit grid at four sizes.
 */
#include "CIkoner.h"

#include <QPainter>
#include <QPixmap>

namespace {
// A new pixmap holds undefined pixels until filled; transparent lets the button behind show
// wherever nothing is painted.
QPixmap Tom(int b, int h)
{
    QPixmap pm(b, h);
    pm.fill(Qt::transparent);
    return pm;
}

// A small office building.
void Bygning(QPainter& p, int x, int y, int b, int h, const QColor& farve)
{
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(farve);
    p.drawRect(x, y, b, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 210));
    // Window dots are placed every 3 pixels and kept inside the frame. For x = 3, b = 8 the
    // columns fall at 5 and 8; for y = 3, h = 11 the rows fall at 5, 8 and 11.
    for (int yy = y + 2; yy + 2 < y + h; yy += 3)
        for (int xx = x + 2; xx + 1 < x + b; xx += 3)
            p.drawRect(xx, yy, 1, 1);
}
} // namespace

QIcon CIkoner::Virksomheder()
{
    QPixmap pm = Tom(kKnapBredde, kKnapHoejde);
    QPainter p(&pm);
    Bygning(p, 3, 3, 8, 11, QColor(70, 110, 170));
    Bygning(p, 12, 1, 9, 13, QColor(90, 130, 190));
    Bygning(p, 22, 5, 7, 9, QColor(70, 110, 170));
    return QIcon(pm);
}

QIcon CIkoner::Aktiver()
{
    QPixmap pm = Tom(kKnapBredde, kKnapHoejde);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // An index card with a few lines, and a small machine beside it.
    p.setPen(QColor(90, 80, 40));
    p.setBrush(QColor(255, 248, 200));
    p.drawRect(3, 1, 14, 12);
    p.setPen(QColor(150, 60, 40));
    p.drawLine(5, 4, 15, 4);
    p.setPen(QColor(110, 110, 110));
    p.drawLine(5, 7, 15, 7);
    p.drawLine(5, 10, 12, 10);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(200, 120, 40));
    p.drawRect(20, 6, 9, 6);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(22, 3, 3, 3);
    p.drawEllipse(QPoint(22, 13), 1, 1);
    p.drawEllipse(QPoint(27, 13), 1, 1);
    return QIcon(pm);
}

QIcon CIkoner::Udskrifter()
{
    QPixmap pm = Tom(kKnapBredde, kKnapHoejde);
    QPainter p(&pm);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(11, 0, 10, 6);
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(7, 5, 18, 6);
    p.setBrush(Qt::white);
    p.drawRect(10, 9, 12, 5);
    p.setPen(QColor(120, 120, 120));
    p.drawLine(12, 11, 20, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    p.drawRect(22, 7, 2, 1);
    return QIcon(pm);
}

QIcon CIkoner::Program()
{
    QIcon ikon;
    // One pixmap per size lets the icon pick a sharp picture for each place it is shown.
    for (int s : {16, 32, 48, 64}) {
        QPixmap pm = Tom(s, s);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing is laid out for a 32-unit square and scaled to each size, e.g. 48 pixels
        // gives k = 1.5.
        const qreal k = s / 32.0;
        p.scale(k, k);
        // A card with three falling columns: an asset's value written down year by year.
        p.setPen(QPen(QColor(30, 50, 90), 1.5));
        p.setBrush(QColor(250, 250, 240));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
        p.setPen(Qt::NoPen);
        const QColor farver[3] = {QColor(40, 90, 170), QColor(60, 120, 200), QColor(90, 150, 220)};
        const qreal hoejder[3] = {20, 13, 7};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(farver[i]);
            // Every column stands on y = 26. The first spans 6 to 12 across and 6 to 26 high; each
            // next one is 7.5 units further right and lower.
            p.drawRect(QRectF(6 + i * 7.5, 26 - hoejder[i], 6, hoejder[i]));
        }
        p.setPen(QPen(QColor(200, 50, 40), 2));
        p.drawLine(QPointF(5, 26.5), QPointF(27, 26.5));
        ikon.addPixmap(pm);
    }
    return ikon;
}
