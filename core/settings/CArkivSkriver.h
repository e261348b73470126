#pragma once

#include <cstdint>
#include <map>
#include <string>

// Writes the binary archive format settings.dat is written in (the
// counterpart of CArkivLaeser): little-endian integers, length-prefixed
// Windows-1252 strings, counts and object tags.
class CArkivSkriver {
public:
    void Byte(uint8_t v);
    void Word(uint16_t v);
    void Dword(uint32_t v);
    void Int32(int32_t v);
    // A boolean as an int32 0 or 1.
    void Bool(bool v);
    // A UTF-8 string, written in Windows-1252 with its length prefix.
    void Streng(const std::string& utf8);
    void Antal(uint32_t v);
    // The tag of a new object: its class in full the first time the class
    // occurs in the archive, a reference to the class after that.
    void NytObjekt(const char* klasse, uint16_t schema);

    const std::string& Data() const { return m_data; }

private:
    std::string m_data;
    std::map<std::string, uint32_t> m_klasser;
    uint32_t m_naesteIndeks = 1;
};
