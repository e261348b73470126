/*
 * Lets the user type depreciation amounts by hand, one row per year, a page of
 * CTidlAfskrivSide::kRaekker rows at a time. The CTidlAfskrivSide member holds the years and the
 * paging; the dialog only shows its year and amount texts (Fyld) and hands back what was typed
 * (Tekster). Back, forward and OK each check every amount field first, then pass the typed texts
 * to the page object, then refill the rows from it. OK stores through the session and closes only
 * when that store succeeds.
 */
#include "CIndtastAfskrivDlg.h"

#include "app/CHjaelp.h"
#include "assets/CAktiv.h"
#include "base/CBeloebFelt.h"
#include "storage/CDbSession.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The page object starts from the asset's id, its manual years, its purchase date and regnskabsmd;
// the session is kept for the store on OK.
CIndtastAfskrivDlg::CIndtastAfskrivDlg(CDbSession& session, const CAktiv& aktiv, int regnskabsmd, QWidget* parent)
    : QDialog(parent), m_session(session), m_side(aktiv.id, aktiv.tidlAfskriv, aktiv.koebt, regnskabsmd)
{
    setWindowTitle(QStringLiteral("Indtast afskrivninger"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-107"));
    setObjectName(QStringLiteral("indtastafskrivninger"));

    auto* forklaring1 = new QLabel(QStringLiteral("Herunder indtastes afskrivning for de år, hvor dette program ikke "
                                                  "blev benyttet, samt de år hvor afskrivningen ikke ønskes beregnet, "
                                                  "men angivet manuelt."),
                                   this);
    auto* forklaring2 =
        new QLabel(QStringLiteral("Indtastes der en afskrivning i salgsåret, vil hele denne afskrivning "
                                  "blive fordelt på de måneder i salgsåret, hvor aktivet stadig ejes."),
                   this);
    for (QLabel* l : {forklaring1, forklaring2}) {
        l->setWordWrap(true);
        l->setMinimumWidth(380);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("År"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Afskrivning"), this), 0, 1);
    for (int i = 0; i < CTidlAfskrivSide::kRaekker; ++i) {
        m_aar[i] = new QLineEdit(this);
        m_aar[i]->setObjectName(QStringLiteral("aar%1").arg(i));
        // Year cells only label the rows: read-only and out of the focus chain, so Tab moves from
        // amount to amount.
        m_aar[i]->setReadOnly(true);
        m_aar[i]->setFocusPolicy(Qt::NoFocus);
        m_aar[i]->setFixedWidth(80);
        m_beloeb[i] = new CBeloebFelt(this);
        m_beloeb[i]->setObjectName(QStringLiteral("beloeb%1").arg(i));
        // An empty amount passes Kontroller, so a year can be left blank.
        m_beloeb[i]->SetTomTilladt(true);
        m_beloeb[i]->SaetKontrol(session.Sink());
        m_beloeb[i]->setFixedWidth(140);
        grid->addWidget(m_aar[i], i + 1, 0);
        grid->addWidget(m_beloeb[i], i + 1, 1);
    }
    grid->setColumnStretch(2, 1);

    auto* tilbage = new QPushButton(QStringLiteral("<< &Tilbage"), this);
    tilbage->setObjectName(QStringLiteral("tilbage"));
    auto* frem = new QPushButton(QStringLiteral("&Frem >>"), this);
    frem->setObjectName(QStringLiteral("frem"));
    // Without auto-default, Enter in an amount field presses OK, the default button, and not a
    // paging button.
    tilbage->setAutoDefault(false);
    frem->setAutoDefault(false);
    connect(tilbage, &QPushButton::clicked, this, [this] {
        // An invalid amount keeps the current page; the typed texts are handed to the page object
        // before it moves, and the rows are then refilled from it.
        if (!Kontroller())
            return;
        m_side.Tilbage(Tekster());
        Fyld();
    });
    connect(frem, &QPushButton::clicked, this, [this] {
        if (!Kontroller())
            return;
        m_side.Frem(Tekster());
        Fyld();
    });
    auto* paging = new QHBoxLayout;
    paging->addWidget(tilbage);
    paging->addWidget(frem);
    paging->addStretch(1);

    auto* knapper = new QDialogButtonBox(this);
    QPushButton* ok = knapper->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    knapper->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("afbryd"));
    connect(knapper, &QDialogButtonBox::accepted, this, &CIndtastAfskrivDlg::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &CIndtastAfskrivDlg::reject);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(forklaring1);
    lay->addWidget(forklaring2);
    lay->addSpacing(6);
    lay->addLayout(grid);
    lay->addLayout(paging);
    lay->addWidget(knapper);
    // Shows the page the page object starts on.
    Fyld();
}

void CIndtastAfskrivDlg::Fyld()
{
    for (int i = 0; i < CTidlAfskrivSide::kRaekker; ++i) {
        m_aar[i]->setText(QString::fromStdString(m_side.AarTekst(i)));
        m_beloeb[i]->setText(QString::fromStdString(m_side.BeloebTekst(i)));
    }
}

CTidlAfskrivSide::Tekster CIndtastAfskrivDlg::Tekster() const
{
    CTidlAfskrivSide::Tekster t;
    for (int i = 0; i < CTidlAfskrivSide::kRaekker; ++i)
        t[static_cast<size_t>(i)] = m_beloeb[i]->text().toStdString();
    return t;
}

bool CIndtastAfskrivDlg::Kontroller()
{
    // Stops at the first field that fails, so only that field is checked and reported.
    for (CBeloebFelt* felt : m_beloeb)
        if (!felt->Kontroller())
            return false;
    return true;
}

void CIndtastAfskrivDlg::accept()
{
    // An amount that is no number keeps the dialog open, never read as 0.
    if (!Kontroller())
        return;
    // A refusal of the database, or years changed by another program, have
    // been reported; the dialog stays open and shows the years as stored.
    if (m_side.Gem(m_session, Tekster()))
        QDialog::accept();
    else
        Fyld();
}
