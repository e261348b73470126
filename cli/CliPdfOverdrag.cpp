#include "CliCommand.h"
#include "CliPdf.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// kvedra-cli: without Qt's GUI library, it hands the commands that write PDF
// files to kvedra-cli-pdf.

namespace {
// kvedra-cli-pdf beside this program (the build tree), or where the package
// installs it relative to this program's folder. Found from this program's own
// file, never from the search path or the working folder.
std::string PdfProgram()
{
    const std::string mappe = CliEgenMappe();
    for (const std::string& sti : {mappe + "kvedra-cli-pdf", mappe + KVEDRA_PDF_MAPPE "/kvedra-cli-pdf"})
        if (access(sti.c_str(), X_OK) == 0)
            return sti;
    return mappe + KVEDRA_PDF_MAPPE "/kvedra-cli-pdf";
}
} // namespace

std::string CliProgramMappe()
{
    return CliEgenMappe();
}

struct CliPdf::Qt {};

CliPdf::CliPdf() = default;

CliPdf::~CliPdf() = default;

int CliPdf::Skriv(const std::string&, const PdfValg&, const std::function<int(IPageDevice&)>&, std::string* fejl)
{
    // Not reached: a command that writes PDF files was handed over before it began.
    if (fejl)
        *fejl = "PDF-filer skrives af kvedra-cli-pdf.";
    return -1;
}

int CliOverdragPdf(const CliCommandInfo& kommando, const CliContext& ctx, char** argv)
{
    if (!kommando.skriverPdf || !kommando.skriverPdf(ctx))
        return -1;
    const std::string program = PdfProgram();
    std::fflush(stdout);
    std::fflush(stderr);
    execv(program.c_str(), argv);
    std::fprintf(stderr, "kvedra-cli: PDF-filer skrives af %s, som ikke kan startes: %s.\n", program.c_str(),
                 std::strerror(errno));
    return 1;
}
