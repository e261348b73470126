/*
 * Shows and edits the master data of one asset: number, name, dates, amounts and texts, the
 * category buttons with group and subgroup lists, and the sale controls. Fyld loads a CAktiv into
 * the widgets, FyldFraAktiv also records each field's shown state through Gemt, and SamlIAktiv
 * checks the fields and hands their texts to OpsamlStamdata. When a field is left it is checked
 * against m_godkendt, the last accepted text, which is put back on refusal; the purchase and sale
 * dates are checked as a pair. m_vistTilstand holds each field's state as a string keyed by field
 * name. Indtastet, VisBevarede and TjekMarkerede compare against it to find typed fields and to
 * mark or unmark kept ones.
 */
#include "CStamdataDlg.h"

#include "CBeregnSalgDlg.h"

#include "app/IHovedvindue.h"
#include "assets/AktionsRegler.h"
#include "assets/OpsamlStamdata.h"
#include "assets/StamdataGrupper.h"
#include "base/BevaretMaerke.h"
#include "base/CBeloebFelt.h"
#include "base/CBeloebFormat.h"
#include "base/CDatoFelt.h"
#include "base/CFeltEdit.h"
#include "base/CFilDialog.h"
#include "base/FeltGraenser.h"
#include "companies/CGruppeDlg.h"
#include "storage/CDbSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Formats an amount through FormatBeloeb for display in a field.
QString Beloeb(double v)
{
    return QString::fromStdString(FormatBeloeb(v));
}

std::string Tekst(const CFeltEdit* felt)
{
    return felt->text().toStdString();
}
} // namespace

