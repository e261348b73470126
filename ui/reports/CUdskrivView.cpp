/*
 * The reports window: the user picks a company, a report, a fiscal year, a period, a grouping, a
 * category and the entries to include, and then previews, prints, saves as PDF or, for the voucher
 * report, exports the bookings. The chosen company's lists are held in m_udvalg, and their valgt
 * flags are the real selection state. The list widget only mirrors the vector that VistListe
 * points at, and ListeMarkeret writes the widget's selection back into it. Document signals about
 * companies, assets and groups re-read m_udvalg while keeping the flags of entries that are still
 * present. m_fylder marks refills done by the code itself so the change handlers ignore them, and
 * m_gendanner does the same while a remembered period is restored. Valg() turns the controls into
 * the RapportValg from which preview, printing, PDF and export all start.
 */
#include "CUdskrivView.h"

#include "CForhaandsvisningDlg.h"
#include "CPdfDokument.h"
#include "CPrintIndstillingDlg.h"
#include "CUdFilDevice.h"
#include "CUdskrivningsforloeb.h"
#include "app/CHjaelp.h"
#include "app/CPrinterOpsaetningDlg.h"
#include "base/CFilDialog.h"
#include "base/CUdFil.h"
#include "companies/CFirmaTabel.h"
#include "print/CRapportPeriode.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/RapportKatalog.h"
#include "settings/CSettings.h"
#include "storage/CDbSession.h"
#include "voucher/BogfLinier.h"
#include "voucher/CBogfEksportDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// The range of the fiscal year spin box.
constexpr int kFoersteAar = 1900;
constexpr int kSidsteAar = 2200;

// The index is the category number, the same one used for m_kategori, the check box ids and
// hovedgrupper.
const char* const kKategoriNavne[3] = {"Immateriel", "Materiel", "Finansiel"};
const char* const kKategoriObjekter[3] = {"immateriel", "materiel", "finansiel"};

// Takes over the flags of the entries that are still in the list.
void BeholdFlag(std::vector<CRapportKontekst::Udvalgt>& ny, const std::vector<CRapportKontekst::Udvalgt>& gammel)
{
    for (auto& u : ny) {
        // Entries are matched by id. New entries keep the flag from the fresh read, and entries
        // that are gone simply drop out. Each entry searches the whole old list.
        auto it = std::find_if(gammel.begin(), gammel.end(), [&u](const auto& g) { return g.id == u.id; });
        if (it != gammel.end())
            u.valgt = it->valgt;
    }
}
} // namespace

