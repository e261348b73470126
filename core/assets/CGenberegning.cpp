#include "assets/CGenberegning.h"

#include "assets/AktivKontrol.h"
#include "assets/Salgsresultat.h"
#include "base/CBeloebFormat.h"
#include "companies/CFirmaTabel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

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

namespace {
// Whether the asset can be computed at all; when not, the reason as the
// depreciation page words it.
bool KanBeregnes(const CAktiv& aktiv, std::string& mangler)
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
    return mangler.empty();
}
} // namespace

bool CGenberegning::Genberegn(CAktiv& aktiv, std::string& mangler)
{
    if (!KanBeregnes(aktiv, mangler))
        return false;
    const int regnskabsmd = Regnskabsmd(aktiv.firmaid);
    BeregnSkema(Engine(aktiv.metode), aktiv, regnskabsmd);
    SaetSalgsresultat(aktiv, regnskabsmd);
    return true;
}

void CGenberegning::SaetSalgsresultat(CAktiv& aktiv, int regnskabsmd)
{
    if (!aktiv.hovedaktiv)
        return;
    aktiv.ftab = 0.0;
    if (aktiv.solgt.Dage() != 0.0) {
        // The value at sale matters only to an asset that is depreciated.
        const double vaerdi = aktiv.princip == CAktiv::Ingen
                                  ? 0.0
                                  : VaerdiVedSalg(m_session, aktiv, Engine(aktiv.metode), regnskabsmd, false);
        aktiv.ftab = FtabVedSalg(aktiv, vaerdi);
    }
}

// The schedules of the assets, computed on a second thread a few assets ahead
// of the stores, batch by batch. Only the engine runs there, on what was read
// already and with engines of its own; whatever needs the database (the
// company's first month is looked up before, a sale's value after) stays with
// the caller, and so does every allocation that outlives an asset: the memory
// for its months is taken by the caller before the thread may reach it. Within
// a batch the two threads hand over by counters, as the work per asset is short:
// each asset is taken in turn by whichever of the two comes to it first, so the
// caller never waits for a thread that is still waking at a batch's start.
class CGenberegning::Forudberegning {
public:
    Forudberegning()
    {
        for (int metode = 0; metode < 3; ++metode)
            m_engines[metode] = CAfskrivBeregning::Lav(metode);
        try {
            m_traad = std::thread([this] { Koer(); });
        } catch (...) {
            // No thread to be had: the caller computes every asset itself.
        }
    }
    ~Forudberegning()
    {
        {
            std::lock_guard<std::mutex> laas(m_mutex);
            m_stop.store(true, std::memory_order_release);
        }
        m_nyCv.notify_one();
        if (m_traad.joinable())
            m_traad.join();
    }
    Forudberegning(const Forudberegning&) = delete;
    Forudberegning& operator=(const Forudberegning&) = delete;

    // The next batch, once the one before is ended (Afslut).
    void Begynd(std::vector<CAktivLaest>& laest, std::vector<int> regnskabsmd)
    {
        m_udfald = std::vector<std::atomic<unsigned char>>(laest.size());
        for (size_t j = 0; j < kForan && j < laest.size(); ++j)
            GivPlads(laest, j);
        {
            std::lock_guard<std::mutex> laas(m_mutex);
            m_laest = &laest;
            m_regnskabsmd = std::move(regnskabsmd);
            m_hentet.store(0, std::memory_order_relaxed);
            m_naeste.store(0, std::memory_order_release);
            // Without a thread the caller takes every asset itself.
            m_ledig = !m_traad.joinable();
            ++m_parti;
        }
        m_nyCv.notify_one();
    }

    // Ends the batch: when this returns the thread touches nothing of it, also
    // when the batch ends early.
    void Afslut()
    {
        m_afbryd.store(true, std::memory_order_release);
        {
            std::unique_lock<std::mutex> laas(m_mutex);
            m_ledigCv.wait(laas, [&] { return m_ledig; });
        }
        m_afbryd.store(false, std::memory_order_release);
    }

