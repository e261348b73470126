#include "tax/SkatHints.h"

#include "base/CBeloebFormat.h"
#include "tax/CSkatBeregning.h"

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
    return hints;
}
