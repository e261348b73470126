/*
 * Checks a report choice and builds the context that every report run shares. Cheap range checks
 * on report, year, period and grouping come first; then the company, its period, its main assets
 * and its main groups are read through the session. The choice's asset and group id lists set the
 * selection flags, and any id missing from a list fails the whole preparation. The period text,
 * the selection text and the header text are formed last.
 */
#include "print/CRapportKontekst.h"

#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// These are inclusive bounds for the fiscal year; the year error text writes 1900 and 2200 out
// literally, so it must change along with them.
constexpr int kFoersteAar = 1900;
constexpr int kSidsteAar = 2200;

// Sets the flags of a list from a chosen id list; an id the list lacks is returned in ukendt.
bool AnvendValg(std::vector<CRapportKontekst::Udvalgt>& liste, const std::vector<long>& ids, long& ukendt)
{
    // All flags are cleared first, so only the listed ids end up selected and an empty id list
    // selects none; on an unknown id the caller gives up.
    for (auto& u : liste)
        u.valgt = false;
    for (long id : ids) {
        auto it = std::find_if(liste.begin(), liste.end(), [id](const auto& u) { return u.id == id; });
        if (it == liste.end()) {
            ukendt = id;
            return false;
        }
        it->valgt = true;
    }
    return true;
}

int AntalValgte(const std::vector<CRapportKontekst::Udvalgt>& liste)
{
    return static_cast<int>(std::count_if(liste.begin(), liste.end(), [](const auto& u) { return u.valgt; }));
}
} // namespace

std::string CRapportKontekst::UdskriftTid(const std::tm& tid)
{
    char buf[64];
    // tm_mon counts from 0 and tm_year from 1900; tm_hour 9, tm_min 5, tm_mday 2, tm_mon 0 and
    // tm_year 125 give "9:05 den 2/1 2025".
    std::snprintf(buf, sizeof buf, "%d:%02d den %d/%d %d", tid.tm_hour, tid.tm_min, tid.tm_mday, tid.tm_mon + 1,
                  tid.tm_year + 1900);
    return buf;
}

bool CRapportKontekst::Forbered(CDbSession& session, const RapportValg& valg, CRapportKontekst& ud, std::string& fejl)
{
    // Everything is built in a local and moved into ud only on success, so ud is left untouched by
    // any failure.
    CRapportKontekst k;
    k.m_session = &session;
    k.valg = valg;

    if (valg.rapport < 0 || valg.rapport >= RapportValg::kAntalRapporter) {
        fejl = "Ukendt udskrift " + std::to_string(valg.rapport) + " (vælg 0 til " +
               std::to_string(RapportValg::kAntalRapporter - 1) + ").";
        return false;
    }
    if (valg.aar < kFoersteAar || valg.aar > kSidsteAar) {
        fejl = "Regnskabsåret " + std::to_string(valg.aar) + " ligger ikke mellem 1900 og 2200.";
        return false;
    }
    if (valg.periode < 0 || valg.periode >= CRapportPeriode::kAntal) {
        fejl = "Ukendt periode " + std::to_string(valg.periode) + " (vælg 0 til 18).";
        return false;
    }
    // The asset cards are not offered grouped by subgroups.
    const int grupperinger = valg.rapport == RapportValg::Stamkort ? 2 : RapportValg::kAntalGrupperinger;
    // For the asset cards only groupings 0 and 1 pass; gruppering 2 there fails with "vælg 0 til
    // 1".
    if (valg.gruppering < 0 || valg.gruppering >= grupperinger) {
        fejl = "Ukendt gruppering " + std::to_string(valg.gruppering) + " for " +
               RapportValg::RapportNavn(valg.rapport) + " (vælg 0 til " + std::to_string(grupperinger - 1) + ").";
        return false;
    }

    CFirmaTabel firmaer(session);
    if (!firmaer.Read(valg.firmaid, k.firma)) {
        fejl = "Firma " + std::to_string(valg.firmaid) + " findes ikke.";
        return false;
    }
    // A non-empty text from the fiscal-month check is itself the failure reason.
    fejl = RegnskabsmdFejlMedFirma(k.firma);
    if (!fejl.empty())
        return false;
    if (!CRapportPeriode::For(valg.aar, k.firma.regnskabsmd, valg.periode, k.periode)) {
        fejl = "Perioden " + std::to_string(valg.periode) + " af regnskabsåret " + std::to_string(valg.aar) +
               " kan ikke dannes.";
        return false;
    }

    CAktivTabel aktiver(session);
    for (const CAktiv& a : aktiver.MainAssets(k.firma.id, CAktivTabel::Orden::Nr))
        k.aktiver.push_back({a.id, std::to_string(a.nr) + " " + a.navn, true});

    // A company that has main groups of its own sees only those; otherwise the common ones.
    CGruppeTabel grupper(session);
    // A group whose type lies outside 0 to 2 goes into no category list.
    auto fyldGrupper = [&](const std::vector<CGruppe>& liste) {
        for (const CGruppe& g : liste)
            if (g.type >= 0 && g.type <= 2)
                k.hovedgrupper[static_cast<size_t>(g.type)].push_back({g.id, g.navn, true});
    };
    fyldGrupper(grupper.CompanyGroups(k.firma.id));
    // The common groups are read only when the company's own groups filled no category at all.
    if (k.hovedgrupper[0].empty() && k.hovedgrupper[1].empty() && k.hovedgrupper[2].empty())
        fyldGrupper(grupper.AllCommonGroups());

    long ukendt = 0;
    // When valg holds no asset list, every asset stays selected; an id that is not a main asset of
    // this company fails the preparation.
    if (valg.aktiver && !AnvendValg(k.aktiver, *valg.aktiver, ukendt)) {
        fejl = "Aktiv " + std::to_string(ukendt) + " er ikke et hovedaktiv i firma " + std::to_string(k.firma.id) + ".";
        return false;
    }
    if (valg.grupper) {
        for (auto& kategori : k.hovedgrupper)
            for (auto& u : kategori)
                u.valgt = false;
        // Each id is looked up in all three categories, and every entry that carries it is
        // flagged.
        for (long id : *valg.grupper) {
            bool fundet = false;
            for (auto& kategori : k.hovedgrupper)
                for (auto& u : kategori)
                    if (u.id == id)
                        fundet = u.valgt = true;
            if (!fundet) {
                fejl = "Hovedgruppe " + std::to_string(id) + " er ikke blandt hovedgrupperne for firma " +
                       std::to_string(k.firma.id) + ".";
                return false;
            }
        }
    }

    k.periodeTekst = k.periode.TitelTekst(valg.rapport == RapportValg::SkattemaessigAfskrivning ||
                                          valg.rapport == RapportValg::RegnskabOgSkat);
    if (valg.rapport != RapportValg::Bogfoeringsbilag)
        k.udvalgTekst = k.UdvalgTekst();
    k.hovedLinie = k.firma.navn + "\tUdskrevet kl. " + UdskriftTid(session.Clock().Nu());
    ud = std::move(k);
    return true;
}

