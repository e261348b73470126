#pragma once

#include <QPrintDialog>

// The printer set-up: the choice of printer, its options and the paper
// (under "Egenskaber"), for the program's one printer setting. It prints
// nothing; OK keeps the choices for the next print and preview.
class CPrinterOpsaetningDlg : public QPrintDialog {
    Q_OBJECT
public:
    explicit CPrinterOpsaetningDlg(QPrinter* printer, QWidget* parent = nullptr);
};
