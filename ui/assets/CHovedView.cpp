#include "CHovedView.h"

#include "CAfskrivDlg.h"
#include "CDataPropertySheet.h"
#include "CStamdataDlg.h"
#include "app/CHjaelp.h"
#include "assets/AktivFletning.h"
#include "assets/CAktivListe.h"
#include "assets/CGenberegning.h"
#include "base/CKortComboBox.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Holds the messages shown while it stands in for a sink; questions go
// straight through.
class CHoldtSink : public IMessageSink {
public:
    explicit CHoldtSink(IMessageSink& egen) : m_egen(egen) {}
    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override
    {
        m_beskeder.push_back({icon, caption, text});
    }
    Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons) override
    {
        return m_egen.Ask(icon, caption, text, buttons);
    }
    IMessageSink& Egen() const { return m_egen; }
    void Vis()
    {
        for (const Besked& b : m_beskeder)
            m_egen.Show(b.icon, b.caption, b.text);
        m_beskeder.clear();
    }

private:
    struct Besked {
        MessageIcon icon;
        std::string caption;
        std::string text;
    };
    IMessageSink& m_egen;
    std::vector<Besked> m_beskeder;
};

QString Indgang(long nr, const QString& navn)
{
    return QStringLiteral("%1 %2").arg(nr).arg(navn);
}
} // namespace

CHovedView::CHovedView(IHovedvindue& frame, QWidget* parent)
    : CDokumentView(frame, parent), m_firmaer(frame.Session()), m_aktiver(frame.Session())
{
    CHjaelp::SaetEmne(this, QStringLiteral("vindue-3"));
    m_firmaId = frame.Doc().firmaId;
    const long oensket = frame.Doc().aktivId;

    m_liste = new CKortComboBox(this);
    m_liste->setObjectName(QStringLiteral("aktiv"));
    m_liste->setMinimumContentsLength(36);
    auto* listeLabel = new QLabel(QStringLiteral("&Aktiv"), this);
    listeLabel->setBuddy(m_liste);
    m_nyt = new QPushButton(QStringLiteral("&Nyt aktiv"), this);
    m_nyt->setObjectName(QStringLiteral("nytaktiv"));
    m_slet = new QPushButton(QStringLiteral("&Slet aktiv"), this);
    m_slet->setObjectName(QStringLiteral("sletaktiv"));
    m_luk = new QPushButton(QStringLiteral("&Luk vindue"), this);
    m_luk->setObjectName(QStringLiteral("lukvindue"));

    auto* top = new QHBoxLayout;
    top->addWidget(listeLabel);
    top->addWidget(m_liste, 1);
    top->addSpacing(12);
    top->addWidget(m_nyt);
    top->addWidget(m_slet);
    top->addSpacing(12);
    top->addWidget(m_luk);

    m_sheet = new CDataPropertySheet(frame, this);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_sheet, 1);

    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId)) {
        m_liste->addItem(Indgang(a.nr, QString::fromStdString(a.navn)));
        m_ids.push_back(a.id);
    }
    int valgt = static_cast<int>(m_ids.size()) - 1;
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == oensket)
            valgt = static_cast<int>(i);
    m_sheet->setCurrentIndex(0);
    VaelgIndgang(valgt);
    IndlaesValgt();
    // The window never opens on an asset that cannot be read, with its name in the list
    // over an empty form: it opens on the nearest readable asset before it, or after it.
    for (int j = valgt - 1; m_aktivId == -1 && j >= 0; --j) {
        VaelgIndgang(j);
        IndlaesValgt();
    }
    for (int j = valgt + 1; m_aktivId == -1 && j < static_cast<int>(m_ids.size()); ++j) {
        VaelgIndgang(j);
        IndlaesValgt();
    }

    connect(m_liste, &QComboBox::activated, this, [this] { OnValgSkiftet(); });
    connect(m_nyt, &QPushButton::clicked, this, &CHovedView::OnNytAktiv);
    connect(m_slet, &QPushButton::clicked, this, &CHovedView::OnSletAktiv);
    connect(m_luk, &QPushButton::clicked, this, [this] { Frame().CloseWindow(Kind()); });
    connect(Stamdata(), &CStamdataDlg::nrNavnAendret, this, &CHovedView::OmdoebIndgang);
    // Coming back to the master data, the depreciation page or the tax page
    // shows what the other pages changed (a sale date, a group, straks, a
    // schedule).
    connect(m_sheet, &QTabWidget::currentChanged, this, [this](int side) {
        const bool afskriv = m_sheet->widget(side) == Afskriv() && Afskriv()->Indlaest();
        const bool skat = side == m_sheet->indexOf(m_sheet->Skat()) && m_sheet->Skat()->Indlaest();
        if ((side == 0 && Stamdata()->Indlaest()) || afskriv || skat) {
            if (GemAktiv())
                IndlaesValgt();
        }
    });

    CRavnikDoc& doc = frame.Doc();
    connect(&doc, &CRavnikDoc::AktivOprettet, this, &CHovedView::AktivTilfoejet);
    connect(&doc, &CRavnikDoc::AktivSlettet, this, &CHovedView::AktivFjernet);
    connect(&doc, &CRavnikDoc::FirmaSlettet, this, &CHovedView::FirmaFjernet);
    connect(&doc, &CRavnikDoc::AktivAendret, this, [this](long firmaId, long aktivId) {
        if (firmaId == m_firmaId)
            AktivAendretAndetsteds(aktivId);
    });
    connect(&doc, &CRavnikDoc::AktiverAendret, this, [this](long firmaId) {
        if (firmaId == m_firmaId)
            AktiverAendretAndetsteds();
    });
}