CUdskrivView::CUdskrivView(IHovedvindue& frame, QWidget* parent) : CDokumentView(frame, parent)
{
    CHjaelp::SaetEmne(this, QStringLiteral("vindue-4"));

    auto combo = [this](const char* navn, const char* emne) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(navn));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (emne)
            CHjaelp::SaetEmne(c, QString::fromLatin1(emne));
        return c;
    };
    auto label = [this](const QString& tekst, QWidget* buddy) {
        auto* l = new QLabel(tekst, this);
        l->setBuddy(buddy);
        return l;
    };
    auto knap = [this](const QString& tekst, const char* navn, const char* emne) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(QString::fromLatin1(navn));
        k->setMinimumWidth(190);
        if (emne)
            CHjaelp::SaetEmne(k, QString::fromLatin1(emne));
        return k;
    };

    m_firma = combo("virksomhed", "udskr-1073");
    m_firma->setMinimumWidth(300);
    m_rapport = combo("udskrift", "udskr-1076");
    // Added in RapportValg's own order, so the combo index is the report number that Valg sends.
    for (int r = 0; r < RapportValg::kAntalRapporter; ++r)
        m_rapport->addItem(QString::fromUtf8(RapportValg::RapportNavn(r)));
    m_aar = new QSpinBox(this);
    m_aar->setObjectName(QStringLiteral("regnskabsaar"));
    m_aar->setRange(kFoersteAar, kSidsteAar);
    m_aar->setAlignment(Qt::AlignRight);
    // The period list follows the year when the field is left or stepped, not at every digit.
    m_aar->setKeyboardTracking(false);
    // Starts on the current year from the session's clock.
    m_aar->setValue(frame.Session().Clock().Idag().Aar());
    CHjaelp::SaetEmne(m_aar, QStringLiteral("udskr-1074"));
    m_periode = combo("periode", "udskr-1082");
    m_periode->setMinimumWidth(300);
    m_gruppering = combo("gruppering", "udskr-1084");
    // As with the reports, the combo index is the grouping constant.
    for (int g = 0; g < RapportValg::kAntalGrupperinger; ++g)
        m_gruppering->addItem(QString::fromUtf8(RapportValg::GrupperingNavn(g)));

    m_kategoriGruppe = new QButtonGroup(this);
    // Exclusive, so the three check boxes act as radio buttons; code that needs to uncheck all of
    // them turns exclusivity off for a moment.
    m_kategoriGruppe->setExclusive(true);
    for (int k = 0; k < 3; ++k) {
        m_kategorier[k] = new QCheckBox(QString::fromUtf8(kKategoriNavne[k]), this);
        m_kategorier[k]->setObjectName(QString::fromLatin1(kKategoriObjekter[k]));
        CHjaelp::SaetEmne(m_kategorier[k], QStringLiteral("udskr-kategori"));
        m_kategoriGruppe->addButton(m_kategorier[k], k);
    }

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("udvaelgelse"));
    m_liste->setSelectionMode(QAbstractItemView::MultiSelection);
    m_liste->setMinimumSize(300, 200);
    CHjaelp::SaetEmne(m_liste, QStringLiteral("udskr-1086"));
    m_vaelgAlle = knap(QStringLiteral("Vælg/fravælg alle"), "vaelgalle", "udskr-1077");
    // The select-all button drops the 190 px minimum that knap gives the side buttons.
    m_vaelgAlle->setMinimumWidth(0);

    m_staaende = new QRadioButton(QStringLiteral("Stående ark (portræt)"), this);
    m_staaende->setObjectName(QStringLiteral("staaende"));
    CHjaelp::SaetEmne(m_staaende, QStringLiteral("udskr-orientering"));
    m_liggende = new QRadioButton(QStringLiteral("Liggende ark (landskab)"), this);
    m_liggende->setObjectName(QStringLiteral("liggende"));
    CHjaelp::SaetEmne(m_liggende, QStringLiteral("udskr-orientering"));

    m_vis = knap(QStringLiteral("&Vis udskrift"), "visudskrift", "udskr-1070");
    m_udskriv = knap(QStringLiteral("&Udskriv..."), "udskriv", "udskr-1071");
    m_pdf = knap(QStringLiteral("Gem som &PDF..."), "gemsompdf", "udskr-pdf");
    m_skrifttype = knap(QStringLiteral("Skrifttype og marginer..."), "skrifttype", "udskr-1079");
    m_printer = knap(QStringLiteral("Printeropsætning..."), "printeropsaetning", "udskr-1078");
    m_eksporter = knap(QStringLiteral("Eksporter bogføring til fil"), "eksporter", "udskr-1080");
    m_luk = knap(QStringLiteral("&Luk vindue"), "lukvindue", "udskr-1072");

    // Layout: the choices on the left, the buttons on the right.
    auto* valg = new QGridLayout;
    valg->addWidget(label(QStringLiteral("V&irksomhed"), m_firma), 0, 0);
    valg->addWidget(m_firma, 0, 1, 1, 3);
    valg->addWidget(label(QStringLiteral("U&dskrift"), m_rapport), 1, 0);
    valg->addWidget(m_rapport, 1, 1);
    valg->addWidget(label(QStringLiteral("Regnskabsår"), m_aar), 1, 2, Qt::AlignRight);
    valg->addWidget(m_aar, 1, 3);
    valg->addWidget(label(QStringLiteral("Periode"), m_periode), 2, 0);
    valg->addWidget(m_periode, 2, 1, 1, 3);
    valg->setColumnStretch(1, 1);

    auto* udvalgBoks = new QGroupBox(QStringLiteral("Udvælgelse"), this);
    auto* grupperingLinie = new QHBoxLayout;
    grupperingLinie->addWidget(label(QStringLiteral("&Gruppering / fordeling"), m_gruppering));
    grupperingLinie->addWidget(m_gruppering);
    grupperingLinie->addStretch(1);
    auto* kategoriLinie = new QHBoxLayout;
    for (QCheckBox* k : m_kategorier)
        kategoriLinie->addWidget(k);
    kategoriLinie->addStretch(1);
    auto* vaelgLinie = new QHBoxLayout;
    vaelgLinie->addStretch(1);
    vaelgLinie->addWidget(m_vaelgAlle);
    auto* udvalg = new QVBoxLayout(udvalgBoks);
    udvalg->addLayout(grupperingLinie);
    udvalg->addLayout(kategoriLinie);
    udvalg->addWidget(m_liste, 1);
    udvalg->addLayout(vaelgLinie);

    auto* arkBoks = new QGroupBox(QStringLiteral("Papir"), this);
    auto* ark = new QHBoxLayout(arkBoks);
    ark->addWidget(m_staaende);
    ark->addWidget(m_liggende);
    ark->addStretch(1);

    auto* venstre = new QVBoxLayout;
    venstre->addLayout(valg);
    venstre->addWidget(udvalgBoks, 1);
    venstre->addWidget(arkBoks);

    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_vis);
    knapper->addWidget(m_udskriv);
    knapper->addWidget(m_pdf);
    knapper->addSpacing(12);
    knapper->addWidget(m_skrifttype);
    knapper->addWidget(m_printer);
    knapper->addSpacing(12);
    knapper->addWidget(m_eksporter);
    knapper->addStretch(1);
    knapper->addWidget(m_luk);

    auto* lay = new QHBoxLayout(this);
    lay->addLayout(venstre, 1);
    lay->addLayout(knapper);

    // Opening: companies, the first report and grouping, Materiel as the category.
    FyldFirmaer(frame.Doc().firmaId);
    m_rapport->setCurrentIndex(0);
    m_gruppering->setCurrentIndex(0);
    // Set before FirmaValgt, because GrupperingValgt checks the box for m_kategori.
    m_kategori = 1;
    FirmaValgt();
    // The boxes are enabled only when the grouping shows groups; otherwise Materiel stays only as
    // the remembered category.
    if (m_kategorier[1]->isEnabled())
        KategoriValgt(1);
    VisOrientering();
    // Hidden until RapportValgt picks the voucher report.
    m_eksporter->setEnabled(false);
    m_eksporter->setVisible(false);

    connect(m_firma, &QComboBox::currentIndexChanged, this, [this] {
        // clear and addItem emit currentIndexChanged while FyldFirmaer refills; callers run
        // FirmaValgt themselves when the choice really moved.
        if (!m_fylder)
            FirmaValgt();
    });
    connect(m_rapport, &QComboBox::currentIndexChanged, this, &CUdskrivView::RapportValgt);
    // Changing the year rebuilds the period list. With keyboard tracking off, this happens only
    // when the field is left or stepped.
    connect(m_aar, &QSpinBox::valueChanged, this, &CUdskrivView::FyldPerioder);
    connect(m_periode, &QComboBox::currentIndexChanged, this, &CUdskrivView::HuskPeriode);
    connect(m_gruppering, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_fylder)
            GrupperingValgt();
    });
    connect(m_kategoriGruppe, &QButtonGroup::idClicked, this, &CUdskrivView::KategoriValgt);
    connect(m_liste, &QListWidget::itemSelectionChanged, this, &CUdskrivView::ListeMarkeret);
    connect(m_vaelgAlle, &QPushButton::clicked, this, &CUdskrivView::VaelgAlle);
    connect(m_staaende, &QRadioButton::toggled, this, &CUdskrivView::OrienteringValgt);
    connect(m_vis, &QPushButton::clicked, this, &CUdskrivView::VisUdskrift);
    connect(m_udskriv, &QPushButton::clicked, this, &CUdskrivView::Udskriv);
    connect(m_pdf, &QPushButton::clicked, this, &CUdskrivView::OnGemSomPdf);
    connect(m_skrifttype, &QPushButton::clicked, this, &CUdskrivView::OnSkrifttype);
    connect(m_printer, &QPushButton::clicked, this, &CUdskrivView::OnPrinteropsaetning);
    connect(m_eksporter, &QPushButton::clicked, this, &CUdskrivView::OnEksporter);
    connect(m_luk, &QPushButton::clicked, this, [this] { Frame().CloseWindow(Kind()); });

    CRavnikDoc& doc = frame.Doc();
    connect(&doc, &CRavnikDoc::FirmaOprettet, this, &CUdskrivView::FirmaerAendret);
    connect(&doc, &CRavnikDoc::FirmaSlettet, this, &CUdskrivView::FirmaerAendret);
    connect(&doc, &CRavnikDoc::FirmaAendret, this, &CUdskrivView::FirmaAendret);
    // The asset's own id is not used; only the company decides whether the lists are re-read.
    connect(&doc, &CRavnikDoc::AktivOprettet, this, [this](long firmaId, long) { UdvalgAendret(firmaId); });
    connect(&doc, &CRavnikDoc::AktivAendret, this, [this](long firmaId, long) { UdvalgAendret(firmaId); });
    connect(&doc, &CRavnikDoc::AktivSlettet, this, [this](long firmaId, long) { UdvalgAendret(firmaId); });
    connect(&doc, &CRavnikDoc::AktiverAendret, this, &CUdskrivView::UdvalgAendret);
    connect(&doc, &CRavnikDoc::GrupperAendret, this, &CUdskrivView::GrupperAendret);
}

