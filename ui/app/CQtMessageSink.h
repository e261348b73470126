#pragma once

#include "base/IMessageSink.h"

class QMessageBox;

// Shows the core's messages and questions as message boxes over the active
// window: "Fejl", "Advarsel" or "Information" with their icons, Danish buttons.
class CQtMessageSink : public IMessageSink {
public:
    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override;
    Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons) override;

    // Widens a box so that its caption ("Slet hovedgruppe og undergrupper")
    // is not cut in the title bar.
    static void GivTitelPlads(QMessageBox& box);
};