CStamdataDlg* CHovedView::Stamdata() const
{
    return m_sheet->Stamdata();
}

CAfskrivDlg* CHovedView::Afskriv() const
{
    return m_sheet->Afskriv();
}

QString CHovedView::Titel() const
{
    CFirma firma;
    if (!const_cast<CFirmaTabel&>(m_firmaer).Read(m_firmaId, firma))
        return QStringLiteral("Aktiv i ");
    return QStringLiteral("Aktiv i ") + QString::fromStdString(firma.navn);
}

void CHovedView::VaelgIndgang(int i)
{
    m_liste->setCurrentIndex(i);
}

bool CHovedView::GemAktiv()
{
    if (m_aktivId == -1)
        return true;
    const QScopedValueRollback optaget(m_optaget, true);
    Afskriv()->Saml(m_arbejde);
    Stamdata()->SamlIAktiv(m_arbejde);
    // What the table layer says while storing is held back until it is known
    // whether the connection to the server was lost: a connection made anew
    // for the store needs no word, one that stays lost is told once, below.
    CDbSession& session = Frame().Session();
    session.GlemFejl();
    CHoldtSink holdt(session.Sink());
    session.SetSink(holdt);
    // What is stored is the schedule the asset's data give now: a price, date
    // or life changed without "Beregn forløb" is computed here.
    CGenberegning(session).Opdater(m_arbejde);
    const bool aendret = !m_arbejde.Same(m_indlaest);
    const bool gemt = !aendret || m_aktiver.Store(m_arbejde, false);
    session.SetSink(holdt.Egen());
    if (!session.ForbindelseTabt())
        holdt.Vis();
    if (aendret) {
        if (!gemt)
            return IkkeGemt();
        // A sale entered or changed here is carried into the stored tax year of the sale
        // at once, not only when the tax page is next shown.
        CFirma firma;
        if (m_firmaer.Read(m_firmaId, firma))
            CSkatAfskrivning(Frame().Session()).AfstemSalgsaar(m_arbejde, firma.regnskabsmd);
        m_indlaest = m_arbejde;
        Afskriv()->HovedaktivGemt(m_arbejde);
        emit Doc().AktivAendret(m_firmaId, m_aktivId);
    }
    Stamdata()->Gemt();
    Afskriv()->FjernMarkeringer();
    m_sheet->Skat()->Gem();
    return true;
}

bool CHovedView::IkkeGemt()
{
    if (!Frame().Session().KanSkrive(m_firmaId)) {
        Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                            "Aktivet \"" + m_arbejde.navn + "\" er ikke gemt. " + CDbSession::KunLaeseTekst() +
                                " Det vises nu, som det er gemt.");
        IndlaesValgt();
        return true;
    }
    if (Frame().Session().ForbindelseTabt()) {
        // Nothing of it reached the server: what was typed stays, and the
        // next store (leaving the page, the asset or the window) tries again.
        Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                            "Aktivet \"" + m_arbejde.navn + "\" er ikke gemt: " + Frame().Session().SidsteFejl() +
                                ". Det, du har skrevet, står stadig i vinduet og gemmes, når du skifter side eller "
                                "aktiv eller lukker vinduet, og serveren svarer igen.");
        return false;
    }
    CAktiv findes;
    const long id = m_aktivId;
    const std::string navn = m_arbejde.navn;
    if (!m_aktiver.ReadRow(id, findes)) {
        // Deleted by another program: it is not stored again under any id.
        const std::optional<CRaekkeVersion> k = m_aktiver.Konflikt();
        Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                            (k && k->slettet
                                 ? KonfliktTekst("Aktivet \"" + navn + "\"", *k) + "."
                                 : "Aktivet \"" + navn + "\" er slettet af et andet program, siden det blev vist.") +
                                " Det gemmes ikke igen.");
        m_aktivId = -1;
        emit Doc().AktivSlettet(m_firmaId, id);
        if (m_ids.empty()) {
            Frame().CloseWindow(Kind());
            return true;
        }
        VaelgIndgang(static_cast<int>(m_ids.size()) - 1);
        IndlaesValgt();
        return true;
    }
    if (const std::optional<CRaekkeVersion> k = m_aktiver.Konflikt()) {
        // Someone else stored the asset after it was shown: nothing was
        // stored, and the user chooses, with the typed values still shown.
        switch (SpoergOmKonflikt(Frame().Sink(), KonfliktTekst("Aktivet \"" + navn + "\"", *k))) {
        case KonfliktValg::GemOver:
            m_arbejde.version = k->version;
            m_indlaest.version = k->version;
            return GemAktiv();
        case KonfliktValg::HentIgen:
            IndlaesValgt();
            return true;
        case KonfliktValg::Behold:
            return false;
        }
    }
    // Its actions or schedule were changed or deleted meanwhile: nothing was
    // stored, and the asset is shown as it is stored now.
    Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                        "Aktivet \"" + navn +
                            "\" kunne ikke gemmes; det er ændret af et andet program, siden det blev vist, eller "
                            "databasen afviste det. Det vises nu, som det er gemt.");
    IndlaesValgt();
    return true;
}

