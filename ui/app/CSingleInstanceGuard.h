#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Keeps one running copy of the program per user and program folder. The
// first copy holds a lock file and listens on a local socket; a later copy
// finds the lock taken, asks the first copy over the socket to bring its
// window to the front, and ends without touching the database.
class CSingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // The name is made from the user and the module folder.
    explicit CSingleInstanceGuard(const QString& modulKatalog, QObject* parent = nullptr);
    // With a name of one's own (tests).
    CSingleInstanceGuard(const QString& navn, const QString& laasKatalog, QObject* parent = nullptr);
    ~CSingleInstanceGuard() override;

    // True for the first copy, which then listens for later copies. For a
    // later copy: tells the first one to come forward and returns false.
    bool Start();

    const QString& Navn() const { return m_navn; }
    static QString NavnFor(const QString& modulKatalog);

signals:
    // A later copy asked this one to bring its window to the front.
    void aktiveringOensket();

private:
    bool KaldFoersteKopi();

    QString m_navn;
    std::unique_ptr<QLockFile> m_laas;
    QLocalServer* m_server = nullptr;
};
