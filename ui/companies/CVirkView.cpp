/*
 * Lists every company with its name, fiscal period and main-asset count, and routes the buttons to
 * the main window. Gå til aktiver, Vælg firma and Udskrift set the document's navigation to the
 * selected company and then open a window, while Nyt firma and Slet change the company table and
 * announce the change through the document. Fyld builds the list in the constructor, and from then
 * on the document's signals patch it; each handler finds its row by the company id stored in the
 * name column's user data. m_vagt is turned off while rows and cells are rewritten, so
 * SelectionChanged does not recompute the buttons partway through a change.
 */
#include "CVirkView.h"

#include "app/CHjaelp.h"
#include "assets/CAktivListe.h"
#include "companies/CUtil.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum Kolonne { kNavn = 0, kPeriode = 1, kAntal = 2 };
}

CVirkView::CVirkView(IHovedvindue& frame, QWidget* parent)
    : CDokumentView(frame, parent), m_firmaer(frame.Session()), m_aktiver(frame.Session())
{
    CHjaelp::SaetEmne(this, QStringLiteral("vindue-1"));
    auto* listeLabel = new QLabel(QStringLiteral("V&irksomheder"), this);
    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("virksomheder"));
    listeLabel->setBuddy(m_liste);
    m_liste->setColumnCount(3);
    m_liste->setHeaderLabels({QStringLiteral("Navn"), QStringLiteral("Regnskabsår"), QStringLiteral("Aktiver")});
    m_liste->headerItem()->setTextAlignment(kAntal, Qt::AlignRight | Qt::AlignVCenter);
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionsMovable(false);
    m_liste->setColumnWidth(kNavn, 260);
    m_liste->setColumnWidth(kPeriode, 80);
    m_liste->setColumnWidth(kAntal, 50);
    // The minimum width is the three column widths plus both frame edges and 20 pixels of slack.
    m_liste->setMinimumSize(260 + 80 + 50 + 2 * m_liste->frameWidth() + 20, 300);
    CHjaelp::SaetEmne(m_liste, QStringLiteral("virk-1001"));

    auto knap = [this](const QString& tekst, const char* navn, const char* emne) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(QString::fromLatin1(navn));
        k->setMinimumWidth(110);
        CHjaelp::SaetEmne(k, QString::fromLatin1(emne));
        return k;
    };
    m_gaaTil = knap(QStringLiteral("&Gå til aktiver"), "gaatilaktiver", "virk-1003");
    m_vaelg = knap(QStringLiteral("&Vælg firma"), "vaelgfirma", "virk-1007");
    m_udskrift = knap(QStringLiteral("&Udskrift..."), "udskrift", "virk-1008");
    m_nyt = knap(QStringLiteral("&Nyt firma"), "nytfirma", "virk-1004");
    m_slet = knap(QStringLiteral("&Slet"), "slet", "virk-1005");

    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_gaaTil);
    knapper->addWidget(m_vaelg);
    knapper->addWidget(m_udskrift);
    knapper->addSpacing(16);
    knapper->addWidget(m_nyt);
    knapper->addWidget(m_slet);
    knapper->addStretch(1);

    auto* hint = new QLabel(QStringLiteral("Dobbelt-klik på en virksomhed for at vælge den"), this);

    auto* lay = new QGridLayout(this);
    lay->addWidget(listeLabel, 0, 0);
    lay->addWidget(m_liste, 1, 0);
    lay->addLayout(knapper, 1, 1);
    lay->addWidget(hint, 2, 0, 1, 2);

    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CVirkView::SelectionChanged);
    // A double-click acts as Gå til aktiver only while that button is enabled, so a company with
    // no main assets, or no selection at all, opens nothing.
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_gaaTil->isEnabled())
            OnGaaTilAktiver();
    });
    connect(m_gaaTil, &QPushButton::clicked, this, &CVirkView::OnGaaTilAktiver);
    connect(m_vaelg, &QPushButton::clicked, this, &CVirkView::OnVaelgFirma);
    connect(m_udskrift, &QPushButton::clicked, this, &CVirkView::OnUdskrift);
    connect(m_nyt, &QPushButton::clicked, this, &CVirkView::OnNytFirma);
    connect(m_slet, &QPushButton::clicked, this, &CVirkView::OnSlet);

    CRavnikDoc& doc = frame.Doc();
    connect(&doc, &CRavnikDoc::FirmaOprettet, this, &CVirkView::FirmaTilfoejet);
    connect(&doc, &CRavnikDoc::FirmaAendret, this, &CVirkView::FirmaLaest);
    connect(&doc, &CRavnikDoc::FirmaRedigeret, this, &CVirkView::VisNavnOgPeriode);
    connect(&doc, &CRavnikDoc::FirmaSlettet, this, &CVirkView::FirmaFjernet);
    connect(&doc, &CRavnikDoc::AktivOprettet, this, &CVirkView::TaelAktiver);
    connect(&doc, &CRavnikDoc::AktivSlettet, this, &CVirkView::TaelAktiver);
    connect(&doc, &CRavnikDoc::AktiverAendret, this, &CVirkView::TaelAktiver);

    Fyld();
}