    // Asset i of the batch for the caller: whether its schedule was computed
    // on the thread (which is then done with it), else the caller computes it.
    // An asset the thread has not taken yet the caller takes itself.
    bool Vent(size_t i)
    {
        bool egen = false;
        for (unsigned n = 0; m_udfald[i].load(std::memory_order_acquire) == kVenter; ++n) {
            size_t ikkeTaget = i;
            if (m_naeste.compare_exchange_strong(ikkeTaget, i + 1, std::memory_order_acq_rel)) {
                egen = true;
                break;
            }
            if (n > 64)
                std::this_thread::yield();
        }
        // The asset the thread may take next gets its months' memory from here.
        if (i + kForan < m_laest->size())
            GivPlads(*m_laest, i + kForan);
        m_hentet.store(i + 1, std::memory_order_release);
        return !egen && m_udfald[i].load(std::memory_order_acquire) == kBeregnet;
    }

private:
    static constexpr size_t kForan = 64;
    // What became of an asset the thread took.
    static constexpr unsigned char kVenter = 0, kBeregnet = 1, kTilKalderen = 2;

    static void GivPlads(std::vector<CAktivLaest>& laest, size_t j)
    {
        if (laest[j].ok) {
            const size_t maaneder = CAfskrivBeregning::Maaneder(laest[j].aktiv);
            laest[j].aktiv.linjer.reserve(maaneder);
            laest[j].indlaest.nyeRaekker.reserve(maaneder);
        }
    }
    void Koer()
    {
        std::string mangler;
        unsigned taget = 0;
        while (true) {
            std::vector<CAktivLaest>* laest = nullptr;
            {
                std::unique_lock<std::mutex> laas(m_mutex);
                m_nyCv.wait(laas, [&] { return m_stop.load(std::memory_order_acquire) || m_parti != taget; });
                if (m_stop.load(std::memory_order_acquire))
                    return;
                taget = m_parti;
                laest = m_laest;
            }
            // The batch's size is taken now: once its last asset is handed
            // over the caller may end the batch, and nothing of it is touched again.
            const size_t antal = laest->size();
            size_t i = antal;
            try {
                while (!Afbrudt()) {
                    i = m_naeste.fetch_add(1, std::memory_order_acq_rel);
                    if (i >= antal)
                        break;
                    // Far enough ahead: the stores take longer than the computing,
                    // so the thread rests rather than spins until they catch up.
                    while (i >= m_hentet.load(std::memory_order_acquire) + kForan && !Afbrudt())
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    if (Afbrudt()) {
                        m_udfald[i].store(kTilKalderen, std::memory_order_release);
                        break;
                    }
                    CAktiv& aktiv = (*laest)[i].aktiv;
                    bool beregnet = false;
                    if ((*laest)[i].ok && KanBeregnes(aktiv, mangler)) {
                        const int metode = aktiv.metode >= 0 && aktiv.metode < 3 ? aktiv.metode : 0;
                        BeregnSkema(*m_engines[metode], aktiv, m_regnskabsmd[i]);
                        // The rows to store are made here too, while the caller stores others.
                        CAktivIndlaest& indlaest = (*laest)[i].indlaest;
                        CAfskrivTabel::Compress(aktiv.linjer, indlaest.nyeRaekker);
                        indlaest.nyeRaekkerKlar = true;
                        beregnet = true;
                    }
                    m_udfald[i].store(beregnet ? kBeregnet : kTilKalderen, std::memory_order_release);
                }
            } catch (...) {
                // Out of memory here: the caller computes this asset and takes the rest itself.
                if (i < antal)
                    m_udfald[i].store(kTilKalderen, std::memory_order_release);
            }
            {
                std::lock_guard<std::mutex> laas(m_mutex);
                m_ledig = true;
            }
            m_ledigCv.notify_one();
        }
    }
    bool Afbrudt() const
    {
        return m_afbryd.load(std::memory_order_acquire) || m_stop.load(std::memory_order_acquire);
    }

    std::unique_ptr<CAfskrivBeregning> m_engines[3];
    std::vector<CAktivLaest>* m_laest = nullptr;
    std::vector<int> m_regnskabsmd;
    std::vector<std::atomic<unsigned char>> m_udfald;
    // The next asset not taken yet, by the thread or the caller.
    std::atomic<size_t> m_naeste{0};
    std::atomic<size_t> m_hentet{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_afbryd{false};
    std::mutex m_mutex;
    std::condition_variable m_nyCv;
    std::condition_variable m_ledigCv;
    bool m_ledig = true;
    unsigned m_parti = 0;
    std::thread m_traad;
};

bool SammeForloeb(const std::vector<CAfskrivLinje>& a, const std::vector<CAfskrivLinje>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].anskaf != b[i].anskaf || a[i].afskriv != b[i].afskriv || a[i].afskrest != b[i].afskrest ||
            a[i].bogf != b[i].bogf || a[i].md != b[i].md || a[i].aar != b[i].aar)
            return false;
    return true;
}

