/*
 * Turns a company's fiscal period into voucher postings. The id overload checks the year, the
 * period entry and the company, then forms the period and calls the CFirma overload. That overload
 * takes the per-asset basis from BilagsGrundlag and emits up to two lines per asset for each
 * non-zero posting type. BilagsAktiver separately lists the assets held at the period's end.
 */
#include "voucher/BogfLinier.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirma.h"
#include "companies/CFirmaTabel.h"
#include "print/CRapportPeriode.h"
#include "voucher/BilagsGrundlag.h"
#include "voucher/CBogfKontoOpslag.h"

namespace {
// The error message below spells out 1900 and 2200, so it has to change with these bounds.
constexpr int kFoersteAar = 1900;
constexpr int kSidsteAar = 2200;
} // namespace

std::vector<CAktiv> BilagsAktiver(CDbSession& session, long firmaid, const CRapportPeriode& periode,
                                  CAktivTabel::Orden orden)
{
    CAktivTabel tabel(session);
    // An asset sold on the first day after the period is still held in it.
    return tabel.AssetsHeldAt(firmaid, periode.slut, orden);
}

std::vector<CBogfLinie> BogfLinier(CDbSession& session, const CFirma& firma, const CRapportPeriode& periode,
                                   CUdeladteAktiver* udeladte)
{
    // Must outlive grundlag, whose accounts refer to the groups kept here.
    CBogfKontoOpslag opslag(session, firma.id);
    const std::vector<CBilagsAktiv> grundlag = BilagsGrundlag(session, opslag, firma.id, periode);
    // Built from the whole basis, before zero amounts and unposted assets are skipped below.
    if (udeladte)
        *udeladte = CUdeladteAktiver(grundlag);
    std::vector<CBogfLinie> linier;
    for (const CBilagsAktiv& ba : grundlag) {
        for (int type : {CBogfLinie::kAfskrivning, CBogfLinie::kOpskrivning, CBogfLinie::kNedskrivning}) {
            const double beloeb = ba.beloeb[static_cast<size_t>(type)];
            // A zero amount, a sale in the period or no account on either side drops the whole
            // posting.
            if (beloeb == 0.0 || !ba.Bogfoeres(type))
                continue;
            // Debit first, then credit. An empty account drops only its own side: a write-up with
            // a status account but no write-up account gives only the debit line.
            for (bool debet : {true, false}) {
                const std::string& konto = debet ? ba.konti.Debet(type) : ba.konti.Kredit(type);
                if (konto.empty())
                    continue;
                CBogfLinie l;
                l.nr = static_cast<int>(ba.aktiv.nr);
                l.navn = ba.aktiv.navn;
                l.type = type;
                // Both lines carry the same amount; only the debet flag tells the sides apart.
                l.beloeb = beloeb;
                l.konto = konto;
                l.firmanavn = firma.navn;
                l.debet = debet;
                l.dato = periode.sidsteDag;
                l.kategori = ba.konti.kategori;
                linier.push_back(std::move(l));
            }
        }
    }
    return linier;
}

bool BogfLinier(CDbSession& session, long firmaid, int aar, int periode, std::vector<CBogfLinie>& linier,
                std::string& fejl, CUdeladteAktiver* udeladte)
{
    if (aar < kFoersteAar || aar > kSidsteAar) {
        fejl = "Regnskabsåret " + std::to_string(aar) + " ligger ikke mellem 1900 og 2200.";
        return false;
    }
    if (periode < 0 || periode >= CRapportPeriode::kAntal) {
        fejl = "Ukendt periode " + std::to_string(periode) + " (vælg 0 til 18).";
        return false;
    }
    CFirma firma;
    CFirmaTabel firmaer(session);
    if (!firmaer.Read(firmaid, firma)) {
        fejl = "Firma " + std::to_string(firmaid) + " findes ikke.";
        return false;
    }
    CRapportPeriode p;
    // The fiscal month has to be valid before CRapportPeriode::For builds the period from it.
    fejl = RegnskabsmdFejlMedFirma(firma);
    if (!fejl.empty())
        return false;
    if (!CRapportPeriode::For(aar, firma.regnskabsmd, periode, p)) {
        fejl = "Perioden " + std::to_string(periode) + " af regnskabsåret " + std::to_string(aar) + " kan ikke dannes.";
        return false;
    }
    linier = BogfLinier(session, firma, p, udeladte);
    return true;
}
