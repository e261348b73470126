/*
 * Builds the "Driftsmæssig afskrivning" page and connects its controls, keeping the page's state
 * in m_side (a CAfskrivSide). Each handler passes the user's choice to m_side and then redraws
 * through VisLevetid, VisKontroller and VisListe. The two life edits are kept in step: leaving one
 * writes the converted value into the other. m_godkendtAar and m_godkendtMaaneder hold each edit's
 * last accepted text, and m_kilde records which edit was typed in last, so LevetidFelt can read
 * the unrounded source. Action dialogs run modally; an accepted action goes into m_side, and Meld
 * announces it when the side stored something. Saml does nothing until Indlaes has loaded an
 * asset.
 */
#include "CAfskrivDlg.h"

#include "CAendrBrugstidDlg.h"
#include "CIndtastAfskrivDlg.h"
#include "CNyScrapDlg.h"
#include "COpNedskrivDlg.h"
#include "app/IHovedvindue.h"
#include "base/BevaretMaerke.h"
#include "base/CBeloebFormat.h"
#include "base/CFeltEdit.h"
#include "base/FeltGraenser.h"
#include "storage/CDbSession.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Text for the life edits, without øre; for example, 2.5 years shown in months becomes 30.
QString UdenOere(double v)
{
    return QString::fromStdString(CBeloebFormat().FormatUdenOere(v));
}

// Reads an edit's text as an amount. After a refused KontrolLevetid, the edit again holds its last
// accepted text, so that text is what gets read.
double Laes(const CFeltEdit* felt)
{
    return ParseBeloeb(felt->text().toStdString());
}
} // namespace

