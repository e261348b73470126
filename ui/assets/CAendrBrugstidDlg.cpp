/*
 * Edits a change-of-lifetime action on top of the shared action dialog. It offers a start date and
 * two radio buttons that choose between a new total lifetime in years and a new yearly amount. The
 * action's single amount field holds whichever of the two its flag says. The constructor shows
 * that amount in the matching field; Skriv writes the choice and the parsed text back into the
 * action, and ValgtDato gives the date.
 */
#include "CAendrBrugstidDlg.h"

#include "app/CHjaelp.h"
#include "assets/AktionsRegler.h"
#include "base/CBeloebFelt.h"
#include "base/CBeloebFormat.h"
#include "base/CDatoFelt.h"
#include "base/FeltGraenser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CAendrBrugstidDlg::CAendrBrugstidDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt,
                                     const std::vector<CAktion>& aktioner, int indeks,
                                     const std::vector<CAfskrivLinje>& linjer, QWidget* parent)
    : CAktionDlg(sink, aktion, koebt, aktioner, indeks, parent)
{
    setWindowTitle(QStringLiteral("Ændr brugstid"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-109"));
    setObjectName(QStringLiteral("brugstid"));
    m_dato = new CDatoFelt(Sink(), false, this);
    m_dato->setObjectName(QStringLiteral("dato"));
    m_nyLevetid = new QRadioButton(QStringLiteral("Ny samlet levetid i år"), this);
    m_nyLevetid->setObjectName(QStringLiteral("nylevetid"));
    m_levetid = new CFeltEdit(this);
    m_levetid->setObjectName(QStringLiteral("levetid"));
    m_levetid->setAlignment(Qt::AlignRight);
    m_levetid->SaetKontrol(Sink(), LevetidFejl);
    m_nyAfskrivning = new QRadioButton(QStringLiteral("Ny afskrivning pr. år"), this);
    m_nyAfskrivning->setObjectName(QStringLiteral("nyafskrivning"));
    m_aarlig = new QComboBox(this);
    m_aarlig->setObjectName(QStringLiteral("aarlig"));
    m_aarlig->setEditable(true);
    // A typed yearly amount is an amount like any other.
    auto* aarligFelt = new CBeloebFelt(m_aarlig);
    aarligFelt->SaetKontrol(Sink());
    m_aarlig->setLineEdit(aarligFelt);
    // A typed amount is not added to the list, so the list keeps only the suggestions taken from
    // the schedule lines.
    m_aarlig->setInsertPolicy(QComboBox::NoInsert);
    // The suggestions are yearly amounts drawn from the asset's schedule lines and formatted as
    // amounts.
    for (double v : AarligeAfskrivninger(linjer))
        m_aarlig->addItem(QString::fromStdString(FormatBeloeb(v)));

    auto* datoLabel = new QLabel(QStringLiteral("Dato, hvorfra ny brugstid skal gælde"), this);
    datoLabel->setBuddy(m_dato);
    auto* grid = new QGridLayout;
    grid->addWidget(datoLabel, 0, 0);
    grid->addWidget(m_dato, 0, 1);
    grid->addWidget(m_nyLevetid, 1, 0);
    grid->addWidget(m_levetid, 1, 1);
    grid->addWidget(m_nyAfskrivning, 2, 0);
    grid->addWidget(m_aarlig, 2, 1);
    grid->setColumnMinimumWidth(1, 150);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addStretch(1);
    lay->addWidget(Knapper());

    // clicked fires only on the user's click, not on setChecked, so the constructor calls
    // VaelgLevetid itself further down.
    connect(m_nyLevetid, &QRadioButton::clicked, this, [this] { VaelgLevetid(true); });
    connect(m_nyAfskrivning, &QRadioButton::clicked, this, [this] { VaelgLevetid(false); });

    m_dato->SetDato(aktion.tid);
    // The same stored amount means years when bBevarLevetid is set and a yearly amount otherwise;
    // it is shown without øre.
    const QString beloeb = QString::fromStdString(CBeloebFormat().FormatUdenOere(aktion.beloeb));
    (aktion.bBevarLevetid ? m_nyLevetid : m_nyAfskrivning)->setChecked(true);
    VaelgLevetid(aktion.bBevarLevetid);
    // Only the field that matches the flag gets the value; the other is blanked, so a number in
    // years never shows as an amount, or the other way round.
    if (aktion.bBevarLevetid) {
        m_levetid->setText(beloeb);
        m_aarlig->setEditText(QString());
    } else {
        m_levetid->clear();
        m_aarlig->setEditText(beloeb);
    }
}

// Exactly one of the two inputs is enabled at a time, matching the checked radio button.
void CAendrBrugstidDlg::VaelgLevetid(bool levetid)
{
    m_levetid->setEnabled(levetid);
    m_aarlig->setEnabled(!levetid);
}

CDato CAendrBrugstidDlg::ValgtDato() const
{
    return m_dato->Dato();
}

void CAendrBrugstidDlg::Skriv()
{
    m_aktion.bBevarLevetid = m_nyLevetid->isChecked();
    // An editable combo's currentText is its edit text, so both a picked suggestion and a typed
    // amount are read.
    const QString tekst = m_aktion.bBevarLevetid ? m_levetid->text() : m_aarlig->currentText();
    // Years and yearly amount are parsed the same way into the one field; the flag set above tells
    // them apart.
    m_aktion.beloeb = ParseBeloeb(tekst.toStdString());
}
