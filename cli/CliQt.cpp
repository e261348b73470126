/*
 * Makes an offscreen QGuiApplication unless one already exists, and installs a handler that passes
 * only critical and fatal Qt messages to stderr.
 */
#include "CliQt.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
void QtMeddelelse(QtMsgType type, const QMessageLogContext&, const QString& tekst)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kvedra-cli: %s\n", tekst.toLocal8Bit().constData());
}
} // namespace

CliQtApp::CliQtApp()
{
    // These are static because Qt requires argc and argv to stay valid for as long as the
    // application lives.
    static int argc = 3;
    static char navn[] = "kvedra-cli", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {navn, platform, offscreen, nullptr};
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(QtMeddelelse);
    m_app = std::make_unique<QGuiApplication>(argc, argv);
}

CliQtApp::~CliQtApp() = default;
