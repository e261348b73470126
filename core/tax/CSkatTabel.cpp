#include "tax/CSkatTabel.h"

const TabelLayout& CSkatTabel::Layout() const
{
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
    return ReadRows<CSkatAar>(Sql("select * from %s where aktivid = %d order by aar", TableName(), aktivId),
                              [&](CSkatAar& s) { ReadCurrent(s); });
}

std::vector<long> CSkatTabel::AktiverMedAar()
{
    return ReadRows<long>(Sql("select distinct aktivid from %s", TableName()),
                          [&](long& id) { id = static_cast<long>(DbLong(GetValue(0))); });
}

bool CSkatTabel::ReadYear(long aktivId, int aar, CSkatAar& skatAar)
{
    bool fundet = false;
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
    return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
}
