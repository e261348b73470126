#pragma once

#include "base/IMessageSink.h"
#include "companies/CGruppe.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"
#include "storage/CDbSession.h"

#include <array>
#include <string>
#include <vector>

// The fields of the group or the subgroup shown, as the user typed them.
// A subgroup has no tax percentage.
struct CGruppeFelter {
    std::string navn;
    std::string levetid;
    std::string pct;
    std::string konto[3];
};

// What the groups dialog shows and does, without the widgets: the groups of
// one scope (common or the company's own) and category, the subgroups of the
// group shown, the fields of the group and subgroup shown with their three
// account numbers, and adding, deleting, saving and pushing an account number
// to every company. The groups and the subgroups are two columns that behave
// alike; each command names its column. The dialog passes the fields in before
// a command and shows what comes out; the questions before a deletion go
// through the sink.
class CGruppeRedigering {
public:
    enum Niveau { Gruppe = 0, Undergruppe = 1 };
    struct Post {
        long id = -1;
        std::string navn;
    };
    enum class SletUdfald {
        Afbrudt, // the user said no
        Slettet,
        Fejl, // the database refused
    };

    // Opens on the company: its own groups when it has any, else the common
    // ones; category Materiel; the first group and its first subgroup shown.
    CGruppeRedigering(CDbSession& session, IMessageSink& sink, long firmaId);

    // "Grupper i " and the company's name.
    const std::string& Titel() const { return m_titel; }
    bool EgneGrupper() const { return m_egne; }
    // Pushing an account number to every company is offered only when the
    // dialog opened on the common groups.
    bool BenytIAlleMuligt() const { return !m_startEgne; }
    int Kategori() const { return m_kategori; }

    // One column: its list, the selected row (-1 none), whether a row is shown
    // in the fields (the fields and "Slet" are enabled then) and the fields.
    const std::vector<Post>& Poster(Niveau n) const { return m_kol[n].poster; }
    int Valgt(Niveau n) const { return m_kol[n].valgt; }
    bool Vist(Niveau n) const { return m_kol[n].vist; }
    // The id of the row shown, or -1.
    long ValgtId(Niveau n) const;
    const CGruppeFelter& Felter(Niveau n) const { return m_kol[n].felter; }
    // The account number of kind 0..2 as it was loaded for the row shown.
    const std::string& KontoIndlaest(Niveau n, int kind) const { return m_kol[n].konti[kind].knt; }
    // The list's caption: "&Grupper"; "&Undergrupper" or "&Undergrupper til %s".
    std::string Overskrift(Niveau n) const;
    // The subgroup list and "N&y undergruppe" are disabled while no group is
    // shown after a deletion or an empty list; the group column's never are.
    bool ListeAktiv(Niveau n) const { return n == Gruppe || m_underListeAktiv; }
    bool NyMulig(Niveau n) const { return n == Gruppe || m_nyUnderMulig; }

    // The fields as they stand in the dialog now.
    void SaetFelter(Niveau n, const CGruppeFelter& felter) { m_kol[n].felter = felter; }

    // The radio buttons: the common groups or the company's own. The group
    // shown is saved first; no group is copied or created.
    void VisFaelles();
    void VisEgne();
    // Another category: the group shown is saved and that category's groups listed.
    void VaelgKategori(int kategori);
    // The user selected a row: the shown row is saved, the selected one shown.
    void Vaelg(Niveau n, int raekke);
    // "&Ny gruppe" / "N&y undergruppe": saves, adds "Ny hovedgruppe" or
    // "Ny undergruppe" at the end of the list and shows it. The company's first
    // own group is asked about first when assets stand in common groups. False
    // when nothing was added.
    bool Ny(Niveau n);
    // "&Slet" / "S&let": asks, then deletes the row shown (a group with its
    // subgroups), detaching its assets.
    SletUdfald Slet(Niveau n);
    // The name of the shown row is being typed: the list entry follows it (and
    // for a group the subgroups' caption). Nothing is saved.
    void Omdoeb(Niveau n, const std::string& navn);
    // The three choices of "Benyt kontonummer i andre virksomheder" for the
    // account of kind 0..2; the third is offered only when the account had a
    // value when it was loaded.
    std::array<std::string, 3> BenytTekster(Niveau n, int kind) const;
    bool TredjeValgMuligt(Niveau n, int kind) const { return !KontoIndlaest(n, kind).empty(); }
    // Pushes the account number now in the field to every company as chosen,
    // then reloads that account number; the other two keep what was typed.
    bool BenytIAlle(Niveau n, int kind, KontoAlleValg valg);
    // Saves the shown group and subgroup where they differ from what was
    // loaded (before "&Vælg" and OK). A negative or too large life and a
    // percentage outside 0 to 100 are refused with a message; the field shows
    // what was loaded again.
    void Gem();

private:
    struct Kolonne {
        std::vector<Post> poster;
        int valgt = -1;
        bool vist = false;
        CGruppe indlaest;
        CKontoOpslag konti[3];
        CGruppeFelter felter;
    };

    long Scope() const { return m_egne ? m_firmaId : -1; }
    void IndlaesGrupper();
    void IndlaesUndergrupper();
    void Vis(Niveau n);
    void Tom(Niveau n);
    void IndlaesKonti(Niveau n);
    void GemKolonne(Niveau n);
    // A refused store of a group: says why, or asks whether to store over
    // someone else's store; true when it was stored after all.
    bool GemTrods(CGruppe& r);

    CDbSession& m_session;
    IMessageSink& m_sink;
    long m_firmaId;
    CGruppeTabel m_grupper;
    CGruppekontoTabel m_konti;
    std::string m_titel;
    bool m_egne = false;
    bool m_startEgne = false;
    int m_kategori = 1;
    Kolonne m_kol[2];
    std::string m_underOverskrift = "&Undergrupper";
    bool m_underListeAktiv = true;
    bool m_nyUnderMulig = true;
};
