#include "voucher/CBogfKontoOpslag.h"

#include "voucher/CBogfLinie.h"
#include "assets/CAktiv.h"

const std::string& CBogfKontoOpslag::Konti::Debet(int posteringstype) const
{
    return posteringstype == CBogfLinie::kOpskrivning ? knt[kStatuskonto] : knt[kDriftskonto];
}

const std::string& CBogfKontoOpslag::Konti::Kredit(int posteringstype) const
{
    return posteringstype == CBogfLinie::kOpskrivning ? knt[kOpskrivningskonto] : knt[kStatuskonto];
}

CBogfKontoOpslag::CBogfKontoOpslag(CDbSession& session, long firmaid)
    : m_firmaid(firmaid), m_grupper(session), m_konti(session)
{
}

CBogfKontoOpslag::Konti CBogfKontoOpslag::For(const CAktiv& aktiv)
{
    Konti k;
    k.kategori = m_grupper.Kategori(aktiv);
    k.gruppe = m_grupper.Find(aktiv.hovedgrp);
    k.undergruppe = m_grupper.Find(aktiv.undergrp);
    // Account rows outlive a deleted group or subgroup; only existing ones count.
    if (k.undergruppe)
        k.knt = GruppeKonti(k.undergruppe->id);
    if (k.gruppe) {
        const std::array<std::string, 3>& gruppens = GruppeKonti(k.gruppe->id);
        for (size_t i = 0; i < k.knt.size(); ++i)
            if (k.knt[i].empty())
                k.knt[i] = gruppens[i];
    }
    return k;
}

const std::array<std::string, 3>& CBogfKontoOpslag::GruppeKonti(long gruppeid)
{
    auto it = m_gruppeKonti.find(gruppeid);
    if (it != m_gruppeKonti.end())
        return it->second;
    std::array<std::string, 3> knt;
    LaesScope(-1, gruppeid, knt);
    if (m_firmaid != -1)
        LaesScope(m_firmaid, gruppeid, knt);
    return m_gruppeKonti.emplace(gruppeid, knt).first->second;
}

void CBogfKontoOpslag::LaesScope(long scope, long gruppeid, std::array<std::string, 3>& knt)
{
    // The rows of one company and group lie together on the index; the walk stops at
    // the first row of another company or group, so another company's account never
    // slips in behind the common rows.
    if (m_konti.SeekFirmaGrp(scope, gruppeid)) {
        while (!m_konti.IsEOF()) {
            if (DbLong(m_konti.GetValue("firmaid")) != scope || DbLong(m_konti.GetValue("gruppeid")) != gruppeid)
                break;
            const std::int64_t type = DbLong(m_konti.GetValue("type"));
            if (type >= 0 && type < static_cast<std::int64_t>(knt.size()))
                knt[static_cast<size_t>(type)] = DbText(m_konti.GetValue("knt"));
            m_konti.MoveNext();
        }
    }
    m_konti.Close();
}
