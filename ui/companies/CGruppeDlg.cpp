/*
 * A dialog over a group editor that holds all state. Every user action goes through Udfoer: it
 * copies the typed fields of both columns into the editor, runs the command, then Vis redraws the
 * radio buttons, the category buttons and both columns from the editor. The columns therefore hold
 * only the text typed since the last command. OnVaelg and OnOk both save through the editor; only
 * OnVaelg keeps the chosen group and subgroup ids, which stay -1 after OK.
 */
#include "CGruppeDlg.h"

#include "CGruppeKolonne.h"
#include "CKontoAlleDlg.h"
#include "app/CHjaelp.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Niveau = CGruppeRedigering::Niveau;

CGruppeDlg::CGruppeDlg(CDbSession& session, IMessageSink& sink, long firmaId, QWidget* parent)
    : QDialog(parent), m_redigering(session, sink, firmaId)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-110"));

    m_faelles = new QRadioButton(QStringLiteral("&Benyt fælles/generelle grupper og undergrupper"), this);
    m_faelles->setObjectName(QStringLiteral("faelles"));
    m_egne = new QRadioButton(QStringLiteral("B&enyt virksomhedens egne grupper"), this);
    m_egne->setObjectName(QStringLiteral("egne"));

    // Index k, from 0 to 2, is both the button's slot in m_kat and the category passed to
    // VaelgKategori.
    const char* katNavne[3] = {"Immaterielle", "Materielle", "Finansielle"};
    auto* katRaekke = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        m_kat[k] = new QPushButton(QString::fromUtf8(katNavne[k]), this);
        m_kat[k]->setObjectName(QStringLiteral("kategori%1").arg(k));
        m_kat[k]->setCheckable(true);
        m_kat[k]->setMinimumWidth(110);
        katRaekke->addWidget(m_kat[k]);
        connect(m_kat[k], &QPushButton::clicked, this,
                [this, k] { Udfoer([this, k] { m_redigering.VaelgKategori(k); }); });
    }
    katRaekke->addStretch(1);

    // The Niveau value is used as the index into m_kolonne, so Gruppe and Undergruppe must be 0
    // and 1.
    for (Niveau n : {CGruppeRedigering::Gruppe, CGruppeRedigering::Undergruppe}) {
        CGruppeKolonne* kol = new CGruppeKolonne(n, this);
        m_kolonne[n] = kol;
        connect(kol, &CGruppeKolonne::raekkeValgt, this,
                [this, n](int raekke) { Udfoer([this, n, raekke] { m_redigering.Vaelg(n, raekke); }); });
        connect(kol, &CGruppeKolonne::ny, this, [this, n] { OnNy(n); });
        connect(kol, &CGruppeKolonne::slet, this, [this, n] { OnSlet(n); });
        connect(kol, &CGruppeKolonne::benytIAlle, this, [this, n](int kind) { OnBenytIAlle(n, kind); });
        // Live renaming: the list entry follows the name while the user types it.
        connect(kol, &CGruppeKolonne::navnRettes, this, [this, n](const QString& navn) {
            // Each keystroke runs Udfoer and redraws the whole dialog. SaetTekst in the column
            // leaves unchanged texts alone, so the cursor stays put.
            Udfoer([this, n, navn] { m_redigering.Omdoeb(n, navn.toStdString()); });
        });
        // Pushing an account to every company is for the common groups only.
        kol->SaetBenytSynlig(m_redigering.BenytIAlleMuligt());
    }

    auto* vaelg = new QPushButton(QStringLiteral("&Vælg"), this);
    vaelg->setObjectName(QStringLiteral("vaelg"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* bund = new QHBoxLayout;
    bund->addStretch(1);
    bund->addWidget(vaelg);
    bund->addWidget(ok);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_faelles);
    lay->addWidget(m_egne);
    lay->addSpacing(4);
    lay->addLayout(katRaekke);
    auto* midt = new QHBoxLayout;
    midt->addWidget(m_kolonne[CGruppeRedigering::Gruppe], 1);
    midt->addWidget(m_kolonne[CGruppeRedigering::Undergruppe], 1);
    lay->addLayout(midt);
    lay->addLayout(bund);

    connect(m_faelles, &QRadioButton::clicked, this, [this] { Udfoer([this] { m_redigering.VisFaelles(); }); });
    connect(m_egne, &QRadioButton::clicked, this, [this] { Udfoer([this] { m_redigering.VisEgne(); }); });
    connect(vaelg, &QPushButton::clicked, this, &CGruppeDlg::OnVaelg);
    connect(ok, &QPushButton::clicked, this, &CGruppeDlg::OnOk);

    setWindowTitle(QString::fromStdString(m_redigering.Titel()));
    Vis();
}