void CHovedView::VaelgVist()
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == m_aktivId) {
            const QSignalBlocker stille(m_liste);
            m_liste->setCurrentIndex(static_cast<int>(i));
        }
}

void CHovedView::IndlaesValgt()
{
    const int i = m_liste->currentIndex();
    const long forrige = m_aktivId;
    m_aktivId = -1;
    if (i < 0 || i >= static_cast<int>(m_ids.size()))
        return;
    CAktiv aktiv;
    if (!m_aktiver.Load(m_ids[i], aktiv)) {
        // An asset that cannot be read (the storage layer has said why) is not
        // shown: the pages go on showing the asset they hold, and what is typed
        // there stays that asset's.
        for (size_t j = 0; forrige != -1 && j < m_ids.size(); ++j) {
            if (m_ids[j] != forrige)
                continue;
            const QSignalBlocker stille(m_liste);
            m_liste->setCurrentIndex(static_cast<int>(j));
            m_aktivId = forrige;
        }
        return;
    }
    m_indlaest = aktiv;
    m_arbejde = m_indlaest;
    m_aktivId = m_ids[i];
    Stamdata()->FyldFraAktiv(m_arbejde);
    CFirma firma;
    m_firmaer.Read(m_firmaId, firma);
    Afskriv()->Indlaes(m_arbejde, firma);
    m_sheet->Skat()->Load(m_aktivId, m_firmaId, firma.regnskabsmd);
}

void CHovedView::OmdoebIndgang(long nr, const QString& navn)
{
    const int i = m_liste->currentIndex();
    if (i >= 0)
        m_liste->setItemText(i, Indgang(nr, navn));
}

void CHovedView::OnValgSkiftet()
{
    // An asset not stored is not left: its entry is chosen again.
    if (!GemAktiv()) {
        VaelgVist();
        return;
    }
    IndlaesValgt();
}

void CHovedView::OnNytAktiv()
{
    if (!Frame().Session().MaaGemme(m_firmaId))
        return;
    if (!GemAktiv())
        return;
    CAktivRaekke ny;
    if (!CAktivListe::OpretNyt(m_aktiver, m_firmaId, ny))
        return;
    emit Doc().AktivOprettet(m_firmaId, ny.id);
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == ny.id)
            VaelgIndgang(static_cast<int>(i));
    IndlaesValgt();
}

void CHovedView::OnSletAktiv()
{
    const int i = m_liste->currentIndex();
    if (m_aktivId == -1 || i < 0 || !Frame().Session().MaaGemme(m_firmaId))
        return;
    const std::string tekst = m_liste->itemText(i).toStdString();
    if (Frame().Sink().Ask(MessageIcon::Warning, "Slet aktiv", "Slet " + tekst + " ?", Buttons::OkCancel) != Answer::Ok)
        return;
    const long slettet = m_aktivId;
    if (!m_aktiver.DeleteAktiv(slettet, m_indlaest.version)) {
        // Changed or deleted by someone else since it was shown: said, and shown anew.
        if (m_aktiver.Konflikt()) {
            Frame().Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                                KonfliktTekst("Aktivet", *m_aktiver.Konflikt()) + ". Det er ikke slettet.");
            IndlaesValgt();
        }
        return;
    }
    // Nothing of the deleted asset may be stored again.
    m_aktivId = -1;
    m_liste->removeItem(i);
    m_ids.erase(m_ids.begin() + i);
    emit Doc().AktivSlettet(m_firmaId, slettet);
    if (!m_ids.empty()) {
        VaelgIndgang(static_cast<int>(m_ids.size()) - 1);
        IndlaesValgt();
        return;
    }
    // Nothing is left to show.
    Frame().CloseWindow(Kind());
}

