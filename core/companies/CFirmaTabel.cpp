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
    return ReadById(id, [&] { ReadRow(firma); });
}

bool CFirmaTabel::Save(const CFirma& firma, bool isNew)
{
    return SaveRecord(firma.id, isNew, [&] {
        SetValue("navn", FraTekst(firma.navn));
        SetValue("regnskabsmd", FraLong(firma.regnskabsmd));
        SetValue("txt", FraTekst(firma.txt));
    });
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
    return ExecuteSql(Sql("delete from %s where id = %d", TableName(), id));
}

long CFirmaTabel::CreateNew()
{
    CFirma ny;
    ny.navn = "Nyt firma";
    ny.regnskabsmd = 0;
    if (!Save(ny, true))
        return -1;
    CFirma newest;
    return Newest(newest) ? newest.id : -1;
}
