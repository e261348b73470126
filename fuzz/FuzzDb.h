#pragma once

#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// One database for the whole fuzzing run, in a folder of the process's own that
// goes when the run ends: made once, with one company whose id is firmaid.
class FuzzDb {
public:
    static FuzzDb& Get()
    {
        static FuzzDb db;
        return db;
    }
    CDbSession& Session() { return *m_session; }
    long firmaid = -1;

private:
    class StilleSink : public IMessageSink {
    public:
        void Show(MessageIcon, const std::string&, const std::string&) override {}
        Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
    };
    FuzzDb() : m_dir("/tmp/kvedra-fuzz-" + std::to_string(getpid()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_session = std::make_unique<CDbSession>(m_sink);
        if (!CDatabaseStart::Start(*m_session, m_dir + "/ravnik.mdb", "", true).ok)
            std::abort();
        firmaid = CFirmaTabel(*m_session).CreateNew();
    }
    ~FuzzDb()
    {
        m_session.reset();
        std::filesystem::remove_all(m_dir);
    }
    std::string m_dir;
    StilleSink m_sink;
    std::unique_ptr<CDbSession> m_session;
};
