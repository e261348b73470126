/*
 * Lays out and runs the dialog for editing one acquisition, write-up or write-down action, then
 * copies the result back into the action. The constructor builds the widgets and loads them from
 * the action passed in. OnType and OnIndgaar keep the two radio pairs in step with the chosen type
 * and the inclusion box, hiding or disabling a pair and clearing its group when it does not apply.
 * m_huskBevar and m_huskSelvstaendig carry the last real choice across such clears, so it comes
 * back when the pair is enabled again. Skriv writes the widgets into m_aktion, and ValgtDato hands
 * the date field to the base class.
 */
#include "COpNedskrivDlg.h"

#include "app/CHjaelp.h"
#include "assets/AktionsRegler.h"
#include "base/CBeloebFelt.h"
#include "base/CDatoFelt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

COpNedskrivDlg::COpNedskrivDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt,
                               const std::vector<CAktion>& aktioner, int indeks, bool ingenAfskrivning, QWidget* parent)
    : CAktionDlg(sink, aktion, koebt, aktioner, indeks, parent), m_ingen(ingenAfskrivning), m_foersteRefid(aktion.refid)
{
    setWindowTitle(QStringLiteral("Op-/nedskrivning"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-106"));
    setObjectName(QStringLiteral("opnedskrivning"));

    auto* typer = new QGroupBox(this);
    auto* typeLay = new QVBoxLayout(typer);
    auto* typeGruppe = new QButtonGroup(this);
    const char* typeTekster[3] = {"Nyanskaffelse eller forbedring", "Opskrivning", "Nedskrivning"};
    for (int t = 0; t < 3; ++t) {
        m_type[t] = new QRadioButton(QString::fromUtf8(typeTekster[t]), typer);
        m_type[t]->setObjectName(QStringLiteral("type%1").arg(t));
        typeGruppe->addButton(m_type[t], t);
        typeLay->addWidget(m_type[t]);
        // Each lambda captures its own index t. clicked fires only on user clicks, not on
        // setChecked, so the loading below does not run OnType.
        connect(m_type[t], &QRadioButton::clicked, this, [this, t] { OnType(t); });
    }

    m_indgaar = new QCheckBox(this);
    m_indgaar->setObjectName(QStringLiteral("indgaar"));
    // clicked carries the box's new checked state as OnIndgaar's argument; the setChecked calls
    // during loading do not emit it.
    connect(m_indgaar, &QCheckBox::clicked, this, &COpNedskrivDlg::OnIndgaar);

    m_dato = new CDatoFelt(Sink(), false, this);
    m_dato->setObjectName(QStringLiteral("dato"));
    m_beloeb = new CBeloebFelt(this);
    m_beloeb->SaetKontrol(Sink());
    m_beloeb->setObjectName(QStringLiteral("beloeb"));
    auto* felter = new QFormLayout;
    felter->addRow(QStringLiteral("Gældende fra"), m_dato);
    felter->addRow(QStringLiteral("Beløb"), m_beloeb);

    m_videre = new QLabel(QStringLiteral("Videre forløb"), this);
    m_videre->setObjectName(QStringLiteral("videre"));
    m_bevar = new QRadioButton(QStringLiteral("Levetiden på aktivet fastholdes. Afskrivningen tilpasses."), this);
    m_bevar->setObjectName(QStringLiteral("bevar"));
    m_tilpas = new QRadioButton(QStringLiteral("Samme afskrivning som tidligere. Levetiden tilpasses."), this);
    m_tilpas->setObjectName(QStringLiteral("tilpas"));
    // Putting both radios in one exclusive group makes them a pair; Ryd has to lift that
    // exclusivity to leave the pair with no selection.
    m_forloeb = new QButtonGroup(this);
    m_forloeb->addButton(m_bevar);
    m_forloeb->addButton(m_tilpas);

    m_sammen = new QRadioButton(QStringLiteral("Opskrivning afskrives sammen med resten af aktivet"), this);
    m_sammen->setObjectName(QStringLiteral("sammen"));
    m_selvstaendig =
        new QRadioButton(QStringLiteral("Opskrivning afskrives selvstændigt (med selvstændig levetid)"), this);
    m_selvstaendig->setObjectName(QStringLiteral("selvstaendig"));
    m_del = new QButtonGroup(this);
    m_del->addButton(m_sammen);
    m_del->addButton(m_selvstaendig);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(typer);
    lay->addWidget(m_indgaar);
    lay->addLayout(felter);
    lay->addSpacing(6);
    lay->addWidget(m_videre);
    lay->addWidget(m_bevar);
    lay->addWidget(m_tilpas);
    lay->addSpacing(6);
    lay->addWidget(m_sammen);
    lay->addWidget(m_selvstaendig);
    lay->addStretch(1);
    lay->addWidget(Knapper());

    // Opening: the action's type, date and amount.
    const int type = aktion.type >= 0 && aktion.type <= 2 ? static_cast<int>(aktion.type) : 0;
    // A stored type outside 0–2 falls back to 0, so one type radio is checked and ValgtType agrees
    // with the button shown.
    m_type[type]->setChecked(true);
    SaetIndgaarTekst(type);
    m_dato->SetDato(aktion.tid);
    m_beloeb->SetBeloeb(aktion.beloeb);
    // An existing reference marks a part depreciated on its own, which seeds the remembered choice
    // for the second pair.
    m_huskSelvstaendig = aktion.refid != CAktion::kIngenRef;
    m_huskBevar = aktion.bBevarLevetid;

    // When this returns early, neither pair gets a check, so Skriv later reads both life-keeping
    // and independence as unchecked.
    if (m_ingen) {
        // Without depreciation there is nothing to include and no course to choose.
        m_indgaar->setChecked(false);
        for (QWidget* w :
             {static_cast<QWidget*>(m_indgaar), static_cast<QWidget*>(m_videre), static_cast<QWidget*>(m_bevar),
              static_cast<QWidget*>(m_tilpas), static_cast<QWidget*>(m_sammen), static_cast<QWidget*>(m_selvstaendig)})
            w->hide();
        return;
    }
    m_indgaar->setChecked(aktion.bIndgaar);
    // Only acquisitions and write-ups offer the choice of depreciating with the rest or on their
    // own.
    const bool medDel = type != CAktion::Nedskrivning;
    m_sammen->setVisible(medDel);
    m_selvstaendig->setVisible(medDel);
    m_sammen->setEnabled(medDel && aktion.bIndgaar);
    m_selvstaendig->setEnabled(medDel && aktion.bIndgaar);
    // A pair is given a selection only while the amount is included; otherwise it stays empty,
    // like the state OnIndgaar leaves when unchecked.
    if (medDel && aktion.bIndgaar)
        (m_huskSelvstaendig ? m_selvstaendig : m_sammen)->setChecked(true);
    for (QWidget* w :
         {static_cast<QWidget*>(m_videre), static_cast<QWidget*>(m_bevar), static_cast<QWidget*>(m_tilpas)})
        w->setEnabled(aktion.bIndgaar);
    if (aktion.bIndgaar)
        (aktion.bBevarLevetid ? m_bevar : m_tilpas)->setChecked(true);
}

void COpNedskrivDlg::Ryd(QButtonGroup* gruppe)
{
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted while clearing and set again afterwards.
    gruppe->setExclusive(false);
    for (QAbstractButton* b : gruppe->buttons())
        b->setChecked(false);
    gruppe->setExclusive(true);
}

int COpNedskrivDlg::ValgtType() const
{
    for (int t = 0; t < 3; ++t)
        if (m_type[t]->isChecked())
            return t;
    // Reached only if no type radio is checked; the type then counts as 0.
    return 0;
}

void COpNedskrivDlg::SaetIndgaarTekst(int type)
{
    static const char* tekster[3] = {"Nyanskaffelsen/forbedringen indgår i afskrivningsbeløbet",
                                     "Opskrivningen indgår i afskrivningsbeløbet",
                                     "Nedskrivningen indgår i afskrivningsbeløbet"};
    // The type indexes the table directly. Callers pass 0–2: the constructor clamps it, and OnType
    // gets the loop index.
    m_indgaar->setText(QString::fromUtf8(tekster[type]));
}

void COpNedskrivDlg::OnType(int type)
{
    SaetIndgaarTekst(type);
    if (m_ingen)
        return;
    // The choice is remembered only while the pair is enabled, because a disabled pair is cleared
    // and its empty state is not the user's choice.
    if (type == CAktion::Nedskrivning) {
        // A write-down is never depreciated on its own; the choice waits.
        if (m_selvstaendig->isEnabled())
            m_huskSelvstaendig = m_selvstaendig->isChecked();
        Ryd(m_del);
        for (QRadioButton* r : {m_sammen, m_selvstaendig}) {
            r->setEnabled(false);
            r->hide();
        }
        return;
    }
    // For the other types the pair comes back, enabled only while included. For example, write-up
    // on its own, then write-down, then write-up again re-checks m_selvstaendig.
    const bool indgaar = m_indgaar->isChecked();
    for (QRadioButton* r : {m_sammen, m_selvstaendig}) {
        r->show();
        r->setEnabled(indgaar);
    }
    if (indgaar)
        (m_huskSelvstaendig ? m_selvstaendig : m_sammen)->setChecked(true);
    else
        Ryd(m_del);
}

void COpNedskrivDlg::OnIndgaar(bool indgaar)
{
    if (indgaar) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_videre), static_cast<QWidget*>(m_bevar), static_cast<QWidget*>(m_tilpas)})
            w->setEnabled(true);
        (m_huskBevar ? m_bevar : m_tilpas)->setChecked(true);
        // The second pair is re-enabled only for types that show it; for a write-down it stays
        // hidden and empty.
        if (ValgtType() != CAktion::Nedskrivning) {
            m_sammen->setEnabled(true);
            m_selvstaendig->setEnabled(true);
            (m_huskSelvstaendig ? m_selvstaendig : m_sammen)->setChecked(true);
        }
        return;
    }
    // The current choices are saved before Ryd clears them, so checking the box again restores
    // them.
    m_huskBevar = m_bevar->isChecked();
    if (m_selvstaendig->isEnabled())
        m_huskSelvstaendig = m_selvstaendig->isChecked();
    Ryd(m_forloeb);
    Ryd(m_del);
    for (QWidget* w : {static_cast<QWidget*>(m_videre), static_cast<QWidget*>(m_bevar), static_cast<QWidget*>(m_tilpas),
                       static_cast<QWidget*>(m_sammen), static_cast<QWidget*>(m_selvstaendig)})
        w->setEnabled(false);
}

CDato COpNedskrivDlg::ValgtDato() const
{
    return m_dato->Dato();
}

void COpNedskrivDlg::Skriv()
{
    // bIndgaar is set before RefidVedOk reads it. A hidden or cleared m_selvstaendig reads as
    // unchecked here.
    m_aktion.type = ValgtType();
    m_aktion.bIndgaar = m_indgaar->isChecked();
    m_aktion.beloeb = m_beloeb->Beloeb();
    m_aktion.refid = RefidVedOk(m_aktion.type, m_selvstaendig->isChecked(), m_aktion.bIndgaar, m_foersteRefid);
    m_aktion.bBevarLevetid = m_bevar->isChecked();
}
