/*
 * Maps the aktiv table to CAktiv and keeps each asset whole together with its actions, earlier
 * years and stored schedule. ReadFields and SetFields copy the columns of Layout between the
 * current row and a CAktiv. LoadMany reads assets in batches, checks them with AktivKontrol, and
 * leaves a snapshot that Store can compare with instead of reading again. Store and DeleteAktiv do
 * their writes inside a callback given to m_versioner.Gem. The object has one cursor shared
 * through CTabel, so each OpenSql is closed before the next selection opens.
 */
#include "assets/CAktivTabel.h"

#include "assets/AktivKontrol.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

// OpenTableDef is only called when FoersteGang reports the first time; the definition must have
// fields before anything is appended.
CAktivTabel::CAktivTabel(CDbSession& session)
    : CTabel(session), m_aktioner(session), m_afskriv(session), m_tidl(session), m_versioner(session)
{
    // Databases from before the straks field or the later indexes get them
    // here, once per connection; a failure is ignored.
    if (session.Db().FoersteGang("aktiv") && OpenTableDef() == 1 && !DefFields().empty()) {
        if (!DefHasField("straks"))
            AppendField({"straks", FeltType::Boolean, 1, kAttrFixed});
        SikrIndekser();
        m_aktioner.SikrIndekser();
    }
    // Runs on every path, so the object never starts with the definition still open.
    Close();
}

// Built on the first call and shared by every instance. The selections below take hovedaktiv = -1
// as a main asset and 0 as a sub-asset.
const TabelLayout& CAktivTabel::Layout() const
{
    static const TabelLayout layout{
        {{"id", FeltType::Long, 4, kAttrAutoIncr},         {"firmaid", FeltType::Long, 4, kAttrFixed},
         {"hovedaktiv", FeltType::Boolean, 1, kAttrFixed}, {"koebt", FeltType::Date, 8, kAttrFixed},
         {"solgt", FeltType::Date, 8, kAttrFixed},         {"fkoebt", FeltType::Double, 8, kAttrFixed},
         {"fsolgt", FeltType::Double, 8, kAttrFixed},      {"ftab", FeltType::Double, 8, kAttrFixed},
         {"navn", FeltType::Text, 255, kAttrVariable},     {"nr", FeltType::Long, 4, kAttrVariable},
         {"bemaerk", FeltType::Memo, 0, kAttrVariable},    {"filnavn", FeltType::Text, 255, kAttrVariable},
         {"scrap", FeltType::Double, 8, kAttrFixed},       {"ejafskriv", FeltType::Double, 8, kAttrFixed},
         {"bilag", FeltType::Text, 70, kAttrVariable},     {"solgttil", FeltType::Text, 255, kAttrVariable},
         {"koebtaf", FeltType::Text, 255, kAttrVariable},  {"metode", FeltType::Integer, 2, kAttrFixed},
         {"princip", FeltType::Integer, 2, kAttrFixed},    {"levetid", FeltType::Double, 8, kAttrFixed},
         {"kategori", FeltType::Integer, 2, kAttrFixed},   {"hovedgrp", FeltType::Integer, 2, kAttrFixed},
         {"undergrp", FeltType::Integer, 2, kAttrFixed},   {"moms", FeltType::Boolean, 1, kAttrFixed},
         {"straks", FeltType::Boolean, 1, kAttrFixed}},
        {{"id", {"id"}, true, true},
         {"firmaid", {"firmaid"}},
         // Not needed by any query's meaning: it lets the next asset
         // number be found without reading every asset of the company.
         {"firmaid_nr", {"firmaid", "nr"}}}};
    return layout;
}

