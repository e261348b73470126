/*
 * Maps CTidlAfskriv to the table "tidl_afskriv". Rows are read per asset, ordered by asset and
 * year. StoreForAktiv reads the stored years of one asset and writes only the difference from the
 * edited list, inside its own transaction.
 */
#include "assets/CTidlAfskrivTabel.h"

const TabelLayout& CTidlAfskrivTabel::Layout() const
{
    // Besides the auto-increment id, a second index covers aktivid and aar, the order in which
    // LoadFor reads.
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"aktivid", FeltType::Long, 4, kAttrFixed},
                                     {"aar", FeltType::Long, 4, kAttrFixed},
                                     {"afskriv", FeltType::Double, 8, kAttrFixed}},
                                    {{"id", {"id"}, true, true}, {"aktivid", {"aktivid", "aar"}}}};
    return layout;
}

void CTidlAfskrivTabel::ReadRow(CTidlAfskriv& t)
{
    t.id = static_cast<long>(DbLong(GetValue("id")));
    t.aktivid = static_cast<long>(DbLong(GetValue("aktivid")));
    t.aar = static_cast<long>(DbLong(GetValue("aar")));
    t.afskriv = DbDouble(GetValue("afskriv"));
}

bool CTidlAfskrivTabel::WriteRow(const CTidlAfskriv& t, bool isNew)
{
    // SaveRecord gets the row id and whether to insert; the lambda fills every column except id.
    return SaveRecord(t.id, isNew, [&] {
        SetValue("aktivid", FraLong(t.aktivid));
        SetValue("aar", FraLong(t.aar));
        SetValue("afskriv", FraDouble(t.afskriv));
    });
}

std::vector<CTidlAfskriv> CTidlAfskrivTabel::LoadForAktiv(long aktivId)
{
    return LoadFor({aktivId});
}

std::vector<CTidlAfskriv> CTidlAfskrivTabel::LoadFor(const std::vector<long>& aktivIds)
{
    // Pladser builds one placeholder per asset id, and the ids are passed as bound values.
    const std::vector<DbValue> ids = Ider(aktivIds);
    return ReadRows<CTidlAfskriv>(
        Sql("select * from %s where aktivid in (%s) order by aktivid, aar", TableName(), Pladser(ids.size())),
        [&](CTidlAfskriv& t) { ReadRow(t); }, ids);
}

bool CTidlAfskrivTabel::StoreForAktiv(long aktivId, const std::vector<CTidlAfskriv>& aarene)
{
    const std::vector<CTidlAfskriv> stored = ReadRows<CTidlAfskriv>(
        Sql("select * from %s where aktivid = %d order by aar", TableName(), aktivId), [&](CTidlAfskriv& t) { ReadRow(t); });

    DbTransaction tx(m_session.Db());
    bool ok = true;
    if (stored.empty()) {
        // Nothing is stored yet, so every year is inserted; t is a copy, so its aktivid can be set
        // to the asset.
        for (CTidlAfskriv t : aarene) {
            t.aktivid = aktivId;
            ok = WriteRow(t, true) && ok;
        }
    } else if (aarene.empty()) {
        ok = ExecuteSql(Sql("delete from %s where aktivid = %d", TableName(), aktivId)) == 1;
    } else {
        auto findYear = [](const std::vector<CTidlAfskriv>& v, long aar) -> const CTidlAfskriv* {
            for (const auto& t : v)
                if (t.aar == aar)
                    return &t;
            return nullptr;
        };
        // Stored years absent from the edited list are deleted by their row id.
        for (const auto& s : stored)
            if (!findYear(aarene, s.aar))
                ok = ExecuteSql(Sql("delete from %s where id = %d", TableName(), s.id)) == 1 && ok;
        // Years are matched by year, not by id. With stored years 2004 and 2005 and an edited list
        // of 2005 (changed) and 2006, the result is that 2004 is deleted, 2005 is rewritten over
        // its stored id and 2006 is inserted. An unchanged year is not written.
        for (CTidlAfskriv t : aarene) {
            t.aktivid = aktivId;
            const CTidlAfskriv* s = findYear(stored, t.aar);
            if (!s) {
                ok = WriteRow(t, true) && ok;
            } else if (s->afskriv != t.afskriv) {
                t.id = s->id;
                ok = WriteRow(t, false) && ok;
            }
        }
    }
    // Every step runs even after one fails, and the result is false when any step or the commit
    // failed.
    return tx.Commit() && ok;
}
