#pragma once

#include <memory>

class QGuiApplication;

// Fonts and the PDF writer need a GUI application; without a display the offscreen
// platform serves. A command that writes PDF files keeps one of these while it does:
// it makes the application unless there is one, and keeps Qt's own notes (a missing
// XDG_RUNTIME_DIR, fonts it looked for) off stderr, so that only what stops Qt reaches
// the person running the tool.
class CliQtApp {
public:
    CliQtApp();
    ~CliQtApp();

private:
    std::unique_ptr<QGuiApplication> m_app;
};