// Reads only the columns listed; the cursor must already be on a row. version, aktioner,
// tidlAfskriv and linjer are left as they were.
void CAktivTabel::ReadFields(CAktiv& a)
{
    a.id = static_cast<long>(DbLong(GetValue("id")));
    a.firmaid = static_cast<long>(DbLong(GetValue("firmaid")));
    a.hovedaktiv = DbBool(GetValue("hovedaktiv"));
    a.koebt = DbDato(GetValue("koebt"));
    a.solgt = DbDato(GetValue("solgt"));
    a.fkoebt = DbDouble(GetValue("fkoebt"));
    a.fsolgt = DbDouble(GetValue("fsolgt"));
    a.ftab = DbDouble(GetValue("ftab"));
    a.navn = DbText(GetValue("navn"));
    a.nr = static_cast<long>(DbLong(GetValue("nr")));
    a.bemaerk = DbText(GetValue("bemaerk"));
    a.filnavn = DbText(GetValue("filnavn"));
    a.scrap = DbDouble(GetValue("scrap"));
    a.ejafskriv = DbDouble(GetValue("ejafskriv"));
    a.bilag = DbText(GetValue("bilag"));
    a.solgttil = DbText(GetValue("solgttil"));
    a.koebtaf = DbText(GetValue("koebtaf"));
    a.metode = static_cast<int>(DbLong(GetValue("metode")));
    a.princip = static_cast<int>(DbLong(GetValue("princip")));
    a.levetid = DbDouble(GetValue("levetid"));
    a.kategori = static_cast<int>(DbLong(GetValue("kategori")));
    a.hovedgrp = static_cast<int>(DbLong(GetValue("hovedgrp")));
    a.undergrp = static_cast<int>(DbLong(GetValue("undergrp")));
    a.moms = DbBool(GetValue("moms"));
    a.straks = DbBool(GetValue("straks"));
}

// id is not set here: SaveRecord and SaveRecordFra are told which row to write, and a new row's id
// is read afterwards with LastNewId.
void CAktivTabel::SetFields(const CAktiv& a)
{
    SetValue("firmaid", FraLong(a.firmaid));
    SetValue("hovedaktiv", FraBool(a.hovedaktiv));
    SetValue("koebt", FraDato(a.koebt));
    SetValue("solgt", FraDato(a.solgt));
    SetValue("fkoebt", FraDouble(a.fkoebt));
    SetValue("fsolgt", FraDouble(a.fsolgt));
    SetValue("ftab", FraDouble(a.ftab));
    SetValue("navn", FraTekst(a.navn));
    SetValue("nr", FraLong(a.nr));
    SetValue("bemaerk", FraTekst(a.bemaerk));
    SetValue("filnavn", FraTekst(a.filnavn));
    SetValue("scrap", FraDouble(a.scrap));
    SetValue("ejafskriv", FraDouble(a.ejafskriv));
    SetValue("bilag", FraTekst(a.bilag));
    SetValue("solgttil", FraTekst(a.solgttil));
    SetValue("koebtaf", FraTekst(a.koebtaf));
    SetValue("metode", FraLong(a.metode));
    SetValue("princip", FraLong(a.princip));
    SetValue("levetid", FraDouble(a.levetid));
    SetValue("kategori", FraLong(a.kategori));
    SetValue("hovedgrp", FraLong(a.hovedgrp));
    SetValue("undergrp", FraLong(a.undergrp));
    SetValue("moms", FraBool(a.moms));
    SetValue("straks", FraBool(a.straks));
}

// Uses the same read and checks as a batch. front() exists because LoadMany returns one entry per
// id asked for. The entry's flags become the members that LaesteIkkeHelt and LagretFejlTekst
// return.
bool CAktivTabel::Load(long id, CAktiv& aktiv)
{
    std::vector<CAktivLaest> laest = LoadMany({id});
    CAktivLaest& l = laest.front();
    m_laesteIkkeHelt = l.ikkeHelt;
    m_lagretFejl = l.lagretFejl;
    aktiv = std::move(l.aktiv);
    return l.ok;
}

