/*
 * Maps a report number to the section that prints it, turns the user's settings into a page setup,
 * and runs a chosen report either onto a device or only to count its pages.
 */
#include "reports/RapportKatalog.h"

#include "reports/CAarsregnskab.h"
#include "reports/CAfgangsliste.h"
#include "reports/CAktivliste.h"
#include "reports/CRapportUdskrivning.h"
#include "reports/CRegnskabOgSkat.h"
#include "reports/CStamkort.h"
#include "reports/CTilgangsliste.h"
#include "settings/CSettings.h"
#include "tax/CSkatRapport.h"
#include "voucher/CBogfoeringsbilag.h"

namespace RapportKatalog {

std::unique_ptr<IRapportAfsnit> LavAfsnit(int rapport)
{
    // An unknown number returns nullptr, so a caller must check before using the section.
    switch (rapport) {
    case RapportValg::Aarsregnskab:
        return std::make_unique<CAarsregnskab>();
    case RapportValg::Bogfoeringsbilag:
        return std::make_unique<CBogfoeringsbilag>();
    case RapportValg::Aktivliste:
        return std::make_unique<CAktivliste>();
    case RapportValg::Stamkort:
        return std::make_unique<CStamkort>();
    case RapportValg::Tilgangsliste:
        return std::make_unique<CTilgangsliste>();
    case RapportValg::Afgangsliste:
        return std::make_unique<CAfgangsliste>();
    case RapportValg::SkattemaessigAfskrivning:
        return std::make_unique<CSkatRapport>();
    case RapportValg::RegnskabOgSkat:
        return std::make_unique<CRegnskabOgSkat>();
    default:
        return nullptr;
    }
}

PageSetup Opsaetning(const CSettings& settings)
{
    PageSetup opsaetning;
    // Copied field by field; no value is checked or limited here.
    opsaetning.fontFace = settings.fontNavn;
    opsaetning.fontPoints = settings.fontStoerrelse;
    opsaetning.topMm = settings.margenTop;
    opsaetning.bottomMm = settings.margenBund;
    opsaetning.leftMm = settings.margenVenstre;
    opsaetning.rightMm = settings.margenHoejre;
    return opsaetning;
}

RapportUdfald Udskriv(CDbSession& session, const RapportValg& valg, const PageSetup& opsaetning, IPageDevice& enhed,
                      PageRange sider)
{
    RapportUdfald udfald;
    // Each run prepares its own CRapportUdskrivning, so counting pages and then printing reads the
    // choice from the session twice.
    CRapportUdskrivning rapport;
    // When preparation fails the result keeps ok false and sider 0 with the reason in fejl, and
    // the device is never touched.
    if (!rapport.Forbered(session, valg, udfald.fejl))
        return udfald;
    udfald.sider = rapport.Udskriv(enhed, opsaetning, sider);
    udfald.ok = true;
    return udfald;
}

RapportUdfald TaelSider(CDbSession& session, const RapportValg& valg, const PageSetup& opsaetning, IPageDevice& enhed)
{
    RapportUdfald udfald;
    CRapportUdskrivning rapport;
    if (!rapport.Forbered(session, valg, udfald.fejl))
        return udfald;
    udfald.sider = rapport.TaelSider(enhed, opsaetning);
    udfald.ok = true;
    return udfald;
}

} // namespace RapportKatalog
