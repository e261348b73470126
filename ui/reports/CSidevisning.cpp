/*
 * Draws the recorded pages of a report stacked top to bottom with grey gaps between them. Each
 * page is rendered lazily into an image that is cached by page number. The whole geometry comes
 * from m_zoom and the sheet size in OptagneSider: page size on screen, page tops, the visible
 * range and the scroll ranges. For that reason every zoom change clears the cache and recomputes
 * the scroll ranges. Scrolling renames the current page through Rullet unless Rul or OpdaterRuller
 * set the bar themselves. A paint queues a deferred pass that renders one page beyond each end of
 * the view, and Glem drops the images outside that band. The layout may still be adding pages:
 * SiderTilfoejet fits the zoom on the first batch and afterwards only extends the scroll range.
 */
#include "CSidevisning.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Grey between the pages and around them.
constexpr int kMellemrum = 12;
// The free zoom goes from a tenth of the paper's real size to three times it; a page
// three times its size is an image of some 30 MB, and a few of them are kept.
constexpr double kMindst = 0.1;
constexpr double kStoerst = 3.0;
// Each zoom step multiplies or divides by 1.25, so two steps in from 100 % give 156.25 %.
constexpr double kTrin = 1.25;

QFont Skrift(const std::string& navn, int punkter)
{
    QFont skrift(QString::fromStdString(navn));
    // At least 1 point, so setPointSize never gets 0 or a negative size from the settings.
    skrift.setPointSize(std::max(1, punkter));
    return skrift;
}
} // namespace

