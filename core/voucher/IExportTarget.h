#pragma once

#include "voucher/IExportStream.h"

#include <memory>
#include <string>

// Where the bookkeeping export goes: the file system, or memory in tests.
class IExportTarget {
public:
    virtual ~IExportTarget() = default;
    virtual bool Exists(const std::string& sti) = 0;
    // Opens the file for writing, emptied (or created) when `tilfoej` is
    // false, kept with writing after its end when true; nullptr when it
    // cannot be created, opened or positioned.
    virtual std::unique_ptr<IExportStream> Open(const std::string& sti, bool tilfoej) = 0;
    // Why the last Open, Write or Close failed, in Danish naming the file; "" when there is
    // nothing more to say than that it failed.
    virtual std::string Aarsag() const { return {}; }
};
