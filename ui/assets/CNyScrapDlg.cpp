/*
 * Scrap-value dialog on top of CAktionDlg: it places a date, an amount and two radio choices above
 * the base class's buttons and fills them from the action given. The base class reads the date
 * through ValgtDato and calls Skriv to copy the amount and the choice into m_aktion.
 */
#include "CNyScrapDlg.h"

#include "app/CHjaelp.h"
#include "base/CBeloebFelt.h"
#include "base/CDatoFelt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

CNyScrapDlg::CNyScrapDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt,
                         const std::vector<CAktion>& aktioner, int indeks, QWidget* parent)
    : CAktionDlg(sink, aktion, koebt, aktioner, indeks, parent)
{
    setWindowTitle(QStringLiteral("Ny scrapværdi"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-108"));
    setObjectName(QStringLiteral("nyscrap"));
    // The date field and the amount check report through the base class's sink.
    m_dato = new CDatoFelt(Sink(), false, this);
    m_dato->setObjectName(QStringLiteral("dato"));
    m_beloeb = new CBeloebFelt(this);
    m_beloeb->SaetKontrol(Sink());
    m_beloeb->setObjectName(QStringLiteral("beloeb"));
    m_bevar = new QRadioButton(QStringLiteral("Levetiden på aktivet fastholdes. Afskrivningen tilpasses."), this);
    m_bevar->setObjectName(QStringLiteral("bevar"));
    m_tilpas = new QRadioButton(QStringLiteral("Samme afskrivning som tidligere. Levetiden tilpasses."), this);
    m_tilpas->setObjectName(QStringLiteral("tilpas"));

    auto* felter = new QFormLayout;
    felter->addRow(QStringLiteral("Gældende fra"), m_dato);
    felter->addRow(QStringLiteral("Beløb"), m_beloeb);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(felter);
    lay->addSpacing(6);
    lay->addWidget(m_bevar);
    lay->addWidget(m_tilpas);
    lay->addStretch(1);
    lay->addWidget(Knapper());

    m_dato->SetDato(aktion.tid);
    m_beloeb->SetBeloeb(aktion.beloeb);
    (aktion.bBevarLevetid ? m_bevar : m_tilpas)->setChecked(true);
}

CDato CNyScrapDlg::ValgtDato() const
{
    return m_dato->Dato();
}

void CNyScrapDlg::Skriv()
{
    m_aktion.beloeb = m_beloeb->Beloeb();
    // Unchecked means the other choice, keeping the monthly amount.
    m_aktion.bBevarLevetid = m_bevar->isChecked();
}
