#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// Keeps one running copy of the program per user and program folder. The
// first copy holds a lock file and listens on a local socket; a later copy
// finds the lock taken, asks the first copy over the socket to bring its
// window to the front, and ends without touching the database. A first copy
// that has no window left to show says so and ends; the later copy then
// takes the lock over and starts in its place.
class CSingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // The name is made from the user and the module folder.
    explicit CSingleInstanceGuard(const QString& modulKatalog, QObject* parent = nullptr);
    // With a name of one's own (tests).
    CSingleInstanceGuard(const QString& navn, const QString& laasKatalog, QObject* parent = nullptr);
    ~CSingleInstanceGuard() override;

    // True for the first copy, which then listens for later copies, and for a
    // later copy that took over from a first copy without a window. Otherwise
    // (the first copy came forward) false.
    bool Start();

    // Asked when a later copy wants the window forward: brings it forward and
    // tells whether a window now shows. Without it, the window is taken to show.
    void SetFremkald(std::function<bool()> fremkald) { m_fremkald = std::move(fremkald); }
    // How long a later copy waits for a first copy without a window to end.
    void SetOvertagelsesTid(int ms) { m_overtagelsesTid = ms; }

    const QString& Navn() const { return m_navn; }
    static QString NavnFor(const QString& modulKatalog);

signals:
    // A later copy asked this one to bring its window to the front.
    void aktiveringOensket();
    // This copy had no window to show a later copy, which takes over: end now.
    void overdraget();

private:
    enum class Svar { Vist, IntetVindue, IntetSvar };
    Svar KaldFoersteKopi();
    void Lyt();

    QString m_navn;
    std::unique_ptr<QLockFile> m_laas;
    QLocalServer* m_server = nullptr;
    std::function<bool()> m_fremkald;
    int m_overtagelsesTid = 15000;
};