// ---- companies ----

void CUdskrivView::FyldFirmaer(long vaelg)
{
    // Keeps the currentIndexChanged signals of the refill from starting FirmaValgt in the middle
    // of it.
    m_fylder = true;
    m_firma->clear();
    CFirmaTabel firmaer(Frame().Session());
    int valgt = 0;
    for (const CFirma& f : firmaer.List()) {
        // If vaelg is not found, valgt stays 0 and the first company is chosen.
        if (f.id == vaelg)
            valgt = m_firma->count();
        m_firma->addItem(QString::fromStdString(f.navn), QVariant::fromValue<qlonglong>(f.id));
    }
    if (m_firma->count() > 0)
        m_firma->setCurrentIndex(valgt);
    m_fylder = false;

    // Without companies there is nothing to choose.
    const bool firmaer_ = m_firma->count() > 0;
    // The company combo itself is disabled too when the list is empty.
    for (QWidget* w : std::initializer_list<QWidget*>{m_rapport, m_periode, m_liste, m_gruppering, m_aar, m_firma})
        w->setEnabled(firmaer_);
}

long CUdskrivView::ValgtFirma() const
{
    const int i = m_firma->currentIndex();
    // -1 means no company; Valg, HuskPeriode and the print paths all test for it.
    return i < 0 ? -1 : static_cast<long>(m_firma->itemData(i).toLongLong());
}

