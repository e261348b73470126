#pragma once

#include "TestDb.h"

#include "print/IRapportAfsnit.h"
#include "print/PageSetup.h"
#include "print/RapportValg.h"

#include <string>

// A report printed as text pages at 9:05 on the test clock's day: once as the
// programs print it, and once the long way (counted, then run once per page), so a
// test can check that both give the same pages.
struct TekstUdskrift {
    std::string tekst;
    std::string sideForSide;
    int sider = 0;
};

// The report of the choice, with the section the report list gives it. The sheet is
// A4, turned when the choice asks for landscape, unless a size is given.
TekstUdskrift UdskrivSomTekst(TestDb& db, const RapportValg& valg, const PageSetup& opsaetning = {}, int breddeMm = 0,
                              int hoejdeMm = 0);

// The same with a section the test keeps, to look into it after the run.
TekstUdskrift UdskrivSomTekst(TestDb& db, const RapportValg& valg, IRapportAfsnit& afsnit,
                              const PageSetup& opsaetning = {}, int breddeMm = 0, int hoejdeMm = 0);
