#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>
#include <string>

class IMessageSink;

// A one-line edit field that tells when the user leaves it, the moment the
// forms reformat amounts and pass names on to the other windows. A field given
// a check refuses what the check does not accept when it is left: the message,
// the text it had before the user typed back, and the focus on it again.
class CFeltEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFeltEdit(QWidget* parent = nullptr);

    // The check: "" when the text is accepted, else the message shown.
    using Kontrol = std::function<std::string(const std::string&)>;
    void SaetKontrol(IMessageSink& sink, Kontrol kontrol);
    // Checks what is typed, as leaving the field does (a dialog's OK asks
    // while the focus may still be in the field). True when accepted or
    // nothing was typed.
    bool Kontroller();

signals:
    void forladt();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    IMessageSink* m_sink = nullptr;
    Kontrol m_kontrol;
    // The text before the user typed: what a refused text gives way to.
    QString m_foer;
};