std::vector<CAktivLaest> CAktivTabel::LoadMany(const std::vector<long>& ids)
{
    // Enough ids to a selection to make the statements few, few enough for any database's limit.
    constexpr size_t kIderPrValg = 500;
    // LoadMany itself leaves these members cleared; each asset's outcome is in its own entry.
    m_laesteIkkeHelt = false;
    m_lagretFejl.clear();
    // One entry per position in ids, so an id given twice still gets two slots.
    std::vector<CAktivLaest> ud(ids.size());
    // Maps each distinct id to the first position it holds in ids.
    std::unordered_map<long, size_t> foerst;
    // Batches of positions, e.g. 1200 ids give [0,500), [500,1000) and [1000,1200).
    for (size_t start = 0; start < ids.size(); start += kIderPrValg) {
        const size_t slut = std::min(ids.size(), start + kIderPrValg);
        std::vector<long> valg;
        // An id already seen in this batch or an earlier one is left out of the selection and
        // filled from its first slot at the end.
        for (size_t i = start; i < slut; ++i)
            if (foerst.emplace(ids[i], i).second)
                valg.push_back(ids[i]);
        // A batch made only of repeated ids has nothing to read.
        if (valg.empty())
            continue;
        // The versions before the rows: a store committed in between then shows
        // as a newer version at the next store, never as rows taken for the old one.
        const std::map<long, std::int64_t> versioner = m_versioner.LaesVersioner(VersionsPost::Aktiv, valg);
        // Points into ud, which is never resized after this, so the pointers stay valid for the
        // whole batch.
        std::unordered_map<long, CAktivLaest*> efterId;
        for (long id : valg) {
            CAktivLaest& l = ud[foerst[id]];
            l.id = id;
            auto v = versioner.find(id);
            // An asset with no version row starts from version 0.
            l.aktiv.version = v == versioner.end() ? 0 : v->second;
            efterId.emplace(id, &l);
        }
        // Only the first row for an id is taken, should the selection return it more than once.
        std::set<long> fundet;
        if (OpenSql(Sql("select * from %s where id in (%s)", TableName(), Pladser(valg.size())), Ider(valg)) == 1) {
            while (!IsEOF()) {
                auto it = efterId.find(static_cast<long>(DbLong(GetValue("id"))));
                if (it != efterId.end() && fundet.insert(it->first).second) {
                    CAktivLaest& l = *it->second;
                    // The version read before the rows is kept across ReadFields.
                    const std::int64_t version = l.aktiv.version;
                    ReadFields(l.aktiv);
                    l.aktiv.version = version;
                    // The columns and the raw row are kept so that Store can write with
                    // SaveRecordFra by comparing with them.
                    l.indlaest.kolonner = Kolonner();
                    l.indlaest.raekke = Raekke();
                }
                MoveNext();
            }
        }
        // Closed before the child tables are read; ReadFailed then tells whether the row selection
        // broke off.
        Close();
        const bool raekkeFejl = ReadFailed();
        // The children of the whole batch, one selection per table. A failure in any of them marks
        // every found asset of the batch as incomplete.
        const std::vector<CAktion> aktioner = m_aktioner.LoadFor(valg);
        const std::vector<CTidlAfskriv> tidl = m_tidl.LoadFor(valg);
        const std::vector<CAfskrivLinje> forloeb = m_afskriv.LaesRaekker(valg);
        const bool forloebLaest = !m_afskriv.ReadFailed();
        const bool boernFejl = m_aktioner.ReadFailed() || m_tidl.ReadFailed() || !forloebLaest;
        // Each child row is attached by its aktivid; rows for ids outside the batch are dropped.
        for (const CAktion& a : aktioner)
            if (auto it = efterId.find(a.aktivid); it != efterId.end())
                it->second->aktiv.aktioner.push_back(a);
        for (const CTidlAfskriv& t : tidl)
            if (auto it = efterId.find(t.aktivid); it != efterId.end())
                it->second->aktiv.tidlAfskriv.push_back(t);
        for (const CAfskrivLinje& r : forloeb)
            if (auto it = efterId.find(r.aktivid); it != efterId.end())
                it->second->indlaest.forloeb.push_back(r);

        for (long id : valg) {
            CAktivLaest& l = *efterId[id];
            CAktiv& aktiv = l.aktiv;
            // Not found: ok stays false. ikkeHelt is true only when the selection failed, which
            // tells a missing asset from an unread one.
            if (!fundet.count(id)) {
                l.ikkeHelt = raekkeFejl;
                l.indlaest = {};
                continue;
            }
            // A value the program could never have stored is named, and the asset is
            // not computed with; its schedule is then not even expanded.
            const std::string fejl = LagretFejl(aktiv);
            if (!fejl.empty()) {
                l.lagretFejl = AktivHvem(aktiv) + ": " + fejl;
                m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                                      AktivHvem(aktiv) + " kan ikke læses: " + fejl + ".");
                l.ikkeHelt = true;
                l.indlaest = {};
                continue;
            }
            bool forloebFejl = false;
            // The schedule's stored rows are expanded into aktiv.linjer only when they were read.
            // A row set Udfold refuses is named but not reported through the sink.
            if (forloebLaest && !m_afskriv.Udfold(l.indlaest.forloeb, aktiv.linjer)) {
                l.lagretFejl = AktivHvem(aktiv) + ": " + m_afskriv.ForloebFejl();
                forloebFejl = true;
            }
            // Half an asset (its actions or schedule unreadable) must never be taken
            // for the whole: computing on it would store a wrong schedule.
            l.ikkeHelt = boernFejl || forloebFejl;
            l.ok = !l.ikkeHelt;
            // The snapshot is kept only for a complete asset, so a Store given it never compares
            // with half an asset.
            if (l.ok) {
                l.indlaest.id = id;
                l.indlaest.aktioner = aktiv.aktioner;
            } else {
                l.indlaest = {};
            }
        }
    }
    // An id asked for twice is read once and given twice.
    for (size_t i = 0; i < ids.size(); ++i) {
        // E.g. ids {4, 9, 4}: slot 2 copies slot 0. Its snapshot is emptied, since one snapshot
        // serves one store.
        const size_t f = foerst[ids[i]];
        if (f != i) {
            ud[i] = ud[f];
            ud[i].indlaest = {};
        }
    }
    return ud;
}

