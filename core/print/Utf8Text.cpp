#include "print/Utf8Text.h"

namespace {
// A stray continuation byte at the start still counts as a character of its own.
bool StartsCharacter(const std::string& text, size_t i)
{
    return i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}
} // namespace

std::vector<size_t> Utf8Starts(const std::string& text)
{
    std::vector<size_t> starts;
    starts.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text, i))
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

size_t Utf8Length(const std::string& text)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text, i))
            ++n;
    return n;
}
