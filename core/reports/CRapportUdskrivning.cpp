#include "reports/CRapportUdskrivning.h"

#include "print/RapportKoersel.h"
#include "reports/RapportKatalog.h"

bool CRapportUdskrivning::Forbered(CDbSession& session, const RapportValg& valg, std::string& fejl)
{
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

ReportRun CRapportUdskrivning::Koersel()
{
    return RapportKoersel(m_kontekst, *m_afsnit);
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