CAfskrivDlg::CAfskrivDlg(IHovedvindue& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_side(frame.Session())
{
    m_metode = new QComboBox(this);
    m_metode->setObjectName(QStringLiteral("metode"));
    m_metode->addItems({QStringLiteral("Fra købsdato til salgsdato"), QStringLiteral("Fra købsmåned til salgsmåned"),
                        QStringLiteral("Fuld afskrivning i købsåret")});
    auto* metodeLabel = new QLabel(QStringLiteral("&Metode       F1 for forklaring"), this);
    metodeLabel->setBuddy(m_metode);

    m_normal = new QRadioButton(QStringLiteral("Normal a&fskrivning"), this);
    m_normal->setObjectName(QStringLiteral("normal"));
    m_ingen = new QRadioButton(QStringLiteral("&Ingen afskrivning"), this);
    m_ingen->setObjectName(QStringLiteral("ingen"));
    auto* princip = new QButtonGroup(this);
    princip->addButton(m_normal);
    princip->addButton(m_ingen);

    m_aar = new CFeltEdit(this);
    m_aar->setObjectName(QStringLiteral("levetidAar"));
    m_aar->setAlignment(Qt::AlignRight);
    m_aar->setFixedWidth(70);
    m_aarLabel = new QLabel(QStringLiteral("Afskrivnings&tid i år"), this);
    m_aarLabel->setBuddy(m_aar);
    m_maaneder = new CFeltEdit(this);
    m_maaneder->setObjectName(QStringLiteral("levetidMd"));
    m_maaneder->setAlignment(Qt::AlignRight);
    m_maaneder->setFixedWidth(70);
    m_maanedLabel = new QLabel(QStringLiteral("Afskrivningstid i måneder"), this);
    m_maanedLabel->setBuddy(m_maaneder);
    m_hint = new QLabel(QStringLiteral("(udfyld\nkun\nen)"), this);

    m_visAlt = new QRadioButton(QStringLiteral("&Vis alt"), this);
    m_visAlt->setObjectName(QStringLiteral("visAlt"));
    m_visAar = new QRadioButton(QStringLiteral("Vis summering &pr. år"), this);
    m_visAar->setObjectName(QStringLiteral("visAar"));
    auto* visning = new QButtonGroup(this);
    visning->addButton(m_visAlt);
    visning->addButton(m_visAar);

    m_beregn = new QPushButton(QStringLiteral("&Beregn forløb"), this);
    m_beregn->setObjectName(QStringLiteral("beregn"));
    m_del = new QComboBox(this);
    m_del->setObjectName(QStringLiteral("del"));
    m_del->setMinimumContentsLength(18);
    m_del->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_delLabel = new QLabel(QStringLiteral("Del af afskrivning"), this);
    m_delLabel->setBuddy(m_del);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("forloeb"));
    m_liste->setColumnCount(4);
    m_liste->setHeaderLabels({QStringLiteral("Periode"), QStringLiteral("Kostpris"), QStringLiteral("Afskrivning"),
                              QStringLiteral("Bogført værdi")});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionsMovable(false);
    // The minimum width below is these four widths (590) plus 24.
    const int bredder[4] = {260, 110, 110, 110};
    for (int k = 0; k < 4; ++k)
        m_liste->setColumnWidth(k, bredder[k]);
    for (int k = 1; k < 4; ++k)
        m_liste->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    m_liste->setMinimumSize(260 + 3 * 110 + 24, 300);

    // Every action button gets this page as its parent and an object name.
    auto knap = [this](const char* navn, const QString& tekst) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(QString::fromLatin1(navn));
        return k;
    };
    m_opned = knap("opned", QStringLiteral("&Op-/nedskrivning"));
    m_slet = knap("sletaktion", QStringLiteral("Slet a&ktion"));
    m_rediger = knap("rediger", QStringLiteral("&Rediger"));
    m_indtast = knap("indtast", QStringLiteral("In&dtast afskrivninger..."));
    m_nyScrap = knap("nyscrap", QStringLiteral("Ny s&crapværdi"));
    m_brugstid = knap("brugstid", QStringLiteral("Ændr bru&gstid"));

    // Method and life on the left, principle and view on the right.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->addWidget(metodeLabel, 0, 0);
    top->addWidget(m_metode, 0, 1, 1, 2);
    top->addWidget(m_aarLabel, 1, 0);
    top->addWidget(m_aar, 1, 1);
    top->addWidget(m_maanedLabel, 2, 0);
    top->addWidget(m_maaneder, 2, 1);
    // The hint spans both life rows in column 2, beside both edits.
    top->addWidget(m_hint, 1, 2, 2, 1);
    // The empty column 3 separates the life group from the radio columns.
    top->setColumnMinimumWidth(3, 24);
    top->addWidget(m_normal, 0, 4);
    top->addWidget(m_ingen, 1, 4);
    top->addWidget(m_visAlt, 0, 5);
    top->addWidget(m_visAar, 1, 5);
    // The stretching column 6 keeps the columns before it packed to the left.
    top->setColumnStretch(6, 1);

    auto* midt = new QHBoxLayout;
    midt->addWidget(m_beregn);
    midt->addSpacing(24);
    midt->addWidget(m_delLabel);
    midt->addWidget(m_del);
    midt->addStretch(1);

    auto* knapper = new QVBoxLayout;
    for (QPushButton* k : {m_opned, m_slet, m_rediger, m_indtast, m_nyScrap, m_brugstid})
        knapper->addWidget(k);
    knapper->addStretch(1);
    auto* bund = new QHBoxLayout;
    bund->addWidget(m_liste, 1);
    bund->addLayout(knapper);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(midt);
    lay->addLayout(bund, 1);
    // Hidden controls keep their place, so the page does not jump.
    for (QWidget* w :
         {static_cast<QWidget*>(m_delLabel), static_cast<QWidget*>(m_del), static_cast<QWidget*>(m_ingen),
          static_cast<QWidget*>(m_aarLabel), static_cast<QWidget*>(m_aar), static_cast<QWidget*>(m_maanedLabel),
          static_cast<QWidget*>(m_maaneder), static_cast<QWidget*>(m_hint), static_cast<QWidget*>(m_visAlt),
          static_cast<QWidget*>(m_visAar), static_cast<QWidget*>(m_nyScrap), static_cast<QWidget*>(m_brugstid),
          static_cast<QWidget*>(m_indtast)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }

    // `activated` and `clicked` fire only on user input, so VisKontroller's setCurrentIndex and
    // setChecked do not call these handlers back.
    connect(m_metode, &QComboBox::activated, this, &CAfskrivDlg::OnMetode);
    connect(m_normal, &QRadioButton::clicked, this, &CAfskrivDlg::OnNormal);
    connect(m_ingen, &QRadioButton::clicked, this, &CAfskrivDlg::OnIngen);
    // Leaving the years edit with the text last accepted changes nothing, so m_kilde keeps its
    // value. Otherwise years becomes the source. When the value passes, months gets years * 12 and
    // is recorded as accepted, so LevetidFelt does not take the months edit as typed in.
    connect(m_aar, &CFeltEdit::forladt, this, [this] {
        if (m_aar->text() == m_godkendtAar)
            return;
        m_kilde = Kilde::Aar;
        if (KontrolLevetid(m_aar)) {
            m_maaneder->setText(UdenOere(Laes(m_aar) * 12.0));
            m_godkendtMaaneder = m_maaneder->text();
        }
    });
    // The years text written here may be rounded (18 months gives 1.5 years), which is why m_kilde
    // stays Maaneder and LevetidFelt reads months / 12 instead of this text.
    connect(m_maaneder, &CFeltEdit::forladt, this, [this] {
        if (m_maaneder->text() == m_godkendtMaaneder)
            return;
        m_kilde = Kilde::Maaneder;
        if (KontrolLevetid(m_maaneder)) {
            m_aar->setText(UdenOere(Laes(m_maaneder) / 12.0));
            m_godkendtAar = m_aar->text();
        }
    });
    connect(m_visAlt, &QRadioButton::clicked, this, [this] { OnVisAlt(true); });
    connect(m_visAar, &QRadioButton::clicked, this, [this] { OnVisAlt(false); });
    connect(m_beregn, &QPushButton::clicked, this, &CAfskrivDlg::OnBeregn);
    connect(m_del, &QComboBox::activated, this, &CAfskrivDlg::OnDel);
    // Delete and edit are enabled only while the selected row is an action.
    connect(m_liste, &QTreeWidget::currentItemChanged, this, [this] { OpdaterAktionsknapper(); });
    connect(m_opned, &QPushButton::clicked, this, &CAfskrivDlg::OnOpNedskrivning);
    connect(m_slet, &QPushButton::clicked, this, &CAfskrivDlg::OnSletAktion);
    connect(m_rediger, &QPushButton::clicked, this, &CAfskrivDlg::OnRediger);
    connect(m_indtast, &QPushButton::clicked, this, &CAfskrivDlg::OnIndtast);
    connect(m_nyScrap, &QPushButton::clicked, this, &CAfskrivDlg::OnNyScrap);
    connect(m_brugstid, &QPushButton::clicked, this, &CAfskrivDlg::OnBrugstid);
}

