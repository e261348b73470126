#include "assets/AktivFletning.h"

#include <algorithm>

namespace {
bool SammeAar(const std::vector<CTidlAfskriv>& a, const std::vector<CTidlAfskriv>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CTidlAfskriv& x, const CTidlAfskriv& y) {
        return x.aar == y.aar && x.afskriv == y.afskriv;
    });
}
} // namespace

CAktivFletning FletAktiv(const CAktiv& indlaest, const CAktiv& redigeret, const std::vector<std::string>& indtastet,
                         const CAktiv& gemt)
{
    CAktivFletning f{gemt, {}};
    auto typet = [&](const char* navn) {
        return std::find(indtastet.begin(), indtastet.end(), navn) != indtastet.end();
    };
    // Keeps the user's value of a field when it was typed and differs from the
    // stored one; it is named when the change made elsewhere was to that field.
    auto behold = [&](const char* navn, bool aendret, bool somGemt, bool somIndlaest, auto&& kopier) {
        if (!aendret || somGemt)
            return;
        kopier();
        if (!somIndlaest)
            f.bevaret.push_back(navn);
    };
#define KVEDRA_FELT(felt)                                                                                              \
    behold(#felt, typet(#felt), redigeret.felt == gemt.felt, indlaest.felt == gemt.felt,                               \
           [&] { f.aktiv.felt = redigeret.felt; })
    KVEDRA_FELT(nr);
    KVEDRA_FELT(navn);
    KVEDRA_FELT(koebt);
    KVEDRA_FELT(solgt);
    KVEDRA_FELT(fkoebt);
    KVEDRA_FELT(fsolgt);
    KVEDRA_FELT(koebtaf);
    KVEDRA_FELT(solgttil);
    KVEDRA_FELT(scrap);
    KVEDRA_FELT(ejafskriv);
    KVEDRA_FELT(filnavn);
    KVEDRA_FELT(bilag);
    KVEDRA_FELT(bemaerk);
    KVEDRA_FELT(moms);
    KVEDRA_FELT(straks);
#undef KVEDRA_FELT
    // Category, group and subgroup are one choice: a group decides the category.
    const bool gruppeTypet = typet("kategori") || typet("hovedgrp") || typet("undergrp") || typet("gruppe");
    auto sammeGruppe = [](const CAktiv& a, const CAktiv& b) {
        return a.kategori == b.kategori && a.hovedgrp == b.hovedgrp && a.undergrp == b.undergrp;
    };
    behold("gruppe", gruppeTypet, sammeGruppe(redigeret, gemt), sammeGruppe(indlaest, gemt), [&] {
        f.aktiv.kategori = redigeret.kategori;
        f.aktiv.hovedgrp = redigeret.hovedgrp;
        f.aktiv.undergrp = redigeret.undergrp;
    });
    behold("metode", redigeret.metode != indlaest.metode, redigeret.metode == gemt.metode,
           indlaest.metode == gemt.metode, [&] { f.aktiv.metode = redigeret.metode; });
    behold("princip", redigeret.princip != indlaest.princip, redigeret.princip == gemt.princip,
           indlaest.princip == gemt.princip, [&] { f.aktiv.princip = redigeret.princip; });
    behold("levetid", redigeret.levetid != indlaest.levetid, redigeret.levetid == gemt.levetid,
           indlaest.levetid == gemt.levetid, [&] { f.aktiv.levetid = redigeret.levetid; });
    auto sammeAktioner = [](const CAktiv& a, const CAktiv& b) {
        return a.aktioner == b.aktioner && SammeAar(a.tidlAfskriv, b.tidlAfskriv);
    };
    const bool aktionerAendret = !sammeAktioner(redigeret, indlaest);
    behold("aktioner", aktionerAendret, sammeAktioner(redigeret, gemt), sammeAktioner(indlaest, gemt), [&] {
        f.aktiv.aktioner = redigeret.aktioner;
        f.aktiv.tidlAfskriv = redigeret.tidlAfskriv;
    });
    // The schedule the user had worked out stays with the depreciation values
    // it came from; both are worked out again when the asset is stored.
    if (f.aktiv.metode != gemt.metode || f.aktiv.princip != gemt.princip || f.aktiv.levetid != gemt.levetid ||
        !sammeAktioner(f.aktiv, gemt))
        f.aktiv.linjer = redigeret.linjer;
    return f;
}
