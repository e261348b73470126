/*
 * Maps CSkatAar to the "skat" table and adds lookups by asset. Plain reads and Save go through the
 * CTabel helpers. SaveSomIndlaest and DeleteNyesteSomIndlaest put their whole check into one SQL
 * statement and run it inside Taelt. Taelt records a version of the asset's years through
 * CAendringTabel and turns the statement's result into the codes 1 (stored), 0 (refused) and -1
 * (failed).
 */
#include "tax/CSkatTabel.h"

const TabelLayout& CSkatTabel::Layout() const
{
    // The layout is static and built on the first call; its columns match the fields that
    // ReadCurrent reads and Save writes.
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"aktivid", FeltType::Long, 4, kAttrFixed},
                                     {"aar", FeltType::Integer, 2, kAttrFixed},
                                     {"primo", FeltType::Double, 8, kAttrFixed},
                                     {"op", FeltType::Double, 8, kAttrFixed},
                                     {"til", FeltType::Double, 8, kAttrFixed},
                                     {"pct", FeltType::Double, 8, kAttrFixed},
                                     {"afskriv", FeltType::Double, 8, kAttrFixed},
                                     {"ultimo", FeltType::Double, 8, kAttrFixed}},
                                    {{"id", {"id"}, true, true}, {"aktivid", {"aktivid"}}}};
    return layout;
}

void CSkatTabel::ReadCurrent(CSkatAar& s)
{
    s.id = static_cast<long>(DbLong(GetValue("id")));
    s.aktivid = static_cast<long>(DbLong(GetValue("aktivid")));
    // aar is a 2-byte integer column, read through DbLong and narrowed.
    s.aar = static_cast<int>(DbLong(GetValue("aar")));
    s.primo = DbDouble(GetValue("primo"));
    s.op = DbDouble(GetValue("op"));
    s.til = DbDouble(GetValue("til"));
    s.pct = DbDouble(GetValue("pct"));
    s.afskriv = DbDouble(GetValue("afskriv"));
    s.ultimo = DbDouble(GetValue("ultimo"));
}

bool CSkatTabel::Read(long id, CSkatAar& s)
{
    return ReadById(id, [&] { ReadCurrent(s); });
}

bool CSkatTabel::Save(const CSkatAar& s, bool isNew)
{
    // id is not among the written fields; SaveRecord receives it separately.
    auto fields = [&] {
        SetValue("aktivid", FraLong(s.aktivid));
        SetValue("aar", FraLong(s.aar));
        SetValue("primo", FraDouble(s.primo));
        SetValue("op", FraDouble(s.op));
        SetValue("til", FraDouble(s.til));
        SetValue("pct", FraDouble(s.pct));
        SetValue("afskriv", FraDouble(s.afskriv));
        SetValue("ultimo", FraDouble(s.ultimo));
    };
    // An update of a row that can no longer be read becomes an insert.
    if (!isNew) {
        CSkatAar existing;
        if (!Read(s.id, existing))
            isNew = true;
    }
    return SaveRecord(s.id, isNew, fields);
}

bool CSkatTabel::SeekAktiv(long aktivId)
{
    return Seek("aktivid", {FraLong(aktivId)});
}

std::vector<CSkatAar> CSkatTabel::LoadForAktiv(long aktivId)
{
    // Ordering by aar gives oldest first, which CSkatSide relies on when it treats the last id as
    // the newest year.
    return ReadRows<CSkatAar>(Sql("select * from %s where aktivid = %d order by aar", TableName(), aktivId),
                              [&](CSkatAar& s) { ReadCurrent(s); });
}

std::vector<long> CSkatTabel::AktiverMedAar()
{
    return ReadRows<long>(Sql("select distinct aktivid from %s order by aktivid", TableName()),
                          [&](long& id) { id = static_cast<long>(DbLong(GetValue(0))); });
}

bool CSkatTabel::ReadYear(long aktivId, int aar, CSkatAar& skatAar)
{
    bool fundet = false;
    // Only the first matching row is read, and Close runs whether or not a row was found.
    if (OpenSql(Sql("select * from %s where aktivid = %d and aar = %d", TableName(), aktivId, aar)) == 1 &&
        HasRecords()) {
        ReadCurrent(skatAar);
        fundet = true;
    }
    Close();
    return fundet;
}

