/*
 * Maps CAktion objects to the aktion table, one row per action, keyed by id and looked up by
 * asset, by sub-asset reference, or by both. Single rows go through the cursor: ReadRow to read
 * and SaveRecord to write. Batches for several assets are read straight from a statement, sorted
 * by asset, date and id, which is the same order CAktiv::IndsaetAktion keeps in memory.
 */
#include "assets/CAktionTabel.h"

const TabelLayout& CAktionTabel::Layout() const
{
    // The id index has both flags set, and the aktivid and refid indexes are the ones SeekAktiv
    // and SeekRef use.
    static const TabelLayout layout{
        {{"id", FeltType::Long, 4, kAttrAutoIncr},
         {"aktivid", FeltType::Long, 4, kAttrFixed},
         {"type", FeltType::Long, 4, kAttrFixed},
         {"tid", FeltType::Date, 8, kAttrFixed},
         {"beloeb", FeltType::Double, 8, kAttrFixed},
         {"refid", FeltType::Long, 4, kAttrFixed},
         {"bIndgaar", FeltType::Boolean, 1, kAttrFixed},
         {"bBevarLevetid", FeltType::Boolean, 1, kAttrFixed}},
        {{"id", {"id"}, true, true},
         {"aktivid", {"aktivid"}},
         {"refid", {"refid"}},
         // Not needed by any query's meaning: an asset's actions come out of
         // it in their order, every field with them, without a sort or a visit
         // to the table's own rows.
         {"aktivid_tid", {"aktivid", "tid", "id", "type", "beloeb", "refid", "bIndgaar", "bBevarLevetid"}}}};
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
    // SaveRecord gets the id and isNew, and the lambda sets every field except id.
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
    // An id of -1 never seeks and gives false.
    if (aktivId == -1)
        return false;
    return Seek("aktivid", {FraLong(aktivId)});
}

bool CAktionTabel::SeekRef(long refId)
{
    // -1 is kIngenRef, the refid of actions with no sub-asset, so it is never sought as a
    // reference.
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
    // Actions of one date keep the order they were entered in; the id says so.
    // A batch's actions are many rows of numbers: read straight from the statement.
    return ReadRowsDirekte<CAktion>(
        Sql("select * from %s where aktivid in (%s) order by aktivid, tid, id", TableName(), Pladser(aktivIds.size())),
        [](const DbStatement& st, const DbKolonner& k, CAktion& a) {
            a.id = static_cast<long>(st.ColumnLong(k.Find("id")));
            a.aktivid = static_cast<long>(st.ColumnLong(k.Find("aktivid")));
            a.type = static_cast<long>(st.ColumnLong(k.Find("type")));
            a.tid = DbDato(st.ColumnDouble(k.Find("tid")));
            a.beloeb = st.ColumnDouble(k.Find("beloeb"));
            a.refid = static_cast<long>(st.ColumnLong(k.Find("refid")));
            a.bIndgaar = st.ColumnLong(k.Find("bIndgaar")) != 0;
            a.bBevarLevetid = st.ColumnLong(k.Find("bBevarLevetid")) != 0;
        },
        Ider(aktivIds));
}

bool CAktionTabel::NewestForRef(long aktivId, long refId, CAktion& aktion)
{
    bool fundet = false;
    // With id descending, the first row is the most recently entered action for the pair. The
    // cursor is closed whether or not one was found.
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
    // True only when ExecuteSql returns 1.
    return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
}
