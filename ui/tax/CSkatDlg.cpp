/*
 * Shows and edits an asset's tax depreciation years on top of a CSkatSide, which holds the years
 * and their rules while the widgets mirror it. Load fills the side and then the part combo, the
 * list and the fields. Edits flow back through GenberegnFraFelter into m_side.Genberegn. Switching
 * row, part or year first recomputes from the fields, so typed values are not lost. m_klar is off
 * whenever controls are filled from code, so the list and combo handlers ignore the signals this
 * raises. m_melder is on while this page emits on the document, so its own listeners skip the
 * echo.
 */
#include "CSkatDlg.h"

#include "CVaelgAarDlg.h"
#include "CVaerdiFelt.h"
#include "app/IHovedvindue.h"
#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"
#include "storage/CDbSession.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace {
QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// A read-only line edit with an object name, for values the page shows but the user does not type.
QLineEdit* Visningsfelt(const char* navn, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(navn));
    e->setReadOnly(true);
    return e;
}
} // namespace

CSkatDlg::CSkatDlg(IHovedvindue& frame, QWidget* parent) : QWidget(parent), m_frame(frame), m_side(frame.Session())
{
    m_aar = Visningsfelt("skataar", this);
    m_aar->setFocusPolicy(Qt::NoFocus);
    m_aar->setFixedWidth(130);
    auto* aarTekst = new QLabel(QStringLiteral("År"), this);

    m_saldo = new QRadioButton(QStringLiteral("Saldo (% af restbeløb)"), this);
    m_saldo->setObjectName(QStringLiteral("saldo"));
    m_beloebValg = new QRadioButton(QStringLiteral("&Beløb"), this);
    m_beloebValg->setObjectName(QStringLiteral("beloebvalg"));
    m_metode = new QButtonGroup(this);
    m_metode->addButton(m_saldo);
    m_metode->addButton(m_beloebValg);
    m_pct = new CVaerdiFelt(CVaerdiFelt::Form::Procent, this);
    m_pct->setObjectName(QStringLiteral("pct"));
    m_beloeb = new CVaerdiFelt(CVaerdiFelt::Form::Beloeb, this);
    m_beloeb->setObjectName(QStringLiteral("beloeb"));
    m_op = new CVaerdiFelt(CVaerdiFelt::Form::Beloeb, this);
    m_op->setObjectName(QStringLiteral("op"));
    // A typed number is read strictly: "4s.000" is refused at the field.
    m_pct->SaetKontrol(m_frame.Sink(), ProcentFejl);
    m_beloeb->SaetKontrol(m_frame.Sink(), BeloebFejl);
    m_op->SaetKontrol(m_frame.Sink(), BeloebFejl);
    auto* opTekst = new QLabel(QStringLiteral("&Forhøj afskrivningsgrundlag (+/-)"), this);
    opTekst->setBuddy(m_op);
    m_til = Visningsfelt("tilgang", this);
    m_til->setAlignment(Qt::AlignRight);
    auto* tilTekst = new QLabel(QStringLiteral("&Tilgang"), this);
    tilTekst->setBuddy(m_til);
    // The three value fields and the addition field get the same 130-pixel width as the year
    // field, so the grid's second column lines up.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(m_pct), static_cast<QLineEdit*>(m_beloeb), static_cast<QLineEdit*>(m_op), m_til})
        e->setFixedWidth(130);

    m_del = new QComboBox(this);
    m_del->setObjectName(QStringLiteral("del"));
    m_del->setMinimumContentsLength(18);
    m_del->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_delTekst = new QLabel(QStringLiteral("Del af afskrivning"), this);
    m_delTekst->setObjectName(QStringLiteral("deltekst"));
    m_delTekst->setBuddy(m_del);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("afskrivninger"));
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setColumnCount(CSkatRaekke::AntalKolonner);
    QStringList overskrifter;
    for (int k = 0; k < CSkatRaekke::AntalKolonner; ++k)
        overskrifter << QString::fromUtf8(CSkatRaekke::Overskrift(k));
    m_liste->setHeaderLabels(overskrifter);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionsMovable(false);
    for (int k = 0; k < CSkatRaekke::AntalKolonner; ++k) {
        // The year column is 150 pixels wide and every other column 110; the headers of all but
        // the year column are right-aligned to match their numbers.
        m_liste->setColumnWidth(k, k == CSkatRaekke::KolAar ? 150 : 110);
        if (k != CSkatRaekke::KolAar)
            m_liste->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The sum of one 150-pixel column, four 110-pixel columns and 24 pixels more, 614 in all.
    m_liste->setMinimumWidth(150 + 4 * 110 + 24);
    auto* listeTekst = new QLabel(QStringLiteral("Afs&krivninger"), this);
    listeTekst->setBuddy(m_liste);

    m_nytAar = new QPushButton(QStringLiteral("N&yt år"), this);
    m_nytAar->setObjectName(QStringLiteral("nytaar"));
    m_sletAar = new QPushButton(QStringLiteral("Slet &år"), this);
    m_sletAar->setObjectName(QStringLiteral("sletaar"));

    auto* felter = new QGridLayout;
    felter->setColumnMinimumWidth(0, 240);
    felter->addWidget(aarTekst, 0, 0);
    felter->addWidget(m_aar, 0, 1);
    felter->addWidget(m_saldo, 1, 0);
    felter->addWidget(m_pct, 1, 1);
    felter->addWidget(m_beloebValg, 2, 0);
    felter->addWidget(m_beloeb, 2, 1);
    felter->addWidget(opTekst, 3, 0);
    felter->addWidget(m_op, 3, 1);
    felter->addWidget(tilTekst, 4, 0);
    felter->addWidget(m_til, 4, 1);
    auto* del = new QVBoxLayout;
    del->addWidget(m_delTekst);
    del->addWidget(m_del);
    del->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(felter);
    top->addSpacing(40);
    top->addLayout(del);
    top->addStretch(1);

    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_nytAar);
    knapper->addWidget(m_sletAar);
    knapper->addStretch(1);
    auto* liste = new QHBoxLayout;
    liste->addWidget(m_liste, 1);
    liste->addLayout(knapper);

    m_hints = new QLabel(this);
    m_hints->setObjectName(QStringLiteral("hints"));
    m_hints->setWordWrap(true);
    m_hints->setTextFormat(Qt::PlainText);
    // Hidden until VisHints has at least one line to show.
    m_hints->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addSpacing(8);
    lay->addWidget(listeTekst);
    lay->addLayout(liste, 1);
    lay->addWidget(m_hints);

    setTabOrder(m_saldo, m_pct);
    setTabOrder(m_pct, m_beloebValg);
    setTabOrder(m_beloebValg, m_beloeb);
    setTabOrder(m_beloeb, m_op);
    setTabOrder(m_op, m_til);
    setTabOrder(m_til, m_del);
    setTabOrder(m_del, m_liste);
    setTabOrder(m_liste, m_nytAar);
    setTabOrder(m_nytAar, m_sletAar);

    // The part choice stays hidden until FyldDele finds parts; VisFelter puts the fields in step
    // with m_side before anything is loaded.
    m_delTekst->hide();
    m_del->hide();
    VisFelter();

    // Choosing a method switches which of the two value fields is editable and forces a recompute
    // even when nothing was typed, since the method itself changed.
    connect(m_saldo, &QRadioButton::clicked, this, [this] {
        m_beloeb->setEnabled(false);
        m_pct->setEnabled(true);
        GenberegnFraFelter(true);
    });
    connect(m_beloebValg, &QRadioButton::clicked, this, [this] {
        m_beloeb->setEnabled(true);
        m_pct->setEnabled(false);
        GenberegnFraFelter(true);
    });
    // Leaving a value field recomputes only if something was typed in it; GenberegnFraFelter makes
    // that check.
    for (CVaerdiFelt* e : {m_pct, m_beloeb, m_op})
        connect(e, &CFeltEdit::forladt, this, [this] { GenberegnFraFelter(); });
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CSkatDlg::OnRaekkeValgt);
    connect(m_del, &QComboBox::activated, this, &CSkatDlg::OnDelValgt);
    connect(m_nytAar, &QPushButton::clicked, this, &CSkatDlg::OnNytAar);
    connect(m_sletAar, &QPushButton::clicked, this, &CSkatDlg::OnSletAar);

    // A new year for all the company's assets, or a change made elsewhere,
    // shows here at once.
    CRavnikDoc& doc = frame.Doc();
    connect(&doc, &CRavnikDoc::AktivAendret, this, [this](long firmaId, long aktivId) {
        // Ignored while this page itself is emitting, before a successful load, and for other
        // firms; the asset may be the window's main asset or the part currently shown.
        if (!m_melder && m_indlaest && firmaId == m_firmaId && (aktivId == m_hovedId || aktivId == m_side.Aktiv().id))
            AendretAndetsteds();
    });
    connect(&doc, &CRavnikDoc::AktiverAendret, this, [this](long firmaId) {
        if (!m_melder && m_indlaest && firmaId == m_firmaId)
            AendretAndetsteds();
    });
}

