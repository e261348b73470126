/*
 * Prints the bookkeeping voucher and, when a table is given, copies every printed row into it.
 * Skriv lays out the columns and has TilpasBeloeb fit the table font, then reads the company's
 * assets once through BilagsGrundlag. For each category it gathers consecutive assets with the
 * same group and subgroup into a Blok, and SkrivBlok prints each Blok when the group changes. The
 * block sums are added into m_totaler, which the period totals print from. The same asset list
 * builds m_udeladte, which SkrivUdeladte prints last. Totaler and Udeladte read these two members
 * afterwards, so they describe the last run only.
 */
#include "voucher/CBogfoeringsbilag.h"

#include "assets/CAktivTabel.h"
#include "base/CBeloebFormat.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportTabel.h"
#include "print/CUdskrift.h"
#include "voucher/BilagsGrundlag.h"
#include "voucher/CBogfLinie.h"

#include <algorithm>

namespace {
// By posting type: depreciation, write-up, write-down.
const char* const kPostering[3] = {"Afskrivning", "Opskrivning", "Nedskrivning"};
// Added to an asset's name on its own line, so the name shows which posting the amount belongs to,
// in listed and left-out assets alike.
const char* const kPostPrAktiv[3] = {" - afskrivning", " - opskrivning", " - nedskrivning"};
// Block totals when listed by assets; TilpasBeloeb measures these against the debit column,
// because a posting line carries the debit account right after them.
const char* const kIalt[3] = {"Afskrivning ialt", "Opskrivning ialt", "Nedskrivning ialt"};
// Period totals; these and the two arrays below stand alone on a line before an amount, so
// TilpasBeloeb measures them against the start of the amounts.
const char* const kPeriodeIalt[3] = {"Afskrivning ialt for perioden", "Opskrivning ialt for perioden",
                                     "Nedskrivning ialt for perioden"};
const char* const kIkkeBogfoert[3] = {"Afskrivning ikke bogført", "Opskrivning ikke bogført",
                                      "Nedskrivning ikke bogført"};
// What is posted and what is left out together: the annual accounts note's figure.
const char* const kMedIkkeBogfoert[3] = {"Afskrivning i årsregnskabet", "Opskrivning i årsregnskabet",
                                         "Nedskrivning i årsregnskabet"};
// By category.
const char* const kKategori[3] = {"Immaterielle - ", "Materielle - ", "Finansielle - "};

// The order the types are printed and summed in; every per-type array here is indexed by these
// values.
const int kTyper[3] = {CBogfLinie::kAfskrivning, CBogfLinie::kOpskrivning, CBogfLinie::kNedskrivning};

// A row of the table without an asset.
constexpr long kIntetNr = -1;

} // namespace

std::string CBogfoeringsbilag::Titel(const CRapportKontekst& kontekst) const
{
    return "Bogføringsbilag " + kontekst.periodeTekst;
}

// The three WriteLine calls build one posting line in turn: the text and debit account up to
// kol.d, the amount up to kol.b, then the credit account.
void CBogfoeringsbilag::SkrivPostering(const std::string& tekst, const std::string& debet, double beloeb,
                                       const std::string& kredit, const Kolonner& kol, CUdskrift& u, int& side,
                                       int maalside)
{
    CBeloebFormat fmt;
    u.WriteLine(tekst + "\t" + debet, side, maalside, 0, kol.d);
    u.WriteLine("\t" + fmt.Format(beloeb), side, maalside, 0, kol.b);
    u.WriteLine("\t" + kredit, side, maalside, 0);
}

