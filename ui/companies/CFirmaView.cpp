/*
 * Shows one company's fields and the list of its main assets, and keeps both in step with the
 * document's signals. VisFirma loads the row into m_indlaest, which is the baseline for saving,
 * for merging changes from elsewhere and for removing the "kept" marks. FyldAktiver fills the list
 * and stores each asset id under Qt::UserRole in the Nr column, where RaekkeFor and SelectedAsset
 * read it back. Leaving the name or fiscal year field emits FirmaRedigeret, and GemFirma writes
 * the row when the window is deactivated. m_vagt is cleared while the code itself changes the
 * list, so SelectionChanged ignores the signals this causes.
 */
#include "CFirmaView.h"

#include "app/CHjaelp.h"
#include "assets/CAktivListe.h"
#include "base/BevaretMaerke.h"
#include "base/CFeltEdit.h"
#include "base/CFlerlinjeEdit.h"
#include "base/FeltGraenser.h"
#include "companies/CImportDlg.h"
#include "companies/CUtil.h"
#include "companies/FirmaFletning.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {
// Column indexes. Besides the number, column kNr holds the asset id under Qt::UserRole.
enum Kolonne { kNr = 0, kTekst = 1 };

// The combo box of the fiscal year tells when the user leaves it.
class ForladtFilter : public QObject {
public:
    ForladtFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Focus that moves to the combo's own popup list is not leaving the field, so the callback
        // is not run. Returning false lets every event go on to the combo box.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};
} // namespace