// Collects the first error per asset id, since emplace keeps what came first. The order checked is
// row, actions, earlier years, schedule. The output follows aktiver, so it is in id order.
std::vector<std::string> CAktivTabel::Ulaeselige(long firmaid)
{
    const std::vector<CAktiv> aktiver =
        Select(Sql("select * from %s where firmaid = %d order by id", TableName(), firmaid));
    std::map<long, std::string> fejl;
    for (const CAktiv& a : aktiver) {
        const std::string f = AktivRaekkeFejl(a);
        if (!f.empty())
            fejl.emplace(a.id, f);
    }
    // The same subquery selects the children of the company's assets in each of the three child
    // selections.
    const std::string aktivIds = Sql("select id from %s where firmaid = %d", TableName(), firmaid);
    for (const CAktion& x : m_aktioner.ReadRows<CAktion>(
             Sql("select * from %s where aktivid in (", m_aktioner.TableName()) + aktivIds + ") order by id",
             [&](CAktion& x) { m_aktioner.ReadRow(x); })) {
        const std::string f = AktionFejl(x);
        if (!f.empty())
            fejl.emplace(x.aktivid, f);
    }
    for (const CTidlAfskriv& t : m_tidl.ReadRows<CTidlAfskriv>(
             Sql("select * from %s where aktivid in (", m_tidl.TableName()) + aktivIds + ") order by id",
             [&](CTidlAfskriv& t) { m_tidl.ReadRow(t); })) {
        const std::string f = TidlAfskrivFejl(t);
        if (!f.empty())
            fejl.emplace(t.aktivid, f);
    }
    // A running total of months per asset over its schedule rows in id order. E.g. rows of 24 and
    // 36 months are checked at 24, then at 60. The total is only checked when the row itself has
    // no error.
    std::map<long, long> maaneder;
    for (const CAfskrivLinje& r : m_afskriv.ReadRows<CAfskrivLinje>(
             Sql("select * from %s where aktivid in (", m_afskriv.TableName()) + aktivIds + ") order by id",
             [&](CAfskrivLinje& r) { m_afskriv.ReadRow(r); })) {
        std::string f = AfskrivRaekkeFejl(r);
        if (f.empty())
            f = ForloebLaengdeFejl(maaneder[r.aktivid] += r.antal);
        if (!f.empty())
            fejl.emplace(r.aktivid, f);
    }
    std::vector<std::string> ud;
    for (const CAktiv& a : aktiver) {
        auto it = fejl.find(a.id);
        if (it != fejl.end())
            ud.push_back(AktivHvem(a) + ": " + it->second);
    }
    return ud;
}

// Stops at the first error: the row first, then the actions, then the earlier years. The schedule
// is not checked here.
std::string CAktivTabel::LagretFejl(const CAktiv& aktiv)
{
    std::string fejl = AktivRaekkeFejl(aktiv);
    for (size_t i = 0; fejl.empty() && i < aktiv.aktioner.size(); ++i)
        fejl = AktionFejl(aktiv.aktioner[i]);
    for (size_t i = 0; fejl.empty() && i < aktiv.tidlAfskriv.size(); ++i)
        fejl = TidlAfskrivFejl(aktiv.tidlAfskriv[i]);
    return fejl;
}