CStamdataDlg::CStamdataDlg(IHovedvindue& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    // Each field gets an object name equal to its key in kFelter where it has one.
    auto felt = [this](const char* navn) {
        auto* e = new CFeltEdit(this);
        e->setObjectName(QString::fromLatin1(navn));
        return e;
    };
    // Every amount field is rewritten in the amount form when it is left.
    auto beloebFelt = [this](const char* navn) {
        auto* e = new CBeloebFelt(this);
        e->setObjectName(QString::fromLatin1(navn));
        return e;
    };
    m_nr = felt("nr");
    // The pattern allows only digits, or nothing, so no sign or separator can be typed into the
    // number.
    m_nr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_nr));
    m_nr->setAlignment(Qt::AlignRight);
    m_navn = felt("navn");
    m_navn->setMaxLength(255);
    m_koebt = new CDatoFelt(m_frame.Sink(), false, this);
    m_koebt->setObjectName(QStringLiteral("koebt"));
    m_solgt = new CDatoFelt(m_frame.Sink(), true, this);
    m_solgt->setObjectName(QStringLiteral("solgt"));
    m_koebtaf = felt("koebtaf");
    m_koebtaf->setMaxLength(255);
    m_solgttil = felt("solgttil");
    m_solgttil->setMaxLength(255);
    m_fkoebt = beloebFelt("fkoebt");
    m_fsolgt = beloebFelt("fsolgt");
    m_scrap = beloebFelt("scrap");
    m_ejafskriv = beloebFelt("ejafskriv");
    m_filnavn = felt("filnavn");
    m_filnavn->setMaxLength(255);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setFixedWidth(32);
    m_bilag = felt("bilag");
    m_bilag->setMaxLength(70);
    m_moms = new QCheckBox(QStringLiteral("Afløftet moms"), this);
    m_moms->setObjectName(QStringLiteral("moms"));
    m_bemaerk = new QPlainTextEdit(this);
    m_bemaerk->setObjectName(QStringLiteral("bemaerk"));
    m_bemaerk->setTabChangesFocus(true);
    m_bemaerk->setFixedHeight(54);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    // Places a label in column kol and its widget in kol+1, giving two label/field column pairs
    // (0/1 and 2/3). The buddy makes the label's & mnemonic move focus to the widget.
    auto raekke = [&](int r, int kol, const QString& label, QWidget* w) {
        auto* l = new QLabel(label, this);
        l->setBuddy(w);
        grid->addWidget(l, r, kol);
        grid->addWidget(w, r, kol + 1);
    };
    raekke(0, 0, QStringLiteral("Aktivets nr"), m_nr);
    raekke(0, 2, QStringLiteral("Navn"), m_navn);
    raekke(1, 0, QStringLiteral("&Købsdato"), m_koebt);
    raekke(1, 2, QStringLiteral("Salgsda&to"), m_solgt);
    raekke(2, 0, QStringLiteral("Købt a&f"), m_koebtaf);
    raekke(2, 2, QStringLiteral("S&olgt til"), m_solgttil);
    raekke(3, 0, QStringLiteral("K&øbspris"), m_fkoebt);
    raekke(3, 2, QStringLiteral("Salgspr&is"), m_fsolgt);
    raekke(4, 0, QStringLiteral("S&crapværdi"), m_scrap);
    raekke(4, 2, QStringLiteral("Ikke afskrivnings&berettiget"), m_ejafskriv);
    raekke(5, 0, QStringLiteral("Bilagsnu&mmer"), m_bilag);
    // The VAT box sits in the field column of row 5 with no separate label; its own text names it.
    grid->addWidget(m_moms, 5, 3);
    auto* bemLabel = new QLabel(QStringLiteral("Bemæ&rkning"), this);
    bemLabel->setBuddy(m_bemaerk);
    grid->addWidget(bemLabel, 6, 0, Qt::AlignTop);
    grid->addWidget(m_bemaerk, 6, 1, 1, 3);
    auto* filLabel = new QLabel(QStringLiteral("Filnavn på dokument (henvisning til excel-regneark, &word-fil etc. med "
                                               "information om aktivet, såsom tidl. afskrivning). Filen bruges ikke "
                                               "af Kvedra"),
                                this);
    filLabel->setWordWrap(true);
    filLabel->setBuddy(m_filnavn);
    grid->addWidget(filLabel, 7, 0, 1, 4);
    auto* filRaekke = new QHBoxLayout;
    filRaekke->addWidget(m_filnavn, 1);
    filRaekke->addWidget(m_browse);
    grid->addLayout(filRaekke, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(3, 190);

    // Category, group and subgroup.
    auto* hovedgruppe = new QGroupBox(QStringLiteral("Hovedgruppe"), this);
    auto* katRaekke = new QHBoxLayout;
    const char* katNavne[3] = {"Immateriel", "Materiel", "Finansiel"};
    for (int k = 0; k < 3; ++k) {
        m_kategori[k] = new QPushButton(QString::fromUtf8(katNavne[k]), hovedgruppe);
        m_kategori[k]->setObjectName(QStringLiteral("kategori%1").arg(k));
        m_kategori[k]->setCheckable(true);
        katRaekke->addWidget(m_kategori[k]);
        connect(m_kategori[k], &QPushButton::clicked, this, [this, k] { OnKategori(k); });
    }
    katRaekke->addStretch(1);
    m_gruppe = new QComboBox(hovedgruppe);
    m_gruppe->setObjectName(QStringLiteral("gruppe"));
    m_gruppe->setMinimumContentsLength(40);
    m_gruppe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_undergruppe = new QComboBox(hovedgruppe);
    m_undergruppe->setObjectName(QStringLiteral("undergruppe"));
    m_undergruppe->setMinimumContentsLength(40);
    m_undergruppe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_grupperKnap = new QPushButton(QStringLiteral("&Grupper..."), hovedgruppe);
    m_grupperKnap->setObjectName(QStringLiteral("grupper"));
    auto* grpGrid = new QGridLayout(hovedgruppe);
    grpGrid->addLayout(katRaekke, 0, 0, 1, 3);
    auto* gruppeLabel = new QLabel(QStringLiteral("Grup&pe"), hovedgruppe);
    gruppeLabel->setBuddy(m_gruppe);
    auto* underLabel = new QLabel(QStringLiteral("Un&dergruppe"), hovedgruppe);
    underLabel->setBuddy(m_undergruppe);
    grpGrid->addWidget(gruppeLabel, 1, 0);
    grpGrid->addWidget(m_gruppe, 1, 1);
    grpGrid->addWidget(underLabel, 2, 0);
    grpGrid->addWidget(m_undergruppe, 2, 1);
    grpGrid->addWidget(m_grupperKnap, 1, 2, Qt::AlignTop);
    grpGrid->setColumnStretch(1, 1);

    m_tabTekst = new QLabel(QStringLiteral("Tab/gevinst vises på udskrifterne 'Stamkort' og 'Afgangsliste'."), this);
    m_tabTekst->setObjectName(QStringLiteral("tabgevinst"));
    m_straks = new QCheckBox(QStringLiteral("Skattemæssigt tab/gevinst fratrækkes/beskattes ved salg"), this);
    m_straks->setObjectName(QStringLiteral("straks"));

    m_beregnSalg = new QPushButton(QStringLiteral("Beregn salg..."), this);
    m_beregnSalg->setObjectName(QStringLiteral("beregnsalg"));
    m_beregnSalg->setAutoDefault(false);
    auto* straksLinje = new QHBoxLayout;
    straksLinje->addWidget(m_straks);
    straksLinje->addStretch(1);
    straksLinje->addWidget(m_beregnSalg);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addWidget(hovedgruppe);
    lay->addLayout(straksLinje);
    lay->addWidget(m_tabTekst);
    lay->addStretch(1);
    // The note about gain and loss keeps its place while hidden.
    QSizePolicy sp = m_tabTekst->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    m_tabTekst->setSizePolicy(sp);

    // The keyboard walks the form as it is laid out: the number and the name, then each
    // column from the top (the purchase, then the sale), then the rest from the top, the
    // group and subgroup before the button beside them.
    const QList<QWidget*> raekkefoelge = {m_nr,
                                          m_navn,
                                          m_koebt->Tekstfelt(),
                                          m_koebtaf,
                                          m_fkoebt,
                                          m_scrap,
                                          m_bilag,
                                          m_solgt->Afkrydsning(),
                                          m_solgt->Tekstfelt(),
                                          m_solgttil,
                                          m_fsolgt,
                                          m_ejafskriv,
                                          m_moms,
                                          m_bemaerk,
                                          m_filnavn,
                                          m_browse,
                                          m_kategori[0],
                                          m_kategori[1],
                                          m_kategori[2],
                                          m_gruppe,
                                          m_undergruppe,
                                          m_grupperKnap,
                                          m_straks,
                                          m_beregnSalg};
    // Each call links one widget to the next. The date fields join through their inner text field,
    // and the sale date's check box comes before its text.
    for (int i = 1; i < raekkefoelge.size(); ++i)
        setTabOrder(raekkefoelge[i - 1], raekkefoelge[i]);

    // After a successful check these amounts are reformatted and the formatted text becomes the
    // accepted one, so leaving again unchanged skips the check.
    for (CFeltEdit* e : {m_fkoebt, m_scrap, m_ejafskriv})
        connect(e, &CFeltEdit::forladt, this, [this, e] {
            if (!KontrolFelt(e))
                return;
            FormaterBeloeb(e);
            m_godkendt[e] = e->text();
        });
    // The sale price is checked when left but, unlike the amounts above, not reformatted.
    connect(m_fsolgt, &CFeltEdit::forladt, this, [this] { KontrolFelt(m_fsolgt); });
    connect(m_nr, &CFeltEdit::forladt, this, [this] { KontrolFelt(m_nr); });
    // The number and name are reported on every typed character, with the number as AktivNr parses
    // it.
    connect(m_nr, &QLineEdit::textEdited, this, [this] { emit nrNavnAendret(NrVist(), m_navn->text()); });
    connect(m_navn, &QLineEdit::textEdited, this, [this] { emit nrNavnAendret(NrVist(), m_navn->text()); });
    // Connected after the check at 484, and Qt calls slots in connection order, so a refused
    // number is reset before NrNavnForladt reports it.
    connect(m_nr, &CFeltEdit::forladt, this, &CStamdataDlg::NrNavnForladt);
    connect(m_navn, &CFeltEdit::forladt, this, &CStamdataDlg::NrNavnForladt);
    connect(m_solgt, &CDatoFelt::afkrydsningSkiftet, this, &CStamdataDlg::OnSalgsdatoSkiftet);
    // Once the sale date is left, the gain/loss note is shown only while a sale date is set.
    connect(m_solgt, &CDatoFelt::forladt, this, [this] {
        KontrolSalgsdato();
        m_tabTekst->setVisible(m_solgt->HarDato());
    });
    connect(m_koebt, &CDatoFelt::forladt, this, [this] { KontrolSalgsdato(); });
    connect(m_gruppe, &QComboBox::activated, this, [this] { OnGruppeValgt(); });
    connect(m_grupperKnap, &QPushButton::clicked, this, &CStamdataDlg::OnGrupper);
    connect(m_beregnSalg, &QPushButton::clicked, this, &CStamdataDlg::OnBeregnSalg);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // The file dialog starts from the current file name and accepts only an existing file;
        // cancelling leaves the field unchanged.
        CFilDialog dlg(this, QStringLiteral("Åbn"), m_filnavn->text(), QStringLiteral("Alle filer (*)"));
        dlg.setFileMode(QFileDialog::ExistingFile);
        if (!m_filnavn->text().isEmpty())
            dlg.selectFile(m_filnavn->text());
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            m_filnavn->setText(dlg.selectedFiles().front());
    });

    // A kept field the user changes back to the stored value is no longer marked.
    for (QLineEdit* e :
         std::initializer_list<QLineEdit*>{m_nr, m_navn, m_fkoebt, m_fsolgt, m_scrap, m_ejafskriv, m_koebtaf,
                                           m_solgttil, m_filnavn, m_bilag, m_koebt->Tekstfelt(), m_solgt->Tekstfelt()})
        connect(e, &QLineEdit::textChanged, this, &CStamdataDlg::TjekMarkerede);
    // The check box's state is part of the sale date's state (see Tilstand), so toggling it alone
    // can remove a mark.
    connect(m_solgt, &CDatoFelt::afkrydsningSkiftet, this, &CStamdataDlg::TjekMarkerede);
    connect(m_bemaerk, &QPlainTextEdit::textChanged, this, &CStamdataDlg::TjekMarkerede);
    for (QCheckBox* c : {m_moms, m_straks})
        connect(c, &QCheckBox::toggled, this, &CStamdataDlg::TjekMarkerede);
    for (QComboBox* c : {m_gruppe, m_undergruppe})
        connect(c, &QComboBox::currentIndexChanged, this, &CStamdataDlg::TjekMarkerede);
    for (QPushButton* k : m_kategori)
        connect(k, &QPushButton::toggled, this, &CStamdataDlg::TjekMarkerede);

    // Groups a colleague added, renamed or deleted are offered at once; the
    // choice shown stays. The page's own changes come from the groups dialog,
    // after which it fills the lists itself.
    connect(&m_frame.Doc(), &CRavnikDoc::GrupperAendret, this, [this](long firmaId) {
        // The lists are refilled only once an asset is loaded, only for changes made by others,
        // and only for this company or for all of them (-1).
        if (!m_indlaest || !m_frame.Doc().fraAndre || (firmaId != -1 && firmaId != m_firmaId))
            return;
        const long gruppe = ValgtGruppe();
        const long under = ValgtUndergruppe();
        // The current group is passed to FyldGrupper, and VaelgGruppe falls back to the first row
        // if that group is no longer in the list.
        FyldGrupper(gruppe);
        VaelgGruppe(gruppe);
        FyldUndergrupper();
        VaelgUndergruppe(under);
    });
}

