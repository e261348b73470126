#include "CGruppeDlg.h"

#include "CKontoAlleDlg.h"
#include "app/CHjaelp.h"
#include "assets/SletGruppe.h"
#include "base/CBeloebFormat.h"
#include "companies/CFirmaTabel.h"
#include "storage/CDbSession.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const char* kKontoLabel[3] = {"Anskaffelses-/statuskonto (anlægsaktiver)", "Driftskonto (af- og nedskrivninger)",
                              "Opskrivningskonto"};
// The account's words in the three choices of dialog 114.
const char* kKontoOrd[3] = {"anskaffelses-/statuskonto", "driftskonto", "opskrivningskonto"};

QString Tal(double v)
{
    return QString::fromStdString(FormatBeloeb(v));
}

QString FriTal(double v)
{
    CBeloebFormat f;
    return QString::fromStdString(f.FormatFri(v));
}

double LaesTal(const QLineEdit* e)
{
    return ParseBeloeb(e->text().toStdString());
}

std::string Navn70(const QLineEdit* e)
{
    return e->text().left(70).toStdString();
}
} // namespace

CGruppeDlg::CGruppeDlg(CDbSession& session, IMessageSink& sink, long firmaId, QWidget* parent)
    : QDialog(parent), m_session(session), m_sink(sink), m_firmaId(firmaId), m_grupper(session), m_konti(session)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-110"));
    // The main window's F1 does not reach a modal dialog; the dialog has its own.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { CHjaelp::Vis(this, QStringLiteral("dlg-110")); });

    m_faelles = new QRadioButton(QStringLiteral("&Benyt fælles/generelle grupper og undergrupper"), this);
    m_faelles->setObjectName(QStringLiteral("faelles"));
    m_egneRadio = new QRadioButton(QStringLiteral("B&enyt virksomhedens egne grupper"), this);
    m_egneRadio->setObjectName(QStringLiteral("egne"));

    const char* katNavne[3] = {"Immaterielle", "Materielle", "Finansielle"};
    auto* katRaekke = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        m_kat[k] = new QPushButton(QString::fromUtf8(katNavne[k]), this);
        m_kat[k]->setObjectName(QStringLiteral("kategori%1").arg(k));
        m_kat[k]->setCheckable(true);
        m_kat[k]->setMinimumWidth(110);
        katRaekke->addWidget(m_kat[k]);
        connect(m_kat[k], &QPushButton::clicked, this, [this, k] { OnKategori(k); });
    }
    katRaekke->addStretch(1);

    auto edit = [this](const char* navn, bool tal) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(navn));
        if (tal)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    auto benyt = [this](const char* navn) {
        auto* k = new QPushButton(QStringLiteral("Benyt i alle virksomheder..."), this);
        k->setObjectName(QString::fromLatin1(navn));
        return k;
    };

    // Groups.
    auto* gruppeLabel = new QLabel(QStringLiteral("&Grupper"), this);
    m_gruppeListe = new QListWidget(this);
    m_gruppeListe->setObjectName(QStringLiteral("grupper"));
    m_gruppeListe->setMinimumHeight(150);
    gruppeLabel->setBuddy(m_gruppeListe);
    m_nyGruppe = new QPushButton(QStringLiteral("&Ny gruppe"), this);
    m_sletGruppe = new QPushButton(QStringLiteral("&Slet"), this);
    m_sletGruppe->setObjectName(QStringLiteral("sletgruppe"));
    m_gNavn = edit("gruppenavn", false);
    m_gLevetid = edit("gruppelevetid", true);
    m_gPct = edit("gruppepct", true);
    const char* gKontoNavne[3] = {"gruppekonto0", "gruppekonto1", "gruppekonto2"};
    const char* gBenytNavne[3] = {"gruppebenyt0", "gruppebenyt1", "gruppebenyt2"};
    for (int k = 0; k < 3; ++k) {
        m_gKonto[k] = edit(gKontoNavne[k], false);
        m_gBenyt[k] = benyt(gBenytNavne[k]);
    }

    // Subgroups.
    m_underTekst = new QLabel(QStringLiteral("&Undergrupper"), this);
    m_underTekst->setObjectName(QStringLiteral("undergruppetekst"));
    m_underListe = new QListWidget(this);
    m_underListe->setObjectName(QStringLiteral("undergrupper"));
    m_underListe->setMinimumHeight(150);
    m_underTekst->setBuddy(m_underListe);
    m_nyUnder = new QPushButton(QStringLiteral("N&y undergruppe"), this);
    m_sletUnder = new QPushButton(QStringLiteral("S&let"), this);
    m_sletUnder->setObjectName(QStringLiteral("sletundergruppe"));
    m_uNavn = edit("undergruppenavn", false);
    m_uLevetid = edit("undergruppelevetid", true);
    const char* uKontoNavne[3] = {"undergruppekonto0", "undergruppekonto1", "undergruppekonto2"};
    const char* uBenytNavne[3] = {"undergruppebenyt0", "undergruppebenyt1", "undergruppebenyt2"};
    for (int k = 0; k < 3; ++k) {
        m_uKonto[k] = edit(uKontoNavne[k], false);
        m_uBenyt[k] = benyt(uBenytNavne[k]);
    }

    auto kolonne = [this](QLabel* listeLabel, QListWidget* liste, QPushButton* ny, QPushButton* slet,
                          const QString& navnLabel, QLineEdit* navn, QLineEdit* levetid, QLineEdit* pct,
                          QLineEdit** konto, QPushButton** benytKnap) {
        auto* g = new QGridLayout;
        g->addWidget(listeLabel, 0, 0, 1, 3);
        g->addWidget(liste, 1, 0, 1, 3);
        auto* knapper = new QHBoxLayout;
        knapper->addWidget(ny);
        knapper->addWidget(slet);
        knapper->addStretch(1);
        g->addLayout(knapper, 2, 0, 1, 3);
        auto label = [&](const QString& t, QWidget* buddy, int r) {
            auto* l = new QLabel(t, this);
            l->setBuddy(buddy);
            g->addWidget(l, r, 0);
        };
        label(navnLabel, navn, 3);
        g->addWidget(navn, 3, 1, 1, 2);
        label(QStringLiteral("Levetid i år"), levetid, 4);
        g->addWidget(levetid, 4, 1);
        if (pct) {
            label(QStringLiteral("Skattemæssig afskrivningsprocent (saldo princip)"), pct, 5);
            g->addWidget(pct, 5, 1);
        } else {
            // Keeps the account rows of the two columns level.
            g->addItem(new QSpacerItem(0, levetid->sizeHint().height()), 5, 0);
        }
        for (int k = 0; k < 3; ++k) {
            label(QString::fromUtf8(kKontoLabel[k]), konto[k], 6 + k);
            g->addWidget(konto[k], 6 + k, 1);
            g->addWidget(benytKnap[k], 6 + k, 2);
        }
        g->setColumnStretch(1, 1);
        g->setColumnMinimumWidth(1, 90);
        return g;
    };

    auto* gruppeBoks = new QGroupBox(this);
    gruppeBoks->setLayout(kolonne(gruppeLabel, m_gruppeListe, m_nyGruppe, m_sletGruppe,
                                  QStringLiteral("Navn på gruppe"), m_gNavn, m_gLevetid, m_gPct, m_gKonto, m_gBenyt));
    auto* underBoks = new QGroupBox(this);
    underBoks->setLayout(kolonne(m_underTekst, m_underListe, m_nyUnder, m_sletUnder,
                                 QStringLiteral("Navn på undergruppe"), m_uNavn, m_uLevetid, nullptr, m_uKonto,
                                 m_uBenyt));

    m_vaelg = new QPushButton(QStringLiteral("&Vælg"), this);
    m_vaelg->setObjectName(QStringLiteral("vaelg"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    auto* bund = new QHBoxLayout;
    bund->addStretch(1);
    bund->addWidget(m_vaelg);
    bund->addWidget(m_ok);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_faelles);
    lay->addWidget(m_egneRadio);
    lay->addSpacing(4);
    lay->addLayout(katRaekke);
    auto* midt = new QHBoxLayout;
    midt->addWidget(gruppeBoks, 1);
    midt->addWidget(underBoks, 1);
    lay->addLayout(midt);
    lay->addLayout(bund);

    connect(m_faelles, &QRadioButton::clicked, this, &CGruppeDlg::OnFaelles);
    connect(m_egneRadio, &QRadioButton::clicked, this, &CGruppeDlg::OnEgne);
    connect(m_gruppeListe, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            VisGruppe();
    });
    connect(m_underListe, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            VisUndergruppe();
    });
    connect(m_nyGruppe, &QPushButton::clicked, this, &CGruppeDlg::OnNyGruppe);
    connect(m_sletGruppe, &QPushButton::clicked, this, &CGruppeDlg::OnSletGruppe);
    connect(m_nyUnder, &QPushButton::clicked, this, &CGruppeDlg::OnNyUndergruppe);
    connect(m_sletUnder, &QPushButton::clicked, this, &CGruppeDlg::OnSletUndergruppe);
    for (int k = 0; k < 3; ++k) {
        connect(m_gBenyt[k], &QPushButton::clicked, this, [this, k] { OnBenytIAlle(false, k); });
        connect(m_uBenyt[k], &QPushButton::clicked, this, [this, k] { OnBenytIAlle(true, k); });
    }
    connect(m_vaelg, &QPushButton::clicked, this, &CGruppeDlg::OnVaelg);
    connect(m_ok, &QPushButton::clicked, this, &CGruppeDlg::OnOk);
    // Live renaming: the list entry follows the name while the user types it.
    connect(m_gNavn, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_vagt || !m_gNavn->hasFocus() || !m_gruppeListe->currentItem())
            return;
        m_gruppeListe->currentItem()->setText(t);
        m_underTekst->setText(QStringLiteral("&Undergrupper til %1").arg(t));
    });
    connect(m_uNavn, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_vagt && m_uNavn->hasFocus() && m_underListe->currentItem())
            m_underListe->currentItem()->setText(t);
    });

    // Opening.
    CFirmaTabel firmaer(session);
    CFirma firma;
    firmaer.Read(firmaId, firma);
    setWindowTitle(QStringLiteral("Grupper i ") + QString::fromStdString(firma.navn));
    m_egne = m_grupper.UsesOwnGroups(firmaId);
    m_startEgne = m_egne;
    (m_egne ? m_egneRadio : m_faelles)->setChecked(true);
    // Pushing an account to every company is for the common groups only.
    for (int k = 0; k < 3; ++k) {
        m_gBenyt[k]->setVisible(!m_startEgne);
        m_uBenyt[k]->setVisible(!m_startEgne);
    }
    m_kategori = 1;
    SaetKategoriKnapper();
    IndlaesGrupper();
}

