/*
 * Stores account numbers per company, group and kind, with firmaid -1 rows as the common fallback.
 * Lookup takes the company's row, else the common one, and records where it came from. SaveAccount
 * takes that record back and rechecks it inside a version-counted store keyed by the company.
 * SkrivKonto then chooses between delete, insert and update. ApplyToAll writes for all companies
 * at once, and Normalize shapes each entered number first.
 */
#include "companies/CGruppekontoTabel.h"

const TabelLayout& CGruppekontoTabel::Layout() const
{
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"firmaid", FeltType::Long, 4, kAttrFixed},
                                     {"gruppeid", FeltType::Long, 4, kAttrFixed},
                                     {"type", FeltType::Long, 4, kAttrFixed},
                                     {"knt", FeltType::Text, 10, kAttrVariable}},
                                    {{"id", {"id"}, true, true}, {"firmagrp", {"firmaid", "gruppeid"}}}};
    return layout;
}

void CGruppekontoTabel::ReadRow(CGruppekonto& k)
{
    k.id = static_cast<long>(DbLong(GetValue("id")));
    k.firmaid = static_cast<long>(DbLong(GetValue("firmaid")));
    k.gruppeid = static_cast<long>(DbLong(GetValue("gruppeid")));
    k.type = static_cast<long>(DbLong(GetValue("type")));
    k.knt = DbText(GetValue("knt"));
}

bool CGruppekontoTabel::Save(const CGruppekonto& k, bool isNew)
{
    return SaveRecord(k.id, isNew, [&] {
        SetValue("firmaid", FraLong(k.firmaid));
        SetValue("gruppeid", FraLong(k.gruppeid));
        SetValue("type", FraLong(k.type));
        SetValue("knt", FraTekst(k.knt));
    });
}

bool CGruppekontoTabel::Read(long firmaid, long gruppeid, long type, CGruppekonto& k)
{
    bool found = false;
    // When there are duplicates, the lowest id wins, so the result does not depend on storage
    // order.
    if (OpenSql(Sql("select * from %s where firmaid = %d and gruppeid = %d and type = %d order by id", TableName(),
                    firmaid, gruppeid, type)) == 1 &&
        !IsEOF()) {
        ReadRow(k);
        found = true;
    }
    Close();
    return found;
}

bool CGruppekontoTabel::SeekFirmaGrp(long firmaid, long gruppeid)
{
    if (OpenTable() == -1)
        return false;
    return Seek("firmagrp", {FraLong(firmaid), FraLong(gruppeid)});
}

// With firmaid -1 only the common row is read, and it counts as own because the common scope is
// the one being edited. When nothing is found, knt stays empty, rowId -1 and egen false.
CKontoOpslag CGruppekontoTabel::Lookup(long firmaid, long gruppeid, long type)
{
    CKontoOpslag opslag;
    CGruppekonto k;
    if (firmaid != -1 && Read(firmaid, gruppeid, type, k)) {
        opslag.knt = k.knt;
        opslag.rowId = k.id;
        opslag.egen = true;
    } else if (Read(-1, gruppeid, type, k)) {
        opslag.knt = k.knt;
        opslag.rowId = k.id;
        opslag.egen = firmaid == -1;
    }
    return opslag;
}

std::string CGruppekontoTabel::Normalize(const std::string& text)
{
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return "";
    size_t e = text.find_last_not_of(' ');
    std::string t = text.substr(b, e - b + 1);
    // Cut at 10 characters, not bytes, so a Danish letter is never split.
    size_t chars = 0, i = 0;
    while (i < t.size() && chars < 10) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        // The step comes from the lead byte alone; the min below stops a lead byte that claims
        // more bytes than remain from reaching past the end. Example: "  1234567890AB " becomes
        // "1234567890".
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        ++chars;
    }
    return t.substr(0, std::min(i, t.size()));
}

