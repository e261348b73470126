/*
 * Builds the rows of an asset's depreciation list and the texts in them. ByggAfskrivListe walks
 * the computed lines in order and puts each action of the asset in a row of its own before the
 * line whose position it shares. That position is a month in the detailed view or a fiscal year in
 * the summary. Sale price and gain or loss rows follow when the asset is sold. IntetForloebAarsag
 * gives the reason, if any, that an asset has no depreciation course.
 */
#include "assets/AfskrivListe.h"

#include "base/CBeloebFormat.h"
#include "companies/CUtil.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {
// Months of consecutive years follow each other in this count: December 2023 (month 11) gives
// 2023*12+11 = 24287, and January 2024 gives 24288.
long MdIdx(long aar, long md)
{
    return aar * 12 + md;
}

// The month of a line, or the fiscal year of a summary line, that an action falls in.
long AktionsPlads(const CAktion& aktion, bool visAlt, int regnskabsmd)
{
    const int aar = aktion.tid.Aar();
    const int md = aktion.tid.Md0();
    // A summary line covers its fiscal year, so an action goes before the
    // line of the fiscal year it falls in.
    return visAlt ? MdIdx(aar, md) : CUtil::FiscalYearOf(aar, md, regnskabsmd);
}

// Uses the same scale as AktionsPlads, so that an action and a line can be compared: the month
// index in the detailed view, the line's year in the summary.
long LinjePlads(const CAfskrivLinje& linje, bool visAlt)
{
    return visAlt ? MdIdx(linje.aar, linje.md) : linje.aar;
}
} // namespace

// Day and month are padded to two digits: 5 March 2024 gives 05/03-2024.
std::string DatoMedNuller(const CDato& dato)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d-%d", dato.Dag(), dato.Maaned(), dato.Aar());
    return buf;
}

// A line with md of 0 or more is a month line. Any other line is a summary line, shown as a split
// year when regnskabsmd is nonzero and as the bare year when it is 0. The second year keeps only
// its last two digits, so 2023 gives 2023/24 and 2099 gives 2099/00.
std::string PeriodeTekst(const CAfskrivLinje& linje, int regnskabsmd)
{
    char buf[64];
    if (linje.md >= 0)
        std::snprintf(buf, sizeof buf, "%s %ld", CUtil::MonthName(static_cast<int>(linje.md)).c_str(), linje.aar);
    else if (regnskabsmd != 0)
        std::snprintf(buf, sizeof buf, "%ld/%.2ld", linje.aar, (linje.aar + 1) % 100);
    else
        std::snprintf(buf, sizeof buf, "%ld", linje.aar);
    return buf;
}

// Nyanskaffelse, Opskrivning and Nedskrivning show the padded date and the amount, NyScrap its
// short date and amount, and AendrLevetid and every other type only the short date.
std::string AktionsTekst(const CAktion& aktion)
{
    CBeloebFormat f;
    switch (aktion.type) {
    case CAktion::Nyanskaffelse:
        return "Nyanskaffelse " + DatoMedNuller(aktion.tid) + ":  " + f.Format(aktion.beloeb);
    case CAktion::Opskrivning:
        return "Opskrivning " + DatoMedNuller(aktion.tid) + ":  " + f.Format(aktion.beloeb);
    case CAktion::Nedskrivning:
        return "Nedskrivning " + DatoMedNuller(aktion.tid) + ":  " + f.Format(aktion.beloeb);
    case CAktion::NyScrap:
        return "Ny scrapværdi " + aktion.tid.KortTekst() + ":  " + f.Format(aktion.beloeb);
    case CAktion::AendrLevetid:
        return "Ny afskrivningstid " + aktion.tid.KortTekst();
    default:
        return aktion.tid.KortTekst();
    }
}

