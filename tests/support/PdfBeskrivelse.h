#pragma once

#include <string>

// What a PDF file says of itself, as outside tools read it: pdfinfo's title, author and
// creator, whether its XMP metadata marks it PDF/A-1b (pdfaid:part 1, conformance B), and
// whether qpdf --check finds its structure sound.
struct PdfBeskrivelse {
    std::string titel;
    std::string forfatter;
    std::string program;
    bool pdfa = false;
    // qpdf's complaints, or why a tool could not read the file; empty when all is well.
    std::string fejl;
};

PdfBeskrivelse LaesPdfBeskrivelse(const std::string& sti);
