/*
 * Holds the tax page's state for one asset and works out what the page lists and shows, without
 * any widgets. Load reads the asset and can rebuild the list of parts, then Fyld turns the stored
 * years into display lines: in a sale year it adds a sale line and a gain-or-loss line, and it
 * leaves out the year's own line when the sale is settled at once. Vis copies one stored year into
 * m_gemt and m_aktuelt. Genberegn changes only m_aktuelt and that year's line. Gem writes the year
 * through a conditional update, and when another program got there first, AndetProgram warns the
 * user, reloads and sets the flag that TagGenindlaest reads. The aarIndeks of a line ties it to a
 * position in m_aarIds, so a line number and a year position are different numbers.
 */
#include "tax/CSkatSide.h"

#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "base/RenTekst.h"
#include "companies/CGruppeTabel.h"
#include "tax/CFoersteAarVedNul.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"
#include "tax/SkatHints.h"

#include <algorithm>
#include <cstdio>
#include <set>

CSkatSide::CSkatSide(CDbSession& session) : m_session(session) {}

std::string CSkatSide::AarTekst(int aar) const
{
    return CSkatBeregning::AarTekst(aar, m_regnskabsmd);
}

std::string CSkatSide::VistAarTekst() const
{
    // m_aktuelt holds a real year only while one is shown, because Vis resets it otherwise; with
    // no year shown the text is empty.
    return m_vist >= 0 ? AarTekst(m_aktuelt.aar) : "";
}

bool CSkatSide::Load(long aktivId, int regnskabsmd, bool genopbygDele)
{
    m_aktivId = aktivId;
    m_regnskabsmd = regnskabsmd;
    // Everything is cleared before the read, so a failed read leaves an empty page rather than the
    // previous asset's lines.
    m_aktiv = CAktiv();
    m_raekker.clear();
    m_aarIds.clear();
    m_salgsRaekke = -1;
    m_valgtRaekke = -1;
    Vis(-1);
    // When genopbygDele is false, as when a part is chosen or the years are read again, the list
    // of parts built earlier stays as it is.
    if (genopbygDele) {
        m_dele.clear();
        m_valgtDel = -1;
    }

    CAktivTabel aktivTabel(m_session);
    if (!aktivTabel.Load(aktivId, m_aktiv))
        return false;

    if (genopbygDele) {
        // The choice appears only when an acquisition or improvement has a
        // sub-asset of its own; it then lists every part by its action.
        bool harDel = false;
        for (const CAktion& a : m_aktiv.aktioner)
            harDel = harDel || (a.type == CAktion::Nyanskaffelse && a.refid != CAktion::kIngenRef);
        if (harDel) {
            CBeloebFormat fmt;
            m_dele.push_back({"Hovedaktivet", aktivId});
            for (const CAktion& a : m_aktiv.aktioner)
                if (a.refid != CAktion::kIngenRef)
                    m_dele.push_back({a.tid.KortTekst() + " +" + fmt.FormatUdenOere(a.beloeb), a.refid});
            // The first entry, the main asset, starts out chosen.
            m_valgtDel = 0;
        }
    }

    Fyld(true);
    VisNyeste();
    return true;
}