void CBogfoeringsbilag::SkrivBlok(const Blok& blok, int kategori, bool somAktiver, const Kolonner& kol, CUdskrift& u,
                                  int& side, int maalside)
{
    // The block's total of a posting is shown when it is not 0 and it has an account.
    auto vises = [&](int type) { return blok.sum[static_cast<size_t>(type)] != 0.0 && blok.konti.KanBogfoeres(type); };
    // By assets a block shows whenever it has listed assets. By groups it shows only when some
    // type has a nonzero sum and at least one account, so a group whose sums all lack accounts
    // prints nothing, not even its heading.
    if (somAktiver ? !blok.HarPoster() : !(vises(0) || vises(1) || vises(2)))
        return;

    // The heading is the category prefix plus the group name, which is empty when the group no
    // longer exists, and the subgroup name when there is one. It also fills the table's Afsnit
    // column for the block's rows.
    std::string overskrift = kKategori[kategori] + (blok.konti.gruppe ? blok.konti.gruppe->navn : std::string());
    if (blok.konti.undergruppe)
        overskrift += " - " + blok.konti.undergruppe->navn;
    u.WriteLine(overskrift, side, maalside, 0);

    CBeloebFormat fmt;
    for (int type : kTyper) {
        const size_t t = static_cast<size_t>(type);
        if (somAktiver) {
            for (const Post& p : blok.poster[t]) {
                // A name too long for its column takes lines of its own, the amount below it.
                const std::string navn = p.navn + kPostPrAktiv[t];
                // Reserves room for all of the name's lines plus one for the amount before
                // anything is written, so the name and its amount are not split apart.
                u.FitLine(side, maalside, (u.LabelLines(navn, kol.n, kol.navnSlut) + 1) * u.LineHeight());
                u.WriteLine("\t" + std::to_string(p.nr) + " ", side, maalside, 0, kol.n);
                u.WriteLabel(navn, side, maalside, kol.n, kol.navnSlut);
                u.WriteLine("\t" + fmt.Format(p.beloeb), side, maalside, kol.n, kol.b);
                u.Advance(1);
                // The asset's own row has no accounts; only the block total below carries them.
                TabelRaekke(overskrift, p.nr, navn, "", p.beloeb, "");
            }
            // The block's total follows its assets only when vises holds, with the accounts taken
            // from the block's first asset.
            if (vises(type)) {
                u.Advance(0.2);
                SkrivPostering(kIalt[t], blok.konti.Debet(type), blok.sum[t], blok.konti.Kredit(type), kol, u, side,
                               maalside);
                TabelRaekke(overskrift, kIntetNr, kIalt[t], blok.konti.Debet(type), blok.sum[t],
                            blok.konti.Kredit(type));
            }
        } else if (vises(type)) {
            // By groups this one posting line stands for the whole block.
            SkrivPostering(kPostering[t], blok.konti.Debet(type), blok.sum[t], blok.konti.Kredit(type), kol, u, side,
                           maalside);
            TabelRaekke(overskrift, kIntetNr, kPostering[t], blok.konti.Debet(type), blok.sum[t],
                        blok.konti.Kredit(type));
        }
    }
    u.Advance(0.5);
}

void CBogfoeringsbilag::TilpasBeloeb(CUdskrift& u, Kolonner& kol)
{
    // Where the amounts start: kol.b minus the wider of the widest amount and the column word,
    // both measured in the font currently set.
    auto beloebStart = [&] {
        return kol.b - std::max(u.AmountWidth(CUdskrift::kBredesteBeloeb), u.AmountWidth("Beløb   "));
    };
    // The test FitTableFont uses. The amounts must leave a space clear of the debit column, every
    // stand-alone total text plus a space must end before the amounts, and every posting text plus
    // a space must end before the debit account.
    auto passer = [&] {
        const int mellemrum = u.TextWidth(" ");
        if (beloebStart() - u.AmountWidth(" ") < kol.d)
            return false;
        for (const char* const* tekster : {kPeriodeIalt, kIkkeBogfoert, kMedIkkeBogfoert})
            for (int t = 0; t < 3; ++t)
                if (u.TextWidth(tekster[t]) + mellemrum > beloebStart())
                    return false;
        // The accounts of a posting line are measured as the columns were made for them.
        const int kontoStart = kol.d - std::max(u.AmountWidth("12345"), u.AmountWidth("Debet"));
        for (const char* const* tekster : {kIalt, kPostering})
            for (int t = 0; t < 3; ++t)
                if (u.TextWidth(tekster[t]) + mellemrum > kontoStart)
                    return false;
        return true;
    };
    // beloebStart is evaluated again after fitting, so navnSlut uses the font FitTableFont leaves
    // set.
    u.FitTableFont(passer);
    // Names end one space short of the amounts, so a long name wraps instead of running into the
    // widest amount.
    kol.navnSlut = beloebStart() - u.AmountWidth(" ");
}