// A null row gives -1, the same value ValgtFirma returns for an empty list and CreateNew returns
// on failure.
long CVirkView::Id(const QTreeWidgetItem* r)
{
    return r ? r->data(kNavn, Qt::UserRole).toLongLong() : -1;
}

QTreeWidgetItem* CVirkView::Valgt() const
{
    const QList<QTreeWidgetItem*> valgte = m_liste->selectedItems();
    return valgte.isEmpty() ? nullptr : valgte.first();
}

// A linear scan over the top-level rows; a null result, meaning the company is not listed, makes
// each document handler ignore the id.
QTreeWidgetItem* CVirkView::RaekkeFor(long firmaId) const
{
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
        if (Id(m_liste->topLevelItem(i)) == firmaId)
            return m_liste->topLevelItem(i);
    return nullptr;
}

void CVirkView::Fyld()
{
    // The guard is off during the rebuild because clear() and the selection calls fire
    // itemSelectionChanged; the buttons are set once at the end instead.
    m_vagt = false;
    m_liste->clear();
    for (const CFirma& f : m_firmaer.List()) {
        auto* r = new QTreeWidgetItem(m_liste);
        r->setText(kNavn, QString::fromStdString(f.navn));
        r->setText(kPeriode, QString::fromStdString(CUtil::PeriodName(f.regnskabsmd)));
        r->setData(kNavn, Qt::UserRole, static_cast<qlonglong>(f.id));
        r->setTextAlignment(kAntal, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Only main assets count; sub-assets are part of their main asset.
    for (const auto& [firmaId, antal] : CAktivListe::HovedAktiverPrFirma(m_aktiver)) {
        // Each count is matched to its row by id; counts for ids with no row are skipped.
        for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
            if (Id(m_liste->topLevelItem(i)) == firmaId)
                m_liste->topLevelItem(i)->setText(kAntal, QString::number(antal));
    }
    // Companies missing from the per-company counts get "0", which the text comparison in
    // SaetKnapper relies on.
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
        if (m_liste->topLevelItem(i)->text(kAntal).isEmpty())
            m_liste->topLevelItem(i)->setText(kAntal, QStringLiteral("0"));

    if (m_liste->topLevelItemCount() == 0) {
        m_gaaTil->setEnabled(false);
        m_vaelg->setEnabled(false);
        m_slet->setEnabled(false);
    } else {
        // The first row is made current, selected and focused, and SaetKnapper is called directly
        // because the guard is still off at this point.
        QTreeWidgetItem* foerste = m_liste->topLevelItem(0);
        m_liste->setCurrentItem(foerste);
        foerste->setSelected(true);
        m_liste->scrollToItem(foerste);
        m_liste->setFocus();
        SaetKnapper(foerste);
    }
    m_vagt = true;
}

void CVirkView::SaetKnapper(QTreeWidgetItem* valgt)
{
    m_slet->setEnabled(valgt != nullptr);
    m_vaelg->setEnabled(valgt != nullptr);
    // Gå til depends on the count text, so that cell must hold a plain number, with "0" for none.
    m_gaaTil->setEnabled(valgt != nullptr && valgt->text(kAntal) != QLatin1String("0"));
}

void CVirkView::SelectionChanged()
{
    // Ignored while the guard is off; whichever code turned the guard off sets the buttons itself.
    if (!m_vagt)
        return;
    SaetKnapper(Valgt());
}

void CVirkView::FirmaTilfoejet(long firmaId)
{
    CFirma f;
    // A company that is already listed, or that cannot be read, adds nothing, so a repeated
    // announcement creates no duplicate row.
    if (RaekkeFor(firmaId) || !m_firmaer.Read(firmaId, f))
        return;
    m_vagt = false;
    auto* r = new QTreeWidgetItem(m_liste);
    r->setText(kNavn, QString::fromStdString(f.navn));
    r->setText(kPeriode, QString::fromStdString(CUtil::PeriodName(f.regnskabsmd)));
    r->setTextAlignment(kAntal, Qt::AlignRight | Qt::AlignVCenter);
    r->setData(kNavn, Qt::UserRole, static_cast<qlonglong>(firmaId));
    m_vagt = true;
    // The count is filled in after the guard is back on; TaelAktiver also updates Gå til for
    // whatever is currently selected.
    TaelAktiver(firmaId);
}

void CVirkView::FirmaLaest(long firmaId)
{
    CFirma f;
    // The company is re-read from the table, and only its name and period are shown again; the
    // asset count is left alone.
    if (RaekkeFor(firmaId) && m_firmaer.Read(firmaId, f))
        VisNavnOgPeriode(firmaId, QString::fromStdString(f.navn), f.regnskabsmd);
}

void CVirkView::VisNavnOgPeriode(long firmaId, const QString& navn, int startMd)
{
    QTreeWidgetItem* r = RaekkeFor(firmaId);
    if (!r)
        return;
    const QString periode = QString::fromStdString(CUtil::PeriodName(startMd));
    m_vagt = false;
    // Each cell is set only when its text differs, so unchanged cells are not rewritten.
    if (r->text(kNavn) != navn)
        r->setText(kNavn, navn);
    if (r->text(kPeriode) != periode)
        r->setText(kPeriode, periode);
    m_vagt = true;
}

void CVirkView::FirmaFjernet(long firmaId)
{
    QTreeWidgetItem* r = RaekkeFor(firmaId);
    if (!r)
        return;
    // The selection state is read before the row is deleted, because the pointer is invalid
    // afterwards.
    const bool varValgt = r->isSelected();
    m_vagt = false;
    // takeTopLevelItem detaches the row from the tree, and delete frees it.
    delete m_liste->takeTopLevelItem(m_liste->indexOfTopLevelItem(r));
    // When the removed row was the selected one, nothing is left selected, so SaetKnapper below
    // turns the row buttons off until the user picks another company.
    if (varValgt)
        m_liste->clearSelection();
    m_vagt = true;
    SaetKnapper(Valgt());
}

void CVirkView::TaelAktiver(long firmaId)
{
    QTreeWidgetItem* r = RaekkeFor(firmaId);
    if (!r)
        return;
    // Only main assets count; sub-assets are part of their main asset.
    const auto antal = static_cast<long>(CAktivListe::HovedAktiver(m_aktiver, firmaId).size());
    m_vagt = false;
    r->setText(kAntal, QString::number(antal));
    m_vagt = true;
    QTreeWidgetItem* valgt = Valgt();
    // Only Gå til depends on the count, and the selected row may belong to a different company
    // than the one recounted, so the button is recomputed from the current selection.
    m_gaaTil->setEnabled(valgt != nullptr && valgt->text(kAntal) != QLatin1String("0"));
}

long CVirkView::ValgtFirma() const
{
    // Falls back to the first row, so a caller still gets a company when nothing is selected.
    if (QTreeWidgetItem* r = Valgt())
        return Id(r);
    if (m_liste->topLevelItemCount() > 0)
        return Id(m_liste->topLevelItem(0));
    return -1;
}

void CVirkView::OnGaaTilAktiver()
{
    QTreeWidgetItem* r = Valgt();
    if (!r)
        return;
    const long id = Id(r);
    // The asset window is closed before the navigation changes and is then opened anew for the
    // chosen company.
    Frame().CloseWindow(kAktivVindue);
    Frame().Doc().SetNavigation(id, -1);
    Frame().OpenWindow(kAktivVindue);
}

void CVirkView::OnVaelgFirma()
{
    QTreeWidgetItem* r = Valgt();
    if (!r)
        return;
    const long id = Id(r);
    // The navigation is set first, so a company window that opens now starts on this company.
    Frame().Doc().SetNavigation(id, -1);
    // An open company window showing another company (the one open before
    // "&Nyt firma", say) makes way for the chosen one; it saves as it closes.
    CDokumentView* vindue = Frame().OpenWindow(kFirmaVindue);
    // The window is reopened only when CloseWindow returns true; otherwise the window showing the
    // other company stays as it is.
    if (vindue && vindue->ValgtFirma() != id && Frame().CloseWindow(kFirmaVindue)) {
        Frame().Doc().SetNavigation(id, -1);
        Frame().OpenWindow(kFirmaVindue);
    }
}

void CVirkView::OnUdskrift()
{
    QTreeWidgetItem* r = Valgt();
    if (!r)
        return;
    Frame().Doc().SetNavigation(Id(r), -1);
    Frame().OpenWindow(kUdskriftVindue);
}

void CVirkView::OnNytFirma()
{
    // When MaaGemme returns false, creation stops before anything is written.
    if (!Frame().Session().MaaGemme(-1))
        return;
    const long id = m_firmaer.CreateNew();
    if (id == -1)
        return;
    // Emitting FirmaOprettet makes FirmaTilfoejet in this view add the row that is looked up just
    // below; other listeners hear of the new company too.
    emit Doc().FirmaOprettet(id);
    QTreeWidgetItem* r = RaekkeFor(id);
    if (!r)
        return;
    // The selection moves with the guard off and the buttons are then set by hand; a new company
    // has no assets, so Gå til stays off.
    m_vagt = false;
    m_liste->clearSelection();
    m_liste->setCurrentItem(r);
    r->setSelected(true);
    m_liste->scrollToItem(r);
    m_liste->setFocus();
    m_vagt = true;
    m_slet->setEnabled(true);
    m_vaelg->setEnabled(true);
    m_gaaTil->setEnabled(false);
}

void CVirkView::OnSlet()
{
    QTreeWidgetItem* r = Valgt();
    if (!r)
        return;
    const long id = Id(r);
    const std::string navn = r->text(kNavn).toStdString();
    // The save check runs with the company's id before the user is asked anything.
    if (!Frame().Session().MaaGemme(id))
        return;
    // Only Ok goes on; any other answer leaves the company in place.
    if (Frame().Sink().Ask(MessageIcon::Warning, "Slet firma", "Slet " + navn + " ?", Buttons::OkCancel) != Answer::Ok)
        return;
    // The company's windows close themselves when they hear of it.
    if (m_firmaer.Delete(id) == 1)
        emit Doc().FirmaSlettet(id);
}