// The snapshot is used only for an existing asset whose snapshot is for the same id; otherwise the
// store reads what it compares with.
bool CAktivTabel::Store(CAktiv& aktiv, bool isNew, CAktivIndlaest* indlaest)
{
    const CAktivIndlaest* gemt =
        indlaest && !isNew && indlaest->id > 0 && indlaest->id == aktiv.id ? indlaest : nullptr;
    // Gem works on a copy; aktiv.version is only updated when the store succeeded.
    std::int64_t version = aktiv.version;
    const bool ok = m_versioner.Gem(VersionsPost::Aktiv, aktiv.id, aktiv.firmaid, version, isNew, false, "Aktivet", [&] {
        // A new main asset gets today's date and its company's highest number plus one, e.g. 7
        // gives 8. When the query fails or finds no row, maxNr stays 0 and the number is 1. A new
        // sub-asset keeps the date and number it was given.
        if (isNew && aktiv.hovedaktiv) {
            aktiv.koebt = m_session.Clock().Idag();
            long maxNr = 0;
            if (OpenSql(Sql("select max(nr) from %s where firmaid = %d", TableName(), aktiv.firmaid)) == 1 &&
                HasRecords())
                maxNr = static_cast<long>(DbLong(GetValue(0)));
            Close();
            aktiv.nr = maxNr + 1;
        }
        // With a snapshot the row is written by comparing with the row as loaded; otherwise by id,
        // or as a new row.
        const bool skrevet = gemt ? SaveRecordFra(gemt->kolonner, gemt->raekke, [&] { SetFields(aktiv); })
                                  : SaveRecord(aktiv.id, isNew, [&] { SetFields(aktiv); });
        if (!skrevet)
            return false;
        // The new id must be known before the actions and schedule rows are written, since they
        // refer to it.
        if (isNew)
            aktiv.id = static_cast<long>(LastNewId());
        // The asset row, its actions and its schedule are stored whole or not at all.
        return StoreAktioner(aktiv, gemt ? &gemt->aktioner : nullptr) &&
               m_afskriv.StoreSchedule(aktiv.id, aktiv.linjer, gemt ? &gemt->forloeb : nullptr,
                                       gemt && gemt->nyeRaekkerKlar ? &indlaest->nyeRaekker : nullptr,
                                       !(gemt && gemt->kasseresEfter)) >= 0;
    });
    // What was loaded is no longer what is stored.
    if (indlaest)
        *indlaest = {};
    if (ok)
        aktiv.version = version;
    return ok;
}

// Without the stored actions from a load, they are read here; a read failure returns before
// anything is written.
bool CAktivTabel::StoreAktioner(CAktiv& aktiv, const std::vector<CAktion>* gemte)
{
    std::vector<CAktion> laeste;
    if (!gemte) {
        laeste = m_aktioner.LoadForAktiv(aktiv.id);
        if (m_aktioner.ReadFailed())
            return false;
        gemte = &laeste;
    }
    const std::vector<CAktion>& stored = *gemte;

    bool ok = true;
    // Nearly always the actions are the stored ones, in their order: each is
    // compared with its stored row in place.
    const bool iOrden = stored.size() == aktiv.aktioner.size() &&
                        std::equal(stored.begin(), stored.end(), aktiv.aktioner.begin(),
                                   [](const CAktion& s, const CAktion& a) { return s.id == a.id; });
    if (iOrden) {
        for (size_t i = 0; i < stored.size(); ++i)
            if (aktiv.aktioner[i] != stored[i])
                ok = m_aktioner.WriteRow(aktiv.aktioner[i], false) && ok;
        return ok && !m_aktioner.ReadFailed();
    }
    // Otherwise actions are matched by id. A stored action missing from the array is deleted, and
    // a changed one is rewritten.
    std::map<long, const CAktion*> efterId;
    for (const CAktion& a : aktiv.aktioner)
        efterId.emplace(a.id, &a);
    for (const CAktion& s : stored) {
        auto it = efterId.find(s.id);
        if (it == efterId.end())
            ok = m_aktioner.ExecuteSql(Sql("delete from %s where id = %d", m_aktioner.TableName(), s.id)) == 1 && ok;
        else if (*it->second != s)
            ok = m_aktioner.WriteRow(*it->second, false) && ok;
    }
    bool inserted = false;
    // Actions with id -1 are new: they get the asset's id and are inserted.
    for (CAktion& a : aktiv.aktioner) {
        if (a.id != -1)
            continue;
        a.aktivid = aktiv.id;
        const bool skrevet = m_aktioner.WriteRow(a, true);
        ok = skrevet && ok;
        inserted = skrevet || inserted;
    }
    // Read back so that the inserted actions carry the ids the database gave them.
    if (inserted)
        aktiv.aktioner = m_aktioner.LoadForAktiv(aktiv.id);
    return ok && !m_aktioner.ReadFailed();
}