namespace {
const char* const kMaaneder[12] = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

std::string MaanedTekst(const CAfskrivLinje& l)
{
    const char* md = l.md >= 0 && l.md < 12 ? kMaaneder[l.md] : "?";
    return std::string(md) + " " + std::to_string(l.aar);
}

std::string Maaneder(size_t n)
{
    return n == 1 ? "1 måned" : std::to_string(n) + " måneder";
}

// The values of one month that differ, "kostpris 45.000,00 gemt, 12,00 beregnet; ...".
std::string Forskelle(const CAfskrivLinje& g, const CAfskrivLinje& b)
{
    std::string ud;
    auto felt = [&](const char* navn, double gv, double bv) {
        if (gv == bv)
            return;
        if (!ud.empty())
            ud += ", ";
        ud += std::string(navn) + " " + FormatBeloeb(gv) + " gemt, " + FormatBeloeb(bv) + " beregnet";
    };
    felt("kostpris", g.anskaf, b.anskaf);
    felt("afskrivning", g.afskriv, b.afskriv);
    felt("restsaldo", g.afskrest, b.afskrest);
    felt("bogført værdi", g.bogf, b.bogf);
    // Equal to the øre as text, different in the last bits.
    return ud.empty() ? std::string("beløbene afviger under en øre") : ud;
}
} // namespace

bool CGenberegning::Forloeb(CAktiv& aktiv, std::string& mangler)
{
    CAktiv beregnet = aktiv;
    if (!Genberegn(beregnet, mangler)) {
        if (!beregnet.koebt.Gyldig() || !beregnet.solgt.Gyldig())
            return false;
        for (const CAktion& a : beregnet.aktioner)
            if (!a.tid.Gyldig())
                return false;
        // Nothing to compute from: no schedule, and the value at a sale is what
        // was paid (with the parts depreciated on their own as they stand).
        beregnet.linjer.clear();
        if (beregnet.hovedaktiv) {
            beregnet.ftab = 0.0;
            if (beregnet.solgt.Dage() != 0.0) {
                const int regnskabsmd = Regnskabsmd(beregnet.firmaid);
                const double vaerdi =
                    beregnet.princip == CAktiv::Ingen
                        ? 0.0
                        : VaerdiVedSalg(m_session, beregnet, Engine(beregnet.metode), regnskabsmd, false);
                beregnet.ftab = FtabVedSalg(beregnet, vaerdi);
            }
        }
    }
    mangler.clear();
    if (!SammeForloeb(beregnet.linjer, aktiv.linjer))
        aktiv.linjer = std::move(beregnet.linjer);
    aktiv.ftab = beregnet.ftab;
    return true;
}

void CGenberegning::Opdater(CAktiv& aktiv)
{
    if (aktiv.id > 0) {
        std::vector<CTidlAfskriv> tidl = m_aktiver.TidlAfskrivninger().LoadForAktiv(aktiv.id);
        if (!m_aktiver.TidlAfskrivninger().ReadFailed())
            aktiv.tidlAfskriv = std::move(tidl);
    }
    std::string mangler;
    Forloeb(aktiv, mangler);
}

bool CGenberegning::Gem(CAktiv& aktiv)
{
    Opdater(aktiv);
    return m_aktiver.Store(aktiv, false);
}

