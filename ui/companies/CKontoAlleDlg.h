#pragma once

#include <QDialog>

class QRadioButton;

// "Benyt kontonummer i andre virksomheder": how an account number is pushed
// to every company -- regardless, where the account is empty, or where it
// equals the number shown before.
class CKontoAlleDlg : public QDialog {
    Q_OBJECT
public:
    // The third choice is offered only when the account had a value.
    CKontoAlleDlg(const QString& valg0, const QString& valg1, const QString& valg2, bool medValg2,
                  QWidget* parent = nullptr);

    // 0, 1 or 2: the first checked radio, 2 when neither of the first two is.
    int Valg() const;

private:
    QRadioButton* m_radio[3] = {nullptr, nullptr, nullptr};
};
