/*
 * Maps report and grouping numbers to the names the report list shows, using a fixed table for
 * each.
 */
#include "print/RapportValg.h"

const char* RapportValg::RapportNavn(int rapport)
{
    static const char* const navne[kAntalRapporter] = {"Årsregnskab",
                                                       "Bogføringsbilag",
                                                       "Aktivliste",
                                                       "Stamkort",
                                                       "Tilgangsliste",
                                                       "Afgangsliste",
                                                       "Skattemæssig afskrivning",
                                                       "Regnskabsmæssig og skattemæssig værdi"};
    // The bounds check returns "" for any number below 0 or from kAntalRapporter up, rather than
    // reading past the table.
    return rapport >= 0 && rapport < kAntalRapporter ? navne[rapport] : "";
}

const char* RapportValg::GrupperingNavn(int gruppering)
{
    static const char* const navne[kAntalGrupperinger] = {"Aktiver", "Grupper", "Grupper og undergrupper"};
    return gruppering >= 0 && gruppering < kAntalGrupperinger ? navne[gruppering] : "";
}
