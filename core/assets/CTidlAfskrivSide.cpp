/*
 * Keeps the hand-entered years of one asset for a ten-row page. It holds two copies of the years:
 * one to edit and one as loaded. Each paging step and OK first fold the ten typed texts into the
 * edited copy through Saml, which keeps that copy in year order. Gem checks the stored years
 * against the loaded copy before storing, then reloads both copies from the table.
 */
#include "assets/CTidlAfskrivSide.h"

#include "assets/CAktivTabel.h"
#include "assets/CTidlAfskrivTabel.h"
#include "base/CBeloebFormat.h"
#include "companies/CUtil.h"

#include <cstdio>

// Members initialize in declaration order, so m_indlaest copies m_aarene after the years have been
// moved in. The first page starts at the fiscal year of the purchase.
CTidlAfskrivSide::CTidlAfskrivSide(long aktivId, std::vector<CTidlAfskriv> aarene, const CDato& koebt, int regnskabsmd)
    : m_aktivId(aktivId), m_aarene(std::move(aarene)), m_indlaest(m_aarene), m_regnskabsmd(regnskabsmd),
      m_foersteAar(CUtil::FiscalYearOf(koebt.Aar(), koebt.Md0(), regnskabsmd))
{
}

const CTidlAfskriv* CTidlAfskrivSide::Find(long aar) const
{
    for (const CTidlAfskriv& t : m_aarene)
        if (t.aar == aar)
            return &t;
    return nullptr;
}

std::string CTidlAfskrivSide::AarTekst(int raekke) const
{
    const int aar = m_foersteAar + raekke;
    char buf[32];
    // A fiscal year that does not start in January spans two calendar years, and the second is
    // shown by its last two digits, e.g. 2099 gives "2099/00".
    if (m_regnskabsmd != 0)
        std::snprintf(buf, sizeof buf, "%d/%.2d", aar, (aar + 1) % 100);
    else
        std::snprintf(buf, sizeof buf, "%d", aar);
    return buf;
}

std::string CTidlAfskrivSide::BeloebTekst(int raekke) const
{
    const CTidlAfskriv* t = Find(m_foersteAar + raekke);
    return t ? FormatBeloeb(t->afskriv) : std::string();
}

bool CTidlAfskrivSide::ErTom(const std::string& tekst)
{
    // "" reads as 0 and holds no '0', so it is empty; "0,00" also reads as 0 but holds a '0', so
    // it stays an explicit zero.
    return ParseBeloeb(tekst) == 0.0 && tekst.find('0') == std::string::npos;
}

void CTidlAfskrivSide::Saml(const Tekster& tekster)
{
    for (int i = 0; i < kRaekker; ++i) {
        const long aar = m_foersteAar + i;
        const std::string& tekst = tekster[static_cast<size_t>(i)];
        const double x = ParseBeloeb(tekst);
        const bool tom = ErTom(tekst);
        auto it = m_aarene.begin();
        while (it != m_aarene.end() && it->aar != aar)
            ++it;
        // An existing year keeps its id, so a changed amount is later rewritten rather than
        // inserted; an emptied text drops the year.
        if (it != m_aarene.end()) {
            if (tom)
                m_aarene.erase(it);
            else
                it->afskriv = x;
        } else if (!tom) {
            CTidlAfskriv ny;
            ny.aktivid = m_aktivId;
            ny.aar = aar;
            ny.afskriv = x;
            // The new year goes after every year not later than it. This keeps m_aarene in year
            // order, the order SammeAar compares against the rows read back.
            auto senere = m_aarene.begin();
            while (senere != m_aarene.end() && senere->aar <= aar)
                ++senere;
            m_aarene.insert(senere, ny);
        }
    }
}

void CTidlAfskrivSide::Tilbage(const Tekster& tekster)
{
    Saml(tekster);
    // Paging has no bound and may go before the year of the purchase.
    m_foersteAar -= kRaekker;
}

void CTidlAfskrivSide::Frem(const Tekster& tekster)
{
    Saml(tekster);
    m_foersteAar += kRaekker;
}

namespace {
// Compares position by position, so both lists must be in year order; ids are not compared.
bool SammeAar(const std::vector<CTidlAfskriv>& a, const std::vector<CTidlAfskriv>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].aar != b[i].aar || a[i].afskriv != b[i].afskriv)
            return false;
    return true;
}
} // namespace

bool CTidlAfskrivSide::Gem(CDbSession& session, const Tekster& tekster)
{
    Saml(tekster);
    CTidlAfskrivTabel tabel(session);
    // The existence check, the comparison and the store run under one transaction.
    DbTransaction tx(session.Db());
    // Only over the years as they were shown: what another program changed
    // meanwhile is neither overwritten nor put back.
    CAktiv aktiv;
    const bool findes = CAktivTabel(session).ReadRow(m_aktivId, aktiv);
    const std::vector<CTidlAfskriv> nu = tabel.LoadForAktiv(m_aktivId);
    if (tabel.ReadFailed())
        return false;
    if (!findes || !SammeAar(nu, m_indlaest)) {
        session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                            !findes ? "Aktivet er slettet af et andet program, siden det blev vist. Intet er gemt."
                                    : "De indtastede afskrivninger er ændret af et andet program, siden de blev vist. "
                                      "Intet er gemt; de vises nu, som de er gemt.");
        // Both copies take the stored years, so the dialog shows them and the next OK compares
        // against them.
        m_aarene = nu;
        m_indlaest = nu;
        return false;
    }
    // On a failed store or commit, m_aarene keeps what was typed and m_indlaest is unchanged.
    if (!tabel.StoreForAktiv(m_aktivId, m_aarene) || !tx.Commit())
        return false;
    // Read back, so that new years carry their row ids.
    m_aarene = tabel.LoadForAktiv(m_aktivId);
    m_indlaest = m_aarene;
    return true;
}