// ---- load and collect ----

void CAfskrivDlg::Indlaes(const CAktiv& aktiv, const CFirma& firma)
{
    // Old marks go before the new asset is shown; then the life, the controls and the list are
    // drawn in that order from what Load set up.
    FjernMarkeringer();
    m_side.Load(aktiv, firma.regnskabsmd);
    VisLevetid();
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::Saml(CAktiv& vinduesKopi)
{
    // Before any asset has been loaded there is nothing to collect and nothing to announce.
    if (!m_side.Indlaest())
        return;
    // LevetidFelt also checks a life still being typed, so collecting counts it.
    m_side.Saml(vinduesKopi, LevetidFelt());
    Meld();
}

void CAfskrivDlg::HovedaktivGemt(const CAktiv& gemt)
{
    m_side.HovedaktivGemt(gemt);
}

// Maps the names used for preserved values to the page's widgets. An unknown name gives an empty
// list.
std::vector<QWidget*> CAfskrivDlg::Felter(const std::string& felt) const
{
    if (felt == "levetid")
        return {m_aar, m_maaneder};
    if (felt == "metode")
        return {m_metode};
    if (felt == "princip")
        return {m_normal, m_ingen};
    if (felt == "aktioner")
        return {m_liste};
    return {};
}

void CAfskrivDlg::MarkerBevarede(const std::vector<std::string>& bevaret, const QString& tekst)
{
    for (const std::string& felt : bevaret) {
        const std::vector<QWidget*> w = Felter(felt);
        if (w.empty())
            continue;
        // Only names that have widgets are recorded, so FjernMarkeringer visits only fields that
        // were marked.
        m_markeret.insert(felt);
        for (QWidget* f : w)
            MarkerBevaret(f, tekst);
    }
}

void CAfskrivDlg::FjernMarkeringer()
{
    for (const std::string& felt : m_markeret)
        for (QWidget* f : Felter(felt))
            FjernBevaret(f);
    m_markeret.clear();
}

// ---- showing ----

double CAfskrivDlg::LevetidFelt()
{
    // A field typed in and not yet left counts before the one left last.
    if (m_maaneder->text() != m_godkendtMaaneder)
        m_kilde = Kilde::Maaneder;
    else if (m_aar->text() != m_godkendtAar)
        m_kilde = Kilde::Aar;
    // A refused check restores the last accepted text, and that text is read; for example, months
    // "abc" falls back to "24" and gives 2.0 years.
    switch (m_kilde) {
    case Kilde::Maaneder:
        KontrolLevetid(m_maaneder);
        return Laes(m_maaneder) / 12.0;
    case Kilde::Aar:
        KontrolLevetid(m_aar);
        return Laes(m_aar);
    // Nothing typed since the life was shown: the side's own value is returned, unrounded.
    case Kilde::Ingen:
        break;
    }
    return m_side.Levetid();
}

bool CAfskrivDlg::KontrolLevetid(CFeltEdit* felt)
{
    // A reference, so accepting updates the field's own accepted text in place.
    QString& godkendt = felt == m_maaneder ? m_godkendtMaaneder : m_godkendtAar;
    // Unchanged text passes without a new check, so leaving a refused field again does not warn
    // twice.
    if (felt->text() == godkendt)
        return true;
    const std::string fejl = LevetidFejl(felt->text().toStdString());
    if (fejl.empty()) {
        godkendt = felt->text();
        return true;
    }
    // The refused text is replaced before the warning, so the field never keeps a rejected value.
    felt->setText(godkendt);
    m_frame.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
    // The focus goes back once the move away from the field is over.
    QTimer::singleShot(0, felt, [felt] {
        felt->setFocus();
        felt->selectAll();
    });
    return false;
}

int CAfskrivDlg::ValgtRaekke() const
{
    QTreeWidgetItem* item = m_liste->currentItem();
    // A current item that is not selected counts as no selection, giving -1.
    return item && item->isSelected() ? m_liste->indexOfTopLevelItem(item) : -1;
}

void CAfskrivDlg::VisLevetid()
{
    // Both edits come from the same side value. Their texts become the accepted ones and the
    // source is reset, so LevetidFelt returns the unrounded m_side.Levetid() until the user types.
    m_aar->setText(UdenOere(m_side.Levetid()));
    m_maaneder->setText(UdenOere(m_side.Levetid() * 12.0));
    m_godkendtAar = m_aar->text();
    m_godkendtMaaneder = m_maaneder->text();
    m_kilde = Kilde::Ingen;
}

void CAfskrivDlg::VisKontroller()
{
    const bool ingen = m_side.Ingen();
    m_metode->setCurrentIndex(m_side.Metode());
    m_normal->setChecked(!ingen);
    m_ingen->setChecked(ingen);
    // "Ingen" is shown only where the side allows it, and both principle buttons are usable only
    // when the whole asset is selected.
    m_ingen->setVisible(m_side.IngenTilladt());
    m_normal->setEnabled(m_side.HeleAktivetValgt());
    m_ingen->setEnabled(m_side.IngenTilladt() && m_side.HeleAktivetValgt());

    // Under "Ingen afskrivning" the life edits, view choice and year buttons are hidden and
    // disabled. Their retained size keeps the layout from moving.
    for (QWidget* w :
         {static_cast<QWidget*>(m_aarLabel), static_cast<QWidget*>(m_aar), static_cast<QWidget*>(m_maanedLabel),
          static_cast<QWidget*>(m_maaneder), static_cast<QWidget*>(m_hint), static_cast<QWidget*>(m_visAlt),
          static_cast<QWidget*>(m_visAar), static_cast<QWidget*>(m_nyScrap), static_cast<QWidget*>(m_brugstid),
          static_cast<QWidget*>(m_indtast)}) {
        w->setVisible(!ingen);
        w->setEnabled(!ingen);
    }
    m_visAlt->setChecked(m_side.VisesAlt());
    m_visAar->setChecked(!m_side.VisesAlt());
    // This runs after the loop and sets the three year buttons' enabled state from
    // AarsknapperMulige alone.
    for (QPushButton* k : {m_nyScrap, m_brugstid, m_indtast})
        k->setEnabled(m_side.AarsknapperMulige());
    m_opned->setEnabled(m_side.OpNedskrivningMulig());

    // The part combo is refilled each time. Its index is set only when there are parts, and with
    // none, it and its label are hidden.
    const bool medDele = !m_side.Dele().empty();
    m_del->clear();
    for (const std::string& d : m_side.Dele())
        m_del->addItem(QString::fromStdString(d));
    if (medDele)
        m_del->setCurrentIndex(m_side.ValgtDel());
    m_del->setVisible(medDele);
    m_del->setEnabled(medDele);
    m_delLabel->setVisible(medDele);
}

void CAfskrivDlg::VisListe()
{
    // Painting is off while the list is rebuilt, and all rows are added in one call.
    m_liste->setUpdatesEnabled(false);
    m_liste->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(m_side.Raekker().size()));
    for (const CAfskrivRaekke& r : m_side.Raekker()) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::fromStdString(r.periode));
        item->setText(1, QString::fromStdString(r.kostpris));
        item->setText(2, QString::fromStdString(r.afskrivning));
        item->setText(3, QString::fromStdString(r.bogfoert));
        for (int k = 1; k < 4; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        // The row's tag is kept in column 0 under UserRole.
        item->setData(0, Qt::UserRole, static_cast<qlonglong>(r.Tag()));
        items.append(item);
    }
    m_liste->addTopLevelItems(items);
    m_liste->setUpdatesEnabled(true);
    // clear() dropped the selection, so delete and edit are evaluated again.
    OpdaterAktionsknapper();
}

