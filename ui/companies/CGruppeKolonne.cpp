/*
 * One column of the groups dialog for one level: a list of names, "new" and "delete" buttons, and
 * the fields of the selected entry. The group level also has a percentage field. User actions are
 * sent as signals. Felter reads the typed texts, and Vis writes the editor's state back, touching
 * only what differs. Vis blocks the list's signals so that its own row changes are not reported as
 * the user's choices.
 */
#include "CGruppeKolonne.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Labels for account rows 0 to 2, in the same order as m_konto and m_benyt.
const char* kKontoLabel[3] = {"Anskaffelses-/statuskonto (anlægsaktiver)", "Driftskonto (af- og nedskrivninger)",
                              "Opskrivningskonto"};

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

void SaetTekst(QLineEdit* e, const std::string& tekst)
{
    // Only a changed text is written, so the cursor stays where the user left it.
    const QString t = Q(tekst);
    if (e->text() != t)
        e->setText(t);
}
} // namespace

CGruppeKolonne::CGruppeKolonne(CGruppeRedigering::Niveau niveau, QWidget* parent) : QGroupBox(parent), m_niveau(niveau)
{
    const bool gruppe = niveau == CGruppeRedigering::Gruppe;
    // Object names: "grupper", "gruppenavn", "sletgruppe", ... and the same with "undergruppe".
    const QString prefiks = gruppe ? QStringLiteral("gruppe") : QStringLiteral("undergruppe");
    // Gives a widget its object name and returns the same widget.
    auto navngiv = [&](QWidget* w, const QString& navn) {
        w->setObjectName(navn);
        return w;
    };
    // A numeric field (tal) is right-aligned.
    auto edit = [&](const QString& navn, bool tal) {
        auto* e = new QLineEdit(this);
        navngiv(e, prefiks + navn);
        if (tal)
            e->setAlignment(Qt::AlignRight);
        return e;
    };

    m_overskrift = new QLabel(gruppe ? QStringLiteral("&Grupper") : QStringLiteral("&Undergrupper"), this);
    navngiv(m_overskrift, prefiks + QStringLiteral("tekst"));
    m_liste = new QListWidget(this);
    navngiv(m_liste, prefiks + QStringLiteral("r"));
    m_liste->setMinimumHeight(150);
    m_overskrift->setBuddy(m_liste);
    m_ny = new QPushButton(gruppe ? QStringLiteral("&Ny gruppe") : QStringLiteral("N&y undergruppe"), this);
    navngiv(m_ny, QStringLiteral("ny") + prefiks);
    m_slet = new QPushButton(gruppe ? QStringLiteral("&Slet") : QStringLiteral("S&let"), this);
    navngiv(m_slet, QStringLiteral("slet") + prefiks);
    m_navn = edit(QStringLiteral("navn"), false);
    m_levetid = edit(QStringLiteral("levetid"), true);
    // m_pct exists only at group level. It stays null for subgroups, and Felter, Vis and the
    // layout check for that.
    if (gruppe)
        m_pct = edit(QStringLiteral("pct"), true);
    for (int k = 0; k < 3; ++k) {
        m_konto[k] = edit(QStringLiteral("konto%1").arg(k), false);
        m_benyt[k] = new QPushButton(QStringLiteral("Benyt i alle virksomheder..."), this);
        navngiv(m_benyt[k], prefiks + QStringLiteral("benyt%1").arg(k));
    }

    auto* g = new QGridLayout(this);
    g->addWidget(m_overskrift, 0, 0, 1, 3);
    g->addWidget(m_liste, 1, 0, 1, 3);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(m_ny);
    knapper->addWidget(m_slet);
    knapper->addStretch(1);
    g->addLayout(knapper, 2, 0, 1, 3);
    auto label = [&](const QString& t, QWidget* buddy, int r) {
        auto* l = new QLabel(t, this);
        l->setBuddy(buddy);
        g->addWidget(l, r, 0);
    };
    label(gruppe ? QStringLiteral("Navn på gruppe") : QStringLiteral("Navn på undergruppe"), m_navn, 3);
    g->addWidget(m_navn, 3, 1, 1, 2);
    label(QStringLiteral("Levetid i år"), m_levetid, 4);
    g->addWidget(m_levetid, 4, 1);
    if (m_pct) {
        label(QStringLiteral("Skattemæssig afskrivningsprocent (saldo princip)"), m_pct, 5);
        g->addWidget(m_pct, 5, 1);
    } else {
        // Keeps the account rows of the two columns level.
        g->addItem(new QSpacerItem(0, m_levetid->sizeHint().height()), 5, 0);
    }
    for (int k = 0; k < 3; ++k) {
        // The account rows are grid rows 6 to 8, below the percentage row or its spacer in row 5.
        label(QString::fromUtf8(kKontoLabel[k]), m_konto[k], 6 + k);
        g->addWidget(m_konto[k], 6 + k, 1);
        g->addWidget(m_benyt[k], 6 + k, 2);
    }
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 90);

    // A row of -1, when the list is cleared or has no current row, is not reported.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this](int raekke) {
        if (raekke >= 0)
            emit raekkeValgt(raekke);
    });
    connect(m_ny, &QPushButton::clicked, this, &CGruppeKolonne::ny);
    connect(m_slet, &QPushButton::clicked, this, &CGruppeKolonne::slet);
    for (int k = 0; k < 3; ++k)
        connect(m_benyt[k], &QPushButton::clicked, this, [this, k] { emit benytIAlle(k); });
    // Only the user's own typing renames; the texts the column sets itself do not.
    connect(m_navn, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited is not sent for setText, and the focus check also drops any other edit not
        // made while the field has focus.
        if (m_navn->hasFocus())
            emit navnRettes(t);
    });
}

