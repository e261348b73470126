/*
 * Records drawing calls as operations per page while passing fonts and every measurement on to the
 * wrapped device, so layout matches what that device would produce. Drawings go to the current
 * page, which SelectPage chooses or BeginPage appends. A drawing made before either of them lands
 * on page 1. Replay later sends one page's operations to any device in the order they were
 * recorded.
 */
#include "print/CPageRecorder.h"

CPageRecorder::CPageRecorder(IPageDevice& measure) : m_measure(measure) {}

void CPageRecorder::SelectPage(int page)
{
    if (page < 1)
        page = 1;
    if (static_cast<int>(m_pages.size()) < page)
        m_pages.resize(page);
    m_current = page;
}

void CPageRecorder::SetPageCount(int count)
{
    m_pages.resize(count > 0 ? count : 0);
    // A current page cut off by the resize is dropped, so the next drawing goes to page 1 through
    // Current.
    if (m_current > count)
        m_current = 0;
}

void CPageRecorder::Replay(int page, IPageDevice& out) const
{
    for (const PageOp& op : Page(page)) {
        // Text operations keep their right edge in x2; only right-aligned ones pass it on, and
        // plain text is drawn from x1 alone.
        if (op.kind == PageOp::Kind::Text && op.rightAligned)
            out.DrawRightAligned(op.font, op.x1, op.y1, op.x2, op.text);
        else if (op.kind == PageOp::Kind::Text)
            out.DrawText(op.font, op.x1, op.y1, op.text);
        else
            out.DrawLine(op.x1, op.y1, op.x2, op.y2);
    }
}

std::vector<PageOp>& CPageRecorder::Current()
{
    if (m_current == 0)
        SelectPage(1);
    return m_pages[m_current - 1];
}

void CPageRecorder::SetFonts(const std::string& face, int normalPoints, int headingPoints)
{
    m_measure.SetFonts(face, normalPoints, headingPoints);
}

void CPageRecorder::SetAmountPoints(int points)
{
    m_measure.SetAmountPoints(points);
}

int CPageRecorder::TextWidth(PageFont font, const std::string& text)
{
    return m_measure.TextWidth(font, text);
}

int CPageRecorder::CharHeight(PageFont font)
{
    return m_measure.CharHeight(font);
}

void CPageRecorder::DrawText(PageFont font, int x, int y, const std::string& text)
{
    Current().push_back({PageOp::Kind::Text, font, x, y, x, y, text});
}

void CPageRecorder::DrawRightAligned(PageFont font, int x, int y, int right, const std::string& text)
{
    Current().push_back({PageOp::Kind::Text, font, x, y, right, y, text, true});
}

void CPageRecorder::DrawLine(int x1, int y1, int x2, int y2)
{
    Current().push_back({PageOp::Kind::Line, PageFont::Normal, x1, y1, x2, y2, {}});
}

int CPageRecorder::PageWidth()
{
    return m_measure.PageWidth();
}

int CPageRecorder::PageHeight()
{
    return m_measure.PageHeight();
}

int CPageRecorder::PageWidthMm()
{
    return m_measure.PageWidthMm();
}

int CPageRecorder::PageHeightMm()
{
    return m_measure.PageHeightMm();
}

int CPageRecorder::ResolutionX()
{
    return m_measure.ResolutionX();
}

int CPageRecorder::ResolutionY()
{
    return m_measure.ResolutionY();
}

void CPageRecorder::BeginPage()
{
    // This always appends a new page after the last one, even when an earlier page was selected
    // before.
    SelectPage(static_cast<int>(m_pages.size()) + 1);
}
