/*
 * Builds, in memory, the text of an asset file and an action file for one company in the column
 * layout the import reads, along with a list of reasons wherever an asset's history would not come
 * back whole. Skriv first reads the company's fiscal start month and loads every main asset in
 * number order, leaving out those that cannot be loaded. It then gathers the earlier-year columns
 * and the groups the company may use. Each asset gives one row and one row per action, and is
 * checked against the import's rules: its sub-assets, its first tax year and its stored schedule
 * are rebuilt and compared. The results stay in the members the accessors return, and each call
 * starts again from empty.
 */
#include "import/CAktivEksport.h"

#include "base/RenTekst.h"

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/LavUnderaktiv.h"
#include "base/CsvTekst.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "import/CAktivImport.h"
#include "import/CCsvFil.h"
#include "import/ImportFelter.h"
#include "tax/CSkatTabel.h"

#include <map>
#include <set>

namespace {
// Indexed by CAktiv::metode; the texts equal the import's own table, so the import's name lookup
// maps each one back to the same index.
const char* const kMetoder[3] = {"Fra købsdato til salgsdato", "Fra købsmåned til salgsmåned",
                                 "Fuld afskrivning i købsåret"};
// Indexed by CAktion::type, in the same order as the import's table of action names.
const char* const kAktionTyper[5] = {"Nyanskaffelse eller forbedring", "Opskrivning", "Nedskrivning", "Ny scrapværdi",
                                     "Ændr brugstid"};

std::string JaNej(bool v)
{
    return v ? "ja" : "nej";
}
} // namespace

CAktivEksport::CAktivEksport(CDbSession& session, long firmaid) : m_session(session), m_firmaid(firmaid) {}

