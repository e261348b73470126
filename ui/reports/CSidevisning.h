#pragma once

#include "reports/OptagneSider.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <functional>
#include <memory>

// The pages of a laid-out report, one below the other, as the preview shows them. Only
// the pages in view are drawn, each into an image kept while it or its neighbour is in
// view, so the first page shows at once however long the report is. The current page
// follows the scrolling; the zoom fits the page to the width or the whole page to the
// window, or is set freely.
class CSidevisning : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Tilpasning { Bredde, HelSide, Fri };

    explicit CSidevisning(QWidget* parent = nullptr);

    void VisSider(std::shared_ptr<const OptagneSider> sider);
    // The layout has finished more pages since the last call.
    void SiderTilfoejet();
    int Sider() const;
    // The page being read (1-based), 0 without pages.
    int Side() const { return m_side; }
    // Brings the top of the page into view; pages outside the report are cut to it.
    void GaaTilSide(int side);

    void TilpasBredde();
    void HelSide();
    void ZoomInd();
    void ZoomUd();
    Tilpasning Tilpasset() const { return m_tilpasning; }
    // Screen pixels per printer pixel.
    double Zoom() const { return m_zoom; }
    // The zoom against the paper's real size on this screen, 1.0 being 100 %.
    double Naturlig() const;

    // Called with each page drawn into an image.
    void SetTegneKrog(std::function<void(int side)> krog) { m_krog = std::move(krog); }
    // The pages held as images just now.
    QList<int> Gemte() const { return m_gemte.keys(); }

signals:
    void sideSkiftet(int side);
    void zoomSkiftet();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The size of a page on the screen.
    int SideBredde() const;
    int SideHoejde() const;
    // Where page (1-based) starts, in the scrolled area.
    int SideTop(int side) const;
    // The pages at least partly in view, first to last (1-based); 0, -1 without pages.
    std::pair<int, int> Synlige() const;
    int SideVedRulning() const;
    void SaetZoom(double zoom, Tilpasning tilpasning);
    void OpdaterRuller();
    void Rul(int vaerdi);
    void Rullet();
    void SaetSide(int side);
    const QImage& Billede(int side);
    QImage TegnSide(int side) const;
    // Draws the neighbours of the pages in view ahead of the user and forgets the rest.
    void Forudtegn();
    void Glem();

    std::shared_ptr<const OptagneSider> m_sider;
    QHash<int, QImage> m_gemte;
    std::function<void(int)> m_krog;
    Tilpasning m_tilpasning = Tilpasning::Bredde;
    double m_zoom = 0.1;
    int m_side = 0;
    // The pages there were at the last SiderTilfoejet.
    int m_kendte = 0;
    bool m_ruller = false;
    bool m_forudtegnVenter = false;
};