long CGruppeDlg::Scope() const
{
    return m_egne ? m_firmaId : -1;
}

long CGruppeDlg::ValgtGruppeId() const
{
    const int r = m_gruppeListe->currentRow();
    return m_harGruppe && r >= 0 && r < static_cast<int>(m_gruppeIds.size()) ? m_gruppeIds[r] : -1;
}

long CGruppeDlg::ValgtUndergruppeId() const
{
    const int r = m_underListe->currentRow();
    return m_harUndergruppe && r >= 0 && r < static_cast<int>(m_underIds.size()) ? m_underIds[r] : -1;
}

void CGruppeDlg::SaetKategoriKnapper()
{
    for (int k = 0; k < 3; ++k)
        m_kat[k]->setChecked(k == m_kategori);
}

void CGruppeDlg::SaetGruppefelter(bool aktive)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_gNavn), static_cast<QWidget*>(m_gLevetid), static_cast<QWidget*>(m_gPct)})
        w->setEnabled(aktive);
    for (int k = 0; k < 3; ++k) {
        m_gKonto[k]->setEnabled(aktive);
        m_gBenyt[k]->setEnabled(aktive);
    }
}

void CGruppeDlg::SaetUndergruppefelter(bool aktive)
{
    m_uNavn->setEnabled(aktive);
    m_uLevetid->setEnabled(aktive);
    for (int k = 0; k < 3; ++k) {
        m_uKonto[k]->setEnabled(aktive);
        m_uBenyt[k]->setEnabled(aktive);
    }
}