void CBogfoeringsbilag::Skriv(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside)
{
    // Reset so that Totaler describes this run only.
    m_totaler = {};
    Kolonner kol;
    kol.n = u.TextWidth("123456");
    // Leaves room at the right for a space, the widest amount and a five-digit account; kol.b then
    // adds the amount's width back, so roughly the width of the spaces and the account remains
    // right of kol.b for the credit column.
    kol.d = u.PrintableWidth() - u.TextWidth(" 100.000.000,00   12345");
    kol.b = kol.d + u.TextWidth(" 100.000.000,00");
    TilpasBeloeb(u, kol);

    u.WriteLine("\tDebet", side, maalside, 0, kol.d);
    u.WriteLine("\tBeløb   ", side, maalside, 0, kol.b);
    u.WriteLine("\tKredit", side, maalside, 0);
    u.SetHeaderColumns(1, {kol.n, kol.d, kol.b});
    // The six table columns match the six cells TabelRaekke writes, in order.
    if (m_tabel)
        m_tabel->Start(RapportValg::RapportNavn(k.valg.rapport), {{"Afsnit", CTabelCelle::Art::Tekst},
                                                                  {"Nr", CTabelCelle::Art::Antal},
                                                                  {"Tekst", CTabelCelle::Art::Tekst},
                                                                  {"Debet", CTabelCelle::Art::Tekst},
                                                                  {"Beløb", CTabelCelle::Art::Beloeb},
                                                                  {"Kredit", CTabelCelle::Art::Tekst}});

    // Both group orders keep the assets of one group (and subgroup) together; the id
    // keeps assets of the same group in the same order on every run. Each asset's
    // accounts and amounts are read once and serve all three categories and the list of
    // what is left out.
    const bool somAktiver = k.valg.gruppering == RapportValg::Aktiver;
    // One lookup for the whole run, so groups and accounts are read once and shared by all assets.
    CBogfKontoOpslag opslag(k.Session(), k.firma.id);
    const std::vector<CBilagsAktiv> grundlag =
        BilagsGrundlag(k.Session(), opslag, k.firma.id, k.periode,
                       somAktiver ? CAktivTabel::Orden::HovedgrpId : CAktivTabel::Orden::HovedgrpUndergrpId);
    // Pointers into grundlag, which lives until the end of Skriv. Assets not on the voucher are
    // dropped here but still counted by CUdeladteAktiver, which reads all of grundlag.
    std::vector<const CBilagsAktiv*> bilag;
    for (const CBilagsAktiv& ba : grundlag)
        if (ba.PaaBilaget())
            bilag.push_back(&ba);

    // Each category takes its own pass over the same list, so an asset appears only in the section
    // of its category.
    for (int kategori = 0; kategori < 3; ++kategori) {
        Blok blok;
        bool aaben = false;
        // Prints the open block and adds its sums to the period totals; before the first asset of
        // a category nothing is open, so an empty category prints nothing.
        auto afslut = [&] {
            if (!aaben)
                return;
            SkrivBlok(blok, kategori, somAktiver, kol, u, side, maalside);
            for (size_t t = 0; t < 3; ++t)
                m_totaler[t] += blok.sum[t];
        };
        for (const CBilagsAktiv* ba : bilag) {
            if (ba->konti.kategori != kategori)
                continue;
            const CAktiv& a = ba->aktiv;
            // Only neighbours are compared, so it is the order of grundlag that keeps a group in
            // one block. For example, group 3, then 4, then 3 again would give three blocks.
            if (!aaben || a.hovedgrp != blok.hovedgrp || a.undergrp != blok.undergrp) {
                afslut();
                blok = Blok();
                blok.hovedgrp = a.hovedgrp;
                blok.undergrp = a.undergrp;
                blok.konti = ba->konti;
                aaben = true;
            }
            // Only what is posted counts in the totals; the rest is named at the end.
            for (int type : kTyper) {
                const size_t t = static_cast<size_t>(type);
                // An amount of zero, or one that cannot be posted, is neither summed nor listed
                // here; CUdeladteAktiver accounts for the latter.
                if (ba->beloeb[t] == 0.0 || !ba->Bogfoeres(type))
                    continue;
                blok.sum[t] += ba->beloeb[t];
                if (somAktiver)
                    blok.poster[t].push_back({a.nr, a.navn, ba->beloeb[t]});
            }
        }
        afslut();
    }

    // The section of period totals appears only when the voucher posts something, and within it
    // only nonzero types.
    if (m_totaler[0] != 0.0 || m_totaler[1] != 0.0 || m_totaler[2] != 0.0) {
        CBeloebFormat fmt;
        u.Advance(0.5);
        for (int type : kTyper) {
            const size_t t = static_cast<size_t>(type);
            if (m_totaler[t] == 0.0)
                continue;
            u.WriteLine(std::string(kPeriodeIalt[t]) + "\t" + fmt.Format(m_totaler[t]), side, maalside, 0, kol.b);
            // A total is followed by an extra 0.2 line of space, except the write-down total,
            // which comes last.
            u.Advance(type == CBogfLinie::kNedskrivning ? 1 : 1.2);
            TabelRaekke("", kIntetNr, kPeriodeIalt[t], "", m_totaler[t], "");
        }
    }
    // Built from all of grundlag, so it also covers sold assets that the voucher leaves out.
    m_udeladte = CUdeladteAktiver(grundlag);
    SkrivUdeladte(m_udeladte, kol, u, side, maalside);
}

