/*
 * Chooses the folder the program's files live in. Find starts from the executable's folder and
 * switches to the user's data folder, creating it, when the program folder lies under a system
 * root or a trial file cannot be made there. Every stored path ends in "/", so Fil can append a
 * file name directly and UdenSkraastreg only chops one character.
 */
#include "CModulKatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString MedSkraastreg(QString s)
{
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}
} // namespace

bool CModulKatalog::KanSkrives(const QString& katalog)
{
    // The folder's permission bits do not tell about read-only mounts; try it.
    QTemporaryFile proeve(MedSkraastreg(katalog) + QStringLiteral(".kvedra-XXXXXX"));
    return proeve.open();
}

bool CModulKatalog::ErSystemKatalog(const QString& katalog)
{
    // cleanPath runs first, so "/usr/../home/x" becomes "/home/x/" and does not match. The added
    // slash lets "/usr" match "/usr/" while "/usrx" does not.
    const QString k = MedSkraastreg(QDir::cleanPath(katalog));
    for (const char* rod : {"/usr/", "/opt/", "/bin/", "/sbin/"})
        if (k.startsWith(QLatin1String(rod)))
            return true;
    return false;
}

CModulKatalog CModulKatalog::Find(const QString& program, const QString& bruger)
{
    CModulKatalog k;
    k.programKatalog = MedSkraastreg(program);
    k.sti = k.programKatalog;
    // ErSystemKatalog is checked first, so no trial file is attempted in a system folder. With an
    // empty user folder, the program folder is kept either way.
    if ((ErSystemKatalog(k.programKatalog) || !KanSkrives(k.programKatalog)) && !bruger.isEmpty()) {
        QDir().mkpath(bruger);
        k.sti = MedSkraastreg(bruger);
        k.brugerKatalog = true;
    }
    return k;
}

CModulKatalog CModulKatalog::Find()
{
    return Find(QCoreApplication::applicationDirPath(),
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString CModulKatalog::UdenSkraastreg() const
{
    QString s = sti;
    // The size check keeps the root "/" from being chopped to an empty string.
    if (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

std::string CModulKatalog::Fil(const char* navn) const
{
    return (sti + QString::fromUtf8(navn)).toStdString();
}