// Returns whether the field's text is accepted. Text equal to the last accepted text passes
// without a message. Otherwise the number is checked with AktivNrFejl and the amounts with
// BeloebFejl, and a negative purchase price must be confirmed with Yes.
bool CStamdataDlg::KontrolFelt(CFeltEdit* felt)
{
    // A field that has never been accepted yields an empty string here, so an empty field passes
    // unchecked.
    const QString godkendt = m_godkendt.value(felt);
    if (felt->text() == godkendt)
        return true;
    const std::string tekst = Tekst(felt);
    const std::string fejl = felt == m_nr ? AktivNrFejl(tekst) : BeloebFejl(tekst);
    bool ok = fejl.empty();
    if (!ok)
        m_frame.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
    else if (felt == m_fkoebt && NegativtBeloeb(tekst))
        ok = m_frame.Sink().Ask(MessageIcon::Question, kCaptionAdvarsel, kNegativKoebsprisSpoergsmaal,
                                Buttons::YesNo) == Answer::Yes;
    if (!ok) {
        felt->setText(godkendt);
        // The focus goes back once the move away from the field is over.
        QTimer::singleShot(0, felt, [felt] {
            felt->setFocus();
            felt->selectAll();
        });
        return false;
    }
    // Only here, on acceptance, does the accepted text move on; a refusal keeps the old one.
    m_godkendt[felt] = felt->text();
    return true;
}