void CGruppeDlg::TomGruppefelter()
{
    m_vagt = false;
    m_gNavn->clear();
    m_gLevetid->clear();
    m_gPct->clear();
    for (int k = 0; k < 3; ++k) {
        m_gKonto[k]->clear();
        m_gKontoIndlaest[k] = CKontoOpslag{};
    }
    m_vagt = true;
    SaetGruppefelter(false);
    m_sletGruppe->setEnabled(false);
    m_harGruppe = false;
}

void CGruppeDlg::TomUndergruppefelter()
{
    m_vagt = false;
    m_uNavn->clear();
    m_uLevetid->clear();
    for (int k = 0; k < 3; ++k) {
        m_uKonto[k]->clear();
        m_uKontoIndlaest[k] = CKontoOpslag{};
    }
    m_vagt = true;
    SaetUndergruppefelter(false);
    m_sletUnder->setEnabled(false);
    m_harUndergruppe = false;
}

void CGruppeDlg::IndlaesGrupper()
{
    // The lists are refilled; what they showed is no longer the shown group.
    m_harGruppe = false;
    m_harUndergruppe = false;
    m_gruppeListe->blockSignals(true);
    m_underListe->blockSignals(true);
    m_gruppeListe->clear();
    m_underListe->clear();
    m_gruppeIds.clear();
    m_underIds.clear();
    for (const CGruppe& g : m_grupper.Groups(Scope(), m_kategori)) {
        m_gruppeListe->addItem(QString::fromStdString(g.navn));
        m_gruppeIds.push_back(g.id);
    }
    m_gruppeListe->blockSignals(false);
    m_underListe->blockSignals(false);
    if (m_gruppeIds.empty()) {
        TomGruppefelter();
        TomUndergruppefelter();
        m_nyUnder->setEnabled(false);
        m_underTekst->setText(QStringLiteral("&Undergrupper"));
        return;
    }
    m_gruppeListe->blockSignals(true);
    m_gruppeListe->setCurrentRow(0);
    m_gruppeListe->blockSignals(false);
    VisGruppe();
}