void CUdskrivView::FirmaValgt()
{
    // No company: the context, the period list and the selection list are all emptied.
    if (m_firma->currentIndex() < 0) {
        m_harUdvalg = false;
        m_udvalg = CRapportKontekst();
        FyldPerioder();
        m_liste->clear();
        return;
    }
    // The order matters: FyldPerioder needs the company's starting month from the fresh context,
    // and GrupperingValgt then shows the list.
    LaesUdvalg(false);
    GendanPeriode();
    GrupperingValgt();
}

void CUdskrivView::GendanPeriode()
{
    // The year and period index remembered per company in the document, so the choice outlives
    // this window.
    const auto& husket = Frame().Doc().udskriftPerioder;
    const auto it = husket.find(ValgtFirma());
    if (it == husket.end()) {
        FyldPerioder();
        return;
    }
    // Setting the year fires valueChanged, which calls FyldPerioder and then HuskPeriode;
    // m_gendanner keeps HuskPeriode from overwriting the memory halfway through.
    m_gendanner = true;
    m_aar->setValue(it->second.aar);
    FyldPerioder();
    // An index outside the new list leaves the first period chosen.
    if (it->second.periode >= 0 && it->second.periode < m_periode->count())
        m_periode->setCurrentIndex(it->second.periode);
    m_gendanner = false;
}

void CUdskrivView::HuskPeriode()
{
    const long firma = ValgtFirma();
    // Changes made by code while restoring or refilling are not remembered; only the user's choice
    // is.
    if (m_gendanner || m_fylder || firma == -1 || m_periode->currentIndex() < 0)
        return;
    Frame().Doc().udskriftPerioder[firma] = {m_aar->value(), m_periode->currentIndex()};
}

void CUdskrivView::LaesUdvalg(bool behold)
{
    // The lists and the company as a report reads them; the year only has to be one
    // the reports accept.
    RapportValg valg;
    valg.firmaid = ValgtFirma();
    valg.aar = m_aar->value();
    CRapportKontekst ny;
    std::string fejl;
    // On failure the context is emptied, so the list shows nothing and Valg sends no selection.
    if (!CRapportKontekst::Forbered(Frame().Session(), valg, ny, fejl)) {
        m_harUdvalg = false;
        m_udvalg = CRapportKontekst();
        return;
    }
    // Only with a previous context can the user's ticks be kept across a re-read.
    if (behold && m_harUdvalg) {
        BeholdFlag(ny.aktiver, m_udvalg.aktiver);
        for (size_t k = 0; k < 3; ++k)
            BeholdFlag(ny.hovedgrupper[k], m_udvalg.hovedgrupper[k]);
    }
    m_udvalg = std::move(ny);
    m_harUdvalg = true;
}

void CUdskrivView::FirmaerAendret()
{
    // A company was created or deleted. FirmaValgt runs only if the choice moved, for example to
    // the first company after the chosen one was deleted.
    const long foer = ValgtFirma();
    FyldFirmaer(foer);
    if (ValgtFirma() != foer)
        FirmaValgt();
}

void CUdskrivView::FirmaAendret(long firmaId)
{
    // The name may have moved the company in the list; the first month moves the periods.
    const long foer = ValgtFirma();
    FyldFirmaer(foer);
    if (ValgtFirma() != foer) {
        FirmaValgt();
        return;
    }
    // A change to another company cannot affect the lists shown.
    if (firmaId != foer)
        return;
    // Taken before the re-read: if the starting month changed, the period texts are rebuilt while
    // the period number is kept.
    const int startMd = m_udvalg.firma.regnskabsmd;
    const int periode = m_periode->currentIndex();
    LaesUdvalg(true);
    if (m_udvalg.firma.regnskabsmd != startMd) {
        FyldPerioder();
        // max 0 covers an index of -1 from a list that was empty before.
        m_periode->setCurrentIndex(std::max(periode, 0));
    }
}