bool CAktivTabel::DeleteAktiv(long id, std::int64_t forventet)
{
    CAktiv rad;
    // firmaid is -1 when the asset's row cannot be read.
    const long firmaid = ReadRow(id, rad) ? rad.firmaid : -1;
    std::vector<long> ids{id};
    // The ids of the sub-assets are the refid of each action that has one; they are deleted
    // together with the asset.
    if (m_aktioner.OpenSql(Sql("select * from %s where aktivid = %d and refid <> -1", m_aktioner.TableName(), id)) ==
        1) {
        while (!m_aktioner.IsEOF()) {
            ids.push_back(static_cast<long>(DbLong(m_aktioner.GetValue("refid"))));
            m_aktioner.MoveNext();
        }
    }
    m_aktioner.Close();

    // A deletion is counted as a store: an asset someone changed since it was
    // loaded is not deleted unseen, and an open window learns it is gone.
    // Without a loaded version (a deletion chosen from a list after a
    // question) it is counted from the version stored now.
    std::int64_t version = forventet >= 0 ? forventet : m_versioner.Laes(VersionsPost::Aktiv, id).version;
    return m_versioner.Gem(VersionsPost::Aktiv, id, firmaid, version, false, true, "Aktivet", [&] {
        bool ok = true;
        // Every id loses its schedule and its row. Only the asset itself (i == 0) has actions and
        // earlier years to delete.
        for (size_t i = 0; i < ids.size(); ++i) {
            ok = m_afskriv.ExecuteSql(Sql("delete from %s where aktivid = %d", m_afskriv.TableName(), ids[i])) == 1 &&
                 ok;
            if (i == 0) {
                ok = m_aktioner.ExecuteSql(
                         Sql("delete from %s where aktivid = %d", m_aktioner.TableName(), ids[i])) == 1 &&
                     ok;
                ok = m_tidl.ExecuteSql(Sql("delete from %s where aktivid = %d", m_tidl.TableName(), ids[i])) == 1 &&
                     ok;
            }
            ok = ExecuteSql(Sql("delete from %s where id = %d", TableName(), ids[i])) == 1 && ok;
        }
        // Half a deletion would leave orphaned schedules behind; all or nothing.
        return ok;
    });
}

bool CAktivTabel::SeekId(long id)
{
    // Seek needs the table open; -1 from OpenTable is a failure.
    if (OpenTable() == -1)
        return false;
    return Seek("id", {FraLong(id)});
}

// Lines of the same year and month are summed. Any other line goes before the first later month
// (key aar*12+md), or at the end, so an ordered whole.linjer stays ordered.
void CAktivTabel::Merge(CAktiv& whole, const CAktiv& sub)
{
    for (const CAfskrivLinje& l : sub.linjer) {
        auto same = std::find_if(whole.linjer.begin(), whole.linjer.end(),
                                 [&](const CAfskrivLinje& w) { return w.aar == l.aar && w.md == l.md; });
        if (same != whole.linjer.end()) {
            same->anskaf += l.anskaf;
            same->afskriv += l.afskriv;
            same->bogf += l.bogf;
            continue;
        }
        auto later = std::find_if(whole.linjer.begin(), whole.linjer.end(),
                                  [&](const CAfskrivLinje& w) { return w.aar * 12 + w.md > l.aar * 12 + l.md; });
        whole.linjer.insert(later, l);
    }
    // The sub-asset's actions replace the whole list, and only when it has any.
    if (!sub.aktioner.empty())
        whole.aktioner = sub.aktioner;
}

