#include "CFeltEdit.h"

#include "base/IMessageSink.h"

#include <QFocusEvent>
#include <QTimer>

CFeltEdit::CFeltEdit(QWidget* parent) : QLineEdit(parent)
{
    // A text the program puts there is the one a refused text gives way to.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified())
            m_foer = text();
    });
}

void CFeltEdit::SaetKontrol(IMessageSink& sink, Kontrol kontrol)
{
    m_sink = &sink;
    m_kontrol = std::move(kontrol);
}

bool CFeltEdit::Kontroller()
{
    // A text the program put there has nothing to be checked against.
    if (!m_kontrol || !isModified())
        return true;
    const std::string fejl = m_kontrol(text().toStdString());
    if (fejl.empty()) {
        m_foer = text();
        return true;
    }
    // The text before comes back first, so the message box taking the focus
    // finds nothing more to check.
    setText(m_foer);
    m_sink->Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
    QTimer::singleShot(0, this, [this] {
        setFocus();
        selectAll();
    });
    return false;
}

void CFeltEdit::focusInEvent(QFocusEvent* e)
{
    if (!isModified())
        m_foer = text();
    QLineEdit::focusInEvent(e);
}

void CFeltEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A context menu opening over the field is not leaving it.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    // Another program or a message box taking over is not leaving the field:
    // a text not yet accepted waits for the user to come back.
    if (e->reason() == Qt::ActiveWindowFocusReason && m_kontrol && isModified() &&
        !m_kontrol(text().toStdString()).empty())
        return;
    if (!Kontroller())
        return;
    emit forladt();
}