CSidevisning::CSidevisning(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Always there, so that fitting the page to the width never makes the bar come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport itself, so Qt does not need to clear it first.
    viewport()->setAutoFillBackground(false);
    // Vertical movement can change the current page and goes through Rullet; horizontal movement
    // only needs a repaint.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Rullet(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void CSidevisning::VisSider(std::shared_ptr<const OptagneSider> sider)
{
    // The old images belong to other pages. m_side = 0 makes the next SiderTilfoejet treat the
    // pages as the first batch.
    m_sider = std::move(sider);
    m_gemte.clear();
    m_side = 0;
    m_kendte = 0;
    SiderTilfoejet();
}

void CSidevisning::SiderTilfoejet()
{
    // Only the first call that finds pages gets here: m_side stays 0 until then.
    if (m_side == 0 && Sider() > 0) {
        // The first pages bring the sheet's size: the zoom can be fitted now.
        m_side = 1;
        m_kendte = Sider();
        // The mode in use before is kept, so a new report opens fitted the same way as the last
        // one.
        if (m_tilpasning == Tilpasning::Fri)
            SaetZoom(m_zoom, Tilpasning::Fri);
        else if (m_tilpasning == Tilpasning::HelSide)
            HelSide();
        else
            TilpasBredde();
        Rul(0);
        // m_side was set directly, not through SaetSide, so the signal is sent here.
        emit sideSkiftet(m_side);
        return;
    }
    // Pages added below the window change only the scroll bar.
    const int foer = m_kendte;
    m_kendte = Sider();
    OpdaterRuller();
    // A repaint is needed only when the view reaches past the old page count. For example, with
    // foer = 3 and pages 3–4 in the window, page 4 has just arrived.
    if (Synlige().second > foer)
        viewport()->update();
}

int CSidevisning::Sider() const
{
    return m_sider ? static_cast<int>(m_sider->sider.size()) : 0;
}

double CSidevisning::Naturlig() const
{
    if (!m_sider || m_sider->dpiX <= 0)
        return 1.0;
    // Without a printer resolution the result is 1.0. Example: zoom 0.16, printer 600 dpi, screen
    // 96 dpi gives 0.16·600/96 = 1.0, that is 100 %.
    return m_zoom * m_sider->dpiX / std::max(1, logicalDpiX());
}

int CSidevisning::SideBredde() const
{
    // At least 1 pixel, so the page images and the scale factors in TegnSide never get a zero
    // size.
    return m_sider ? std::max(1, static_cast<int>(std::lround(m_sider->bredde * m_zoom))) : 1;
}

int CSidevisning::SideHoejde() const
{
    return m_sider ? std::max(1, static_cast<int>(std::lround(m_sider->hoejde * m_zoom))) : 1;
}

int CSidevisning::SideTop(int side) const
{
    // Page 1 starts at 12; each further page adds a page height plus a gap. With a height of 1000,
    // page 3 starts at 12 + 2·1012 = 2036.
    return kMellemrum + (side - 1) * (SideHoejde() + kMellemrum);
}

std::pair<int, int> CSidevisning::Synlige() const
{
    const int n = Sider();
    if (n == 0)
        return {0, -1};
    const int top = verticalScrollBar()->value();
    const int bund = top + viewport()->height();
    const int trin = SideHoejde() + kMellemrum;
    // A first guess by division, clamped to 1..n also when top lies in a gap or past the end. The
    // two loops below correct the guess by at most a few pages.
    int foerste = std::clamp((top - kMellemrum) / trin + 1, 1, n);
    while (foerste > 1 && SideTop(foerste) > top)
        --foerste;
    // A page whose bottom is at or above the window's top is out of view, so the first visible
    // page is one further down.
    while (foerste < n && SideTop(foerste) + SideHoejde() <= top)
        ++foerste;
    int sidste = foerste;
    // Every later page whose top is above the window's bottom is at least partly visible.
    while (sidste < n && SideTop(sidste + 1) < bund)
        ++sidste;
    return {foerste, sidste};
}

int CSidevisning::SideVedRulning() const
{
    const auto [foerste, sidste] = Synlige();
    if (foerste == 0)
        return 0;
    const QScrollBar* bar = verticalScrollBar();
    // At the very bottom, the last page in view counts as current. Otherwise the last pages could
    // never become current when several fit in the window at once.
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return sidste;
    // The page that fills most of the window; of two alike, the first.
    const int top = bar->value();
    const int bund = top + viewport()->height();
    int bedst = foerste;
    int mest = -1;
    for (int side = foerste; side <= sidste; ++side) {
        // The visible height is the overlap between the window's span and the page's span. The
        // strict > keeps the first page when two pages tie.
        const int synlig = std::min(bund, SideTop(side) + SideHoejde()) - std::max(top, SideTop(side));
        if (synlig > mest) {
            mest = synlig;
            bedst = side;
        }
    }
    return bedst;
}

void CSidevisning::SaetSide(int side)
{
    if (side == m_side)
        return;
    m_side = side;
    emit sideSkiftet(side);
}

void CSidevisning::GaaTilSide(int side)
{
    if (Sider() == 0)
        return;
    // Clamped to the report. Scrolling to SideTop − kMellemrum puts the gap above the page at the
    // window's top; for page 1 that is 0.
    side = std::clamp(side, 1, Sider());
    Rul(SideTop(side) - kMellemrum);
    SaetSide(side);
}

void CSidevisning::Rul(int vaerdi)
{
    // setValue emits valueChanged at once. m_ruller makes Rullet skip renaming the page, so the
    // page chosen by the caller stays current.
    m_ruller = true;
    verticalScrollBar()->setValue(vaerdi);
    m_ruller = false;
    // Repaints even when the value did not change and so emitted nothing.
    viewport()->update();
}

void CSidevisning::Rullet()
{
    // A jump names its page itself: the page in view may be another when the last
    // pages all fit in the window.
    if (!m_ruller)
        SaetSide(SideVedRulning());
    viewport()->update();
}

void CSidevisning::TilpasBredde()
{
    if (!m_sider || m_sider->bredde <= 0)
        return;
    // The gaps on both sides are subtracted. A viewport 1000 px wide and a sheet 4960 printer px
    // wide give (1000 − 24)/4960 ≈ 0.197.
    const int plads = std::max(1, viewport()->width() - 2 * kMellemrum);
    SaetZoom(static_cast<double>(plads) / m_sider->bredde, Tilpasning::Bredde);
}

void CSidevisning::HelSide()
{
    if (!m_sider || m_sider->bredde <= 0 || m_sider->hoejde <= 0)
        return;
    const int bredde = std::max(1, viewport()->width() - 2 * kMellemrum);
    const int hoejde = std::max(1, viewport()->height() - 2 * kMellemrum);
    // The smaller of the two ratios, so that both the width and the height fit.
    SaetZoom(std::min(static_cast<double>(bredde) / m_sider->bredde, static_cast<double>(hoejde) / m_sider->hoejde),
             Tilpasning::HelSide);
}

void CSidevisning::ZoomInd()
{
    SaetZoom(m_zoom * kTrin, Tilpasning::Fri);
}

void CSidevisning::ZoomUd()
{
    SaetZoom(m_zoom / kTrin, Tilpasning::Fri);
}

void CSidevisning::SaetZoom(double zoom, Tilpasning tilpasning)
{
    if (!m_sider || m_sider->dpiX <= 0)
        return;
    // Zoom limits are in the paper's real size on this screen.
    const double naturlig = static_cast<double>(std::max(1, logicalDpiX())) / m_sider->dpiX;
    // The fitted modes may go down to 1e-4 so that a tiny window still fits a page; the upper
    // limit holds for every mode. With naturlig = 96/600 = 0.16, free zoom runs from 0.016 to
    // 0.48.
    const double mindst = tilpasning == Tilpasning::Fri ? kMindst * naturlig : 1e-4;
    zoom = std::clamp(zoom, mindst, kStoerst * naturlig);

    // The page being read stays in view, as far down it as it was.
    const QScrollBar* bar = verticalScrollBar();
    const int side = std::max(1, m_side);
    // The position within the page's slot, computed with the old zoom before m_zoom changes. At
    // value 1530 on page 2 with a height of 1000: (1530 − 1012)/1012 ≈ 0.51.
    const double andel = static_cast<double>(bar->value() - (SideTop(side) - kMellemrum)) / (SideHoejde() + kMellemrum);

    const bool ny = zoom != m_zoom;
    const bool skiftet = ny || tilpasning != m_tilpasning;
    m_tilpasning = tilpasning;
    m_zoom = zoom;
    // Cached images are only valid at the zoom they were drawn with.
    if (ny)
        m_gemte.clear();
    OpdaterRuller();
    if (Sider() > 0)
        Rul(SideTop(side) - kMellemrum + static_cast<int>(std::lround(andel * (SideHoejde() + kMellemrum))));
    // Also sent when only the mode changes, for example from fitted width to free at the same
    // zoom.
    if (skiftet)
        emit zoomSkiftet();
}

void CSidevisning::OpdaterRuller()
{
    // Total height: one gap, then each page with the gap below it.
    const int hoejde = kMellemrum + Sider() * (SideHoejde() + kMellemrum);
    const int bredde = SideBredde() + 2 * kMellemrum;
    QScrollBar* lodret = verticalScrollBar();
    // Narrowing the range can clamp the value and emit valueChanged; m_ruller keeps Rullet from
    // renaming the page during this.
    m_ruller = true;
    lodret->setRange(0, std::max(0, hoejde - viewport()->height()));
    m_ruller = false;
    lodret->setPageStep(viewport()->height());
    // A scroll-arrow step is a twentieth of a page, but at least 20 px.
    lodret->setSingleStep(std::max(20, SideHoejde() / 20));
    QScrollBar* vandret = horizontalScrollBar();
    vandret->setRange(0, std::max(0, bredde - viewport()->width()));
    vandret->setPageStep(viewport()->width());
    vandret->setSingleStep(std::max(20, SideBredde() / 20));
}

void CSidevisning::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fitted modes refit on every resize; free zoom keeps its size and only updates the scroll
    // ranges.
    if (m_tilpasning == Tilpasning::Bredde)
        TilpasBredde();
    else if (m_tilpasning == Tilpasning::HelSide)
        HelSide();
    else
        OpdaterRuller();
}

