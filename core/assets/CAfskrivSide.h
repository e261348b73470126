#pragma once

#include "assets/CAfskrivBeregning.h"
#include "assets/CAfskrivRaekke.h"
#include "assets/CAktiv.h"
#include "storage/CDbSession.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// What the depreciation page of the asset window shows and does, without the
// widgets. It holds the working copies of the asset and of its sub-assets
// (acquisitions and write-ups depreciated on their own) while the asset is
// shown, the choice of principle, method and view, the part of the
// depreciation shown ("Hele aktivet", "Aktivet alene" or one sub-asset), and
// the rows of the schedule list. The page passes the controls' values in and
// shows what comes out; the missing-values message and the question before
// deleting an action go through the session's sink.
class CAfskrivSide {
public:
    // The entries of "Del af afskrivning" before those of the sub-assets.
    static constexpr int kHeleAktivet = 0;
    static constexpr int kAktivetAlene = 1;

    explicit CAfskrivSide(CDbSession& session);

    // A freshly loaded asset and its company's first fiscal month: its
    // sub-assets are loaded, the summary per fiscal year is shown.
    void Load(const CAktiv& aktiv, int regnskabsmd);
    bool Indlaest() const { return m_indlaest; }
    // Collect: the method, principle and the life typed (in years, also when
    // it was never computed) into the asset shown; the main asset into the
    // window's copy when they differ; every changed sub-asset stored with the
    // schedule its data give. False when storing a sub-asset failed.
    bool Saml(CAktiv& vinduesKopi, double levetidAar);
    // The window stored the main asset: its copy (with the row ids the store
    // gave) becomes the working copy.
    void HovedaktivGemt(const CAktiv& gemt);

    // ---- the controls ----
    // The method list (0, 1, 2) chooses the engine.
    void VaelgMetode(int metode);
    // "&Normal afskrivning".
    void VaelgNormal();
    // "&Ingen afskrivning": the life shown in the years edit is kept when that
    // edit was in use.
    void VaelgIngen(bool levetidFeltIBrug, double levetidAar);
    // "&Vis alt" (true) or "V&is summering pr. år" (false).
    void VisAlt(bool alt);
    // "&Beregn forløb" with the life of the years edit; false when the life,
    // purchase date or price is missing (the user has been told).
    bool Beregn(double levetidAar);
    // An entry of "Del af afskrivning" was chosen.
    void VaelgDel(int indeks, double levetidAar);

    // ---- actions ----
    // The date a new action starts with: that of the selected row (-1: none),
    // else today.
    CDato NyDato(int raekke) const;
    // New actions for the dialogs: an acquisition (today when there is no
    // depreciation), a new scrap value (the last one's amount) and a changed
    // life (the present life).
    CAktion NyOpNedskrivning(int raekke) const;
    CAktion NyScrapvaerdi(int raekke) const;
    CAktion NyLevetid(int raekke) const;
    // The action of an acquisition, write-up or write-down dialog: put into the
    // array by date; one to be depreciated on its own first gets its sub-asset
    // (the main asset and the sub-assets are stored before). Then the schedule
    // is recalculated. False, with nothing changed, when the database refused.
    bool IndsaetOpNedskrivning(CAktion aktion);
    // A new scrap value or changed life: stored at once, then put into the
    // array and the schedule recalculated.
    bool IndsaetStraks(CAktion aktion);
    // The edited action `indeks` of the main asset; sub-assets are made,
    // moved or removed as its sub-asset choice says.
    bool Rediger(int indeks, CAktion ny);
    // "&Slet aktion" after the question; false when not confirmed or refused.
    bool Slet(int indeks, double levetidAar);
    // The manual years of the asset shown were stored by the dialog.
    void TidlAfskrivGemt(const std::vector<CTidlAfskriv>& aarene);

    // Whether something was stored since the last call (the page announces it).
    bool TagGemt();

    // ---- what the page shows ----
    const std::vector<CAfskrivRaekke>& Raekker() const { return m_raekker; }
    // The action of a list row, or -1 when the row is none.
    int AktionAfRaekke(int raekke) const;
    int Metode() const { return m_metode; }
    bool Ingen() const { return m_ingen; }
    bool VisesAlt() const { return m_visAlt; }
    int Regnskabsmd() const { return m_regnskabsmd; }
    // The life of the asset worked on, in years.
    double Levetid() const { return Aktuelt().levetid; }
    // The entries of "Del af afskrivning"; empty when it is hidden.
    const std::vector<std::string>& Dele() const { return m_dele; }
    int ValgtDel() const { return m_valgtDel; }
    // "&Ingen afskrivning" is offered only to an asset without sub-assets.
    bool IngenTilladt() const { return m_under.empty(); }
    // The principle, "&Op-/nedskrivning", and with depreciation "&Ny
    // scrapværdi", "Ændr brugstid" and "&Indtast afskrivninger...", belong to
    // the whole asset.
    bool HeleAktivetValgt() const { return m_under.empty() || m_valgtDel == kHeleAktivet; }
    bool OpNedskrivningMulig() const { return HeleAktivetValgt(); }
    bool AarsknapperMulige() const { return !m_ingen && HeleAktivetValgt(); }

    const CAktiv& Hovedaktiv() const { return m_hoved; }
    const std::vector<CAktiv>& Underaktiver() const { return m_under; }
    // The asset worked on: the main asset, or the chosen sub-asset.
    const CAktiv& Aktuelt() const { return m_aktuelt < 0 ? m_hoved : m_under[static_cast<size_t>(m_aktuelt)]; }
    // The asset the list shows: the whole-asset view or the asset worked on.
    const CAktiv& Vist() const { return m_heltAktiv ? m_helt : Aktuelt(); }

private:
    CAktiv& Arbejde() { return m_aktuelt < 0 ? m_hoved : m_under[static_cast<size_t>(m_aktuelt)]; }
    CAktiv& VistArbejde() { return m_heltAktiv ? m_helt : Arbejde(); }
    CAfskrivBeregning* Engine() { return m_ingen ? nullptr : m_engines[m_metode].get(); }
    CAfskrivBeregning& EngineFor(int metode) { return *m_engines[metode >= 0 && metode < 3 ? metode : 0]; }
    void ByggHelt();
    void ByggDele();
    void Opsummer();
    void ByggListe();
    // Recalculates the asset worked on after a change of its actions.
    void Genberegn();
    // Stores the main asset and every changed sub-asset.
    bool GemAlle();
    // The whole asset becomes the one shown.
    void VisHeleAktivet();
    void FjernUnderaktiv(long id);

    CDbSession& m_session;
    bool m_indlaest = false;
    CAktiv m_hoved;
    std::vector<CAktiv> m_under;
    // The sub-assets as last stored, by id.
    std::map<long, CAktiv> m_underGemt;
    CAktiv m_helt;
    int m_aktuelt = -1; // -1: the main asset; else the sub-asset's place
    bool m_heltAktiv = false;
    int m_regnskabsmd = 0;
    std::unique_ptr<CAfskrivBeregning> m_engines[3];
    int m_metode = 0;
    bool m_ingen = false;
    bool m_visAlt = false;
    std::vector<CAfskrivLinje> m_summering;
    std::vector<CAfskrivRaekke> m_raekker;
    std::vector<std::string> m_dele;
    int m_valgtDel = kHeleAktivet;
    bool m_gemt = false;
};
