#include "tax/SkatHints.h"

#include "base/CBeloebFormat.h"
#include "tax/CSkatBeregning.h"

#include <cmath>

std::string ProcentTekst(double pct)
{
    CBeloebFormat fmt;
    std::string tekst = fmt.FormatFri(pct);
    // Trailing zeros of the decimals go, and the comma with them when none are left.
    if (tekst.find(',') != std::string::npos) {
        while (tekst.back() == '0')
            tekst.pop_back();
        if (tekst.back() == ',')
            tekst.pop_back();
    }
    return tekst;
}

bool ErEnSyvendedel(double pct)
{
    return std::abs(pct - 100.0 / 7.0) < 0.0001;
}

namespace {
// The asset's cost up to the end of fiscal year aar: its purchase price and the
// acquisitions and improvements it carries itself (a sub-asset has a cost of its own).
double Anskaffelsessum(const CAktiv& aktiv, int aar, int regnskabsmd)
{
    const double slut = CDato::FraDato(aar + 1, regnskabsmd + 1, 1).Dage();
    double sum = aktiv.fkoebt;
    for (const CAktion& a : aktiv.aktioner)
        if (a.type == CAktion::Nyanskaffelse && a.refid == CAktion::kIngenRef && a.tid.ErSat() && a.tid.Dage() < slut)
            sum += a.beloeb;
    return sum;
}
} // namespace

