/*
 * Keeps the working state of an asset's depreciation page and turns each control or dialog event
 * into changes of that state. Load fills the main asset and its sub-assets, then builds the part
 * entries, the whole-asset merge, the per-year summary and the list rows in that order. Later
 * changes repeat the tail of that chain (ByggHelt, Opsummer, ByggListe), because each step reads
 * the result of the one before. Arbejde picks the asset that edits go to and Vist the one the list
 * shows. m_underGemt holds the last stored copy of each sub-asset, so only changed ones are
 * written again, and m_gemt records a store until TagGemt takes it.
 */
#include "assets/CAfskrivSide.h"

#include "assets/AfskrivListe.h"
#include "assets/CAktionTabel.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/LavUnderaktiv.h"
#include "assets/Salgsresultat.h"
#include "assets/SletAktion.h"
#include "base/CBeloebFormat.h"

#include <algorithm>

namespace {
// A refid that is neither the no-reference nor the new-reference marker is treated as a
// sub-asset's id.
bool HarUnderaktiv(const CAktion& a)
{
    return a.refid != CAktion::kIngenRef && a.refid != CAktion::kNyRef;
}

// Out-of-range methods fall back to 0, so m_metode always indexes m_engines; e.g. 5 or -1 gives 0.
int GyldigMetode(int metode)
{
    return metode >= 0 && metode < 3 ? metode : 0;
}
} // namespace

CAfskrivSide::CAfskrivSide(CDbSession& session) : m_session(session)
{
    // One engine per method is made here; Engine and EngineFor only index into them.
    for (int metode = 0; metode < 3; ++metode)
        m_engines[metode] = CAfskrivBeregning::Lav(metode);
}

void CAfskrivSide::Load(const CAktiv& aktiv, int regnskabsmd)
{
    m_summering.clear();
    m_under.clear();
    m_underGemt.clear();
    m_hoved = aktiv;
    m_aktuelt = -1;
    m_regnskabsmd = regnskabsmd;
    m_metode = GyldigMetode(aktiv.metode);

    CAktivTabel tabel(m_session);
    for (const CAktion& a : aktiv.aktioner) {
        // A sub-asset that the table cannot load is skipped, so the part list simply lacks it.
        if (!HarUnderaktiv(a))
            continue;
        CAktiv under;
        if (!tabel.Load(a.refid, under))
            continue;
        // The loaded copy counts as stored, so Saml and GemAlle write it only after it changes.
        m_underGemt[under.id] = under;
        IndsaetUnderaktiv(m_under, under);
    }
    // The selection is reset before ByggDele, which keeps a selection only while it is in range.
    m_valgtDel = kHeleAktivet;
    ByggDele();
    // The whole-asset view is used only with sub-assets; without them Vist is the main asset
    // itself.
    m_heltAktiv = !m_under.empty();
    if (m_heltAktiv)
        ByggHelt();

    m_ingen = aktiv.princip == CAktiv::Ingen;
    m_visAlt = false;
    Opsummer();
    ByggListe();
    m_indlaest = true;
    m_gemt = false;
}

bool CAfskrivSide::Saml(CAktiv& vinduesKopi, double levetidAar)
{
    CAktiv& aktuelt = Arbejde();
    aktuelt.metode = m_metode;
    aktuelt.princip = m_ingen ? CAktiv::Ingen : CAktiv::Normal;
    // A life typed and never computed is kept; the store computes its schedule.
    if (!m_ingen)
        aktuelt.levetid = levetidAar;
    // The page's edits go to the window's copy; the version the window's store
    // counts from stays the window's (it may have been taken anew to store
    // over another program's change).
    if (!m_hoved.Same(vinduesKopi)) {
        const std::int64_t version = vinduesKopi.version;
        vinduesKopi = m_hoved;
        vinduesKopi.version = version;
    }

    bool ok = true;
    CGenberegning genberegning(m_session);
    for (CAktiv& under : m_under) {
        // Opdater runs before the comparison with the stored copy, so anything it changes makes
        // the sub-asset be written.
        genberegning.Opdater(under);
        auto gemt = m_underGemt.find(under.id);
        if (gemt != m_underGemt.end() && under.Same(gemt->second))
            continue;
        if (!genberegning.Gem(under)) {
            // A failed store does not stop the loop, and the old stored copy stays, so the next
            // Saml tries that sub-asset again.
            ok = false;
            continue;
        }
        m_underGemt[under.id] = under;
        m_gemt = true;
    }
    return ok;
}

