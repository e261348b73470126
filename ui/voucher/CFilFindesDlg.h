#pragma once

#include "voucher/IFilFindesValg.h"

#include <QDialog>

// "Filen findes allerede": the export file exists; the user overwrites it,
// adds to it, or stops the export.
class CFilFindesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFilFindesDlg(QWidget* parent = nullptr);

    // The answer after the dialog has closed.
    FilFindesSvar Svar() const { return m_svar; }

private:
    FilFindesSvar m_svar = FilFindesSvar::Afbryd;
};

// Asks with the dialog over a window.
class CFilFindesSpoergsmaal : public IFilFindesValg {
public:
    explicit CFilFindesSpoergsmaal(QWidget* over) : m_over(over) {}
    FilFindesSvar Vaelg(const std::string& sti) override;

private:
    QWidget* m_over;
};