// Returns false only when the company, the asset list or an asset without a stored-fault text
// cannot be read; the files are still empty at each of those returns.
bool CAktivEksport::Skriv(bool medAktioner)
{
    m_aktivFil.clear();
    m_aktionFil.clear();
    m_ikkeOverfoert.clear();
    m_antal = 0;
    m_udeladt = 0;

    CFirmaTabel firmaer(m_session);
    CFirma firma;
    if (!firmaer.Read(m_firmaid, firma))
        return false;
    // Used for the "Afskrivning" headings and for recomputing the first tax year the way the
    // import would.
    const int regnskabsmd = firma.regnskabsmd;
    CAktivTabel tabel(m_session);
    std::vector<CAktiv> aktiver;
    // The listed row is only used for its id; the asset loaded from that id supplies the actions,
    // earlier years and schedule lines used below.
    for (const CAktiv& raekke : tabel.MainAssets(m_firmaid, CAktivTabel::Orden::Nr)) {
        CAktiv a;
        if (!tabel.Load(raekke.id, a)) {
            // An asset holding a value the program cannot have stored is named and left out.
            if (tabel.LagretFejlTekst().empty())
                return false;
            // Such an asset counts in m_udeladt, not in m_antal, and gets no row in either file.
            m_ikkeOverfoert.push_back(tabel.LagretFejlTekst() + "; aktivet kommer ikke med");
            ++m_udeladt;
            continue;
        }
        aktiver.push_back(std::move(a));
    }
    // A listing that failed part way would give files with assets silently missing, so it fails
    // the whole export.
    if (tabel.ReadFailed())
        return false;

    CGruppeTabel grupper(m_session);
    std::map<long, CGruppe> gruppeCache;
    // Reads each group once and caches it. Id -1 means no group. A group that cannot be read gives
    // nullptr and is not cached, so it is tried again on each later asset that names it.
    auto gruppe = [&](long id) -> const CGruppe* {
        if (id == -1)
            return nullptr;
        auto it = gruppeCache.find(id);
        if (it == gruppeCache.end()) {
            CGruppe g;
            if (!grupper.Read(id, g))
                return nullptr;
            it = gruppeCache.emplace(id, g).first;
        }
        return &it->second;
    };

    // The groups the company uses: the import finds a group by name among these only.
    std::set<long> brugte;
    // Built the way the import's constructor builds its group list, so a group outside this set
    // would not be found by name when the file is read back.
    for (const CGruppe& g :
         grupper.ScopeFor(m_firmaid) == -1 ? grupper.AllCommonGroups() : grupper.CompanyGroups(m_firmaid))
        brugte.insert(g.id);

    // The set sorts and removes duplicates. For example, assets with years 2019 and 2020, and 2020
    // and 2021, give three columns: 2019, 2020 and 2021, in that order. Each asset fills only the
    // years it has.
    std::set<int> aar;
    for (const CAktiv& a : aktiver)
        for (const CTidlAfskriv& t : a.tidlAfskriv)
            aar.insert(static_cast<int>(t.aar));

    const char sep = ';';
    std::vector<std::string> overskrift;
    // The import finds a column by its heading, not by its place; the order here only decides how
    // the file looks.
    const std::vector<ImportKolonne> kolonner = {
        ImportKolonne::Nr,        ImportKolonne::Navn,        ImportKolonne::Koebsdato,
        ImportKolonne::Koebspris, ImportKolonne::Scrap,       ImportKolonne::Ejafskriv,
        ImportKolonne::Levetid,   ImportKolonne::Metode,      ImportKolonne::IngenAfskrivning,
        ImportKolonne::Gruppe,    ImportKolonne::Undergruppe, ImportKolonne::Kategori,
        ImportKolonne::KoebtAf,   ImportKolonne::Bilag,       ImportKolonne::Bemaerk,
        ImportKolonne::Moms,      ImportKolonne::Filnavn,     ImportKolonne::Salgsdato,
        ImportKolonne::Salgspris, ImportKolonne::SolgtTil,    ImportKolonne::Straks,
        ImportKolonne::SkatPct,   ImportKolonne::SkatPrimo,   ImportKolonne::SkatAar};
    for (ImportKolonne k : kolonner)
        overskrift.push_back(ImportKolonneTekst(k));
    for (int y : aar)
        overskrift.push_back(AfskrivningKolonneTekst(y, regnskabsmd));
    // Each file starts with the byte order mark and its header row; rows are appended after it.
    m_aktivFil = std::string(CCsvFil::kBom) + CCsvFil::Linje(overskrift, sep);
    m_aktionFil =
        std::string(CCsvFil::kBom) +
        CCsvFil::Linje({ImportKolonneTekst(ImportKolonne::Nr), ImportKolonneTekst(ImportKolonne::Aktion),
                        ImportKolonneTekst(ImportKolonne::Dato), ImportKolonneTekst(ImportKolonne::Beloeb),
                        ImportKolonneTekst(ImportKolonne::Indgaar), ImportKolonneTekst(ImportKolonne::BevarLevetid),
                        ImportKolonneTekst(ImportKolonne::Selvstaendig)},
                       sep);

    CGenberegning genberegning(m_session);
    CSkatTabel skat(m_session);
    for (const CAktiv& a : aktiver) {
        std::vector<std::string> hvorfor;
        const CGruppe* g = gruppe(a.hovedgrp);
        const CGruppe* u = gruppe(a.undergrp);
        std::vector<std::string> felter;
        felter.push_back(std::to_string(a.nr));
        felter.push_back(CsvTekstCelle(a.navn));
        felter.push_back(ImportDatoTekst(a.koebt));
        felter.push_back(ImportTalTekst(a.fkoebt));
        felter.push_back(ImportTalTekst(a.scrap));
        felter.push_back(ImportTalTekst(a.ejafskriv));
        felter.push_back(ImportTalTekst(a.levetid));
        // A stored method outside 0..2 is written as the first name, so it reads back as 0.
        felter.push_back(kMetoder[a.metode >= 0 && a.metode < 3 ? a.metode : 0]);
        // Only princip Ingen gives "ja". The import sets every other asset to Normal.
        felter.push_back(JaNej(a.princip == CAktiv::Ingen));
        felter.push_back(CsvTekstCelle(g ? g->navn : ""));
        // A subgroup name is only written together with its group, because the import refuses a
        // subgroup without a group.
        felter.push_back(CsvTekstCelle(g && u ? u->navn : ""));
        // With a group, the category written is the group's, as the import takes it from the
        // group. A value outside 0..2 leaves the cell empty.
        const int kategori = g ? static_cast<int>(g->type) : a.kategori;
        felter.push_back(kategori >= 0 && kategori <= 2 ? KategoriNavn(kategori) : "");
        felter.push_back(CsvTekstCelle(a.koebtaf));
        felter.push_back(CsvTekstCelle(a.bilag));
        felter.push_back(CsvTekstCelle(a.bemaerk));
        felter.push_back(JaNej(a.moms));
        felter.push_back(CsvTekstCelle(a.filnavn));
        felter.push_back(ImportDatoTekst(a.solgt));
        // A sale price is only written with a sale date, which the import requires for it.
        felter.push_back(a.solgt.ErSat() ? ImportTalTekst(a.fsolgt) : "");
        felter.push_back(CsvTekstCelle(a.solgttil));
        felter.push_back(JaNej(a.straks));

        // What the import would refuse or read otherwise.
        if (a.nr < 1)
            hvorfor.push_back("nummer " + std::to_string(a.nr) + " kan ikke indlæses");
        // The import refuses a purchase price of zero as well as a negative one.
        if (a.fkoebt <= 0.0)
            hvorfor.push_back("købsprisen er ikke over 0");
        if (!a.koebt.ErSat())
            hvorfor.push_back("købsdatoen mangler");
        // The import fills an empty life from the subgroup and then from the group, so a stored 0
        // would not come back as 0.
        if (a.levetid == 0.0 && ((u && u->levetid != 0.0) || (g && g->levetid != 0.0)))
            hvorfor.push_back("levetiden 0 ville blive gruppens levetid");
        // hovedgrp names a group that cannot be read, so the group cell was written empty.
        if (a.hovedgrp != -1 && !g)
            hvorfor.push_back("gruppen findes ikke længere");
        else if (g && !brugte.count(g->id))
            hvorfor.push_back("gruppen \"" + g->navn + "\" er ikke blandt de grupper, firmaet bruger");

        // The first tax year, and whether the import would make the same.
        const std::vector<CSkatAar> skatteaar = skat.LoadForAktiv(a.id);
        // Only the first stored year is written. It is compared with what the import would build
        // from the same year, percentage and opening balance; a difference in til, op, afskriv or
        // ultimo means the stored year carries changes that the three cells cannot hold.
        if (!skatteaar.empty()) {
            const CSkatAar& f = skatteaar.front();
            felter.push_back(ImportTalTekst(f.pct));
            felter.push_back(ImportTalTekst(f.primo));
            felter.push_back(std::to_string(f.aar));
            const CSkatAar s = ImportFoersteSkatteaar(a, f.aar, f.pct, f.primo, regnskabsmd);
            if (skatteaar.size() > 1)
                hvorfor.push_back("kun det første af " + std::to_string(skatteaar.size()) + " skatteår kommer med");
            else if (s.til != f.til || s.op != f.op || s.afskriv != f.afskriv || s.ultimo != f.ultimo)
                hvorfor.push_back("skatteåret " + std::to_string(f.aar) +
                                  " har ændringer, som ikke kommer med (grundlag eller fast beløb)");
        } else {
            // Three empty cells keep the row aligned with the three tax headings.
            felter.insert(felter.end(), {"", "", ""});
        }
        // One cell per year column: the asset's amount for that year, or empty. If an asset held a
        // year twice, the last one would win.
        for (int y : aar) {
            std::string t;
            for (const CTidlAfskriv& x : a.tidlAfskriv)
                if (x.aar == y)
                    t = ImportTalTekst(x.afskriv);
            felter.push_back(t);
        }
        m_aktivFil += CCsvFil::Linje(felter, sep);

        // The actions, and the parts depreciated on their own.
        for (const CAktion& x : a.aktioner) {
            // A reference other than kIngenRef marks an action depreciated as its own sub-asset;
            // the import marks such actions with kNyRef.
            const bool selvstaendig = x.refid != CAktion::kIngenRef;
            // The sub-asset check below runs even when no action file is wanted, so its reasons
            // are always given.
            if (medAktioner)
                m_aktionFil += CCsvFil::Linje(
                    {std::to_string(a.nr), kAktionTyper[x.type >= 0 && x.type < 5 ? x.type : 0], ImportDatoTekst(x.tid),
                     ImportTalTekst(x.beloeb), JaNej(x.bIndgaar), JaNej(x.bBevarLevetid), JaNej(selvstaendig)},
                    sep);
            if (!selvstaendig)
                continue;
            CAktiv under;
            // The import creates a sub-asset from the action alone, so the stored part must equal
            // what NytUnderaktiv builds. It must have no scrap, undepreciable amount, actions or
            // earlier years, and must carry the main asset's sale date (or none when unsold),
            // which the import copies onto it.
            CAktiv forventet = NytUnderaktiv(a, x);
            if (!tabel.Load(x.refid, under)) {
                hvorfor.push_back("den selvstændigt afskrevne del fra " + ImportDatoTekst(x.tid) + " kan ikke læses");
                continue;
            }
            if (under.koebt != forventet.koebt || under.fkoebt != forventet.fkoebt ||
                under.metode != forventet.metode || under.princip != forventet.princip ||
                under.levetid != forventet.levetid || under.kategori != forventet.kategori ||
                under.hovedgrp != forventet.hovedgrp || under.undergrp != forventet.undergrp || under.scrap != 0.0 ||
                under.ejafskriv != 0.0 || !under.aktioner.empty() || !under.tidlAfskriv.empty() ||
                under.solgt.Dage() != (a.solgt.ErSat() ? a.solgt.Dage() : 0.0))
                hvorfor.push_back("den selvstændigt afskrevne del fra " + ImportDatoTekst(x.tid) +
                                  " afviger fra aktionen");
        }
        // Without the action file, every action is lost on import, so this is named once per asset
        // with the count.
        if (!medAktioner && !a.aktioner.empty())
            hvorfor.push_back("har " + std::to_string(a.aktioner.size()) +
                              " aktioner, som kun kommer med i en aktionsfil");

        // A stored schedule that a new calculation would change would come out changed.
        CAktiv beregnet = a;
        // The recalculation works on a copy so the stored asset stays as it was for the
        // comparison.
        std::string mangler;
        // An asset with no depreciation and no life has no schedule to compare; the import's own
        // calculation clears the lines of such an asset.
        const bool udenLevetid = a.princip == CAktiv::Ingen && a.levetid == 0.0;
        if (!udenLevetid && (!genberegning.Genberegn(beregnet, mangler) || !SammeForloeb(beregnet.linjer, a.linjer) ||
                             beregnet.ftab != a.ftab))
            hvorfor.push_back("det gemte forløb svarer ikke til en ny beregning (kør recalc først)");

        // Each reason becomes a line of its own, so one asset can give several lines.
        for (const std::string& h : hvorfor)
            m_ikkeOverfoert.push_back("Aktiv " + std::to_string(a.nr) + " " + RenLinje(a.navn) + ": " + h);
        // Counts every asset written, including those that have reasons.
        ++m_antal;
    }
    return true;
}