bool CGruppekontoTabel::SaveAccount(long firmaid, long gruppeid, long type, const CKontoOpslag& loaded,
                                    const std::string& entered)
{
    m_konflikt.reset();
    const std::string value = Normalize(entered);
    // The comparison is made after normalizing, so added spaces alone count as unchanged and touch
    // no version.
    if (value == loaded.knt)
        return true;
    // One version covers all of a company's account numbers, not each row.
    std::int64_t version = m_versioner.Laes(VersionsPost::Konto, firmaid).version;
    bool andenKom = false;
    const bool ok =
        m_versioner.Gem(VersionsPost::Konto, firmaid, firmaid, version, false, false, "Kontonummeret", [&] {
            // Stored over only as it was loaded: another user's number is not
            // overwritten unseen.
            const CKontoOpslag nu = Lookup(firmaid, gruppeid, type);
            if (nu.knt != loaded.knt || nu.egen != loaded.egen) {
                andenKom = true;
                return false;
            }
            return SkrivKonto(firmaid, gruppeid, type, loaded, value);
        });
    // A changed number found inside the callback is reported from the version record read now, and
    // the session is told. Any other refused store keeps Gem's own conflict.
    if (andenKom) {
        m_konflikt = m_versioner.Laes(VersionsPost::Konto, firmaid);
        m_session.NoterKonflikt(KonfliktTekst("Kontonummeret", *m_konflikt));
    } else if (!ok) {
        m_konflikt = m_versioner.SidsteKonflikt();
    }
    return ok;
}

bool CGruppekontoTabel::SkrivKonto(long firmaid, long gruppeid, long type, const CKontoOpslag& loaded,
                                   const std::string& value)
{
    // Clearing a number seen through the common row writes nothing and returns true, so the
    // company keeps seeing the common number.
    if (value.empty()) {
        // An account shown from the common row stays for the other companies.
        if (loaded.egen || firmaid == -1)
            return ExecuteSql(Sql("delete from %s where firmaid = %d and gruppeid = %d and type = %d", TableName(),
                                  firmaid, gruppeid, type)) == 1;
        return true;
    }
    CGruppekonto k;
    k.firmaid = firmaid;
    k.gruppeid = gruppeid;
    k.type = type;
    k.knt = value;
    // A number shown from the common row becomes the company's own row; the
    // common row stays as the other companies see it.
    if (loaded.knt.empty() || (!loaded.egen && firmaid != -1))
        return Save(k, true);
    // In the remaining case the loaded row itself is being edited (the company's own row, or the
    // common row in scope -1), and it is updated in place by its id.
    k.id = loaded.rowId;
    return Save(k, false);
}

bool CGruppekontoTabel::ApplyToAll(long gruppeid, long type, KontoAlleValg valg, const std::string& entered,
                                   const std::string& loaded)
{
    const std::string value = Normalize(entered);
    CGruppekonto common;
    common.firmaid = -1;
    common.gruppeid = gruppeid;
    common.type = type;
    common.knt = value;
    switch (valg) {
    // Removes the number from every scope, company rows included, then adds one common row, all in
    // one transaction. An empty value leaves no row at all.
    case KontoAlleValg::Uanset: {
        DbTransaction tx(m_session.Db());
        if (ExecuteSql(Sql("delete from %s where gruppeid = %d and type = %d", TableName(), gruppeid, type)) == -1)
            return false;
        if (!value.empty() && !Save(common, true))
            return false;
        return tx.Commit();
    }
    // Adds only a common row, which Lookup's fallback shows to companies that have no row of their
    // own. An empty value does nothing.
    case KontoAlleValg::HvorTom:
        return value.empty() || Save(common, true);
    // Rewrites every row in any scope that holds the loaded number, compared after normalizing;
    // both texts are bound as parameters.
    case KontoAlleValg::HvorLigMed:
        return ExecuteSql(Sql("update %s set knt = ? where gruppeid = %d and type = %d and knt = ?", TableName(),
                              gruppeid, type),
                          {FraTekst(value), FraTekst(Normalize(loaded))}) == 1;
    }
    // Reached only for a valg outside the three enumerators.
    return false;
}