void CAfskrivSide::HovedaktivGemt(const CAktiv& gemt)
{
    // A store of another asset is ignored.
    if (gemt.id != m_hoved.id)
        return;
    m_hoved = gemt;
    if (m_heltAktiv)
        ByggHelt();
}

// ---- the controls ----

void CAfskrivSide::VaelgMetode(int metode)
{
    m_metode = GyldigMetode(metode);
}

void CAfskrivSide::VaelgNormal()
{
    m_ingen = false;
}

void CAfskrivSide::VaelgIngen(bool levetidFeltIBrug, double levetidAar)
{
    // The life is written back only when the years edit was in use; otherwise the asset keeps its
    // own.
    if (levetidFeltIBrug)
        Arbejde().levetid = levetidAar;
    m_ingen = true;
}

void CAfskrivSide::VisAlt(bool alt)
{
    m_visAlt = alt;
    ByggListe();
}

bool CAfskrivSide::Beregn(double levetidAar)
{
    CAktiv& aktuelt = Arbejde();
    // With no depreciation the life typed is not taken over.
    if (!m_ingen)
        aktuelt.levetid = levetidAar;
    const std::string mangler = CAfskrivBeregning::Mangler(aktuelt);
    if (!mangler.empty()) {
        m_session.Sink().Show(MessageIcon::Information, kCaptionInformation, mangler);
        return false;
    }
    // Engine is null when no depreciation is chosen; then the schedule and the summary are emptied
    // instead of computed.
    if (CAfskrivBeregning* engine = Engine()) {
        engine->Init(aktuelt, m_regnskabsmd);
        engine->Beregn();
        if (m_heltAktiv)
            ByggHelt();
        Opsummer();
        // An empty schedule is explained, not just shown.
        if (aktuelt.linjer.empty()) {
            const std::string aarsag = IntetForloebAarsag(aktuelt);
            if (!aarsag.empty())
                m_session.Sink().Show(MessageIcon::Information, kCaptionInformation, aarsag);
        }
    } else {
        aktuelt.linjer.clear();
        m_summering.clear();
        if (m_heltAktiv)
            ByggHelt();
    }
    ByggListe();
    return true;
}

void CAfskrivSide::VaelgDel(int indeks, double levetidAar)
{
    // Out-of-range entries are ignored; without sub-assets m_dele is empty, so every index is.
    if (indeks < 0 || indeks >= static_cast<int>(m_dele.size()))
        return;
    // The life and method typed go into the asset being left, before the switch, so they are not
    // lost.
    if (!m_ingen) {
        Arbejde().levetid = levetidAar;
        Arbejde().metode = m_metode;
    }
    m_valgtDel = indeks;
    if (indeks == kHeleAktivet) {
        VisHeleAktivet();
    } else {
        // Entries after the two fixed ones map to sub-asset places: entry 2 is m_under[0], entry 3
        // is m_under[1].
        m_aktuelt = indeks == kAktivetAlene ? -1 : indeks - 2;
        m_heltAktiv = false;
    }
    // The principle and method controls then follow the newly chosen asset.
    m_ingen = Aktuelt().princip == CAktiv::Ingen;
    m_metode = GyldigMetode(Aktuelt().metode);
    Opsummer();
    ByggListe();
}

// ---- actions ----

CDato CAfskrivSide::NyDato(int raekke) const
{
    if (raekke >= 0 && raekke < static_cast<int>(m_raekker.size())) {
        const CAfskrivRaekke& r = m_raekker[static_cast<size_t>(raekke)];
        switch (r.art) {
        case CAfskrivRaekke::Koeb:
            return Vist().koebt;
        case CAfskrivRaekke::Linje:
            // In the full view the line's own month is used; a summary row is a fiscal year, so
            // day 1 of its first fiscal month is used, e.g. regnskabsmd 6 gives month 7 of the
            // row's year.
            return m_visAlt ? CDato::FraDato(static_cast<int>(r.aar), static_cast<int>(r.md) + 1, 1)
                            : CDato::FraDato(static_cast<int>(r.aar), m_regnskabsmd + 1, 1);
        case CAfskrivRaekke::Aktion:
            return Vist().aktioner[static_cast<size_t>(r.indeks)].tid;
        default:
            break;
        }
    }
    // Sale-price and result rows, and no selection, fall back to today.
    return m_session.Clock().Idag();
}

