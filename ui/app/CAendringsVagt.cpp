#include "CAendringsVagt.h"

#include "CRavnikDoc.h"
#include "storage/Db.h"

#include <QSocketNotifier>
#include <QTimer>

namespace {
// How often the round runs without a word from the socket, and how long a
// burst is gathered after the socket has spoken.
constexpr int kRundeMs = 500;
constexpr int kSamlMs = 50;
} // namespace

CAendringsVagt::CAendringsVagt(DbConnection& db, CRavnikDoc& doc, QObject* parent)
    : QObject(parent), m_db(db), m_doc(doc)
{
    if (!m_db.ErServer() || !m_db.LytEfterAendringer())
        return;
    m_runde = new QTimer(this);
    m_runde->setInterval(kRundeMs);
    connect(m_runde, &QTimer::timeout, this, &CAendringsVagt::Runde);
    m_runde->start();
    m_samler = new QTimer(this);
    m_samler->setSingleShot(true);
    m_samler->setInterval(kSamlMs);
    connect(m_samler, &QTimer::timeout, this, &CAendringsVagt::Runde);
    FoelgSokkel();
}

void CAendringsVagt::FoelgSokkel()
{
    const int nr = m_db.AendringsSokkel();
    if (nr == m_sokkelNr)
        return;
    // A lost connection's socket reads as ready for ever: it is left until
    // the next statement has made the connection anew.
    delete m_sokkel;
    m_sokkel = nullptr;
    m_sokkelNr = nr;
    if (nr < 0)
        return;
    m_sokkel = new QSocketNotifier(nr, QSocketNotifier::Read, this);
    connect(m_sokkel, &QSocketNotifier::activated, this, [this] {
        // What came is read now (so the socket is quiet again), and announced
        // together with whatever follows it in the same moment.
        if (!m_samler->isActive())
            m_samler->start();
        m_sokkel->setEnabled(false);
    });
}

void CAendringsVagt::Runde()
{
    // A window that asks the user something while it refreshes lets the
    // rounds run on; they wait for this one to finish.
    if (!m_runde || m_iRunde)
        return;
    const std::vector<DbAendring> aendringer = m_db.NyeAendringer();
    FoelgSokkel();
    if (m_sokkel)
        m_sokkel->setEnabled(true);
    if (aendringer.empty())
        return;
    m_iRunde = true;
    for (const Udmelding& u : SamlUdmeldinger(aendringer)) {
        m_doc.fraAndre = true;
        m_doc.aendretAf = QString::fromStdString(u.bruger);
        switch (u.art) {
        case Udmelding::FirmaOprettet:
            emit m_doc.FirmaOprettet(u.firmaId);
            break;
        case Udmelding::FirmaAendret:
            emit m_doc.FirmaAendret(u.firmaId);
            break;
        case Udmelding::FirmaSlettet:
            emit m_doc.FirmaSlettet(u.firmaId);
            break;
        case Udmelding::AktivOprettet:
            emit m_doc.AktivOprettet(u.firmaId, u.aktivId);
            break;
        case Udmelding::AktivAendret:
            emit m_doc.AktivAendret(u.firmaId, u.aktivId);
            break;
        case Udmelding::AktivSlettet:
            emit m_doc.AktivSlettet(u.firmaId, u.aktivId);
            break;
        case Udmelding::AktiverAendret:
            emit m_doc.AktiverAendret(u.firmaId);
            break;
        case Udmelding::GrupperAendret:
            emit m_doc.GrupperAendret(u.firmaId);
            break;
        }
        m_doc.fraAndre = false;
        m_doc.aendretAf.clear();
    }
    m_iRunde = false;
}
