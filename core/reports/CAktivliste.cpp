/*
 * Fills the CListeAfsnit hooks for the asset list: main assets held at the period's end, each part
 * dated by its purchase date, and five amount columns. Layout and totals come from CListeAfsnit.
 */
#include "reports/CAktivliste.h"

#include "print/CRapportKontekst.h"

// Five columns, stepped 0.2 = 1/5 of the free width on a narrow page.
const CListeAfsnit::Skabelon CAktivliste::kSkabelon = {5, "  123456  En traktor og en plov  12/12-04",
                                                       " 100.000.000,00", " 12/12-04 100.000.000,00", 0.2};

std::string CAktivliste::Titel(const CRapportKontekst& kontekst) const
{
    return "Aktivliste " + kontekst.TitelTekst();
}

std::vector<CAktiv> CAktivliste::Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const
{
    // Held at the end of the period: bought before it and not sold before it.
    return tabel.MainAssetsHeldAt(k.firma.id, k.periode.slut, Orden(k.valg.gruppering));
}

CDato CAktivliste::LinjeDato(const CAktiv& del, const CAktiv&) const
{
    return del.koebt;
}

std::vector<double> CAktivliste::Kolonner(const Del& d) const
{
    const AktivBeloeb& b = d.beloeb;
    // For example, b0=1000, b6=200, b8=100 and every other value zero give 1000, 0, 200, 100 and a
    // book value of 1000 − 300 = 700.
    const double anskaffelse = b[0] + b[1] - b[2];
    const double opskrivning = b[3] - b[4] + b[5];
    return {anskaffelse, opskrivning, b[6], b[8] + b[9] - b[7],
            anskaffelse + opskrivning - (b[6] - b[7] + b[8] + b[9])};
}

std::vector<std::string> CAktivliste::KolonneNavne() const
{
    return {"Anskaffelsessum ultimo", "Opskrivning ultimo", "Af-/nedskrevet primo", "Periodens af-/nedskrivninger",
            "Bogført værdi ultimo"};
}
