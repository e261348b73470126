#pragma once

#include <string>

// The fonts of a report page: the report font, the title font two points larger, and the
// font of a report's table (its names, labels, column words and amounts alike), the report
// font unless the table's columns are too narrow for it.
enum class PageFont { Normal, Heading, Amount };

// Where report pages go: a printer, a PDF file, a text file or a recording. The page
// writer measures and draws through this interface only, in device units (pixels)
// measured from the top left corner of the paper.
class IPageDevice {
public:
    virtual ~IPageDevice() = default;

    // Chooses the face and the two point sizes; every measurement and drawing after it uses them.
    virtual void SetFonts(const std::string& face, int normalPoints, int headingPoints) = 0;
    // The size of the table font, in the same face; SetFonts makes it the report font's size.
    virtual void SetAmountPoints(int points) = 0;
    // Width of a UTF-8 text in the font.
    virtual int TextWidth(PageFont font, const std::string& text) = 0;
    // Height of one character cell (ascent plus descent) of the font.
    virtual int CharHeight(PageFont font) = 0;

    // Draws a UTF-8 text with the top of its character cell at y.
    virtual void DrawText(PageFont font, int x, int y, const std::string& text) = 0;
    // The same for a text set flush against a column's right edge `right` (x is where it
    // then starts). Only a device that keeps the report's columns (a spreadsheet) needs
    // the edge; the others draw the text at x.
    virtual void DrawRightAligned(PageFont font, int x, int y, int right, const std::string& text)
    {
        (void)right;
        DrawText(font, x, y, text);
    }
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;

    // The whole sheet, not only its printable part.
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;
    virtual int PageWidthMm() = 0;
    virtual int PageHeightMm() = 0;
    // Dots per inch.
    virtual int ResolutionX() = 0;
    virtual int ResolutionY() = 0;

    // Brackets the drawing of one output page.
    virtual void BeginPage() = 0;
    virtual void EndPage() = 0;
};
