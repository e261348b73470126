#include "assets/CAktionTabel.h"

#include <algorithm>

const TabelLayout& CAktionTabel::Layout() const
{
    static const TabelLayout layout{
        {{"id", FeltType::Long, 4, kAttrAutoIncr},
         {"aktivid", FeltType::Long, 4, kAttrFixed},
         {"type", FeltType::Long, 4, kAttrFixed},
         {"tid", FeltType::Date, 8, kAttrFixed},
         {"beloeb", FeltType::Double, 8, kAttrFixed},
         {"refid", FeltType::Long, 4, kAttrFixed},
         {"bIndgaar", FeltType::Boolean, 1, kAttrFixed},
         {"bBevarLevetid", FeltType::Boolean, 1, kAttrFixed}},
        {{"id", {"id"}, true, true}, {"aktivid", {"aktivid"}}, {"refid", {"refid"}}}};
    return layout;
}

void CAktionTabel::ReadRow(CAktion& a)
{
    a.id = static_cast<long>(DbLong(GetValue("id")));
    a.aktivid = static_cast<long>(DbLong(GetValue("aktivid")));
    a.type = static_cast<long>(DbLong(GetValue("type")));
    a.tid = DbDato(GetValue("tid"));
    a.beloeb = DbDouble(GetValue("beloeb"));
    a.refid = static_cast<long>(DbLong(GetValue("refid")));
    a.bIndgaar = DbBool(GetValue("bIndgaar"));
    a.bBevarLevetid = DbBool(GetValue("bBevarLevetid"));
}

bool CAktionTabel::WriteRow(const CAktion& a, bool isNew)
{
    return SaveRecord(a.id, isNew, [&] {
        SetValue("aktivid", FraLong(a.aktivid));
        SetValue("type", FraLong(a.type));
        SetValue("tid", FraDato(a.tid));
        SetValue("beloeb", FraDouble(a.beloeb));
        SetValue("refid", FraLong(a.refid));
        SetValue("bIndgaar", FraBool(a.bIndgaar));
        SetValue("bBevarLevetid", FraBool(a.bBevarLevetid));
    });
}

bool CAktionTabel::SeekAktiv(long aktivId)
{
    if (aktivId == -1)
        return false;
    return Seek("aktivid", {FraLong(aktivId)});
}

bool CAktionTabel::SeekRef(long refId)
{
    if (refId == -1)
        return false;
    return Seek("refid", {FraLong(refId)});
}

std::vector<CAktion> CAktionTabel::LoadForAktiv(long aktivId)
{
    return LoadFor({aktivId});
}

std::vector<CAktion> CAktionTabel::LoadFor(const std::vector<long>& aktivIds)
{
    // The columns are found by name once for the selection, then read by position.
    std::vector<int> p;
    std::vector<DbValue> tider;
    std::vector<CAktion> aktioner = ReadRows<CAktion>(
        Sql("select * from %s where aktivid in (%s) order by aktivid, id", TableName(), Pladser(aktivIds.size())),
        [&](CAktion& a) {
            if (p.empty())
                p = KolonnePladser({"id", "aktivid", "type", "tid", "beloeb", "refid", "bIndgaar", "bBevarLevetid"});
            a.id = static_cast<long>(DbLong(GetValue(p[0])));
            a.aktivid = static_cast<long>(DbLong(GetValue(p[1])));
            a.type = static_cast<long>(DbLong(GetValue(p[2])));
            a.tid = DbDato(GetValue(p[3]));
            a.beloeb = DbDouble(GetValue(p[4]));
            a.refid = static_cast<long>(DbLong(GetValue(p[5])));
            a.bIndgaar = DbBool(GetValue(p[6]));
            a.bBevarLevetid = DbBool(GetValue(p[7]));
            tider.push_back(GetValue(p[3]));
        },
        Ider(aktivIds));
    // An asset's actions by date as stored, those of one date in the order they
    // were entered (the id says so): the database's own order of the stored
    // dates, sorted here, where an asset's few actions cost nothing to sort.
    std::vector<size_t> orden(aktioner.size());
    for (size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    const bool server = Session().ErServer();
    std::stable_sort(orden.begin(), orden.end(), [&](size_t x, size_t y) {
        if (aktioner[x].aktivid != aktioner[y].aktivid)
            return aktioner[x].aktivid < aktioner[y].aktivid;
        return DbOrden(tider[x], tider[y], server) < 0;
    });
    std::vector<CAktion> ud;
    ud.reserve(aktioner.size());
    for (size_t i : orden)
        ud.push_back(aktioner[i]);
    return ud;
}

bool CAktionTabel::NewestForRef(long aktivId, long refId, CAktion& aktion)
{
    bool fundet = false;
    if (OpenSql(Sql("select * from %s where aktivid = %d and refid = %d order by id desc", TableName(), aktivId,
                    refId)) == 1 &&
        HasRecords()) {
        ReadRow(aktion);
        fundet = true;
    }
    Close();
    return fundet;
}

bool CAktionTabel::Delete(long id)
{
    return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
}