void CSkatSide::Fyld(bool gemSalgsaar)
{
    m_raekker.clear();
    m_aarIds.clear();
    m_salgsRaekke = -1;
    m_nyesteAfsluttet = false;

    CSkatTabel skat(m_session);
    const std::vector<CSkatAar> aar = skat.LoadForAktiv(m_aktivId);
    // The closing balance of the year before, passed as the opening of a sale year; it is reset to
    // 0 after a sale settled at once.
    double forrigeUltimo = 0.0;
    for (size_t i = 0; i < aar.size(); ++i) {
        const int indeks = static_cast<int>(i);
        const bool nyeste = i + 1 == aar.size();
        // vist is a copy, so the store below can compare the recomputed sale year with the stored
        // aar[i] and write only when Salgsaar changed something.
        CSkatAar vist = aar[i];
        m_aarIds.push_back(vist.id);

        if (CSkatBeregning::ErSalgsaar(m_aktiv, vist.aar, m_regnskabsmd)) {
            // The year opens with the closing balance before it; a first year with its own.
            const CSkatSalg salg =
                CSkatBeregning::Salgsaar(vist, m_aktiv, i == 0 ? vist.primo : forrigeUltimo, m_regnskabsmd);
            // This is a position in m_raekker, the sale line itself, not a year position.
            m_salgsRaekke = static_cast<int>(m_raekker.size());
            CSkatRaekke salgsRaekke;
            salgsRaekke.art = CSkatRaekke::Art::Salg;
            salgsRaekke.aarIndeks = indeks;
            salgsRaekke.tekst = "Solgt " + m_aktiv.solgt.KortTekst();
            salgsRaekke.ultimo = m_aktiv.fsolgt;
            m_raekker.push_back(salgsRaekke);
            CSkatRaekke resultat;
            resultat.art = CSkatRaekke::Art::GevinstTab;
            resultat.aarIndeks = indeks;
            resultat.tekst = salg.tekst;
            resultat.ultimo = salg.beloeb;
            m_raekker.push_back(resultat);

            // Only the newest year is written, and only when the caller allows it: Load and NytAar
            // pass true, SletAar passes false.
            if (nyeste && gemSalgsaar && vist != aar[i])
                skat.Save(vist, false);
            // No Aar line is added, so AarRaekke finds nothing for this year, and VisNyeste shows
            // no year when it is the newest.
            if (m_aktiv.straks) {
                // The balance ends with the sale; the year has no line of its own.
                forrigeUltimo = 0.0;
                m_nyesteAfsluttet = nyeste;
                continue;
            }
        }

        CSkatRaekke raekke;
        raekke.aarIndeks = indeks;
        raekke.tekst = AarTekst(vist.aar);
        raekke.primo = vist.primo;
        raekke.ultimo = vist.ultimo;
        raekke.op = vist.op;
        raekke.afskriv = vist.afskriv;
        m_raekker.push_back(raekke);
        // For example, a year closing at 80000 gives a following sale year an opening of 80000.
        forrigeUltimo = vist.ultimo;
    }
}

void CSkatSide::VisNyeste()
{
    // The last line is selected even when it is the gain-or-loss line of a sale year.
    m_valgtRaekke = m_raekker.empty() ? -1 : static_cast<int>(m_raekker.size()) - 1;
    // A sale year settled at once is never offered for editing.
    if (m_aarIds.empty() || m_nyesteAfsluttet)
        Vis(-1);
    else
        Vis(static_cast<int>(m_aarIds.size()) - 1);
}

void CSkatSide::Vis(int aarIndeks)
{
    // Everything is reset first, so an index out of range or a failed read leaves no year shown
    // and nothing editable.
    m_vist = -1;
    m_redigerbar = false;
    m_saldo = false;
    m_aendret = false;
    m_gemt = CSkatAar();
    m_aktuelt = CSkatAar();
    if (aarIndeks < 0 || aarIndeks >= static_cast<int>(m_aarIds.size()))
        return;
    CSkatTabel skat(m_session);
    if (!skat.Read(m_aarIds[static_cast<size_t>(aarIndeks)], m_gemt))
        return;
    m_aktuelt = m_gemt;
    m_vist = aarIndeks;
    // Only the last position in m_aarIds, the newest year, may be edited.
    m_redigerbar = aarIndeks + 1 == static_cast<int>(m_aarIds.size());
    // The mode is inferred from the stored row, so a year stored with pct 0 reopens in amount
    // mode.
    m_saldo = m_gemt.pct != 0.0;
}

// Returns the Aar line of a year position, or -1 when there is none, as for a sale year settled at
// once.
int CSkatSide::AarRaekke(int aarIndeks) const
{
    for (size_t r = 0; r < m_raekker.size(); ++r)
        if (m_raekker[r].art == CSkatRaekke::Art::Aar && m_raekker[r].aarIndeks == aarIndeks)
            return static_cast<int>(r);
    return -1;
}

void CSkatSide::Genberegn(bool saldo, double pct, double beloeb, double op)
{
    if (!Redigerbar())
        return;
    m_saldo = saldo;
    m_aendret = true;
    CSkatAar& s = m_aktuelt;
    s.op = op;
    // In amount mode pct is forced to 0, which is how Vis later recognises amount mode; afskriv is
    // taken from beloeb only in that mode.
    s.pct = saldo ? pct : 0.0;
    if (!saldo)
        s.afskriv = beloeb;
    CSkatBeregning::Beregn(s, m_aktiv, m_regnskabsmd);

    // The line is updated at once, so the list shows the new values before anything is stored.
    const int r = AarRaekke(m_vist);
    if (r >= 0) {
        CSkatRaekke& raekke = m_raekker[static_cast<size_t>(r)];
        raekke.ultimo = s.ultimo;
        raekke.op = s.op;
        raekke.afskriv = s.afskriv;
    }
}

