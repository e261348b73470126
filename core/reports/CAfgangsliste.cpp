/*
 * Fills the CListeAfsnit hooks for disposals: main assets sold in the period, each part dated by
 * its sale date, and seven amount columns. The list's layout, grouping and totals come from
 * CListeAfsnit.
 */
#include "reports/CAfgangsliste.h"

#include "print/CRapportKontekst.h"

// The 7 must equal the number of values from Kolonner and of names from KolonneNavne; 1/7 shares
// the free width into seven equal steps.
const CListeAfsnit::Skabelon CAfgangsliste::kSkabelon = {7, "  123456 En traktor og en plov  12/12-04 ",
                                                         " 10.000.000,00", "12/12-04  10.000.000,00", 1.0 / 7.0};

std::string CAfgangsliste::Titel(const CRapportKontekst& kontekst) const
{
    return "Afgang " + kontekst.TitelTekst();
}

std::vector<CAktiv> CAfgangsliste::Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const
{
    return tabel.MainAssetsSoldDuring(k.firma.id, k.periode.start, k.periode.slut, Orden(k.valg.gruppering));
}

// A sub-asset is given its main asset's sale date when the sale is stored; one stored
// without it shows the main asset's.
CDato CAfgangsliste::LinjeDato(const CAktiv& del, const CAktiv& hovedaktiv) const
{
    // A date of zero days counts as not stored.
    return del.solgt.Dage() != 0.0 ? del.solgt : hovedaktiv.solgt;
}

std::vector<double> CAfgangsliste::Kolonner(const Del& d) const
{
    const AktivBeloeb& b = d.beloeb;
    // Book value at sale subtracts every write-down from cost plus write-ups. For example,
    // b0=1000, b1=200, b3=100, b5=0, b6=300, b8=100 and b9=0 give 1300 − 400 = 900.
    return {b[0] + b[1], b[3] + b[5], b[8], d.samletAfskriv, (b[0] + b[1] + b[3] + b[5]) - (b[6] + b[8] + b[9]),
            d.fsolgt,    d.ftab};
}

std::vector<std::string> CAfgangsliste::KolonneNavne() const
{
    return {"Anskaffelsessum ved afgang", "Samlet opskrivning", "Periodens afskrivning", "Samlet afskrivning",
            "Bogført værdi ved salg",     "Salgspris",          "Tab (-)/gevinst"};
}
