#include "print/RapportKoersel.h"

#include "print/CRapportKontekst.h"
#include "print/IRapportAfsnit.h"
#include "storage/CDbSession.h"
#include "storage/Db.h"

ReportRun RapportKoersel(const CRapportKontekst& kontekst, IRapportAfsnit& afsnit)
{
    return [&kontekst, &afsnit](CUdskrift& u, int& side, int maalside) {
        // The whole run reads the database in one transaction: every query sees the same
        // data, and the file is locked once instead of once a query.
        DbTransaction laesning(kontekst.Session().Db());
        u.WriteTitle(afsnit.Titel(kontekst), maalside == 1);
        u.WriteLine(kontekst.hovedLinie, side, maalside, 0);
        u.Advance(1);
        afsnit.Skriv(kontekst, u, side, maalside);
        laesning.Commit();
    };
}
