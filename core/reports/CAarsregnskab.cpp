/*
 * Writes the fixed-asset note report: Skriv reads the period's assets, sizes the amounts, then
 * takes either the per-asset path (one company note plus three category columns) or the per-group
 * path (one headed note per run of equal group). Both paths print through CAarsregnskabsNote and,
 * when m_tabel is set, mirror each note as one table row through TabelRaekke. The table's columns
 * are started before any row, and the amount size is fixed before anything is printed.
 */
#include "reports/CAarsregnskab.h"

#include "assets/CAktivTabel.h"
#include "print/AktivBeloeb.h"
#include "print/CGruppeOpslag.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportTabel.h"
#include "print/CUdskrift.h"
#include "reports/CAarsregnskabsNote.h"

#include <array>
#include <utility>

std::string CAarsregnskab::Titel(const CRapportKontekst& kontekst) const
{
    return "Årsregnskab " + kontekst.TitelTekst();
}

std::vector<CAktiv> CAarsregnskab::LaesAktiver(const CRapportKontekst& k)
{
    // Every asset held at some time in the period, sub-assets included.
    CAktivTabel::Orden orden = CAktivTabel::Orden::Ingen;
    // The order matters only to SkrivForGrupper, which finds its groups as runs of equal keys;
    // grouping by assets leaves the rows unordered.
    if (k.valg.gruppering == RapportValg::Grupper)
        orden = CAktivTabel::Orden::Hovedgrp;
    else if (k.valg.gruppering == RapportValg::GrupperOgUndergrupper)
        orden = CAktivTabel::Orden::HovedgrpUndergrp;
    CAktivTabel tabel(k.Session());
    return tabel.AssetsHeldDuring(k.firma.id, k.periode.start, k.periode.slut, orden);
}

void CAarsregnskab::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    const std::vector<CAktiv> aktiver = LaesAktiver(k);
    if (m_tabel) {
        // One text cell plus the fourteen note amounts, the same fifteen cells TabelRaekke builds
        // for every row.
        std::vector<CTabelKolonne> kolonner = {{"Gruppe", CTabelCelle::Art::Tekst}};
        for (int i = 0; i < CAarsregnskabsNote::kLinjer; ++i)
            kolonner.push_back({CAarsregnskabsNote::Navn(i), CTabelCelle::Art::Beloeb});
        m_tabel->Start(RapportValg::RapportNavn(k.valg.rapport), std::move(kolonner));
    }
    // This must come before any line is written, because it picks the size every later width
    // depends on. Only the per-asset path prints the three category columns, so only that path
    // asks for room for them.
    CAarsregnskabsNote::TilpasBeloeb(u, k.valg.gruppering == RapportValg::Aktiver);
    if (k.valg.gruppering == RapportValg::Aktiver)
        SkrivForAktiver(k, aktiver, u, side, maalside);
    else
        SkrivForGrupper(k, aktiver, u, side, maalside);
}

void CAarsregnskab::SkrivForAktiver(const CRapportKontekst& k, const std::vector<CAktiv>& aktiver, CUdskrift& u,
                                    int& side, int maalside)
{
    CAktivTabel tabel(k.Session());
    CAktionTabel& aktioner = tabel.Aktioner();
    CGruppeOpslag grupper(k.Session());
    AktivBeloeb firma;
    std::array<AktivBeloeb, 3> kategorier;
    for (const CAktiv& a : aktiver) {
        bool taget = k.AktivValgt(a.id);
        // A sub-asset goes with the asset whose action made it.
        if (!taget && aktioner.SeekRef(a.id)) {
            CAktion skaber;
            aktioner.ReadRow(skaber);
            taget = skaber.refid == a.id && k.AktivValgt(skaber.aktivid);
        }
        aktioner.Close();
        if (!taget)
            continue;
        const AktivBeloeb b = AktivBeloeb::For(tabel.Afskrivninger(), aktioner, a, k.periode);
        firma += b;
        // The rows written below read index 0 as Immateriel, 1 as Materiel and 2 as Finansiel, so
        // the category values must keep that order.
        kategorier[static_cast<size_t>(grupper.Kategori(a))] += b;
    }
    CAarsregnskabsNote::Skriv(u, side, maalside, firma);
    u.Advance(1);
    CAarsregnskabsNote::SkrivKategorier(u, side, maalside, kategorier);
    TabelRaekke("Ialt", firma);
    TabelRaekke("Immateriel", kategorier[0]);
    TabelRaekke("Materiel", kategorier[1]);
    TabelRaekke("Finansiel", kategorier[2]);
}

