#pragma once

#include "print/PdfOplysninger.h"

// How a report's PDF is made: the paper's orientation, the archive form PDF/A-1b or the
// plain form, and what the file says of itself.
struct PdfValg {
    bool liggende = false;
    bool pdfa = false;
    PdfOplysninger oplysninger;
};
