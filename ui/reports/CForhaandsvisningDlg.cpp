/*
 * Hosts a report preview: a toolbar with page navigation, fit, zoom, print and PDF actions sits
 * above a CSidevisning that draws the shared pages. The toolbar actions call into the view, and
 * the view reports back through sideSkiftet and zoomSkiftet. SideSkiftet and ZoomSkiftet then
 * bring the spin box, the zoom label and the enabled and checked states in line. SiderTilfoejet
 * refreshes the count after pages are added; until Faerdig is true, the count is marked as
 * unfinished and printing and PDF stay disabled.
 */
#include "CForhaandsvisningDlg.h"

#include "reports/CSidevisning.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

CForhaandsvisningDlg::CForhaandsvisningDlg(std::shared_ptr<const OptagneSider> sider, const QString& titel,
                                           QWidget* parent)
    : QDialog(parent), m_sider(std::move(sider))
{
    setObjectName(QStringLiteral("forhaandsvisning"));
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* linje = new QToolBar(this);
    linje->setObjectName(QStringLiteral("vaerktoejslinje"));
    linje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The lambda captures linje by reference and is used only inside the constructor, while linje
    // is still in scope.
    auto handling = [&](const QString& tekst, const char* navn, QStyle::StandardPixmap ikon, const QString& tip) {
        QAction* a = linje->addAction(style()->standardIcon(ikon), tekst);
        a->setObjectName(QString::fromLatin1(navn));
        a->setToolTip(tip);
        return a;
    };
    // The navigation actions have no text, only an icon and a tooltip that names their key.
    m_foerste =
        handling(QString(), "foersteside", QStyle::SP_MediaSkipBackward, QStringLiteral("Første side (Ctrl+Home)"));
    m_forrige = handling(QString(), "forrigeside", QStyle::SP_ArrowUp, QStringLiteral("Forrige side (Page Up)"));
    m_side = new QSpinBox(linje);
    m_side->setObjectName(QStringLiteral("side"));
    m_side->setPrefix(QStringLiteral("Side "));
    // Without keyboard tracking, typing a page number jumps only once editing ends, not at every
    // digit.
    m_side->setKeyboardTracking(false);
    m_side->setAccelerated(true);
    linje->addWidget(m_side);
    m_naeste = handling(QString(), "naesteside", QStyle::SP_ArrowDown, QStringLiteral("Næste side (Page Down)"));
    m_sidste = handling(QString(), "sidsteside", QStyle::SP_MediaSkipForward, QStringLiteral("Sidste side (Ctrl+End)"));
    linje->addSeparator();
    m_bredde = handling(QStringLiteral("Bredde"), "tilpasbredde", QStyle::SP_TitleBarShadeButton,
                        QStringLiteral("Siden i vinduets bredde"));
    m_helSide = handling(QStringLiteral("Hel side"), "helside", QStyle::SP_TitleBarNormalButton,
                         QStringLiteral("Hele siden i vinduet"));
    // Bredde and Hel side are checkable so they show which fit mode is active; ZoomSkiftet sets
    // their state from the view.
    for (QAction* a : {m_bredde, m_helSide})
        a->setCheckable(true);
    QAction* ind = linje->addAction(QStringLiteral("+"));
    ind->setObjectName(QStringLiteral("zoomind"));
    ind->setToolTip(QStringLiteral("Zoom ind (Ctrl++)"));
    // ZoomIn and ZoomOut are the platform's standard zoom key sequences.
    ind->setShortcut(QKeySequence::ZoomIn);
    m_zoom = new QLabel(linje);
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->setAlignment(Qt::AlignCenter);
    // The label is kept wide enough for " 300 % ", so the toolbar does not shift as the zoom text
    // changes.
    m_zoom->setMinimumWidth(m_zoom->fontMetrics().horizontalAdvance(QStringLiteral(" 300 % ")));
    QAction* ud = linje->addAction(QStringLiteral("-"));
    ud->setObjectName(QStringLiteral("zoomud"));
    ud->setToolTip(QStringLiteral("Zoom ud (Ctrl+-)"));
    ud->setShortcut(QKeySequence::ZoomOut);
    // Inserting before ud places the zoom label between the + and - actions.
    linje->insertWidget(ud, m_zoom);
    linje->addSeparator();
    m_udskriv =
        handling(QStringLiteral("&Udskriv..."), "udskriv", QStyle::SP_FileIcon, QStringLiteral("Udskriv rapporten"));
    m_pdf = handling(QStringLiteral("Gem som &PDF..."), "gemsompdf", QStyle::SP_DialogSaveButton,
                     QStringLiteral("Gem rapporten som PDF-fil"));

    m_visning = new CSidevisning(this);
    m_visning->setObjectName(QStringLiteral("sider"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(linje);
    layout->addWidget(m_visning, 1);

    // Previous and next are computed from the view's current page; SideSkiftet disables them at
    // the first and last page, so the buttons never ask for page 0 or a page past the count.
    connect(m_foerste, &QAction::triggered, m_visning, [this] { m_visning->GaaTilSide(1); });
    connect(m_forrige, &QAction::triggered, m_visning, [this] { m_visning->GaaTilSide(m_visning->Side() - 1); });
    connect(m_naeste, &QAction::triggered, m_visning, [this] { m_visning->GaaTilSide(m_visning->Side() + 1); });
    connect(m_sidste, &QAction::triggered, m_visning, [this] { m_visning->GaaTilSide(m_visning->Sider()); });
    // The spin box is set from code only under a QSignalBlocker, so only user edits reach
    // GaaTilSide.
    connect(m_side, &QSpinBox::valueChanged, m_visning, [this](int side) { m_visning->GaaTilSide(side); });
    connect(m_bredde, &QAction::triggered, m_visning, &CSidevisning::TilpasBredde);
    connect(m_helSide, &QAction::triggered, m_visning, &CSidevisning::HelSide);
    connect(ind, &QAction::triggered, m_visning, &CSidevisning::ZoomInd);
    connect(ud, &QAction::triggered, m_visning, &CSidevisning::ZoomUd);
    connect(m_udskriv, &QAction::triggered, this, &CForhaandsvisningDlg::udskriv);
    connect(m_pdf, &QAction::triggered, this, &CForhaandsvisningDlg::gemPdf);
    connect(m_visning, &CSidevisning::sideSkiftet, this, &CForhaandsvisningDlg::SideSkiftet);
    connect(m_visning, &CSidevisning::zoomSkiftet, this, &CForhaandsvisningDlg::ZoomSkiftet);

    // The pages must reach the view before SiderTilfoejet reads the count; ZoomSkiftet then shows
    // the starting zoom.
    m_visning->VisSider(m_sider);
    SiderTilfoejet();
    ZoomSkiftet();
    m_visning->setFocus();
}

void CForhaandsvisningDlg::SiderTilfoejet()
{
    m_visning->SiderTilfoejet();
    const int antal = m_visning->Sider();
    const bool faerdig = Faerdig();
    {
        // Signals are blocked so that a value clamped by the new range does not fire valueChanged
        // and move the view; with no pages the range is 0 to 0, otherwise 1 to the count.
        const QSignalBlocker stille(m_side);
        m_side->setRange(antal > 0 ? 1 : 0, antal);
        // Until the layout is through, the count is what is finished so far.
        m_side->setSuffix(faerdig ? QStringLiteral(" af %1").arg(antal) : QStringLiteral(" af %1 ...").arg(antal));
    }
    m_udskriv->setEnabled(faerdig);
    m_pdf->setEnabled(faerdig);
    // Once the count has changed, the spin value and the arrows are recomputed for the current
    // page.
    SideSkiftet(m_visning->Side());
}

void CForhaandsvisningDlg::SideSkiftet(int side)
{
    {
        const QSignalBlocker stille(m_side);
        // Blocked so that echoing the view's page does not feed back into GaaTilSide.
        m_side->setValue(side);
    }
    const int antal = m_visning->Sider();
    // With page 1 of 5, first and previous are off while next and last are on; with page 1 of 1,
    // all four are off.
    m_foerste->setEnabled(side > 1);
    m_forrige->setEnabled(side > 1);
    m_naeste->setEnabled(side < antal);
    m_sidste->setEnabled(side < antal);
}

void CForhaandsvisningDlg::ZoomSkiftet()
{
    // Naturlig is a scale factor, and lround rounds it to a whole percent: 1.25 shows "125 %".
    m_zoom->setText(QStringLiteral("%1 %").arg(std::lround(m_visning->Naturlig() * 100)));
    // Neither fit action is checked when Tilpasset reports any mode other than these two.
    m_bredde->setChecked(m_visning->Tilpasset() == CSidevisning::Tilpasning::Bredde);
    m_helSide->setChecked(m_visning->Tilpasset() == CSidevisning::Tilpasning::HelSide);
}
