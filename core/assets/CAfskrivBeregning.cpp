#include "assets/CAfskrivBeregning.h"

#include "assets/CAfskrivKoebsaar.h"
#include "assets/CAfskrivMaaned.h"
#include "assets/CTidlAfskriv.h"
#include "companies/CUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

const double CAfskrivBeregning::kRestenNu = std::numeric_limits<double>::infinity();

namespace {
// A divisor of months at or below this is no month at all; what is left then
// goes in one month instead of being divided by (almost) nothing.
constexpr double kIngenMaaneder = 1e-9;
// A life beyond a thousand years is counted as a thousand years, so that a
// mistyped life cannot make the survey of the life run for ever.
constexpr double kLaengsteLevetid = 12000.0;
// "Samme afskrivning som tidligere" carries on until the floor is reached; with
// an amount of 0 or less it never would, so it stops a hundred years after the
// purchase month (or after the life, if that is longer).
constexpr long kLaengsteFortsaettelse = 1200;

void Dele(const CDato& dato, int& aar, int& md, int& dag, int& dim)
{
    int m = 1;
    CivilFraDage(static_cast<long long>(std::floor(dato.Dage())), aar, m, dag);
    md = m - 1;
    dim = CUtil::DaysInMonth(aar, md);
}
} // namespace

std::unique_ptr<CAfskrivBeregning> CAfskrivBeregning::Lav(int metode)
{
    switch (metode) {
    case CAktiv::FraKoebsmaaned:
        return std::make_unique<CAfskrivMaaned>();
    case CAktiv::FuldIKoebsaar:
        return std::make_unique<CAfskrivKoebsaar>();
    default:
        return std::make_unique<CAfskrivBeregning>();
    }
}

std::string CAfskrivBeregning::Mangler(const CAktiv& aktiv)
{
    std::string felter;
    auto tilfoej = [&felter](const char* felt) {
        if (!felter.empty())
            felter += " og ";
        felter += felt;
    };
    if (aktiv.levetid == 0.0)
        tilfoej("'Afskrivningstid i år'");
    if (aktiv.koebt.Dage() == 0.0)
        tilfoej("'Købsdato'");
    if (aktiv.fkoebt == 0.0)
        tilfoej("'Købspris'");
    if (felter.empty())
        return "";
    if (aktiv.fkoebt == 0.0)
        return felter + " mangler at blive udfyldt inden beregningen kan udføres! Købspris findes under "
                        "fanebladet 'Aktiv'.";
    return felter + " mangler at blive udfyldt inden beregningen kan udføres!";
}

void CAfskrivBeregning::Init(CAktiv& aktiv, int regnskabsmd)
{
    m_aktiv = &aktiv;
    m_regnskabsmd = regnskabsmd;
}

int CAfskrivBeregning::FY(int aar, int md) const
{
    return CUtil::FiscalYearOf(aar, md, m_regnskabsmd);
}

void CAfskrivBeregning::Beregn()
{
    if (!m_aktiv)
        return;
    CAktiv& aktiv = *m_aktiv;
    // Lines from before the purchase month belong to an earlier purchase date.
    if (!aktiv.linjer.empty()) {
        const CAfskrivLinje& foerste = aktiv.linjer.front();
        const int pAar = aktiv.koebt.Aar();
        if (foerste.aar < pAar || (foerste.aar == pAar && foerste.md + 1 < aktiv.koebt.Maaned()))
            aktiv.linjer.clear();
    }
    // Room for the longest life any action gives, so that a run with a longer
    // life does not move every month already computed.
    aktiv.linjer.reserve(Maaneder(aktiv));
    BeregnFra(aktiv.koebt);
}

size_t CAfskrivBeregning::Maaneder(const CAktiv& aktiv)
{
    double levetid = aktiv.levetid;
    for (const CAktion& a : aktiv.aktioner)
        if (a.type == CAktion::AendrLevetid && a.beloeb > levetid)
            levetid = a.beloeb;
    return levetid > 0 && levetid * 12 <= kLaengsteLevetid ? static_cast<size_t>(std::ceil(levetid * 12)) + 2 : 0;
}

