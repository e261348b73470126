#pragma once

#include "voucher/IExportTarget.h"

#include <vector>

// The export written to a file on disk, as every output file is (CUdFil): the earlier
// file stays whole until the new one is complete on the disk, also when lines are added
// after it; a target that is not a regular file, or one of the protected files (the
// database's own), is never touched.
class FileExportTarget : public IExportTarget {
public:
    explicit FileExportTarget(std::vector<std::string> beskyttede = {}) : m_beskyttede(std::move(beskyttede)) {}
    bool Exists(const std::string& sti) override;
    std::unique_ptr<IExportStream> Open(const std::string& sti, bool tilfoej) override;
    std::string Aarsag() const override { return m_aarsag; }

private:
    std::vector<std::string> m_beskyttede;
    std::string m_aarsag;
};
