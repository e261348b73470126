/*
 * Keeps groups and subgroups in one table, told apart by hovedid and scoped by firmaid. Each user
 * store or deletion runs through m_versioner.Gem, which checks and counts the group's version and
 * runs the row write or the delete as its callback. Save and SletTaelt pass copies of the id and
 * version and copy them back only on success. The constructor adds the pct field to older tables,
 * and CreateTable seeds the common default groups in one transaction.
 */
#include "companies/CGruppeTabel.h"


// Any value outside 0-2 gives an empty name.
const char* KategoriNavn(int kategori)
{
    switch (kategori) {
    case 0:
        return "Immateriel";
    case 1:
        return "Materiel";
    case 2:
        return "Finansiel";
    default:
        return "";
    }
}

// A non-empty DefFields means the table already exists. Close runs whether or not a field was
// added.
CGruppeTabel::CGruppeTabel(CDbSession& session) : CTabel(session), m_versioner(session)
{
    // Tables from before the tax percentage get the field (looked at once per
    // connection); old rows read it as 0.
    if (session.Db().FoersteGang("gruppe") && OpenTableDef() == 1 && !DefFields().empty() && !DefHasField("pct"))
        AppendField({"pct", FeltType::Double, 8, kAttrFixed});
    Close();
}

const TabelLayout& CGruppeTabel::Layout() const
{
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"firmaid", FeltType::Long, 4, kAttrFixed},
                                     {"hovedid", FeltType::Long, 4, kAttrFixed},
                                     {"type", FeltType::Long, 4, kAttrFixed},
                                     {"navn", FeltType::Text, 70, kAttrVariable},
                                     {"levetid", FeltType::Double, 8, kAttrFixed},
                                     {"pct", FeltType::Double, 8, kAttrFixed}},
                                    {{"id", {"id"}, true, true}}};
    return layout;
}

int CGruppeTabel::CreateTable()
{
    struct Default {
        const char* navn;
        long type;
        double levetid;
        double pct;
    };
    // Each entry gives a name, category, lifetime and percentage. Every row becomes a common main
    // group, because the CGruppe defaults for firmaid and hovedid are -1.
    static const Default defaults[] = {
        {"Igangværende udviklingsprojekter", 0, 0, 0},
        {"Færdiggjorte udviklingsprojekter", 0, 0, 0},
        {"Erhvervede rettigheder", 0, 0, 14.2857},
        {"Goodwill", 0, 0, 14.2857},
        {"Grunde og bygninger", 1, 0, 0},
        {"Produktionsanlæg og maskiner", 1, 5, 25},
        {"Andre anlæg, driftsmateriel og inventar", 1, 5, 25},
        {"Materielle anlægsaktiver under opførelse", 1, 5, 0},
        {"Kapitalandele i dattervirksomheder og associerede virksomheder", 2, 0, 0},
        {"Joint ventures/arbejdsfællesskaber", 2, 0, 0},
        {"Andre værdipapirer og kapitalandele", 2, 0, 0},
        {"Andre tilgodehavender", 2, 0, 0},
        {"Egne kapitalandele", 2, 0, 0},
    };
    // The table and its default rows are committed together. A failed create returns before
    // Commit.
    DbTransaction tx(m_session.Db());
    if (CTabel::CreateTable() == -1)
        return -1;
    for (const Default& d : defaults) {
        CGruppe g;
        g.navn = d.navn;
        g.type = d.type;
        g.levetid = d.levetid;
        g.pct = d.pct;
        // The table's first rows, before anybody can have loaded them: no version.
        SkrivRaekke(g, true);
    }
    return tx.Commit() ? 1 : -1;
}

void CGruppeTabel::ReadRow(CGruppe& g)
{
    g.id = static_cast<long>(DbLong(GetValue("id")));
    g.firmaid = static_cast<long>(DbLong(GetValue("firmaid")));
    g.hovedid = static_cast<long>(DbLong(GetValue("hovedid")));
    g.type = static_cast<long>(DbLong(GetValue("type")));
    g.navn = DbText(GetValue("navn"));
    g.levetid = DbDouble(GetValue("levetid"));
    g.pct = DbDouble(GetValue("pct")); // NULL in rows older than the field: 0
}

bool CGruppeTabel::Read(long id, CGruppe& g)
{
    // The version before the row: a store in between shows as newer later.
    g.version = m_versioner.Laes(VersionsPost::Gruppe, id).version;
    return ReadById(id, [&] { ReadRow(g); });
}

// Works on copies of id and version, so a refused or failed store leaves g as it was. A new row's
// id is taken from LastNewId inside the callback, right after the insert.
bool CGruppeTabel::Save(CGruppe& g, bool isNew)
{
    long id = g.id;
    std::int64_t version = g.version;
    const bool ok =
        m_versioner.Gem(VersionsPost::Gruppe, id, g.firmaid, version, isNew, false, GruppeHvad(g), [&] {
            if (!SkrivRaekke(g, isNew))
                return false;
            if (isNew)
                id = static_cast<long>(LastNewId());
            return true;
        });
    if (ok) {
        g.id = id;
        g.version = version;
    }
    return ok;
}

