#pragma once

#include "assets/CAfskrivBeregning.h"
#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "storage/CDbSession.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Recomputes stored schedules the way "&Beregn forløb" does and stores them
// again, so that the reports, which only read the stored schedules, see what
// the engine gives today. A sold main asset also gets its gain or loss `ftab`
// as the master-data page computes it; an unsold one has none.
// Whether two schedules hold the same months with the same amounts (row ids aside).
bool SammeForloeb(const std::vector<CAfskrivLinje>& a, const std::vector<CAfskrivLinje>& b);

class CGenberegning {
public:
    explicit CGenberegning(CDbSession& session);

    // Every asset (main assets and sub-assets) of the company, or of the whole
    // database when firmaid is -1. Returns the number of assets recomputed and
    // stored, or -1 when the work could not be committed (AntalGemt() then says
    // how many were committed before that). An asset that could not be read
    // completely or stored is listed in IkkeGemt().
    //
    // The assets are committed a batch at a time (kAktiverPrCommit): each asset
    // is stored whole or not at all, a run that is killed keeps the batches it
    // committed and a rerun finishes the rest, and the write lock is never held
    // for long.
    long GenberegnFirma(long firmaid);
    // The asset and, for a main asset, its sub-assets. Returns as above; 0 when
    // the asset does not exist.
    long GenberegnAktiv(long aktivid);

    // One asset in memory: false, with the depreciation page's message in
    // `mangler`, when its life, purchase date or purchase price is missing;
    // otherwise its schedule is computed (and `ftab` set for a main asset).
    bool Genberegn(CAktiv& aktiv, std::string& mangler);

    // The schedule the asset's stored data give, computed as "&Beregn forløb"
    // does: from the purchase date, with its actions and its manual years as the
    // database holds them; and a main asset's gain or loss at sale. An asset
    // that cannot be computed (no life, purchase date or price, or "Ingen
    // afskrivning") has no schedule at all. Lines that come out as they were
    // keep their row ids, so an unchanged asset is not written again. False,
    // with the asset unchanged and the reason in `mangler`, only when a date
    // lies outside the years the program computes with.
    bool Forloeb(CAktiv& aktiv, std::string& mangler);
    // Forloeb with the manual years as the database holds them (the dialog that
    // enters them writes them at once).
    void Opdater(CAktiv& aktiv);
    // Opdater, then CAktivTabel::Store (not new). Every edited asset is stored
    // through here, so that no stored schedule is left behind its asset's data.
    // False when the row could not be written.
    bool Gem(CAktiv& aktiv);
    // How the stored asset differs from a fresh computation, as one line
    // ("" when it does not): the months that differ first and the gain or loss.
    std::string Afvigelse(const CAktiv& gemt);

    // The assets of the last run that could not be read or stored, each with why.
    const std::vector<std::string>& IkkeGemt() const { return m_ikkeGemt; }
    // The assets the last run committed, also when it ended on a failed commit.
    long AntalGemt() const { return m_antalGemt; }

    static constexpr size_t kAktiverPrCommit = 200;

private:
    class Forudberegning;
    // Fewer assets than this are computed as they are stored, without a second thread.
    static constexpr size_t kMindstForud = 32;
    // A main asset's gain or loss at sale, from its computed schedule.
    void SaetSalgsresultat(CAktiv& aktiv, int regnskabsmd);
    // Loads, recomputes and stores the assets of the list, each in turn; an
    // asset that lacks something is reported to the session's sink and skipped.
    long GenberegnListe(const std::vector<long>& ids);
    int Regnskabsmd(long firmaid);
    CAfskrivBeregning& Engine(int metode);

    CDbSession& m_session;
    CAktivTabel m_aktiver;
    std::unique_ptr<CAfskrivBeregning> m_engines[3];
    std::map<long, int> m_regnskabsmd;
    std::vector<std::string> m_ikkeGemt;
    long m_antalGemt = 0;
};
