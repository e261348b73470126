/*
 * Shows a lock key's name while the system reports its keyboard lamp lit, and nothing otherwise.
 * The constructor reads the lamp once, and later reads happen when a caller runs Opdater.
 */
#include "CLaasIndikator.h"

#include <QDir>
#include <QFile>

namespace {
const char* Tekst(CLaasIndikator::Tast t)
{
    switch (t) {
    case CLaasIndikator::Caps:
        return "CAPS";
    case CLaasIndikator::Num:
        return "NUM";
    case CLaasIndikator::Scroll:
        return "SCRL";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

const char* Lampe(CLaasIndikator::Tast t)
{
    switch (t) {
    case CLaasIndikator::Caps:
        return "*::capslock";
    case CLaasIndikator::Num:
        return "*::numlock";
    case CLaasIndikator::Scroll:
        return "*::scrolllock";
    }
    return "";
}
} // namespace

CLaasIndikator::CLaasIndikator(Tast tast, QWidget* parent)
    : QLabel(QString::fromLatin1(Tekst(tast)), parent), m_tast(tast)
{
    setAlignment(Qt::AlignCenter);
    // The width is fixed to "SCRL" plus a margin, so the bar does not shift when the text comes
    // and goes.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Opdater();
}

void CLaasIndikator::Opdater()
{
    bool taendt = false;
    QDir leds(QStringLiteral("/sys/class/leds"));
    // Each lamp is a directory named like "<device>::capslock"; the pattern matches any device,
    // and the first whose brightness is above zero counts as lit. No match, or an unreadable file,
    // leaves it off.
    for (const QString& navn : leds.entryList({QString::fromLatin1(Lampe(m_tast))}, QDir::Dirs | QDir::System)) {
        QFile f(leds.filePath(navn) + QStringLiteral("/brightness"));
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toInt() > 0) {
            taendt = true;
            break;
        }
    }
    m_taendt = taendt;
    // Like the lamps on the keyboard, an indicator that is off shows nothing.
    setText(taendt ? QString::fromLatin1(Tekst(m_tast)) : QString());
}
