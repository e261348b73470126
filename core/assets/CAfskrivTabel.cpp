/*
 * Stores an asset's monthly depreciation schedule in the afskriv table as runs. Each row stands
 * for antal months with equal anskaf and afskriv, and in each later month of the run afskrest and
 * bogf fall by afskriv. Reads turn rows back into months through TjekRow and Expand, in Udfold,
 * LoadForAktiv and ReadWindow. StoreSchedule goes the other way: it uses Compress, matches the
 * runs by position to the stored rows, and updates, deletes or inserts only where they differ.
 * m_forloebFejl holds why the last checked read refused a schedule and is cleared when such a read
 * starts.
 */
#include "assets/CAfskrivTabel.h"

#include "assets/AktivKontrol.h"
#include "base/FeltGraenser.h"
#include "companies/CUtil.h"

#include <algorithm>
#include <string>

const TabelLayout& CAfskrivTabel::Layout() const
{
    // The id index has both flags set, and the aktivid index is the one SeekAktiv seeks on and
    // ReadWindow walks.
    static const TabelLayout layout{{{"id", FeltType::Long, 4, kAttrAutoIncr},
                                     {"aktivid", FeltType::Long, 4, kAttrFixed},
                                     {"anskaf", FeltType::Double, 8, kAttrFixed},
                                     {"afskriv", FeltType::Double, 8, kAttrFixed},
                                     {"afskrest", FeltType::Double, 8, kAttrFixed},
                                     {"bogf", FeltType::Double, 8, kAttrFixed},
                                     {"md", FeltType::Long, 4, kAttrFixed},
                                     {"aar", FeltType::Long, 4, kAttrFixed},
                                     {"antal", FeltType::Long, 4, kAttrFixed}},
                                    {{"id", {"id"}, true, true}, {"aktivid", {"aktivid"}}}};
    return layout;
}

void CAfskrivTabel::ReadRow(CAfskrivLinje& l)
{
    // The row read is a run, so antal may be above one; Expand turns it into months.
    l.id = static_cast<long>(DbLong(GetValue("id")));
    l.aktivid = static_cast<long>(DbLong(GetValue("aktivid")));
    l.anskaf = DbDouble(GetValue("anskaf"));
    l.afskriv = DbDouble(GetValue("afskriv"));
    l.afskrest = DbDouble(GetValue("afskrest"));
    l.bogf = DbDouble(GetValue("bogf"));
    l.md = static_cast<long>(DbLong(GetValue("md")));
    l.aar = static_cast<long>(DbLong(GetValue("aar")));
    l.antal = static_cast<long>(DbLong(GetValue("antal")));
}

bool CAfskrivTabel::SeekAktiv(long aktivId)
{
    return Seek("aktivid", {FraLong(aktivId)});
}

bool CAfskrivTabel::Expand(const CAfskrivLinje& row, std::vector<CAfskrivLinje>& ud)
{
    // No schedule has more months than the longest life gives; a larger count
    // is damage and would only exhaust memory.
    if (row.antal > kMaksForloebMaaneder)
        return false;
    // The copy keeps the run's id, aktivid, anskaf and afskriv, so every month of the run carries
    // the same row id and amounts.
    CAfskrivLinje l = row;
    l.antal = 1;
    ud.push_back(l);
    // Example: a run at month 11 with antal 3, afskriv 100, afskrest 1000 and bogf 1500 yields the
    // run's month and the two after it, with afskrest 1000, 900, 800 and bogf 1500, 1400, 1300.
    for (long k = 1; k < row.antal; ++k) {
        // NextMonth works on int, so the long fields are copied out and written back.
        int aar = static_cast<int>(l.aar), md = static_cast<int>(l.md);
        CUtil::NextMonth(aar, md);
        l.aar = aar;
        l.md = md;
        // The first month keeps the stored amounts, and each later one is afskriv below the one
        // before. This is the same subtraction Compress tests, so a compressed schedule expands
        // back exactly.
        l.afskrest -= l.afskriv;
        l.bogf -= l.afskriv;
        ud.push_back(l);
    }
    return true;
}

bool CAfskrivTabel::TjekRow(const CAfskrivLinje& row, long& maaneder)
{
    // A row's own values are checked first. Only a valid row adds its antal to the running month
    // count, and that count is then checked against the longest a schedule may be.
    std::string fejl = AfskrivRaekkeFejl(row);
    if (fejl.empty()) {
        maaneder += row.antal;
        fejl = ForloebLaengdeFejl(maaneder);
    }
    if (fejl.empty())
        return true;
    // The reason is kept for ForloebFejl and the read is marked as failed before the warning is
    // shown.
    m_forloebFejl = fejl;
    MarkerLaesefejl();
    m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                          "Tabellen afskriv har for aktiv " + std::to_string(row.aktivid) +
                              " et forløb, der ikke kan læses: " + fejl + ". Forløbet læses ikke.");
    return false;
}

