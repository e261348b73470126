#pragma once

#include "base/IMessageSink.h"
#include "companies/CFirmaTabel.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// A benchmark shows nothing and answers every question with yes.
class StilleSink : public IMessageSink {
public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
    Answer Ask(MessageIcon, const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
};

// A fresh database with one company, in a folder of its own named after the
// benchmark and the process; the folder goes with everything in it afterwards.
class BenchMappe {
public:
    explicit BenchMappe(const std::string& navn) : m_dir("/tmp/kvedra-" + navn + "-bench-" + std::to_string(getpid()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        session = std::make_unique<CDbSession>(m_sink);
        CDatabaseStart::Start(*session, m_dir + "/ravnik.mdb", "", true);
        CFirmaTabel firma(*session);
        firmaid = firma.CreateNew();
    }
    ~BenchMappe()
    {
        session.reset();
        std::filesystem::remove_all(m_dir);
    }
    BenchMappe(const BenchMappe&) = delete;
    BenchMappe& operator=(const BenchMappe&) = delete;

    const std::string& Mappe() const { return m_dir; }
    IMessageSink& Sink() { return m_sink; }

    std::unique_ptr<CDbSession> session;
    long firmaid = -1;

private:
    std::string m_dir;
    StilleSink m_sink;
};
