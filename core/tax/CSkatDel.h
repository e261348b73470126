#pragma once

#include <string>

// One entry of the tax page's choice of part: the main asset, or a sub-asset
// made by an acquisition, improvement or write-up ("1/3-2006 +25.000").
struct CSkatDel {
    std::string tekst;
    long aktivid = -1;
};