bool CRapportKontekst::AktivValgt(long id) const
{
    // The first entry with the id decides; an id found in no list counts as not selected.
    for (const auto& u : aktiver)
        if (u.id == id)
            return u.valgt;
    return false;
}

bool CRapportKontekst::HovedgruppeValgt(long id) const
{
    for (const auto& kategori : hovedgrupper)
        for (const auto& u : kategori)
            if (u.id == id)
                return u.valgt;
    return false;
}

std::string CRapportKontekst::UdvalgTekst() const
{
    char buf[96];
    if (valg.gruppering == RapportValg::Aktiver) {
        const int valgte = AntalValgte(aktiver);
        const int alle = static_cast<int>(aktiver.size());
        if (valgte == alle)
            return "";
        std::snprintf(buf, sizeof buf, " for %d ud af %d aktiver", valgte, alle);
        return buf;
    }
    int valgte[3], alle[3];
    for (size_t i = 0; i < 3; ++i) {
        valgte[i] = AntalValgte(hovedgrupper[i]);
        alle[i] = static_cast<int>(hovedgrupper[i].size());
    }
    // One whole category alone is named by its kind; a category without groups cannot
    // be chosen alone.
    if (alle[0] > 0 && valgte[0] == alle[0] && valgte[1] == 0 && valgte[2] == 0)
        return " for immaterielle aktiver";
    // With all 4 material groups selected and nothing else, this gives " for materielle aktiver";
    // the alle check keeps an empty category from matching when nothing is selected.
    if (alle[1] > 0 && valgte[0] == 0 && valgte[1] == alle[1] && valgte[2] == 0)
        return " for materielle aktiver";
    if (alle[2] > 0 && valgte[0] == 0 && valgte[1] == 0 && valgte[2] == alle[2])
        return " for finansielle aktiver";
    const int sumValgte = valgte[0] + valgte[1] + valgte[2];
    const int sumAlle = alle[0] + alle[1] + alle[2];
    // When everything is selected there is no text; 3 of 10 groups give " for 3 ud af 10
    // hovedgrupper", and none selected give " for 0 ud af 10 hovedgrupper".
    if (sumValgte == sumAlle)
        return "";
    std::snprintf(buf, sizeof buf, " for %d ud af %d hovedgrupper", sumValgte, sumAlle);
    return buf;
}
