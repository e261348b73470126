#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The dialog that tells why the program could not start, and where the user
// chooses whether the next start is to use the newer database engine (the
// marker file jet4.txt).
class COpstartFejlDlg : public QDialog {
    Q_OBJECT
public:
    COpstartFejlDlg(const QString& besked, const QString& modulKatalog, QWidget* parent = nullptr);

    QCheckBox* Jet4Afkrydsning() const { return m_jet4; }

    void accept() override;

private:
    QString m_modulKatalog;
    QCheckBox* m_jet4 = nullptr;
};
