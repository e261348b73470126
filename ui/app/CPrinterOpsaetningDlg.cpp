#include "CPrinterOpsaetningDlg.h"

#include "CHjaelp.h"

#include <QDialogButtonBox>
#include <QPushButton>

CPrinterOpsaetningDlg::CPrinterOpsaetningDlg(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    setObjectName(QStringLiteral("printeropsaetning"));
    setWindowTitle(QStringLiteral("Printeropsætning"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-printer"));
    // Pages and copies are chosen when printing; here only printer and paper.
    setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The dialog's own button would say "Udskriv", but nothing is printed.
    for (QDialogButtonBox* knapper : findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = knapper->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
}
