#pragma once

#include "assets/CAktiv.h"
#include "storage/CDbSession.h"
#include "tax/CSkatAar.h"
#include "tax/CSkatDel.h"
#include "tax/CSkatGraenser.h"
#include "tax/CSkatRaekke.h"
#include "tax/CSkatTabel.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the tax page of the asset window shows and does, without the widgets:
// the list of one asset's tax years with its sale inside it, the year shown in
// the fields (only the newest year may be edited), the choice between the main
// asset and its sub-assets, and the buttons for a new year and for deleting the
// newest year. The page passes the fields' values in and shows what comes out;
// messages and the question about all assets go through the session's sink.
class CSkatSide {
public:
    enum class NytAarUdfald {
        Dannet,
        Afvist,      // the asset's balance ended at its sale; the user was told
        Afbrudt,     // no first year was chosen
        OverGraense, // the chosen first year lies after the asset's last tax year
        Fejl,        // the database refused
    };
    // Asks for the first year of an asset (the calendar year its fiscal year
    // starts in); the argument is the highest year allowed. No value: cancelled.
    using VaelgAar = std::function<std::optional<int>(int graense)>;

    explicit CSkatSide(CDbSession& session);

    // Reads the asset and its years and fills the list; the newest year becomes
    // the shown, editable year. A sale year whose recomputed values differ from
    // the stored row is stored when it is the newest year. The choice of parts
    // is rebuilt when asked. False when the asset cannot be read.
    bool Load(long aktivId, int regnskabsmd, bool genopbygDele = true);

    // The fields changed: by percentage (saldo) or a fixed amount, and the
    // change of the basis. Recomputes the shown year and its line; stores nothing.
    void Genberegn(bool saldo, double pct, double beloeb, double op);
    // Stores the shown year when it is the newest, the fields were changed and
    // it differs from the stored row. A year nobody edited is never rewritten,
    // so a stored value stays exactly as it is. Only a row still as it was
    // shown is written: when another program changed or deleted the year, or
    // made a newer one, meanwhile, the user is told, nothing is stored and the
    // page reads the asset's years again (Genindlaest). False when nothing
    // was stored that should have been.
    bool Gem();
    // Whether the last Gem or SletAar found the years changed by another
    // program and read them again; reading it clears it.
    bool TagGenindlaest();
    // Whether Gem would store the shown year.
    bool HarAendringer() const;
    // The user selected a line: the shown year is stored, then the line's year
    // is shown (none for the sale line and the gain or loss line).
    void VaelgRaekke(int raekke);
    // The user chose another part: the shown year is stored and that part's years listed.
    bool VaelgDel(int indeks);
    // "Nyt år": the first year (asked for through vaelgAar) or the next one;
    // then the question whether to create it for all assets of the company.
    // dannet is called once the year is in the list, before that question, so
    // the page can show the year the question is about.
    NytAarUdfald NytAar(const VaelgAar& vaelgAar, const std::function<void()>& dannet = {});
    // The year "Vælg år" proposes for the shown asset: the first fiscal year it was held
    // in that has no tax year yet (for an asset without years, the year of its purchase),
    // never after the last year it may have (the sale year when the sale is settled at
    // once); iAar, today's year, when it has no purchase date.
    int ForeslaaetAar(int iAar) const;
    // "Slet år": deletes the newest year; false when there is none, or when
    // another program deleted it or made a newer one meanwhile (the user is
    // told and the years are read again).
    bool SletAar();

    const CAktiv& Aktiv() const { return m_aktiv; }
    int Regnskabsmd() const { return m_regnskabsmd; }
    const std::vector<CSkatRaekke>& Raekker() const { return m_raekker; }
    // The sale line, or -1.
    int SalgsRaekke() const { return m_salgsRaekke; }
    // The selected line, or -1.
    int ValgtRaekke() const { return m_valgtRaekke; }
    // The ids of the asset's years, oldest first.
    const std::vector<long>& AarIds() const { return m_aarIds; }
    // The parts to choose between; empty when the choice is hidden.
    const std::vector<CSkatDel>& Dele() const { return m_dele; }
    int ValgtDel() const { return m_valgtDel; }

    // The year in the fields, if any, and whether it may be edited.
    bool VisesAar() const { return m_vist >= 0; }
    bool Redigerbar() const { return m_vist >= 0 && m_redigerbar; }
    // By percentage ("Saldo (% af restbeløb)") rather than a fixed amount ("Beløb").
    bool Saldo() const { return m_saldo; }
    const CSkatAar& VistAar() const { return m_aktuelt; }
    std::string VistAarTekst() const;
    std::string AarTekst(int aar) const;

    // The amount limits per income year the hints use; the built-in ones until set.
    void SaetGraenser(CSkatGraenser graenser) { m_graenser = std::move(graenser); }
    // Hints from the Danish tax rules on the shown asset's years as they stand, the
    // fields' values of the shown year included. They never stop anything.
    std::vector<std::string> Hints() const;

    // After NytAar: the year created and how many other assets got it too.
    int NytAarDannet() const { return m_nytAar; }
    int AntalForAlle() const { return m_antalForAlle; }
    // Of those, how many were the first year of an asset bought before it, opened at 0;
    // the user is told of them through the sink.
    int AntalVedNul() const { return m_antalVedNul; }

private:
    void Fyld(bool gemSalgsaar);
    // Another program changed the years: the message, then the years read again.
    // " af anna 16/12-2026 kl. 04:12": who last changed the asset's years.
    std::string AfHvem(CSkatTabel& skat) const;
    void AndetProgram(const std::string& hvad);
    void VisNyeste();
    void Vis(int aarIndeks);
    int AarRaekke(int aarIndeks) const;

    CDbSession& m_session;
    long m_aktivId = -1;
    int m_regnskabsmd = 0;
    CAktiv m_aktiv;
    std::vector<CSkatRaekke> m_raekker;
    std::vector<long> m_aarIds;
    std::vector<CSkatDel> m_dele;
    int m_valgtDel = -1;
    int m_salgsRaekke = -1;
    int m_valgtRaekke = -1;
    bool m_nyesteAfsluttet = false; // the newest year is a sale year settled at once

    int m_vist = -1; // position of the shown year, -1: none
    bool m_redigerbar = false;
    bool m_saldo = false;
    bool m_aendret = false; // the fields changed the shown year since it was shown
    CSkatAar m_gemt;        // the shown year as stored
    CSkatAar m_aktuelt;     // the shown year with the fields' values

    bool m_genindlaest = false;

    int m_nytAar = 0;
    int m_antalForAlle = 0;
    int m_antalVedNul = 0;
    CSkatGraenser m_graenser = CSkatGraenser::Standard();
};