CFirmaView::CFirmaView(IHovedvindue& frame, QWidget* parent)
    : CDokumentView(frame, parent), m_firmaer(frame.Session()), m_aktiver(frame.Session())
{
    CHjaelp::SaetEmne(this, QStringLiteral("vindue-2"));
    m_firmaId = frame.Doc().firmaId;

    m_navn = new CFeltEdit(this);
    m_navn->setObjectName(QStringLiteral("navn"));
    m_navn->setMaxLength(70);
    CHjaelp::SaetEmne(m_navn, QStringLiteral("firma-1023"));
    auto* navnLabel = new QLabel(QStringLiteral("&Navn"), this);
    navnLabel->setBuddy(m_navn);

    m_regnskabsaar = new QComboBox(this);
    m_regnskabsaar->setObjectName(QStringLiteral("regnskabsaar"));
    for (int md = 0; md < 12; ++md)
        m_regnskabsaar->addItem(QString::fromStdString(CUtil::LongPeriodName(md)));
    CHjaelp::SaetEmne(m_regnskabsaar, QStringLiteral("firma-1024"));
    auto* aarLabel = new QLabel(QStringLiteral("&Regnskabsår"), this);
    aarLabel->setBuddy(m_regnskabsaar);

    m_bemaerk = new CFlerlinjeEdit(this);
    m_bemaerk->setObjectName(QStringLiteral("bemaerk"));
    m_bemaerk->setFixedHeight(64);
    CHjaelp::SaetEmne(m_bemaerk, QStringLiteral("firma-1025"));
    auto* bemLabel = new QLabel(QStringLiteral("&Bemærkning"), this);
    bemLabel->setBuddy(m_bemaerk);
    auto* bemHint = new QLabel(QStringLiteral("Tryk Ctrl + Enter for at tilføje flere linier"), this);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("aktiver"));
    m_liste->setColumnCount(2);
    m_liste->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Tekst")});
    m_liste->headerItem()->setTextAlignment(kNr, Qt::AlignRight | Qt::AlignVCenter);
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->header()->setStretchLastSection(false);
    m_liste->setColumnWidth(kNr, 60);
    m_liste->setColumnWidth(kTekst, 300);
    // The minimum width is both columns, the frame on both sides and 20 more pixels. With a 1 px
    // frame that is 60 + 300 + 2 + 20 = 382 px.
    m_liste->setMinimumSize(60 + 300 + 2 * m_liste->frameWidth() + 20, 220);
    CHjaelp::SaetEmne(m_liste, QStringLiteral("firma-1019"));
    auto* listeLabel = new QLabel(QStringLiteral("&Aktiver"), this);
    listeLabel->setBuddy(m_liste);

    auto knap = [this](const QString& tekst, const char* navn, const char* emne) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(QString::fromLatin1(navn));
        k->setMinimumWidth(100);
        CHjaelp::SaetEmne(k, QString::fromLatin1(emne));
        return k;
    };
    m_vaelg = knap(QStringLiteral("&Vælg"), "vaelg", "firma-1018");
    m_nyt = knap(QStringLiteral("&Nyt aktiv"), "nytaktiv", "firma-1020");
    m_slet = knap(QStringLiteral("&Slet aktiv"), "sletaktiv", "firma-1021");
    m_luk = knap(QStringLiteral("&Luk vindue"), "lukvindue", "firma-1022");
    m_importer = knap(QStringLiteral("&Importer aktiver..."), "importer", "vindue-2");
    auto* hint = new QLabel(QStringLiteral("Dobbelt-klik på et aktiv for at vælge det"), this);

    auto* felter = new QGridLayout;
    felter->addWidget(navnLabel, 0, 0);
    felter->addWidget(m_navn, 0, 1);
    felter->addWidget(aarLabel, 1, 0);
    felter->addWidget(m_regnskabsaar, 1, 1, Qt::AlignLeft);
    felter->addWidget(bemLabel, 2, 0, Qt::AlignTop);
    felter->addWidget(m_bemaerk, 2, 1);
    felter->addWidget(bemHint, 3, 1);
    felter->setColumnStretch(1, 1);

    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_vaelg);
    knapper->addWidget(m_nyt);
    knapper->addWidget(m_slet);
    knapper->addWidget(m_importer);
    knapper->addStretch(1);
    knapper->addWidget(m_luk);

    auto* lay = new QGridLayout(this);
    lay->addLayout(felter, 0, 0, 1, 2);
    lay->addWidget(listeLabel, 1, 0);
    lay->addWidget(m_liste, 2, 0);
    lay->addLayout(knapper, 2, 1);
    lay->addWidget(hint, 3, 0, 1, 2);

    VisFirma();
    FyldAktiver();
    // Both buttons stay off until a row is selected; SelectionChanged turns them on.
    m_vaelg->setEnabled(false);
    m_slet->setEnabled(false);

    // Name and fiscal year show elsewhere as soon as the user leaves them; they
    // are saved when the window is left.
    auto meldRedigeret = [this] {
        // A company always has a name: a blank one is refused at the field.
        const std::string fejl = FirmaNavnFejl(m_navn->text().toStdString());
        // A refused name gives a warning and puts the loaded name back. Focus is set again through
        // a zero timer, so it runs from the event loop after the focus change that triggered the
        // leave has finished.
        if (!fejl.empty()) {
            Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
            m_navn->setText(QString::fromStdString(m_indlaest.navn));
            QTimer::singleShot(0, m_navn, [this] {
                m_navn->setFocus();
                m_navn->selectAll();
            });
        }
        // This is emitted even after a refused name, and then it carries the restored name.
        emit Doc().FirmaRedigeret(m_firmaId, m_navn->text(), m_regnskabsaar->currentIndex());
    };
    connect(m_navn, &CFeltEdit::forladt, this, meldRedigeret);
    // The filter is parented to the view, so it is deleted with it. It runs the same check as
    // leaving the name field.
    m_regnskabsaar->installEventFilter(new ForladtFilter(this, meldRedigeret));
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CFirmaView::SelectionChanged);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, &CFirmaView::OnVaelg);
    connect(m_vaelg, &QPushButton::clicked, this, &CFirmaView::OnVaelg);
    connect(m_nyt, &QPushButton::clicked, this, &CFirmaView::OnNytAktiv);
    connect(m_slet, &QPushButton::clicked, this, &CFirmaView::OnSletAktiv);
    connect(m_importer, &QPushButton::clicked, this, &CFirmaView::OnImporter);
    connect(m_luk, &QPushButton::clicked, this, [this] { Frame().CloseWindow(Kind()); });

    CRavnikDoc& doc = frame.Doc();
    connect(&doc, &CRavnikDoc::AktivOprettet, this, &CFirmaView::AktivTilfoejet);
    connect(&doc, &CRavnikDoc::AktivAendret, this, &CFirmaView::AktivLaest);
    connect(&doc, &CRavnikDoc::AktivRedigeret, this, &CFirmaView::VisNrOgNavn);
    connect(&doc, &CRavnikDoc::AktivSlettet, this, &CFirmaView::AktivFjernet);
    connect(&doc, &CRavnikDoc::FirmaSlettet, this, &CFirmaView::FirmaFjernet);
    // An import, for example, announces this so the whole list is read again.
    connect(&doc, &CRavnikDoc::AktiverAendret, this, [this](long firmaId) {
        if (firmaId == m_firmaId)
            FyldAktiver();
    });
    connect(&doc, &CRavnikDoc::FirmaAendret, this, &CFirmaView::FirmaAendretAndetsteds);
    // Every edit runs TjekMarkerede, so a kept mark goes away as soon as its field matches the
    // stored value again.
    connect(m_navn, &QLineEdit::textChanged, this, &CFirmaView::TjekMarkerede);
    connect(m_regnskabsaar, &QComboBox::currentIndexChanged, this, &CFirmaView::TjekMarkerede);
    connect(m_bemaerk, &QPlainTextEdit::textChanged, this, &CFirmaView::TjekMarkerede);
}