bool CSkatSide::HarAendringer() const
{
    // The comparison with m_gemt means an edit that returns to the stored values writes nothing.
    return Redigerbar() && m_vist + 1 == static_cast<int>(m_aarIds.size()) && m_aendret && m_aktuelt != m_gemt;
}

bool CSkatSide::Gem()
{
    // Nothing to store counts as success.
    if (!HarAendringer())
        return true;
    CSkatTabel skat(m_session);
    const int udfald = skat.SaveSomIndlaest(m_gemt, m_aktuelt);
    if (udfald < 0)
        return false;
    if (udfald == 0) {
        // AndetProgram reloads the years, which replaces m_gemt and m_aktuelt, so the user's edit
        // is dropped.
        AndetProgram("Skatteåret " + AarTekst(m_gemt.aar) + " er ændret eller slettet" + AfHvem(skat) +
                     ", siden det blev vist, eller der er kommet et nyere år. Ændringen er ikke gemt.");
        return false;
    }
    // Later calls now compare against what is actually stored.
    m_gemt = m_aktuelt;
    return true;
}

std::string CSkatSide::AfHvem(CSkatTabel& skat) const
{
    const CRaekkeVersion v = skat.SidsteAendring(m_aktivId);
    // Version 0 means no change has been recorded, so no user or time can be named.
    if (v.version == 0)
        return " af et andet program";
    return " af " + RenLinje(v.bruger) + " " + VersionTid(v.tid);
}

void CSkatSide::AndetProgram(const std::string& hvad)
{
    m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                          hvad + " Siden viser nu skatteårene, som de er gemt.");
    // The chosen part is carried across the reload, which reads the part currently in m_aktivId.
    const int del = m_valgtDel;
    Load(m_aktivId, m_regnskabsmd, false);
    m_valgtDel = del;
    m_genindlaest = true;
}

bool CSkatSide::TagGenindlaest()
{
    // The flag is read and cleared together, so each reload is reported only once.
    const bool genindlaest = m_genindlaest;
    m_genindlaest = false;
    return genindlaest;
}

void CSkatSide::VaelgRaekke(int raekke)
{
    if (raekke < 0 || raekke >= static_cast<int>(m_raekker.size()))
        return;
    // The lines are new when the years were read again; none of them was chosen.
    if (!Gem() && m_genindlaest)
        return;
    m_valgtRaekke = raekke;
    const CSkatRaekke& valgt = m_raekker[static_cast<size_t>(raekke)];
    // The sale line and the gain-or-loss line show no year in the fields.
    Vis(valgt.art == CSkatRaekke::Art::Aar ? valgt.aarIndeks : -1);
}

bool CSkatSide::VaelgDel(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(m_dele.size()))
        return false;
    // The result is ignored; if the store fails, its values are lost when the chosen part is
    // loaded.
    Gem();
    const bool ok = Load(m_dele[static_cast<size_t>(indeks)].aktivid, m_regnskabsmd, false);
    m_valgtDel = indeks;
    return ok;
}