void CGruppeDlg::Udfoer(const std::function<void()>& kommando)
{
    // The fields are copied first so the command sees typing that has not been committed yet.
    // Otherwise it would act on the values from the previous command.
    for (Niveau n : {CGruppeRedigering::Gruppe, CGruppeRedigering::Undergruppe})
        m_redigering.SaetFelter(n, Kolonne(n)->Felter());
    kommando();
    Vis();
}

void CGruppeDlg::Vis()
{
    (m_redigering.EgneGrupper() ? m_egne : m_faelles)->setChecked(true);
    for (int k = 0; k < 3; ++k)
        m_kat[k]->setChecked(k == m_redigering.Kategori());
    for (CGruppeKolonne* kol : m_kolonne)
        kol->Vis(m_redigering);
}

void CGruppeDlg::OnNy(Niveau n)
{
    bool tilfoejet = false;
    // The name field gets focus only when Ny reports that an entry was added.
    Udfoer([&] { tilfoejet = m_redigering.Ny(n); });
    if (tilfoejet)
        Kolonne(n)->FokusPaaNavn();
}

void CGruppeDlg::OnSlet(Niveau n)
{
    auto udfald = CGruppeRedigering::SletUdfald::Afbrudt;
    // udfald starts as Afbrudt, so focus does not move if the command does not set it.
    Udfoer([&] { udfald = m_redigering.Slet(n); });
    // After a group the subgroup list takes the focus only when the deletion
    // went through; after a subgroup it always does.
    if (udfald == CGruppeRedigering::SletUdfald::Slettet ||
        (udfald == CGruppeRedigering::SletUdfald::Fejl && n == CGruppeRedigering::Undergruppe))
        Kolonne(CGruppeRedigering::Undergruppe)->FokusPaaListe();
}

void CGruppeDlg::OnBenytIAlle(Niveau n, int kind)
{
    // Nothing shown at this level means there is no account to push.
    if (!m_redigering.Vist(n))
        return;
    const std::array<std::string, 3> tekster = m_redigering.BenytTekster(n, kind);
    CKontoAlleDlg dlg(QString::fromStdString(tekster[0]), QString::fromStdString(tekster[1]),
                      QString::fromStdString(tekster[2]), m_redigering.TredjeValgMuligt(n, kind), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The dialog's choice is an int that is cast to KontoAlleValg.
    const auto valg = static_cast<KontoAlleValg>(dlg.Valg());
    Udfoer([&] { m_redigering.BenytIAlle(n, kind, valg); });
}

void CGruppeDlg::OnVaelg()
{
    Udfoer([this] { m_redigering.Gem(); });
    // The ids are read after Gem, so they are the ones the save left selected.
    m_resultatGruppe = m_redigering.ValgtId(CGruppeRedigering::Gruppe);
    m_resultatUndergruppe = m_redigering.ValgtId(CGruppeRedigering::Undergruppe);
    accept();
}

void CGruppeDlg::OnOk()
{
    Udfoer([this] { m_redigering.Gem(); });
    accept();
}
