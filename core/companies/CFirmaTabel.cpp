#include "companies/CFirmaTabel.h"

const TabelLayout& CFirmaTabel::Layout() const
{
    static const TabelLayout layout{
        {{"id", FeltType::Long, 4, kAttrAutoIncr},
         {"navn", FeltType::Text, 70, kAttrVariable},
         {"regnskabsmd", FeltType::Integer, 2, kAttrFixed},
         {"txt", FeltType::Memo, 0, kAttrVariable}},
        {{"id", {"id"}, true, true}}};
    return layout;
}

void CFirmaTabel::ReadRow(CFirma& firma)
{
    firma.id = static_cast<long>(DbLong(GetValue("id")));
    firma.navn = DbText(GetValue("navn"));
    firma.regnskabsmd = static_cast<int>(DbLong(GetValue("regnskabsmd")));
    firma.txt = DbText(GetValue("txt"));
}

bool CFirmaTabel::Read(long id, CFirma& firma)
{
    // The version before the row: a store in between shows as newer later.
    firma.version = m_versioner.Laes(VersionsPost::Firma, id).version;
    return ReadById(id, [&] { ReadRow(firma); });
}

bool CFirmaTabel::Save(CFirma& firma, bool isNew)
{
    long id = firma.id;
    std::int64_t version = firma.version;
    const bool ok = m_versioner.Gem(VersionsPost::Firma, id, id, version, isNew, false, "Firmaet", [&] {
        if (!SaveRecord(firma.id, isNew, [&] {
                SetValue("navn", FraTekst(firma.navn));
                SetValue("regnskabsmd", FraLong(firma.regnskabsmd));
                SetValue("txt", FraTekst(firma.txt));
            }))
            return false;
        if (isNew)
            id = static_cast<long>(LastNewId());
        return true;
    });
    if (ok) {
        firma.id = id;
        firma.version = version;
    }
    return ok;
}

std::vector<CFirma> CFirmaTabel::List()
{
    return ReadRows<CFirma>(Sql("select * from %s order by navn collate DANSK", TableName()),
                            [&](CFirma& f) { ReadRow(f); });
}

bool CFirmaTabel::Newest(CFirma& firma)
{
    bool found = false;
    if (OpenSql(Sql("select * from %s order by id desc", TableName())) == 1 && !IsEOF()) {
        ReadRow(firma);
        found = true;
    }
    Close();
    return found;
}

long CFirmaTabel::CountAll()
{
    return Count(Sql("select count(*) from %s", TableName()));
}

int CFirmaTabel::Delete(long id)
{
    // Counted from the version stored now: the deletion was chosen from the
    // list after a question, and open windows learn the company is gone.
    std::int64_t version = m_versioner.Laes(VersionsPost::Firma, id).version;
    return m_versioner.Gem(VersionsPost::Firma, id, id, version, false, true, "Firmaet",
                           [&] { return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id)) == 1; })
               ? 1
               : -1;
}

long CFirmaTabel::CreateNew()
{
    CFirma ny;
    ny.navn = "Nyt firma";
    ny.regnskabsmd = 0;
    // Its own id, not the newest row's: another user may add one at the same time.
    return Save(ny, true) ? ny.id : -1;
}
