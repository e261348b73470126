/*
 * Filters Qt's ambiguous shortcut events, raised when one Alt letter belongs to several texts, and
 * picks a single target. A single matching button in the active area is clicked. Otherwise a
 * single matching title in the active main window's menu bar is opened. Otherwise a single label's
 * buddy gets the focus. Each step needs exactly one match, and if nothing is chosen the event goes
 * on to Qt.
 */
#include "CGenvejForrang.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {
QMenuBar* MenuLinje()
{
    auto* mw = qobject_cast<QMainWindow*>(QApplication::activeWindow());
    return mw ? mw->menuBar() : nullptr;
}

// Returns the one candidate that passes the test. A second match returns nullptr at once, so two
// buttons that share a letter yield no button.
template <typename T, typename F> T* Eneste(const QList<T*>& kandidater, F passer)
{
    T* fundet = nullptr;
    for (T* k : kandidater) {
        if (!passer(k))
            continue;
        if (fundet)
            return nullptr;
        fundet = k;
    }
    return fundet;
}
} // namespace

CGenvejForrang::CGenvejForrang(QObject* parent) : QObject(parent) {}

QWidget* CGenvejForrang::Omraade()
{
    QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv)
        return nullptr;
    // In the main window, the area is the active document sub-window and not the main window
    // itself.
    if (auto* mw = qobject_cast<QMainWindow*>(aktiv)) {
        auto* mdi = qobject_cast<QMdiArea*>(mw->centralWidget());
        return mdi ? mdi->activeSubWindow() : nullptr;
    }
    return aktiv;
}

QAbstractButton* CGenvejForrang::Knap(QWidget* omraade, const QKeySequence& tast)
{
    if (!omraade)
        return nullptr;
    return Eneste(omraade->findChildren<QAbstractButton*>(), [&](QAbstractButton* b) {
        return b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == tast;
    });
}

bool CGenvejForrang::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(e)->isAmbiguous())
        return QObject::eventFilter(obj, e);
    const QKeySequence tast = static_cast<QShortcutEvent*>(e)->key();
    QWidget* omraade = Omraade();
    if (QAbstractButton* knap = Knap(omraade, tast)) {
        // A button that takes no focus is clicked without moving the focus.
        if (knap->focusPolicy() != Qt::NoFocus)
            knap->setFocus(Qt::ShortcutFocusReason);
        knap->animateClick();
        return true;
    }
    // The main window keeps menus for the moment no document window is open;
    // hidden, they still hold their letters.
    if (QMenuBar* mb = MenuLinje()) {
        if (QAction* menu = Eneste(mb->actions(), [&](QAction* a) {
                return a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == tast;
            })) {
            mb->setActiveAction(menu);
            return true;
        }
    }
    if (!omraade)
        return QObject::eventFilter(obj, e);
    if (QLabel* label = Eneste(omraade->findChildren<QLabel*>(), [&](QLabel* l) {
            return l->buddy() && l->isVisible() && l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == tast;
        })) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QObject::eventFilter(obj, e);
}