void CAfskrivBeregning::BeregnFra(const CDato& dato)
{
    if (!m_aktiv)
        return;
    // The dates to recalculate from, in the order they are taken.
    std::vector<CDato> datoer{dato};
    const std::vector<CAktion>& aktioner = m_aktiv->aktioner;
    const std::vector<CTidlAfskriv>& tidl = m_aktiv->tidlAfskriv;
    auto aarsstart = [this](const CTidlAfskriv& t) { return CDato::FraDato(t.aar, m_regnskabsmd + 1, 1); };

    if (aktioner.empty()) {
        for (size_t j = 0; j < tidl.size(); ++j)
            datoer.push_back(aarsstart(tidl[j]));
    } else {
        // A manual year whose start falls on an action's date is covered by that action's run.
        for (size_t i = 0; i < aktioner.size(); ++i) {
            const double til = aktioner[i].tid.Dage();
            for (size_t j = 0; j < tidl.size(); ++j) {
                const CDato start = aarsstart(tidl[j]);
                const bool foer = start.Dage() < til;
                if (i == 0 ? foer : (start.Dage() > aktioner[i - 1].tid.Dage() && foer))
                    datoer.push_back(start);
            }
            // A recalculation from a date takes in every action of that date, so the
            // same date run again would give the same months: once is enough, and many
            // actions of one date cost one run instead of one each.
            if (i > 0 && aktioner[i].tid == aktioner[i - 1].tid)
                continue;
            datoer.push_back(aktioner[i].tid);
        }
        const double sidste = aktioner.back().tid.Dage();
        for (size_t j = 0; j < tidl.size(); ++j) {
            const CDato start = aarsstart(tidl[j]);
            if (start.Dage() > sidste)
                datoer.push_back(start);
        }
    }
    // Each run's months from the next run's month on are replaced by that run,
    // so a run stops where the next begins; the last one runs to the end.
    const CDato& koebt = m_aktiv->koebt;
    m_stoppet = false;
    for (size_t j = 0; j < datoer.size(); ++j) {
        long stop = kIngenStop;
        if (j + 1 < datoer.size()) {
            const CDato& naeste = datoer[j + 1].Dage() < koebt.Dage() ? koebt : datoer[j + 1];
            int aar, md, dag, dim;
            Dele(naeste, aar, md, dag, dim);
            stop = MdIdx(aar, md);
        }
        BeregnAfsnitTil(datoer[j], stop);
    }
}

double CAfskrivBeregning::LevetidIKoebsmaaned(const Afsnit& s) const
{
    return s.pAndel;
}

void CAfskrivBeregning::AndeleIKoebsmaaned(const Afsnit& s, double& a, double& b) const
{
    b = static_cast<double>(s.dDag - s.pDag) / s.pDim;
    a = static_cast<double>(s.pDim - s.dDag + 1) / s.pDim;
}

double CAfskrivBeregning::EjetAfSalgsmaaned(const Afsnit& s) const
{
    return static_cast<double>(s.sDag - 1) / s.sDim;
}

double CAfskrivBeregning::Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned)
{
    if (foersteMaaned) {
        if (s.keepLife)
            return s.f1;
        return MdIdx(aar, md) == s.pIdx ? s.mp * s.pAndel : s.mp;
    }
    return s.keepLife ? s.r : s.mp;
}

double CAfskrivBeregning::Salgsmaaned(const Afsnit& s, double v) const
{
    const double andel = static_cast<double>(s.sDag - 1) / s.sDim;
    // A month that takes "what is left" and is not owned at all takes nothing.
    return andel == 0.0 ? 0.0 : v * andel;
}

void CAfskrivBeregning::BeregnAfsnit(const CDato& dato)
{
    m_stoppet = false;
    BeregnAfsnitTil(dato, kIngenStop);
}

