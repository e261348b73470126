/*
 * Adapts a Qt paged paint device to the report's page drawing: it measures text in three fonts
 * (normal, heading, amount) with metrics bound to the device, and draws text and lines. The
 * painter is opened lazily by the first draw or BeginPage, and each later BeginPage asks the
 * device for a new page. Any failure to begin or add a page sticks and silences all later drawing.
 * Finish, also run by the destructor, ends the painter and reports the outcome.
 */
#include "CQtPageDevice.h"

#include <QPagedPaintDevice>
#include <QPen>

#include <algorithm>

CQtPageDevice::CQtPageDevice(QPagedPaintDevice& device) : m_device(device)
{
    // Default fonts, so that the metrics Metrics dereferences exist before any SetFonts call.
    SetFonts("Arial", 12, 14);
}

CQtPageDevice::~CQtPageDevice()
{
    Finish();
}

bool CQtPageDevice::Finish()
{
    if (m_painter.isActive())
        m_painter.end();
    // True only when a page was begun and nothing failed; a document where nothing was drawn gives
    // false.
    return m_started && !m_failed;
}

void CQtPageDevice::SetFonts(const std::string& face, int normalPoints, int headingPoints)
{
    m_normal = QFont(QString::fromStdString(face));
    m_normal.setPointSize(std::max(1, normalPoints));
    m_heading = m_normal;
    m_heading.setPointSize(std::max(1, headingPoints));
    // Metrics bound to the device give widths in its own pixels, so at 600 dpi text measures six
    // times wider than at 100.
    m_normalMetrics.emplace(m_normal, &m_device);
    m_headingMetrics.emplace(m_heading, &m_device);
    m_amount = m_normal;
    m_amountMetrics.emplace(m_amount, &m_device);
    m_painterFont.reset();
}

void CQtPageDevice::SetAmountPoints(int points)
{
    // The amount font keeps the normal face and changes only its size; a later SetFonts sets it
    // back to the normal size.
    m_amount = m_normal;
    m_amount.setPointSize(std::max(1, points));
    m_amountMetrics.emplace(m_amount, &m_device);
    m_painterFont.reset();
}

const QFontMetrics& CQtPageDevice::Metrics(PageFont font) const
{
    switch (font) {
    case PageFont::Heading:
        return *m_headingMetrics;
    case PageFont::Amount:
        return *m_amountMetrics;
    default:
        return *m_normalMetrics;
    }
}

const QFont& CQtPageDevice::Font(PageFont font) const
{
    switch (font) {
    case PageFont::Heading:
        return m_heading;
    case PageFont::Amount:
        return m_amount;
    default:
        return m_normal;
    }
}

int CQtPageDevice::TextWidth(PageFont font, const std::string& text)
{
    return Metrics(font).horizontalAdvance(QString::fromStdString(text));
}

int CQtPageDevice::CharHeight(PageFont font)
{
    return Metrics(font).height();
}

bool CQtPageDevice::Paint()
{
    if (!m_started)
        BeginPage();
    return !m_failed;
}

void CQtPageDevice::DrawText(PageFont font, int x, int y, const std::string& text)
{
    if (!Paint())
        return;
    if (m_painterFont != font) {
        m_painter.setFont(Font(font));
        m_painterFont = font;
    }
    // A table set smaller has lines of its own size: every font sits on its own baseline.
    const int grundlinie = y + Metrics(font).ascent();
    m_painter.drawText(QPoint(x, grundlinie), QString::fromStdString(text));
}

void CQtPageDevice::DrawLine(int x1, int y1, int x2, int y2)
{
    if (Paint())
        m_painter.drawLine(x1, y1, x2, y2);
}

int CQtPageDevice::PageWidth()
{
    return m_device.width();
}

int CQtPageDevice::PageHeight()
{
    return m_device.height();
}

int CQtPageDevice::PageWidthMm()
{
    return m_device.widthMM();
}

int CQtPageDevice::PageHeightMm()
{
    return m_device.heightMM();
}

int CQtPageDevice::ResolutionX()
{
    return m_device.logicalDpiX();
}

int CQtPageDevice::ResolutionY()
{
    return m_device.logicalDpiY();
}

void CQtPageDevice::BeginPage()
{
    if (m_failed)
        return;
    if (m_started) {
        if (!m_device.newPage())
            m_failed = true;
        return;
    }
    m_started = true;
    // At 600 dpi the pen below is 600 / 200 = 3 pixels wide; below 400 dpi it is held at 1.
    if (!m_painter.begin(&m_device)) {
        m_failed = true;
        return;
    }
    // About a third of a point: a thin line that still shows at any resolution.
    m_painter.setPen(QPen(Qt::black, std::max(1, ResolutionY() / 200)));
    // begin gives the painter default settings, so the cached font no longer holds and the next
    // DrawText must set it again.
    m_painterFont.reset();
}
