#include "assets/CAfskrivKoebsaar.h"

#include "companies/CUtil.h"

namespace {
// A divisor of months at or below this is no month at all.
constexpr double kIngenMaaneder = 1e-9;
} // namespace

void CAfskrivKoebsaar::Forbered(Afsnit& s)
{
    m_koebsaar = FY(s.pAar, s.pMd);
    // The owned part of the purchase year, in months.
    double gp = s.pAndel;
    int aar = s.pAar, md = s.pMd;
    for (CUtil::NextMonth(aar, md); FY(aar, md) == m_koebsaar; CUtil::NextMonth(aar, md))
        gp += 1;
    // The year is depreciated in full over fewer months, so the rest of the life
    // is that many months shorter.
    s.dp = 12 - gp;
    const CAktiv& aktiv = *m_aktiv;
    m_mk = (aktiv.fkoebt - aktiv.ejafskriv - aktiv.scrap) / (aktiv.levetid * 12) * (12 / gp);
    m_koebsaarLavet = false;
}

double CAfskrivKoebsaar::Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned)
{
    if (FY(aar, md) == m_koebsaar) {
        m_koebsaarLavet = true;
        return MdIdx(aar, md) == s.pIdx ? m_mk * s.pAndel : m_mk;
    }
    if (foersteMaaned)
        return s.keepLife ? s.f1 : s.mp;
    if (!s.keepLife)
        return s.mp;
    if (m_koebsaarLavet) {
        // After the full purchase year the rest is spread over the remaining whole years.
        const double deler = (m_aktiv->levetid - 1) * 12;
        s.r = deler > kIngenMaaneder ? (s.bal - s.fl) / deler : kRestenNu;
        m_koebsaarLavet = false;
    }
    return s.r;
}

bool CAfskrivKoebsaar::NulISalgsaaret(const Afsnit& s, int aar, int md) const
{
    return s.solgt && FY(aar, md) == FY(s.sAar, s.sMd);
}
