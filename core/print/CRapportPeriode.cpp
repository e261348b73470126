#include "print/CRapportPeriode.h"

#include "companies/CUtil.h"

#include <cstdio>

namespace {
struct Afsnit {
    int forskydning;
    int maaneder;
};

// The months of each entry before the twelve month entries, counted from the fiscal
// year's first month.
constexpr Afsnit kAfsnit[CRapportPeriode::kFoersteMaaned] = {{0, 12}, {0, 6}, {6, 6}, {0, 3}, {3, 3}, {6, 3}, {9, 3}};

const char* const kNavne[CRapportPeriode::kFoersteMaaned] = {"Hele året",  "1. halvår",  "2. halvår", "1. kvartal",
                                                             "2. kvartal", "3. kvartal", "4. kvartal"};

// The calendar month (0..11) and year of the month k months into the fiscal year.
void MaanedI(int aar, int startMd, int k, int& mAar, int& md)
{
    md = (startMd + k) % 12;
    mAar = aar + (startMd + k) / 12;
}

bool LaesAfsnit(int indeks, Afsnit& a)
{
    if (indeks < 0 || indeks >= CRapportPeriode::kAntal)
        return false;
    a = indeks < CRapportPeriode::kFoersteMaaned ? kAfsnit[indeks]
                                                 : Afsnit{indeks - CRapportPeriode::kFoersteMaaned, 1};
    return true;
}
} // namespace

bool CRapportPeriode::For(int aar, int startMd, int indeks, CRapportPeriode& ud)
{
    Afsnit a{};
    // A year without calendar dates has no periods (and a year near the end of
    // int would overflow when the months are counted on).
    if (aar < 1 || aar > 9999 || startMd < 0 || startMd > 11 || !LaesAfsnit(indeks, a))
        return false;
    CRapportPeriode p;
    p.aar = aar;
    p.startMd = startMd;
    p.indeks = indeks;
    p.forskydning = a.forskydning;
    p.maaneder = a.maaneder;
    int y = 0, m = 0;
    MaanedI(aar, startMd, a.forskydning, y, m);
    p.start = CDato::FraDato(y, m + 1, 1);
    MaanedI(aar, startMd, a.forskydning + a.maaneder, y, m);
    p.slut = CDato::FraDato(y, m + 1, 1);
    if (!p.start.Gyldig() || !p.slut.Gyldig())
        return false;
    p.sidsteDag = CDato(p.slut.Dage() - 1);
    ud = p;
    return true;
}

std::vector<std::string> CRapportPeriode::Tekster(int aar, int startMd)
{
    std::vector<std::string> tekster;
    for (int i = 0; i < kFoersteMaaned; ++i) {
        // Every entry carries its years, whatever month the fiscal year starts in, so a
        // calendar-year company reads its periods the way a shifted one does.
        const Afsnit& a = kAfsnit[i];
        int foersteAar = 0, foersteMd = 0, sidsteAar = 0, sidsteMd = 0;
        MaanedI(aar, startMd, a.forskydning, foersteAar, foersteMd);
        MaanedI(aar, startMd, a.forskydning + a.maaneder - 1, sidsteAar, sidsteMd);
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s: 1/%d %d - %d/%d %d", kNavne[i], foersteMd + 1, foersteAar,
                      CUtil::DaysInMonth(sidsteAar, sidsteMd), sidsteMd + 1, sidsteAar);
        tekster.push_back(buf);
    }
    for (int k = 0; k < 12; ++k) {
        int y = 0, m = 0;
        MaanedI(aar, startMd, k, y, m);
        tekster.push_back(CUtil::MonthName(m) + " " + std::to_string(y));
    }
    return tekster;
}

std::string CRapportPeriode::DatoTekst(const CDato& dato)
{
    return std::to_string(dato.Dag()) + "/" + std::to_string(dato.Maaned()) + "-" + std::to_string(dato.Aar());
}

std::string CRapportPeriode::TitelTekst(bool somHeleAaret) const
{
    const std::string fra = DatoTekst(start);
    const std::string til = DatoTekst(sidsteDag);
    if (somHeleAaret || ErHeleAaret()) {
        if (start.Aar() == sidsteDag.Aar())
            return "for " + std::to_string(aar);
        char buf[96];
        std::snprintf(buf, sizeof buf, "for %d/%.2d (%s - %s)", aar, (aar + 1) % 100, fra.c_str(), til.c_str());
        return buf;
    }
    if (ErHalvaar())
        return "for halvåret " + fra + " - " + til;
    if (ErKvartal())
        return "for kvartalet " + fra + " - " + til;
    return "for " + CUtil::MonthName(start.Md0()) + " " + std::to_string(start.Aar());
}
