/*
 * Prints a report onto text page devices for tests. UdskrivSomTekst first sets the test clock to
 * 9:05, then prepares the report from the session and the choice. On success it prints the report
 * twice: once through the report's own Udskriv and once page by page from the same run. Both texts
 * and the page count are returned. A failed preparation is recorded as a test failure with its
 * message and gives an empty result.
 */
#include "SectionPrint.h"

#include "print/CTextPageDevice.h"
#include "print/PrintCycle.h"
#include "reports/CRapportUdskrivning.h"

namespace {
// Only the hour and minute change; the day stays the clock's own.
void KlokkenNiFem(TestDb& db)
{
    db.clock.now.tm_hour = 9;
    db.clock.now.tm_min = 5;
}

TekstUdskrift Udskriv(CRapportUdskrivning& rapport, const RapportValg& valg, const PageSetup& opsaetning, int breddeMm,
                      int hoejdeMm)
{
    // If either size is 0, the sheet falls back to A4: 297 × 210 mm in landscape, 210 × 297 mm in
    // portrait. A size with both values nonzero is used as given.
    if (breddeMm == 0 || hoejdeMm == 0) {
        breddeMm = valg.liggende ? 297 : 210;
        hoejdeMm = valg.liggende ? 210 : 297;
    }
    TekstUdskrift ud;
    CTextPageDevice enhed(breddeMm, hoejdeMm);
    ud.sider = rapport.Udskriv(enhed, opsaetning);
    ud.tekst = enhed.Text();
    // A second device of the same size, so the page-by-page text starts empty and can be compared
    // with the first.
    CTextPageDevice sideForSide(breddeMm, hoejdeMm);
    PrintReportPageByPage(sideForSide, opsaetning, rapport.Koersel());
    ud.sideForSide = sideForSide.Text();
    return ud;
}
} // namespace

TekstUdskrift UdskrivSomTekst(TestDb& db, const RapportValg& valg, const PageSetup& opsaetning, int breddeMm,
                              int hoejdeMm)
{
    KlokkenNiFem(db);
    CRapportUdskrivning rapport;
    std::string fejl;
    const bool ok = rapport.Forbered(db.session, valg, fejl);
    // A nonfatal check, so the test goes on and receives an empty TekstUdskrift with 0 pages.
    EXPECT_TRUE(ok) << fejl;
    return ok ? Udskriv(rapport, valg, opsaetning, breddeMm, hoejdeMm) : TekstUdskrift{};
}

TekstUdskrift UdskrivSomTekst(TestDb& db, const RapportValg& valg, IRapportAfsnit& afsnit, const PageSetup& opsaetning,
                              int breddeMm, int hoejdeMm)
{
    KlokkenNiFem(db);
    CRapportUdskrivning rapport;
    std::string fejl;
    const bool ok = rapport.Forbered(db.session, valg, afsnit, fejl);
    EXPECT_TRUE(ok) << fejl;
    return ok ? Udskriv(rapport, valg, opsaetning, breddeMm, hoejdeMm) : TekstUdskrift{};
}
