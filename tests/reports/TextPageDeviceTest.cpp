/*
 * Checks that CTextPageDevice, which turns drawn texts into character rows, keeps a blank between
 * neighbouring texts on a row. A later text that would touch or cover an earlier one is moved
 * right rather than overwriting it, whatever the order of drawing. Row places each text at column
 * × 10 pixels on row 0 and returns the device's text.
 */
#include "print/CTextPageDevice.h"

#include <gtest/gtest.h>

namespace {
// A device of 10 pixels a character (12 pt at 100 dpi), every text on one row.
std::string Row(const std::vector<std::pair<int, std::string>>& texts)
{
    // A4 at 100 dpi; the check below makes sure a character is 10 pixels wide, so column numbers
    // map to pixels.
    CTextPageDevice d(210, 297, 100);
    EXPECT_EQ(d.TextWidth(PageFont::Normal, "x"), 10);
    for (const auto& [col, text] : texts)
        d.DrawText(PageFont::Normal, col * 10, 0, text);
    return d.Text();
}
} // namespace

TEST(TextPageDevice, EveryTextKeepsABlankBeforeTheNext)
{
    // The cases also show that a piece's own trailing blank counts as the gap ("4 " then
    // "Patent"). Leading blanks of a piece collapse to a single blank.
    const struct {
        const char* navn;
        std::vector<std::pair<int, std::string>> texts;
        std::string row;
    } cases[] = {
        {"apart", {{0, "12,00"}, {8, "3,00"}}, "12,00   3,00\n"},
        {"one blank", {{0, "12,00"}, {6, "3,00"}}, "12,00 3,00\n"},
        {"touching", {{0, "1.731.506,03"}, {12, "2.672,00"}}, "1.731.506,03 2.672,00\n"},
        {"covering", {{0, "ialt.........."}, {4, "16.000,00"}, {10, "0,00"}}, "ialt.......... 16.000,00 0,00\n"},
        {"blank of the piece itself", {{0, "4 "}, {2, "Patent"}}, "4 Patent\n"},
        {"leading blanks", {{0, "abc"}, {2, "  de"}}, "abc de\n"},
        {"drawn right to left", {{6, "3,00"}, {0, "12,00"}}, "12,00 3,00\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Row(c.texts), c.row) << c.navn;
}
