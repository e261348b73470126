#pragma once

#include "voucher/IExportTarget.h"
#include "voucher/IFilFindesValg.h"

#include <map>
#include <optional>
#include <string>

// Export files kept in memory. A stream can be made to fail after a number
// of bytes (the bytes before the failure stay), or not to open at all.
class MemoryExportTarget : public IExportTarget {
public:
    std::map<std::string, std::string> filer;
    std::optional<size_t> fejlEfter; // write fails once this many bytes are in the file
    bool kanIkkeAabne = false;
    bool lukFejler = false;

    bool Exists(const std::string& sti) override { return filer.count(sti) > 0; }

    std::unique_ptr<IExportStream> Open(const std::string& sti, bool tilfoej) override
    {
        if (kanIkkeAabne)
            return nullptr;
        std::string& fil = filer[sti];
        if (!tilfoej)
            fil.clear();
        return std::make_unique<Stream>(*this, fil);
    }

private:
    class Stream : public IExportStream {
    public:
        Stream(MemoryExportTarget& maal, std::string& fil) : m_maal(maal), m_fil(fil) {}
        bool Write(std::string_view bytes) override
        {
            for (char c : bytes) {
                if (m_maal.fejlEfter && m_skrevet >= *m_maal.fejlEfter)
                    return false;
                m_fil.push_back(c);
                ++m_skrevet;
            }
            return true;
        }
        bool Close() override { return !m_maal.lukFejler; }

    private:
        MemoryExportTarget& m_maal;
        std::string& m_fil;
        size_t m_skrevet = 0;
    };
};

// Answers "the file exists" with a set answer and counts the questions.
class TaeltFilFindesValg : public IFilFindesValg {
public:
    explicit TaeltFilFindesValg(FilFindesSvar svar) : svar(svar) {}
    FilFindesSvar Vaelg(const std::string&) override
    {
        ++spurgt;
        return svar;
    }
    FilFindesSvar svar;
    int spurgt = 0;
};
