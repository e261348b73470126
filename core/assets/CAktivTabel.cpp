#include "assets/CAktivTabel.h"

#include <algorithm>
#include <map>

CAktivTabel::CAktivTabel(CDbSession& session)
    : CTabel(session), m_aktioner(session), m_afskriv(session), m_tidl(session)
{
    // Databases from before the straks field get it here; a failure is ignored.
    if (OpenTableDef() == 1 && !DefFields().empty()) {
        if (!DefHasField("straks"))
            AppendField({"straks", FeltType::Boolean, 1, kAttrFixed});
        session.Db().Exec("CREATE INDEX IF NOT EXISTS \"aktiv_firmaid_nr\" ON \"aktiv\" (\"firmaid\", \"nr\")");
    }
    Close();
}

const TabelLayout& CAktivTabel::Layout() const
{
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"firmaid", FeltType::Long, 4, kAttrFixed},
                                     {"hovedaktiv", FeltType::Boolean, 1, kAttrFixed},
                                     {"koebt", FeltType::Date, 8, kAttrFixed},
                                     {"solgt", FeltType::Date, 8, kAttrFixed},
                                     {"fkoebt", FeltType::Double, 8, kAttrFixed},
                                     {"fsolgt", FeltType::Double, 8, kAttrFixed},
                                     {"ftab", FeltType::Double, 8, kAttrFixed},
                                     {"navn", FeltType::Text, 255, kAttrVariable},
                                     {"nr", FeltType::Long, 4, kAttrVariable},
                                     {"bemaerk", FeltType::Memo, 0, kAttrVariable},
                                     {"filnavn", FeltType::Text, 255, kAttrVariable},
                                     {"scrap", FeltType::Double, 8, kAttrFixed},
                                     {"ejafskriv", FeltType::Double, 8, kAttrFixed},
                                     {"bilag", FeltType::Text, 70, kAttrVariable},
                                     {"solgttil", FeltType::Text, 255, kAttrVariable},
                                     {"koebtaf", FeltType::Text, 255, kAttrVariable},
                                     {"metode", FeltType::Integer, 2, kAttrFixed},
                                     {"princip", FeltType::Integer, 2, kAttrFixed},
                                     {"levetid", FeltType::Double, 8, kAttrFixed},
                                     {"kategori", FeltType::Integer, 2, kAttrFixed},
                                     {"hovedgrp", FeltType::Integer, 2, kAttrFixed},
                                     {"undergrp", FeltType::Integer, 2, kAttrFixed},
                                     {"moms", FeltType::Boolean, 1, kAttrFixed},
                                     {"straks", FeltType::Boolean, 1, kAttrFixed}},
                                    {{"id", {"id"}, true, true},
                                     {"firmaid", {"firmaid"}},
                                     // Not needed by any query's meaning: it lets the next asset
                                     // number be found without reading every asset of the company.
                                     {"firmaid_nr", {"firmaid", "nr"}}}};
    return layout;
}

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

bool CAktivTabel::Load(long id, CAktiv& aktiv)
{
    if (!ReadById(id, [&] { ReadFields(aktiv); }))
        return false;
    aktiv.aktioner = m_aktioner.LoadForAktiv(id);
    aktiv.linjer = m_afskriv.LoadForAktiv(id);
    aktiv.tidlAfskriv = m_tidl.LoadForAktiv(id);
    return true;
}

bool CAktivTabel::Store(CAktiv& aktiv, bool isNew)
{
    SqliteTransaction tx(m_session.Db());
    if (isNew && aktiv.hovedaktiv) {
        aktiv.koebt = m_session.Clock().Idag();
        long maxNr = 0;
        if (OpenSql(Sql("select max(nr) from %s where firmaid = %d", TableName(), aktiv.firmaid)) == 1 &&
            HasRecords())
            maxNr = static_cast<long>(DbLong(GetValue(0)));
        Close();
        aktiv.nr = maxNr + 1;
    }
    if (!SaveRecord(aktiv.id, isNew, [&] { SetFields(aktiv); }))
        return false;
    if (isNew)
        aktiv.id = static_cast<long>(LastNewId());

    StoreAktioner(aktiv);
    m_afskriv.StoreSchedule(aktiv.id, aktiv.linjer);
    return tx.Commit();
}