void CUdskrivView::UdvalgAendret(long firmaId)
{
    if (firmaId != ValgtFirma())
        return;
    LaesUdvalg(true);
    VisListe();
}

void CUdskrivView::GrupperAendret(long firmaId)
{
    // The common groups are what a company without groups of its own sees.
    if (firmaId != -1 && firmaId != ValgtFirma())
        return;
    LaesUdvalg(true);
    VisListe();
}

// ---- report, period, grouping ----

void CUdskrivView::FyldPerioder()
{
    m_periode->clear();
    if (m_firma->currentIndex() < 0)
        return;
    // One text per period, built from the year and the company's starting month. The index is the
    // period number that Valg sends.
    for (const std::string& t : CRapportPeriode::Tekster(m_aar->value(), m_udvalg.firma.regnskabsmd))
        m_periode->addItem(QString::fromStdString(t));
    m_periode->setCurrentIndex(0);
}

void CUdskrivView::RapportValgt()
{
    const int rapport = m_rapport->currentIndex();
    const bool bilag = rapport == RapportValg::Bogfoeringsbilag;
    m_eksporter->setVisible(bilag);
    m_eksporter->setEnabled(bilag);

    // The asset cards are not grouped by subgroups.
    m_fylder = true;
    // The subgroup entry is present only while the count goes past its index, so it must stay the
    // last grouping for removeItem and addItem to line up.
    const bool harUndergrupper = m_gruppering->count() > RapportValg::GrupperOgUndergrupper;
    if (rapport == RapportValg::Stamkort && harUndergrupper) {
        const bool varValgt = m_gruppering->currentIndex() == RapportValg::GrupperOgUndergrupper;
        m_gruppering->removeItem(RapportValg::GrupperOgUndergrupper);
        // A removed subgroup choice falls back to plain groups.
        if (varValgt)
            m_gruppering->setCurrentIndex(RapportValg::Grupper);
    } else if (rapport != RapportValg::Stamkort && !harUndergrupper) {
        m_gruppering->addItem(QString::fromUtf8(RapportValg::GrupperingNavn(RapportValg::GrupperOgUndergrupper)));
    }
    m_fylder = false;

    if (bilag) {
        // The voucher takes every asset; only its grouping is chosen.
        m_kategoriGruppe->setExclusive(false);
        for (QCheckBox* k : m_kategorier) {
            k->setChecked(false);
            k->setEnabled(false);
        }
        m_kategoriGruppe->setExclusive(true);
        // Clearing the list emits itemSelectionChanged; m_fylder makes ListeMarkeret ignore it.
        m_fylder = true;
        m_liste->clear();
        m_fylder = false;
        m_vaelgAlle->setEnabled(false);
        return;
    }
    m_gruppering->setEnabled(m_firma->count() > 0);
    for (QCheckBox* k : m_kategorier)
        k->setEnabled(true);
    m_vaelgAlle->setEnabled(true);
    // -1 when the combo has no current item, for example after a refill.
    if (m_gruppering->currentIndex() < 0) {
        m_fylder = true;
        m_gruppering->setCurrentIndex(RapportValg::Aktiver);
        m_fylder = false;
    }
    GrupperingValgt();
}

bool CUdskrivView::GrupperVises() const
{
    return m_gruppering->currentIndex() == RapportValg::Grupper ||
           m_gruppering->currentIndex() == RapportValg::GrupperOgUndergrupper;
}

void CUdskrivView::GrupperingValgt()
{
    if (m_rapport->currentIndex() == RapportValg::Bogfoeringsbilag)
        return;
    const bool grupper = GrupperVises();
    // The boxes are shown and enabled only for the group groupings, and the one checked follows
    // m_kategori. Exclusivity is off so that all of them can end up unchecked.
    m_kategoriGruppe->setExclusive(false);
    for (int k = 0; k < 3; ++k) {
        m_kategorier[k]->setEnabled(grupper);
        m_kategorier[k]->setVisible(grupper);
        m_kategorier[k]->setChecked(grupper && k == m_kategori);
    }
    m_kategoriGruppe->setExclusive(true);
    VisListe();
}

