#pragma once

#include "print/IPageDevice.h"

#include <string>

// One drawing operation of a page, as a recording keeps it.
struct PageOp {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    PageFont font = PageFont::Normal;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
    // A text set flush against the column edge x2 (DrawRightAligned).
    bool rightAligned = false;

    bool operator==(const PageOp&) const = default;
};
