/*
 * Shows core messages on stderr, one line each, and counts every message in m_count; Ask prints
 * the question the same way and answers without reading input.
 */
#include "StderrSink.h"

#include <cstdio>

void StderrSink::Show(MessageIcon icon, const std::string& caption, const std::string& text)
{
    ++m_count;
    // The None icon prints the text alone; a caption that is not empty replaces the kind label.
    const char* kind = icon == MessageIcon::Warning ? "Advarsel"
                       : icon == MessageIcon::Error ? "Fejl"
                                                    : "Information";
    if (icon == MessageIcon::None)
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", caption.empty() ? kind : caption.c_str(), text.c_str());
}

Answer StderrSink::Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons)
{
    Show(icon, caption, text);
    // Answers Ok for the Ok and OkCancel button sets and Yes for every other set.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}