void CSkatDlg::Load(long aktivId, long firmaId, int regnskabsmd, bool genopbygDele)
{
    // With m_klar off, OnRaekkeValgt and OnDelValgt do not react to the list and combo being
    // refilled below.
    m_klar = false;
    m_hovedId = aktivId;
    m_firmaId = firmaId;
    m_aendretAf.clear();
    // The limits of the tax rules: those the program knows, the file installed with it or beside it, and a
    // file of the user's own in the data folder. Read at every load, so a year the user has just added counts.
    const std::string dataMappe = std::filesystem::path(m_frame.SettingsFil()).parent_path().string();
    m_side.SaetGraenser(CSkatGraenser::ForMapper(
        CSkatGraenser::Mapper(QCoreApplication::applicationDirPath().toStdString(), dataMappe)));
    // m_indlaest records whether the load succeeded; Gem, both buttons, the hints and the document
    // listeners all check it.
    m_indlaest = m_side.Load(aktivId, regnskabsmd, genopbygDele);
    // Only when asked; otherwise the combo keeps its items and its selection.
    if (genopbygDele)
        FyldDele();
    FyldListe();
    VisFelter();
    m_klar = true;
}

void CSkatDlg::Gem()
{
    if (!m_indlaest)
        return;
    // Values still typed in a field are folded into the year before asking whether there is
    // anything to store.
    GenberegnFraFelter();
    if (!m_side.HarAendringer())
        return;
    // A successful store drops the kept-edit notice and tells the other windows; a failed one
    // sends nothing, but the fields are still refreshed below.
    if (m_side.Gem()) {
        m_aendretAf.clear();
        MeldAendret(m_side.Aktiv().id);
    }
    if (m_side.TagGenindlaest()) {
        // Another program changed the years: the page shows them as stored.
        m_klar = false;
        FyldListe();
        m_klar = true;
    }
    VisFelter();
}