void CStamdataDlg::FormaterBeloeb(CFeltEdit* felt)
{
    // Parsing and reformatting gives the typed amount the standard amount form.
    felt->setText(Beloeb(ParseBeloeb(Tekst(felt))));
}

long CStamdataDlg::NrVist() const
{
    return AktivNr(Tekst(m_nr));
}

void CStamdataDlg::NrNavnForladt()
{
    const long nr = NrVist();
    const QString navn = m_navn->text();
    // Nothing is reported unless the number or name differs from the last one reported; Fyld seeds
    // both, so loading an asset reports nothing.
    if (nr == m_nrMeldt && navn == m_navnMeldt)
        return;
    m_nrMeldt = nr;
    m_navnMeldt = navn;
    emit m_frame.Doc().AktivRedigeret(m_firmaId, m_aktivId, nr, navn);
}

bool CStamdataDlg::KontrolSalgsdato()
{
    // With no sale date, any purchase date is accepted.
    if (!m_solgt->HarDato()) {
        m_koebtGodkendt = m_koebt->Dato();
        return true;
    }
    const std::string fejl = SalgsdatoFejl(m_solgt->Dato(), m_koebt->Dato());
    if (fejl.empty()) {
        m_koebtGodkendt = m_koebt->Dato();
        m_solgtGodkendt = m_solgt->Dato();
        return true;
    }
    // The date just typed gives way: the purchase date when that moved past
    // the sale, else the sale date.
    if (m_koebt->Dato() != m_koebtGodkendt && SalgsdatoFejl(m_solgt->Dato(), m_koebtGodkendt).empty()) {
        m_koebt->SetDato(m_koebtGodkendt);
    } else if (m_solgtGodkendt.ErSat() && SalgsdatoFejl(m_solgtGodkendt, m_koebt->Dato()).empty()) {
        m_solgt->SetDato(m_solgtGodkendt);
    } else {
        // OnSalgsdatoSkiftet is called directly so the sale price and buyer are saved and cleared
        // along with the date.
        m_solgt->SetHarDato(false);
        OnSalgsdatoSkiftet(false);
    }
    // In every refused case the warning follows the reset, so the dialog shows the corrected
    // values.
    m_frame.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, fejl);
    return false;
}