std::string CGenberegning::Afvigelse(const CAktiv& gemt)
{
    CAktiv beregnet = gemt;
    std::string mangler;
    if (!Forloeb(beregnet, mangler))
        return "kan ikke beregnes: " + mangler;
    std::string ud;
    const std::vector<CAfskrivLinje>& g = gemt.linjer;
    const std::vector<CAfskrivLinje>& b = beregnet.linjer;
    if (!SammeForloeb(g, b)) {
        ud = "forløbet: " + Maaneder(g.size()) + " gemt, " + Maaneder(b.size()) + " beregnet";
        size_t i = 0;
        while (i < g.size() && i < b.size() && g[i].md == b[i].md && g[i].aar == b[i].aar &&
               g[i].anskaf == b[i].anskaf && g[i].afskriv == b[i].afskriv && g[i].afskrest == b[i].afskrest &&
               g[i].bogf == b[i].bogf)
            ++i;
        if (i < g.size() && i < b.size()) {
            if (g[i].md == b[i].md && g[i].aar == b[i].aar)
                ud += "; første forskel " + MaanedTekst(g[i]) + ": " + Forskelle(g[i], b[i]);
            else
                ud += "; første forskel: " + MaanedTekst(g[i]) + " gemt, " + MaanedTekst(b[i]) + " beregnet";
        } else if (i < g.size()) {
            ud += "; fra " + MaanedTekst(g[i]) + " kun i det gemte";
        } else if (i < b.size()) {
            ud += "; fra " + MaanedTekst(b[i]) + " kun i det beregnede";
        }
    }
    if (gemt.hovedaktiv && gemt.ftab != beregnet.ftab) {
        if (!ud.empty())
            ud += "; ";
        ud += "tab/gevinst ved salg " + FormatBeloeb(gemt.ftab) + " gemt, " + FormatBeloeb(beregnet.ftab) + " beregnet";
    }
    return ud;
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
    m_antalGemt = 0;
    // One commit per asset would wait on the log for every asset, one for the
    // whole run would lose it all to a kill and keep other writers out until
    // the end; a batch of assets per commit does neither.
    std::optional<DbTransaction> tx;
    long gemtIBatch = 0;
    // Listeners hear once per batch and company, not once per asset.
    CMangeAendringer mange(m_session);
    std::set<long> firmaerIBatch;
    auto commit = [&] {
        for (long f : firmaerIBatch)
            mange.Meddel(f);
        firmaerIBatch.clear();
        const bool ok = tx->Commit();
        tx.reset();
        if (!ok) {
            m_session.NoterFejl();
            return false;
        }
        m_antalGemt += gemtIBatch;
        gemtIBatch = 0;
        return true;
    };
    std::string mangler;
    std::optional<Forudberegning> forud;
    if (ids.size() >= kMindstForud)
        forud.emplace();
    for (size_t start = 0; start < ids.size(); start += kAktiverPrCommit) {
        const std::vector<long> batch(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                      ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + kAktiverPrCommit)));
        tx.emplace(m_session.Db());
        // The batch is read in a few selections inside its own transaction, and
        // each store compares with what was read instead of reading it again.
        std::vector<CAktivLaest> laest = m_aktiver.LoadMany(batch);
        // The schedules are computed ahead on a second thread while the stores run here.
        const bool foran = forud && laest.size() >= kMindstForud;
        if (foran) {
            std::vector<int> regnskabsmd(laest.size(), 0);
            for (size_t i = 0; i < laest.size(); ++i)
                if (laest[i].ok)
                    regnskabsmd[i] = Regnskabsmd(laest[i].aktiv.firmaid);
            forud->Begynd(laest, std::move(regnskabsmd));
        }
        // The batch ends with the thread done with it, however this scope is left.
        struct Slut {
            Forudberegning* f;
            ~Slut()
            {
                if (f)
                    f->Afslut();
            }
        } slut{foran ? &*forud : nullptr};
        for (size_t i = 0; i < laest.size(); ++i) {
            CAktivLaest& l = laest[i];
            CAktiv& aktiv = l.aktiv;
            const bool beregnet = foran && forud->Vent(i);
            // Put away after its store (below).
            l.indlaest.kasseresEfter = true;
            if (beregnet)
                SaetSalgsresultat(aktiv, Regnskabsmd(aktiv.firmaid));
            if (!l.ok) {
                // Unreadable (the storage layer has said why), or gone since the list was made.
                if (!l.lagretFejl.empty())
                    m_ikkeGemt.push_back(l.lagretFejl + "; det er ikke genberegnet.");
                else if (l.ikkeHelt)
                    m_ikkeGemt.push_back("Aktiv med id " + std::to_string(l.id) +
                                         " kunne ikke læses helt og er ikke genberegnet.");
            } else if (!beregnet && !Genberegn(aktiv, mangler)) {
                m_session.Sink().Show(MessageIcon::Information, kCaptionInformation, Hvem(aktiv) + ": " + mangler);
            } else if (const std::int64_t foer = aktiv.version; m_aktiver.Store(aktiv, false, &l.indlaest)) {
                ++gemtIBatch;
                if (aktiv.version != foer)
                    firmaerIBatch.insert(aktiv.firmaid);
            } else {
                m_ikkeGemt.push_back(Hvem(aktiv) + " er ikke gemt: " + m_session.SidsteFejl() + ".");
            }
            // Done with: its memory serves the next asset's schedule.
            l = CAktivLaest();
        }
        if (!commit())
            return -1;
    }
    return m_antalGemt;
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