// With ingenAfskrivning the list is one purchase row followed by every action in stored order.
// Otherwise an empty kilde gives an empty list, with no action rows either.
std::vector<CAfskrivRaekke> ByggAfskrivListe(const CAktiv& aktiv, const std::vector<CAfskrivLinje>& kilde, bool visAlt,
                                             bool ingenAfskrivning, int regnskabsmd)
{
    std::vector<CAfskrivRaekke> raekker;
    CBeloebFormat f;
    auto aktionsRaekke = [&](int i, const CAfskrivLinje* foranLinje) {
        CAfskrivRaekke r;
        r.art = CAfskrivRaekke::Aktion;
        r.indeks = i;
        const CAktion& a = aktiv.aktioner[static_cast<size_t>(i)];
        r.periode = AktionsTekst(a);
        // An acquisition shows the cost it brings the month to.
        if (visAlt && foranLinje && a.type == CAktion::Nyanskaffelse)
            r.kostpris = f.Format(foranLinje->anskaf);
        raekker.push_back(r);
    };

    if (ingenAfskrivning) {
        CAfskrivRaekke koeb;
        koeb.art = CAfskrivRaekke::Koeb;
        koeb.periode = aktiv.solgt.ErSat() ? aktiv.koebt.KortTekst() + " - " + aktiv.solgt.KortTekst()
                                           : "Fra " + aktiv.koebt.KortTekst();
        koeb.kostpris = f.Format(aktiv.fkoebt);
        koeb.afskrivning = f.Format(0.0);
        koeb.bogfoert = f.Format(aktiv.fkoebt);
        raekker.push_back(koeb);
        for (size_t i = 0; i < aktiv.aktioner.size(); ++i)
            aktionsRaekke(static_cast<int>(i), nullptr);
        return raekker;
    }
    if (kilde.empty())
        return raekker;

    std::vector<long> pladser;
    pladser.reserve(aktiv.aktioner.size());
    for (const CAktion& a : aktiv.aktioner)
        pladser.push_back(AktionsPlads(a, visAlt, regnskabsmd));

    raekker.reserve(kilde.size() + aktiv.aktioner.size() + 2);
    const bool solgt = aktiv.solgt.ErSat();
    std::string sidsteBogfoert;
    for (size_t k = 0; k < kilde.size(); ++k) {
        const CAfskrivLinje& l = kilde[k];
        const long plads = LinjePlads(l, visAlt);
        // Each action whose position equals this line's position goes in a row just before the
        // line, in stored order.
        for (size_t i = 0; i < pladser.size(); ++i)
            if (pladser[i] == plads)
                aktionsRaekke(static_cast<int>(i), &l);

        CAfskrivRaekke r;
        r.art = CAfskrivRaekke::Linje;
        r.indeks = static_cast<int>(k);
        r.md = l.md;
        r.aar = l.aar;
        r.periode = PeriodeTekst(l, regnskabsmd);
        if (k == 0)
            r.periode += "  Fra " + aktiv.koebt.KortTekst();
        if (solgt && k + 1 == kilde.size())
            r.periode += "  Solgt " + aktiv.solgt.KortTekst();
        // The cost is shown on the first line and afterwards only where it differs from the line
        // before.
        if (k == 0 || l.anskaf != kilde[k - 1].anskaf)
            r.kostpris = f.Format(l.anskaf);
        r.afskrivning = f.Format(l.afskriv);
        r.bogfoert = f.Format(l.bogf);
        sidsteBogfoert = r.bogfoert;
        raekker.push_back(std::move(r));
    }
    // Actions later than the last line's position are appended after all the lines.
    const long sidste = LinjePlads(kilde.back(), visAlt);
    for (size_t i = 0; i < pladser.size(); ++i)
        if (pladser[i] > sidste)
            aktionsRaekke(static_cast<int>(i), nullptr);

    if (solgt) {
        CAfskrivRaekke salg;
        salg.art = CAfskrivRaekke::Salgspris;
        salg.periode = "Salgspris";
        salg.bogfoert = f.Format(aktiv.fsolgt);
        raekker.push_back(salg);
        CAfskrivRaekke res;
        res.art = CAfskrivRaekke::Resultat;
        // An ftab of 0 counts as a gain. With a last shown book value of 10000 and a sale price of
        // 8000, the loss row shows 2000, whatever ftab holds.
        if (aktiv.ftab >= 0.0) {
            res.periode = "Gevinst";
            res.bogfoert = f.Format(aktiv.ftab);
        } else {
            // The loss is what the list shows: the last book value shown less the sale price.
            res.periode = "Tab";
            res.bogfoert = f.Format(ParseBeloeb(sidsteBogfoert) - aktiv.fsolgt);
        }
        raekker.push_back(res);
    }
    return raekker;
}

// Returns empty when the asset's princip is Ingen or nothing stops the depreciation. beskadiget,
// when given, is reset and then set true only for a stored amount that is not finite or lies
// beyond kMaksBeloeb.
std::string IntetForloebAarsag(const CAktiv& aktiv, bool* beskadiget)
{
    if (beskadiget)
        *beskadiget = false;
    if (aktiv.princip == CAktiv::Ingen)
        return "";
    const auto udenforGraensen = [](double v) { return !std::isfinite(v) || std::fabs(v) > kMaksBeloeb; };
    const auto gemtSom = [](double v) {
        char tal[64];
        std::snprintf(tal, sizeof tal, "%g", v);
        return std::string(tal);
    };
    // Fields are checked in this order and only the first one out of range is named. Its stored
    // value is printed with %g, so an infinite value reads inf.
    for (const auto& [navn, v] :
         {std::pair<const char*, double>{"scrapværdien", aktiv.scrap},
          std::pair<const char*, double>{"den ikke afskrivningsberettigede del", aktiv.ejafskriv},
          std::pair<const char*, double>{"købsprisen", aktiv.fkoebt}})
        if (udenforGraensen(v)) {
            if (beskadiget)
                *beskadiget = true;
            return std::string("Aktivet afskrives ikke: ") + navn + " er gemt som " + gemtSom(v) +
                   ", mere end programmet regner med (højst 999.999.999.999,99). Ret aktivets stamdata.";
        }
    // Only a positive cost is compared. With cost 10000, scrap 4000 and non-depreciable part 6000,
    // the sum equals the cost, so the asset gets this reason while beskadiget stays false.
    if (aktiv.fkoebt > 0.0 && aktiv.scrap + aktiv.ejafskriv >= aktiv.fkoebt)
        return "Aktivet afskrives ikke: scrapværdien og den ikke afskrivningsberettigede del (" +
               FormatBeloeb(aktiv.scrap + aktiv.ejafskriv) + ") er ikke mindre end købsprisen (" +
               FormatBeloeb(aktiv.fkoebt) + "), så der er intet at afskrive.";
    return "";
}