void CSkatDlg::GenberegnFraFelter(bool metodeValgt)
{
    // Nothing is recomputed while controls are being filled or when the shown year cannot be
    // edited.
    if (!m_klar || !m_side.Redigerbar())
        return;
    // A field still being typed in is checked as if it were left.
    for (CVaerdiFelt* felt : {m_pct, m_beloeb, m_op})
        if (felt->isEnabled())
            felt->Kontroller();
    const bool saldo = m_saldo->isChecked();
    // Leaving a field that was not typed in changes nothing, so a year is
    // recomputed only from what the user actually entered.
    if (!metodeValgt && saldo == m_side.Saldo() && !m_pct->Aendret() && !m_beloeb->Aendret() && !m_op->Aendret())
        return;
    // Vaerdi returns the stored number for a field the user did not edit, so rounding in its
    // displayed text never changes the year; OpdaterRaekker then refreshes the text of the
    // existing rows.
    m_side.Genberegn(saldo, m_pct->Vaerdi(), m_beloeb->Vaerdi(), m_op->Vaerdi());
    OpdaterRaekker();
    VisFelter();
}

void CSkatDlg::FyldDele()
{
    // m_klar is saved and restored rather than set to true, so FyldDele can run inside a caller
    // such as Load that still has it off.
    const bool klar = m_klar;
    m_klar = false;
    m_del->clear();
    for (const CSkatDel& d : m_side.Dele())
        m_del->addItem(Tekst(d.tekst));
    // With no parts, the combo and its label are hidden; otherwise the combo shows the part
    // CSkatSide has selected.
    const bool synlig = !m_side.Dele().empty();
    m_del->setVisible(synlig);
    m_delTekst->setVisible(synlig);
    if (synlig)
        m_del->setCurrentIndex(m_side.ValgtDel());
    m_klar = klar;
}

