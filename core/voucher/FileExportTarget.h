#pragma once

#include "voucher/IExportTarget.h"

// The export written to a file on disk.
class FileExportTarget : public IExportTarget {
public:
    bool Exists(const std::string& sti) override;
    std::unique_ptr<IExportStream> Open(const std::string& sti, bool tilfoej) override;
};
