#pragma once

#include <string>

// Conversion between the program's own UTF-8 text and the single-byte code
// pages of the files it shares with Windows programs: Windows-1252 (the
// settings file and the ANSI export) and the DOS code page 850 (the OEM
// export). The byte tables come from the C library's iconv.
class CTegnsaet {
public:
    enum class Tegnsaet { Windows1252, Dos850 };

    // UTF-8 to the code page; a character the code page lacks, and a byte
    // that is not valid UTF-8, is written as '?'.
    static std::string FraUtf8(const std::string& utf8, Tegnsaet tegnsaet);
    // The code page to UTF-8. The five byte values Windows-1252 leaves
    // undefined are read as the control characters with the same numbers, so
    // that a settings file read and written again keeps every byte.
    static std::string TilUtf8(const std::string& bytes, Tegnsaet tegnsaet);
    // UTF-16 (little-endian code units) to UTF-8; a lone surrogate becomes U+FFFD.
    static std::string Utf16TilUtf8(const std::u16string& utf16);
    // Re-encodes text already in one code page into another.
    static std::string Omkod(const std::string& bytes, Tegnsaet fra, Tegnsaet til);
};
