/*
 * Reads a whole import file into memory after refusing anything that is not a regular file or is
 * over kMaksImportBytes, giving the reason in Danish together with the path.
 */
#include "import/ImportFil.h"

#include "base/CUdFil.h"
#include "base/FeltGraenser.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Owns the descriptor, so each early return closes it.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

bool LaesImportFil(const std::string& sti, std::string& bytes, std::string& fejl)
{
    bytes.clear();
    // Not blocking: opening a named pipe must not wait for a writer before the
    // file is seen to be no regular file.
    Fd f;
    f.fd = ::open(sti.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (f.fd < 0) {
        fejl = "kan ikke læse " + sti + " (" + SystemAarsag(errno) + ").";
        return false;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        fejl = "kan ikke læse " + sti + " (" + SystemAarsag(errno) + ").";
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        fejl = "kan ikke læse " + sti + " (det er en mappe, ikke en fil).";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fejl = sti + " er ikke en almindelig fil (men f.eks. en enhed eller en navngiven pipe); kun en fil kan "
                     "indlæses.";
        return false;
    }
    // The limit is shown in whole megabytes, by integer division.
    const std::string graense = std::to_string(kMaksImportBytes / (1024 * 1024)) + " MB";
    if (static_cast<std::uintmax_t>(st.st_size) > kMaksImportBytes) {
        fejl = sti + " er større end " + graense + "; del aktiverne i flere filer.";
        return false;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t laest = 0;
    for (;;) {
        // Room beyond the size the file had, to see whether it grew meanwhile.
        if (laest == bytes.size()) {
            // Once the buffer is full it grows by up to 65536 bytes, but never beyond one byte
            // over the limit. A 10-byte file reads 10 bytes, grows to 65546, and the next read
            // returns 0. A file that grew past the limit fills kMaksImportBytes + 1 bytes and
            // stops the loop.
            if (bytes.size() > kMaksImportBytes)
                break;
            bytes.resize(std::min<size_t>(kMaksImportBytes + 1, bytes.size() + 65536));
        }
        const ssize_t n = ::read(f.fd, bytes.data() + laest, bytes.size() - laest);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fejl = "kan ikke læse " + sti + " (" + SystemAarsag(errno) + ").";
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        laest += static_cast<size_t>(n);
    }
    bytes.resize(laest);
    // Catches a file that grew between fstat and the reads.
    if (laest > kMaksImportBytes) {
        fejl = sti + " er større end " + graense + "; del aktiverne i flere filer.";
        bytes.clear();
        return false;
    }
    return true;
}
