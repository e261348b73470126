#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Report texts are UTF-8; clipping and wrapping work on whole characters, so that
// "æ", "ø" and "å" are never cut in half.

// Byte offset of every character start, followed by the text's length.
std::vector<size_t> Utf8Starts(const std::string& text);
size_t Utf8Length(const std::string& text);