void CSidevisning::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    const auto [foerste, sidste] = Synlige();
    if (foerste == 0)
        return;
    const int bredde = SideBredde() + 2 * kMellemrum;
    // Centred when the page and its gaps fit the width; otherwise the page's left edge follows the
    // horizontal bar.
    const int x = bredde <= viewport()->width() ? (viewport()->width() - SideBredde()) / 2
                                                : kMellemrum - horizontalScrollBar()->value();
    const int rulning = verticalScrollBar()->value();
    for (int side = foerste; side <= sidste; ++side) {
        const int y = SideTop(side) - rulning;
        // The shadow is drawn first, offset 3 px, so the page image covers all of it except its
        // right and bottom edges.
        p.fillRect(x + 3, y + 3, SideBredde(), SideHoejde(), palette().color(QPalette::Shadow));
        // Billede draws and caches a page it has not seen before, so the first paint of a page
        // takes the cost of drawing it.
        p.drawImage(QPoint(x, y), Billede(side));
    }
    // The neighbours are drawn once this page is on the screen.
    const bool mangler =
        (foerste > 1 && !m_gemte.contains(foerste - 1)) || (sidste < Sider() && !m_gemte.contains(sidste + 1));
    if (mangler && !m_forudtegnVenter) {
        m_forudtegnVenter = true;
        QTimer::singleShot(0, this, [this] { Forudtegn(); });
    }
    Glem();
}

void CSidevisning::Forudtegn()
{
    // The flag is cleared first, so a paint after this pass can queue a new one.
    m_forudtegnVenter = false;
    const auto [foerste, sidste] = Synlige();
    if (foerste == 0)
        return;
    if (foerste > 1)
        Billede(foerste - 1);
    if (sidste < Sider())
        Billede(sidste + 1);
    Glem();
}

