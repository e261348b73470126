/*
 * Implements the checks and choices that the action dialogs make before they write an action. Each
 * function reads only its arguments and returns a message or a value, so a dialog may call them in
 * any order.
 */
#include "assets/AktionsRegler.h"

#include <cmath>

std::string AktionsDatoFejl(const CDato& dato, const CDato& koebt, const std::vector<CAktion>& aktioner, int indeks)
{
    if (dato.Dage() < koebt.Dage())
        return "Datoen kan ikke godkendes, da den ligger før købsdatoen på aktivet.";
    for (size_t i = 0; i < aktioner.size(); ++i) {
        // Without this skip, moving the edited action to another day of its own month would clash
        // with its own old date.
        if (static_cast<int>(i) == indeks)
            continue;
        const CDato& anden = aktioner[i].tid;
        if (anden.Aar() == dato.Aar() && anden.Maaned() == dato.Maaned() && anden.Dag() != dato.Dag())
            return "Datoen kan ikke godkendes, da der findes en anden aktion i denne måned. Vælg samme dato som denne "
                   "aktion, eller en anden måned.";
    }
    return "";
}

long RefidVedOk(long type, bool selvstaendig, bool indgaar, long foersteRefid)
{
    // A write-down is tested first, so it gets no sub-asset even when it already had a refid.
    if (type == CAktion::Nedskrivning || !selvstaendig)
        return CAktion::kIngenRef;
    if (foersteRefid >= 1)
        return foersteRefid;
    return indgaar ? CAktion::kNyRef : CAktion::kIngenRef;
}

std::vector<double> AarligeAfskrivninger(const std::vector<CAfskrivLinje>& linjer)
{
    std::vector<double> maanedlige;
    for (size_t i = 0; i < linjer.size(); ++i) {
        const double v = linjer[i].afskriv;
        // For monthly amounts 100, 100 and 50 the result is 1200. The first 100 comes again later,
        // the second 100 equals the line before it, and 50 never recurs.
        if (i > 0 && v == linjer[i - 1].afskriv)
            continue;
        bool igen = false;
        for (size_t j = i + 1; j < linjer.size() && !igen; ++j)
            igen = linjer[j].afskriv == v;
        if (!igen)
            continue;
        bool findes = false;
        for (double m : maanedlige)
            findes = findes || std::fabs(m - v) < 0.01;
        if (!findes)
            maanedlige.push_back(v);
    }
    std::vector<double> aarlige;
    for (double m : maanedlige)
        aarlige.push_back(m * 12.0);
    return aarlige;
}

std::string SalgsdatoFejl(const CDato& solgt, const CDato& koebt)
{
    if (solgt.Dage() >= koebt.Dage())
        return "";
    return "Salgsdatoen skal ligge på eller efter købsdatoen " + koebt.KortTekst() + ".";
}
