#include "CFeltEdit.h"

#include <QFocusEvent>

CFeltEdit::CFeltEdit(QWidget* parent) : QLineEdit(parent) {}

void CFeltEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A context menu opening over the field is not leaving it.
    if (e->reason() != Qt::PopupFocusReason)
        emit forladt();
}
