#pragma once

#include <QDialog>

class QAbstractSpinBox;

// "Vælg år": asks for the first tax year of an asset, as the calendar year in
// which its fiscal year starts. The arrows stay between 1900 and the given
// limit; a typed year is returned as it stands (an empty field reads as 0).
class CVaelgAarDlg : public QDialog {
    Q_OBJECT
public:
    CVaelgAarDlg(int graense, int start, QWidget* parent = nullptr);

    int Aar() const;
    QAbstractSpinBox* AarFelt() const { return m_aar; }

private:
    QAbstractSpinBox* m_aar = nullptr;
};