// Starts from m_indlaest, so the id and version are those of the loaded row and only the three
// edited fields come from the widgets.
CFirma CFirmaView::Vist() const
{
    CFirma vist = m_indlaest;
    vist.navn = m_navn->text().toStdString();
    vist.txt = m_bemaerk->toPlainText().toStdString();
    vist.regnskabsmd = m_regnskabsaar->currentIndex();
    return vist;
}

void CFirmaView::FirmaAendretAndetsteds(long firmaId)
{
    // The window's own saves are not news to it.
    if (firmaId != m_firmaId || m_slettet || !Doc().fraAndre)
        return;
    // If the stored row cannot be read, the window keeps showing what it has.
    CFirma gemt;
    if (!m_firmaer.Read(m_firmaId, gemt))
        return;
    // Carriage returns are removed as in VisFirma, so the note compares equal with the field's
    // text and with m_indlaest.
    gemt.txt = QString::fromStdString(gemt.txt).remove(QLatin1Char('\r')).toStdString();
    // Three-way merge: the loaded row is the base, the fields are one side and the stored row is
    // the other. bevaret names the fields where the user's typing was kept.
    const CFirmaFletning flettet = FletFirma(m_indlaest, Vist(), gemt);
    // Typing kept over a colleague's change of the same field is stored over
    // it only after the question: the version stays the one it started from.
    const std::int64_t udgangspunkt = m_indlaest.version;
    m_indlaest = gemt;
    if (!flettet.bevaret.empty())
        m_indlaest.version = udgangspunkt;
    m_navn->setText(QString::fromStdString(flettet.firma.navn));
    // A month outside 0..11 leaves the combo box where it is.
    if (flettet.firma.regnskabsmd >= 0 && flettet.firma.regnskabsmd < 12)
        m_regnskabsaar->setCurrentIndex(flettet.firma.regnskabsmd);
    // The note is rewritten only when it differs, so the cursor in an unchanged note is not moved.
    if (m_bemaerk->toPlainText().toStdString() != flettet.firma.txt)
        m_bemaerk->setPlainText(QString::fromStdString(flettet.firma.txt));
    const QString tekst = Doc().BevaretTekst();
    for (const std::string& felt : flettet.bevaret) {
        if (felt == "navn")
            MarkerBevaret(m_navn, tekst);
        else if (felt == "regnskabsmd")
            MarkerBevaret(m_regnskabsaar, tekst);
        else if (felt == "txt")
            MarkerBevaret(m_bemaerk, tekst);
    }
    // Fields that the merge set to the stored value now equal m_indlaest and lose any old mark.
    TjekMarkerede();
    // The other windows show the name and fiscal year the user is keeping.
    if (flettet.firma.navn != gemt.navn || flettet.firma.regnskabsmd != gemt.regnskabsmd)
        emit Doc().FirmaRedigeret(m_firmaId, m_navn->text(), m_regnskabsaar->currentIndex());
}