std::vector<std::string> SkatHints(const CAktiv& aktiv, const std::vector<CSkatAar>& aar,
                                   std::optional<double> gruppePct, int regnskabsmd, const CSkatGraenser& graenser)
{
    std::vector<std::string> hints;
    CBeloebFormat fmt;
    const bool gruppeTillader = gruppePct && *gruppePct > kHoejesteSaldoPct;

    if (aktiv.koebt.ErSat() && aktiv.fkoebt > 0.0) {
        const int koebsaar = CSkatBeregning::Regnskabsaar(aktiv.koebt, regnskabsmd);
        const int indkomstaar = CSkatGraenser::Indkomstaar(koebsaar, regnskabsmd);
        bool afskrevet = false;
        for (const CSkatAar& s : aar)
            if (s.aar == koebsaar && s.ultimo == 0.0)
                afskrevet = true;
        const std::optional<double> graense = graenser.Graense(indkomstaar);
        if (graense && aktiv.fkoebt <= *graense && !afskrevet)
            hints.push_back("Købesummen " + fmt.Format(aktiv.fkoebt) + " er højst " + FormatBeloeb(*graense) +
                            " (grænsen for indkomståret " + std::to_string(indkomstaar) +
                            "): aktivet kan straksafskrives.");
    }
    for (const CSkatAar& s : aar) {
        const std::string aarTekst = CSkatBeregning::AarTekst(s.aar, regnskabsmd);
        if (s.pct > kHoejesteSaldoPct && !gruppeTillader)
            hints.push_back(aarTekst + ": Procenten " + ProcentTekst(s.pct) +
                            " er over 25 %, det højeste ved saldoafskrivning, og gruppen tillader ikke mere.");
        const int indkomstaar = CSkatGraenser::Indkomstaar(s.aar, regnskabsmd);
        const std::optional<double> graense = graenser.Graense(indkomstaar);
        if (graense && s.ultimo > 0.0 && s.ultimo <= *graense)
            hints.push_back(aarTekst + ": Saldoen ultimo " + fmt.Format(s.ultimo) + " er højst " +
                            FormatBeloeb(*graense) + " (grænsen for indkomståret " + std::to_string(indkomstaar) +
                            "): hele saldoen kan fradrages.");
    }
    // A limit the program does not know yet would silently give no hint on the year
    // worked on: the newest year, or the year of purchase before the first year is made.
    std::optional<int> arbejdsaar;
    if (!aar.empty())
        arbejdsaar = aar.back().aar;
    else if (aktiv.koebt.ErSat())
        arbejdsaar = CSkatBeregning::Regnskabsaar(aktiv.koebt, regnskabsmd);
    std::optional<std::string> ukendt;
    if (arbejdsaar && graenser.Mangler(CSkatGraenser::Indkomstaar(*arbejdsaar, regnskabsmd))) {
        const int indkomstaar = CSkatGraenser::Indkomstaar(*arbejdsaar, regnskabsmd);
        const std::string fil = graenser.BrugerFil().empty()
                                    ? std::string(CSkatGraenser::kFilnavn) + " i datamappen (ved siden af ravnik.mdb)"
                                    : graenser.BrugerFil();
        ukendt = CSkatBeregning::AarTekst(*arbejdsaar, regnskabsmd) + ": Beløbsgrænsen for indkomståret " +
                 std::to_string(indkomstaar) +
                 " kendes ikke, så der gives intet råd om straksafskrivning og små saldi for året. Tilføj linjen \"" +
                 std::to_string(indkomstaar) + " BELØB\" med grænsen (skrevet som f.eks. 34.400) i " + fil + ".";
    }
    if (aar.empty()) {
        if (ukendt)
            hints.push_back(*ukendt);
        return hints;
    }

    // A first year opened after the year of purchase starts from nothing: the balance
    // the asset had before the register took it over has to be entered by hand.
    const CSkatAar& foerste = aar.front();
    if (aktiv.koebt.ErSat() && CSkatBeregning::Regnskabsaar(aktiv.koebt, regnskabsmd) < foerste.aar &&
        foerste.primo == 0.0 && foerste.op == 0.0) {
        const std::string foersteTekst = CSkatBeregning::AarTekst(foerste.aar, regnskabsmd);
        hints.push_back(foersteTekst + ": Aktivet er købt i " +
                        CSkatBeregning::AarTekst(CSkatBeregning::Regnskabsaar(aktiv.koebt, regnskabsmd), regnskabsmd) +
                        ", før sit første skatteår, som derfor starter med primo 0. En skattemæssig saldo fra før "
                        "hører til i \"Forhøj afskrivningsgrundlag\" for " +
                        foersteTekst + ".");
    }

    const CSkatAar& nyeste = aar.back();
    const std::string nyesteTekst = CSkatBeregning::AarTekst(nyeste.aar, regnskabsmd);
    // Goodwill and similar rights are written off straight line, at most 1/7 of the cost
    // a year; 1/7 of a declining balance writes off less every year and never ends.
    const bool afsluttet =
        CSkatBeregning::SlutterVedSalg(aktiv) && CSkatBeregning::ErSalgsaar(aktiv, nyeste.aar, regnskabsmd);
    if (nyeste.pct != 0.0 && ErEnSyvendedel(nyeste.pct) && !afsluttet) {
        const double kostpris = Anskaffelsessum(aktiv, nyeste.aar, regnskabsmd);
        const double grundlag = CSkatBeregning::Grundlag(nyeste, aktiv, regnskabsmd);
        const double syvendedel = kostpris / 7.0;
        if (kostpris > 0.0 && grundlag > 0.0) {
            const std::string forslag = grundlag < syvendedel
                                            ? FormatBeloeb(grundlag) + " (resten af saldoen; 1/7 af " +
                                                  FormatBeloeb(kostpris) + " er " + FormatBeloeb(syvendedel) + ")"
                                            : FormatBeloeb(syvendedel) + " (1/7 af " + FormatBeloeb(kostpris) + ")";
            hints.push_back(nyesteTekst + ": " + ProcentTekst(nyeste.pct) +
                            " % er 1/7. Goodwill og lignende rettigheder afskrives lineært med højst 1/7 af "
                            "anskaffelsessummen om året, ikke med 1/7 af saldoen: vælg \"Beløb\" med " +
                            forslag + ".");
        }
    }

    if (ukendt)
        hints.push_back(*ukendt);
    return hints;
}