CAktion CAfskrivSide::NyOpNedskrivning(int raekke) const
{
    CAktion a;
    a.aktivid = m_hoved.id;
    a.type = CAktion::Nyanskaffelse;
    // Without depreciation there are no schedule rows to take a date from.
    a.tid = m_ingen ? m_session.Clock().Idag() : NyDato(raekke);
    return a;
}

CAktion CAfskrivSide::NyScrapvaerdi(int raekke) const
{
    CAktion a;
    a.aktivid = m_hoved.id;
    a.type = CAktion::NyScrap;
    // The last NyScrap action in array order gives the amount; with none, the default amount
    // stays.
    for (const CAktion& x : m_hoved.aktioner)
        if (x.type == CAktion::NyScrap)
            a.beloeb = x.beloeb;
    a.tid = NyDato(raekke);
    return a;
}

CAktion CAfskrivSide::NyLevetid(int raekke) const
{
    CAktion a;
    a.aktivid = m_hoved.id;
    a.type = CAktion::AendrLevetid;
    a.beloeb = Aktuelt().levetid;
    a.tid = NyDato(raekke);
    return a;
}

bool CAfskrivSide::IndsaetOpNedskrivning(CAktion aktion)
{
    aktion.aktivid = m_hoved.id;
    const bool nytUnderaktiv = aktion.refid == CAktion::kNyRef;
    if (nytUnderaktiv) {
        // The main asset and the sub-assets are stored before the new sub-asset is made; a failure
        // returns with the action not inserted.
        if (!GemAlle())
            return false;
        if (!LavUnderaktiv(m_session, m_hoved, aktion, Engine(), m_regnskabsmd, m_under))
            return false;
        // The sub-asset whose id matches the action's refid is recorded as stored.
        for (const CAktiv& u : m_under)
            if (u.id == aktion.refid)
                m_underGemt[u.id] = u;
        m_gemt = true;
    }
    // The action goes in by date, the order the engine replays actions in.
    m_hoved.IndsaetAktion(aktion);
    if (nytUnderaktiv) {
        ByggDele();
        VisHeleAktivet();
    }
    Genberegn();
    return true;
}

bool CAfskrivSide::IndsaetStraks(CAktion aktion)
{
    aktion.aktivid = m_hoved.id;
    // The action is stored with no sub-asset reference and keeps the id the table gave it, so
    // later edits and deletes name the stored row.
    aktion.refid = CAktion::kIngenRef;
    CAktionTabel tabel(m_session);
    if (!tabel.WriteRow(aktion, true))
        return false;
    aktion.id = static_cast<long>(tabel.LastNewId());
    m_gemt = true;
    m_hoved.IndsaetAktion(aktion);
    Genberegn();
    return true;
}

