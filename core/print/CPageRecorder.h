#pragma once

#include "print/IPageDevice.h"
#include "print/PageOp.h"

#include <vector>

// A display list of report pages. It answers every measurement through the device the
// pages are meant for and keeps what is drawn, page by page, to be replayed on that
// device later. Used as an ordinary device, each BeginPage starts the next page; the
// page writer in recording mode instead selects the page every drawing belongs to.
class CPageRecorder : public IPageDevice {
public:
    explicit CPageRecorder(IPageDevice& measure);

    // Makes page (1-based) the one drawings go to, creating the pages up to it.
    void SelectPage(int page);
    // Trims or extends the recording to exactly count pages; pages without drawings stay blank.
    void SetPageCount(int count);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const std::vector<PageOp>& Page(int page) const { return m_pages.at(page - 1); }
    const std::vector<std::vector<PageOp>>& Pages() const { return m_pages; }

    // Draws the operations of one page on out, in the order they were recorded.
    void Replay(int page, IPageDevice& out) const;

    void SetFonts(const std::string& face, int normalPoints, int headingPoints) override;
    void SetAmountPoints(int points) override;
    int TextWidth(PageFont font, const std::string& text) override;
    int CharHeight(PageFont font) override;
    void DrawText(PageFont font, int x, int y, const std::string& text) override;
    void DrawRightAligned(PageFont font, int x, int y, int right, const std::string& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    int PageWidth() override;
    int PageHeight() override;
    int PageWidthMm() override;
    int PageHeightMm() override;
    int ResolutionX() override;
    int ResolutionY() override;
    void BeginPage() override;
    void EndPage() override {}

private:
    std::vector<PageOp>& Current();

    IPageDevice& m_measure;
    std::vector<std::vector<PageOp>> m_pages;
    int m_current = 0;
};
