/*
 * Test helpers for files and processes. TempDir makes a unique directory with mkdtemp and removes
 * it with its contents on destruction. RunCommand sends a shell command's output into files in
 * such a directory and reads them back. DoedProces returns the id of a child that has already been
 * reaped.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

TempDir::TempDir()
{
    char tmpl[] = "/tmp/kvedra-test-XXXXXX";
    const char* p = mkdtemp(tmpl);
    // If mkdtemp fails, the path is /tmp itself, and the destructor then removes nothing.
    m_path = p ? p : "/tmp";
}

TempDir::~TempDir()
{
    std::error_code ec;
    if (m_path != "/tmp")
        std::filesystem::remove_all(m_path, ec);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

int RunCommand(const std::string& command, std::string* out, std::string* err)
{
    TempDir dir;
    // Output goes through files rather than pipes; they vanish with dir once they have been read.
    std::string full = command + " >" + dir.File("out") + " 2>" + dir.File("err");
    int status = std::system(full.c_str());
    if (out)
        *out = ReadFile(dir.File("out"));
    if (err)
        *err = ReadFile(dir.File("err"));
    // A command that did not exit normally, such as one killed by a signal, gives -1; otherwise
    // the result is its exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t DoedProces()
{
    // The child exits at once, and waitpid reaps it before its id is returned, so the id no longer
    // belongs to a running or unreaped child of this process.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}
