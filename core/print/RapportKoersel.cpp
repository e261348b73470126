#include "print/RapportKoersel.h"

#include "print/CRapportKontekst.h"
#include "print/IRapportAfsnit.h"

ReportRun RapportKoersel(const CRapportKontekst& kontekst, IRapportAfsnit& afsnit)
{
    return [&kontekst, &afsnit](CUdskrift& u, int& side, int maalside) {
        u.WriteTitle(afsnit.Titel(kontekst), maalside == 1);
        u.WriteLine(kontekst.hovedLinie, side, maalside, 0);
        u.Advance(1);
        afsnit.Skriv(kontekst, u, side, maalside);
    };
}
