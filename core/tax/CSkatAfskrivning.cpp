/*
 * Creates, realigns and deletes assets' tax years in the skat table, each year computed whole by
 * CSkatBeregning before it is stored. NytAar and NytAarForAlle choose between a first year and the
 * year after the newest one. AfstemSalgsaar recomputes a stored sale year. The company-wide forms
 * run in one transaction and notify through CMangeAendringer only when something was stored. Aar
 * gives an asset's years oldest first, and back() is taken as the newest.
 */
#include "tax/CSkatAfskrivning.h"

#include "assets/CAktivTabel.h"
#include "companies/CGruppeTabel.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"

CSkatAfskrivning::CSkatAfskrivning(CDbSession& session) : m_session(session) {}

double CSkatAfskrivning::GruppePct(int hovedgrp)
{
    // -1 stands for no group: nothing is read and the percentage is 0.
    if (hovedgrp == -1)
        return 0.0;
    CGruppeTabel gruppeTabel(m_session);
    CGruppe gruppe;
    return gruppeTabel.Read(hovedgrp, gruppe) ? gruppe.pct : 0.0;
}

std::vector<CSkatAar> CSkatAfskrivning::Aar(long aktivId)
{
    CSkatTabel skat(m_session);
    return skat.LoadForAktiv(aktivId);
}

bool CSkatAfskrivning::Tilfoej(CSkatAar& aar)
{
    CSkatTabel skat(m_session);
    if (!skat.Save(aar, true))
        return false;
    // The new row's id, so that the year can be edited afterwards.
    CSkatAar gemt;
    if (!skat.ReadYear(aar.aktivid, aar.aar, gemt))
        return false;
    aar.id = gemt.id;
    return true;
}

CSkatAfskrivning::Udfald CSkatAfskrivning::NytAar(const CAktiv& aktiv, int regnskabsmd, int foersteAar, CSkatAar& ny)
{
    const std::vector<CSkatAar> aar = Aar(aktiv.id);
    if (aar.empty()) {
        if (foersteAar > CSkatBeregning::Graense(aktiv, regnskabsmd))
            return Udfald::OverGraense;
        ny = CSkatBeregning::FoersteAar(aktiv, foersteAar, GruppePct(aktiv.hovedgrp), regnskabsmd);
    } else {
        ny = CSkatBeregning::NaesteAar(aar.back(), aktiv, regnskabsmd);
    }
    // The year is computed whole, the sale rule included, before it is stored.
    DbTransaction tx(m_session.Db());
    // Returning here leaves tx uncommitted.
    if (!Tilfoej(ny))
        return Udfald::Fejl;
    return tx.Commit() ? Udfald::Dannet : Udfald::Fejl;
}

