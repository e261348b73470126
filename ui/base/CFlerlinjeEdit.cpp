/*
 * A plain-text note field where Tab moves the focus, plain Enter is passed on unhandled, and
 * leaving the field is signalled.
 */
#include "CFlerlinjeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

CFlerlinjeEdit::CFlerlinjeEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void CFlerlinjeEdit::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // An ignored event goes on to the parent widget, so plain Enter never breaks the line.
    if (enter && m_kunCtrlEnter) {
        if (e->modifiers() & Qt::ControlModifier)
            insertPlainText(QStringLiteral("\n"));
        else
            e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CFlerlinjeEdit::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    // A context menu opening is not leaving the field.
    if (e->reason() != Qt::PopupFocusReason)
        emit forladt();
}