// Only removes marks, one field at a time, where the field equals m_indlaest. A field that still
// differs keeps whatever mark it has.
void CFirmaView::TjekMarkerede()
{
    const CFirma vist = Vist();
    if (vist.navn == m_indlaest.navn)
        FjernBevaret(m_navn);
    if (vist.regnskabsmd == m_indlaest.regnskabsmd)
        FjernBevaret(m_regnskabsaar);
    if (vist.txt == m_indlaest.txt)
        FjernBevaret(m_bemaerk);
}

void CFirmaView::OnImporter()
{
    // When the session does not allow saving this company, nothing is imported.
    if (!Frame().Session().MaaGemme(m_firmaId))
        return;
    QString fil;
    // An injected chooser replaces the file dialog. An empty path from either means cancel.
    if (m_importFilVaelger)
        fil = m_importFilVaelger();
    else
        fil = QFileDialog::getOpenFileName(this, QStringLiteral("Importer aktiver"), QString(),
                                           QStringLiteral("Regneark (*.csv *.txt *.xlsx *.ods);;Alle filer (*)"));
    if (fil.isEmpty())
        return;
    CImportDlg dlg(Frame().Session(), Frame().Sink(), m_firmaId, fil, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Every window that shows the company's assets reads them again.
    emit Doc().AktiverAendret(m_firmaId);
}

void CFirmaView::FyldAktiver()
{
    // Clearing and refilling change the selection; with m_vagt false, SelectionChanged ignores
    // those signals.
    m_vagt = false;
    m_liste->clear();
    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId)) {
        auto* r = new QTreeWidgetItem(m_liste);
        r->setText(kNr, QString::number(a.nr));
        r->setText(kTekst, QString::fromStdString(a.navn));
        r->setTextAlignment(kNr, Qt::AlignRight | Qt::AlignVCenter);
        r->setData(kNr, Qt::UserRole, static_cast<qlonglong>(a.id));
    }
    m_vagt = true;
}

// Linear search by id. It returns nullptr for an asset that is not listed, for example one that is
// not a main asset.
QTreeWidgetItem* CFirmaView::RaekkeFor(long aktivId) const
{
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
        if (m_liste->topLevelItem(i)->data(kNr, Qt::UserRole).toLongLong() == aktivId)
            return m_liste->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* CFirmaView::Valgt() const
{
    const QList<QTreeWidgetItem*> valgte = m_liste->selectedItems();
    return valgte.isEmpty() ? nullptr : valgte.first();
}

long CFirmaView::SelectedAsset() const
{
    QTreeWidgetItem* r = Valgt();
    // OnVaelg relies on -1 meaning that nothing is selected.
    return r ? r->data(kNr, Qt::UserRole).toLongLong() : -1;
}

void CFirmaView::SelectionChanged()
{
    // Selection signals caused by the code's own changes to the list are ignored here.
    if (!m_vagt)
        return;
    const bool valgt = Valgt() != nullptr;
    m_vaelg->setEnabled(valgt);
    m_slet->setEnabled(valgt);
}

void CFirmaView::AktivTilfoejet(long firmaId, long aktivId)
{
    // A row that is already present is not added twice. OnNytAktiv relies on this slot adding the
    // row while its own emit is still running.
    if (firmaId != m_firmaId || RaekkeFor(aktivId))
        return;
    // Only main assets are listed.
    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId)) {
        if (a.id != aktivId)
            continue;
        m_vagt = false;
        auto* r = new QTreeWidgetItem(m_liste);
        r->setText(kNr, QString::number(a.nr));
        r->setText(kTekst, QString::fromStdString(a.navn));
        r->setTextAlignment(kNr, Qt::AlignRight | Qt::AlignVCenter);
        r->setData(kNr, Qt::UserRole, static_cast<qlonglong>(aktivId));
        m_vagt = true;
        return;
    }
}