void CAfskrivDlg::OpdaterAktionsknapper()
{
    // With no selection the row is -1; the buttons are enabled only when the side maps the row to
    // an action index of zero or more.
    const bool aktion = m_side.AktionAfRaekke(ValgtRaekke()) >= 0;
    m_slet->setEnabled(aktion);
    m_rediger->setEnabled(aktion);
}

void CAfskrivDlg::Meld()
{
    // The signal carries the company id and asset id, and is sent only when the side reports it
    // stored something itself.
    if (m_side.TagGemt())
        emit m_frame.Doc().AktivAendret(m_side.Hovedaktiv().firmaid, m_side.Hovedaktiv().id);
}

// ---- handlers ----

void CAfskrivDlg::OnMetode(int metode)
{
    // Only the side is told; nothing is redrawn.
    m_side.VaelgMetode(metode);
}

void CAfskrivDlg::OnNormal()
{
    // Life and controls are redrawn; the list is not.
    m_side.VaelgNormal();
    VisLevetid();
    VisKontroller();
}

void CAfskrivDlg::OnIngen()
{
    // The side gets whether the years edit is enabled and the life as typed.
    m_side.VaelgIngen(m_aar->isEnabled(), LevetidFelt());
    VisKontroller();
}

void CAfskrivDlg::OnVisAlt(bool alt)
{
    m_side.VisAlt(alt);
    VisListe();
}

