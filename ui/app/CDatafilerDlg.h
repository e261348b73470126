#pragma once

#include <QDialog>

class CModulKatalog;

// "Datafiler": where the program keeps its database and settings.
class CDatafilerDlg : public QDialog {
    Q_OBJECT
public:
    CDatafilerDlg(const CModulKatalog& katalog, QWidget* parent = nullptr);
};
