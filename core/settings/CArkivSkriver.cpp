/*
 * Builds the bytes of a binary archive in memory: every writer appends to m_data, integers go out
 * least significant byte first, and string lengths and counts get prefixes that only grow for
 * large values. NytObjekt remembers class names and keeps a running index, so a class already
 * written becomes a back-reference.
 */
#include "settings/CArkivSkriver.h"

#include "settings/CTegnsaet.h"

#include <cstring>

void CArkivSkriver::Byte(uint8_t v)
{
    m_data.push_back(static_cast<char>(v));
}

void CArkivSkriver::Word(uint16_t v)
{
    Byte(static_cast<uint8_t>(v & 0xFF));
    Byte(static_cast<uint8_t>(v >> 8));
}

void CArkivSkriver::Dword(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void CArkivSkriver::Int32(int32_t v)
{
    Dword(static_cast<uint32_t>(v));
}

void CArkivSkriver::Bool(bool v)
{
    Int32(v ? 1 : 0);
}

void CArkivSkriver::Streng(const std::string& utf8)
{
    const std::string bytes = CTegnsaet::FraUtf8(utf8, CTegnsaet::Tegnsaet::Windows1252);
    const size_t n = bytes.size();
    // The prefix counts bytes after conversion: under 255 it is one byte, 300 bytes gives FF 2C
    // 01, and from 0xFFFE on it is FF FF FF followed by four bytes.
    if (n < 0xFF) {
        Byte(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        Byte(0xFF);
        Word(static_cast<uint16_t>(n));
    } else {
        Byte(0xFF);
        Word(0xFFFF);
        Dword(static_cast<uint32_t>(n));
    }
    m_data += bytes;
}

void CArkivSkriver::Antal(uint32_t v)
{
    if (v < 0xFFFF) {
        Word(static_cast<uint16_t>(v));
    } else {
        Word(0xFFFF);
        Dword(v);
    }
}

void CArkivSkriver::NytObjekt(const char* klasse, uint16_t schema)
{
    auto it = m_klasser.find(klasse);
    if (it == m_klasser.end()) {
        const size_t laengde = std::strlen(klasse);
        Word(0xFFFF);
        Word(schema);
        Word(static_cast<uint16_t>(laengde));
        m_data.append(klasse, laengde);
        // A new class uses two indices and a repeat uses one: the first call files the class as 1
        // and leaves the counter at 3, so the next call for it writes 0x8001.
        m_klasser.emplace(klasse, m_naesteIndeks++);
    } else if (it->second < 0x7FFF) {
        Word(static_cast<uint16_t>(0x8000 | it->second));
    } else {
        Word(0x7FFF);
        Dword(0x80000000u | it->second);
    }
    ++m_naesteIndeks;
}
