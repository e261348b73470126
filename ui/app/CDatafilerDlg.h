#pragma once

#include <QDialog>

class CModulKatalog;

// "Datafiler": where the program keeps its database and settings.
class CDatafilerDlg : public QDialog {
    Q_OBJECT
public:
    // server: the open server database as the user may see it (host:port/db);
    // empty when the database is the file in the data folder.
    CDatafilerDlg(const CModulKatalog& katalog, QWidget* parent = nullptr, const QString& server = {});
};