void CAarsregnskab::TabelRaekke(const std::string& navn, const AktivBeloeb& b)
{
    // Without a table, nothing is built; the printed notes do not depend on it.
    if (!m_tabel)
        return;
    std::vector<CTabelCelle> celler = {CTabelCelle::Tekst(navn)};
    for (double v : CAarsregnskabsNote::Beloeb(b))
        celler.push_back(CTabelCelle::Beloeb(v));
    m_tabel->Raekke(std::move(celler));
}

std::string CAarsregnskab::Overskrift(CGruppeOpslag& grupper, const CAktiv& aktiv, bool medUndergruppe)
{
    const CGruppe* g = grupper.Find(aktiv.hovedgrp);
    if (!g)
        return "Udenfor hovedgrupperne";
    // Type 0 reads as immaterial, 2 as financial, and any other value as material. A subgroup that
    // is not found adds nothing to the heading.
    const char* art = g->type == 0 ? "Immaterielle - " : g->type == 2 ? "Finansielle - " : "Materielle - ";
    std::string tekst = art + g->navn;
    if (medUndergruppe)
        if (const CGruppe* ug = grupper.Find(aktiv.undergrp))
            tekst += " - " + ug->navn;
    return tekst;
}

void CAarsregnskab::SkrivForGrupper(const CRapportKontekst& k, const std::vector<CAktiv>& aktiver, CUdskrift& u,
                                    int& side, int maalside)
{
    const bool medUndergrupper = k.valg.gruppering == RapportValg::GrupperOgUndergrupper;
    CAktivTabel tabel(k.Session());
    CGruppeOpslag grupper(k.Session());

    // The rows come ordered by group (and subgroup); each run of equal group (or equal
    // group and subgroup) that took assets gets its own headed note. Under grouping 2 a
    // run ends when either changes, so that two groups without subgroups stay apart.
    bool iGang = false;
    // Under grouping 1 the second member is always 0, so only the main group splits runs.
    std::pair<int, int> noegle{};
    bool harTagne = false;
    std::string overskrift;
    AktivBeloeb sum;
    // A run with no selected asset prints nothing, but it always resets the sum. For example, rows
    // in groups 3, 3 and 5 give one note for 3 when 5 begins, and one for 5 at the final call.
    auto afslut = [&] {
        if (iGang && harTagne) {
            CAarsregnskabsNote::Skriv(u, side, maalside, sum);
            TabelRaekke(overskrift, sum);
            u.Advance(1);
        }
        sum = AktivBeloeb();
        harTagne = false;
    };
    for (const CAktiv& a : aktiver) {
        const std::pair<int, int> denne{a.hovedgrp, medUndergrupper ? a.undergrp : 0};
        if (!iGang || denne != noegle) {
            afslut();
            noegle = denne;
            iGang = true;
        }
        // The run key is updated before this test, so an unselected asset still ends the run
        // before it. Assets with main group -1 are always taken.
        if (a.hovedgrp != -1 && !k.HovedgruppeValgt(a.hovedgrp))
            continue;
        // The heading is written at the first taken asset of a run, so a run without one gets no
        // heading.
        if (!harTagne) {
            overskrift = Overskrift(grupper, a, medUndergrupper);
            u.WriteLine(overskrift, side, maalside, 0);
            u.RuleSpan(side, maalside, 0, u.TextWidth(overskrift), true);
            harTagne = true;
        }
        AktivBeloeb::LaegTil(tabel.Afskrivninger(), tabel.Aktioner(), a, k.periode, sum);
    }
    // Closes the last run, which no later key change would end.
    afslut();
}