void CGruppeDlg::IndlaesKonti(bool undergruppe)
{
    const long id = undergruppe ? m_uIndlaest.id : m_gIndlaest.id;
    for (int k = 0; k < 3; ++k) {
        CKontoOpslag o = m_konti.Lookup(m_firmaId, id, k);
        (undergruppe ? m_uKontoIndlaest : m_gKontoIndlaest)[k] = o;
        (undergruppe ? m_uKonto : m_gKonto)[k]->setText(QString::fromStdString(o.knt));
    }
}

void CGruppeDlg::VisGruppe()
{
    GemGruppe();
    GemUndergruppe();
    const int r = m_gruppeListe->currentRow();
    if (r < 0 || r >= static_cast<int>(m_gruppeIds.size()))
        return;
    CGruppe g;
    if (!m_grupper.Read(m_gruppeIds[r], g))
        return;
    m_gIndlaest = g;
    m_harGruppe = true;
    m_vagt = false;
    m_gNavn->setText(QString::fromStdString(g.navn));
    m_gLevetid->setText(Tal(g.levetid));
    m_gPct->setText(FriTal(g.pct));
    m_vagt = true;
    IndlaesKonti(false);
    SaetGruppefelter(true);
    m_sletGruppe->setEnabled(true);
    VisUndergrupper();
}

void CGruppeDlg::VisUndergrupper()
{
    m_harUndergruppe = false;
    m_underTekst->setText(QStringLiteral("&Undergrupper til %1").arg(QString::fromStdString(m_gIndlaest.navn)));
    m_underListe->blockSignals(true);
    m_underListe->clear();
    m_underIds.clear();
    for (const CGruppe& u : m_grupper.Subgroups(m_gIndlaest.id, m_egne ? m_firmaId : m_gIndlaest.firmaid)) {
        m_underListe->addItem(QString::fromStdString(u.navn));
        m_underIds.push_back(u.id);
    }
    m_underListe->blockSignals(false);
    m_underListe->setEnabled(true);
    m_nyUnder->setEnabled(true);
    if (m_underIds.empty()) {
        TomUndergruppefelter();
        return;
    }
    m_underListe->blockSignals(true);
    m_underListe->setCurrentRow(0);
    m_underListe->blockSignals(false);
    VisUndergruppe();
}

void CGruppeDlg::VisUndergruppe()
{
    GemUndergruppe();
    const int r = m_underListe->currentRow();
    if (r < 0 || r >= static_cast<int>(m_underIds.size()))
        return;
    CGruppe u;
    if (!m_grupper.Read(m_underIds[r], u))
        return;
    m_uIndlaest = u;
    m_harUndergruppe = true;
    m_vagt = false;
    m_uNavn->setText(QString::fromStdString(u.navn));
    m_uLevetid->setText(Tal(u.levetid));
    m_vagt = true;
    IndlaesKonti(true);
    SaetUndergruppefelter(true);
    m_sletUnder->setEnabled(true);
}

