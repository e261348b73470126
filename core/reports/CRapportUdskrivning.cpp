/*
 * Turns a report choice into a section plus a context that is read once, then reuses that pair for
 * counting pages, printing and filling a table. Forbered either makes and owns the section from
 * the catalogue, or borrows one the caller keeps. Both paths clear the current section first, so
 * after a failed Forbered, counting and printing return 0 and Tabel returns false.
 */
#include "reports/CRapportUdskrivning.h"

#include "assets/CAktivTabel.h"
#include "print/RapportKoersel.h"
#include "reports/RapportKatalog.h"

bool CRapportUdskrivning::Forbered(CDbSession& session, const RapportValg& valg, std::string& fejl)
{
    // Cleared before m_eget is replaced, because replacing it frees the old section m_afsnit may
    // still point to.
    m_afsnit = nullptr;
    m_eget = RapportKatalog::LavAfsnit(valg.rapport);
    if (!m_eget) {
        fejl = "Ukendt udskrift " + std::to_string(valg.rapport) + " (vælg 0 til " +
               std::to_string(RapportValg::kAntalRapporter - 1) + ").";
        return false;
    }
    return ForberedKontekst(session, valg, *m_eget, fejl);
}

bool CRapportUdskrivning::Forbered(CDbSession& session, const RapportValg& valg, IRapportAfsnit& afsnit,
                                   std::string& fejl)
{
    // Drops any owned section. ForberedKontekst then points m_afsnit at the caller's section only
    // when the context is read.
    m_eget.reset();
    return ForberedKontekst(session, valg, afsnit, fejl);
}

bool CRapportUdskrivning::ForberedKontekst(CDbSession& session, const RapportValg& valg, IRapportAfsnit& afsnit,
                                           std::string& fejl)
{
    m_afsnit = nullptr;
    if (!CRapportKontekst::Forbered(session, valg, m_kontekst, fejl))
        return false;
    m_afsnit = &afsnit;
    return true;
}

int CRapportUdskrivning::TaelSider(IPageDevice& enhed, const PageSetup& opsaetning)
{
    return m_afsnit ? CountPages(enhed, opsaetning, Koersel()) : 0;
}

int CRapportUdskrivning::Udskriv(IPageDevice& enhed, const PageSetup& opsaetning, PageRange sider)
{
    return m_afsnit ? PrintReportPages(enhed, opsaetning, Koersel(), sider) : 0;
}

bool CRapportUdskrivning::Tabel(IPageDevice& enhed, const PageSetup& opsaetning, CRapportTabel& tabel)
{
    if (!m_afsnit)
        return false;
    // The table is attached for this one counting run only and detached afterwards, so later
    // counting or printing runs do not add rows to it.
    m_afsnit->SaetTabel(&tabel);
    CountPages(enhed, opsaetning, Koersel());
    m_afsnit->SaetTabel(nullptr);
    return true;
}

ReportRun CRapportUdskrivning::Koersel()
{
    return RapportKoersel(m_kontekst, *m_afsnit);
}

std::string CRapportUdskrivning::UdeladteAktiver(CDbSession& session, long firmaid)
{
    CAktivTabel aktiver(session);
    const std::vector<std::string> linjer = aktiver.Ulaeselige(firmaid);
    if (linjer.empty())
        return "";
    // A message box, not a log: the first few are named, the rest counted.
    constexpr size_t kVist = 8;
    // With 12 unreadable assets, the text starts "12 aktiver …", names the first eight and ends "…
    // og 4 flere".
    std::string tekst = (linjer.size() == 1 ? std::string("Et aktiv kan ikke læses og er")
                                            : std::to_string(linjer.size()) + " aktiver kan ikke læses og er") +
                        " ikke regnet med i udskriften:\n";
    for (size_t i = 0; i < linjer.size() && i < kVist; ++i)
        tekst += "\n" + linjer[i];
    if (linjer.size() > kVist)
        tekst += "\n… og " + std::to_string(linjer.size() - kVist) + " flere";
    return tekst;
}

PdfOplysninger CRapportUdskrivning::Oplysninger() const
{
    PdfOplysninger o;
    if (m_afsnit) {
        o.titel = m_afsnit->Titel(m_kontekst);
        o.forfatter = m_kontekst.firma.navn;
    }
    return o;
}