void CUdskrivView::KategoriValgt(int kategori)
{
    // Ids outside 0..2 are ignored, since m_kategori indexes hovedgrupper.
    if (kategori < 0 || kategori > 2)
        return;
    m_kategori = kategori;
    m_kategoriGruppe->setExclusive(false);
    for (int k = 0; k < 3; ++k)
        m_kategorier[k]->setChecked(k == kategori);
    m_kategoriGruppe->setExclusive(true);
    VisListe();
}

// ---- selection list ----

std::vector<CRapportKontekst::Udvalgt>* CUdskrivView::VistListe()
{
    // No list for the voucher report or without a context; callers treat the null as nothing to
    // do.
    if (!m_harUdvalg || m_rapport->currentIndex() == RapportValg::Bogfoeringsbilag)
        return nullptr;
    if (GrupperVises())
        return &m_udvalg.hovedgrupper[static_cast<size_t>(m_kategori)];
    return &m_udvalg.aktiver;
}

void CUdskrivView::VisListe()
{
    // Held through the refill, so the selection signals from clear and select do not write a
    // half-built selection back into the flags.
    m_fylder = true;
    m_liste->clear();
    if (std::vector<CRapportKontekst::Udvalgt>* liste = VistListe()) {
        QStringList tekster;
        tekster.reserve(static_cast<qsizetype>(liste->size()));
        for (const auto& u : *liste)
            tekster.append(QString::fromStdString(u.tekst));
        m_liste->addItems(tekster);
        // One selection of the runs of selected rows: selecting thousands of rows one
        // by one lays the whole list out again for each.
        QItemSelection valgte;
        const QAbstractItemModel* model = m_liste->model();
        // Runs of ticked entries become one range each: flags 1,1,0,1 give rows 0–1 and 3–3, which
        // makes two ranges instead of three selects.
        for (size_t i = 0; i < liste->size();) {
            if (!(*liste)[i].valgt) {
                ++i;
                continue;
            }
            const size_t start = i;
            while (i < liste->size() && (*liste)[i].valgt)
                ++i;
            valgte.select(model->index(static_cast<int>(start), 0), model->index(static_cast<int>(i - 1), 0));
        }
        m_liste->selectionModel()->select(valgte, QItemSelectionModel::Select);
    }
    m_fylder = false;
}

void CUdskrivView::ListeMarkeret()
{
    if (m_fylder)
        return;
    std::vector<CRapportKontekst::Udvalgt>* liste = VistListe();
    if (!liste)
        return;
    // The shorter of the two lengths guards against a widget and vector that differ.
    const int n = std::min(m_liste->count(), static_cast<int>(liste->size()));
    for (int i = 0; i < n; ++i)
        (*liste)[static_cast<size_t>(i)].valgt = m_liste->item(i)->isSelected();
}

void CUdskrivView::VaelgAlle()
{
    std::vector<CRapportKontekst::Udvalgt>* liste = VistListe();
    if (!liste)
        return;
    // If everything is ticked, everything is unticked; otherwise everything is ticked. An empty
    // list counts as all ticked and stays empty.
    const bool alle = std::all_of(liste->begin(), liste->end(), [](const auto& u) { return u.valgt; });
    for (auto& u : *liste)
        u.valgt = !alle;
    VisListe();
}

// ---- the choice ----

RapportValg CUdskrivView::Valg() const
{
    RapportValg valg;
    valg.firmaid = ValgtFirma();
    // max 0 turns an index of -1 into the first entry, so RapportValg never gets a negative
    // number.
    valg.rapport = std::max(m_rapport->currentIndex(), 0);
    valg.aar = m_aar->value();
    valg.periode = std::max(m_periode->currentIndex(), 0);
    valg.gruppering = std::max(m_gruppering->currentIndex(), 0);
    valg.liggende = m_liggende->isChecked();
    // The rate is read from the settings at call time, so a change made in the settings dialog
    // applies to the next report.
    valg.udskudtSkatPct = Frame().Settings().udskudtSkatPct;
    if (m_harUdvalg && valg.rapport != RapportValg::Bogfoeringsbilag) {
        std::vector<long> ids;
        // Asset ids when grouping by assets. Otherwise group ids from all three categories, not
        // only the one on screen.
        if (valg.gruppering == RapportValg::Aktiver) {
            for (const auto& u : m_udvalg.aktiver)
                if (u.valgt)
                    ids.push_back(u.id);
            valg.aktiver = ids;
        } else {
            for (const auto& kategori : m_udvalg.hovedgrupper)
                for (const auto& u : kategori)
                    if (u.valgt)
                        ids.push_back(u.id);
            valg.grupper = ids;
        }
    }
    return valg;
}

// ---- paper ----

