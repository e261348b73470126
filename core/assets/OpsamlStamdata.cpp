#include "assets/OpsamlStamdata.h"

#include "assets/AktionsRegler.h"
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "assets/Salgsresultat.h"
#include "base/CBeloebFormat.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"

#include <cstdlib>

namespace {
bool HarUnderaktiv(const CAktion& aktion)
{
    return aktion.refid != CAktion::kIngenRef && aktion.refid != CAktion::kNyRef;
}

// The blanks a name loses at both ends: the ASCII white space and the Unicode
// space, line and paragraph separators (a pasted no-break space among them).
bool ErBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// The code point starting at byte i of UTF-8 text and its length in bytes.
char32_t Tegn(const std::string& t, size_t i, size_t& laengde)
{
    const unsigned char c = static_cast<unsigned char>(t[i]);
    laengde = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    if (i + laengde > t.size()) {
        laengde = 1;
        return c;
    }
    char32_t v = laengde == 1 ? c : laengde == 2 ? (c & 0x1f) : laengde == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; k < laengde; ++k)
        v = (v << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3f);
    return v;
}

std::string UdenBlanke(const std::string& tekst)
{
    size_t b = 0, laengde = 0;
    while (b < tekst.size() && ErBlank(Tegn(tekst, b, laengde)))
        b += laengde;
    // The end of the last character that is not blank.
    size_t e = b;
    for (size_t i = b; i < tekst.size(); i += laengde)
        if (!ErBlank(Tegn(tekst, i, laengde)))
            e = i + laengde;
    return tekst.substr(b, e - b);
}
} // namespace

long AktivNr(const std::string& tekst)
{
    return std::atol(tekst.c_str());
}

void OpsamlStamdata(CDbSession& session, const CStamdataFelter& felter, CAktiv& aktiv, const CDato& indlaestSalgsdato)
{
    aktiv.nr = AktivNr(felter.nr);
    aktiv.navn = UdenBlanke(felter.navn);
    aktiv.fsolgt = ParseBeloeb(felter.fsolgt);
    aktiv.fkoebt = ParseBeloeb(felter.fkoebt);
    aktiv.ejafskriv = ParseBeloeb(felter.ejafskriv);
    aktiv.scrap = ParseBeloeb(felter.scrap);
    aktiv.filnavn = felter.filnavn;
    aktiv.straks = felter.straks;
    aktiv.moms = felter.moms;

    const CDato koebtFoer = aktiv.koebt;
    const CDato solgtFoer = aktiv.solgt;
    aktiv.solgt = felter.solgt;

    // The purchase cannot lie after the first action; it moves back to it.
    aktiv.koebt = felter.koebt;
    if (!aktiv.aktioner.empty() && aktiv.aktioner.front().tid.Dage() < aktiv.koebt.Dage())
        aktiv.koebt = aktiv.aktioner.front().tid;

    // A sale before the purchase is refused, as the command line refuses it:
    // both dates stay as they were.
    if (aktiv.solgt.ErSat()) {
        const std::string fejl = SalgsdatoFejl(aktiv.solgt, aktiv.koebt);
        if (!fejl.empty()) {
            session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, fejl + " Købs- og salgsdatoen er ikke ændret.");
            aktiv.koebt = koebtFoer;
            aktiv.solgt = solgtFoer;
        }
    }

    aktiv.bilag = felter.bilag;
    aktiv.bemaerk = felter.bemaerk;
    aktiv.solgttil = felter.solgttil;
    aktiv.koebtaf = felter.koebtaf;

    aktiv.hovedgrp = static_cast<int>(felter.hovedgrp);
    aktiv.undergrp = aktiv.hovedgrp == -1 ? -1 : static_cast<int>(felter.undergrp);

    // An asset in a group has the group's category, not one of its own.
    if (aktiv.hovedgrp == -1) {
        for (int k : {1, 0, 2})
            if (felter.kategori[k])
                aktiv.kategori = k;
    } else {
        aktiv.kategori = -1;
    }

    LevetidFraGruppe(session, aktiv);
    UnderaktiverFoelgerGruppe(session, aktiv);
    BeregnFtab(session, aktiv, indlaestSalgsdato);
}

bool LevetidFraGruppe(CDbSession& session, CAktiv& aktiv)
{
    if (aktiv.levetid != 0.0)
        return true;
    if (aktiv.hovedgrp == -1 && aktiv.undergrp == -1)
        return false;
    CGruppeTabel grupper(session);
    CGruppe gruppe;
    if (aktiv.undergrp != -1 && grupper.Read(aktiv.undergrp, gruppe) && gruppe.levetid != 0.0)
        aktiv.levetid = gruppe.levetid;
    if (aktiv.levetid == 0.0 && aktiv.hovedgrp != -1 && grupper.Read(aktiv.hovedgrp, gruppe) && gruppe.levetid != 0.0)
        aktiv.levetid = gruppe.levetid;
    return aktiv.levetid != 0.0;
}

int UnderaktiverFoelgerGruppe(CDbSession& session, const CAktiv& aktiv)
{
    CAktivTabel tabel(session);
    DbTransaction tx(session.Db());
    int aendret = 0;
    for (const CAktion& aktion : aktiv.aktioner) {
        if (!HarUnderaktiv(aktion))
            continue;
        CAktiv under;
        if (!tabel.Load(aktion.refid, under))
            continue;
        if (under.hovedgrp == aktiv.hovedgrp && under.undergrp == aktiv.undergrp)
            continue;
        if (tabel.SetGroups(under.id, aktiv.hovedgrp, aktiv.undergrp))
            ++aendret;
    }
    return tx.Commit() ? aendret : 0;
}

void BeregnFtab(CDbSession& session, CAktiv& aktiv, const CDato& indlaestSalgsdato)
{
    const bool solgt = aktiv.solgt.Dage() != 0.0;
    const bool datoAendret = aktiv.solgt != indlaestSalgsdato;
    aktiv.ftab = 0.0;
    if (!solgt && !datoAendret)
        return;

    CFirmaTabel firmaer(session);
    CFirma firma;
    firmaer.Read(aktiv.firmaid, firma);
    std::unique_ptr<CAfskrivBeregning> engine = CAfskrivBeregning::Lav(aktiv.metode);
    if (!solgt) {
        // The sale was undone: the sub-assets lose the sale date as well.
        VaerdiVedSalg(session, aktiv, *engine, firma.regnskabsmd, true);
        return;
    }
    BeregnSkema(*engine, aktiv, firma.regnskabsmd);
    const double vaerdi = VaerdiVedSalg(session, aktiv, *engine, firma.regnskabsmd, datoAendret);
    aktiv.ftab = FtabVedSalg(aktiv, vaerdi);
}
