#pragma once

#include "PdfValg.h"
#include "print/IPageDevice.h"

#include <functional>
#include <memory>
#include <string>

struct CliCommandInfo;
struct CliContext;

// The PDF files of a command. They are written by kvedra-cli-pdf alone: loading
// Qt's GUI library (fonts, the PDF writer) and the dozens of libraries it pulls
// in takes a program longer than many commands take to run, so kvedra-cli does
// without it and hands a command that writes PDF files, before it begins, to
// kvedra-cli-pdf, which is the same program with the library.
class CliPdf {
public:
    // Makes Qt ready to paint for as long as this lives.
    CliPdf();
    ~CliPdf();
    CliPdf(const CliPdf&) = delete;
    CliPdf& operator=(const CliPdf&) = delete;

    // Writes what the job prints on a device as an A4 PDF file, as every output
    // file is written: the page count, or -1 with the reason in fejl.
    int Skriv(const std::string& sti, const PdfValg& valg, const std::function<int(IPageDevice&)>& job,
              std::string* fejl);

private:
    // What makes Qt ready to paint, in kvedra-cli-pdf.
    struct Qt;
    std::unique_ptr<Qt> m_qt;
};

// This program's own folder (from its file, never from the search path or the
// working folder), with a slash at the end; "" when unknown.
std::string CliEgenMappe();

// The folder of kvedra-cli, beside and below which its files are installed
// (the tax limits in ../share/kvedra): kvedra-cli-pdf, installed elsewhere,
// answers with the folder of the kvedra-cli it belongs to.
std::string CliProgramMappe();

// Hands the command to kvedra-cli-pdf when it writes PDF files and this
// program cannot. Returns only when it did not: -1 when the command runs here,
// otherwise the exit status of a hand-over that failed (said on stderr).
int CliOverdragPdf(const CliCommandInfo& kommando, const CliContext& ctx, char** argv);
