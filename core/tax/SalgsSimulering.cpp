/*
 * Works out what selling an asset at a given date and price would give, on a local copy only.
 * SimulerSalg checks the asset, its purchase date, the sale date and the company. It then sets the
 * sale fields on its copy and runs the depreciation schedule to get the booked gain or loss.
 * SimulerSkat then extends the tax years in memory up to the sale year and applies the sale rule.
 * ud.fejl stops the whole calculation, while ud.skatFejl leaves only the tax part empty.
 */
#include "tax/SalgsSimulering.h"

#include "assets/AktionsRegler.h"
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/Salgsresultat.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"

#include <memory>
#include <vector>

namespace {
// The tax side of the sale: the year of the sale from the stored years, or made on from
// the newest stored year (or a first year) as "Nyt år" would, then the sale rule.
void SimulerSkat(CDbSession& session, const CAktiv& aktiv, int regnskabsmd, SalgsSimulering& ud)
{
    const int salgsaar = CSkatBeregning::Regnskabsaar(aktiv.solgt, regnskabsmd);
    ud.skatteaar = salgsaar;
    ud.skatteaarTekst = CSkatBeregning::AarTekst(salgsaar, regnskabsmd);

    CSkatTabel tabel(session);
    std::vector<CSkatAar> aar = tabel.LoadForAktiv(aktiv.id);
    // Years cannot be built backwards, so stored years that begin after the sale year stop the tax
    // part.
    if (!aar.empty() && aar.front().aar > salgsaar) {
        ud.skatFejl = "Aktivet har ingen skatteår før " + CSkatBeregning::AarTekst(aar.front().aar, regnskabsmd) + ".";
        return;
    }
    if (aar.empty()) {
        const int koebsaar = CSkatBeregning::Regnskabsaar(aktiv.koebt, regnskabsmd);
        if (koebsaar > salgsaar) {
            ud.skatFejl = "Salget ligger før købet.";
            return;
        }
        // Without a readable main group, the first year is built with a percentage of 0.
        double gruppePct = 0.0;
        CGruppe gruppe;
        CGruppeTabel grupper(session);
        if (aktiv.hovedgrp != -1 && grupper.Read(aktiv.hovedgrp, gruppe))
            gruppePct = gruppe.pct;
        aar.push_back(CSkatBeregning::FoersteAar(aktiv, koebsaar, gruppePct, regnskabsmd));
        ud.aarDannet = true;
    }
    // For example, with stored years up to 2022 and a sale in 2024, years 2023 and 2024 are added
    // in memory and aarDannet is set.
    while (aar.back().aar < salgsaar) {
        aar.push_back(CSkatBeregning::NaesteAar(aar.back(), aktiv, regnskabsmd));
        ud.aarDannet = true;
    }
    for (size_t i = 0; i < aar.size(); ++i) {
        CSkatAar& s = aar[i];
        if (s.aar == salgsaar) {
            // The sale year as "Nyt år" stores it and the tax page shows it.
            ud.skat = CSkatBeregning::Salgsaar(s, aktiv, i == 0 ? s.primo : aar[i - 1].ultimo, regnskabsmd);
            ud.aaret = s;
            ud.harSkat = true;
            return;
        }
    }
}
} // namespace

SalgsSimulering SimulerSalg(CDbSession& session, long aktivId, const CDato& dato, double pris)
{
    SalgsSimulering ud;
    ud.aktivId = aktivId;
    ud.dato = dato;
    ud.pris = pris;

    CAktivTabel aktiver(session);
    CAktiv aktiv;
    if (!aktiver.Load(aktivId, aktiv)) {
        // A stored error text is preferred; otherwise LaesteIkkeHelt tells an unreadable asset
        // from a missing one.
        if (!aktiver.LagretFejlTekst().empty())
            ud.fejl = aktiver.LagretFejlTekst() + "; salget er ikke beregnet.";
        else
            ud.fejl = "Aktiv " + std::to_string(aktivId) +
                      (aktiver.LaesteIkkeHelt() ? " kan ikke læses; salget er ikke beregnet." : " findes ikke.");
        return ud;
    }
    ud.navn = aktiv.navn;
    // Only a main asset can be simulated; a part is refused.
    if (!aktiv.hovedaktiv) {
        ud.fejl = "Aktiv " + std::to_string(aktivId) + " er en del af et andet aktiv; beregn salget på hovedaktivet.";
        return ud;
    }
    if (!aktiv.koebt.ErSat()) {
        ud.fejl = "Aktivet har ingen købsdato.";
        return ud;
    }
    // No date is a date before any purchase.
    if (const std::string fejl = SalgsdatoFejl(dato, aktiv.koebt); !fejl.empty()) {
        ud.fejl = fejl;
        return ud;
    }
    CFirmaTabel firmaer(session);
    CFirma firma;
    if (!firmaer.Read(aktiv.firmaid, firma)) {
        ud.fejl = "Firma " + std::to_string(aktiv.firmaid) + " findes ikke.";
        return ud;
    }

    // The master-data page's own steps for a sold asset, on a copy, storing nothing.
    aktiv.solgt = dato;
    aktiv.fsolgt = pris;
    std::unique_ptr<CAfskrivBeregning> engine = CAfskrivBeregning::Lav(aktiv.metode);
    BeregnSkema(*engine, aktiv, firma.regnskabsmd);
    ud.vaerdiVedSalg = VaerdiVedSalg(session, aktiv, *engine, firma.regnskabsmd, false);
    ud.ftab = FtabVedSalg(aktiv, ud.vaerdiVedSalg);
    // 0 counts as a gain, and the amount is never negative: an ftab of -5000 gives "Tab" and 5000.
    ud.bogfoertTekst = ud.ftab >= 0.0 ? "Gevinst" : "Tab";
    ud.bogfoertBeloeb = ud.ftab >= 0.0 ? ud.ftab : -ud.ftab;

    // SimulerSkat receives the copy carrying the simulated sale date and the company's fiscal
    // month.
    SimulerSkat(session, aktiv, firma.regnskabsmd, ud);
    // ok is set even when the tax part reported skatFejl.
    ud.ok = true;
    return ud;
}
