/*
 * Splits each asset's three amounts into what the voucher posts and what it leaves out, in one
 * pass over the asset list, and turns the result into text. The constructor adds each nonzero
 * amount either to m_bogfoert, or to the asset's own left-out amounts and to m_sum. Linier reads
 * only these members.
 */
#include "voucher/CUdeladteAktiver.h"

#include "base/CBeloebFormat.h"

namespace {
const char* const kType[3] = {"afskrivning", "opskrivning", "nedskrivning"};
} // namespace

CUdeladteAktiver::CUdeladteAktiver(const std::vector<CBilagsAktiv>& grundlag)
{
    bool nogenKonto = false;
    for (const CBilagsAktiv& ba : grundlag) {
        // Any one asset with an account, even one whose amounts are all posted or zero, clears the
        // no-accounts notice.
        nogenKonto = nogenKonto || ba.konti.HarKonto();
        Aktiv ud;
        ud.nr = ba.aktiv.nr;
        ud.navn = ba.aktiv.navn;
        // Being sold in the period takes precedence over any account reason. Otherwise an asset
        // that still has a group is put down to a missing account number, and one without a group
        // to having no group.
        ud.aarsag = ba.solgtIPerioden ? Aarsag::SolgtIPerioden
                    : ba.konti.gruppe ? Aarsag::IngenKonto
                                      : Aarsag::IngenGruppe;
        bool udeladt = false;
        for (size_t t = 0; t < 3; ++t) {
            if (ba.beloeb[t] == 0.0)
                continue;
            if (ba.Bogfoeres(static_cast<int>(t))) {
                m_bogfoert[t] += ba.beloeb[t];
            } else {
                ud.beloeb[t] = ba.beloeb[t];
                m_sum[t] += ba.beloeb[t];
                udeladt = true;
            }
        }
        // An asset is listed only with at least one left-out amount, so an asset whose amounts are
        // all posted or zero is absent.
        if (udeladt)
            m_aktiver.push_back(std::move(ud));
    }
    // An empty asset list never sets the notice.
    m_ingenKonti = !grundlag.empty() && !nogenKonto;
}

const char* CUdeladteAktiver::AarsagTekst(Aarsag aarsag)
{
    switch (aarsag) {
    case Aarsag::SolgtIPerioden:
        return "solgt i perioden";
    case Aarsag::IngenKonto:
        return "intet kontonummer for gruppen";
    case Aarsag::IngenGruppe:
        break;
    }
    // IngenGruppe leaves the switch and gets this text.
    return "ingen gruppe med kontonumre";
}

const char* CUdeladteAktiver::IngenKontiTekst()
{
    return "Ingen af aktivernes grupper har kontonumre, så bilaget bogfører intet. Kontonumrene angives under "
           "\"Grupper...\".";
}

std::vector<std::string> CUdeladteAktiver::Linier() const
{
    std::vector<std::string> linier;
    if (m_ingenKonti)
        linier.push_back(IngenKontiTekst());
    if (m_aktiver.empty())
        return linier;
    CBeloebFormat fmt;
    linier.push_back("Ikke bogført:");
    for (const Aktiv& a : m_aktiver) {
        // Only nonzero types follow, joined by commas. For example, an asset with only a write-up
        // left out gives its number, name and reason, then one type and its amount.
        std::string linie = std::to_string(a.nr) + " " + a.navn + " (" + AarsagTekst(a.aarsag) + "):";
        const char* skille = " ";
        for (size_t t = 0; t < 3; ++t) {
            if (a.beloeb[t] == 0.0)
                continue;
            linie += skille + std::string(kType[t]) + " " + fmt.Format(a.beloeb[t]);
            skille = ", ";
        }
        linier.push_back(linie);
    }
    std::string ialt = "Ikke bogført ialt:";
    const char* skille = " ";
    for (size_t t = 0; t < 3; ++t) {
        if (m_sum[t] == 0.0)
            continue;
        // The formatter's text lasts until its next use.
        const std::string udeladt = fmt.Format(m_sum[t]);
        const std::string bogfoert = fmt.Format(m_bogfoert[t]);
        ialt += skille + std::string(kType[t]) + " " + udeladt + " (bogført " + bogfoert + ")";
        skille = ", ";
    }
    linier.push_back(ialt);
    return linier;
}