void CStamdataDlg::OnSalgsdatoSkiftet(bool harDato)
{
    // Removing the sale date saves the sale price and buyer before clearing them, and setting it
    // again restores them. For example, unchecking and rechecking brings back the same price.
    if (!harDato) {
        m_gemtSalgspris = m_fsolgt->text();
        m_gemtSolgtTil = m_solgttil->text();
        m_fsolgt->clear();
        m_solgttil->clear();
    } else {
        m_fsolgt->setText(m_gemtSalgspris);
        m_solgttil->setText(m_gemtSolgtTil);
    }
    m_fsolgt->setEnabled(harDato);
    m_solgttil->setEnabled(harDato);
    m_straks->setEnabled(harDato);
}

// ---- groups ----

void CStamdataDlg::FyldGrupper(long behold)
{
    // m_gruppeIds is kept parallel to the combo's rows: row i stands for group m_gruppeIds[i]. The
    // same holds for subgroups.
    m_gruppe->clear();
    m_gruppeIds.clear();
    for (const CGruppeValg& v : GruppeValg(m_frame.Session(), m_firmaId, behold)) {
        m_gruppe->addItem(QString::fromStdString(v.tekst));
        m_gruppeIds.push_back(v.id);
    }
}

void CStamdataDlg::FyldUndergrupper()
{
    m_undergruppe->clear();
    m_undergruppeIds.clear();
    for (const CGruppeValg& v : UndergruppeValg(m_frame.Session(), ValgtGruppe())) {
        m_undergruppe->addItem(QString::fromStdString(v.tekst));
        m_undergruppeIds.push_back(v.id);
    }
}

long CStamdataDlg::ValgtGruppe() const
{
    const int i = m_gruppe->currentIndex();
    // Returns -1 when nothing is selected or the index has no matching id.
    return i >= 0 && i < static_cast<int>(m_gruppeIds.size()) ? m_gruppeIds[i] : -1;
}

long CStamdataDlg::ValgtUndergruppe() const
{
    const int i = m_undergruppe->currentIndex();
    return i >= 0 && i < static_cast<int>(m_undergruppeIds.size()) ? m_undergruppeIds[i] : -1;
}

void CStamdataDlg::VaelgGruppe(long gruppeId)
{
    // An id that is not found selects row 0, and a duplicate id selects its last row.
    int i = 0;
    for (size_t n = 0; n < m_gruppeIds.size(); ++n)
        if (m_gruppeIds[n] == gruppeId)
            i = static_cast<int>(n);
    m_gruppe->setCurrentIndex(i);
}

void CStamdataDlg::VaelgUndergruppe(long undergruppeId)
{
    int i = 0;
    for (size_t n = 0; n < m_undergruppeIds.size(); ++n)
        if (m_undergruppeIds[n] == undergruppeId)
            i = static_cast<int>(n);
    m_undergruppe->setCurrentIndex(i);
}

void CStamdataDlg::SaetKategori(int kategori)
{
    // Checks exactly one button for 0–2; any other value, such as -1, unchecks all three.
    for (int k = 0; k < 3; ++k)
        m_kategori[k]->setChecked(k == kategori);
}