CGruppeFelter CGruppeKolonne::Felter() const
{
    CGruppeFelter f;
    f.navn = m_navn->text().toStdString();
    f.levetid = m_levetid->text().toStdString();
    if (m_pct)
        f.pct = m_pct->text().toStdString();
    for (int k = 0; k < 3; ++k)
        f.konto[k] = m_konto[k]->text().toStdString();
    return f;
}

void CGruppeKolonne::Vis(const CGruppeRedigering& redigering)
{
    const QString overskrift = Q(redigering.Overskrift(m_niveau));
    if (m_overskrift->text() != overskrift)
        m_overskrift->setText(overskrift);

    const std::vector<CGruppeRedigering::Post>& poster = redigering.Poster(m_niveau);
    m_liste->blockSignals(true);
    // When the count changed, the list is rebuilt. When it is the same, entries are renamed in
    // place; for example a live rename changes one text and keeps the current row.
    if (m_liste->count() != static_cast<int>(poster.size())) {
        m_liste->clear();
        for (const CGruppeRedigering::Post& p : poster)
            m_liste->addItem(Q(p.navn));
    } else {
        for (int i = 0; i < m_liste->count(); ++i)
            if (m_liste->item(i)->text() != Q(poster[i].navn))
                m_liste->item(i)->setText(Q(poster[i].navn));
    }
    // The current row follows the editor's selection while signals are still blocked, so
    // raekkeValgt is not sent back.
    if (m_liste->currentRow() != redigering.Valgt(m_niveau))
        m_liste->setCurrentRow(redigering.Valgt(m_niveau));
    m_liste->blockSignals(false);
    m_liste->setEnabled(redigering.ListeAktiv(m_niveau));
    m_ny->setEnabled(redigering.NyMulig(m_niveau));

    // vist tells whether the editor shows an entry at this level. Without one, the delete button,
    // the fields and the account buttons are disabled.
    const bool vist = redigering.Vist(m_niveau);
    m_slet->setEnabled(vist);
    const CGruppeFelter& f = redigering.Felter(m_niveau);
    SaetTekst(m_navn, f.navn);
    SaetTekst(m_levetid, f.levetid);
    m_navn->setEnabled(vist);
    m_levetid->setEnabled(vist);
    if (m_pct) {
        SaetTekst(m_pct, f.pct);
        m_pct->setEnabled(vist);
    }
    for (int k = 0; k < 3; ++k) {
        SaetTekst(m_konto[k], f.konto[k]);
        m_konto[k]->setEnabled(vist);
        m_benyt[k]->setEnabled(vist);
    }
}

// Shows or hides all three "Benyt i alle virksomheder..." buttons together.
void CGruppeKolonne::SaetBenytSynlig(bool synlig)
{
    for (QPushButton* b : m_benyt)
        b->setVisible(synlig);
}

void CGruppeKolonne::FokusPaaNavn()
{
    m_navn->setFocus();
    m_navn->selectAll();
}

void CGruppeKolonne::FokusPaaListe()
{
    m_liste->setFocus();
}
