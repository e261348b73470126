#pragma once

#include <string>
#include <sys/types.h>

// A fresh directory under /tmp, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Runs a shell command and returns its exit status; output goes to the files given.
int RunCommand(const std::string& command, std::string* out = nullptr, std::string* err = nullptr);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// A process id that no process has: a child that has ended and been waited for.
pid_t DoedProces();