// Writes every field except id; for an existing row, g.id selects the record. Save calls this
// inside a version check, and CreateTable calls it without one.
bool CGruppeTabel::SkrivRaekke(const CGruppe& g, bool isNew)
{
    return SaveRecord(g.id, isNew, [&] {
        SetValue("firmaid", FraLong(g.firmaid));
        SetValue("hovedid", FraLong(g.hovedid));
        SetValue("type", FraLong(g.type));
        SetValue("navn", FraTekst(g.navn));
        SetValue("levetid", FraDouble(g.levetid));
        SetValue("pct", FraDouble(g.pct));
    });
}

std::string GruppeHvad(const CGruppe& g)
{
    return std::string(g.hovedid == -1 ? "Gruppen" : "Undergruppen") + " \"" + g.navn + "\"";
}

// Opens the whole table and positions it through the id index. It returns false when the table
// cannot be opened, otherwise Seek's result.
bool CGruppeTabel::SeekId(long id)
{
    if (OpenTable() == -1)
        return false;
    return Seek("id", {FraLong(id)});
}

std::vector<CGruppe> CGruppeTabel::Query(const std::string& sql)
{
    return ReadRows<CGruppe>(sql, [&](CGruppe& g) { ReadRow(g); });
}

// Returns only main groups (hovedid -1) of exactly the given scope, so common groups are not mixed
// into a company's list.
std::vector<CGruppe> CGruppeTabel::Groups(long firmaid, long type)
{
    return Query(Sql("select * from %s where firmaid = %d and hovedid = -1 and type = %d order by navn collate DANSK",
                     TableName(), firmaid, type));
}

std::vector<CGruppe> CGruppeTabel::Subgroups(long hovedid, long firmaid)
{
    return Query(Sql("select * from %s where hovedid = %d and firmaid = %d order by navn collate DANSK", TableName(),
                     hovedid, firmaid));
}

std::vector<CGruppe> CGruppeTabel::AllCommonGroups()
{
    return Query(
        Sql("select * from %s where hovedid = -1 and firmaid = -1 order by type, navn collate DANSK", TableName()));
}

std::vector<CGruppe> CGruppeTabel::CompanyGroups(long firmaid)
{
    return Query(Sql("select * from %s where hovedid = -1 and firmaid = %d order by type, navn collate DANSK",
                     TableName(), firmaid));
}

// Unlike Subgroups, there is no scope filter: common subgroups and company subgroups of the group
// are both returned.
std::vector<CGruppe> CGruppeTabel::AllSubgroups(long hovedid)
{
    return Query(Sql("select * from %s where hovedid = %d order by navn collate DANSK", TableName(), hovedid));
}

// Any row counts, a subgroup included.
bool CGruppeTabel::UsesOwnGroups(long firmaid)
{
    return Count(Sql("select count(*) from %s where firmaid = %d", TableName(), firmaid)) > 0;
}

// Scope -1 is returned without a query. A company with no rows of its own sees the common groups.
long CGruppeTabel::ScopeFor(long firmaid)
{
    return firmaid != -1 && UsesOwnGroups(firmaid) ? firmaid : -1;
}

// The new group starts at version 0 and Save counts it up. g.id holds the inserted id only when
// Save succeeds.
long CGruppeTabel::InsertGroup(long scope, long type, long hovedid)
{
    CGruppe g;
    g.navn = hovedid == -1 ? "Ny hovedgruppe" : "Ny undergruppe";
    g.firmaid = scope;
    g.hovedid = hovedid;
    g.type = type;
    return Save(g, true) ? g.id : -1;
}

bool CGruppeTabel::DeleteGroup(long id)
{
    // The group stays when its subgroups could not be removed.
    return SletTaelt(id, [&] {
        // The && skips the group's own row when deleting its subgroups fails. Both deletes run
        // inside the version callback.
        return ExecuteSql(Sql("delete from %s where hovedid = %d", TableName(), id)) == 1 &&
               ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
    });
}

bool CGruppeTabel::DeleteSubgroup(long id)
{
    return SletTaelt(id, [&] { return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1; });
}

bool CGruppeTabel::SletTaelt(long id, const std::function<bool()>& slet)
{
    // Counted from the version stored now: the deletion was asked about, and
    // open windows learn the group is gone.
    CGruppe g;
    // Reading the row supplies the current version and the scope. When the row is gone, -1 is
    // passed and GruppeHvad names a group with an empty name. Gem gets the deletion flag set and
    // the caller's delete as its callback.
    const bool findes = Read(id, g);
    std::int64_t version = g.version;
    return m_versioner.Gem(VersionsPost::Gruppe, id, findes ? g.firmaid : -1, version, false, true, GruppeHvad(g),
                           slet);
}
