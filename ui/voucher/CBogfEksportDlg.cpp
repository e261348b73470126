/*
 * Runs the export dialog for voucher lines. The constructor builds the widgets, lays them out and
 * fills them from m_layout, a copy of the settings' export layout, and only then connects signals.
 * Each later edit writes into m_layout or into its selected field, found through Felt(), and then
 * calls VisEksempel, which rebuilds the example line with ByggeLinie. m_fylder is raised while the
 * code fills controls itself, so handlers that check it ignore the signals this causes. Export
 * writes the current m_layout and asks through CFilFindesSpoergsmaal when the file exists; accept
 * hands the layout back to CSettings.
 */
#include "CBogfEksportDlg.h"

#include "CFilFindesDlg.h"
#include "app/CHjaelp.h"
#include "base/CFilDialog.h"
#include "base/IClock.h"
#include "base/IMessageSink.h"
#include "settings/CSettings.h"
#include "settings/CTegnsaet.h"
#include "voucher/ByggeLinie.h"
#include "voucher/EksporterBogfoering.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
using EF = CBogfEksportFeltSettings;

// Converts a std::string, read as UTF-8, to a QString.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

CBogfEksportDlg::CBogfEksportDlg(const std::vector<CBogfLinie>& linier, CSettings& settings, std::string settingsSti,
                                 const IClock& ur, IMessageSink& sink, QWidget* parent)
    : QDialog(parent), m_linier(linier), m_settings(settings), m_settingsSti(std::move(settingsSti)), m_sink(sink),
      m_layout(settings.eksport)
{
    setWindowTitle(QStringLiteral("Eksporter bogføringsbilag"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-120"));

    auto* forklaring = new QLabel(QStringLiteral("Bogføringen kan eksporteres til forskellige økonomisystemer, såsom "
                                                 "C5 og SummaSummarum. Herunder oprettes og angives indstillingerne "
                                                 "for det eksportformat, der passer til økonomisystemet."),
                                  this);
    forklaring->setObjectName(QStringLiteral("forklaring"));
    forklaring->setWordWrap(true);

    auto radio = [this](const QString& tekst, const char* navn) {
        auto* r = new QRadioButton(tekst, this);
        r->setObjectName(QString::fromLatin1(navn));
        return r;
    };
    auto buddy = [this](const QString& tekst, QWidget* w) {
        auto* l = new QLabel(tekst, this);
        l->setBuddy(w);
        return l;
    };

    // Separator and number of fields.
    m_komma = radio(QStringLiteral("Komma (,)"), "komma");
    m_semikolon = radio(QStringLiteral("Semikolon (;)"), "semikolon");
    auto* separatorGruppe = new QButtonGroup(this);
    separatorGruppe->addButton(m_komma);
    separatorGruppe->addButton(m_semikolon);
    m_antal = new QSpinBox(this);
    m_antal->setObjectName(QStringLiteral("antalfelter"));
    // Each value in 0..255 reaches AntalFelter, and m_layout.SaetAntalFelter decides whether the
    // layout actually changes.
    m_antal->setRange(0, 255);
    m_antal->setAlignment(Qt::AlignRight);
    // The fields follow the number when it is stepped or the field is left, not at every digit.
    m_antal->setKeyboardTracking(false);

    // The fields and the selected field's value.
    m_felter = new QListWidget(this);
    m_felter->setObjectName(QStringLiteral("felter"));
    m_felter->setSelectionMode(QAbstractItemView::SingleSelection);
    m_felter->setMinimumSize(310, 210);
    m_feltnummer = new QLineEdit(this);
    m_feltnummer->setObjectName(QStringLiteral("feltnummer"));
    m_feltnummer->setReadOnly(true);
    m_feltnummer->setMaximumWidth(60);
    m_vaerdi = new QComboBox(this);
    m_vaerdi->setObjectName(QStringLiteral("vaerdi"));
    m_vaerdi->setEditable(true);
    m_vaerdi->setInsertPolicy(QComboBox::NoInsert);
    m_vaerdi->setMinimumWidth(280);
    // Items are added in EF::kVaerdiNavne order, so a combo index is also the field's value
    // number: VaelgVaerdi passes it on as is, and VisFelt shows felt->vaerdi by setting it as the
    // index.
    for (const char* navn : EF::kVaerdiNavne)
        m_vaerdi->addItem(QString::fromUtf8(navn));
    m_omslutning = new QComboBox(this);
    m_omslutning->setObjectName(QStringLiteral("omslutning"));
    // The index of the chosen enclosure is stored unchanged as the field's omslutning.
    for (const char* o : EF::kOmslutninger)
        m_omslutning->addItem(QString::fromUtf8(o));
    const char* const etiketNavne[3] = {"etiket0", "etiket1", "etiket2"};
    const char* const tekstNavne[3] = {"vaerditekst0", "vaerditekst1", "vaerditekst2"};
    for (int i = 0; i < 3; ++i) {
        m_vaerdiTekster[i] = new QLineEdit(this);
        m_vaerdiTekster[i]->setObjectName(QString::fromLatin1(tekstNavne[i]));
        m_etiketter[i] = buddy(QString(), m_vaerdiTekster[i]);
        m_etiketter[i]->setObjectName(QString::fromLatin1(etiketNavne[i]));
    }
    m_datoformat = new QComboBox(this);
    m_datoformat->setObjectName(QStringLiteral("datoformat"));
    // The date examples are built from today's date on the clock. The combo index goes to
    // VaelgDatoformat, and DatoformatIndeks gives it back when the field is shown.
    for (const std::string& eksempel : DatoformatEksempler(ur.Idag()))
        m_datoformat->addItem(Q(eksempel));
    m_talformatGruppe = new QButtonGroup(this);
    const char* const talNavne[3] = {"talformat0", "talformat1", "talformat2"};
    auto* talformater = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_talformater[i] = radio(QString(), talNavne[i]);
        // The button id is the number format value the idClicked handler stores in the field.
        m_talformatGruppe->addButton(m_talformater[i], i);
        talformater->addWidget(m_talformater[i]);
    }
    talformater->addStretch(1);

    m_eksempel = new QPlainTextEdit(this);
    m_eksempel->setObjectName(QStringLiteral("eksempel"));
    m_eksempel->setReadOnly(true);
    // Three text lines plus 12 pixels for the frame and margins.
    m_eksempel->setFixedHeight(m_eksempel->fontMetrics().lineSpacing() * 3 + 12);

    m_dos = radio(QStringLiteral("DOS (OEM)  -  Standard"), "dos");
    m_ansi = radio(QStringLiteral("Windows (ANSI)"), "ansi");
    auto* tegnsaetGruppe = new QButtonGroup(this);
    tegnsaetGruppe->addButton(m_dos);
    tegnsaetGruppe->addButton(m_ansi);
    m_fil = new QLineEdit(this);
    m_fil->setObjectName(QStringLiteral("eksportfil"));
    m_fil->setMinimumWidth(360);
    auto* placering = new QPushButton(QStringLiteral("&Placering..."), this);
    placering->setObjectName(QStringLiteral("placering"));
    auto* eksporter = new QPushButton(QStringLiteral("&Eksporter til fil"), this);
    eksporter->setObjectName(QStringLiteral("eksporter"));
    // With autoDefault off, these buttons do not become the dialog's default after they have had
    // focus, so Return still goes to OK.
    eksporter->setAutoDefault(false);
    placering->setAutoDefault(false);

    auto* knapper = new QDialogButtonBox(this);
    QPushButton* ok = knapper->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    QPushButton* afbryd = knapper->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    afbryd->setObjectName(QStringLiteral("afbryd"));
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Layout.
    auto* separator = new QHBoxLayout;
    separator->addWidget(new QLabel(QStringLiteral("Feltseparator:"), this));
    separator->addWidget(m_komma);
    separator->addWidget(m_semikolon);
    separator->addStretch(1);
    auto* antal = new QHBoxLayout;
    antal->addWidget(buddy(QStringLiteral("Antal felter i tekstfil, der eksporteres"), m_antal));
    antal->addWidget(m_antal);
    antal->addStretch(1);

    auto* feltBoks = new QGroupBox(this);
    auto* felt = new QGridLayout(feltBoks);
    felt->addWidget(buddy(QStringLiteral("Feltnummer"), m_feltnummer), 0, 0);
    felt->addWidget(m_feltnummer, 0, 1, Qt::AlignLeft);
    felt->addWidget(buddy(QStringLiteral("Værdi"), m_vaerdi), 1, 0);
    felt->addWidget(m_vaerdi, 1, 1);
    felt->addWidget(buddy(QStringLiteral("Værdien omsluttes af"), m_omslutning), 2, 0);
    felt->addWidget(m_omslutning, 2, 1, Qt::AlignLeft);
    felt->setRowMinimumHeight(3, 10);
    // The first value row holds a text, the date formats or the numeric formats, as the value asks.
    felt->addWidget(m_etiketter[0], 4, 0);
    felt->addWidget(m_vaerdiTekster[0], 4, 1);
    felt->addWidget(m_datoformat, 4, 1, Qt::AlignLeft);
    felt->addLayout(talformater, 4, 1);
    felt->addWidget(m_etiketter[1], 5, 0);
    felt->addWidget(m_vaerdiTekster[1], 5, 1);
    felt->addWidget(m_etiketter[2], 6, 0);
    felt->addWidget(m_vaerdiTekster[2], 6, 1);
    felt->setRowStretch(7, 1);
    felt->setColumnStretch(1, 1);

    auto* feltListe = new QVBoxLayout;
    feltListe->addWidget(buddy(QStringLiteral("Felter i tekstfil:"), m_felter));
    feltListe->addWidget(m_felter, 1);
    auto* midte = new QHBoxLayout;
    midte->addLayout(feltListe);
    midte->addWidget(feltBoks, 1);

    auto* tegnsaet = new QHBoxLayout;
    tegnsaet->addWidget(m_dos);
    tegnsaet->addWidget(m_ansi);
    tegnsaet->addStretch(1);
    auto* fil = new QHBoxLayout;
    fil->addWidget(m_fil, 1);
    fil->addWidget(placering);
    auto* bund = new QHBoxLayout;
    bund->addWidget(eksporter);
    bund->addStretch(1);
    bund->addWidget(knapper);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(forklaring);
    lay->addLayout(separator);
    lay->addLayout(antal);
    lay->addLayout(midte, 1);
    lay->addWidget(buddy(QStringLiteral("Eksempel på linie i tekstfil (der eksporteres 1 linie for hvert beløb/hver "
                                        "linie på bogføringsbilaget) :"),
                         m_eksempel));
    lay->addWidget(m_eksempel);
    lay->addWidget(new QLabel(QStringLiteral("Tegnsæt, der benyttes ved skrivning til tekstfilen:"), this));
    lay->addLayout(tegnsaet);
    lay->addWidget(buddy(QStringLiteral("Tekstfil, der eksporteres til"), m_fil));
    lay->addLayout(fil);
    // What the voucher leaves out, shown by VisUdeladte before anything is written.
    m_udeladteEtiket = new QLabel(QStringLiteral("Ikke med i bogføringen:"), this);
    m_udeladte = new QPlainTextEdit(this);
    m_udeladte->setObjectName(QStringLiteral("udeladte"));
    m_udeladte->setReadOnly(true);
    m_udeladte->setMaximumHeight(m_udeladte->fontMetrics().lineSpacing() * 6);
    m_udeladteEtiket->setBuddy(m_udeladte);
    m_udeladteEtiket->hide();
    m_udeladte->hide();
    lay->addWidget(m_udeladteEtiket);
    lay->addWidget(m_udeladte);
    lay->addSpacing(6);
    lay->addLayout(bund);

    // Opening.
    m_fylder = true;
    // None of the signals is connected yet, so setting the count, separator, character set and
    // file here calls no handler.
    m_antal->setValue(static_cast<int>(m_layout.felter.size()));
    (m_layout.komma ? m_komma : m_semikolon)->setChecked(true);
    (m_layout.ansi ? m_ansi : m_dos)->setChecked(true);
    m_fil->setText(Q(m_layout.eksportfil));
    m_fylder = false;
    // setCurrentRow in single selection mode also selects row 0, so Felt() finds the first field
    // and VisFelt shows it.
    FyldFelter();
    if (m_felter->count() > 0)
        m_felter->setCurrentRow(0);
    // The example voucher line is built once. Every VisEksempel call reuses it and only the layout
    // changes.
    m_eksempelLinie = EksempelLinie(m_linier, ur);
    VisFelt();
    VisEksempel();

    // The list makes its first entry current without selecting it when it gets
    // the focus; a later click then selects it without changing the current row.
    // So the field is shown on every change of the selection as well.
    auto visValgt = [this] {
        if (!m_fylder)
            VisFelt();
    };
    connect(m_felter, &QListWidget::currentRowChanged, this, visValgt);
    connect(m_felter, &QListWidget::itemSelectionChanged, this, visValgt);
    connect(m_vaerdi, &QComboBox::activated, this, &CBogfEksportDlg::VaelgVaerdi);
    connect(m_vaerdi, &QComboBox::editTextChanged, this, &CBogfEksportDlg::VaerdiSkrevet);
    // The index is stored without a range check; VisFelt checks it against the combo's count when
    // it shows the field.
    connect(m_omslutning, &QComboBox::activated, this, [this](int i) {
        if (CBogfEksportFeltSettings* f = Felt()) {
            f->omslutning = i;
            VisEksempel();
        }
    });
    // textEdited fires only on user edits, not on the setText calls in VisFelt, so no m_fylder
    // check is needed.
    for (int i = 0; i < 3; ++i)
        connect(m_vaerdiTekster[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { VaerdiTekstRettet(i, t); });
    // activated fires only on user choice, not on setCurrentIndex in VisFelt.
    connect(m_datoformat, &QComboBox::activated, this, [this](int i) {
        if (CBogfEksportFeltSettings* f = Felt()) {
            f->VaelgDatoformat(i);
            VisEksempel();
        }
    });
    // idClicked comes only from clicks, so VisFelt's setChecked calls do not write back into the
    // field.
    connect(m_talformatGruppe, &QButtonGroup::idClicked, this, [this](int i) {
        if (CBogfEksportFeltSettings* f = Felt()) {
            f->talformat = i;
            VisEksempel();
        }
    });
    // Only m_komma is connected: choosing semikolon unchecks komma, which arrives here with paa
    // false.
    connect(m_komma, &QRadioButton::toggled, this, [this](bool paa) {
        m_layout.komma = paa;
        VisEksempel();
    });
    connect(m_ansi, &QRadioButton::toggled, this, [this](bool paa) {
        m_layout.ansi = paa;
        VisEksempel();
    });
    // textChanged also fires on the setText in OnPlacering, so a location chosen in the file
    // dialog reaches the layout.
    connect(m_fil, &QLineEdit::textChanged, this, [this](const QString& t) { m_layout.eksportfil = t.toStdString(); });
    // Because keyboard tracking is off, this fires when the spin box is stepped or loses focus,
    // not on each typed digit.
    connect(m_antal, &QSpinBox::valueChanged, this, &CBogfEksportDlg::AntalFelter);
    connect(placering, &QPushButton::clicked, this, &CBogfEksportDlg::OnPlacering);
    connect(eksporter, &QPushButton::clicked, this, &CBogfEksportDlg::OnEksporter);
}

// Returns nullptr when there is no current row, when the row lies beyond the layout's fields, or
// when the current item is current but not selected. The pointer refers into m_layout, so edits
// made through it are what the example, the export and OK see.
CBogfEksportFeltSettings* CBogfEksportDlg::Felt()
{
    const int i = m_felter->currentRow();
    if (i < 0 || i >= static_cast<int>(m_layout.felter.size()) || !m_felter->currentItem() ||
        !m_felter->currentItem()->isSelected())
        return nullptr;
    return &m_layout.felter[static_cast<size_t>(i)];
}

// m_fylder keeps the currentRowChanged signals caused by clear() and addItem from calling VisFelt
// while the list is half rebuilt.
void CBogfEksportDlg::FyldFelter()
{
    m_fylder = true;
    m_felter->clear();
    for (size_t i = 0; i < m_layout.felter.size(); ++i)
        m_felter->addItem(Q(m_layout.FeltTekst(i)));
    m_fylder = false;
}

// Works from the current row without Felt()'s selection test, and rewrites only that row's text
// after the field's value changed.
void CBogfEksportDlg::OpdaterFeltTekst()
{
    const int i = m_felter->currentRow();
    if (i >= 0 && i < m_felter->count())
        m_felter->item(i)->setText(Q(m_layout.FeltTekst(static_cast<size_t>(i))));
}

// Setting the combos below fires editTextChanged, so m_fylder must be raised first or
// VaerdiSkrevet would write the shown text back into the field.
void CBogfEksportDlg::VisFelt()
{
    m_fylder = true;
    const CBogfEksportFeltSettings* felt = Felt();
    m_vaerdi->setEnabled(felt != nullptr);
    m_omslutning->setEnabled(felt != nullptr);

    // The value controls the field's value asks for; the rest hidden and disabled.
    const EF::Visning visning = EF::VisningFor(felt ? felt->vaerdi : EF::kKonstant);
    using Slags = EF::Visning::Slags;
    for (int i = 0; i < 3; ++i) {
        const char* etiket = visning.etiketter[static_cast<size_t>(i)];
        const bool vis = felt && etiket;
        m_etiketter[i]->setText(etiket ? QString::fromUtf8(etiket) : QString());
        m_etiketter[i]->setVisible(vis);
        const bool tekst = vis && visning.slags == Slags::Tekster;
        m_vaerdiTekster[i]->setVisible(tekst);
        m_vaerdiTekster[i]->setEnabled(tekst);
        m_vaerdiTekster[i]->setText(tekst ? Q(felt->VaerdiTekst(i)) : QString());
        const bool tal = felt && visning.slags == Slags::Talformat;
        m_talformater[i]->setVisible(tal);
        m_talformater[i]->setEnabled(tal);
        m_talformater[i]->setText(tal ? QString::fromUtf8(visning.talformater[static_cast<size_t>(i)]) : QString());
    }
    const bool dato = felt && visning.slags == Slags::Dato;
    m_datoformat->setVisible(dato);
    m_datoformat->setEnabled(dato);

    if (!felt) {
        m_feltnummer->clear();
        m_vaerdi->setCurrentIndex(-1);
        m_vaerdi->setEditText(QString());
        m_omslutning->setCurrentIndex(-1);
        m_datoformat->setCurrentIndex(-1);
        m_fylder = false;
        return;
    }
    m_feltnummer->setText(QString::number(m_felter->currentRow() + 1));
    // A value number outside the tag list means a constant text: for example, vaerdi -1 clears the
    // selection and shows felt->tekst in the edit.
    if (felt->vaerdi >= 0 && felt->vaerdi < EF::kAntalVaerdier) {
        m_vaerdi->setCurrentIndex(felt->vaerdi);
    } else {
        m_vaerdi->setCurrentIndex(-1);
        m_vaerdi->setEditText(Q(felt->tekst));
    }
    m_omslutning->setCurrentIndex(felt->omslutning >= 0 && felt->omslutning < m_omslutning->count() ? felt->omslutning
                                                                                                    : -1);
    // An exclusive group will not leave every button unchecked. Turning exclusivity off lets a
    // talformat that matches no button (for example -1) show no choice.
    m_talformatGruppe->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        m_talformater[i]->setChecked(i == felt->talformat);
    m_talformatGruppe->setExclusive(true);
    m_datoformat->setCurrentIndex(felt->DatoformatIndeks());
    m_fylder = false;
}

// The field's value kind can change with the choice, so VisFelt runs again to swap the text, date
// or number controls.
void CBogfEksportDlg::VaelgVaerdi(int indeks)
{
    CBogfEksportFeltSettings* felt = Felt();
    if (!felt || indeks < 0 || indeks >= EF::kAntalVaerdier)
        return;
    felt->VaelgVaerdi(indeks);
    OpdaterFeltTekst();
    VisFelt();
    VisEksempel();
}

// editTextChanged also fires when VisFelt or the combo sets the text, and the m_fylder check drops
// those calls.
void CBogfEksportDlg::VaerdiSkrevet(const QString& tekst)
{
    if (m_fylder)
        return;
    CBogfEksportFeltSettings* felt = Felt();
    if (!felt)
        return;
    // A tag typed in any letter case chooses the tag; anything else is a constant text.
    felt->SkrivVaerdi(tekst.toStdString());
    OpdaterFeltTekst();
    // The edit keeps what was typed; only the controls below follow.
    const int markoer = m_vaerdi->lineEdit()->cursorPosition();
    VisFelt();
    m_fylder = true;
    m_vaerdi->setEditText(tekst);
    m_vaerdi->lineEdit()->setCursorPosition(markoer);
    m_fylder = false;
    VisEksempel();
}

// edit is the row (0..2) of the value text edit that was changed.
void CBogfEksportDlg::VaerdiTekstRettet(int edit, const QString& tekst)
{
    CBogfEksportFeltSettings* felt = Felt();
    if (!felt)
        return;
    felt->SaetVaerdiTekst(edit, tekst.toStdString());
    VisEksempel();
}

// When SaetAntalFelter returns false, nothing is rebuilt. After a rebuild no row is current, so
// Felt() is null and VisFelt clears the controls until a field is picked.
void CBogfEksportDlg::AntalFelter(int antal)
{
    if (m_fylder || !m_layout.SaetAntalFelter(antal))
        return;
    FyldFelter();
    m_felter->setCurrentRow(-1);
    VisFelt();
    VisEksempel();
}

void CBogfEksportDlg::VisEksempel()
{
    // The line as the file will read in its character set.
    const std::string linie = ByggeLinie(m_layout, m_eksempelLinie);
    // The line from ByggeLinie is decoded from the chosen code page (Windows-1252 or DOS 850), so
    // the preview shows the characters as that set holds them.
    m_eksempel->setPlainText(
        Q(CTegnsaet::TilUtf8(linie, m_layout.ansi ? CTegnsaet::Tegnsaet::Windows1252 : CTegnsaet::Tegnsaet::Dos850)));
}

// The file dialog starts at the current path. The chosen file only fills m_fil, whose textChanged
// handler stores it in the layout.
void CBogfEksportDlg::OnPlacering()
{
    CFilDialog dlg(this, QString(), m_fil->text(), QStringLiteral("Alle filer (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // An existing file is dealt with when the export asks whether to overwrite or add.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!m_fil->text().isEmpty())
        dlg.selectFile(m_fil->text());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    m_fil->setText(dlg.selectedFiles().front());
}

void CBogfEksportDlg::OnEksporter()
{
    // The layout as it stands, kept or not.
    CFilFindesSpoergsmaal spoergsmaal(this);
    // The dialog stays open after the export. When the file exists, CFilFindesDlg is shown over
    // this dialog.
    EksporterBogfoering(m_linier, m_layout, spoergsmaal, m_sink);
}

void CBogfEksportDlg::accept()
{
    // OvertagEksport returning true is the only case that saves. A failed save gives a warning,
    // but the dialog still closes as accepted.
    if (m_settings.OvertagEksport(m_layout) && !m_settings.Save(m_settingsSti))
        m_sink.Show(MessageIcon::Warning, kCaptionFejl, "Indstillingerne kunne ikke gemmes i " + m_settingsSti + ".");
    QDialog::accept();
}

void CBogfEksportDlg::VisUdeladte(const CUdeladteAktiver& udeladte)
{
    // The lines are joined by newlines, with none after the last. An empty list hides both the
    // label and the box.
    const std::vector<std::string> linier = udeladte.Linier();
    QString tekst;
    for (const std::string& l : linier)
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\n")) + Q(l);
    m_udeladte->setPlainText(tekst);
    m_udeladteEtiket->setVisible(!linier.empty());
    m_udeladte->setVisible(!linier.empty());
}
