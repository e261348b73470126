/*
 * Builds the "Beregn salg" dialog: a date and price, a Beregn button, an error line, and two group
 * boxes for the book and tax results. The constructor fills in the given date and price and runs
 * Beregn at once, so the dialog opens with results. Beregn checks both fields, runs SimulerSalg on
 * the stored asset, clears every result label and fills in as many as the simulation allows. The
 * only bottom button is "Luk", which rejects.
 */
#include "CBeregnSalgDlg.h"

#include "app/CHjaelp.h"
#include "base/CBeloebFelt.h"
#include "base/CBeloebFormat.h"
#include "base/CDatoFelt.h"
#include "storage/CDbSession.h"
#include "tax/SalgsSimulering.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// A read-only amount label, right-aligned and selectable with the mouse so the value can be
// copied.
QLabel* Beloeb(QWidget* parent, const char* navn)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(navn));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

CBeregnSalgDlg::CBeregnSalgDlg(CDbSession& session, IMessageSink& sink, long aktivId, const CDato& dato, double pris,
                               QWidget* parent)
    : QDialog(parent), m_session(session), m_aktivId(aktivId)
{
    setWindowTitle(QStringLiteral("Beregn salg"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-beregnsalg"));
    setObjectName(QStringLiteral("beregnsalg"));
    // The title-bar help button is removed.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_dato = new CDatoFelt(sink, false, this);
    m_dato->setObjectName(QStringLiteral("dato"));
    m_pris = new CBeloebFelt(this);
    m_pris->SaetKontrol(sink);
    m_pris->setObjectName(QStringLiteral("pris"));
    auto* beregn = new QPushButton(QStringLiteral("&Beregn"), this);
    beregn->setObjectName(QStringLiteral("beregn"));
    // As the default button, Beregn runs on Enter instead of closing the dialog.
    beregn->setDefault(true);

    auto* felter = new QFormLayout;
    auto* datoTekst = new QLabel(QStringLiteral("&Salgsdato"), this);
    // The buddy is the date widget's inner text field, so Alt+S focuses the editable part.
    datoTekst->setBuddy(m_dato->Tekstfelt());
    auto* prisTekst = new QLabel(QStringLiteral("Salgs&pris"), this);
    prisTekst->setBuddy(m_pris);
    felter->addRow(datoTekst, m_dato);
    felter->addRow(prisTekst, m_pris);
    auto* top = new QHBoxLayout;
    top->addLayout(felter);
    top->addWidget(beregn, 0, Qt::AlignBottom);
    top->addStretch(1);

    m_fejl = new QLabel(this);
    m_fejl->setObjectName(QStringLiteral("fejl"));
    m_fejl->setWordWrap(true);
    // The error line stays hidden until a simulation fails.
    m_fejl->hide();

    auto* bogBoks = new QGroupBox(QStringLiteral("Regnskabsmæssigt"), this);
    auto* bog = new QGridLayout(bogBoks);
    m_vaerdi = Beloeb(bogBoks, "vaerdi");
    m_bogfoertTekst = new QLabel(bogBoks);
    m_bogfoertTekst->setObjectName(QStringLiteral("bogfoerttekst"));
    m_bogfoert = Beloeb(bogBoks, "bogfoert");
    bog->addWidget(new QLabel(QStringLiteral("Bogført værdi ved salg"), bogBoks), 0, 0);
    bog->addWidget(m_vaerdi, 0, 1);
    bog->addWidget(m_bogfoertTekst, 1, 0);
    bog->addWidget(m_bogfoert, 1, 1);
    bog->setRowStretch(2, 1);

    m_skatBoks = new QGroupBox(QStringLiteral("Skattemæssigt"), this);
    auto* skat = new QGridLayout(m_skatBoks);
    m_saldo = Beloeb(m_skatBoks, "saldo");
    m_skatTekst = new QLabel(m_skatBoks);
    m_skatTekst->setObjectName(QStringLiteral("skattetekst"));
    m_skat = Beloeb(m_skatBoks, "skat");
    m_skatNote = new QLabel(m_skatBoks);
    m_skatNote->setObjectName(QStringLiteral("skatnote"));
    m_skatNote->setWordWrap(true);
    skat->addWidget(new QLabel(QStringLiteral("Saldo før salg"), m_skatBoks), 0, 0);
    skat->addWidget(m_saldo, 0, 1);
    skat->addWidget(m_skatTekst, 1, 0);
    skat->addWidget(m_skat, 1, 1);
    skat->addWidget(m_skatNote, 2, 0, 1, 2);
    skat->setRowStretch(3, 1);

    auto* side = new QHBoxLayout;
    side->addWidget(bogBoks, 1);
    side->addWidget(m_skatBoks, 1);

    auto* note = new QLabel(QStringLiteral("Beregnet på aktivet, som det er gemt. Intet gemmes."), this);
    auto* knapper = new QDialogButtonBox(this);
    // Luk is a reject button, so it and Escape both close the dialog.
    knapper->addButton(QStringLiteral("&Luk"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("luk"));
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(beregn, &QPushButton::clicked, this, &CBeregnSalgDlg::Beregn);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_fejl);
    lay->addLayout(side);
    lay->addWidget(note);
    lay->addWidget(knapper);

    // The starting values are set before the first computation, which reads them from the fields.
    m_dato->SetDato(dato);
    m_pris->SetBeloeb(pris);
    Beregn();
}

void CBeregnSalgDlg::Beregn()
{
    // A date still being typed is read first; one that does not exist is refused there.
    if (!m_dato->Kontroller() || !m_pris->Kontroller())
        return;
    // The price text is reformatted after it passes the check.
    m_pris->Formater();
    const SalgsSimulering s = SimulerSalg(m_session, m_aktivId, m_dato->Dato(), m_pris->Beloeb());
    m_fejl->setText(Tekst(s.fejl));
    m_fejl->setVisible(!s.ok);
    CBeloebFormat fmt;
    // Every run clears all result labels and resets the title, so a failed or tax-less run shows
    // nothing left over from the previous one.
    for (QLabel* l : {m_vaerdi, m_bogfoertTekst, m_bogfoert, m_saldo, m_skatTekst, m_skat, m_skatNote})
        l->clear();
    m_skatBoks->setTitle(QStringLiteral("Skattemæssigt"));
    // On failure only the error text is shown.
    if (!s.ok)
        return;
    m_vaerdi->setText(Tekst(fmt.Format(s.vaerdiVedSalg)));
    m_bogfoertTekst->setText(Tekst(s.bogfoertTekst));
    m_bogfoert->setText(Tekst(fmt.Format(s.bogfoertBeloeb)));
    // Without tax the book values stay and the reason goes in the note; saldo and the tax amount
    // stay empty.
    if (!s.harSkat) {
        m_skatNote->setText(Tekst(s.skatFejl));
        return;
    }
    // The box title gains the tax year of the sale.
    m_skatBoks->setTitle(QStringLiteral("Skattemæssigt, %1").arg(Tekst(s.skatteaarTekst)));
    m_saldo->setText(Tekst(fmt.Format(s.skat.saldoFoerSalg)));
    m_skatTekst->setText(Tekst(s.skat.tekst));
    m_skat->setText(Tekst(fmt.Format(s.skat.beloeb)));
    // The note appears only when the simulation had to form the years up to the sale.
    if (s.aarDannet)
        m_skatNote->setText(QStringLiteral("Årene frem til salget er dannet til beregningen, som \"Nyt år\" ville "
                                           "danne dem."));
}