bool CAfskrivSide::Rediger(int indeks, CAktion ny)
{
    if (indeks < 0 || indeks >= static_cast<int>(m_hoved.aktioner.size()))
        return false;
    // A copy, because erstat erases the element at indeks.
    const CAktion gammel = m_hoved.aktioner[static_cast<size_t>(indeks)];
    ny.id = gammel.id;
    ny.aktivid = gammel.aktivid;
    // The edited action takes its place by its (perhaps new) date: the engine
    // replays the actions in date order.
    auto erstat = [&](const CAktion& a) {
        m_hoved.aktioner.erase(m_hoved.aktioner.begin() + indeks);
        m_hoved.IndsaetAktion(a);
    };
    const bool havdeUnderaktiv = HarUnderaktiv(gammel);

    // Scrap and life actions, and actions that stay without a sub-asset, only need the new values
    // in place and a recalculation.
    if (gammel.type == CAktion::NyScrap || gammel.type == CAktion::AendrLevetid ||
        (ny.refid == gammel.refid && !havdeUnderaktiv)) {
        erstat(ny);
        Genberegn();
        return true;
    }
    if (ny.refid == gammel.refid) {
        // The sub-asset follows the action's amount and date.
        erstat(ny);
        auto it = std::find_if(m_under.begin(), m_under.end(), [&](const CAktiv& u) { return u.id == ny.refid; });
        if (it != m_under.end()) {
            // The sub-asset is taken out, given the action's amount and date, recalculated with
            // its own method's engine, and put back through IndsaetUnderaktiv.
            CAktiv under = *it;
            m_under.erase(it);
            under.fkoebt = ny.beloeb;
            under.koebt = ny.tid;
            BeregnSkema(EngineFor(under.metode), under, m_regnskabsmd);
            IndsaetUnderaktiv(m_under, under);
        }
        ByggDele();
        Genberegn();
        return true;
    }
    // A new sub-asset is made before the action is replaced, so a failure leaves the action
    // unchanged.
    if (ny.refid == CAktion::kNyRef) {
        if (!LavUnderaktiv(m_session, m_hoved, ny, Engine(), m_regnskabsmd, m_under))
            return false;
        for (const CAktiv& u : m_under)
            if (u.id == ny.refid)
                m_underGemt[u.id] = u;
        m_gemt = true;
        erstat(ny);
        ByggDele();
        VisHeleAktivet();
        Genberegn();
        return true;
    }
    if (havdeUnderaktiv) {
        // Depreciated with the rest again: the sub-asset and its schedule go.
        CAktivTabel tabel(m_session);
        // The stored sub-asset is deleted first; if the database refuses, nothing else changes.
        if (!tabel.DeleteAktiv(gammel.refid))
            return false;
        FjernUnderaktiv(gammel.refid);
        m_gemt = true;
        erstat(ny);
        ByggDele();
        // With the last sub-asset gone there is no whole-asset view left.
        if (m_under.empty())
            m_heltAktiv = false;
        Genberegn();
        // The action row still names the sub-asset until the main asset is stored.
        GemAlle();
        return true;
    }
    erstat(ny);
    Genberegn();
    return true;
}

bool CAfskrivSide::Slet(int indeks, double levetidAar)
{
    if (indeks < 0 || indeks >= static_cast<int>(m_hoved.aktioner.size()))
        return false;
    // Nothing happens unless the user answers Yes.
    if (m_session.Sink().Ask(MessageIcon::Warning, kCaptionAdvarsel, "Er det sikkert, at aktionen skal slettes ?",
                             Buttons::YesNo) != Answer::Yes)
        return false;
    // Copied before SletAktion, because its refid is needed afterwards to drop the stored copy of
    // its sub-asset.
    const CAktion aktion = m_hoved.aktioner[static_cast<size_t>(indeks)];
    if (!SletAktion(m_session, m_hoved, static_cast<size_t>(indeks), m_under))
        return false;
    m_gemt = true;
    if (HarUnderaktiv(aktion))
        m_underGemt.erase(aktion.refid);
    ByggDele();
    // The main asset becomes the one worked on, so Genberegn recalculates it.
    m_aktuelt = -1;
    Genberegn();
    // With sub-assets left, VaelgDel shows "Hele aktivet" again and also writes the life typed;
    // otherwise the part list is hidden and the main asset is shown alone.
    if (!m_under.empty()) {
        VaelgDel(kHeleAktivet, levetidAar);
    } else {
        m_heltAktiv = false;
        m_valgtDel = kHeleAktivet;
        Opsummer();
        ByggListe();
    }
    return true;
}

void CAfskrivSide::TidlAfskrivGemt(const std::vector<CTidlAfskriv>& aarene)
{
    Arbejde().tidlAfskriv = aarene;
    m_gemt = true;
}

bool CAfskrivSide::TagGemt()
{
    // Read and clear: each store is reported once.
    const bool gemt = m_gemt;
    m_gemt = false;
    return gemt;
}

int CAfskrivSide::AktionAfRaekke(int raekke) const
{
    if (raekke < 0 || raekke >= static_cast<int>(m_raekker.size()))
        return -1;
    const CAfskrivRaekke& r = m_raekker[static_cast<size_t>(raekke)];
    // Only action rows give an action index; purchase, line, sale and result rows give -1.
    return r.art == CAfskrivRaekke::Aktion ? r.indeks : -1;
}

