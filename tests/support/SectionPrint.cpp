#include "SectionPrint.h"

#include "print/CRapportKontekst.h"
#include "print/CTextPageDevice.h"
#include "print/PrintCycle.h"
#include "print/RapportKoersel.h"

TekstUdskrift UdskrivSomTekst(TestDb& db, const RapportValg& valg, IRapportAfsnit& afsnit,
                              const PageSetup& opsaetning, int breddeMm, int hoejdeMm)
{
    db.clock.now.tm_hour = 9;
    db.clock.now.tm_min = 5;
    TekstUdskrift ud;
    CRapportKontekst k;
    std::string fejl;
    EXPECT_TRUE(CRapportKontekst::Forbered(db.session, valg, k, fejl)) << fejl;
    if (breddeMm == 0 || hoejdeMm == 0) {
        breddeMm = valg.liggende ? 297 : 210;
        hoejdeMm = valg.liggende ? 210 : 297;
    }
    const ReportRun run = RapportKoersel(k, afsnit);
    CTextPageDevice enhed(breddeMm, hoejdeMm);
    ud.sider = PrintReport(enhed, opsaetning, run);
    ud.tekst = enhed.Text();
    CTextPageDevice sideForSide(breddeMm, hoejdeMm);
    PrintReportPageByPage(sideForSide, opsaetning, run);
    ud.sideForSide = sideForSide.Text();
    return ud;
}
