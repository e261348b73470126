/*
 * Runs a report's layout through a Qt paged device while a progress box, shown only after a short
 * delay, lets the user cancel. Each of the three runs restarts the clock, sets the box to busy,
 * zeroes the device margins and wraps it in a CMaalerMedPuls so long layouts still give the box
 * its events. TaelSider only counts pages, Optag records them into an OptagneSider and can hand
 * finished pages on early, and Tegn records everything and then draws a page range. Every run ends
 * in Slut, which keeps the cancel state.
 */
#include "CUdskrivningsforloeb.h"

#include "CQtPageDevice.h"
#include "print/CPageRecorder.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/OptagneSider.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <functional>

namespace {
// Milliseconds a run must take before the progress box appears.
constexpr int kVentetid = 400; // ms

// Passes everything on to a device and, every so many measurements, lets the progress
// box take its events: a layout pass measures every text it writes. It remembers the
// fonts the layout chose, for drawing its recording elsewhere.
class CMaalerMedPuls : public IPageDevice {
public:
    CMaalerMedPuls(IPageDevice& enhed, std::function<void()> puls) : m_enhed(enhed), m_puls(std::move(puls)) {}

    void SetFonts(const std::string& face, int normal, int heading) override
    {
        m_skrift = face;
        // The table size starts equal to the normal size, so a SetAmountPoints call only counts
        // when it comes after SetFonts.
        m_normal = m_tabel = normal;
        m_overskrift = heading;
        m_enhed.SetFonts(face, normal, heading);
    }
    void SetAmountPoints(int points) override
    {
        m_tabel = points;
        m_enhed.SetAmountPoints(points);
    }
    int TextWidth(PageFont font, const std::string& text) override
    {
        // Pulses on the 2000th, 4000th and every further 2000th measurement, counted over the
        // object's whole life.
        if (++m_maalinger % 2000 == 0)
            m_puls();
        return m_enhed.TextWidth(font, text);
    }
    int CharHeight(PageFont font) override { return m_enhed.CharHeight(font); }
    void DrawText(PageFont font, int x, int y, const std::string& text) override { m_enhed.DrawText(font, x, y, text); }
    void DrawLine(int x1, int y1, int x2, int y2) override { m_enhed.DrawLine(x1, y1, x2, y2); }
    int PageWidth() override { return m_enhed.PageWidth(); }
    int PageHeight() override { return m_enhed.PageHeight(); }
    int PageWidthMm() override { return m_enhed.PageWidthMm(); }
    int PageHeightMm() override { return m_enhed.PageHeightMm(); }
    int ResolutionX() override { return m_enhed.ResolutionX(); }
    int ResolutionY() override { return m_enhed.ResolutionY(); }
    void BeginPage() override { m_enhed.BeginPage(); }
    void EndPage() override { m_enhed.EndPage(); }

    // When the layout never set fonts, the pages get the defaults below: Arial at 12, 14 and 12
    // points.
    void Skrifter(OptagneSider& sider) const
    {
        sider.skrift = m_skrift;
        sider.normalPunkter = m_normal;
        sider.overskriftPunkter = m_overskrift;
        sider.tabelPunkter = m_tabel;
    }

private:
    std::string m_skrift = "Arial";
    int m_normal = 12;
    int m_overskrift = 14;
    int m_tabel = 12;
    // Held by reference, so the wrapper must not outlive the device it forwards to.
    IPageDevice& m_enhed;
    std::function<void()> m_puls;
    long m_maalinger = 0;
};
} // namespace

CUdskrivningsforloeb::CUdskrivningsforloeb(QWidget* over, const QString& tekst)
{
    m_boks = new QProgressDialog(tekst, QStringLiteral("&Afbryd"), 0, 0, over);
    m_boks->setObjectName(QStringLiteral("fremdrift"));
    m_boks->setWindowTitle(QStringLiteral("Udskrift"));
    m_boks->setWindowModality(Qt::WindowModal);
    // With auto reset and auto close off, the box stays up until Slut resets it.
    m_boks->setAutoReset(false);
    m_boks->setAutoClose(false);
    // The box shows itself only when the work takes a moment, and only while it runs.
    m_boks->reset();
    m_boks->hide();
    m_ur.start();
}

CUdskrivningsforloeb::~CUdskrivningsforloeb()
{
    delete m_boks;
}

bool CUdskrivningsforloeb::Afbrudt() const
{
    return m_afbrudt || m_boks->wasCanceled();
}

// Events are processed only while the box is visible, so the cancel button can be used only after
// the delay has passed.
void CUdskrivningsforloeb::Vent()
{
    if (!m_boks->isVisible() && m_ur.elapsed() >= kVentetid)
        m_boks->show();
    if (m_boks->isVisible())
        QCoreApplication::processEvents();
}

// The cancel state is copied before reset, because reset clears wasCanceled; m_afbrudt is never
// cleared, so a cancel is reported by every later run on this object too.
void CUdskrivningsforloeb::Slut()
{
    m_afbrudt = Afbrudt();
    m_boks->reset();
    m_boks->hide();
}

