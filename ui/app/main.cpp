#include "CRavnikApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Brug: kvedra [--help] [--version]\n\n"
                        "Kvedra, anlægskartotek: aktiver, driftsmæssig og skattemæssig afskrivning og udskrifter.\n"
                        "Databasen ravnik.mdb og indstillingerne settings.dat ligger i programmets mappe, eller i\n"
                        "brugerens datamappe (~/.local/share/kvedra), når programmet er installeret eller dets\n"
                        "mappe ikke kan skrives i. \"Opsætning -> Datafiler...\" viser hvor.\n\n"
                        "  --help      denne hjælp\n"
                        "  --version   programmets version\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kvedra 1.1\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    // Qt sets the C library's numbers to the user's locale; the program reads
    // and writes numbers with "." and converts to the Danish comma itself.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("kvedra"));
    // The desktop entry's name (dist/dk.kvedra.kvedra.desktop), so that the desktop
    // ties the running windows to the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.kvedra.kvedra"));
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
