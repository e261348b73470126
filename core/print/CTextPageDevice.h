#pragma once

#include "print/IPageDevice.h"

#include <string>
#include <vector>

// Renders report pages as plain text with fixed metrics: every character is 0.6 em
// wide, as on a typewriter, and a character cell is one point size high. Each text
// stands at the column of its x, or further right when it would touch or cover the text
// before it, so that a blank always parts two texts; each line is a run of "-", texts
// drawn at the same y share a row, and pages are separated by a form feed. A table set
// in a smaller font makes the cells of the whole grid that font's. Used for golden tests
// and by anyone who wants a report as text.
class CTextPageDevice : public IPageDevice {
public:
    // A sheet of widthMm x heightMm at dpi dots per inch (254 dpi makes 10 pixels a millimetre).
    explicit CTextPageDevice(int widthMm = 210, int heightMm = 297, int dpi = 254);

    // The pages drawn so far.
    std::string Text() const;
    int PagesDrawn() const { return static_cast<int>(m_pages.size()); }

    void SetFonts(const std::string& face, int normalPoints, int headingPoints) override;
    void SetAmountPoints(int points) override;
    int TextWidth(PageFont font, const std::string& text) override;
    int CharHeight(PageFont font) override;
    void DrawText(PageFont font, int x, int y, const std::string& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    int PageWidth() override { return m_widthPx; }
    int PageHeight() override { return m_heightPx; }
    int PageWidthMm() override { return m_widthMm; }
    int PageHeightMm() override { return m_heightMm; }
    int ResolutionX() override { return m_dpi; }
    int ResolutionY() override { return m_dpi; }
    void BeginPage() override;
    void EndPage() override {}

private:
    struct Item {
        bool line = false;
        int x1 = 0;
        int x2 = 0;
        int y = 0;
        std::string text;
    };
    struct Metrics {
        int charWidth = 1;
        int charHeight = 1;
    };

    Metrics MetricsFor(int points) const;
    const Metrics& Of(PageFont font) const
    {
        return font == PageFont::Heading ? m_heading : font == PageFont::Amount ? m_amount : m_normal;
    }
    std::vector<Item>& Current();
    std::string PageText(const std::vector<Item>& items) const;

    int m_widthMm;
    int m_heightMm;
    int m_dpi;
    int m_widthPx;
    int m_heightPx;
    Metrics m_normal;
    Metrics m_heading;
    Metrics m_amount;
    std::vector<std::vector<Item>> m_pages;
};
