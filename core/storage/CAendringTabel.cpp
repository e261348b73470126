#include "storage/CAendringTabel.h"

#include "base/CDato.h"
#include "base/RenTekst.h"
#include "storage/DbAendring.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
constexpr const char* kLaes = "select version, bruger, tid, slettet from aendring where tabel = ? and noegle = ?";
constexpr const char* kTael = "update aendring set version = version + 1, firmaid = ?, bruger = ?, tid = ?, "
                              "slettet = ? where tabel = ? and noegle = ? and version = ?";
// The same for a record that stays in its company, which is nearly always: the
// company's index is then left alone.
constexpr const char* kTaelSammeFirma = "update aendring set version = version + 1, bruger = ?, tid = ?, slettet = ? "
                                        "where tabel = ? and noegle = ? and version = ? and firmaid = ?";
// Someone else's row for the record (made after this one was loaded) is left
// alone: the store is then refused.
constexpr const char* kNy = "insert into aendring (tabel, noegle, firmaid, version, bruger, tid, slettet) "
                            "values (?, ?, ?, 1, ?, ?, ?) on conflict (tabel, noegle) do nothing";
const std::string kMeddel = std::string("select pg_notify(") + kAendringsKanalSql + ", ?)";

// Now, as a day count with the time of day, in local time.
double Nu()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<double>(DageFraCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday)) +
           (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

bool Naegtet(int rc)
{
    return rc == kDbIngenAdgang || rc == SQLITE_READONLY || rc == SQLITE_AUTH || rc == SQLITE_PERM;
}

// The rows one statement of a count changed; -1 when it failed, with why in fejl.
int SkrivEn(DbConnection& db, const char* sql, const std::vector<DbValue>& vaerdier, VersionUdfald& fejl)
{
    DbStatement st(db, sql, true);
    int rc = st.Ok() ? st.BindAll(vaerdier) : st.PrepareResult();
    if (rc == SQLITE_OK)
        rc = st.Step();
    if (rc != SQLITE_DONE) {
        fejl = Naegtet(rc) ? VersionUdfald::Naegtet : VersionUdfald::Fejl;
        return -1;
    }
    return db.Changes();
}
} // namespace

CAendringTabel::CAendringTabel(CDbSession& session) : CTabel(session) {}

const TabelLayout& CAendringTabel::Layout() const
{
    static const TabelLayout layout{
        {{"id", FeltType::Long, 4, kAttrAutoIncr},
         {"tabel", FeltType::Text, 20, kAttrVariable},
         {"noegle", FeltType::Long, 4, kAttrFixed},
         {"firmaid", FeltType::Long, 4, kAttrFixed},
         {"version", FeltType::Long, 4, kAttrFixed},
         {"bruger", FeltType::Text, 70, kAttrVariable},
         {"tid", FeltType::Date, 8, kAttrFixed},
         {"slettet", FeltType::Boolean, 1, kAttrFixed}},
        {{"id", {"id"}, true, true}, {"tabelnoegle", {"tabel", "noegle"}, false, true}, {"firmaid", {"firmaid"}}}};
    return layout;
}

CRaekkeVersion CAendringTabel::Laes(const char* tabel, long noegle)
{
    CRaekkeVersion v;
    DbStatement st(m_session.Db(), kLaes, true);
    if (st.Ok() && st.BindAll({FraTekst(tabel), FraLong(noegle)}) == SQLITE_OK && st.Step() == SQLITE_ROW) {
        v.version = DbLong(st.Column(0));
        v.bruger = DbText(st.Column(1));
        v.tid = DbDouble(st.Column(2));
        v.slettet = DbLong(st.Column(3)) != 0;
    }
    return v;
}

std::map<long, std::int64_t> CAendringTabel::LaesVersioner(const char* tabel, const std::vector<long>& noegler)
{
    std::map<long, std::int64_t> ud;
    std::vector<DbValue> vaerdier = Ider(noegler);
    vaerdier.insert(vaerdier.begin(), FraTekst(tabel));
    DbStatement st(m_session.Db(),
                   "select noegle, version from aendring where tabel = ? and noegle in (" + Pladser(noegler.size()) +
                       ")",
                   true);
    if (st.Ok() && st.BindAll(vaerdier) == SQLITE_OK)
        while (st.Step() == SQLITE_ROW)
            ud[static_cast<long>(DbLong(st.Column(0)))] = DbLong(st.Column(1));
    return ud;
}

VersionUdfald CAendringTabel::Tael(const char* tabel, long noegle, long firmaid, std::int64_t forventet, bool slettet,
                                   CRaekkeVersion& nu)
{
    VersionUdfald u = Skriv(tabel, noegle, firmaid, forventet, slettet, nu);
    if (u == VersionUdfald::Fejl && m_session.Db().ManglendeTabel(m_session.Db().LastErrorCode()) && CreateTable() == 1)
        u = Skriv(tabel, noegle, firmaid, forventet, slettet, nu);
    if (u == VersionUdfald::Gemt && !m_session.ErStille())
        Meddel(tabel, noegle, firmaid, slettet ? "slettet" : forventet == 0 ? "ny" : "aendret");
    else if (u == VersionUdfald::Fejl)
        m_session.NoterFejl();
    return u;
}

