/*
 * Fills the hooks of the shared list section for the additions report: which assets to read, which
 * of them to keep, which date a line shows and which four amounts it prints.
 */
#include "reports/CTilgangsliste.h"

#include "print/CRapportKontekst.h"

const CListeAfsnit::Skabelon CTilgangsliste::kSkabelon = {4, "  123456 En traktor og en plov  12/12-04 ",
                                                          " 10.000.000,00", "12/12-04  10.000.000,00", 0.25};

std::string CTilgangsliste::Titel(const CRapportKontekst& kontekst) const
{
    return "Tilgang " + kontekst.TitelTekst();
}

std::vector<CAktiv> CTilgangsliste::Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const
{
    return tabel.MainAssetsHeldDuring(k.firma.id, k.periode.start, k.periode.slut, Orden(k.valg.gruppering));
}

bool CTilgangsliste::Medtages(const CRapportKontekst& k, const CAktiv& aktiv,
                              const std::vector<CAktion>& aktioner) const
{
    const double start = k.periode.start.Dage();
    const double slut = k.periode.slut.Dage();
    // The period is half-open: a date on its start counts, a date on its end does not.
    auto iPerioden = [&](const CDato& d) { return d.Dage() >= start && d.Dage() < slut; };
    // A purchase in the period is enough; the actions are then not looked at.
    if (iPerioden(aktiv.koebt))
        return true;
    // An acquisition, improvement or write-up in the period adds to the asset; a
    // write-down does not.
    for (const CAktion& a : aktioner)
        if ((a.type == CAktion::Nyanskaffelse || a.type == CAktion::Opskrivning) && iPerioden(a.tid))
            return true;
    return false;
}

CDato CTilgangsliste::LinjeDato(const CAktiv& del, const CAktiv&) const
{
    return del.koebt;
}

std::vector<double> CTilgangsliste::Kolonner(const Del& d) const
{
    const AktivBeloeb& b = d.beloeb;
    // The third column adds two amounts into one; the four values line up one by one with the four
    // names of KolonneNavne.
    return {b[1], b[5], b[8] + b[9], b.BogfoertVaerdi()};
}

std::vector<std::string> CTilgangsliste::KolonneNavne() const
{
    return {"Anskaffelsessum", "Opskrivning", "Periodens af-/nedskrivninger", "Bogført værdi ultimo"};
}
