/*
 * Connects the export to CUdFil. Open makes a CUdFil guarded by the protected files and wraps it
 * in a stream, and both keep the latest failure text in the target's m_aarsag. The stream holds a
 * reference to that string, so the target must outlive every stream it opens.
 */
#include "voucher/FileExportTarget.h"

#include "base/CUdFil.h"

#include <sys/stat.h>

namespace {
class FileExportStream : public IExportStream {
public:
    FileExportStream(std::unique_ptr<CUdFil> fil, std::string& aarsag) : m_fil(std::move(fil)), m_aarsag(aarsag) {}
    bool Write(std::string_view bytes) override { return Udfald(m_fil->Skriv(bytes)); }
    bool Close() override { return Udfald(m_fil->Afslut()); }

private:
    // Copies CUdFil's message into the shared reason on failure, and passes the result through.
    bool Udfald(bool ok)
    {
        if (!ok)
            m_aarsag = m_fil->Besked();
        return ok;
    }
    std::unique_ptr<CUdFil> m_fil;
    std::string& m_aarsag;
};
} // namespace

bool FileExportTarget::Exists(const std::string& sti)
{
    // A link to nothing counts: the question comes, and the refusal after it.
    struct stat st {};
    // lstat reports on the link itself rather than on what it points to.
    return ::lstat(sti.c_str(), &st) == 0;
}

std::unique_ptr<IExportStream> FileExportTarget::Open(const std::string& sti, bool tilfoej)
{
    auto fil = std::make_unique<CUdFil>(sti, m_beskyttede);
    // Cleared on each open, so a reason left from an earlier export is not shown again.
    m_aarsag.clear();
    if (!fil->Aabn(tilfoej)) {
        m_aarsag = fil->Besked();
        return nullptr;
    }
    return std::make_unique<FileExportStream>(std::move(fil), m_aarsag);
}