bool CSkatTabel::Delete(long id)
{
    // A 1 from ExecuteSql reports that the statement ran; unlike the conditional methods below, no
    // row count is checked.
    return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
}

CRaekkeVersion CSkatTabel::SidsteAendring(long aktivId)
{
    return m_versioner.Laes(VersionsPost::Skat, aktivId);
}

int CSkatTabel::Taelt(long aktivId, const std::function<int()>& skriv)
{
    // The asset's company is looked up for the version record; it stays -1 when the asset is not
    // found.
    long firmaid = -1;
    if (OpenSql(Sql("select firmaid from aktiv where id = %d", aktivId)) == 1 && !IsEOF())
        firmaid = static_cast<long>(DbLong(GetValue(0)));
    Close();
    // The version read before the write goes to m_versioner.Gem together with the write; the
    // lambda returns true to Gem only when a row actually changed.
    std::int64_t version = m_versioner.Laes(VersionsPost::Skat, aktivId).version;
    int udfald = -1;
    const bool gemt = m_versioner.Gem(VersionsPost::Skat, aktivId, firmaid, version, false, false, "Skatteårene", [&] {
        udfald = skriv();
        return udfald == 1;
    });
    // The write succeeded but the version was not stored: SidsteKonflikt separates a version
    // conflict, returned as 0, from a failure, returned as -1. For example, udfald 1 with gemt
    // false and a conflict gives 0.
    if (udfald == 1 && !gemt)
        return m_versioner.SidsteKonflikt() ? 0 : -1;
    return udfald;
}

int CSkatTabel::SaveSomIndlaest(const CSkatAar& indlaest, const CSkatAar& ny)
{
    // The not-exists clause also leaves the row alone when the asset has gained a later year. For
    // example, with row year 2023 and a new 2024 row from another program, nothing matches and the
    // result is 0.
    return Taelt(indlaest.aktivid, [&] {
    // The row's values as read are part of the condition: a row another
    // program changed or deleted meanwhile is left alone, never written back.
    const int rc = ExecuteSql(
        Sql("update %s set aktivid = ?, aar = ?, primo = ?, op = ?, til = ?, pct = ?, afskriv = ?, ultimo = ? "
            "where id = ? and aktivid = ? and aar = ? and primo = ? and op = ? and til = ? and pct = ? and "
            "afskriv = ? and ultimo = ? and not exists (select 1 from %s as n where n.aktivid = ? and n.aar > ?)",
            TableName(), TableName()),
        {FraLong(ny.aktivid), FraLong(ny.aar), FraDouble(ny.primo), FraDouble(ny.op), FraDouble(ny.til),
         FraDouble(ny.pct), FraDouble(ny.afskriv), FraDouble(ny.ultimo), FraLong(indlaest.id),
         FraLong(indlaest.aktivid), FraLong(indlaest.aar), FraDouble(indlaest.primo), FraDouble(indlaest.op),
         FraDouble(indlaest.til), FraDouble(indlaest.pct), FraDouble(indlaest.afskriv), FraDouble(indlaest.ultimo),
         FraLong(indlaest.aktivid), FraLong(indlaest.aar)});
    if (rc != 1)
        return -1;
    // One changed row means stored; zero means a condition failed, which is a refusal and not an
    // error.
    return m_session.Db().Changes() == 1 ? 1 : 0;
    });
}

int CSkatTabel::DeleteNyesteSomIndlaest(long id, long aktivId)
{
    // If the row with this id has vanished, the inner select yields null and the not-exists holds,
    // but id = ? matches nothing, so Changes() is 0 and the result is 0.
    return Taelt(aktivId, [&] {
        const int rc =
            ExecuteSql(Sql("delete from %s where id = ? and aktivid = ? and not exists (select 1 from %s as n "
                           "where n.aktivid = ? and n.aar > (select aar from %s where id = ?))",
                           TableName(), TableName(), TableName()),
                       {FraLong(id), FraLong(aktivId), FraLong(aktivId), FraLong(id)});
        if (rc != 1)
            return -1;
        return m_session.Db().Changes() == 1 ? 1 : 0;
    });
}