bool CAktivTabel::DetachGroup(long hovedgrp)
{
    // Any result but -1 counts, so matching no asset at all is success.
    return ExecuteSql(Sql("update %s set hovedgrp = -1, undergrp = -1 where hovedgrp = %d", TableName(), hovedgrp)) !=
           -1;
}

bool CAktivTabel::DetachSubgroup(long undergrp)
{
    return ExecuteSql(Sql("update %s set undergrp = -1 where undergrp = %d", TableName(), undergrp)) != -1;
}

const char* CAktivTabel::OrderBy(Orden orden)
{
    // Rows that agree on every key come in the order they were made (id), on
    // any database: a report or a voucher is then the same every time.
    switch (orden) {
    // Ingen gets the same order by id as Id.
    case Orden::Id:
    case Orden::Ingen:
        return " order by id";
    case Orden::Nr:
        return " order by nr, id";
    case Orden::HovedgrpNr:
        return " order by hovedgrp, nr, id";
    case Orden::HovedgrpUndergrpNr:
        return " order by hovedgrp, undergrp, nr, id";
    case Orden::Hovedgrp:
    case Orden::HovedgrpId:
        return " order by hovedgrp, id";
    case Orden::HovedgrpUndergrp:
    case Orden::HovedgrpUndergrpId:
        return " order by hovedgrp, undergrp, id";
    }
    // Reached only for a value outside the enumerators.
    return " order by id";
}

std::vector<CAktiv> CAktivTabel::Select(const std::string& sql)
{
    return ReadRows<CAktiv>(sql, [&](CAktiv& a) { ReadFields(a); });
}

// Filters on the row alone (AktivRaekkeFejl); actions and schedules are not checked.
std::vector<CAktiv> CAktivTabel::SelectGyldige(const std::string& sql)
{
    std::vector<CAktiv> aktiver = Select(sql);
    aktiver.erase(
        std::remove_if(aktiver.begin(), aktiver.end(), [](const CAktiv& a) { return !AktivRaekkeFejl(a).empty(); }),
        aktiver.end());
    return aktiver;
}

// Only the first row counts, so the sql's order decides which asset this is. Closed on both paths.
bool CAktivTabel::SelectFirst(const std::string& sql, CAktiv& aktiv)
{
    bool fundet = false;
    if (OpenSql(sql) == 1 && !IsEOF()) {
        ReadFields(aktiv);
        fundet = true;
    }
    Close();
    return fundet;
}

std::vector<long> CAktivTabel::SelectIds(const std::string& sql)
{
    // The id is the first column of each row.
    return ReadRows<long>(sql, [&](long& id) { id = static_cast<long>(DbLong(GetValue(0))); });
}

std::vector<CAktiv> CAktivTabel::CompanyAssets(long firmaid)
{
    return Select(Sql("select * from %s where firmaid = %d order by id", TableName(), firmaid));
}

std::vector<CAktiv> CAktivTabel::MainAssets(long firmaid, Orden orden)
{
    return Select(Sql("select * from %s where firmaid = %d and hovedaktiv = -1", TableName(), firmaid) +
                  OrderBy(orden));
}

int CAktivTabel::OpenMainAssets(long firmaid, Orden orden)
{
    return OpenSql(Sql("select * from %s where firmaid = %d and hovedaktiv = -1", TableName(), firmaid) +
                   OrderBy(orden));
}

std::vector<CAktiv> CAktivTabel::AssetsHeldAt(long firmaid, const CDato& dato, Orden orden)
{
    // solgt = 0 is treated as not sold, so an unsold asset is held at every date after its
    // purchase.
    return SelectGyldige(Sql("select * from %s where firmaid = %d and koebt < %s and (solgt = 0 or solgt >= %s)",
                             TableName(), firmaid, DatoLiteral(dato), DatoLiteral(dato)) +
                         OrderBy(orden));
}

std::vector<CAktiv> CAktivTabel::MainAssetsHeldAt(long firmaid, const CDato& dato, Orden orden)
{
    return SelectGyldige(
        Sql("select * from %s where firmaid = %d and koebt < %s and (solgt = 0 or solgt >= %s) and hovedaktiv = -1",
            TableName(), firmaid, DatoLiteral(dato), DatoLiteral(dato)) +
        OrderBy(orden));
}

