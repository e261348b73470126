#include "CSingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {
const QByteArray kBesked = "aktiver\n";
// The first copy's answers: its window shows, or it has none and ends.
const QByteArray kVist = "vist\n";
const QByteArray kIntetVindue = "intet vindue\n";
} // namespace

QString CSingleInstanceGuard::NavnFor(const QString& modulKatalog)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir(modulKatalog).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("kvedra-%1-%2").arg(static_cast<qulonglong>(::getuid())).arg(QString::fromLatin1(hash));
}

CSingleInstanceGuard::CSingleInstanceGuard(const QString& modulKatalog, QObject* parent)
    : CSingleInstanceGuard(NavnFor(modulKatalog), QDir::tempPath(), parent)
{
}

CSingleInstanceGuard::CSingleInstanceGuard(const QString& navn, const QString& laasKatalog, QObject* parent)
    : QObject(parent), m_navn(navn)
{
    m_laas = std::make_unique<QLockFile>(QDir(laasKatalog).filePath(navn + QStringLiteral(".lock")));
    // The lock of a copy that died is taken over at once; a live copy keeps it.
    m_laas->setStaleLockTime(0);
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    if (m_server)
        m_server->close();
    if (m_laas)
        m_laas->unlock();
}

bool CSingleInstanceGuard::Start()
{
    if (!m_laas->tryLock(0)) {
        if (KaldFoersteKopi() != Svar::IntetVindue)
            return false;
        // The first copy ends and lets go of the lock; this copy takes its place.
        if (!m_laas->tryLock(m_overtagelsesTid))
            return false;
    }
    Lyt();
    return true;
}

void CSingleInstanceGuard::Lyt()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a copy that died would block listening.
    QLocalServer::removeServer(m_navn);
    m_server->listen(m_navn);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            auto laes = [this, s] {
                if (s->bytesAvailable() <= 0 || !s->readAll().contains("aktiver"))
                    return;
                emit aktiveringOensket();
                const bool vist = !m_fremkald || m_fremkald();
                s->write(vist ? kVist : kIntetVindue);
                s->flush();
                if (!vist)
                    emit overdraget();
            };
            connect(s, &QLocalSocket::readyRead, this, laes);
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            laes();
        }
    });
}

CSingleInstanceGuard::Svar CSingleInstanceGuard::KaldFoersteKopi()
{
    // The first copy may still be starting; give it a moment to listen.
    QElapsedTimer tid;
    tid.start();
    while (tid.elapsed() < 3000) {
        QLocalSocket s;
        s.connectToServer(m_navn);
        if (s.waitForConnected(500)) {
            s.write(kBesked);
            s.waitForBytesWritten(1000);
            // Bringing a minimised window forward may take the window system a moment.
            QByteArray svar;
            while (!svar.contains('\n') && s.waitForReadyRead(5000))
                svar += s.readAll();
            svar += s.readAll();
            s.disconnectFromServer();
            if (svar == kIntetVindue)
                return Svar::IntetVindue;
            return svar.isEmpty() ? Svar::IntetSvar : Svar::Vist;
        }
        QThread::msleep(100);
    }
    return Svar::IntetSvar;
}