void CAfskrivBeregning::BeregnAfsnitTil(const CDato& dato, long stop)
{
    // The run before stopped at this run's month without ending: the schedule goes on.
    const bool fortsaetter = m_stoppet;
    m_stoppet = false;
    if (!m_aktiv)
        return;
    CAktiv& aktiv = *m_aktiv;
    std::vector<CAfskrivLinje>& linjer = aktiv.linjer;
    const std::vector<CAktion>& aktioner = aktiv.aktioner;
    const CDato& koebt = aktiv.koebt;

    Afsnit s;
    s.d = dato.Dage() < koebt.Dage() ? koebt : dato;
    const CDato& D = s.d;
    Dele(D, s.dAar, s.dMd, s.dDag, s.dDim);
    s.dIdx = MdIdx(s.dAar, s.dMd);
    Dele(koebt, s.pAar, s.pMd, s.pDag, s.pDim);
    s.pIdx = MdIdx(s.pAar, s.pMd);
    s.pAndel = static_cast<double>(s.pDim - s.pDag + 1) / s.pDim;
    s.solgt = aktiv.solgt.Dage() != 0.0;
    if (s.solgt) {
        Dele(aktiv.solgt, s.sAar, s.sMd, s.sDag, s.sDim);
        s.sIdx = MdIdx(s.sAar, s.sMd);
    }

    // Cut at the first line in or after the month of D.
    size_t k = fortsaetter ? linjer.size() : 0;
    for (size_t i = 0; i < linjer.size(); ++i) {
        if (MdIdx(linjer[i].aar, linjer[i].md) >= s.dIdx) {
            k = i;
            break;
        }
    }
    // A schedule that already ended before D is left as it is.
    if (!fortsaetter && D != koebt && !linjer.empty() && MdIdx(linjer.back().aar, linjer.back().md) < s.dIdx)
        return;
    linjer.erase(linjer.begin() + static_cast<std::ptrdiff_t>(k), linjer.end());

    if (aktiv.levetid <= 0.0) {
        linjer.clear();
        return;
    }

    // Starting values: the last kept month, or the purchase.
    if (!linjer.empty()) {
        const CAfskrivLinje& l = linjer.back();
        s.mp = l.afskriv;
        s.bv = l.bogf;
        s.c = l.anskaf;
        s.bal = l.afskrest;
    } else {
        s.mp = (aktiv.fkoebt - aktiv.ejafskriv - aktiv.scrap) / (aktiv.levetid * 12);
        s.bv = aktiv.fkoebt;
        s.c = aktiv.fkoebt;
        s.bal = aktiv.fkoebt;
    }
    s.fl = aktiv.ejafskriv + aktiv.scrap;
    s.e = aktiv.levetid * 12;
    for (const CAktion& a : aktioner) {
        const bool senest = a.tid.Dage() <= D.Dage();
        if (a.type == CAktion::NyScrap && senest)
            s.fl = a.beloeb + aktiv.ejafskriv;
        if (a.type == CAktion::AendrLevetid && senest && a.bBevarLevetid)
            s.e = a.beloeb * 12;
        if (a.tid == D && a.bIndgaar && !a.bBevarLevetid)
            s.keepLife = false;
    }
    if (!(s.e <= kLaengsteLevetid))
        s.e = kLaengsteLevetid;
    const int dFY = FY(s.dAar, s.dMd);
    for (const CTidlAfskriv& t : aktiv.tidlAfskriv)
        if (t.aar == dFY)
            s.h = &t;
    Forbered(s);

    // Survey of the life from the purchase month: how much of it lies from D on,
    // and how much of that falls in the manual year.
    {
        double J = 0.0;
        long idx = s.pIdx;
        for (long n = 0; n < s.e + 2; ++n, ++idx) {
            J = n == 0 ? LevetidIKoebsmaaned(s) : J + 1;
            const bool iH = s.h && FY(static_cast<int>(idx / 12), static_cast<int>(idx % 12)) == s.h->aar;
            if (idx < s.dIdx) {
                if (iH) {
                    if (J >= 1)
                        s.kb += 1;
                    else
                        s.kb = J;
                }
                continue;
            }
            double a = 1.0, b = 0.0;
            if (idx == s.dIdx) {
                if (n > 0) {
                    a = static_cast<double>(s.dDim - s.dDag + 1) / s.dDim;
                    b = 1 - a;
                } else {
                    AndeleIKoebsmaaned(s, a, b);
                }
                s.pre = b;
            }
            if (J > s.e + 1) {
                a = 0.0;
            } else if (J > s.e) {
                s.last = n;
                a = 1 - (J - s.e);
            }
            if (iH) {
                s.ea += a;
                s.kb += b;
                s.iy += a + b;
            }
            s.hr += a + b;
        }
    }

    // The new monthly rate.
    if (!s.h) {
        const double deler = s.hr - s.iy - s.dp;
        s.opre = deler > kIngenMaaneder ? (s.bal - s.fl) / deler * s.pre : 0.0;
        s.ys = 0.0;
    } else {
        const double A = s.h->afskriv;
        const double deler = s.ea + s.kb;
        if (deler > kIngenMaaneder) {
            s.ys = s.ea / deler * A;
            s.opre = s.pre / deler * A;
        } else {
            // Nothing of the manual year was counted before D, so all of it lies ahead.
            s.ys = A;
            s.opre = 0.0;
        }
        s.pre = 0.0;
    }
    double avail = s.bal - s.opre - s.fl;
    for (const CAktion& a : aktioner) {
        if (a.tid != D || !a.bIndgaar || a.refid != CAktion::kIngenRef)
            continue;
        if (a.type == CAktion::Nyanskaffelse || a.type == CAktion::Opskrivning)
            avail += a.beloeb;
        else if (a.type == CAktion::Nedskrivning)
            avail -= a.beloeb;
    }
    const double deler = s.hr - s.pre - s.iy - s.dp;
    s.r = deler > kIngenMaaneder ? (avail - s.ys) / deler : kRestenNu;
    s.f1 = (1 - static_cast<double>(s.dDag - 1) / s.dDim) * s.r + s.opre;
    // A manual amount for the year of sale is spread over the months still owned.
    if (s.solgt && s.h && FY(s.sAar, s.sMd) == s.h->aar) {
        s.ea = 0.0;
        int aar = s.h->aar, md = m_regnskabsmd;
        for (int i = 0; i < 12; ++i, CUtil::NextMonth(aar, md)) {
            const long idx = MdIdx(aar, md);
            if (idx < s.sIdx)
                s.ea += 1;
            else if (idx == s.sIdx)
                s.ea += EjetAfSalgsmaaned(s);
        }
    }

    // Generate the months. The actions are taken month by month in their month's
    // order, each month's in array order, so that a month finds its own at once.
    std::vector<std::pair<long, size_t>> aktionMd(aktioner.size()); // month, index
    const CAktion* nytAarsbeloeb = nullptr; // a new yearly amount from D on; the last one counts
    for (size_t i = 0; i < aktioner.size(); ++i) {
        const CAktion& a = aktioner[i];
        int aar, md, dag, dim;
        Dele(a.tid, aar, md, dag, dim);
        aktionMd[i] = {MdIdx(aar, md), i};
        if (a.tid == D && a.type == CAktion::AendrLevetid && !a.bBevarLevetid)
            nytAarsbeloeb = &a;
    }
    std::stable_sort(aktionMd.begin(), aktionMd.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    size_t naesteAktion = 0;
    int aar = s.pAar, md = s.pMd;
    if (!linjer.empty()) {
        aar = static_cast<int>(linjer.back().aar);
        md = static_cast<int>(linjer.back().md);
        CUtil::NextMonth(aar, md);
    }
    long n = static_cast<long>(linjer.size());
    if (s.e > 0)
        linjer.reserve(static_cast<size_t>(std::ceil(s.e)) + 2);
    double hu = s.e - s.hr;
    const long fortsaetTil = std::max(kLaengsteFortsaettelse, static_cast<long>(std::ceil(s.e)) + 2);
    double manuelRest = s.ys; // a manual year without owned share takes its amount at once
    bool foerste = true;
    while (s.bal - s.fl > 0.01) {
        if (!s.keepLife && n >= fortsaetTil)
            break;
        const long idx = MdIdx(aar, md);
        if (idx >= stop) {
            m_stoppet = true;
            break;
        }
        const bool koebsmd = idx == s.pIdx;
        double v = Beloeb(s, aar, md, foerste);
        hu = koebsmd ? s.pAndel : hu + 1;
        bool sidste = false;
        if (NulISalgsaaret(s, aar, md)) {
            v = 0.0;
            if (s.solgt && idx == s.sIdx)
                sidste = true;
        } else {
            double q = koebsmd ? s.pAndel : 1.0;
            if (s.keepLife && hu > s.e)
                q = 1 - (hu - s.e);
            if (s.h && FY(aar, md) == s.h->aar) {
                if (s.ea > kIngenMaaneder) {
                    v = q / s.ea * s.ys;
                } else {
                    v = manuelRest;
                    manuelRest = 0.0;
                }
                q = 1.0;
            }
            if (nytAarsbeloeb)
                v = q * nytAarsbeloeb->beloeb / 12;
            if (s.solgt && idx == s.sIdx) {
                v = Salgsmaaned(s, v);
                sidste = true;
            }
        }
        if (s.keepLife && n >= s.last)
            sidste = true;

        while (naesteAktion < aktionMd.size() && aktionMd[naesteAktion].first < idx)
            ++naesteAktion;
        for (; naesteAktion < aktionMd.size() && aktionMd[naesteAktion].first == idx; ++naesteAktion) {
            const CAktion& a = aktioner[aktionMd[naesteAktion].second];
            if (a.refid != CAktion::kIngenRef)
                continue;
            switch (a.type) {
            case CAktion::Nyanskaffelse:
                s.c += a.beloeb;
                [[fallthrough]];
            case CAktion::Opskrivning:
                s.bv += a.beloeb;
                if (a.bIndgaar)
                    s.bal += a.beloeb;
                break;
            case CAktion::Nedskrivning:
                s.bv -= a.beloeb;
                if (a.bIndgaar)
                    s.bal -= a.beloeb;
                break;
            default:
                break;
            }
        }

        // Never below the floor: the month that would cross it gets what is left
        // (negative when a write-down already took the balance below it).
        if (s.bal - v < s.fl) {
            v = s.bal - s.fl;
            s.bal = s.fl;
        } else {
            s.bal -= v;
        }
        s.bv -= v;

        CAfskrivLinje linje;
        linje.aktivid = aktiv.id;
        linje.anskaf = s.c;
        linje.afskriv = v;
        linje.afskrest = s.bal;
        linje.bogf = s.bv;
        linje.md = md;
        linje.aar = aar;
        linjer.push_back(linje);

        CUtil::NextMonth(aar, md);
        ++n;
        foerste = false;
        if (sidste)
            break;
    }
}

void CAfskrivBeregning::SummerPrAar(std::vector<CAfskrivLinje>& ud) const
{
    ud.clear();
    if (!m_aktiv)
        return;
    long aktuelt = 0;
    for (const CAfskrivLinje& l : m_aktiv->linjer) {
        const long fy = (m_regnskabsmd != 0 && l.md < m_regnskabsmd) ? l.aar - 1 : l.aar;
        if (ud.empty() || fy != aktuelt) {
            CAfskrivLinje sum;
            sum.aktivid = l.aktivid;
            sum.md = -1;
            sum.aar = fy;
            ud.push_back(sum);
            aktuelt = fy;
        }
        CAfskrivLinje& sum = ud.back();
        sum.afskriv += l.afskriv;
        sum.anskaf = l.anskaf;
        sum.afskrest = l.afskrest;
        sum.bogf = l.bogf;
    }
}