void CGruppeDlg::GemGruppe()
{
    if (!m_harGruppe)
        return;
    bool kontoGemt = false;
    for (int k = 0; k < 3; ++k) {
        const std::string indtastet = m_gKonto[k]->text().toStdString();
        if (CGruppekontoTabel::Normalize(indtastet) != m_gKontoIndlaest[k].knt) {
            m_konti.SaveAccount(m_firmaId, m_gIndlaest.id, k, m_gKontoIndlaest[k], indtastet);
            kontoGemt = true;
        }
    }
    // What was just saved is what a later save compares with.
    if (kontoGemt) {
        for (int k = 0; k < 3; ++k)
            m_gKontoIndlaest[k] = m_konti.Lookup(m_firmaId, m_gIndlaest.id, k);
    }
    CGruppe g = m_gIndlaest;
    g.navn = Navn70(m_gNavn);
    g.levetid = LaesTal(m_gLevetid);
    g.pct = LaesTal(m_gPct);
    g.type = m_kategori;
    g.hovedid = -1;
    if (g.firmaid != m_gIndlaest.firmaid || g.hovedid != m_gIndlaest.hovedid || g.type != m_gIndlaest.type ||
        g.navn != m_gIndlaest.navn || g.levetid != m_gIndlaest.levetid || g.pct != m_gIndlaest.pct) {
        m_grupper.Save(g, false);
        for (size_t i = 0; i < m_gruppeIds.size(); ++i)
            if (m_gruppeIds[i] == g.id)
                m_gruppeListe->item(static_cast<int>(i))->setText(QString::fromStdString(g.navn));
    }
    m_gIndlaest = g;
}

void CGruppeDlg::GemUndergruppe()
{
    if (!m_harUndergruppe)
        return;
    bool kontoGemt = false;
    for (int k = 0; k < 3; ++k) {
        const std::string indtastet = m_uKonto[k]->text().toStdString();
        if (CGruppekontoTabel::Normalize(indtastet) != m_uKontoIndlaest[k].knt) {
            m_konti.SaveAccount(m_firmaId, m_uIndlaest.id, k, m_uKontoIndlaest[k], indtastet);
            kontoGemt = true;
        }
    }
    if (kontoGemt) {
        for (int k = 0; k < 3; ++k)
            m_uKontoIndlaest[k] = m_konti.Lookup(m_firmaId, m_uIndlaest.id, k);
    }
    CGruppe u = m_uIndlaest;
    u.navn = Navn70(m_uNavn);
    u.levetid = LaesTal(m_uLevetid);
    u.pct = 0.0;
    u.type = m_kategori;
    if (u.firmaid != m_uIndlaest.firmaid || u.hovedid != m_uIndlaest.hovedid || u.type != m_uIndlaest.type ||
        u.navn != m_uIndlaest.navn || u.levetid != m_uIndlaest.levetid || u.pct != m_uIndlaest.pct) {
        m_grupper.Save(u, false);
        for (size_t i = 0; i < m_underIds.size(); ++i)
            if (m_underIds[i] == u.id)
                m_underListe->item(static_cast<int>(i))->setText(QString::fromStdString(u.navn));
    }
    m_uIndlaest = u;
}

void CGruppeDlg::GemVist()
{
    GemGruppe();
    GemUndergruppe();
}

// ---- commands ----

void CGruppeDlg::OnFaelles()
{
    // Pending edits of the group shown are kept before the other scope is shown.
    GemVist();
    m_egne = false;
    IndlaesGrupper();
}

void CGruppeDlg::OnEgne()
{
    GemVist();
    m_egne = true;
    IndlaesGrupper();
}

void CGruppeDlg::OnKategori(int kategori)
{
    if (kategori == m_kategori) {
        SaetKategoriKnapper();
        return;
    }
    GemVist();
    m_kategori = kategori;
    SaetKategoriKnapper();
    IndlaesGrupper();
}

void CGruppeDlg::OnNyGruppe()
{
    GemVist();
    const long id = m_grupper.InsertGroup(Scope(), m_kategori);
    if (id == -1)
        return;
    CGruppe g;
    if (!m_grupper.Read(id, g))
        return;
    m_harGruppe = false;
    m_harUndergruppe = false;
    m_gruppeListe->blockSignals(true);
    m_gruppeListe->addItem(QString::fromStdString(g.navn));
    m_gruppeIds.push_back(id);
    m_gruppeListe->setCurrentRow(static_cast<int>(m_gruppeIds.size()) - 1);
    m_gruppeListe->blockSignals(false);
    VisGruppe();
    m_gNavn->setFocus();
    m_gNavn->selectAll();
}