CSkatSide::NytAarUdfald CSkatSide::NytAar(const VaelgAar& vaelgAar, const std::function<void()>& dannet)
{
    m_nytAar = 0;
    m_antalForAlle = 0;
    m_antalVedNul = 0;
    // New years are refused once the balance ends at the sale and the newest stored year has
    // reached the sale's fiscal year. For example, with a sale in fiscal year 2024 and a newest
    // year of 2024, the result is Afvist.
    if (CSkatBeregning::SlutterVedSalg(m_aktiv) && !m_aarIds.empty()) {
        CSkatTabel skat(m_session);
        CSkatAar nyeste;
        if (skat.Read(m_aarIds.back(), nyeste) &&
            nyeste.aar >= CSkatBeregning::Regnskabsaar(m_aktiv.solgt, m_regnskabsmd)) {
            m_session.Sink().Show(
                MessageIcon::Information, kCaptionInformation,
                "Der kan ikke dannes nye år, da aktivet er solgt og tabet er fratrukket eller gevinsten beskattet!");
            return NytAarUdfald::Afvist;
        }
    }
    // Afbrudt when the store found the years changed and read them again; Fejl when the database
    // refused.
    if (!Gem())
        return m_genindlaest ? NytAarUdfald::Afbrudt : NytAarUdfald::Fejl;

    int foersteAar = 0;
    // Only an asset with no years is asked for its first year; otherwise foersteAar stays 0.
    if (m_aarIds.empty()) {
        const std::optional<int> valgt =
            vaelgAar ? vaelgAar(CSkatBeregning::Graense(m_aktiv, m_regnskabsmd)) : std::nullopt;
        if (!valgt)
            return NytAarUdfald::Afbrudt;
        foersteAar = *valgt;
    }
    CSkatAfskrivning regler(m_session);
    CSkatAar ny;
    switch (regler.NytAar(m_aktiv, m_regnskabsmd, foersteAar, ny)) {
    case CSkatAfskrivning::Udfald::OverGraense:
        return NytAarUdfald::OverGraense;
    case CSkatAfskrivning::Udfald::Fejl:
        return NytAarUdfald::Fejl;
    case CSkatAfskrivning::Udfald::Dannet:
        break;
    }
    // m_nytAar is set before the list is refilled and the callback runs, so dannet can already
    // read it.
    m_nytAar = ny.aar;
    Fyld(true);
    VisNyeste();
    if (dannet)
        dannet();

    char tekst[128];
    // snprintf cuts a text that would be longer than 127 characters.
    std::snprintf(tekst, sizeof tekst, "Skal %s dannes for alle aktiver i virksomheden?", AarTekst(ny.aar).c_str());
    if (m_session.Sink().Ask(MessageIcon::Question, "Nyt år for alle aktiver", tekst, Buttons::YesNo) == Answer::Yes) {
        // The counts are set only on Yes; otherwise they stay at the 0 set at the start.
        CFoersteAarVedNul vedNul(m_session);
        m_antalForAlle = regler.NytAarForAlle(m_aktiv, m_regnskabsmd, ny.aar);
        m_antalVedNul = vedNul.Antal(m_aktiv.firmaid, ny.aar, m_regnskabsmd);
        if (m_antalVedNul > 0)
            m_session.Sink().Show(MessageIcon::Information, kCaptionInformation,
                                  CFoersteAarVedNul::Tekst(m_antalVedNul, AarTekst(ny.aar)));
    }
    return NytAarUdfald::Dannet;
}

int CSkatSide::ForeslaaetAar(int iAar) const
{
    if (!m_aktiv.koebt.ErSat())
        return iAar;
    // The years are read from the table again rather than taken from m_aarIds. For example, with a
    // purchase in fiscal year 2020 and years 2020 and 2021 stored, the result is 2022, before the
    // limits are applied.
    CSkatTabel skat(m_session);
    std::set<int> harAar;
    for (const CSkatAar& s : skat.LoadForAktiv(m_aktiv.id))
        harAar.insert(s.aar);
    int aar = CSkatBeregning::Regnskabsaar(m_aktiv.koebt, m_regnskabsmd);
    while (harAar.contains(aar))
        ++aar;
    // The std::max keeps the upper limit at 1900 or above, because std::clamp needs the low bound
    // to be no higher than the high one.
    return std::clamp(aar, 1900, std::max(1900, CSkatBeregning::Graense(m_aktiv, m_regnskabsmd)));
}

bool CSkatSide::SletAar()
{
    if (m_aarIds.empty())
        return false;
    CSkatTabel skat(m_session);
    // The delete itself checks that this id is still the asset's newest row.
    const int udfald = skat.DeleteNyesteSomIndlaest(m_aarIds.back(), m_aktivId);
    if (udfald < 0)
        return false;
    if (udfald == 0) {
        AndetProgram("Det nyeste skatteår er slettet eller ændret" + AfHvem(skat) +
                     ", siden det blev vist, eller der er kommet et nyere år. Intet er slettet.");
        return false;
    }
    // After a delete, a sale year that has become the newest is not rewritten.
    Fyld(false);
    VisNyeste();
    return true;
}

std::vector<std::string> CSkatSide::Hints() const
{
    // Empty unless m_aktiv is the asset that m_aktivId asks for.
    if (m_aktivId == -1 || m_aktiv.id != m_aktivId)
        return {};
    CSkatTabel skat(m_session);
    std::vector<CSkatAar> aar = skat.LoadForAktiv(m_aktivId);
    // The shown year's stored values are replaced by the fields' values, so the hints include
    // edits not yet stored.
    if (m_vist >= 0)
        for (CSkatAar& s : aar)
            if (s.id == m_aktuelt.id)
                s = m_aktuelt;
    std::optional<double> gruppePct;
    CGruppe gruppe;
    CGruppeTabel grupper(m_session);
    // gruppePct stays empty when there is no main group or it cannot be read.
    if (m_aktiv.hovedgrp != -1 && grupper.Read(m_aktiv.hovedgrp, gruppe))
        gruppePct = gruppe.pct;
    return SkatHints(m_aktiv, aar, gruppePct, m_regnskabsmd, m_graenser);
}