void CStamdataDlg::OnGruppeValgt()
{
    FyldUndergrupper();
    // A new group always starts at its first subgroup. Its category is applied only when a group
    // is chosen and GruppensKategori returns 0 or more.
    m_undergruppe->setCurrentIndex(0);
    if (ValgtGruppe() != -1) {
        const int k = GruppensKategori(m_frame.Session(), ValgtGruppe());
        if (k >= 0)
            SaetKategori(k);
    }
}

void CStamdataDlg::OnKategori(int kategori)
{
    // The state the clicked button toggled itself into is overwritten by whatever KlikKategori
    // returns.
    SaetKategori(KlikKategori(m_frame.Session(), m_frame.Sink(), ValgtGruppe(), kategori));
}

void CStamdataDlg::OnGrupper()
{
    // The choice before the dialog is the fallback when the dialog chose no group or subgroup.
    const long gruppeFoer = ValgtGruppe();
    const long underFoer = ValgtUndergruppe();
    CGruppeDlg dlg(m_frame.Session(), m_frame.Sink(), m_firmaId, this);
    dlg.exec();
    // The dialog may have changed the company's own groups, the common ones
    // and accounts of every company.
    emit m_frame.Doc().GrupperAendret(m_firmaId);
    // The page's own handler ignores these signals unless they come from others, so the page
    // refills its lists itself below.
    emit m_frame.Doc().GrupperAendret(-1);
    FyldGrupper(gruppeFoer);
    // The group the dialog selected wins over the one shown before.
    VaelgGruppe(dlg.ValgtGruppe() != -1 ? dlg.ValgtGruppe() : gruppeFoer);
    FyldUndergrupper();
    VaelgUndergruppe(dlg.ValgtUndergruppe() != -1 ? dlg.ValgtUndergruppe() : underFoer);
    // The category is applied only when a group is selected and it has a category of 0 or more.
    const int k = GruppensKategori(m_frame.Session(), ValgtGruppe());
    if (ValgtGruppe() != -1 && k >= 0)
        SaetKategori(k);
}

// ---- fill and collect ----

namespace {
// The master-data fields by the names FletAktiv knows.
const char* const kFelter[] = {"nr",    "navn",      "koebt",   "solgt", "fkoebt",  "fsolgt", "koebtaf", "solgttil",
                               "scrap", "ejafskriv", "filnavn", "bilag", "bemaerk", "moms",   "straks",  "gruppe"};
} // namespace

// Loading and then taking the snapshot makes the loaded values the baseline that Indtastet and the
// marks compare with.
void CStamdataDlg::FyldFraAktiv(CAktiv& aktiv)
{
    Fyld(aktiv);
    Gemt();
}

void CStamdataDlg::Gemt()
{
    // Records the state of every field in kFelter and removes every mark.
    m_vistTilstand.clear();
    for (const char* felt : kFelter)
        m_vistTilstand[felt] = Tilstand(felt);
    for (const std::string& felt : m_markeret)
        for (QWidget* w : Felter(felt))
            FjernBevaret(w);
    m_markeret.clear();
}

std::vector<std::string> CStamdataDlg::Indtastet() const
{
    // Lists the fields whose current state differs from the recorded one, that is, the fields the
    // user has typed in since the last snapshot.
    std::vector<std::string> felter;
    for (const auto& [felt, vist] : m_vistTilstand)
        if (Tilstand(felt) != vist)
            felter.push_back(felt);
    return felter;
}

void CStamdataDlg::VisBevarede(const CAktiv& gemt, const CAktiv& flettet, const std::vector<std::string>& bevaret,
                               const QString& tekst)
{
    // A field marked before that still keeps the user's value keeps its mark.
    std::map<std::string, QString> foer;
    // Each old mark's tooltip is kept so that a field still differing keeps its mark and text.
    for (const std::string& felt : m_markeret)
        foer[felt] = Felter(felt).front()->toolTip();
    // The user may be typing in a field: the cursor stays where it was.
    auto* fokus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // setText moves a line edit's cursor to the end, so the position is saved and restored after
    // refilling.
    const int markoer = fokus ? fokus->cursorPosition() : 0;
    CAktiv som = gemt;
    FyldFraAktiv(som);
    CAktiv vist = flettet;
    Fyld(vist);
    // The sale date the asset was loaded with is the stored one.
    m_solgtIndlaest = gemt.solgt;
    // Fields listed in bevaret get the new text, replacing any old tooltip.
    for (const std::string& felt : bevaret)
        foer[felt] = tekst;
    for (const auto& [felt, tip] : foer) {
        // A field is marked only if its merged state differs from the stored snapshot; the others
        // lose their mark.
        if (Tilstand(felt) == m_vistTilstand[felt])
            continue;
        m_markeret.insert(felt);
        for (QWidget* f : Felter(felt))
            MarkerBevaret(f, tip);
    }
    if (fokus)
        fokus->setCursorPosition(markoer);
}

