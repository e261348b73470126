/*
 * Describes a PDF file by running pdfinfo for its title, author, creator and XMP metadata, then
 * qpdf --check for its structure. The fields and any error text are returned together in one
 * PdfBeskrivelse.
 */
#include "support/PdfBeskrivelse.h"

#include "support/TempDir.h"

#include <regex>

namespace {
// The value of a "Name:   value" line of pdfinfo.
std::string Felt(const std::string& info, const std::string& navn)
{
    std::smatch m;
    // The name goes into the pattern as it stands and must start a line. Group 2 is the rest of
    // that line, so "Title:   Report" yields "Report", and a missing field yields an empty string.
    if (!std::regex_search(info, m, std::regex("(^|\n)" + navn + ": *([^\n]*)")))
        return "";
    return m[2];
}
} // namespace

PdfBeskrivelse LaesPdfBeskrivelse(const std::string& sti)
{
    PdfBeskrivelse b;
    std::string info, meta, fejl;
    // If either pdfinfo call fails, the result holds only the error and no field is filled.
    if (RunCommand("pdfinfo -enc UTF-8 '" + sti + "'", &info, &fejl) != 0 ||
        RunCommand("pdfinfo -meta '" + sti + "'", &meta, &fejl) != 0) {
        b.fejl = "pdfinfo: " + fejl;
        return b;
    }
    b.titel = Felt(info, "Title");
    b.forfatter = Felt(info, "Author");
    b.program = Felt(info, "Creator");
    // The mark as an attribute or as an element.
    const auto mark = [&](const std::string& navn, const std::string& vaerdi) {
        return std::regex_search(meta, std::regex("pdfaid:" + navn + "=[\"']" + vaerdi + "[\"']")) ||
               std::regex_search(meta, std::regex("<pdfaid:" + navn + ">" + vaerdi + "</pdfaid:" + navn + ">"));
    };
    // The file counts as PDF/A only when both part 1 and conformance B are marked.
    b.pdfa = mark("part", "1") && mark("conformance", "B");
    std::string check;
    // qpdf's standard error is merged into check, so its complaints end up in fejl.
    if (RunCommand("qpdf --check '" + sti + "' 2>&1", &check) != 0)
        b.fejl = "qpdf --check: " + check;
    return b;
}
