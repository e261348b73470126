#pragma once

#include <string>

// What a report's PDF file says of itself beside its pages, the same from the desktop
// program and the command line: the report's title with its period as the title, the
// company as the author and the program as the creator. Archive programs and file
// managers list the file by them.
struct PdfOplysninger {
    std::string titel;
    std::string forfatter;
    std::string program = "Kvedra";
};