void CStamdataDlg::TjekMarkerede()
{
    // erase returns the next iterator, so the loop advances either by that or by ++it.
    for (auto it = m_markeret.begin(); it != m_markeret.end();) {
        if (Tilstand(*it) != m_vistTilstand[*it]) {
            ++it;
            continue;
        }
        for (QWidget* w : Felter(*it))
            FjernBevaret(w);
        it = m_markeret.erase(it);
    }
}

std::vector<QWidget*> CStamdataDlg::Felter(const std::string& felt) const
{
    // Every name in kFelter maps to at least one widget. The group entry covers both lists and the
    // three category buttons, so one mark colours them all.
    const std::map<std::string, std::vector<QWidget*>> felter = {
        {"nr", {m_nr}},           {"navn", {m_navn}},
        {"koebt", {m_koebt}},     {"solgt", {m_solgt}},
        {"fkoebt", {m_fkoebt}},   {"fsolgt", {m_fsolgt}},
        {"koebtaf", {m_koebtaf}}, {"solgttil", {m_solgttil}},
        {"scrap", {m_scrap}},     {"ejafskriv", {m_ejafskriv}},
        {"filnavn", {m_filnavn}}, {"bilag", {m_bilag}},
        {"bemaerk", {m_bemaerk}}, {"moms", {m_moms}},
        {"straks", {m_straks}},   {"gruppe", {m_gruppe, m_undergruppe, m_kategori[0], m_kategori[1], m_kategori[2]}},
    };
    auto it = felter.find(felt);
    // An unknown name returns an empty list.
    return it == felter.end() ? std::vector<QWidget*>() : it->second;
}

QString CStamdataDlg::Tilstand(const std::string& felt) const
{
    auto dato = [](const CDatoFelt* d) {
        // The state joins the check-box flag and the text, so unchecking a sale date changes its
        // state even when the text stays.
        return QString::number(d->HarDato()) + QLatin1Char(' ') + d->Tekstfelt()->text();
    };
    if (felt == "koebt")
        return dato(m_koebt);
    if (felt == "solgt")
        return dato(m_solgt);
    if (felt == "bemaerk")
        return m_bemaerk->toPlainText();
    if (felt == "moms")
        return QString::number(m_moms->isChecked());
    if (felt == "straks")
        return QString::number(m_straks->isChecked());
    // For example, group 12, no subgroup and the second category checked give "12 -1 010".
    if (felt == "gruppe")
        return QStringLiteral("%1 %2 %3%4%5")
            .arg(ValgtGruppe())
            .arg(ValgtUndergruppe())
            .arg(m_kategori[0]->isChecked())
            .arg(m_kategori[1]->isChecked())
            .arg(m_kategori[2]->isChecked());
    const std::vector<QWidget*> w = Felter(felt);
    // The remaining names are line edits and compare by text; a name with no line edit gives an
    // empty string.
    if (auto* e = w.empty() ? nullptr : qobject_cast<QLineEdit*>(w.front()))
        return e->text();
    return QString();
}