VersionUdfald CAendringTabel::Skriv(const char* tabel, long noegle, long firmaid, std::int64_t forventet, bool slettet,
                                    CRaekkeVersion& nu)
{
    DbConnection& db = m_session.Db();
    const std::string& bruger = m_session.Bruger();
    const double tid = Nu();
    const DbValue slet = FraBool(slettet);

    // Counted up from the version loaded; or, never counted when loaded, made
    // at 1 unless someone counted it since (and so stored it after).
    const bool tael = forventet > 0;
    VersionUdfald fejl = VersionUdfald::Fejl;
    int raekker =
        tael ? SkrivEn(db, kTaelSammeFirma,
                       {FraTekst(bruger), FraDouble(tid), slet, FraTekst(tabel), FraLong(noegle), FraLong(forventet),
                        FraLong(firmaid)},
                       fejl)
             : SkrivEn(db, kNy,
                       {FraTekst(tabel), FraLong(noegle), FraLong(firmaid), FraTekst(bruger), FraDouble(tid), slet},
                       fejl);
    if (tael && raekker == 0)
        raekker = SkrivEn(db, kTael,
                          {FraLong(firmaid), FraTekst(bruger), FraDouble(tid), slet, FraTekst(tabel), FraLong(noegle),
                           FraLong(forventet)},
                          fejl);
    if (raekker < 0)
        return fejl;
    if (raekker == 1) {
        nu = {tael ? forventet + 1 : 1, bruger, tid, slettet};
        return VersionUdfald::Gemt;
    }
    nu = Laes(tabel, noegle);
    // Still the version loaded, yet not counted: the row may be read but not
    // written (a server's row security), so the store is not the user's to make.
    return tael && nu.version == forventet ? VersionUdfald::Naegtet : VersionUdfald::Konflikt;
}

void CAendringTabel::Meddel(const char* tabel, long noegle, long firmaid, const char* handling)
{
    if (!m_session.ErServer())
        return;
    // A notice that cannot be sent loses nobody's work: the store stands.
    std::string tekst = std::string(tabel) + "|" + std::to_string(noegle) + "|" + std::to_string(firmaid) + "|" +
                        handling + "|" + m_session.Bruger();
    DbStatement st(m_session.Db(), kMeddel, true);
    if (st.Ok() && st.BindAll({FraTekst(tekst)}) == SQLITE_OK)
        st.Step();
}

bool CAendringTabel::Gem(const char* tabel, const long& noegle, const long& firmaid, std::int64_t& version, bool ny,
                         bool slettet, const std::string& hvad, const std::function<bool()>& skriv)
{
    m_konflikt.reset();
    DbConnection& db = m_session.Db();
    DbTransaction tx(db);
    const std::int64_t foer = db.TotalChanges();
    if (!skriv()) {
        tx.Rollback();
        // A row that could not be written because someone else deleted or
        // changed the record meanwhile is refused as such, with who and when.
        if (!ny) {
            const CRaekkeVersion nu = Laes(tabel, noegle);
            if (nu.version > 0 && nu.version != version) {
                m_konflikt = nu;
                m_session.NoterKonflikt(KonfliktTekst(hvad, nu));
            }
        }
        return false;
    }
    // A store that wrote nothing leaves the version alone: only a change can
    // overwrite anybody's work. A new record has no version yet: whoever
    // loads it loads version 0, and the first store of it counts.
    if (ny || (!slettet && db.TotalChanges() == foer)) {
        if (ny && !m_session.ErStille())
            Meddel(tabel, noegle, firmaid, "ny");
        if (!tx.Commit()) {
            m_session.NoterFejl();
            return false;
        }
        return true;
    }
    CRaekkeVersion nu;
    switch (Tael(tabel, noegle, firmaid, ny ? 0 : version, slettet, nu)) {
    case VersionUdfald::Gemt:
        break;
    case VersionUdfald::Konflikt:
        m_konflikt = nu;
        m_session.NoterKonflikt(KonfliktTekst(hvad, nu));
        tx.Rollback();
        return false;
    case VersionUdfald::Naegtet:
        m_session.NoterNaegtet();
        tx.Rollback();
        return false;
    case VersionUdfald::Fejl:
        tx.Rollback();
        return false;
    }
    if (!tx.Commit()) {
        m_session.NoterFejl();
        return false;
    }
    version = nu.version;
    return true;
}

std::string VersionTid(double tid)
{
    if (!(tid > 0) || !ErDagIAarene(tid))
        return "på et ukendt tidspunkt";
    const CDato dato(tid);
    const double brok = tid - std::floor(tid);
    const int sek = static_cast<int>(brok * 86400.0 + 0.5);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s kl. %02d:%02d", dato.KortTekst().c_str(), (sek / 3600) % 24, (sek / 60) % 60);
    return buf;
}

std::string KonfliktTekst(const std::string& hvad, const CRaekkeVersion& nu)
{
    // Whatever the row holds, the message gets one clean line of it.
    const std::string bruger = RenLinje(nu.bruger);
    const std::string hvem = bruger.empty() ? "en anden bruger" : bruger;
    if (nu.version == 0)
        return hvad + " er ændret af en anden bruger, efter at du hentede det";
    return hvad + (nu.slettet ? " er slettet af " : " er ændret af ") + hvem + " " + VersionTid(nu.tid) +
           ", efter at du hentede det";
}

KonfliktValg SpoergOmKonflikt(IMessageSink& sink, const std::string& tekst)
{
    switch (sink.Ask(MessageIcon::Warning, "Ændret af en anden",
                     tekst + ".\n\nJa: gem dine værdier over de gemte.\n"
                             "Nej: hent de gemte værdier; det, du har skrevet, går tabt.\n"
                             "Annuller: behold dine værdier på skærmen uden at gemme dem.",
                     Buttons::YesNoCancel)) {
    case Answer::Yes:
        return KonfliktValg::GemOver;
    case Answer::No:
        return KonfliktValg::HentIgen;
    default:
        return KonfliktValg::Behold;
    }
}
