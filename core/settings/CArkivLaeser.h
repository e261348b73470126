#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the binary archive format settings.dat is written in: little-endian
// integers, length-prefixed Windows-1252 strings, counts and object tags whose
// class and object indices share one numbering. Every read returns false when
// the data ends before the value does, or the value makes no sense; the
// reader never reads past the end of its buffer.
class CArkivLaeser {
public:
    explicit CArkivLaeser(std::string_view data) : m_data(data) {}

    bool Byte(uint8_t& v);
    bool Word(uint16_t& v);
    bool Dword(uint32_t& v);
    bool Int32(int32_t& v);
    // A boolean stored as an int32; true when not 0.
    bool Bool(bool& v);
    // A string, returned as UTF-8.
    bool Streng(std::string& v);
    // The element count of an array.
    bool Antal(uint32_t& v);

    // What an object tag announces.
    enum class Objekt {
        Nyt,       // a new object of the expected class follows; its data comes next
        Tidligere, // a reference to an object read before (index in `indeks`)
        Null,      // no object
        Slut,      // the data ended inside the tag
        Fejl       // the tag names an unknown class or index
    };
    // Reads an object tag and, for a new object, its class; the class must be
    // `klasse`. A new object gets the next index of the archive in `indeks`.
    Objekt LaesObjekt(const char* klasse, uint32_t& indeks);

    size_t Position() const { return m_pos; }
    size_t Rest() const { return m_data.size() - m_pos; }

private:
    bool Bytes(size_t n, std::string& v);
    bool Laengde(uint32_t& laengde, bool* unicode);

    std::string_view m_data;
    size_t m_pos = 0;
    // Archive index -> class name; objects hold an empty name. Index 0 is null.
    std::vector<std::string> m_indeks{std::string()};
    std::vector<bool> m_erKlasse{false};
};