std::vector<CAktiv> CAktivTabel::AssetsHeldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden)
{
    // An overlap with the period: bought before slut and not sold before start.
    return SelectGyldige(Sql("select * from %s where firmaid = %d and koebt < %s and (solgt = 0 or solgt >= %s)",
                             TableName(), firmaid, DatoLiteral(slut), DatoLiteral(start)) +
                         OrderBy(orden));
}

std::vector<CAktiv> CAktivTabel::MainAssetsHeldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden)
{
    return SelectGyldige(
        Sql("select * from %s where firmaid = %d and koebt < %s and (solgt = 0 or solgt >= %s) and hovedaktiv = -1",
            TableName(), firmaid, DatoLiteral(slut), DatoLiteral(start)) +
        OrderBy(orden));
}

std::vector<CAktiv> CAktivTabel::MainAssetsSoldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden)
{
    // Unsold assets (solgt 0) are left out unless start is at or before the zero date.
    return SelectGyldige(Sql("select * from %s where firmaid = %d and solgt >= %s and solgt < %s and hovedaktiv = -1",
                             TableName(), firmaid, DatoLiteral(start), DatoLiteral(slut)) +
                         OrderBy(orden));
}

std::vector<long> CAktivTabel::AssetIds(long firmaid)
{
    return SelectIds(Sql("select id from %s where firmaid = %d order by id", TableName(), firmaid));
}

std::vector<long> CAktivTabel::AllAssetIds()
{
    return SelectIds(Sql("select id from %s order by id", TableName()));
}

long CAktivTabel::CountAssets(long firmaid)
{
    return Count(Sql("select count(*) from %s where firmaid = %d", TableName(), firmaid));
}

long CAktivTabel::CountMainAssets(long firmaid)
{
    return Count(Sql("select count(*) from %s where firmaid = %d and hovedaktiv = -1", TableName(), firmaid));
}

long CAktivTabel::CountMainAssetsInCommonGroups(long firmaid)
{
    // The common groups are rows of gruppe with firmaid -1 and hovedid -1.
    return Count(Sql("select count(*) from %s where firmaid = %d and hovedaktiv = -1 and hovedgrp in "
                     "(select id from gruppe where firmaid = -1 and hovedid = -1)",
                     TableName(), firmaid));
}

std::map<long, long> CAktivTabel::MainAssetCountPerCompany()
{
    std::map<long, long> antal;
    // Only companies with main assets appear in the grouping.
    if (OpenSql(Sql("select firmaid, count(*) from %s where hovedaktiv = -1 group by firmaid", TableName())) == 1) {
        while (!IsEOF()) {
            antal[static_cast<long>(DbLong(GetValue(0)))] = static_cast<long>(DbLong(GetValue(1)));
            MoveNext();
        }
    }
    Close();
    return antal;
}

bool CAktivTabel::ReadRow(long id, CAktiv& aktiv)
{
    return SelectFirst(Sql("select * from %s where id = %d", TableName(), id), aktiv);
}

bool CAktivTabel::NewestAsset(long firmaid, CAktiv& aktiv)
{
    // The newest asset is the one with the highest id.
    return SelectFirst(Sql("select * from %s where firmaid = %d order by id desc", TableName(), firmaid), aktiv);
}

bool CAktivTabel::NewestSubAsset(long firmaid, const CDato& koebt, CAktiv& aktiv)
{
    return SelectFirst(Sql("select * from %s where firmaid = %d and hovedaktiv = 0 and koebt = %s order by id desc",
                           TableName(), firmaid, DatoLiteral(koebt)),
                       aktiv);
}

bool CAktivTabel::SetGroups(long id, int hovedgrp, int undergrp)
{
    // Exactly 1 must come back; contrast DetachGroup, which takes anything but -1.
    return ExecuteSql(Sql("update %s set hovedgrp = %d, undergrp = %d where id = %d", TableName(), hovedgrp, undergrp,
                          id)) == 1;
}

bool CAktivTabel::DeleteSubAsset(long id)
{
    // Returning before Commit leaves both deletions uncommitted.
    DbTransaction tx(m_session.Db());
    if (ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) != 1)
        return false;
    if (m_afskriv.ExecuteSql(Sql("delete from %s where aktivid = %d", m_afskriv.TableName(), id)) != 1)
        return false;
    return tx.Commit();
}
