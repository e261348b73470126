/*
 * Computes an asset's tax years, each named by the calendar year its fiscal year starts in,
 * through regnskabsmd. BeregnTilgang sums a year's additions. Grundlag and Beregn turn opening
 * balance, additions, write-up and percentage into depreciation and closing balance. Salg sets the
 * balance before a sale against the price. FoersteAar and NaesteAar run BeregnTilgang before
 * Beregn because the basis reads til, and each next year opens with the previous ultimo.
 */
#include "tax/CSkatBeregning.h"

#include "companies/CUtil.h"

#include <cstdio>

int CSkatBeregning::Regnskabsaar(const CDato& dato, int regnskabsmd)
{
    return CUtil::FiscalYearOf(dato.Aar(), dato.Md0(), regnskabsmd);
}

bool CSkatBeregning::ErSalgsaar(const CAktiv& aktiv, int aar, int regnskabsmd)
{
    return aktiv.solgt.ErSat() && Regnskabsaar(aktiv.solgt, regnskabsmd) == aar;
}

bool CSkatBeregning::SlutterVedSalg(const CAktiv& aktiv)
{
    return aktiv.solgt.ErSat() && aktiv.straks;
}

int CSkatBeregning::Graense(const CAktiv& aktiv, int regnskabsmd)
{
    return SlutterVedSalg(aktiv) ? Regnskabsaar(aktiv.solgt, regnskabsmd) : 2200;
}

std::string CSkatBeregning::AarTekst(int aar, int regnskabsmd)
{
    char buf[32];
    if (regnskabsmd == 0)
        std::snprintf(buf, sizeof buf, "%d", aar);
    else
        std::snprintf(buf, sizeof buf, "%d/%.2d", aar, (aar + 1) % 100);
    return buf;
}

void CSkatBeregning::BeregnTilgang(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd)
{
    // The fiscal year runs from the first day of its first month up to, not
    // including, the same day a year later.
    const double start = CDato::FraDato(aar.aar, regnskabsmd + 1, 1).Dage();
    const double slut = CDato::FraDato(aar.aar + 1, regnskabsmd + 1, 1).Dage();
    // Unset dates never count, and a date equal to slut falls in the next year; with regnskabsmd 6
    // and aar 2005 the year runs from 1 July 2005 up to 1 July 2006.
    auto iAaret = [&](const CDato& d) { return d.ErSat() && d.Dage() >= start && d.Dage() < slut; };

    aar.til = 0.0;
    if (iAaret(aktiv.koebt))
        aar.til += aktiv.fkoebt;
    // An improvement carried by a sub-asset has tax years of its own.
    for (const CAktion& a : aktiv.aktioner)
        if (a.type == CAktion::Nyanskaffelse && a.refid == CAktion::kIngenRef && iAaret(a.tid))
            aar.til += a.beloeb;
}

double CSkatBeregning::Grundlag(const CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd)
{
    double b = aar.primo + aar.til + aar.op;
    if (ErSalgsaar(aktiv, aar.aar, regnskabsmd))
        b -= aktiv.fsolgt;
    return b;
}

void CSkatBeregning::Beregn(CSkatAar& aar, const CAktiv& aktiv, int regnskabsmd)
{
    const double grundlag = Grundlag(aar, aktiv, regnskabsmd);
    if (aktiv.straks && ErSalgsaar(aktiv, aar.aar, regnskabsmd)) {
        // Settled at once: the loss is deducted or the gain taxed as a whole, so nothing
        // of the balance is depreciated as well.
        aar.afskriv = 0.0;
        aar.ultimo = 0.0;
        return;
    }
    // With pct 0, afskriv keeps the fixed amount it already holds. For example, a basis of 120000
    // at 25 percent gives afskriv 30000 and ultimo 90000, while a basis of -5000 gives afskriv 0
    // and ultimo -5000.
    if (aar.pct != 0.0)
        aar.afskriv = grundlag > 0.0 ? grundlag * aar.pct * 0.01 : 0.0;
    aar.ultimo = grundlag - aar.afskriv;
}

CSkatSalg CSkatBeregning::Salg(const CSkatAar& aar, const CAktiv& aktiv)
{
    CSkatSalg salg;
    salg.saldoFoerSalg = aar.primo + aar.til + aar.op;
    const double rest = salg.saldoFoerSalg - aktiv.fsolgt;
    // A sale price equal to the balance counts as a gain of 0.
    salg.tab = rest > 0.0;
    // For example, a balance of 50000 sold for 60000 gives rest -10000, which is a gain of 10000;
    // beloeb is never negative.
    salg.beloeb = salg.tab ? rest : aktiv.fsolgt - salg.saldoFoerSalg;
    if (aktiv.straks)
        salg.tekst = salg.tab ? "Tab til fradrag" : "Gevinst til beskatning";
    else
        salg.tekst = salg.tab ? "Tab til afskrivning" : "Gevinst til afskrivning";
    return salg;
}

CSkatAar CSkatBeregning::FoersteAar(const CAktiv& aktiv, int aar, double gruppePct, int regnskabsmd)
{
    CSkatAar s;
    s.aktivid = aktiv.id;
    s.aar = aar;
    s.primo = 0.0;
    s.op = 0.0;
    s.pct = gruppePct;
    s.afskriv = 0.0;
    BeregnTilgang(s, aktiv, regnskabsmd);
    Beregn(s, aktiv, regnskabsmd);
    return s;
}

CSkatAar CSkatBeregning::NaesteAar(const CSkatAar& forrige, const CAktiv& aktiv, int regnskabsmd)
{
    CSkatAar s;
    s.aktivid = aktiv.id;
    s.aar = forrige.aar + 1;
    s.primo = forrige.ultimo;
    s.op = 0.0;
    s.pct = forrige.pct;
    // Carried so that a year with pct 0 depreciates the same fixed amount again; with a
    // percentage, Beregn replaces it.
    s.afskriv = forrige.afskriv;
    BeregnTilgang(s, aktiv, regnskabsmd);
    Beregn(s, aktiv, regnskabsmd);
    return s;
}

CSkatSalg CSkatBeregning::Salgsaar(CSkatAar& aar, const CAktiv& aktiv, double primo, int regnskabsmd)
{
    // til is used as the year already holds it. primo is set first because both Beregn and Salg
    // read it.
    aar.primo = primo;
    Beregn(aar, aktiv, regnskabsmd);
    return Salg(aar, aktiv);
}