void CUdskrivView::VisOrientering()
{
    // Read from the printer. The blockers keep OrienteringValgt from writing the same value
    // straight back.
    const bool staaende = Frame().Printer().pageLayout().orientation() == QPageLayout::Portrait;
    QSignalBlocker a(m_staaende), b(m_liggende);
    m_staaende->setChecked(staaende);
    m_liggende->setChecked(!staaende);
}

void CUdskrivView::OrienteringValgt()
{
    // The orientation belongs to the program's printer settings, not to the settings file.
    Frame().Printer().setPageOrientation(m_staaende->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void CUdskrivView::OnPrinteropsaetning()
{
    CPrinterOpsaetningDlg dlg(&Frame().Printer(), this);
    dlg.exec();
    // The printer setup can change the orientation, so the radio buttons are refreshed.
    VisOrientering();
}

// ---- printing and export ----

bool CUdskrivView::Forbered(CRapportUdskrivning& rapport) const
{
    // Without a company there is nothing to print.
    const RapportValg valg = Valg();
    if (valg.firmaid == -1)
        return false;
    std::string fejl;
    if (!rapport.Forbered(Frame().Session(), valg, fejl)) {
        Frame().Sink().Show(MessageIcon::Warning, kCaptionFejl, fejl);
        return false;
    }
    // The report goes on without an asset that cannot be read, but never silently.
    const std::string udeladte = CRapportUdskrivning::UdeladteAktiver(Frame().Session(), valg.firmaid);
    if (!udeladte.empty())
        Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, udeladte);
    return true;
}

QString CUdskrivView::Navn() const
{
    const RapportValg valg = Valg();
    // The report name and year; used for the preview title and the default PDF file name.
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(RapportValg::RapportNavn(valg.rapport))).arg(valg.aar);
}

void CUdskrivView::VisUdskrift()
{
    CRapportUdskrivning rapport;
    if (!Forbered(rapport))
        return;
    const PageSetup opsaetning = RapportKatalog::Opsaetning(Frame().Settings());
    // Laid out once for the printer. The preview opens as soon as the first pages are
    // finished and draws only the pages the user looks at; the rest follow while the user
    // reads.
    auto sider = std::make_shared<OptagneSider>();
    // The dialog holds the same page store that the layout fills below.
    CForhaandsvisningDlg dlg(sider, QStringLiteral("Vis udskrift - %1").arg(Navn()), this);
    dlg.setWindowModality(Qt::ApplicationModal);
    connect(&dlg, &CForhaandsvisningDlg::udskriv, this, &CUdskrivView::Udskriv);
    connect(&dlg, &CForhaandsvisningDlg::gemPdf, this, &CUdskrivView::OnGemSomPdf);
    if (QWidget* w = window())
        dlg.resize(w->size() * 9 / 10);
    bool aabnet = false;
    {
        CUdskrivningsforloeb forloeb(this, QStringLiteral("Udskriften dannes..."));
        // Runs for each batch of finished pages: the dialog is told about them, and on the first
        // batch it is shown without blocking. The callback always returns true.
        const bool lagt = forloeb.Optag(Frame().Printer(), rapport, opsaetning, *sider, [&] {
            dlg.SiderTilfoejet();
            if (!aabnet) {
                aabnet = true;
                dlg.show();
            }
            return true;
        });
        // The layout failed or was stopped: the dialog is closed without being run.
        if (!lagt) {
            dlg.reject();
            return;
        }
    }
    // A last call after the layout has ended, so the dialog sees the finished report.
    dlg.SiderTilfoejet();
    // Closed before the layout was through.
    if (aabnet && !dlg.isVisible())
        return;
    // exec waits here until the user closes the preview.
    dlg.exec();
    // Printing from the preview goes through Udskriv, where the print dialog can change the
    // orientation.
    VisOrientering();
}

void CUdskrivView::Udskriv()
{
    CRapportUdskrivning rapport;
    if (!Forbered(rapport))
        return;
    const PageSetup opsaetning = RapportKatalog::Opsaetning(Frame().Settings());
    QPrinter& printer = Frame().Printer();
    int sider = 0;
    {
        // The counting run gives the print dialog its last page.
        CUdskrivningsforloeb taelling(this, QStringLiteral("Siderne tælles..."));
        // A layout run only to count pages, giving the dialog its page range.
        sider = taelling.TaelSider(printer, rapport, opsaetning);
    }
    // No pages or a failed count: nothing to print.
    if (sider <= 0)
        return;
    QPrintDialog dlg(&printer, this);
    dlg.setWindowTitle(QStringLiteral("Udskriv"));
    dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize);
    dlg.setMinMax(1, sider);
    dlg.setFromTo(1, sider);
    const int svar = dlg.exec();
    // Refreshed before the answer is checked, because the dialog may change the orientation even
    // when it is cancelled.
    VisOrientering();
    if (svar != QDialog::Accepted)
        return;
    PageRange omfang;
    // Only an explicit page range fills omfang; otherwise it stays as constructed.
    if (printer.printRange() == QPrinter::PageRange) {
        omfang.first = printer.fromPage();
        omfang.last = printer.toPage();
    }
    CUdskrivningsforloeb forloeb(this, QStringLiteral("Udskriver..."));
    const Tegneudfald udfald = forloeb.Tegn(printer, rapport, opsaetning, omfang);
    // Being stopped by the user is not reported; only a real failure is.
    if (!udfald.ok && !udfald.afbrudt)
        Frame().Sink().Show(MessageIcon::Warning, kCaptionFejl, "Udskriften kunne ikke sendes til printeren.");
}

