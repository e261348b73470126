#include "voucher/FileExportTarget.h"

#include <cstdio>
#include <filesystem>

namespace {
class FileExportStream : public IExportStream {
public:
    explicit FileExportStream(std::FILE* f) : m_fil(f) {}
    ~FileExportStream() override
    {
        if (m_fil)
            std::fclose(m_fil);
    }
    bool Write(std::string_view bytes) override
    {
        return m_fil && std::fwrite(bytes.data(), 1, bytes.size(), m_fil) == bytes.size();
    }
    bool Close() override
    {
        if (!m_fil)
            return false;
        const bool ok = std::ferror(m_fil) == 0;
        const bool lukket = std::fclose(m_fil) == 0;
        m_fil = nullptr;
        return ok && lukket;
    }

private:
    std::FILE* m_fil;
};
} // namespace

bool FileExportTarget::Exists(const std::string& sti)
{
    std::error_code ec;
    return std::filesystem::exists(sti, ec);
}

std::unique_ptr<IExportStream> FileExportTarget::Open(const std::string& sti, bool tilfoej)
{
    std::FILE* f = std::fopen(sti.c_str(), tilfoej ? "ab" : "wb");
    if (!f)
        return nullptr;
    return std::make_unique<FileExportStream>(f);
}