std::vector<CAfskrivLinje> CAfskrivTabel::Compress(const std::vector<CAfskrivLinje>& linjer)
{
    std::vector<CAfskrivLinje> runs;
    Compress(linjer, runs);
    return runs;
}

void CAfskrivTabel::Compress(const std::vector<CAfskrivLinje>& linjer, std::vector<CAfskrivLinje>& runs)
{
    // runs is cleared first, so a caller can hand in the same buffer again.
    runs.clear();
    size_t i = 0;
    while (i < linjer.size()) {
        CAfskrivLinje run = linjer[i];
        // A run starts as one month with the first line's id, md, aar and amounts. Later lines are
        // tested on amounts only, not on md and aar, so lines that do not follow each other can
        // still join; MedRaekkeIder handles that case.
        run.antal = 1;
        size_t j = i + 1;
        // A month joins the run only when expanding the run gives back exactly
        // its amounts, so a stored schedule reads back bit for bit.
        while (j < linjer.size()) {
            const CAfskrivLinje& l = linjer[j];
            const CAfskrivLinje& prev = linjer[j - 1];
            // Example: lines with afskriv 100 and afskrest 1000, 900, 800 form one run of antal 3.
            // A fourth line with afskrest 750 breaks it and starts a new run. The test uses exact
            // floating equality.
            if (l.afskriv != run.afskriv || l.anskaf != run.anskaf || prev.afskrest - l.afskriv != l.afskrest ||
                prev.bogf - l.afskriv != l.bogf)
                break;
            ++run.antal;
            ++j;
        }
        runs.push_back(run);
        i = j;
    }
}

namespace {
// Its placeholders take the seven values first and the row id last, in the order RetRaekke binds
// them.
constexpr const char* kRetRaekke =
    "update afskriv set anskaf = ?, afskriv = ?, afskrest = ?, bogf = ?, md = ?, aar = ?, antal = ? where id = ?";
} // namespace

std::vector<CAfskrivLinje> CAfskrivTabel::LaesRaekker(const std::vector<long>& aktivIds)
{
    // Pladser gives one placeholder per asset id and Ider binds them. Ordering by aktivid, then
    // id, gives each asset's runs in the order StoreSchedule matches them by position.
    return ReadRows<CAfskrivLinje>(
        Sql("select * from %s where aktivid in (%s) order by aktivid, id", TableName(), Pladser(aktivIds.size())),
        [&](CAfskrivLinje& l) { ReadRow(l); }, Ider(aktivIds));
}

bool CAfskrivTabel::Udfold(const std::vector<CAfskrivLinje>& rows, std::vector<CAfskrivLinje>& linjer)
{
    // If a row fails, linjer stays empty, because no row is expanded until every row has passed.
    m_forloebFejl.clear();
    linjer.clear();
    // Every row is checked, and the months of them all counted, before any is expanded.
    long maaneder = 0;
    for (const CAfskrivLinje& row : rows)
        if (!TjekRow(row, maaneder))
            return false;
    // maaneder is now the sum of every row's antal, so one reserve holds the whole expansion.
    linjer.reserve(static_cast<size_t>(maaneder));
    for (const CAfskrivLinje& row : rows)
        Expand(row, linjer);
    return true;
}

std::vector<CAfskrivLinje> CAfskrivTabel::LoadForAktiv(long aktivId)
{
    // A failed read returns no months, and ReadFailed tells the caller. An unusable row also
    // returns no months, with the reason in ForloebFejl.
    m_forloebFejl.clear();
    const std::vector<CAfskrivLinje> rows = LaesRaekker({aktivId});
    std::vector<CAfskrivLinje> linjer;
    if (ReadFailed())
        return linjer;
    if (!Udfold(rows, linjer))
        MarkerLaesefejl();
    return linjer;
}

bool CAfskrivTabel::RetRaekke(const CAfskrivLinje& run)
{
    const std::vector<DbValue> v{FraDouble(run.anskaf), FraDouble(run.afskriv), FraDouble(run.afskrest),
                                 FraDouble(run.bogf),   FraLong(run.md),        FraLong(run.aar),
                                 FraLong(run.antal),    FraLong(run.id)};
    // SkrivRaekker is told to expect one row, and any result of zero or more counts as success.
    return SkrivRaekker(kRetRaekke, [&](DbStatement& st) { return st.BindAll(v); }, 1) >= 0;
}