void CUdskrivView::OnGemSomPdf()
{
    const RapportValg valg = Valg();
    if (valg.firmaid == -1)
        return;
    // Proposes the report's name in the home folder.
    CFilDialog vaelg(this, QStringLiteral("Gem som PDF"), QDir::home().filePath(Navn() + QStringLiteral(".pdf")),
                     QStringLiteral("PDF-filer (*.pdf)"));
    vaelg.setAcceptMode(QFileDialog::AcceptSave);
    vaelg.setDefaultSuffix(QStringLiteral("pdf"));
    if (vaelg.exec() != QDialog::Accepted || vaelg.selectedFiles().isEmpty())
        return;
    // Only the first chosen file is used.
    GemPdf(vaelg.selectedFiles().front());
}

bool CUdskrivView::GemPdf(const QString& sti)
{
    CRapportUdskrivning rapport;
    if (!Forbered(rapport))
        return false;
    const PageSetup opsaetning = RapportKatalog::Opsaetning(Frame().Settings());
    // The file takes the place of an earlier one only when the whole report is on the disk;
    // never that of a device, a folder or the database's own files.
    CUdFil fil(sti.toStdString(), Frame().Session().EgneFiler());
    Tegneudfald udfald;
    bool skrevet = false;
    if (fil.Aabn()) {
        CUdFilDevice enhed(fil);
        // The orientation comes from the radio buttons, the PDF/A choice from the settings, and
        // the document information from the prepared report.
        CPdfDokument pdf(enhed, PdfValg{Valg().liggende, Frame().Settings().pdfA, rapport.Oplysninger()});
        {
            CUdskrivningsforloeb forloeb(this, QStringLiteral("PDF-filen skrives..."));
            udfald = forloeb.Tegn(pdf.Writer(), rapport, opsaetning);
        }
        // Each step runs only if the one before it succeeded. enhed.Fejlet catches write errors
        // that the PDF writer itself does not report.
        skrevet = udfald.ok && pdf.Afslut() && !enhed.Fejlet() && fil.Afslut();
    }
    // Stopped by the user: the partial file is discarded without a message.
    if (udfald.afbrudt) {
        fil.Afbryd();
        return false;
    }
    if (!skrevet) {
        fil.Afbryd();
        // The reason is added only when the file reports one.
        const std::string aarsag = fil.Fejl() == UdFilFejl::Ingen ? "" : " (" + fil.Aarsag() + ")";
        Frame().Sink().Show(MessageIcon::Warning, kCaptionFejl,
                            "PDF-filen " + QDir::toNativeSeparators(sti).toStdString() + " kunne ikke skrives" +
                                aarsag + ".");
        return false;
    }
    return true;
}

void CUdskrivView::OnSkrifttype()
{
    // Changes are saved to the frame's settings and settings file; later reports read them through
    // Opsaetning and Valg.
    CPrintIndstillingDlg dlg(Frame().Settings(), Frame().SettingsFil(), Frame().Sink(), this);
    dlg.exec();
}

void CUdskrivView::OnEksporter()
{
    const RapportValg valg = Valg();
    // Export only applies to the voucher report with a chosen company.
    if (valg.rapport != RapportValg::Bogfoeringsbilag || valg.firmaid == -1)
        return;
    std::vector<CBogfLinie> linier;
    std::string fejl;
    CUdeladteAktiver udeladte;
    // Assets left out of the booking lines are collected and handed to the export dialog to show.
    if (!BogfLinier(Frame().Session(), valg.firmaid, valg.aar, valg.periode, linier, fejl, &udeladte)) {
        Frame().Sink().Show(MessageIcon::Warning, kCaptionFejl, fejl);
        return;
    }
    CBogfEksportDlg dlg(linier, Frame().Settings(), Frame().SettingsFil(), Frame().Session().Clock(), Frame().Sink(),
                        this);
    dlg.VisUdeladte(udeladte);
    dlg.exec();
}