void CHovedView::AktivTilfoejet(long firmaId, long aktivId)
{
    if (firmaId != m_firmaId)
        return;
    for (long id : m_ids)
        if (id == aktivId)
            return;
    // Only main assets have an entry.
    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId)) {
        if (a.id == aktivId) {
            m_liste->addItem(Indgang(a.nr, QString::fromStdString(a.navn)));
            m_ids.push_back(a.id);
            return;
        }
    }
}

void CHovedView::AktivFjernet(long firmaId, long aktivId)
{
    if (firmaId != m_firmaId)
        return;
    if (aktivId == m_aktivId) {
        // The asset shown is gone: the window closes without storing it.
        m_aktivId = -1;
        Frame().CloseWindow(Kind());
        return;
    }
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == aktivId) {
            m_liste->removeItem(static_cast<int>(i));
            m_ids.erase(m_ids.begin() + static_cast<long>(i));
            return;
        }
    }
}

void CHovedView::FirmaFjernet(long firmaId)
{
    // The company's assets stay; the window stores its asset as it closes.
    if (firmaId == m_firmaId)
        Frame().CloseWindow(Kind());
}

void CHovedView::AktivAendretAndetsteds(long aktivId)
{
    if (m_optaget)
        return;
    if (aktivId != m_aktivId) {
        CAktiv a;
        for (size_t i = 0; i < m_ids.size(); ++i)
            if (m_ids[i] == aktivId && m_aktiver.ReadRow(aktivId, a))
                m_liste->setItemText(static_cast<int>(i), Indgang(a.nr, QString::fromStdString(a.navn)));
        return;
    }
    // The asset shown changes in this program only through this window.
    if (Doc().fraAndre)
        GenindlaesMedIndtastning();
}

void CHovedView::AktiverAendretAndetsteds()
{
    if (m_optaget)
        return;
    // The list as stored; the asset shown keeps its entry while it is there.
    std::vector<long> ids;
    QStringList tekster;
    for (const CAktivRaekke& a : CAktivListe::HovedAktiver(m_aktiver, m_firmaId)) {
        ids.push_back(a.id);
        tekster.push_back(Indgang(a.nr, QString::fromStdString(a.navn)));
    }
    if (m_aktivId != -1 && std::find(ids.begin(), ids.end(), m_aktivId) == ids.end()) {
        AktivFjernet(m_firmaId, m_aktivId);
        return;
    }
    {
        const QSignalBlocker stille(m_liste);
        m_liste->clear();
        m_liste->addItems(tekster);
        m_ids = ids;
    }
    VaelgVist();
    GenindlaesMedIndtastning();
}

void CHovedView::GenindlaesMedIndtastning()
{
    if (m_aktivId == -1)
        return;
    const QScopedValueRollback optaget(m_optaget, true);
    CAktiv gemt;
    if (!m_aktiver.Load(m_aktivId, gemt) || gemt.Same(m_indlaest))
        return;
    CAktiv redigeret = m_arbejde;
    Afskriv()->Saml(redigeret);
    Stamdata()->SamlIAktiv(redigeret);
    const CAktivFletning flettet = FletAktiv(m_indlaest, redigeret, Stamdata()->Indtastet(), gemt);
    // A depreciation value marked before keeps its mark while it still differs from what is stored.
    std::vector<std::string> afskrivning = flettet.bevaret;
    const CAktiv& a = flettet.aktiv;
    for (const std::string& felt : Afskriv()->Markerede())
        if ((felt == "levetid" && a.levetid != gemt.levetid) || (felt == "metode" && a.metode != gemt.metode) ||
            (felt == "princip" && a.princip != gemt.princip) || (felt == "aktioner" && a.aktioner != gemt.aktioner))
            afskrivning.push_back(felt);
    // Where the user's typing meets the colleague's change, storing it over
    // that change is a choice: the version stays the one the typing started
    // from, so the store is refused and asks.
    const std::int64_t udgangspunkt = m_indlaest.version;
    m_indlaest = gemt;
    m_arbejde = flettet.aktiv;
    if (!afskrivning.empty())
        m_indlaest.version = udgangspunkt;
    m_arbejde.version = m_indlaest.version;
    Stamdata()->VisBevarede(gemt, m_arbejde, flettet.bevaret, Doc().BevaretTekst());
    CFirma firma;
    m_firmaer.Read(m_firmaId, firma);
    Afskriv()->Indlaes(m_arbejde, firma);
    Afskriv()->MarkerBevarede(afskrivning, Doc().BevaretTekst());
    OmdoebIndgang(m_arbejde.nr, QString::fromStdString(m_arbejde.navn));
}
