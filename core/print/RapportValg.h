#pragma once

#include <optional>
#include <vector>

// What the user chose for a report: which report, for which company, fiscal year and
// period, grouped how, for which assets or main groups, on which paper orientation.
// The reports window fills it from its controls and the command line from its options;
// the report routine and every report section read it.
struct RapportValg {
    // The reports, in the order of the report list.
    enum Rapport {
        Aarsregnskab = 0,
        Bogfoeringsbilag = 1,
        Aktivliste = 2,
        Stamkort = 3,
        Tilgangsliste = 4,
        Afgangsliste = 5,
        SkattemaessigAfskrivning = 6,
        RegnskabOgSkat = 7,
        kAntalRapporter = 8
    };
    enum Gruppering { Aktiver = 0, Grupper = 1, GrupperOgUndergrupper = 2, kAntalGrupperinger = 3 };

    long firmaid = -1;
    int rapport = Aarsregnskab;
    // The fiscal year, named by the calendar year it begins in.
    int aar = 0;
    // Entry of the period list (CRapportPeriode): 0 the whole year ... 18 the last month.
    int periode = 0;
    int gruppering = Aktiver;
    // The selected main assets (used with grouping 0); nothing given = all of them.
    std::optional<std::vector<long>> aktiver;
    // The selected main groups of any category (used with groupings 1 and 2); nothing
    // given = all of them.
    std::optional<std::vector<long>> grupper;
    bool liggende = false;
    // The rate of the deferred tax on the difference between book and tax value, in per
    // cent (the print settings keep the user's rate; 22 is the Danish company tax rate).
    double udskudtSkatPct = 22.0;

    // "Årsregnskab" ... "Regnskabsmæssig og skattemæssig værdi" as the report list shows them; "" outside.
    static const char* RapportNavn(int rapport);
    // "Aktiver", "Grupper", "Grupper og undergrupper"; "" outside.
    static const char* GrupperingNavn(int gruppering);
};
