// recalc and schedule: recomputing stored schedules and printing them.

#include "CliDatabase.h"
#include "assets/AfskrivListe.h"
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "base/CBeloebFormat.h"
#include "base/RenTekst.h"
#include "companies/CFirmaTabel.h"
#include "companies/CUtil.h"

#include <cstdio>
#include <map>
#include <string>

namespace {
// Reads "--name ID" when it is given; false (with the message) when it is given but no whole number.
bool ValgfritId(const CliContext& ctx, const std::string& navn, long& id)
{
    // -1 stands for "not given". The callers below treat it as "all companies" or "all assets".
    id = -1;
    return !ctx.HasOption(navn) || CliId(ctx, navn, id);
}

// The asset, read whole; with firmaid (not -1) it must belong to that company.
bool LaesAktiv(CDbSession& session, long aktivid, CAktiv& aktiv, long firmaid = -1)
{
    CAktivTabel tabel(session);
    // When Load fails, the reasons are tried in order: a stored error text, a partial read, then
    // absence.
    if (tabel.Load(aktivid, aktiv)) {
        // With firmaid -1 any company is accepted.
        if (firmaid == -1 || aktiv.firmaid == firmaid)
            return true;
        CliFejl("Aktiv " + std::to_string(aktivid) + " hører ikke til firma " + std::to_string(firmaid) + ".");
        return false;
    }
    if (!tabel.LagretFejlTekst().empty()) {
        CliFejl(tabel.LagretFejlTekst() + "; aktivet kan ikke læses.");
        return false;
    }
    if (tabel.LaesteIkkeHelt()) {
        CliFejl("Aktiv " + std::to_string(aktivid) + " kunne ikke læses helt.");
        return false;
    }
    CliFejl("Aktiv " + std::to_string(aktivid) + " findes ikke.");
    return false;
}

// recalc --check: every asset whose stored schedule (or gain or loss at sale)
// differs from a fresh computation, one line each; nothing is stored.
int RunRecalcCheck(CDbSession& session, long firmaid, long aktivid)
{
    CAktivTabel tabel(session);
    std::vector<long> ids;
    if (aktivid != -1) {
        CAktiv aktiv;
        if (!LaesAktiv(session, aktivid, aktiv, firmaid))
            return 1;
        ids.push_back(aktivid);
        // For a main asset, the ids its actions refer to are checked too, except kIngenRef and
        // kNyRef. This way --asset covers the asset with its sub-assets.
        if (aktiv.hovedaktiv)
            for (const CAktion& a : aktiv.aktioner)
                if (a.refid != CAktion::kIngenRef && a.refid != CAktion::kNyRef)
                    ids.push_back(a.refid);
    } else {
        // Without --asset, either all assets or one company's assets are checked.
        ids = firmaid == -1 ? tabel.AllAssetIds() : tabel.AssetIds(firmaid);
    }
    // operator[] below gives an empty name for an asset whose company is not in the list.
    std::map<long, std::string> firmanavne;
    CFirmaTabel firmaer(session);
    for (const CFirma& f : firmaer.List())
        firmanavne[f.id] = RenLinje(f.navn);

    CGenberegning genberegning(session);
    long afviger = 0, ulaeselige = 0;
    for (long id : ids) {
        CAktiv aktiv;
        // An asset that fails to load without a partial read is skipped silently. Only a partial
        // read is reported and counted.
        if (!tabel.Load(id, aktiv)) {
            if (tabel.LaesteIkkeHelt()) {
                CliFejl("Aktiv med id " + std::to_string(id) + " kunne ikke læses helt.");
                ++ulaeselige;
            }
            continue;
        }
        // An empty text means the stored values match a fresh computation.
        const std::string hvad = genberegning.Afvigelse(aktiv);
        if (hvad.empty())
            continue;
        ++afviger;
        // A main asset is named by its number, a sub-asset by the word "underaktiv", with the name
        // added when there is one.
        std::string hvem = aktiv.hovedaktiv ? std::to_string(aktiv.nr) : std::string("underaktiv");
        if (!aktiv.navn.empty())
            hvem += " " + RenLinje(aktiv.navn);
        std::printf("%ld %s\t%ld\t%s\t%s\n", aktiv.firmaid, firmanavne[aktiv.firmaid].c_str(), aktiv.id, hvem.c_str(),
                    hvad.c_str());
    }
    // Status 0 only when nothing differs and everything was read. With 10 ids of which 2 differ,
    // the output is "2 af 10 aktiver afviger …" and status 1.
    if (afviger == 0 && ulaeselige == 0) {
        std::printf("Alle %zu aktiver svarer til en ny beregning\n", ids.size());
        return 0;
    }
    std::printf("%ld af %zu aktiver afviger fra en ny beregning%s\n", afviger, ids.size(),
                afviger > 0 ? " (kør recalc for at gemme den)" : "");
    if (ulaeselige > 0)
        CliFejl(std::to_string(ulaeselige) + " aktiver kunne ikke læses helt.");
    return 1;
}

int RunRecalc(CliContext& ctx)
{
    long firmaid = -1, aktivid = -1;
    if (!ValgfritId(ctx, "--company", firmaid) || !ValgfritId(ctx, "--asset", aktivid))
        return 1;
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    // The company is checked only when --company is given.
    if (firmaid != -1 && !CliCheckCompany(session, firmaid))
        return 1;
    if (ctx.HasOption("--check"))
        return RunRecalcCheck(session, firmaid, aktivid);

    CGenberegning genberegning(session);
    long antal = 0;
    if (aktivid != -1) {
        CAktiv aktiv;
        // The write check uses the asset's own company, so --asset without --company is still
        // checked.
        if (!LaesAktiv(session, aktivid, aktiv, firmaid) || !CliKanGemme(session, aktiv.firmaid))
            return 1;
        antal = genberegning.GenberegnAktiv(aktivid);
    } else {
        // Every company the user sees is recalculated: all of them must be writable.
        if (firmaid != -1 ? !CliKanGemme(session, firmaid) : session.KunLaeseadgang() && !CliKanGemme(session, firmaid))
            return 1;
        antal = genberegning.GenberegnFirma(firmaid);
    }
    // A negative count means a store failed. Stores are not all-or-nothing, so AntalGemt tells
    // whether some assets were already saved.
    if (antal < 0) {
        const std::string fejl = "Genberegningen kunne ikke gemmes (" + session.SidsteFejl() + "); ";
        if (genberegning.AntalGemt() == 0)
            return CliFejl(fejl + "databasen er uændret.");
        return CliFejl(fejl + std::to_string(genberegning.AntalGemt()) +
                       " aktiver blev gemt inden da, de øvrige er uændrede. Kør recalc igen for at gøre det færdigt.");
    }
    std::printf("%ld aktiver genberegnet\n", antal);
    // Assets skipped by the recalculation are listed one per line. The command then fails even
    // though the rest were stored.
    if (!genberegning.IkkeGemt().empty()) {
        for (const std::string& linje : genberegning.IkkeGemt())
            CliFejl(linje);
        return CliFejl(std::to_string(genberegning.IkkeGemt().size()) + " aktiver er ikke genberegnet.");
    }
    return 0;
}

int RunSchedule(CliContext& ctx)
{
    long aktivid = 0;
    if (!CliId(ctx, "--asset", aktivid))
        return 1;
    CDbSession session(*ctx.sink);
    if (!CliOpenDatabase(ctx, session))
        return 1;
    CAktiv aktiv;
    if (!LaesAktiv(session, aktivid, aktiv))
        return 1;

    // A schedule left empty by the asset's own values says why.
    if (aktiv.linjer.empty()) {
        bool beskadiget = false;
        const std::string aarsag = IntetForloebAarsag(aktiv, &beskadiget);
        if (!aarsag.empty()) {
            const std::string tekst = "Aktiv " + std::to_string(aktiv.nr) + " " + aktiv.navn + ": " + aarsag;
            if (beskadiget)
                return CliFejl(tekst);
            std::fprintf(stderr, "kvedra-cli: %s\n", tekst.c_str());
        }
    }
    std::vector<CAfskrivLinje> linjer = aktiv.linjer;
    // 0 is used for monthly lines. With --years the company's first fiscal month is used, and the
    // Read result is not checked.
    int regnskabsmd = 0;
    if (ctx.HasOption("--years")) {
        CFirmaTabel firmaer(session);
        CFirma firma;
        firmaer.Read(aktiv.firmaid, firma);
        regnskabsmd = firma.regnskabsmd;
        CAfskrivBeregning engine;
        engine.Init(aktiv, regnskabsmd);
        // SummerPrAar rewrites the copy in place into one line per fiscal year; aktiv.linjer stays
        // as stored.
        engine.SummerPrAar(linjer);
    }
    for (const CAfskrivLinje& l : linjer)
        std::printf("%s\t%s\t%s\t%s\t%s\n", PeriodeTekst(l, regnskabsmd).c_str(), FormatBeloeb(l.anskaf).c_str(),
                    FormatBeloeb(l.afskriv).c_str(), FormatBeloeb(l.afskrest).c_str(), FormatBeloeb(l.bogf).c_str());
    return 0;
}

CliRegistrar regRecalc("recalc",
                       {"recalc [--company ID] [--asset ID] [--check]",
                        "Genberegner og gemmer afskrivningsforløb (alle, et firmas eller et aktivs)", RunRecalc,
                        "  --company ID   kun firmaets aktiver\n"
                        "  --asset ID     kun aktivet med dets underaktiver\n"
                        "  --check        gemmer intet; viser hvert aktiv, hvis gemte forløb afviger fra en ny\n"
                        "                 beregning (firma, aktiv-id, nr og navn, hvad der afviger); status 1\n"
                        "                 når et aktiv afviger, 0 når ingen gør\n\n"
                        "Beregner forløbet som \"Beregn forløb\" og gemmer det; et solgt hovedaktiv får sin\n"
                        "gevinst eller sit tab. Et aktiv uden levetid, købsdato eller købspris springes over\n"
                        "med en besked. Slutter med \"N aktiver genberegnet\"."});
CliRegistrar regSchedule("schedule",
                         {"schedule --asset ID [--years]",
                          "Det gemte forløb: periode, kostpris, afskrivning, restsaldo, bogført værdi", RunSchedule,
                          "  --asset ID   aktivets id\n"
                          "  --years      én linje pr. regnskabsår (2005 eller 2005/06) i stedet for pr. måned"});
} // namespace
