#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

// Asks for the database server's password at start-up. What is typed is used
// for this run's connection only and is written nowhere.
class CAdgangskodeDlg : public QDialog {
    Q_OBJECT
public:
    // server: host:port/database; bruger may be ""; aarsag: why the last try
    // failed, "" the first time.
    CAdgangskodeDlg(const QString& server, const QString& bruger, const QString& aarsag, QWidget* parent = nullptr);
    std::string Adgangskode() const;

private:
    QLineEdit* m_felt = nullptr;
};
