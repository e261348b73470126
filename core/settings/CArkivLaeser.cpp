/*
 * Reads values one at a time from a byte buffer, moving a single position forward; each reader
 * checks the remaining bytes first, so a short buffer gives false instead of a read past the end.
 * Strings and object tags build on the integer readers. LaesObjekt keeps one table of class names
 * and object slots so later tags can refer back by index; tags must therefore be read in archive
 * order by one reader.
 */
#include "settings/CArkivLaeser.h"

#include "settings/CTegnsaet.h"

namespace {
constexpr uint16_t kNyKlasse = 0xFFFF;
constexpr uint16_t kKlasseBit = 0x8000;
constexpr uint16_t kStortObjekt = 0x7FFF;
constexpr uint32_t kStorKlasseBit = 0x80000000;
// Longest class name the archive accepts.
constexpr uint16_t kMaksKlassenavn = 63;
} // namespace

bool CArkivLaeser::Bytes(size_t n, std::string& v)
{
    // Checked against Rest rather than by adding n to the position, so a very large n cannot
    // overflow the sum.
    if (n > Rest())
        return false;
    v.assign(m_data.substr(m_pos, n));
    m_pos += n;
    return true;
}

bool CArkivLaeser::Byte(uint8_t& v)
{
    if (Rest() < 1)
        return false;
    v = static_cast<uint8_t>(m_data[m_pos++]);
    return true;
}

bool CArkivLaeser::Word(uint16_t& v)
{
    if (Rest() < 2)
        return false;
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    v = static_cast<uint16_t>(static_cast<uint8_t>(m_data[m_pos]) | (static_cast<uint8_t>(m_data[m_pos + 1]) << 8));
    m_pos += 2;
    return true;
}

bool CArkivLaeser::Dword(uint32_t& v)
{
    if (Rest() < 4)
        return false;
    v = 0;
    // Starts from the last byte and shifts down, so the first byte ends lowest, as in Word.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(m_data[m_pos + i]);
    m_pos += 4;
    return true;
}

bool CArkivLaeser::Int32(int32_t& v)
{
    uint32_t u = 0;
    if (!Dword(u))
        return false;
    // The bit pattern is taken as it is, so 0xFFFFFFFF gives -1.
    v = static_cast<int32_t>(u);
    return true;
}

bool CArkivLaeser::Bool(bool& v)
{
    int32_t i = 0;
    if (!Int32(i))
        return false;
    v = i != 0;
    return true;
}

// The length prefix: one byte below 255, else 0xFF and a 16-bit length below
// 0xFFFF, else 0xFF 0xFFFF and a 32-bit length. With `unicode` given, the
// 16-bit value 0xFFFE marks a string in UTF-16 instead of a length.
bool CArkivLaeser::Laengde(uint32_t& laengde, bool* unicode)
{
    uint8_t b = 0;
    if (!Byte(b))
        return false;
    if (b < 0xFF) {
        laengde = b;
        return true;
    }
    uint16_t w = 0;
    if (!Word(w))
        return false;
    if (unicode && w == 0xFFFE) {
        *unicode = true;
        // After the UTF-16 mark the length prefix follows again, read without the mark, so a
        // second 0xFFFE there is taken as a length.
        return Laengde(laengde, nullptr);
    }
    if (w < 0xFFFF) {
        laengde = w;
        return true;
    }
    return Dword(laengde);
}

// A UTF-16 string is never written by this program, but the archive format
// has it, so it is read.
bool CArkivLaeser::Streng(std::string& v)
{
    const size_t start = m_pos;
    uint32_t laengde = 0;
    bool unicode = false;
    if (!Laengde(laengde, &unicode)) {
        // On any failure the position goes back to before the string, so nothing of it counts as
        // read.
        m_pos = start;
        return false;
    }
    std::string bytes;
    // A UTF-16 length counts 16-bit units, so twice as many bytes are taken.
    if (!Bytes(static_cast<size_t>(laengde) * (unicode ? 2 : 1), bytes)) {
        m_pos = start;
        return false;
    }
    if (unicode) {
        std::u16string u16(laengde, u'\0');
        for (size_t i = 0; i < laengde; ++i)
            u16[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                           (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
        v = CTegnsaet::Utf16TilUtf8(u16);
    } else {
        v = CTegnsaet::TilUtf8(bytes, CTegnsaet::Tegnsaet::Windows1252);
    }
    return true;
}

bool CArkivLaeser::Antal(uint32_t& v)
{
    uint16_t w = 0;
    if (!Word(w))
        return false;
    if (w < 0xFFFF) {
        v = w;
        return true;
    }
    return Dword(v);
}

CArkivLaeser::Objekt CArkivLaeser::LaesObjekt(const char* klasse, uint32_t& indeks)
{
    uint16_t tag = 0;
    if (!Word(tag))
        return Objekt::Slut;
    uint32_t objTag = 0;
    if (tag == kStortObjekt) {
        if (!Dword(objTag))
            return Objekt::Slut;
    } else {
        // The class bit moves to the top of 32 bits: tag 0x8003 becomes 0x80000003, class index 3.
        objTag = (static_cast<uint32_t>(tag & kKlasseBit) << 16) | (tag & ~kKlasseBit);
    }

    if (!(objTag & kStorKlasseBit)) {
        // A reference to an object read earlier, or the null object.
        if (objTag == 0)
            return Objekt::Null;
        // A back reference must name a slot already given to an object, never a class.
        if (objTag >= m_indeks.size() || m_erKlasse[objTag])
            return Objekt::Fejl;
        indeks = objTag;
        return Objekt::Tidligere;
    }

    std::string navn;
    if (tag == kNyKlasse) {
        // The schema is read to get past it and is not checked.
        uint16_t schema = 0, laengde = 0;
        if (!Word(schema) || !Word(laengde))
            return Objekt::Slut;
        if (laengde > kMaksKlassenavn)
            return Objekt::Fejl;
        if (!Bytes(laengde, navn))
            return Objekt::Slut;
        // A new class takes the next index before its object does: in a fresh reader the class
        // gets 1 and the object 2.
        m_indeks.push_back(navn);
        m_erKlasse.push_back(true);
    } else {
        const uint32_t klasseIndeks = objTag & ~kStorKlasseBit;
        if (klasseIndeks == 0 || klasseIndeks >= m_indeks.size() || !m_erKlasse[klasseIndeks])
            return Objekt::Fejl;
        navn = m_indeks[klasseIndeks];
    }
    // Names are compared exactly, so an unexpected class is an error even when it is known.
    if (navn != klasse)
        return Objekt::Fejl;
    indeks = static_cast<uint32_t>(m_indeks.size());
    // An object slot holds an empty name and is marked as no class, which lets later back
    // references to it pass.
    m_indeks.emplace_back();
    m_erKlasse.push_back(false);
    return Objekt::Nyt;
}