void CSidevisning::Glem()
{
    const auto [foerste, sidste] = Synlige();
    for (auto it = m_gemte.begin(); it != m_gemte.end();) {
        // Keeps the visible pages and one page on each side of them, the same band that Forudtegn
        // fills.
        if (it.key() < foerste - 1 || it.key() > sidste + 1)
            it = m_gemte.erase(it);
        else
            ++it;
    }
}

const QImage& CSidevisning::Billede(int side)
{
    auto it = m_gemte.find(side);
    if (it == m_gemte.end()) {
        // The hook runs only when a page is actually drawn; a cache hit does not call it.
        it = m_gemte.insert(side, TegnSide(side));
        if (m_krog)
            m_krog(side);
    }
    return *it;
}

QImage CSidevisning::TegnSide(int side) const
{
    const OptagneSider& s = *m_sider;
    const qreal dpr = devicePixelRatioF();
    // The image is sized in physical pixels. With the device pixel ratio set on it, painting still
    // uses the logical page size.
    QImage billede(QSize(SideBredde(), SideHoejde()) * dpr, QImage::Format_RGB32);
    billede.setDevicePixelRatio(dpr);
    // The fonts take their pixel size from the printer's resolution, as in the layout, and
    // the painter scales the whole sheet down: every text stands where it was measured.
    billede.setDotsPerMeterX(static_cast<int>(std::lround(s.dpiX / 0.0254)));
    billede.setDotsPerMeterY(static_cast<int>(std::lround(s.dpiY / 0.0254)));
    billede.fill(Qt::white);

    QPainter p(&billede);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double skalaX = static_cast<double>(SideBredde()) / std::max(1, s.bredde);
    const double skalaY = static_cast<double>(SideHoejde()) / std::max(1, s.hoejde);
    // Maps printer coordinates onto the image; every op below uses the layout's own numbers.
    p.scale(skalaX, skalaY);
    // The printer's thin line; a hairline where that would be thinner than a pixel.
    const int linje = std::max(1, s.dpiY / 200);
    // At 600 dpi the line is 3 printer pixels; at skalaY = 0.16 that is 0.48 screen pixels, so a
    // width-0 cosmetic pen is used, which is always one pixel wide.
    p.setPen(linje * skalaY < 1.0 ? QPen(Qt::black, 0) : QPen(Qt::black, linje));

    // side is 1-based; at() throws if the page does not exist.
    const std::vector<PageOp>& ops = s.sider.at(side - 1);
    const std::pair<PageFont, QFont> skrifter[] = {
        {PageFont::Normal, Skrift(s.skrift, s.normalPunkter)},
        {PageFont::Heading, Skrift(s.skrift, s.overskriftPunkter)},
        {PageFont::Amount, Skrift(s.skrift, s.tabelPunkter)},
    };
    // One pass per font, so the font is set three times rather than once for each op.
    for (const auto& [slags, skrift] : skrifter) {
        p.setFont(skrift);
        // Measured against the image, so the ascent is in printer pixels. op.y1 is the top of the
        // text, while drawText takes the baseline.
        const int ascent = QFontMetrics(skrift, &billede).ascent();
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Text && op.font == slags)
                p.drawText(QPoint(op.x1, op.y1 + ascent), QString::fromStdString(op.text));
    }
    // Lines are drawn after all the text, so they lie on top of it.
    for (const PageOp& op : ops)
        if (op.kind == PageOp::Kind::Line)
            p.drawLine(op.x1, op.y1, op.x2, op.y2);
    return billede;
}

void CSidevisning::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Past the last page, GaaTilSide clamps the target to the report.
        GaaTilSide(m_side + 1);
        return;
    case Qt::Key_PageUp:
        // From inside a page, first to its top.
        if (SideTop(m_side) - kMellemrum < verticalScrollBar()->value())
            GaaTilSide(m_side);
        else
            GaaTilSide(m_side - 1);
        return;
    case Qt::Key_Home:
        // Home without Ctrl goes to the top of the current page.
        GaaTilSide(ctrl ? 1 : m_side);
        return;
    case Qt::Key_End:
        if (ctrl) {
            GaaTilSide(Sider());
        } else if (m_side > 0) {
            // The foot of the page being read; a page that fits the window stays whole.
            Rul(std::max(SideTop(m_side) - kMellemrum,
                         SideTop(m_side) + SideHoejde() + kMellemrum - viewport()->height()));
        }
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void CSidevisning::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One zoom step per wheel event, whatever the size of the delta.
        if (event->angleDelta().y() > 0)
            ZoomInd();
        else if (event->angleDelta().y() < 0)
            ZoomUd();
        // Accepted, so the scroll area does not also scroll.
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}
