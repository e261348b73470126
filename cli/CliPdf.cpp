#include "CliPdf.h"

#include "CliQt.h"
#include "RenderReport.h"

#include <unistd.h>

// kvedra-cli-pdf: writes the PDF files itself.

std::string CliProgramMappe()
{
    const std::string mappe = CliEgenMappe();
    // Installed, this program lies apart from kvedra-cli; in the build tree beside it.
    const std::string installeret = mappe + KVEDRA_BIN_FRA_PDF "/";
    if (access((mappe + "kvedra-cli").c_str(), X_OK) != 0 && access((installeret + "kvedra-cli").c_str(), X_OK) == 0)
        return installeret;
    return mappe;
}

struct CliPdf::Qt {
    CliQtApp app;
};

CliPdf::CliPdf() : m_qt(std::make_unique<Qt>()) {}

CliPdf::~CliPdf() = default;

int CliPdf::Skriv(const std::string& sti, const PdfValg& valg, const std::function<int(IPageDevice&)>& job,
                  std::string* fejl)
{
    return RenderReportPdf(sti, valg, job, fejl);
}

int CliOverdragPdf(const CliCommandInfo&, const CliContext&, char**)
{
    return -1;
}
