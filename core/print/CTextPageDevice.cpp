#include "print/CTextPageDevice.h"

#include "print/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
int FloorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

CTextPageDevice::CTextPageDevice(int widthMm, int heightMm, int dpi)
    : m_widthMm(widthMm), m_heightMm(heightMm), m_dpi(dpi > 0 ? dpi : 254)
{
    m_widthPx = static_cast<int>(m_widthMm * m_dpi / 25.4);
    m_heightPx = static_cast<int>(m_heightMm * m_dpi / 25.4);
    m_normal = MetricsFor(12);
    m_heading = MetricsFor(14);
    m_amount = m_normal;
}

CTextPageDevice::Metrics CTextPageDevice::MetricsFor(int points) const
{
    const double em = points * m_dpi / 72.0;
    Metrics m;
    m.charHeight = std::max(1, static_cast<int>(std::lround(em)));
    m.charWidth = std::max(1, static_cast<int>(std::lround(0.6 * em)));
    return m;
}

void CTextPageDevice::SetFonts(const std::string&, int normalPoints, int headingPoints)
{
    m_normal = MetricsFor(normalPoints);
    m_heading = MetricsFor(headingPoints);
    m_amount = m_normal;
}

// A table set smaller makes the grid finer: its cells are the table font's, so a table
// shows the same words on the grid as on paper.
void CTextPageDevice::SetAmountPoints(int points)
{
    m_amount = MetricsFor(points);
}

int CTextPageDevice::TextWidth(PageFont font, const std::string& text)
{
    return static_cast<int>(Utf8Length(text)) * Of(font).charWidth;
}

int CTextPageDevice::CharHeight(PageFont font)
{
    return Of(font).charHeight;
}

std::vector<CTextPageDevice::Item>& CTextPageDevice::Current()
{
    if (m_pages.empty())
        m_pages.emplace_back();
    return m_pages.back();
}

void CTextPageDevice::DrawText(PageFont, int x, int y, const std::string& text)
{
    Current().push_back({false, x, x, y, text});
}

// A line takes its row by where it would stand against a text: a line through the upper
// half of a text cell comes before that text, a line lower down after it.
void CTextPageDevice::DrawLine(int x1, int y1, int x2, int)
{
    Current().push_back({true, std::min(x1, x2), std::max(x1, x2), y1 - m_normal.charHeight / 2, {}});
}

void CTextPageDevice::BeginPage()
{
    m_pages.emplace_back();
}

std::string CTextPageDevice::Text() const
{
    std::string out;
    for (size_t p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            out += '\f';
        out += PageText(m_pages[p]);
    }
    return out;
}

// Rows follow the page from the top: a gap of a whole line height or more between two
// drawn y positions leaves blank rows, anything closer is the next row, so a sum line
// between two lines of text gets a row of its own.
std::string CTextPageDevice::PageText(const std::vector<Item>& items) const
{
    std::vector<const Item*> sorted;
    for (const Item& item : items)
        sorted.push_back(&item);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) { return a->y < b->y; });

    const Metrics& grid = m_amount.charWidth < m_normal.charWidth ? m_amount : m_normal;
    const int lineHeight = std::max(1, static_cast<int>(1.1 * grid.charHeight));
    const int cw = grid.charWidth;
    std::string out;
    bool first = true;
    int previousY = 0;
    size_t i = 0;
    while (i < sorted.size()) {
        const int y = sorted[i]->y;
        const int blanks = first ? y / lineHeight : (y - previousY) / lineHeight - 1;
        for (int b = 0; b < blanks; ++b)
            out += '\n';
        first = false;
        previousY = y;

        std::vector<std::string> cells;
        auto put = [&cells](int col, const std::string& ch) {
            if (col < 0)
                return;
            if (static_cast<int>(cells.size()) <= col)
                cells.resize(col + 1, " ");
            const bool control = ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20;
            cells[col] = control ? " " : ch;
        };
        std::vector<std::pair<int, const Item*>> texts;
        for (; i < sorted.size() && sorted[i]->y == y; ++i) {
            const Item& item = *sorted[i];
            if (item.line) {
                const int c1 = FloorDiv(item.x1, cw);
                const int c2 = std::max(c1 + 1, FloorDiv(item.x2, cw));
                for (int c = c1; c < c2; ++c)
                    put(c, "-");
            } else {
                texts.emplace_back(FloorDiv(item.x1, cw), &item);
            }
        }
        // Whole characters cannot stand closer than the page drew them, so a text that
        // would touch or cover the one before it moves right to keep one blank between
        // them: every amount of a row stays readable on its own.
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Blanks at either end of a text count as the blank between them.
        int ledig = std::numeric_limits<int>::min();
        for (const auto& [start, item] : texts) {
            const std::vector<size_t> starts = Utf8Starts(item->text);
            std::vector<std::string> tegn;
            for (size_t k = 0; k + 1 < starts.size(); ++k)
                tegn.push_back(item->text.substr(starts[k], starts[k + 1] - starts[k]));
            const auto synlig = [](const std::string& t) { return t != " "; };
            const auto foerste = std::find_if(tegn.begin(), tegn.end(), synlig);
            if (foerste == tegn.end())
                continue;
            const int indrykning = static_cast<int>(foerste - tegn.begin());
            const int sidste =
                static_cast<int>(std::find_if(tegn.rbegin(), tegn.rend(), synlig).base() - tegn.begin()) - 1;
            // The first text of a row has nothing before it to keep clear of.
            const int col = ledig == std::numeric_limits<int>::min() ? start : std::max(start, ledig - indrykning);
            for (size_t k = 0; k < tegn.size(); ++k)
                if (synlig(tegn[k]))
                    put(col + static_cast<int>(k), tegn[k]);
            ledig = col + sidste + 2;
        }
        while (!cells.empty() && cells.back() == " ")
            cells.pop_back();
        for (const std::string& c : cells)
            out += c;
        out += '\n';
    }
    return out;
}
