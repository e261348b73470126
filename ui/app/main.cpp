#include "CRavnikApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt sets the C library's numbers to the user's locale; the program reads
    // and writes numbers with "." and converts to the Danish comma itself.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("kvedra"));
    // No display name: on X11 Qt would append it to every window title, and the
    // main window's title is exactly "Kvedra 1.1".
    QApplication::setApplicationVersion(QStringLiteral("1.1"));

    // Qt's own texts (standard buttons, calendar, file dialogs) in Danish.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    QTranslator qtDansk;
    if (qtDansk.load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qtDansk.load(QStringLiteral("/usr/share/qt6/translations/qtbase_da.qm")))
        QApplication::installTranslator(&qtDansk);

    CRavnikApp ravnik;
    if (!ravnik.InitInstance())
        return ravnik.ExitCode();
    return app.exec();
}
