#pragma once

#include "assets/CAktion.h"
#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "print/AktivBeloeb.h"
#include "print/CRapportTabel.h"
#include "print/IRapportAfsnit.h"

#include <array>
#include <string>
#include <vector>

class CGruppeOpslag;

// What the asset list, the additions list and the disposals list share: one line per
// part of every listed main asset (the asset itself and each sub-asset made by one of
// its actions), a sum line for an asset with parts, three passes over the categories
// (immaterielle, materielle, finansielle) with a heading and a total each, headings and
// totals per main group (and subgroup) when grouped, and the list's grand total. A
// list names its assets, its amount columns and its column header; the rest is here.
class CListeAfsnit : public IRapportAfsnit {
public:
    // The text templates the column positions are measured by.
    struct Skabelon {
        int kolonner;               // amount columns, the last ending at the printable width
        const char* proeveLinje;    // a full line without amounts: a page is wide when it and
                                    // every amount column fit
        const char* beloeb;         // one amount column on a wide page
        const char* foersteKolonne; // from the date column's start to the first amount's end
        double trin;                // on a narrow page, each column's share of the space right of
                                    // the date column
    };

    // The positions p0 to p9 (from the left margin): p0 the number, p1 the name, p2 the
    // date, p3 onwards the right edges of the amount columns but the last.
    static std::array<int, 10> Positioner(CUdskrift& u, const Skabelon& s, int gruppering);
    // Where the amount columns begin: sum lines are ruled from here to the right edge.
    static int BeloebStart(CUdskrift& u, const std::array<int, 10>& p);
    // Sets the amounts and column words of the list (header kind art) in a size its
    // columns hold; when not even the smallest does, the amount columns take the room
    // they need from the right and the name column keeps what is left.
    static void TilpasBeloeb(CUdskrift& u, const Skabelon& s, int art, std::array<int, 10>& p);
    // "%d/%m-%y": "01/07-04".
    static std::string KortDato(const CDato& dato);

    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) final;

protected:
    // The amounts of one part, or summed over parts: the ten period amounts and, for the
    // disposals list, the stored depreciation, the sale price and the gain or loss.
    struct Del {
        AktivBeloeb beloeb;
        double samletAfskriv = 0.0;
        double fsolgt = 0.0;
        double ftab = 0.0;
        Del& operator+=(const Del& o);
    };

    virtual const Skabelon& Skabeloner() const = 0;
    // The column header block kind (2, 4 or 5) of the page writer.
    virtual int KolonneHovedArt() const = 0;
    // The list's main assets, in the order Orden gives for the grouping.
    virtual std::vector<CAktiv> Udvalg(const CRapportKontekst& k, CAktivTabel& tabel) const = 0;
    // Whether a selected main asset with these actions (stored order) is listed.
    virtual bool Medtages(const CRapportKontekst& k, const CAktiv& aktiv, const std::vector<CAktion>& aktioner) const;
    // The date printed in a part's line.
    virtual CDato LinjeDato(const CAktiv& del, const CAktiv& hovedaktiv) const = 0;
    // Whether the lines need the parts' total stored depreciation.
    virtual bool BrugerSamletAfskrivning() const { return false; }
    // The amount columns of a line, from a part or a sum of parts.
    virtual std::vector<double> Kolonner(const Del& d) const = 0;
    // The full names of the amount columns, as the table's header row has them.
    virtual std::vector<std::string> KolonneNavne() const = 0;
    // The name of the date column.
    virtual const char* DatoNavn() const { return "Købsdato"; }

    // By number, by main group and number, or by main group, subgroup and number.
    static CAktivTabel::Orden Orden(int gruppering);

private:
    struct Koersel;

    void SkrivKolonneHoved(Koersel& r);
    // Writes the lines of one main asset; returns the sum of its parts.
    Del SkrivAktiv(Koersel& r, const CAktiv& aktiv, const std::vector<CAktion>& aktioner, int xNr);
    Del Beregn(Koersel& r, const CAktiv& del);
    void SkrivLinje(Koersel& r, int xNr, const std::string& nr, const std::string& tekst, int graense,
                    const std::string& dato, const Del& d);
    void SkrivSum(Koersel& r, int x, const std::string& navn, const std::string& hale, const Del& d);
    void SkrivBeloeb(Koersel& r, const std::vector<double>& v, const std::string& foerste, int x);
    // A row of the table, when one is given: the category, group and subgroup of the
    // run, then number, name, date and the amounts.
    void TabelRaekke(Koersel& r, const CTabelCelle& nr, const std::string& navn, const CTabelCelle& dato, const Del& d);
};