bool CAfskrivTabel::IndsaetRaekker(CAfskrivLinje* nye, size_t antal)
{
    // Several rows to a statement on a file, which numbers them one after the
    // other, so the last id gives them all. A server numbers the rows of one
    // statement from a sequence others draw from too, so it gets them one at a
    // time, each with its own id back.
    constexpr size_t kRaekkerPrSaetning = 32;
    const size_t hoejst = m_session.ErServer() ? 1 : kRaekkerPrSaetning;
    // The statement for n rows, made once for each n.
    static const std::vector<std::string> kSaetninger = [] {
        // Index 0 stays empty and index n holds the insert with n groups of eight placeholders.
        // For example, ud[3] ends with three groups.
        std::vector<std::string> ud(kRaekkerPrSaetning + 1);
        for (size_t n = 1; n <= kRaekkerPrSaetning; ++n) {
            ud[n] = "insert into afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) values ";
            for (size_t i = 0; i < n; ++i)
                ud[n] += i ? ", (?, ?, ?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?, ?, ?)";
        }
        return ud;
    }();
    std::vector<DbValue> v;
    while (antal > 0) {
        // Example: 70 new rows on a file go as statements of 32, 32 and 6 rows; on a server they
        // go as 70 single-row statements.
        const size_t n = std::min(antal, hoejst);
        v.clear();
        for (size_t i = 0; i < n; ++i) {
            const CAfskrivLinje& r = nye[i];
            v.insert(v.end(), {FraLong(r.aktivid), FraDouble(r.anskaf), FraDouble(r.afskriv), FraDouble(r.afskrest),
                               FraDouble(r.bogf), FraLong(r.md), FraLong(r.aar), FraLong(r.antal)});
        }
        if (SkrivRaekker(kSaetninger[n], [&](DbStatement& st) { return st.BindAll(v); }, static_cast<int>(n)) !=
            static_cast<int>(n))
            return false;
        // The ids are derived back from the last insert id: with n 3 and last id 41, the rows get
        // 39, 40 and 41.
        const long sidste = static_cast<long>(m_session.Db().LastInsertId());
        for (size_t i = 0; i < n; ++i)
            nye[i].id = sidste - static_cast<long>(n - 1 - i);
        // nye moves past the rows just written, so the ids land on the caller's runs in order.
        nye += n;
        antal -= n;
    }
    return true;
}

int CAfskrivTabel::StoreSchedule(long aktivId, std::vector<CAfskrivLinje>& linjer,
                                 const std::vector<CAfskrivLinje>* gemte, std::vector<CAfskrivLinje>* forud,
                                 bool medIder)
{
    // forud's contents are moved out, so the caller cannot rely on that vector afterwards.
    std::vector<CAfskrivLinje> runs = forud ? std::move(*forud) : Compress(linjer);
    std::vector<CAfskrivLinje> laeste;
    // Without gemte, the stored rows are read here. A failed read returns -1 before anything is
    // written.
    if (!gemte) {
        laeste = LaesRaekker({aktivId});
        if (ReadFailed())
            return -1;
        gemte = &laeste;
    }
    const std::vector<CAfskrivLinje>& rows = *gemte;

    int written = 0;
    bool ok = true;
    // When rows are stored but there are no runs, one statement deletes all of the asset's rows,
    // and it counts as a single write.
    if (!rows.empty() && runs.empty()) {
        if (ExecuteSql(Sql("delete from %s where aktivid = ?", TableName()), {FraLong(aktivId)}) == 1)
            ++written;
        else
            ok = false;
    } else {
        // Runs are matched by position: the stored row at place k in id order takes run k. Rows
        // beyond the runs are deleted one by one, and runs beyond the rows are inserted at the
        // end.
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k >= runs.size()) {
                if (ExecuteSql(Sql("delete from %s where id = ?", TableName()), {FraLong(rows[k].id)}) == 1)
                    ++written;
                else
                    ok = false;
                continue;
            }
            CAfskrivLinje& run = runs[k];
            const CAfskrivLinje& row = rows[k];
            // Freshly computed lines carry no row id; a run whose values all
            // equal the stored row's needs no write.
            const bool idDiffers = run.id != -1 && run.id != row.id;
            const bool aktivDiffers = run.aktivid != -1 && run.aktivid != row.aktivid;
            bool differs = idDiffers || aktivDiffers || run.anskaf != row.anskaf || run.afskriv != row.afskriv ||
                           run.afskrest != row.afskrest || run.bogf != row.bogf || run.md != row.md ||
                           run.aar != row.aar || run.antal != row.antal;
            // Every matched run takes the stored row's id and the asset id, so MedRaekkeIder can
            // later give the months the ids they are stored under.
            run.id = row.id;
            run.aktivid = aktivId;
            if (differs) {
                if (RetRaekke(run))
                    ++written;
                else
                    ok = false;
            }
        }
        // The runs to insert get the asset id first, and IndsaetRaekker sets their ids.
        for (size_t k = rows.size(); k < runs.size(); ++k)
            runs[k].aktivid = aktivId;
        if (rows.size() < runs.size()) {
            if (IndsaetRaekker(runs.data() + rows.size(), runs.size() - rows.size()))
                written += static_cast<int>(runs.size() - rows.size());
            else
                ok = false;
        }
    }
    // After any failed write, -1 is returned and the lines keep their old ids. The count of writes
    // already done is dropped, and the caller rolls back.
    if (!ok)
        return -1;
    // The months now carry the ids of the rows that hold them, as a read would
    // give them, so an unchanged schedule stored again finds nothing to write.
    if (written > 0 && medIder)
        MedRaekkeIder(runs, linjer);
    // Zero when the stored rows already matched every run.
    return written;
}

