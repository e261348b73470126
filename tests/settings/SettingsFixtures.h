#pragma once

#include "support/TempDir.h"

#include <cctype>
#include <string>

// The settings file fixtures under tests/data/settings.
inline std::string SettingsFixturePath(const std::string& navn)
{
    return std::string(KVEDRA_TEST_DATA) + "/settings/" + navn;
}

inline std::string SettingsFixture(const std::string& navn)
{
    return ReadFile(SettingsFixturePath(navn));
}

// The bytes of an annotated hex source: hex digits in pairs, '#' to the end
// of the line is a comment.
inline std::string HexBytes(const std::string& kilde)
{
    std::string bytes;
    std::string ciffer;
    bool kommentar = false;
    for (char c : kilde) {
        if (c == '\n')
            kommentar = false;
        else if (c == '#')
            kommentar = true;
        if (kommentar || !std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        ciffer.push_back(c);
        if (ciffer.size() == 2) {
            bytes.push_back(static_cast<char>(std::stoi(ciffer, nullptr, 16)));
            ciffer.clear();
        }
    }
    return bytes;
}
