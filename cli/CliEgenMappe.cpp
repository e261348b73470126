/*
 * Reads the /proc/self/exe link, which readlink leaves unterminated, and keeps it up to the last
 * slash.
 */
#include "CliPdf.h"

#include <unistd.h>

#include <climits>

std::string CliEgenMappe()
{
    char selv[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", selv, sizeof selv - 1);
    if (n <= 0)
        return "";
    std::string mappe(selv, static_cast<size_t>(n));
    return mappe.erase(mappe.rfind('/') + 1);
}
