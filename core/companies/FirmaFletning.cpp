#include "companies/FirmaFletning.h"

CFirmaFletning FletFirma(const CFirma& indlaest, const CFirma& vist, const CFirma& gemt)
{
    CFirmaFletning f{gemt, {}};
    // A field the user changed is kept unless the other change made it the
    // same; it is named when the other change was to that field.
    auto behold = [&](const char* navn, auto felt) {
        if (vist.*felt == indlaest.*felt || vist.*felt == gemt.*felt)
            return;
        f.firma.*felt = vist.*felt;
        if (indlaest.*felt != gemt.*felt)
            f.bevaret.push_back(navn);
    };
    behold("navn", &CFirma::navn);
    behold("regnskabsmd", &CFirma::regnskabsmd);
    behold("txt", &CFirma::txt);
    return f;
}
