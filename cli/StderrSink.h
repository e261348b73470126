#pragma once

#include "base/IMessageSink.h"

// Messages of the core as lines on stderr; questions take the first button.
class StderrSink : public IMessageSink {
public:
    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override;
    Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons) override;
    int Count() const { return m_count; }

private:
    int m_count = 0;
};
