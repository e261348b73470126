#pragma once

#include "assets/CAfskrivLinje.h"
#include "storage/CTabel.h"

#include <vector>

// The stored operating schedule: runs of equal months. Readers expand the
// runs back into months; storing compresses them and writes only what changed.
class CAfskrivTabel : public CTabel {
public:
    using CTabel::CTabel;
    std::string TableName() const override { return "afskriv"; }
    const TabelLayout& Layout() const override;

    void ReadRow(CAfskrivLinje& linje);
    // On the whole table, positions on the first row of the asset.
    bool SeekAktiv(long aktivId);

    // The asset's months, expanded from its rows in id order.
    std::vector<CAfskrivLinje> LoadForAktiv(long aktivId);
    // The stored rows (runs) of the assets, by asset and in id order, unexpanded.
    std::vector<CAfskrivLinje> LaesRaekker(const std::vector<long>& aktivIds);
    // One asset's stored rows as its months, each row checked first (see
    // ForloebFejl); false, with no months, when a row is unusable.
    bool Udfold(const std::vector<CAfskrivLinje>& rows, std::vector<CAfskrivLinje>& linjer);
    // Compresses the lines into runs and brings the asset's rows in line with
    // them using the fewest writes. When anything was written the lines carry
    // the ids of their rows afterwards, as a read would give them. Returns the
    // number of rows written, or -1 when a row could not be read or written
    // (the caller rolls back). gemte: the asset's rows as a read in the same
    // transaction gave them (LaesRaekker), so that they are not read again.
    // forud: Compress(linjer) made ahead, taken over instead of made again.
    // medIder false: the lines are not used again and keep no row ids.
    int StoreSchedule(long aktivId, std::vector<CAfskrivLinje>& linjer,
                      const std::vector<CAfskrivLinje>* gemte = nullptr, std::vector<CAfskrivLinje>* forud = nullptr,
                      bool medIder = true);

    // The 13 months from the month before (aar, md) on: slot 0 is the month
    // before, slots 1..12 the period's months. Months before (aar, md) add their
    // depreciation to sumFoer. Only slots 0..sidste are filled. False when the
    // asset has no rows or no slot was filled.
    bool ReadWindow(long aktivId, int aar, int md, int sidste, double& sumFoer, CAfskrivLinje slots[13]);

    // A run as its months; a schedule as its runs.
    // False, with nothing added, for a run longer than any schedule can be.
    static bool Expand(const CAfskrivLinje& row, std::vector<CAfskrivLinje>& ud);
    static std::vector<CAfskrivLinje> Compress(const std::vector<CAfskrivLinje>& linjer);
    // The same into runs, in the memory it has.
    static void Compress(const std::vector<CAfskrivLinje>& linjer, std::vector<CAfskrivLinje>& runs);

    // Why the last read refused the asset's schedule; "" when it did not.
    const std::string& ForloebFejl() const { return m_forloebFejl; }

private:
    std::string m_forloebFejl;
    // Checks a row read from the table before anything of it is expanded: its
    // values, and the months of the asset's rows so far (maaneder, counted on)
    // against the most a schedule can hold. A row that fails is reported and
    // marks the read as failed.
    bool TjekRow(const CAfskrivLinje& row, long& maaneder);
    // Rewrites a stored row with the run's values.
    bool RetRaekke(const CAfskrivLinje& run);
    // Inserts new rows, setting their ids.
    bool IndsaetRaekker(CAfskrivLinje* nye, size_t antal);
    // After a store: every month carries the id of the row that holds it.
    static void MedRaekkeIder(const std::vector<CAfskrivLinje>& runs, std::vector<CAfskrivLinje>& linjer);
};