void CAktivTabel::StoreAktioner(CAktiv& aktiv)
{
    const std::vector<CAktion> stored =
        m_aktioner.ReadRows<CAktion>(Sql("select * from %s where aktivid = %d", m_aktioner.TableName(), aktiv.id),
                                     [&](CAktion& a) { m_aktioner.ReadRow(a); });

    for (const CAktion& s : stored) {
        auto it = std::find_if(aktiv.aktioner.begin(), aktiv.aktioner.end(),
                               [&](const CAktion& a) { return a.id == s.id; });
        if (it == aktiv.aktioner.end())
            m_aktioner.ExecuteSql(Sql("delete from %s where id = %d", m_aktioner.TableName(), s.id));
        else if (*it != s)
            m_aktioner.WriteRow(*it, false);
    }
    bool inserted = false;
    for (CAktion& a : aktiv.aktioner) {
        if (a.id != -1)
            continue;
        a.aktivid = aktiv.id;
        inserted = m_aktioner.WriteRow(a, true) || inserted;
    }
    if (inserted)
        aktiv.aktioner = m_aktioner.LoadForAktiv(aktiv.id);
}

bool CAktivTabel::DeleteAktiv(long id)
{
    std::vector<long> ids{id};
    if (m_aktioner.OpenSql(
            Sql("select * from %s where aktivid = %d and refid <> -1", m_aktioner.TableName(), id)) == 1) {
        while (!m_aktioner.IsEOF()) {
            ids.push_back(static_cast<long>(DbLong(m_aktioner.GetValue("refid"))));
            m_aktioner.MoveNext();
        }
    }
    m_aktioner.Close();

    SqliteTransaction tx(m_session.Db());
    bool ok = true;
    for (size_t i = 0; i < ids.size(); ++i) {
        ok = m_afskriv.ExecuteSql(Sql("delete from %s where aktivid = %d", m_afskriv.TableName(), ids[i])) == 1 && ok;
        if (i == 0) {
            ok = m_aktioner.ExecuteSql(Sql("delete from %s where aktivid = %d", m_aktioner.TableName(), ids[i])) == 1 &&
                 ok;
            ok = m_tidl.ExecuteSql(Sql("delete from %s where aktivid = %d", m_tidl.TableName(), ids[i])) == 1 && ok;
        }
        ok = ExecuteSql(Sql("delete from %s where id = %d", TableName(), ids[i])) == 1 && ok;
    }
    // Half a deletion would leave orphaned schedules behind; all or nothing.
    if (!ok) {
        tx.Rollback();
        return false;
    }
    return tx.Commit();
}

bool CAktivTabel::SeekId(long id)
{
    if (OpenTable() == -1)
        return false;
    return Seek("id", {FraLong(id)});
}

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
        auto later = std::find_if(whole.linjer.begin(), whole.linjer.end(), [&](const CAfskrivLinje& w) {
            return w.aar * 12 + w.md > l.aar * 12 + l.md;
        });
        whole.linjer.insert(later, l);
    }
    if (!sub.aktioner.empty())
        whole.aktioner = sub.aktioner;
}

bool CAktivTabel::DetachGroup(long hovedgrp)
{
    return ExecuteSql(Sql("update %s set hovedgrp = -1, undergrp = -1 where hovedgrp = %d", TableName(), hovedgrp)) != -1;
}

bool CAktivTabel::DetachSubgroup(long undergrp)
{
    return ExecuteSql(Sql("update %s set undergrp = -1 where undergrp = %d", TableName(), undergrp)) != -1;
}