void CStamdataDlg::Fyld(CAktiv& aktiv)
{
    // The ids are set first because FyldGrupper and the group-change handler use m_firmaId.
    m_aktivId = aktiv.id;
    m_firmaId = aktiv.firmaid;
    m_nr->setText(QString::number(aktiv.nr));
    m_navn->setText(QString::fromStdString(aktiv.navn));
    m_fsolgt->setText(Beloeb(aktiv.fsolgt));
    m_solgttil->setText(QString::fromStdString(aktiv.solgttil));
    m_fkoebt->setText(Beloeb(aktiv.fkoebt));
    m_ejafskriv->setText(Beloeb(aktiv.ejafskriv));
    m_scrap->setText(Beloeb(aktiv.scrap));
    m_filnavn->setText(QString::fromStdString(aktiv.filnavn));
    m_straks->setChecked(aktiv.straks);
    m_moms->setChecked(aktiv.moms);
    // Seeds what NrNavnForladt treats as already reported.
    m_nrMeldt = aktiv.nr;
    m_navnMeldt = m_navn->text();

    // A later check of the sale date brings back this asset's texts, never
    // those of the asset shown before.
    m_gemtSalgspris = m_fsolgt->text();
    m_gemtSolgtTil = m_solgttil->text();
    const bool solgt = aktiv.solgt.ErSat();
    if (solgt) {
        m_solgt->SetDato(aktiv.solgt);
    } else {
        // An unsold asset shows today's date with the check box off, so checking it offers today.
        m_solgt->SetVistDato(m_frame.Session().Clock().Idag());
        m_solgt->SetHarDato(false);
    }
    m_fsolgt->setEnabled(solgt);
    m_solgttil->setEnabled(solgt);
    m_straks->setEnabled(solgt);
    m_tabTekst->setVisible(solgt);
    m_solgtIndlaest = aktiv.solgt;

    // The accepted texts are taken after the amounts are formatted, so leaving an untouched field
    // passes KontrolFelt without a message.
    for (const CFeltEdit* e : std::initializer_list<CFeltEdit*>{m_nr, m_fkoebt, m_fsolgt, m_scrap, m_ejafskriv})
        m_godkendt[e] = e->text();

    m_koebt->SetDato(aktiv.koebt);
    // Seeds the accepted dates KontrolSalgsdato falls back on.
    m_koebtGodkendt = aktiv.koebt;
    m_solgtGodkendt = aktiv.solgt;
    m_bilag->setText(QString::fromStdString(aktiv.bilag));
    m_bemaerk->setPlainText(QString::fromStdString(aktiv.bemaerk));
    m_koebtaf->setText(QString::fromStdString(aktiv.koebtaf));

    // Subgroups are filled after the group is selected, because FyldUndergrupper reads the
    // selected group.
    FyldGrupper(aktiv.hovedgrp);
    VaelgGruppe(aktiv.hovedgrp);
    FyldUndergrupper();
    VaelgUndergruppe(aktiv.undergrp);

    SaetKategori(VistKategori(m_frame.Session(), aktiv));
    // Set last; the group-change handler and OnBeregnSalg do nothing before this.
    m_indlaest = true;
}

void CStamdataDlg::SamlIAktiv(CAktiv& aktiv)
{
    // A field still being typed in when the asset is stored is checked as if it were left.
    for (CFeltEdit* e : std::initializer_list<CFeltEdit*>{m_nr, m_fkoebt, m_fsolgt, m_scrap, m_ejafskriv})
        KontrolFelt(e);
    // Refused values are reset to the accepted ones by these checks, so what is collected below is
    // the last accepted text of each field.
    m_koebt->Kontroller();
    m_solgt->Kontroller();
    KontrolSalgsdato();
    CStamdataFelter f;
    f.nr = Tekst(m_nr);
    f.navn = Tekst(m_navn);
    f.fkoebt = Tekst(m_fkoebt);
    f.fsolgt = Tekst(m_fsolgt);
    f.scrap = Tekst(m_scrap);
    f.ejafskriv = Tekst(m_ejafskriv);
    f.filnavn = Tekst(m_filnavn);
    f.bilag = Tekst(m_bilag);
    f.bemaerk = m_bemaerk->toPlainText().toStdString();
    f.solgttil = Tekst(m_solgttil);
    f.koebtaf = Tekst(m_koebtaf);
    f.straks = m_straks->isChecked();
    f.moms = m_moms->isChecked();
    f.koebt = m_koebt->Dato();
    f.solgt = m_solgt->Dato();
    f.hovedgrp = ValgtGruppe();
    f.undergrp = ValgtUndergruppe();
    for (int k = 0; k < 3; ++k)
        f.kategori[k] = m_kategori[k]->isChecked();
    // OpsamlStamdata also gets the sale date as loaded, which VisBevarede sets back to the stored
    // one.
    OpsamlStamdata(m_frame.Session(), f, aktiv, m_solgtIndlaest);
}

void CStamdataDlg::OnBeregnSalg()
{
    // Nothing happens before an asset is loaded or while its id is negative.
    if (!m_indlaest || m_aktivId < 0)
        return;
    // The asset's own sale when it has one; otherwise today and no price.
    const CDato dato = m_solgt->HarDato() ? m_solgt->Dato() : m_frame.Session().Clock().Idag();
    // Without a sale date the price is 0 even if the field still holds text.
    const double pris = m_solgt->HarDato() ? m_fsolgt->Beloeb() : 0.0;
    CBeregnSalgDlg dlg(m_frame.Session(), m_frame.Sink(), m_aktivId, dato, pris, this);
    dlg.exec();
}
