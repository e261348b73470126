#pragma once

#include "assets/CAktion.h"
#include "base/CDato.h"

#include <QDialog>

#include <vector>

class IMessageSink;
class QDialogButtonBox;

// Base of the dialogs that create or edit one action of an asset. OK checks
// the date first (not before the purchase, one date per month); a refused
// date is explained and the dialog stays open.
class CAktionDlg : public QDialog {
    Q_OBJECT
public:
    // `indeks` is the edited action's place in `aktioner`, -1 for a new one.
    CAktionDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt, const std::vector<CAktion>& aktioner,
               int indeks, QWidget* parent = nullptr);

    // The action as the dialog left it (written on OK).
    const CAktion& Aktion() const { return m_aktion; }

    void accept() override;

protected:
    // The date chosen in the dialog.
    virtual CDato ValgtDato() const = 0;
    // Writes the dialog's fields into the action once the date is accepted.
    virtual void Skriv() = 0;
    // OK and "&Afbryd".
    QDialogButtonBox* Knapper();
    IMessageSink& Sink() const { return m_sink; }

    CAktion m_aktion;

private:
    IMessageSink& m_sink;
    CDato m_koebt;
    std::vector<CAktion> m_aktioner;
    int m_indeks;
    QDialogButtonBox* m_knapper = nullptr;
};