int CSkatAfskrivning::NytAarForAlle(const CAktiv& aktiv, int regnskabsmd, int aar, bool* fejlfri)
{
    // The company's assets are read first, so that no selection stays open
    // while rows are added.
    CAktivTabel aktivTabel(m_session);
    std::vector<CAktiv> aktiver = aktivTabel.CompanyAssets(aktiv.firmaid);

    DbTransaction tx(m_session.Db());
    CSkatTabel skat(m_session);
    CMangeAendringer mange(m_session);
    int antal = 0;
    bool alleGemt = true;
    for (CAktiv& a : aktiver) {
        if (a.id == aktiv.id || !a.koebt.ErSat())
            continue;

        bool harForrige = false, harAaret = false, harNogen = false;
        CSkatAar forrige;
        // Rows are read from SeekAktiv onward while aktivid is still this asset's. The scan notes
        // year aar-1, year aar, and whether the asset has any year.
        if (skat.SeekAktiv(a.id)) {
            while (!skat.IsEOF() && DbLong(skat.GetValue("aktivid")) == a.id) {
                CSkatAar s;
                skat.ReadCurrent(s);
                harNogen = true;
                if (s.aar == aar - 1) {
                    harForrige = true;
                    forrige = s;
                }
                if (s.aar == aar)
                    harAaret = true;
                skat.MoveNext();
            }
        }
        skat.Close();

        const bool koebtSenest = CSkatBeregning::Regnskabsaar(a.koebt, regnskabsmd) <= aar;
        const bool ikkeAfsluttet = aar <= CSkatBeregning::Graense(a, regnskabsmd);
        // Example with aar 2023: years 2021 and 2022 give the next year from 2022, and a lone 2021
        // leaves a gap and is skipped. No year at all gives a first year 2023. A purchase in
        // fiscal year 2024, or a Graense below 2023, gives nothing.
        if (!koebtSenest || !ikkeAfsluttet || !((harForrige && !harAaret) || !harNogen))
            continue;

        // The actions are loaded only for the assets that get a year, before that year is computed
        // from the asset.
        a.aktioner = aktivTabel.Aktioner().LoadForAktiv(a.id);
        CSkatAar ny = harForrige ? CSkatBeregning::NaesteAar(forrige, a, regnskabsmd)
                                 : CSkatBeregning::FoersteAar(a, aar, GruppePct(a.hovedgrp), regnskabsmd);
        // Computed whole, the sale rule included, as for a single asset.
        if (!skat.Save(ny, true)) {
            alleGemt = false;
            // A failed save stops the loop, but the rows saved before it are still committed below
            // and counted; fejlfri is then false.
            break;
        }
        ++antal;
    }
    if (antal > 0)
        mange.Meddel(aktiv.firmaid);
    const bool committed = tx.Commit();
    if (fejlfri)
        *fejlfri = alleGemt && committed;
    return antal;
}

CSkatAfskrivning::Udfald CSkatAfskrivning::AfstemSalgsaar(const CAktiv& aktiv, int regnskabsmd, bool* aendret)
{
    if (aendret)
        *aendret = false;
    if (!aktiv.solgt.ErSat())
        return Udfald::Dannet;
    const std::vector<CSkatAar> aar = Aar(aktiv.id);
    if (aar.empty() || !CSkatBeregning::ErSalgsaar(aktiv, aar.back().aar, regnskabsmd))
        return Udfald::Dannet;
    CSkatAar ny = aar.back();
    // The opening balance is the closing of the year before; a single year keeps its own primo.
    const double primo = aar.size() > 1 ? aar[aar.size() - 2].ultimo : ny.primo;
    CSkatBeregning::Salgsaar(ny, aktiv, primo, regnskabsmd);
    // The comparison is exact, field by field, so any difference Salgsaar makes is written.
    if (ny == aar.back())
        return Udfald::Dannet;
    CSkatTabel skat(m_session);
    if (!skat.Save(ny, false))
        return Udfald::Fejl;
    if (aendret)
        *aendret = true;
    return Udfald::Dannet;
}

int CSkatAfskrivning::AfstemSalgsaarForFirma(long firmaid, int regnskabsmd, bool* fejlfri)
{
    CAktivTabel aktivTabel(m_session);
    const std::vector<CAktiv> aktiver = aktivTabel.CompanyAssets(firmaid);
    DbTransaction tx(m_session.Db());
    CMangeAendringer mange(m_session);
    int antal = 0;
    bool alleGemt = true;
    for (const CAktiv& a : aktiver) {
        bool aendret = false;
        // The first failure stops the run. Nothing is then committed and 0 is returned, however
        // many assets were already changed.
        if (AfstemSalgsaar(a, regnskabsmd, &aendret) != Udfald::Dannet) {
            alleGemt = false;
            break;
        }
        antal += aendret ? 1 : 0;
    }
    if (alleGemt && antal > 0)
        mange.Meddel(firmaid);
    const bool committed = alleGemt && tx.Commit();
    if (fejlfri)
        *fejlfri = committed;
    return committed ? antal : 0;
}

bool CSkatAfskrivning::SletNyesteAar(long aktivId)
{
    const std::vector<CSkatAar> aar = Aar(aktivId);
    if (aar.empty())
        return false;
    CSkatTabel skat(m_session);
    // Only the newest row is removed; earlier years keep their stored values.
    return skat.Delete(aar.back().id);
}