void CGruppeDlg::OnNyUndergruppe()
{
    if (!m_harGruppe)
        return;
    GemVist();
    const long id = m_grupper.InsertGroup(Scope(), m_kategori, m_gIndlaest.id);
    if (id == -1)
        return;
    CGruppe u;
    if (!m_grupper.Read(id, u))
        return;
    m_harUndergruppe = false;
    m_underListe->blockSignals(true);
    m_underListe->addItem(QString::fromStdString(u.navn));
    m_underIds.push_back(id);
    m_underListe->setCurrentRow(static_cast<int>(m_underIds.size()) - 1);
    m_underListe->blockSignals(false);
    VisUndergruppe();
    m_uNavn->setFocus();
    m_uNavn->selectAll();
}

void CGruppeDlg::OnSletGruppe()
{
    const int r = m_gruppeListe->currentRow();
    if (!m_harGruppe || r < 0)
        return;
    const std::string navn = m_gNavn->text().toStdString();
    if (m_sink.Ask(MessageIcon::Warning, "Slet hovedgruppe og undergrupper", "Slet " + navn + " samt undergrupper ?",
                   Buttons::OkCancel) != Answer::Ok)
        return;
    const long id = m_gIndlaest.id;
    m_gruppeListe->blockSignals(true);
    delete m_gruppeListe->takeItem(r);
    m_gruppeIds.erase(m_gruppeIds.begin() + r);
    m_gruppeListe->setCurrentRow(-1);
    m_gruppeListe->blockSignals(false);
    TomGruppefelter();
    TomUndergruppefelter();
    m_underListe->clear();
    m_underIds.clear();
    m_underListe->setEnabled(false);
    m_nyUnder->setEnabled(false);
    if (SletGruppe(m_session, id))
        m_underListe->setFocus();
}

void CGruppeDlg::OnSletUndergruppe()
{
    const int r = m_underListe->currentRow();
    if (!m_harUndergruppe || r < 0)
        return;
    const std::string navn = m_uNavn->text().toStdString();
    if (m_sink.Ask(MessageIcon::Warning, "Slet undergruppe", "Slet " + navn + " ?", Buttons::OkCancel) != Answer::Ok)
        return;
    const long id = m_uIndlaest.id;
    m_underListe->blockSignals(true);
    delete m_underListe->takeItem(r);
    m_underIds.erase(m_underIds.begin() + r);
    m_underListe->setCurrentRow(-1);
    m_underListe->blockSignals(false);
    TomUndergruppefelter();
    SletUndergruppe(m_session, id);
    m_underListe->setFocus();
}

void CGruppeDlg::OnBenytIAlle(bool undergruppe, int kind)
{
    if (undergruppe ? !m_harUndergruppe : !m_harGruppe)
        return;
    const QString indlaest = QString::fromStdString((undergruppe ? m_uKontoIndlaest : m_gKontoIndlaest)[kind].knt);
    const QString ord = QString::fromUtf8(kKontoOrd[kind]);
    CKontoAlleDlg dlg(QStringLiteral("Benyt i alle virksomheder, uanset indhold af %1").arg(ord),
                      QStringLiteral("Benyt i alle virksomheder, hvor %1 er tom").arg(ord),
                      QStringLiteral("Benyt i alle virksomheder, hvor %1 = %2").arg(ord, indlaest), !indlaest.isEmpty(),
                      this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    BenytIAlle(undergruppe, kind, static_cast<KontoAlleValg>(dlg.Valg()));
}

void CGruppeDlg::BenytIAlle(bool undergruppe, int kind, KontoAlleValg valg)
{
    const long id = undergruppe ? m_uIndlaest.id : m_gIndlaest.id;
    const std::string indtastet = (undergruppe ? m_uKonto : m_gKonto)[kind]->text().toStdString();
    const std::string indlaest = (undergruppe ? m_uKontoIndlaest : m_gKontoIndlaest)[kind].knt;
    m_konti.ApplyToAll(id, kind, valg, indtastet, indlaest);
    IndlaesKonti(undergruppe);
}

void CGruppeDlg::OnVaelg()
{
    GemVist();
    m_resultatGruppe = ValgtGruppeId();
    m_resultatUndergruppe = ValgtUndergruppeId();
    accept();
}

void CGruppeDlg::OnOk()
{
    GemVist();
    accept();
}
