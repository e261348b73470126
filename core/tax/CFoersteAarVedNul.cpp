/*
 * Counts the assets whose new tax year opened at zero without their earlier balance, and words
 * that count for the user. The constructor notes the ids that AktiverMedAar gives before the run.
 * After the run, Antal skips those ids and counts the rest whose year aar holds primo 0 and op 0.
 */
#include "tax/CFoersteAarVedNul.h"

#include "assets/CAktivTabel.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"

CFoersteAarVedNul::CFoersteAarVedNul(CDbSession& session) : m_session(session)
{
    CSkatTabel skat(m_session);
    for (const long id : skat.AktiverMedAar())
        m_medAar.insert(id);
}

int CFoersteAarVedNul::Antal(long firmaid, int aar, int regnskabsmd)
{
    CAktivTabel aktiver(m_session);
    CSkatTabel skat(m_session);
    int antal = 0;
    for (const CAktiv& a : aktiver.CompanyAssets(firmaid)) {
        // Also skipped are assets without a purchase date, and those bought in fiscal year aar or
        // later.
        if (m_medAar.contains(a.id) || !a.koebt.ErSat() || CSkatBeregning::Regnskabsaar(a.koebt, regnskabsmd) >= aar)
            continue;
        CSkatAar s;
        if (skat.ReadYear(a.id, aar, s) && s.primo == 0.0 && s.op == 0.0)
            ++antal;
    }
    return antal;
}

std::string CFoersteAarVedNul::Tekst(int antal, const std::string& aarTekst)
{
    // A count of 0 or less gives "", and 1 takes the singular wording.
    if (antal <= 0)
        return "";
    const std::string hvem = antal == 1
                                 ? "1 aktiv, der er købt før " + aarTekst + ", har fået sit"
                                 : std::to_string(antal) + " aktiver, der er købt før " + aarTekst + ", har fået deres";
    return hvem + " første skatteår " + aarTekst +
           " med primo 0. En skattemæssig saldo fra før hører til i \"Forhøj afskrivningsgrundlag\" for " + aarTekst +
           (antal == 1 ? " på aktivets skatteside." : " på hvert aktivs skatteside.");
}
