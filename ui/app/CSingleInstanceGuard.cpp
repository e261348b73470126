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
}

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
        KaldFoersteKopi();
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a copy that died would block listening.
    QLocalServer::removeServer(m_navn);
    m_server->listen(m_navn);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            auto laes = [this, s] {
                if (s->bytesAvailable() > 0 && s->readAll().contains("aktiver"))
                    emit aktiveringOensket();
            };
            connect(s, &QLocalSocket::readyRead, this, laes);
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            laes();
        }
    });
    return true;
}

bool CSingleInstanceGuard::KaldFoersteKopi()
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
            s.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}