// Only rows already in the list are refreshed, with their number and name as stored now.
void CFirmaView::AktivLaest(long firmaId, long aktivId)
{
    if (firmaId != m_firmaId || !RaekkeFor(aktivId))
        return;
    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId))
        if (a.id == aktivId)
            VisNrOgNavn(firmaId, aktivId, a.nr, QString::fromStdString(a.navn));
}

void CFirmaView::VisNrOgNavn(long firmaId, long aktivId, long nr, const QString& navn)
{
    QTreeWidgetItem* r = firmaId == m_firmaId ? RaekkeFor(aktivId) : nullptr;
    if (!r)
        return;
    const QString nrTekst = QString::number(nr);
    // Text is written only when it changed, with m_vagt cleared while it is set.
    if (r->text(kNr) != nrTekst || r->text(kTekst) != navn) {
        m_vagt = false;
        r->setText(kNr, nrTekst);
        r->setText(kTekst, navn);
        m_vagt = true;
    }
}

void CFirmaView::AktivFjernet(long firmaId, long aktivId)
{
    QTreeWidgetItem* r = firmaId == m_firmaId ? RaekkeFor(aktivId) : nullptr;
    if (!r)
        return;
    // Whether the row was selected is read before the row is deleted.
    const bool varValgt = r->isSelected();
    m_vagt = false;
    delete r;
    if (varValgt)
        m_liste->clearSelection();
    m_vagt = true;
    // Called after m_vagt is restored, so the buttons follow the selection left after the delete.
    SelectionChanged();
}

void CFirmaView::FirmaFjernet(long firmaId)
{
    if (firmaId != m_firmaId)
        return;
    // Set before closing, so a GemFirma run from deactivation does not save a row that is gone.
    m_slettet = true;
    Frame().CloseWindow(Kind());
}

void CFirmaView::OnVaelg()
{
    const long aktivId = SelectedAsset();
    if (aktivId == -1)
        return;
    // The asset window is closed, navigation is set and the window is opened again, so it opens on
    // the chosen asset.
    Frame().CloseWindow(kAktivVindue);
    Frame().Doc().SetNavigation(m_firmaId, aktivId);
    Frame().OpenWindow(kAktivVindue);
}

void CFirmaView::OnNytAktiv()
{
    if (!Frame().Session().MaaGemme(m_firmaId))
        return;
    CAktivRaekke ny;
    if (!CAktivListe::OpretNyt(m_aktiver, m_firmaId, ny))
        return;
    // Tells the other windows. Through AktivTilfoejet it also adds the row that is looked up next.
    emit Doc().AktivOprettet(m_firmaId, ny.id);
    QTreeWidgetItem* r = RaekkeFor(ny.id);
    if (!r)
        return;
    // The new row is selected with m_vagt cleared, so the buttons are enabled directly below
    // instead of through SelectionChanged.
    m_vagt = false;
    m_liste->clearSelection();
    m_liste->setCurrentItem(r);
    r->setSelected(true);
    m_liste->scrollToItem(r);
    m_liste->setFocus();
    m_vagt = true;
    m_slet->setEnabled(true);
    m_vaelg->setEnabled(true);
}

