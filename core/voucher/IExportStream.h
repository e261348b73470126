#pragma once

#include <string_view>

// An open export file (or whatever stands in for one): takes bytes in order.
class IExportStream {
public:
    virtual ~IExportStream() = default;
    // False when the bytes could not all be written.
    virtual bool Write(std::string_view bytes) = 0;
    // Ends the file; false when its last bytes could not be written.
    virtual bool Close() = 0;
};
