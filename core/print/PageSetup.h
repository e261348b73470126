#pragma once

#include <string>

// The user's print settings as the page writer needs them: report font and page margins.
struct PageSetup {
    std::string fontFace = "Arial";
    int fontPoints = 12;
    int topMm = 10;
    int bottomMm = 10;
    int leftMm = 10;
    int rightMm = 10;
};