int CUdskrivningsforloeb::TaelSider(QPagedPaintDevice& device, CRapportUdskrivning& rapport,
                                    const PageSetup& opsaetning)
{
    m_ur.start();
    // A range of 0 to 0 makes the bar a busy indicator, since the amount of work is not known yet.
    m_boks->setRange(0, 0);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice qt(device);
    CMaalerMedPuls maaler(qt, [this] { Vent(); });
    const int sider = CountPages(maaler, opsaetning, rapport.Koersel());
    qt.Finish();
    Slut();
    // A cancelled count returns 0 rather than a partial number.
    return Afbrudt() ? 0 : sider;
}

bool CUdskrivningsforloeb::Optag(QPagedPaintDevice& device, CRapportUdskrivning& rapport, const PageSetup& opsaetning,
                                 OptagneSider& sider, const std::function<bool()>& nyeSider)
{
    m_ur.start();
    m_boks->setRange(0, 0);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice qt(device);
    CMaalerMedPuls* maaler = nullptr;
    CPageRecorder* optager = nullptr;
    // Every page before the one being written is finished.
    const auto tilfoej = [&](int klar) {
        // Page size and resolution are taken once, when the first pages are stored.
        if (sider.sider.empty()) {
            sider.bredde = qt.PageWidth();
            sider.hoejde = qt.PageHeight();
            sider.dpiX = qt.ResolutionX();
            sider.dpiY = qt.ResolutionY();
        }
        maaler->Skrifter(sider);
        // Appends only pages not stored yet; for example, with 3 stored and klar 5, pages 4 and 5
        // are added.
        for (int side = static_cast<int>(sider.sider.size()) + 1; side <= klar; ++side)
            sider.sider.push_back(optager->Page(side));
    };
    bool vist = false;
    CMaalerMedPuls pulsMaaler(qt, [&] {
        // PageCount minus one, because the last page may still be receiving text; pages are handed
        // on only when a callback was given and more are finished than stored.
        if (nyeSider && optager->PageCount() - 1 > static_cast<int>(sider.sider.size())) {
            tilfoej(optager->PageCount() - 1);
            // Once the pages are shown, each later pulse processes events at once instead of
            // waiting for the delay.
            vist = nyeSider();
            // The pages take the place of the progress box.
            if (vist)
                m_boks->hide();
        }
        if (vist)
            QCoreApplication::processEvents();
        else
            Vent();
    });
    // The pulse uses these pointers, and it fires only inside RecordPages, which starts after both
    // are set.
    maaler = &pulsMaaler;
    CPageRecorder pulsOptager(pulsMaaler);
    optager = &pulsOptager;
    RecordPages(pulsOptager, opsaetning, rapport.Koersel());
    qt.Finish();
    Slut();
    if (Afbrudt())
        return false;
    // After a complete recording the last page is finished too, so every page is stored.
    tilfoej(pulsOptager.PageCount());
    sider.faerdig = true;
    return true;
}

Tegneudfald CUdskrivningsforloeb::Tegn(QPagedPaintDevice& device, CRapportUdskrivning& rapport,
                                       const PageSetup& opsaetning, PageRange sider)
{
    Tegneudfald udfald;
    m_ur.start();
    m_boks->setRange(0, 0);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice qt(device);
    CMaalerMedPuls maaler(qt, [this] { Vent(); });
    CPageRecorder optager(maaler);
    RecordPages(optager, opsaetning, rapport.Koersel());
    // The full page count is reported even when only a range is drawn.
    udfald.sider = optager.PageCount();
    if (Afbrudt()) {
        udfald.afbrudt = true;
        qt.Finish();
        Slut();
        return udfald;
    }

    // Only the pages asked for are drawn.
    const int foerste = std::max(1, sider.first);
    // A last page of 0 or less means through the end; with 7 pages, 2 to 0 draws pages 2 to 7 and
    // 3 to 99 draws pages 3 to 7.
    const int sidste = sider.last <= 0 ? udfald.sider : std::min(sider.last, udfald.sider);
    // A first page beyond the last draws nothing and gives an empty range.
    m_boks->setRange(0, std::max(0, sidste - foerste + 1));
    m_boks->setValue(0);
    for (int side = foerste; side <= sidste; ++side) {
        if (Afbrudt()) {
            udfald.afbrudt = true;
            break;
        }
        qt.BeginPage();
        // Texts of one font after another: the painter changes its font twice a page
        // rather than at every column.
        for (PageFont skrift : {PageFont::Normal, PageFont::Heading, PageFont::Amount})
            for (const PageOp& op : optager.Page(side))
                if (op.kind == PageOp::Kind::Text && op.font == skrift)
                    qt.DrawText(op.font, op.x1, op.y1, op.text);
        for (const PageOp& op : optager.Page(side))
            if (op.kind == PageOp::Kind::Line)
                qt.DrawLine(op.x1, op.y1, op.x2, op.y2);
        qt.EndPage();
        m_boks->setValue(side - foerste + 1);
        Vent();
    }
    // A printer forgets a stopped job rather than print half of it.
    if (udfald.afbrudt)
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
    // Success needs both a finished device and no cancel.
    udfald.ok = qt.Finish() && !udfald.afbrudt;
    Slut();
    return udfald;
}
