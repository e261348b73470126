#include "companies/CGruppeTabel.h"

#include <ctime>
#include <random>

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

CGruppeTabel::CGruppeTabel(CDbSession& session) : CTabel(session)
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
    DbTransaction tx(m_session.Db());
    if (CTabel::CreateTable() == -1)
        return -1;
    for (const Default& d : defaults) {
        CGruppe g;
        g.navn = d.navn;
        g.type = d.type;
        g.levetid = d.levetid;
        g.pct = d.pct;
        Save(g, true);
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
    return ReadById(id, [&] { ReadRow(g); });
}

bool CGruppeTabel::Save(const CGruppe& g, bool isNew)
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

std::vector<CGruppe> CGruppeTabel::AllSubgroups(long hovedid)
{
    return Query(Sql("select * from %s where hovedid = %d order by navn collate DANSK", TableName(), hovedid));
}

bool CGruppeTabel::UsesOwnGroups(long firmaid)
{
    return Count(Sql("select count(*) from %s where firmaid = %d", TableName(), firmaid)) > 0;
}

long CGruppeTabel::ScopeFor(long firmaid)
{
    return firmaid != -1 && UsesOwnGroups(firmaid) ? firmaid : -1;
}

long CGruppeTabel::InsertGroup(long scope, long type, long hovedid)
{
    static std::mt19937 random(static_cast<unsigned>(std::time(nullptr)));
    const std::string tempName = "txt" + std::to_string(random() % 1000000000u);

    DbTransaction tx(m_session.Db());
    CGruppe temp;
    temp.navn = tempName;
    temp.type = type;
    temp.firmaid = scope;
    temp.hovedid = hovedid;
    if (!Save(temp, true))
        return -1;

    long newId = -1;
    const std::string sql = hovedid == -1
                                ? Sql("select * from %s order by id desc", TableName())
                                : Sql("select * from %s where hovedid = %d order by id desc", TableName(), hovedid);
    if (OpenSql(sql) == 1) {
        while (!IsEOF()) {
            if (DbText(GetValue("navn")) == tempName) {
                newId = static_cast<long>(DbLong(GetValue("id")));
                break;
            }
            MoveNext();
        }
    }
    Close();
    if (newId == -1) {
        tx.Commit();
        return -1;
    }
    CGruppe g;
    g.id = newId;
    g.navn = hovedid == -1 ? "Ny hovedgruppe" : "Ny undergruppe";
    g.firmaid = scope;
    g.hovedid = hovedid;
    g.type = type;
    Save(g, false);
    tx.Commit();
    return newId;
}

bool CGruppeTabel::DeleteGroup(long id)
{
    DbTransaction tx(m_session.Db());
    // The group stays when its subgroups could not be removed.
    if (ExecuteSql(Sql("delete from %s where hovedid = %d", TableName(), id)) == -1) {
        tx.Commit();
        return false;
    }
    bool ok = ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
    return tx.Commit() && ok;
}

bool CGruppeTabel::DeleteSubgroup(long id)
{
    DbTransaction tx(m_session.Db());
    bool ok = ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1;
    return tx.Commit() && ok;
}
