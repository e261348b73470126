// settings.dat from any bytes: the reader never reads past its data, never
// asks for unbounded memory, and what it read is written and read back alike.
#include "settings/CSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSettings s;
    s.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size));

    // The text written may differ from the file read (other character set,
    // other object numbering), but once written it reads back to itself.
    const std::string gemt = s.SaveBytes();
    if (gemt.size() > CSettings::kMaksFilStoerrelse)
        return 0;
    CSettings igen;
    if (igen.LoadBytes(gemt).status != CSettings::Laesning::Status::Fuld)
        std::abort();
    if (igen.SaveBytes() != gemt)
        std::abort();
    return 0;
}