void CAfskrivDlg::OnBeregn()
{
    // Alt+B leaves the focus in the life edit: what is typed there counts.
    if (m_side.Beregn(LevetidFelt()))
        VisLevetid();
    // Controls and list are redrawn every time; the life edits are reset only when Beregn returns
    // true.
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::OnDel(int indeks)
{
    // The life as typed goes along with the part change; then everything is redrawn from the side.
    m_side.VaelgDel(indeks, LevetidFelt());
    VisLevetid();
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::OnOpNedskrivning()
{
    const CAktiv& hoved = m_side.Hovedaktiv();
    // The new action starts from the selected row; -1 marks it as new for the date check.
    COpNedskrivDlg dlg(m_frame.Sink(), m_side.NyOpNedskrivning(ValgtRaekke()), hoved.koebt, hoved.aktioner, -1,
                       m_side.Ingen(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Up- and down-writings also redraw the controls, whereas scrap values and life changes below
    // redraw only the list.
    m_side.IndsaetOpNedskrivning(dlg.Aktion());
    Meld();
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::OnNyScrap()
{
    const CAktiv& hoved = m_side.Hovedaktiv();
    CNyScrapDlg dlg(m_frame.Sink(), m_side.NyScrapvaerdi(ValgtRaekke()), hoved.koebt, hoved.aktioner, -1, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_side.IndsaetStraks(dlg.Aktion());
    Meld();
    VisListe();
}

void CAfskrivDlg::OnBrugstid()
{
    const CAktiv& hoved = m_side.Hovedaktiv();
    CAendrBrugstidDlg dlg(m_frame.Sink(), m_side.NyLevetid(ValgtRaekke()), hoved.koebt, hoved.aktioner, -1,
                          m_side.Aktuelt().linjer, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_side.IndsaetStraks(dlg.Aktion());
    Meld();
    VisListe();
}

void CAfskrivDlg::OnRediger()
{
    // A negative index means the selected row is no action.
    const int i = m_side.AktionAfRaekke(ValgtRaekke());
    if (i < 0)
        return;
    const CAktiv& hoved = m_side.Hovedaktiv();
    // The dialog works on its own copy of the action.
    const CAktion aktion = hoved.aktioner[static_cast<size_t>(i)];
    CAktion ny;
    // The dialog is chosen by the action's type; any other type is edited with COpNedskrivDlg.
    if (aktion.type == CAktion::NyScrap) {
        CNyScrapDlg dlg(m_frame.Sink(), aktion, hoved.koebt, hoved.aktioner, i, this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        ny = dlg.Aktion();
    } else if (aktion.type == CAktion::AendrLevetid) {
        CAendrBrugstidDlg dlg(m_frame.Sink(), aktion, hoved.koebt, hoved.aktioner, i, m_side.Aktuelt().linjer, this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        ny = dlg.Aktion();
    } else {
        COpNedskrivDlg dlg(m_frame.Sink(), aktion, hoved.koebt, hoved.aktioner, i, m_side.Ingen(), this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        ny = dlg.Aktion();
    }
    m_side.Rediger(i, ny);
    Meld();
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::OnSletAktion()
{
    const int i = m_side.AktionAfRaekke(ValgtRaekke());
    // Short-circuit: the life is read only for a real action. A refused delete redraws nothing.
    if (i < 0 || !m_side.Slet(i, LevetidFelt()))
        return;
    Meld();
    VisLevetid();
    VisKontroller();
    VisListe();
}

void CAfskrivDlg::OnIndtast()
{
    // The dialog gets the session, the current schedule and the fiscal month.
    CIndtastAfskrivDlg dlg(m_frame.Session(), m_side.Aktuelt(), m_side.Regnskabsmd(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_side.TidlAfskrivGemt(dlg.Aarene());
    Meld();
    // Recomputes with the entered years, reading the typed life as OnBeregn always does.
    OnBeregn();
}