// ---- inside ----

void CAfskrivSide::ByggHelt()
{
    // The whole-asset view is a copy of the main asset with each sub-asset merged in; it is
    // rebuilt, not edited, so changes must go to m_hoved or m_under.
    m_helt = m_hoved;
    for (const CAktiv& under : m_under)
        CAktivTabel::Merge(m_helt, under);
}

void CAfskrivSide::ByggDele()
{
    m_dele.clear();
    // Without sub-assets the part list stays empty, which hides it.
    if (m_under.empty()) {
        m_valgtDel = kHeleAktivet;
        return;
    }
    m_dele = {"Hele aktivet", "Aktivet alene"};
    CBeloebFormat f;
    for (const CAktiv& under : m_under) {
        // Each entry names a sub-asset by the date and amount of the action pointing at it, or by
        // its own purchase date and price when no action does.
        auto aktion = std::find_if(m_hoved.aktioner.begin(), m_hoved.aktioner.end(),
                                   [&](const CAktion& a) { return a.refid == under.id; });
        const CDato tid = aktion != m_hoved.aktioner.end() ? aktion->tid : under.koebt;
        const double beloeb = aktion != m_hoved.aktioner.end() ? aktion->beloeb : under.fkoebt;
        m_dele.push_back(tid.KortTekst() + " +" + f.FormatUdenOere(beloeb));
    }
    // A selection past the end, after sub-assets were removed, goes back to "Hele aktivet".
    if (m_valgtDel >= static_cast<int>(m_dele.size()))
        m_valgtDel = kHeleAktivet;
}

void CAfskrivSide::Opsummer()
{
    if (CAfskrivBeregning* engine = Engine()) {
        // The engine is bound to the asset shown only to fold its lines per fiscal year; nothing
        // is recalculated here.
        engine->Init(VistArbejde(), m_regnskabsmd);
        engine->SummerPrAar(m_summering);
    } else {
        m_summering.clear();
    }
}

void CAfskrivSide::ByggListe()
{
    const CAktiv& vist = Vist();
    // The full view lists the monthly lines; the summary lists the fiscal years from Opsummer.
    m_raekker = ByggAfskrivListe(vist, m_visAlt ? vist.linjer : m_summering, m_visAlt, m_ingen, m_regnskabsmd);
}

void CAfskrivSide::Genberegn()
{
    // Only the asset worked on is recalculated; the whole-asset view is then merged again from the
    // results.
    if (CAfskrivBeregning* engine = Engine()) {
        engine->Init(Arbejde(), m_regnskabsmd);
        engine->Beregn();
    }
    if (m_heltAktiv)
        ByggHelt();
    Opsummer();
    ByggListe();
}

bool CAfskrivSide::GemAlle()
{
    CGenberegning genberegning(m_session);
    // The main asset and the changed sub-assets are stored in one transaction; a failure returns
    // before Commit.
    DbTransaction tx(m_session.Db());
    if (!genberegning.Gem(m_hoved))
        return false;
    for (CAktiv& under : m_under) {
        genberegning.Opdater(under);
        auto gemt = m_underGemt.find(under.id);
        if (gemt != m_underGemt.end() && under.Same(gemt->second))
            continue;
        if (!genberegning.Gem(under))
            return false;
    }
    if (!tx.Commit())
        return false;
    // The stored copies are updated only after the commit succeeds, so a failed store leaves the
    // sub-assets counted as changed.
    for (const CAktiv& under : m_under)
        m_underGemt[under.id] = under;
    m_gemt = true;
    return true;
}

void CAfskrivSide::VisHeleAktivet()
{
    m_valgtDel = kHeleAktivet;
    m_aktuelt = -1;
    m_heltAktiv = !m_under.empty();
    if (m_heltAktiv)
        ByggHelt();
}

void CAfskrivSide::FjernUnderaktiv(long id)
{
    // Removed from both the working list and the stored copies, so neither Saml nor GemAlle
    // touches it again.
    m_under.erase(std::remove_if(m_under.begin(), m_under.end(), [&](const CAktiv& u) { return u.id == id; }),
                  m_under.end());
    m_underGemt.erase(id);
}