void CFirmaView::OnSletAktiv()
{
    // The id and name are taken from the row before the save check and the question.
    QTreeWidgetItem* r = Valgt();
    if (!r)
        return;
    const long aktivId = r->data(kNr, Qt::UserRole).toLongLong();
    const std::string navn = r->text(kTekst).toStdString();
    if (!Frame().Session().MaaGemme(m_firmaId))
        return;
    // Any answer other than OK leaves the asset in place.
    if (Frame().Sink().Ask(MessageIcon::Warning, "Slet aktiv", "Slet " + navn + " ?", Buttons::OkCancel) != Answer::Ok)
        return;
    // An asset window that shows the asset closes itself when it hears of it.
    if (m_aktiver.DeleteAktiv(aktivId))
        emit Doc().AktivSlettet(m_firmaId, aktivId);
}

void CFirmaView::VisFirma()
{
    // The company as loaded.
    if (!m_firmaer.Read(m_firmaId, m_indlaest))
        m_indlaest = CFirma{m_firmaId, "", 0, ""};
    // Notes written with CR LF line ends show and compare as plain lines.
    m_indlaest.txt = QString::fromStdString(m_indlaest.txt).remove(QLatin1Char('\r')).toStdString();
    m_navn->setText(QString::fromStdString(m_indlaest.navn));
    // A stored month outside 0..11 is shown as index 0.
    m_regnskabsaar->setCurrentIndex(m_indlaest.regnskabsmd >= 0 && m_indlaest.regnskabsmd < 12 ? m_indlaest.regnskabsmd
                                                                                               : 0);
    m_bemaerk->setPlainText(QString::fromStdString(m_indlaest.txt));
}

void CFirmaView::GemFirma()
{
    if (m_slettet)
        return;
    // Unlike Vist(), a refused name falls back to the loaded name, so the note and fiscal year can
    // still be saved.
    CFirma vist = m_indlaest;
    vist.navn = m_navn->text().toStdString();
    if (!FirmaNavnFejl(vist.navn).empty())
        vist.navn = m_indlaest.navn;
    vist.txt = m_bemaerk->toPlainText().toStdString();
    vist.regnskabsmd = m_regnskabsaar->currentIndex();
    // When nothing differs from m_indlaest, nothing is saved and the session is not asked.
    if (vist.navn != m_indlaest.navn || vist.txt != m_indlaest.txt || vist.regnskabsmd != m_indlaest.regnskabsmd) {
        if (!Frame().Session().MaaGemme(m_firmaId))
            return;
        // On success, FirmaAendret tells the other windows, and they then reread the row.
        if (m_firmaer.Save(vist, false)) {
            // What is saved is what the next save is compared with.
            m_indlaest = vist;
            TjekMarkerede();
            emit Doc().FirmaAendret(m_firmaId);
        } else if (const std::optional<CRaekkeVersion> k = m_firmaer.Konflikt()) {
            // Someone else stored the company after it was shown; the typed
            // values stay until the user has chosen.
            if (k->slettet)
                return;
            // GemOver takes the stored version and runs GemFirma again, which compares and saves
            // once more. HentIgen reloads the row and drops the typing. Behold keeps the fields as
            // typed, so the next deactivation tries to save again. A row deleted in the meantime
            // returns before the question is asked.
            switch (SpoergOmKonflikt(Frame().Sink(), KonfliktTekst("Firmaet \"" + vist.navn + "\"", *k))) {
            case KonfliktValg::GemOver:
                m_indlaest.version = k->version;
                GemFirma();
                break;
            case KonfliktValg::HentIgen:
                VisFirma();
                TjekMarkerede();
                emit Doc().FirmaAendret(m_firmaId);
                break;
            case KonfliktValg::Behold:
                break;
            }
        }
    }
}

void CFirmaView::Deaktiveret()
{
    // The company is saved each time the window stops being the active one.
    GemFirma();
}
