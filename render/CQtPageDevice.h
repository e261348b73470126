#pragma once

#include "print/IPageDevice.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <optional>

class QPagedPaintDevice;

// Draws report pages with a QPainter on a printer or PDF writer. The paint device's own
// page margins must be zero, since the page writer applies the report margins itself;
// a QGuiApplication must exist for the fonts.
class CQtPageDevice : public IPageDevice {
public:
    explicit CQtPageDevice(QPagedPaintDevice& device);
    ~CQtPageDevice() override;
    CQtPageDevice(const CQtPageDevice&) = delete;
    CQtPageDevice& operator=(const CQtPageDevice&) = delete;

    // Ends painting; false when the device could not be painted on (a PDF file that
    // cannot be written, for one).
    bool Finish();

    void SetFonts(const std::string& face, int normalPoints, int headingPoints) override;
    void SetAmountPoints(int points) override;
    int TextWidth(PageFont font, const std::string& text) override;
    int CharHeight(PageFont font) override;
    void DrawText(PageFont font, int x, int y, const std::string& text) override;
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
    const QFontMetrics& Metrics(PageFont font) const;
    const QFont& Font(PageFont font) const;
    bool Paint();

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_normal;
    QFont m_heading;
    QFont m_amount;
    std::optional<QFontMetrics> m_normalMetrics;
    std::optional<QFontMetrics> m_headingMetrics;
    std::optional<QFontMetrics> m_amountMetrics;
    std::optional<PageFont> m_painterFont;
    bool m_started = false;
    bool m_failed = false;
};