void CSkatDlg::FyldListe()
{
    const bool klar = m_klar;
    m_klar = false;
    // Rows are created empty, one per row in CSkatSide, with every column after the first
    // right-aligned; OpdaterRaekker writes their text.
    m_liste->clear();
    QList<QTreeWidgetItem*> items;
    for (size_t r = 0; r < m_side.Raekker().size(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int k = 1; k < CSkatRaekke::AntalKolonner; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    m_liste->addTopLevelItems(items);
    OpdaterRaekker();
    // The selected row is made current and scrolled into view; the selection signal this raises is
    // ignored because m_klar is off. An index out of range, such as -1, leaves no row selected.
    const int valgt = m_side.ValgtRaekke();
    if (valgt >= 0 && valgt < m_liste->topLevelItemCount()) {
        QTreeWidgetItem* item = m_liste->topLevelItem(valgt);
        m_liste->setCurrentItem(item);
        m_liste->scrollToItem(item);
    }
    m_klar = klar;
}

void CSkatDlg::OpdaterRaekker()
{
    const auto& raekker = m_side.Raekker();
    // Bounded by both the widget's rows and CSkatSide's rows, so when their counts differ only the
    // rows both have are updated.
    for (int r = 0; r < m_liste->topLevelItemCount() && r < static_cast<int>(raekker.size()); ++r)
        for (int k = 0; k < CSkatRaekke::AntalKolonner; ++k)
            m_liste->topLevelItem(r)->setText(k, Tekst(raekker[static_cast<size_t>(r)].KolonneTekst(k)));
}

void CSkatDlg::VisFelter()
{
    const bool klar = m_klar;
    m_klar = false;
    // With no year shown, both method buttons are unchecked. An exclusive group refuses to uncheck
    // its checked button, so exclusivity is off for that moment. All editable fields are then
    // emptied and disabled.
    if (!m_side.VisesAar()) {
        m_metode->setExclusive(false);
        m_saldo->setChecked(false);
        m_beloebValg->setChecked(false);
        m_metode->setExclusive(true);
        m_pct->Ryd();
        m_beloeb->Ryd();
        m_op->Ryd();
        m_til->clear();
        m_aar->clear();
        for (QWidget* w :
             {static_cast<QWidget*>(m_saldo), static_cast<QWidget*>(m_pct), static_cast<QWidget*>(m_beloebValg),
              static_cast<QWidget*>(m_beloeb), static_cast<QWidget*>(m_op)})
            w->setEnabled(false);
    } else {
        const CSkatAar& aar = m_side.VistAar();
        const bool redigerbar = m_side.Redigerbar();
        const bool saldo = m_side.Saldo();
        // The addition field follows editability alone; the percentage field is open only for the
        // balance method, and the amount field only for the fixed amount.
        m_saldo->setEnabled(redigerbar);
        m_beloebValg->setEnabled(redigerbar);
        m_op->setEnabled(redigerbar);
        m_pct->setEnabled(redigerbar && saldo);
        m_beloeb->setEnabled(redigerbar && !saldo);
        (saldo ? m_saldo : m_beloebValg)->setChecked(true);
        m_pct->SaetVaerdi(aar.pct);
        m_beloeb->SaetVaerdi(aar.afskriv);
        m_op->SaetVaerdi(aar.op);
        // Tilgang is shown formatted as an amount and is never read back.
        CBeloebFormat fmt;
        m_til->setText(Tekst(fmt.Format(aar.til)));
        m_aar->setText(Tekst(m_side.VistAarTekst()));
    }
    // Delete is offered whenever the asset has any year.
    m_sletAar->setEnabled(!m_side.AarIds().empty());
    VisHints();
    m_klar = klar;
}

void CSkatDlg::VisHints()
{
    QStringList hints;
    // The rule hints count only after a successful load, while the kept-edit notice shows
    // regardless. The lines are joined with newlines, and the label hides when there are none.
    if (m_indlaest)
        for (const std::string& h : m_side.Hints())
            hints << QStringLiteral("Bemærk: ") + Tekst(h);
    if (!m_aendretAf.isEmpty())
        hints << m_aendretAf;
    m_hints->setText(hints.join(QLatin1Char('\n')));
    m_hints->setVisible(!hints.isEmpty());
}

void CSkatDlg::OnRaekkeValgt()
{
    if (!m_klar)
        return;
    QTreeWidgetItem* item = m_liste->currentItem();
    // -1 when there is no current item.
    const int raekke = item ? m_liste->indexOfTopLevelItem(item) : -1;
    // A click on the row already shown, or a current item that is not selected, changes nothing.
    if (raekke < 0 || !item->isSelected() || raekke == m_side.ValgtRaekke())
        return;
    // Typed values are folded in first. Whether that left changes, and which asset they belong to,
    // are taken before VaelgRaekke, because the notice concerns the year being left.
    GenberegnFraFelter();
    const bool gemmes = m_side.HarAendringer();
    const long aktivId = m_side.Aktiv().id;
    m_side.VaelgRaekke(raekke);
    // When the years were reloaded from storage, the list is rebuilt from them and no change
    // notice is sent.
    if (m_side.TagGenindlaest()) {
        m_klar = false;
        FyldListe();
        VisFelter();
        m_klar = true;
        return;
    }
    if (gemmes)
        MeldAendret(aktivId);
    OpdaterRaekker();
    VisFelter();
}

void CSkatDlg::OnDelValgt(int indeks)
{
    // Choosing the part already shown does nothing.
    if (!m_klar || indeks == m_side.ValgtDel())
        return;
    GenberegnFraFelter();
    const bool gemmes = m_side.HarAendringer();
    const long aktivId = m_side.Aktiv().id;
    m_klar = false;
    // The result of TagGenindlaest is not needed here, because the list and fields are rebuilt
    // either way, with m_klar off so the rebuild triggers no handler.
    m_side.VaelgDel(indeks);
    m_side.TagGenindlaest();
    FyldListe();
    VisFelter();
    m_klar = true;
    // The notice comes last, after m_klar is back on, and names the asset that held the pending
    // edit.
    if (gemmes)
        MeldAendret(aktivId);
}

void CSkatDlg::OnNytAar()
{
    // A new year needs a successful load and the session's permission to store for this firm.
    if (!m_indlaest || !m_frame.Session().MaaGemme(m_firmaId))
        return;
    GenberegnFraFelter();
    const bool gemmes = m_side.HarAendringer();
    // CSkatSide derives the suggested year from today's calendar year.
    const int forslag = m_side.ForeslaaetAar(m_frame.Session().Clock().Idag().Aar());
    // CSkatSide calls this with the upper limit for the dialog's arrows; cancelling yields no
    // year.
    auto vaelgAar = [this, forslag](int graense) -> std::optional<int> {
        CVaelgAarDlg dlg(graense, forslag, this);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg.Aar();
    };
    // The new year is in the list before the question about all assets is asked.
    auto vis = [this] {
        m_klar = false;
        FyldListe();
        VisFelter();
        m_klar = true;
    };
    // NytAar drives the whole sequence and calls vaelgAar and vis as it needs them; afterwards the
    // page is shown once more from whatever CSkatSide now holds.
    const auto udfald = m_side.NytAar(vaelgAar, vis);
    m_side.TagGenindlaest();
    vis();
    const long aktivId = m_side.Aktiv().id;
    // Other windows are told when the outcome is Dannet, or when the fields had pending edits and
    // the outcome is not Afvist.
    if (udfald == CSkatSide::NytAarUdfald::Dannet || (gemmes && udfald != CSkatSide::NytAarUdfald::Afvist))
        MeldAendret(aktivId);
    // When the new year was also made for other assets, the whole firm is announced, with m_melder
    // on so this page does not reload from its own signal.
    if (udfald == CSkatSide::NytAarUdfald::Dannet && m_side.AntalForAlle() > 0) {
        m_melder = true;
        emit m_frame.Doc().AktiverAendret(m_firmaId);
        m_melder = false;
    }
}

void CSkatDlg::OnSletAar()
{
    // Deleting needs a loaded asset with at least one year and permission to store.
    if (!m_indlaest || m_side.AarIds().empty() || !m_frame.Session().MaaGemme(m_firmaId))
        return;
    // The list and fields are rebuilt even when nothing was deleted, since the side may have
    // reloaded.
    const bool slettet = m_side.SletAar();
    m_side.TagGenindlaest();
    m_klar = false;
    FyldListe();
    VisFelter();
    m_klar = true;
    if (slettet)
        MeldAendret(m_side.Aktiv().id);
}

void CSkatDlg::MeldAendret(long aktivId)
{
    // The emit runs this page's own connected handlers directly, and m_melder makes them skip, so
    // a change this page made never reloads the page itself.
    m_melder = true;
    emit m_frame.Doc().AktivAendret(m_firmaId, aktivId);
    m_melder = false;
}

void CSkatDlg::AendretAndetsteds()
{
    // A colleague's change is not stored over while the user has a year
    // edited here: what is typed stays, and is stored (or refused, when it
    // clashes) when the asset is left, as any other edit.
    bool indtastet = m_side.HarAendringer();
    // Edits count whether they are already folded into CSkatSide or still only typed in a field.
    for (const CVaerdiFelt* felt : {m_pct, m_beloeb, m_op})
        indtastet = indtastet || felt->Aendret();
    // A change is held back only when the document marks it as from others and something is typed
    // here; the document's notice then stays under the list until a successful store clears it.
    if (m_frame.Doc().fraAndre && indtastet) {
        m_aendretAf = m_frame.Doc().BevaretTekst();
        VisHints();
        return;
    }
    // Otherwise the page stores its own edit and shows the years again.
    Genindlaes();
}

void CSkatDlg::Genindlaes()
{
    // Edits are stored before reloading so they are not lost; the part index is remembered because
    // Load rebuilds the part list.
    Gem();
    const int del = m_side.ValgtDel();
    Load(m_hovedId, m_firmaId, m_side.Regnskabsmd(), true);
    // The earlier part is selected again when its index is above 0 and still exists.
    if (del > 0 && del < static_cast<int>(m_side.Dele().size()))
        OnDelValgt(del);
    // Refilled again so the combo shows the part that is now selected.
    FyldDele();
}
