#pragma once

#include "print/PageOp.h"

#include <string>
#include <vector>

// A report laid out once for the printer: what every page draws, in the printer's
// pixels, with the sheet and the fonts the layout was measured with. The preview draws
// its pages from this without running the report again. It fills page by page while the
// layout runs: a page in it is finished.
struct OptagneSider {
    std::vector<std::vector<PageOp>> sider;
    // The layout has come to the report's end: sider holds every page.
    bool faerdig = false;
    // The whole sheet in printer pixels, and the printer's dots per inch.
    int bredde = 0;
    int hoejde = 0;
    int dpiX = 0;
    int dpiY = 0;
    // The fonts as the layout left them.
    std::string skrift = "Arial";
    int normalPunkter = 12;
    int overskriftPunkter = 14;
    int tabelPunkter = 12;
};