void CBogfoeringsbilag::SkrivUdeladte(const CUdeladteAktiver& udeladte, const Kolonner& kol, CUdskrift& u, int& side,
                                      int maalside)
{
    // This notice does not depend on the list below; both can be printed.
    if (udeladte.IngenKonti()) {
        u.Advance(0.5);
        u.WriteLine(std::string(CUdeladteAktiver::IngenKontiTekst()) + "\t", side, maalside, 0, CUdskrift::kLinjeSlut,
                    true);
        if (m_tabel)
            m_tabel->Raekke(
                {CTabelCelle::Tom(), CTabelCelle::Tom(), CTabelCelle::Tekst(CUdeladteAktiver::IngenKontiTekst())});
    }
    if (udeladte.Tom())
        return;
    // The assets left out, by reason and posting type, so that the voucher's totals plus
    // these give the annual accounts note's figures for the period.
    CBeloebFormat fmt;
    // Reasons come in a fixed order, and each section is headed once, at its first amount. Within
    // a reason the assets go by posting type, so one asset can appear up to three times.
    for (CUdeladteAktiver::Aarsag aarsag :
         {CUdeladteAktiver::Aarsag::SolgtIPerioden, CUdeladteAktiver::Aarsag::IngenKonto,
          CUdeladteAktiver::Aarsag::IngenGruppe}) {
        bool overskrift = false;
        for (int type : kTyper) {
            const size_t t = static_cast<size_t>(type);
            for (const CUdeladteAktiver::Aktiv& a : udeladte.Aktiver()) {
                if (a.aarsag != aarsag || a.beloeb[t] == 0.0)
                    continue;
                const std::string afsnit = std::string("Ikke bogført - ") + CUdeladteAktiver::AarsagTekst(aarsag);
                if (!overskrift) {
                    u.Advance(0.5);
                    u.WriteLine(afsnit, side, maalside, 0);
                    overskrift = true;
                }
                // As the posted lines: a name too long for its column takes lines of its own.
                const std::string navn = a.navn + kPostPrAktiv[t];
                u.FitLine(side, maalside, (u.LabelLines(navn, kol.n, kol.navnSlut) + 1) * u.LineHeight());
                u.WriteLine("\t" + std::to_string(a.nr) + " ", side, maalside, 0, kol.n);
                u.WriteLabel(navn, side, maalside, kol.n, kol.navnSlut);
                u.WriteLine("\t" + fmt.Format(a.beloeb[t]), side, maalside, kol.n, kol.b);
                u.Advance(1);
                TabelRaekke(afsnit, a.nr, navn, "", a.beloeb[t], "");
            }
        }
    }
    u.Advance(0.5);
    for (int type : kTyper) {
        const size_t t = static_cast<size_t>(type);
        if (udeladte.Sum()[t] == 0.0)
            continue;
        // For each type with something left out, prints the left-out sum, then that sum plus what
        // was posted. For example, 1.000 posted and 250 left out gives 250, then 1.250.
        u.WriteLine(std::string(kIkkeBogfoert[t]) + "\t" + fmt.Format(udeladte.Sum()[t]), side, maalside, 0, kol.b);
        u.Advance(1);
        u.WriteLine(std::string(kMedIkkeBogfoert[t]) + "\t" + fmt.Format(udeladte.Sum()[t] + udeladte.Bogfoert()[t]),
                    side, maalside, 0, kol.b);
        u.Advance(1.2);
        TabelRaekke("", kIntetNr, kIkkeBogfoert[t], "", udeladte.Sum()[t], "");
        TabelRaekke("", kIntetNr, kMedIkkeBogfoert[t], "", udeladte.Sum()[t] + udeladte.Bogfoert()[t], "");
    }
}

void CBogfoeringsbilag::TabelRaekke(const std::string& afsnit, long nr, const std::string& tekst,
                                    const std::string& debet, double beloeb, const std::string& kredit)
{
    if (!m_tabel)
        return;
    // kIntetNr gives an empty number cell for totals and for the notice row.
    m_tabel->Raekke({CTabelCelle::Tekst(afsnit), nr == kIntetNr ? CTabelCelle::Tom() : CTabelCelle::Antal(nr),
                     CTabelCelle::Tekst(tekst), CTabelCelle::Tekst(debet), CTabelCelle::Beloeb(beloeb),
                     CTabelCelle::Tekst(kredit)});
}