void CAfskrivTabel::MedRaekkeIder(const std::vector<CAfskrivLinje>& runs, std::vector<CAfskrivLinje>& linjer)
{
    // The runs were made from these very months, so each month takes its run's
    // id in place; only months that do not follow each other (which a read
    // would give back otherwise) are expanded anew.
    size_t i = 0;
    // iTrin stays true while each line sits at the month its run would give it at that place.
    bool iTrin = true;
    for (const CAfskrivLinje& run : runs) {
        int aar = static_cast<int>(run.aar), md = static_cast<int>(run.md);
        for (long k = 0; iTrin && k < run.antal; ++k, ++i) {
            // Example: a run at month 5 with antal 3 must find lines at months 5, 6 and 7 in a
            // row. A line at month 8 in the place of 7, or too few lines, ends the fast path.
            if (i >= linjer.size() || linjer[i].aar != aar || linjer[i].md != md) {
                iTrin = false;
                break;
            }
            linjer[i].id = run.id;
            linjer[i].aktivid = run.aktivid;
            linjer[i].antal = 1;
            CUtil::NextMonth(aar, md);
        }
    }
    // The fast path counts only when every line was matched; lines left over also force the
    // rebuild.
    if (iTrin && i == linjer.size())
        return;
    // The rebuild replaces linjer with the runs expanded, which gives each month its run's id and
    // amounts, as a read would.
    std::vector<CAfskrivLinje> gemte;
    gemte.reserve(linjer.size());
    for (const CAfskrivLinje& run : runs)
        Expand(run, gemte);
    linjer = std::move(gemte);
}

bool CAfskrivTabel::ReadWindow(long aktivId, int aar, int md, int sidste, double& sumFoer, CAfskrivLinje slots[13])
{
    sumFoer = 0.0;
    int y = aar, m = md;
    // The window starts a month before (aar, md). The 13 slots are set to that month and the
    // twelve after it, with the asset id, and are otherwise default lines.
    CUtil::PrevMonth(y, m);
    for (int i = 0; i < 13; ++i) {
        slots[i] = CAfskrivLinje();
        slots[i].aktivid = aktivId;
        slots[i].aar = y;
        slots[i].md = m;
        CUtil::NextMonth(y, m);
    }
    // When the asset has no row, the table is closed and false returned, with sumFoer zero.
    if (!SeekAktiv(aktivId)) {
        Close();
        return false;
    }
    // Months become keys of year times 12 plus month, so the difference between two keys counts
    // the months between them, also across year ends.
    const long start = static_cast<long>(aar) * 12 + md;
    bool filled = false;
    std::vector<CAfskrivLinje> months;
    long maaneder = 0;
    m_forloebFejl.clear();
    // Rows are read in index order while the asset id still matches. Each row is checked and
    // expanded on its own, and maaneder is counted across the rows as in Udfold.
    while (!IsEOF() && DbLong(GetValue("aktivid")) == aktivId) {
        CAfskrivLinje row;
        ReadRow(row);
        months.clear();
        if (!TjekRow(row, maaneder)) {
            Close();
            return false;
        }
        Expand(row, months);
        for (const CAfskrivLinje& l : months) {
            const long key = l.aar * 12 + l.md;
            if (key < start)
                sumFoer += l.afskriv;
            // Example: with start at key s, the month keyed s-1 goes to slot 0 and s+11 to slot
            // 12. Earlier months fill no slot but still add to sumFoer, and so does slot 0's
            // month.
            const long slot = key - (start - 1);
            if (slot >= 0 && slot <= sidste && slot <= 12) {
                CAfskrivLinje& s = slots[slot];
                s.id = l.id;
                s.anskaf = l.anskaf;
                s.afskriv = l.afskriv;
                s.afskrest = l.afskrest;
                s.bogf = l.bogf;
                filled = true;
            }
        }
        MoveNext();
    }
    // filled tells whether any slot got stored values; slots not filled keep their default
    // amounts.
    Close();
    return filled;
}
