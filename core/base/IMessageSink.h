#pragma once

#include <string>

// How the core tells the user something or asks a question. The desktop program
// shows message boxes, the command-line tool writes to stderr, tests record.
enum class MessageIcon { None, Information, Warning, Error, Question };

enum class Answer { Ok, Cancel, Yes, No };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // A box with one OK button.
    virtual void Show(MessageIcon icon, const std::string& caption, const std::string& text) = 0;
    // A question; the default answer of a sink that cannot ask is its first button's.
    virtual Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text,
                       Buttons buttons) = 0;
};

// Caption conventions of the program's boxes.
inline constexpr const char* kCaptionFejl = "Fejl";
inline constexpr const char* kCaptionAdvarsel = "Advarsel";
inline constexpr const char* kCaptionInformation = "Information";
