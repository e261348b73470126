#include "assets/CGenberegning.h"

#include "assets/AktivKontrol.h"
#include "assets/Salgsresultat.h"
#include "companies/CFirmaTabel.h"

CGenberegning::CGenberegning(CDbSession& session) : m_session(session), m_aktiver(session)
{
    for (int metode = 0; metode < 3; ++metode)
        m_engines[metode] = CAfskrivBeregning::Lav(metode);
}

CAfskrivBeregning& CGenberegning::Engine(int metode)
{
    // Any other method is computed from the purchase date, as the engine factory does.
    return *m_engines[metode >= 0 && metode < 3 ? metode : 0];
}

int CGenberegning::Regnskabsmd(long firmaid)
{
    auto it = m_regnskabsmd.find(firmaid);
    if (it != m_regnskabsmd.end())
        return it->second;
    CFirmaTabel firmaer(m_session);
    CFirma firma;
    firmaer.Read(firmaid, firma);
    m_regnskabsmd[firmaid] = firma.regnskabsmd;
    return firma.regnskabsmd;
}

bool CGenberegning::Genberegn(CAktiv& aktiv, std::string& mangler)
{
    // A date the database holds outside the years 1..9999 cannot be computed with.
    bool datoerGyldige = aktiv.koebt.Gyldig() && aktiv.solgt.Gyldig();
    for (const CAktion& a : aktiv.aktioner)
        datoerGyldige = datoerGyldige && a.tid.Gyldig();
    if (!datoerGyldige) {
        mangler = "En dato i databasen ligger uden for årene 1 til 9999; forløbet kan ikke beregnes.";
        return false;
    }
    mangler = CAfskrivBeregning::Mangler(aktiv);
    if (!mangler.empty())
        return false;
    const int regnskabsmd = Regnskabsmd(aktiv.firmaid);
    CAfskrivBeregning& engine = Engine(aktiv.metode);
    BeregnSkema(engine, aktiv, regnskabsmd);
    if (aktiv.hovedaktiv) {
        aktiv.ftab = 0.0;
        if (aktiv.solgt.Dage() != 0.0) {
            // The value at sale matters only to an asset that is depreciated.
            const double vaerdi =
                aktiv.princip == CAktiv::Ingen ? 0.0 : VaerdiVedSalg(m_session, aktiv, engine, regnskabsmd, false);
            aktiv.ftab = FtabVedSalg(aktiv, vaerdi);
        }
    }
    return true;
}

namespace {
std::string Hvem(const CAktiv& aktiv)
{
    return AktivHvem(aktiv);
}
} // namespace

long CGenberegning::GenberegnListe(const std::vector<long>& ids)
{
    m_ikkeGemt.clear();
    SqliteTransaction tx(m_session.Db());
    long antal = 0;
    std::string mangler;
    for (long id : ids) {
        CAktiv aktiv;
        if (!m_aktiver.Load(id, aktiv)) {
            // Unreadable (the storage layer has said why), or gone since the list was made.
            if (!m_aktiver.LagretFejlTekst().empty())
                m_ikkeGemt.push_back(m_aktiver.LagretFejlTekst() + "; det er ikke genberegnet.");
            else if (m_aktiver.LaesteIkkeHelt())
                m_ikkeGemt.push_back("Aktiv med id " + std::to_string(id) +
                                     " kunne ikke læses helt og er ikke genberegnet.");
            continue;
        }
        if (!Genberegn(aktiv, mangler)) {
            m_session.Sink().Show(MessageIcon::Information, kCaptionInformation, Hvem(aktiv) + ": " + mangler);
            continue;
        }
        if (m_aktiver.Store(aktiv, false))
            ++antal;
        else
            m_ikkeGemt.push_back(Hvem(aktiv) + " er ikke gemt: " + m_session.SidsteFejl() + ".");
    }
    if (!tx.Commit()) {
        m_session.NoterFejl();
        return -1;
    }
    return antal;
}

long CGenberegning::GenberegnFirma(long firmaid)
{
    return GenberegnListe(firmaid == -1 ? m_aktiver.AllAssetIds() : m_aktiver.AssetIds(firmaid));
}

long CGenberegning::GenberegnAktiv(long aktivid)
{
    CAktiv aktiv;
    if (!m_aktiver.Load(aktivid, aktiv))
        return 0;
    std::vector<long> ids{aktivid};
    if (aktiv.hovedaktiv)
        for (const CAktion& a : aktiv.aktioner)
            if (a.refid != CAktion::kIngenRef && a.refid != CAktion::kNyRef)
                ids.push_back(a.refid);
    return GenberegnListe(ids);
}
