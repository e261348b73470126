/*
 * Reads an asset file and an optional action file into new main assets for one company, collecting
 * every fault with its file, line and column, and stores them in one transaction. There are two
 * ways through it. With Laes followed by Gem, all rows and assets are held in memory and then
 * stored together. With LaesOgGem, a first pass only checks and keeps the number, date and
 * principle of each asset. A second pass then reads the action file, parking actions by asset
 * number, and reads the asset file, storing each asset as its row passes. The constructor fixes
 * the fiscal start month, the current year and the groups that both ways use.
 */
#include "import/CAktivImport.h"

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/LavUnderaktiv.h"
#include "assets/Salgsresultat.h"
#include "base/CsvTekst.h"
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "import/CCsvFil.h"
#include "import/CRegneark.h"
#include "import/ImportFelter.h"
#include "tax/CSkatBeregning.h"
#include "tax/CSkatTabel.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {
// The position in this table is the stored value of CAktiv::metode.
const char* const kMetoder[3] = {"Fra købsdato til salgsdato", "Fra købsmåned til salgsmåned",
                                 "Fuld afskrivning i købsåret"};
// The position in this table is the stored value of CAktion::type.
const char* const kAktionTyper[5] = {"Nyanskaffelse eller forbedring", "Opskrivning", "Nedskrivning", "Ny scrapværdi",
                                     "Ændr brugstid"};

// A text that is one of the names (any case) or its index as a digit; -1 otherwise.
int Valg(const std::string& tekst, const char* const* navne, int antal)
{
    // Trimmed and lower-cased before comparing. For example, "  MATERIEL " among the category
    // names gives 1, and "2" gives 2, but "02" matches nothing because only the plain digit is
    // compared.
    const std::string t = SmaaBogstaver(Trim(tekst));
    for (int i = 0; i < antal; ++i)
        if (t == SmaaBogstaver(navne[i]) || t == std::to_string(i))
            return i;
    return -1;
}

// Used in the fault texts. For three names it gives "A", "B" eller "C", each name in quotes; for
// one name, just that name quoted.
std::string Opremsning(const char* const* navne, int antal)
{
    std::string ud;
    for (int i = 0; i < antal; ++i)
        ud += std::string(i == 0 ? "" : i + 1 == antal ? " eller " : ", ") + "\"" + navne[i] + "\"";
    return ud;
}

// The header of one file: where each known column stands.
struct Kolonner {
    // The column's index in the header row. Every "Afskrivning" column goes into afskrivninger
    // instead, with its fiscal year.
    std::map<ImportKolonne, size_t> plads;
    std::vector<std::pair<int, size_t>> afskrivninger; // fiscal year, place
};

// A row whose cells are all blank after trimming is skipped in both files and is neither counted
// nor faulted.
bool ErTom(const std::vector<std::string>& felter)
{
    for (const std::string& f : felter)
        if (!Trim(f).empty())
            return false;
    return true;
}
} // namespace

std::string CImportFejl::Tekst() const
{
    std::string t = fil.empty() ? "" : fil + ": ";
    // Line 0: the whole file.
    if (linje > 0)
        t += "linje " + std::to_string(linje);
    if (!kolonne.empty())
        t += ", kolonne \"" + KortCitat(kolonne) + "\"";
    return t + (linje > 0 || !kolonne.empty() ? ": " : "") + aarsag;
}

// The current year is handed to the date reader for every date in both files.
CAktivImport::CAktivImport(CDbSession& session, long firmaid)
    : m_session(session), m_firmaid(firmaid), m_aar(session.Clock().Idag().Aar())
{
    CFirmaTabel firmaer(session);
    CFirma firma;
    // If the company cannot be read, m_regnskabsmd keeps its initial value.
    if (firmaer.Read(firmaid, firma))
        m_regnskabsmd = firma.regnskabsmd;
    CGruppeTabel grupper(session);
    // Only the groups in the company's scope can be named in the file. Id -1 from ScopeFor selects
    // the common groups.
    m_grupper = grupper.ScopeFor(firmaid) == -1 ? grupper.AllCommonGroups() : grupper.CompanyGroups(firmaid);
    // Subgroups are fetched once per group here, so no row needs a query to look up a subgroup.
    for (const CGruppe& g : m_grupper)
        m_undergrupper[g.id] = grupper.AllSubgroups(g.id);
}

void CAktivImport::Fejl(const std::string& fil, long linje, const std::string& kolonne, const std::string& aarsag)
{
    m_fejl.push_back(CImportFejl{fil, linje, kolonne, aarsag});
}

const CGruppe* CAktivImport::FindGruppe(const std::string& navn, int kategori, std::string& aarsag) const
{
    // The match is on the whole name in lower case; a negative kategori allows any category.
    const std::string soeg = SmaaBogstaver(navn);
    std::vector<const CGruppe*> fundne;
    for (const CGruppe& g : m_grupper)
        if (SmaaBogstaver(g.navn) == soeg && (kategori < 0 || g.type == kategori))
            fundne.push_back(&g);
    // Exactly one match is returned. None or several give nullptr and a reason; the several-match
    // reason is what LaesAktivFil looks for to retry with the category. The pointers point into
    // m_grupper.
    if (fundne.size() == 1)
        return fundne.front();
    if (fundne.empty())
        aarsag = "gruppen \"" + KortCitat(navn) + "\" findes ikke" +
                 (kategori < 0 ? std::string() : std::string(" i kategorien ") + KategoriNavn(kategori));
    else
        aarsag = "der er flere grupper med navnet \"" + KortCitat(navn) + "\"; angiv kategorien";
    return nullptr;
}

// Every earlier result is reset. The asset file goes first because the action file is checked
// against its numbers and assets. Returns true only when neither file gave a fault.
bool CAktivImport::Laes(const std::string& aktivBytes, const std::string& aktionBytes, const std::string& aktionFilNavn)
{
    m_fejl.clear();
    m_aktiver.clear();
    m_nrLinjer.clear();
    m_overskrifter.clear();
    m_raekker.clear();
    m_kendte.clear();
    m_antal = 0;
    // In check-only mode, this tells the asset reading to keep what the action file is checked
    // against.
    m_medAktioner = !aktionBytes.empty();
    LaesAktivFil(aktivBytes);
    if (!aktionBytes.empty())
        LaesAktionFil(aktionBytes, aktionFilNavn);
    return m_fejl.empty();
}

namespace {
// Reads the header row: unknown and repeated columns are faults, and so is a
// required column that is missing.
Kolonner LaesOverskrift(const std::vector<std::string>& overskrifter, bool aktionFil,
                        const std::vector<ImportKolonne>& kraevede,
                        const std::function<void(const std::string&, const std::string&)>& fejl)
{
    // The set is keyed by column and year, so several "Afskrivning" columns with different years
    // are allowed while the same year twice is a fault. Empty headings are skipped; a filled cell
    // under one is faulted per row.
    Kolonner k;
    std::set<std::pair<ImportKolonne, int>> set;
    for (size_t i = 0; i < overskrifter.size(); ++i) {
        const std::string& o = overskrifter[i];
        if (o.empty())
            continue;
        const auto kol = FindImportKolonne(o, aktionFil);
        if (!kol) {
            fejl(o, "ukendt kolonne");
            continue;
        }
        if (!set.insert({kol->kolonne, kol->aar}).second) {
            fejl(o, "kolonnen står mere end én gang");
            continue;
        }
        if (kol->kolonne == ImportKolonne::Afskrivning)
            k.afskrivninger.push_back({kol->aar, i});
        else
            k.plads[kol->kolonne] = i;
    }
    for (ImportKolonne kr : kraevede)
        if (!k.plads.count(kr))
            fejl(ImportKolonneTekst(kr), "kolonnen mangler");
    return k;
}
} // namespace

void CAktivImport::LaesAktivFil(const std::string& bytes)
{
    // Lets a file that cannot be read as a whole drop the faults this file has already added.
    const size_t fejlFoer = m_fejl.size();
    bool harOverskrift = false;
    Kolonner k;
    std::vector<size_t> maksTegn;
    // Filled from the database at the header row, for the check that no number is already used.
    std::set<long> firmaetsNumre;     // the numbers the company has already
    // Keeps the first line that gave each number, so that a repeat can name it.
    std::map<long, long> filensNumre; // number -> line
    CRegneark ark;
    // Called for every row. It returns false only when storing an asset fails in the store-as-read
    // mode.
    const bool laest = ark.Laes(bytes, [&](CCsvFil::Raekke& raekke) {
        if (!harOverskrift) {
            harOverskrift = true;
            for (const std::string& o : raekke.felter)
                m_overskrifter.push_back(Trim(o));
            k = LaesOverskrift(
                m_overskrifter, false,
                {ImportKolonne::Nr, ImportKolonne::Navn, ImportKolonne::Koebsdato, ImportKolonne::Koebspris},
                [&](const std::string& kol, const std::string& aarsag) { Fejl("", 1, kol, aarsag); });
            // A remark may be long; every other cell is a name, a number or a date.
            maksTegn.assign(m_overskrifter.size(), kMaksCelleTegn);
            if (auto it = k.plads.find(ImportKolonne::Bemaerk); it != k.plads.end())
                maksTegn[it->second] = kMaksBemaerkTegn;
            CAktivTabel aktiver(m_session);
            // Read only once, at the header row, not for each row.
            for (const CAktiv& a : aktiver.MainAssets(m_firmaid, CAktivTabel::Orden::Ingen))
                firmaetsNumre.insert(a.nr);
            return true;
        }
        if (ErTom(raekke.felter))
            return true;
        // The rows are kept for showing them: their fields move over, not copied.
        if (!m_kunKontrol)
            m_raekker.push_back({raekke.linje, std::move(raekke.felter)});
        const long linje = raekke.linje;
        const std::vector<std::string>& felter = m_kunKontrol ? raekke.felter : m_raekker.back().second;
        const size_t foer = m_fejl.size();

        // A missing column or a short row gives "", so optional columns simply read as empty.
        auto celle = [&](ImportKolonne kol) -> std::string {
            auto it = k.plads.find(kol);
            if (it == k.plads.end() || it->second >= felter.size())
                return "";
            return CsvTekstFraCelle(Trim(felter[it->second]));
        };
        // The heading as the file wrote it, else the standard text of the column.
        auto navn = [&](ImportKolonne kol) {
            auto it = k.plads.find(kol);
            return it == k.plads.end() ? ImportKolonneTekst(kol) : m_overskrifter[it->second];
        };
        auto fejl = [&](ImportKolonne kol, const std::string& aarsag) { Fejl("", linje, navn(kol), aarsag); };
        // A reading that failed is a fault of the column.
        auto tjek = [&](ImportKolonne kol, const std::string& aarsag) {
            if (!aarsag.empty())
                fejl(kol, aarsag);
            return aarsag.empty();
        };
        // Returns false without a new fault when the column itself is missing, since the header
        // reading already reported it.
        auto kraevet = [&](ImportKolonne kol) {
            if (!k.plads.count(kol))
                return false; // the missing column is reported once
            if (celle(kol).empty()) {
                fejl(kol, "skal udfyldes");
                return false;
            }
            return true;
        };
        auto tekst = [&](ImportKolonne kol, size_t maks, std::string& felt) {
            felt = celle(kol);
            if (AntalTegn(felt) > maks)
                fejl(kol, "højst " + std::to_string(maks) + " tegn");
        };
        // An empty cell gives false with no fault, leaving the field at its default. A value that
        // cannot be read or, where it is not allowed, a negative value gives a fault.
        auto beloeb = [&](ImportKolonne kol, double& v, bool ikkeNegativ) {
            if (celle(kol).empty() || !tjek(kol, LaesImportTal(celle(kol), v)))
                return false;
            if (ikkeNegativ && v < 0.0) {
                fejl(kol, "må ikke være negativ");
                return false;
            }
            return true;
        };
        // The byte size is checked first: a cell with no more bytes than the limit cannot have
        // more characters, so only longer cells are counted.
        for (size_t i = 0; i < felter.size() && i < maksTegn.size(); ++i)
            if (felter[i].size() > maksTegn[i] && AntalTegn(felter[i]) > maksTegn[i])
                Fejl("", linje, m_overskrifter[i], "højst " + std::to_string(maksTegn[i]) + " tegn");
        // Extra cells with something in them have no column to belong to.
        for (size_t i = 0; i < felter.size(); ++i)
            if (!Trim(felter[i]).empty() && (i >= m_overskrifter.size() || m_overskrifter[i].empty())) {
                Fejl("", linje, "", "felt nr. " + std::to_string(i + 1) + " har ingen kolonneoverskrift");
                break;
            }

        CImportAktiv ia;
        ia.linje = linje;
        CAktiv& a = ia.aktiv;
        a.firmaid = m_firmaid;
        a.hovedaktiv = true;

        // A repeat is faulted with the line of the first occurrence, which keeps the number. A
        // number the company already has is faulted too.
        if (kraevet(ImportKolonne::Nr) && tjek(ImportKolonne::Nr, LaesImportHeltal(celle(ImportKolonne::Nr), a.nr))) {
            auto [it, ny] = filensNumre.insert({a.nr, linje});
            if (!ny)
                fejl(ImportKolonne::Nr,
                     "nummer " + std::to_string(a.nr) + " står også i linje " + std::to_string(it->second));
            else if (firmaetsNumre.count(a.nr))
                fejl(ImportKolonne::Nr, "nummer " + std::to_string(a.nr) + " findes allerede i firmaet");
        }
        if (kraevet(ImportKolonne::Navn))
            tekst(ImportKolonne::Navn, 255, a.navn);
        bool harKoebt = false;
        bool levetidForStor = false;
        if (kraevet(ImportKolonne::Koebsdato))
            harKoebt = tjek(ImportKolonne::Koebsdato, LaesImportDato(celle(ImportKolonne::Koebsdato), a.koebt, m_aar));
        // beloeb already refuses a negative price, so only exactly 0 is left to fault here.
        if (kraevet(ImportKolonne::Koebspris) && beloeb(ImportKolonne::Koebspris, a.fkoebt, true) && a.fkoebt == 0.0)
            fejl(ImportKolonne::Koebspris, "skal være over 0");
        beloeb(ImportKolonne::Scrap, a.scrap, true);
        beloeb(ImportKolonne::Ejafskriv, a.ejafskriv, true);
        // A life that is too long is set to 0, and levetidForStor keeps the later "must be filled"
        // fault from adding a second fault for the same cell.
        if (beloeb(ImportKolonne::Levetid, a.levetid, true) && !ErGyldigLevetid(a.levetid)) {
            // Refused, not cut down: a mistyped life is not to be guessed at.
            fejl(ImportKolonne::Levetid, "levetiden kan højst være 1.000 år");
            a.levetid = 0.0;
            levetidForStor = true;
        }

        // An empty cell keeps the method CAktiv starts with. A wrong text is faulted and set to 0.
        if (!celle(ImportKolonne::Metode).empty()) {
            a.metode = Valg(celle(ImportKolonne::Metode), kMetoder, 3);
            if (a.metode < 0) {
                fejl(ImportKolonne::Metode, "skal være " + Opremsning(kMetoder, 3) + " (eller 0, 1, 2)");
                a.metode = 0;
            }
        }
        bool ingen = false;
        // A yes/no that cannot be read is faulted and leaves ingen false.
        if (!celle(ImportKolonne::IngenAfskrivning).empty())
            tjek(ImportKolonne::IngenAfskrivning, LaesJaNej(celle(ImportKolonne::IngenAfskrivning), ingen));
        a.princip = ingen ? CAktiv::Ingen : CAktiv::Normal;

        int kategori = -1;
        // -1 when the cell is empty or cannot be read; only a category that was read takes part in
        // the group search.
        if (!celle(ImportKolonne::Kategori).empty()) {
            const char* const kategorier[3] = {"Immateriel", "Materiel", "Finansiel"};
            kategori = Valg(celle(ImportKolonne::Kategori), kategorier, 3);
            if (kategori < 0)
                fejl(ImportKolonne::Kategori, "skal være " + Opremsning(kategorier, 3) + " (eller 0, 1, 2)");
        }
        const CGruppe* gruppe = nullptr;
        const CGruppe* undergruppe = nullptr;
        const std::string gruppeNavn = celle(ImportKolonne::Gruppe);
        // The name is first searched in every category. Only when several groups share it and a
        // category was read is it searched again within that category. For example, two groups
        // named "Inventar", one Materiel and one Immateriel, with category "Materiel" give the
        // Materiel one.
        if (!gruppeNavn.empty()) {
            std::string aarsag;
            gruppe = FindGruppe(gruppeNavn, -1, aarsag);
            if (!gruppe && kategori >= 0 && aarsag.rfind("der er flere", 0) == 0)
                gruppe = FindGruppe(gruppeNavn, kategori, aarsag);
            if (!gruppe)
                fejl(ImportKolonne::Gruppe, aarsag);
            else if (kategori >= 0 && gruppe->type != kategori)
                fejl(ImportKolonne::Kategori, std::string("gruppen \"") + gruppe->navn + "\" hører til kategorien " +
                                                  KategoriNavn(static_cast<int>(gruppe->type)));
        }
        const std::string undergruppeNavn = celle(ImportKolonne::Undergruppe);
        // Without a found group nothing more is faulted, since the group column already was. When
        // several subgroups match case-insensitively, the last one wins.
        if (!undergruppeNavn.empty()) {
            if (gruppeNavn.empty()) {
                fejl(ImportKolonne::Undergruppe, "en undergruppe kræver en gruppe");
            } else if (gruppe) {
                for (const CGruppe& u : m_undergrupper[gruppe->id])
                    if (SmaaBogstaver(u.navn) == SmaaBogstaver(undergruppeNavn))
                        undergruppe = &u;
                if (!undergruppe)
                    fejl(ImportKolonne::Undergruppe, "undergruppen \"" + KortCitat(undergruppeNavn) +
                                                         "\" findes ikke under \"" + KortCitat(gruppe->navn) + "\"");
            }
        }
        // With a group the category is the group's; without one it is the
        // column's, Materiel when the column is empty.
        a.hovedgrp = gruppe ? static_cast<int>(gruppe->id) : -1;
        // -1 is the stored value for no group and no subgroup.
        a.undergrp = undergruppe ? static_cast<int>(undergruppe->id) : -1;
        // 1 is Materiel in the category list above.
        a.kategori = gruppe ? -1 : (kategori >= 0 ? kategori : 1);
        // A life left empty comes from the subgroup, else the group.
        if (a.levetid == 0.0 && undergruppe && undergruppe->levetid != 0.0)
            a.levetid = undergruppe->levetid;
        // The subgroup's life is taken before the group's, so a subgroup with a life overrides its
        // group.
        if (a.levetid == 0.0 && gruppe && gruppe->levetid != 0.0)
            a.levetid = gruppe->levetid;
        // A group that was not found has said enough.
        const bool gruppeUkendt = !gruppeNavn.empty() && !gruppe;
        // A missing life is faulted unless the asset has no depreciation, its group was not found
        // or its life was refused above, so each cause gives one fault.
        if (a.levetid == 0.0 && !ingen && !gruppeUkendt && !levetidForStor) {
            if (celle(ImportKolonne::Levetid).empty())
                fejl(ImportKolonne::Levetid, gruppe ? "skal udfyldes (gruppen har ingen levetid)" : "skal udfyldes");
            else
                fejl(ImportKolonne::Levetid, "skal være over 0");
        }

        tekst(ImportKolonne::KoebtAf, 255, a.koebtaf);
        tekst(ImportKolonne::Bilag, 70, a.bilag);
        // The remark is not cut or checked here; its length was checked on the raw cell with the
        // larger limit.
        a.bemaerk = celle(ImportKolonne::Bemaerk);
        tekst(ImportKolonne::Filnavn, 255, a.filnavn);
        if (!celle(ImportKolonne::Moms).empty())
            tjek(ImportKolonne::Moms, LaesJaNej(celle(ImportKolonne::Moms), a.moms));
        if (!celle(ImportKolonne::Straks).empty())
            tjek(ImportKolonne::Straks, LaesJaNej(celle(ImportKolonne::Straks), a.straks));

        bool harSolgt = false;
        // The date order is only checked when both dates could be read.
        if (!celle(ImportKolonne::Salgsdato).empty() &&
            tjek(ImportKolonne::Salgsdato, LaesImportDato(celle(ImportKolonne::Salgsdato), a.solgt, m_aar))) {
            harSolgt = true;
            if (harKoebt && a.solgt.Dage() < a.koebt.Dage())
                fejl(ImportKolonne::Salgsdato, "ligger før købsdatoen");
        }
        // The check is on whether the date cell is empty, not on whether it was read, so an
        // unreadable date is not also faulted through the price and buyer.
        const bool udenSalg = celle(ImportKolonne::Salgsdato).empty();
        if (beloeb(ImportKolonne::Salgspris, a.fsolgt, true) && udenSalg)
            fejl(ImportKolonne::Salgspris, "kræver en salgsdato");
        tekst(ImportKolonne::SolgtTil, 255, a.solgttil);
        if (!a.solgttil.empty() && udenSalg)
            fejl(ImportKolonne::SolgtTil, "kræver en salgsdato");

        // Earlier years: from the fiscal year of the purchase up to that of the sale.
        const int koebsaar = harKoebt ? CSkatBeregning::Regnskabsaar(a.koebt, m_regnskabsmd) : 0;
        const int salgsaar = harSolgt ? CSkatBeregning::Regnskabsaar(a.solgt, m_regnskabsmd) : 0;
        // Each filled year must be readable, must not belong to an asset without depreciation, and
        // must lie between the purchase and the sale fiscal year. For an unsold asset it must not
        // lie beyond the purchase year plus the life rounded up: purchase year 2020 with life 4.5
        // allows up to 2025. The life may already be the group's here.
        for (const auto& [aar, plads] : k.afskrivninger) {
            const std::string t = plads < felter.size() ? Trim(felter[plads]) : "";
            if (t.empty())
                continue;
            const std::string kol = m_overskrifter[plads];
            CTidlAfskriv tidl;
            tidl.aar = aar;
            const std::string aarsag = LaesImportTal(t, tidl.afskriv);
            if (!aarsag.empty())
                Fejl("", linje, kol, aarsag);
            else if (ingen)
                Fejl("", linje, kol, "et aktiv med ingen afskrivning har ingen afskrivninger");
            else if (harKoebt && aar < koebsaar)
                Fejl("", linje, kol, "året ligger før købsåret " + CSkatBeregning::AarTekst(koebsaar, m_regnskabsmd));
            else if (harSolgt && aar > salgsaar)
                Fejl("", linje, kol,
                     "året ligger efter salgsåret " + CSkatBeregning::AarTekst(salgsaar, m_regnskabsmd));
            else if (harKoebt && !harSolgt && a.levetid > 0.0 &&
                     aar > koebsaar + static_cast<int>(std::ceil(a.levetid)))
                // An asset that is not sold is depreciated over its life; a year after it is no year of the asset.
                Fejl("", linje, kol,
                     "året ligger efter levetidens sidste år " +
                         CSkatBeregning::AarTekst(koebsaar + static_cast<int>(std::ceil(a.levetid)), m_regnskabsmd));
            else
                a.IndsaetTidlAfskriv(tidl);
        }

        // The first tax year.
        const bool skat = !celle(ImportKolonne::SkatAar).empty() || !celle(ImportKolonne::SkatPrimo).empty() ||
                          !celle(ImportKolonne::SkatPct).empty();
        // Filling any one of the three tax cells makes the tax year wanted, and then the year
        // itself is required.
        if (skat) {
            ia.harSkatteaar = true;
            long aar = 0;
            if (celle(ImportKolonne::SkatAar).empty()) {
                fejl(ImportKolonne::SkatAar, "skal udfyldes, når skattesaldo eller skatteprocent er angivet");
            } else if (tjek(ImportKolonne::SkatAar, LaesImportHeltal(celle(ImportKolonne::SkatAar), aar))) {
                ia.skatteaar = static_cast<int>(aar);
                // An unsold asset is bounded only by 2200; for a sold one the last year comes from
                // CSkatBeregning::Graense.
                const int graense = harSolgt ? CSkatBeregning::Graense(a, m_regnskabsmd) : 2200;
                if (aar < 1900 || aar > 2200)
                    fejl(ImportKolonne::SkatAar, "skal være et år fra 1900 til 2200");
                else if (harKoebt && aar < koebsaar)
                    fejl(ImportKolonne::SkatAar,
                         "året ligger før købsåret " + CSkatBeregning::AarTekst(koebsaar, m_regnskabsmd));
                else if (aar > graense)
                    fejl(ImportKolonne::SkatAar, "året ligger efter salgsåret, hvor skattesaldoen slutter");
            }
            // The opening balance may be negative.
            beloeb(ImportKolonne::SkatPrimo, ia.skattesaldoPrimo, false);
            if (celle(ImportKolonne::SkatPct).empty()) {
                // An empty percentage takes the group's, or 0 without a group.
                ia.skatteprocent = gruppe ? gruppe->pct : 0.0;
            } else if (beloeb(ImportKolonne::SkatPct, ia.skatteprocent, true) && ia.skatteprocent > 100.0) {
                fejl(ImportKolonne::SkatPct, "skal være fra 0 til 100");
            }
        }

        // A row with any fault is neither counted nor stored, but it stays in m_raekker for
        // showing, and its number stays known to the action file.
        if (m_fejl.size() != foer)
            return true;
        ++m_antal;
        // In the store-as-read mode the asset is stored at once, with the actions parked for its
        // number.
        if (m_gemmer)
            return GemLaest(ia);
        if (!m_kunKontrol)
            m_aktiver.push_back(std::move(ia));
        else if (m_medAktioner)
            m_kendte[a.nr] = Kendt{a.koebt, a.princip, nullptr};
        return true;
    });
    // The file's partial results are discarded and replaced by the reader's single fault at the
    // line it gives.
    if (!laest) {
        // A file that cannot be read as a whole gives that one fault.
        m_fejl.resize(fejlFoer);
        m_raekker.clear();
        m_aktiver.clear();
        m_overskrifter.clear();
        m_antal = 0;
        Fejl("", ark.FejlLinje(), "", ark.Fejl());
        return;
    }
    // No row at all, not even a header, gives one fault for the file.
    if (!harOverskrift) {
        Fejl("", 1, "", "filen er tom");
        return;
    }
    // The action file may name every number of the asset file, also one of a row with faults.
    m_nrLinjer = std::move(filensNumre);
}

// In Laes this runs after the asset file. In the second pass of LaesOgGem it runs before it, and
// relies on m_nrLinjer and m_kendte kept from the check pass.
void CAktivImport::LaesAktionFil(const std::string& bytes, const std::string& filNavn)
{
    const size_t fejlFoer = m_fejl.size();
    bool harOverskrift = false;
    std::vector<std::string> overskrifter;
    Kolonner k;
    // The assets the actions belong to: those read, or when only checking those counted.
    std::map<long, Kendt> egne;
    // Pointers into m_aktiver stay valid because nothing is added to it while the action file is
    // read.
    for (CImportAktiv& ia : m_aktiver)
        egne[ia.aktiv.nr] = Kendt{ia.aktiv.koebt, ia.aktiv.princip, &ia};
    std::map<long, Kendt>& aktiver = m_kunKontrol ? m_kendte : egne;
    // Per asset: the date of its actions in each month, and the line that gave it.
    std::map<std::pair<long, std::pair<int, int>>, std::pair<CDato, long>> maaneder;

    // maaneder maps an asset number and an action's year and month to the first date seen for them
    // and the line that gave it.
    CRegneark ark;
    const bool laest = ark.Laes(bytes, [&](CCsvFil::Raekke& raekke) {
        if (!harOverskrift) {
            harOverskrift = true;
            for (const std::string& o : raekke.felter)
                overskrifter.push_back(Trim(o));
            k = LaesOverskrift(
                overskrifter, true,
                {ImportKolonne::Nr, ImportKolonne::Aktion, ImportKolonne::Dato, ImportKolonne::Beloeb},
                [&](const std::string& kol, const std::string& aarsag) { Fejl(filNavn, 1, kol, aarsag); });
            // Without its columns no row can be read.
            return m_fejl.empty() || m_fejl.back().fil != filNavn || m_fejl.back().linje != 1;
        }
        if (ErTom(raekke.felter))
            return true;
        const long linje = raekke.linje;
        const size_t foer = m_fejl.size();
        auto celle = [&](ImportKolonne kol) -> std::string {
            auto it = k.plads.find(kol);
            if (it == k.plads.end() || it->second >= raekke.felter.size())
                return "";
            return CsvTekstFraCelle(Trim(raekke.felter[it->second]));
        };
        auto fejl = [&](ImportKolonne kol, const std::string& aarsag) {
            auto it = k.plads.find(kol);
            Fejl(filNavn, linje, it == k.plads.end() ? ImportKolonneTekst(kol) : overskrifter[it->second], aarsag);
        };
        auto tjek = [&](ImportKolonne kol, const std::string& aarsag) {
            if (!aarsag.empty())
                fejl(kol, aarsag);
            return aarsag.empty();
        };
        auto kraevet = [&](ImportKolonne kol) {
            if (celle(kol).empty()) {
                fejl(kol, "skal udfyldes");
                return false;
            }
            return true;
        };

        long nr = 0;
        const Kendt* kendt = nullptr;
        // The number must appear on some row of the asset file, even a faulted one. kendt is set
        // only for rows without faults, so the actions of a faulted row are checked just for their
        // own cells.
        if (kraevet(ImportKolonne::Nr) && tjek(ImportKolonne::Nr, LaesImportHeltal(celle(ImportKolonne::Nr), nr))) {
            if (!m_nrLinjer.count(nr))
                fejl(ImportKolonne::Nr, "aktiv nummer " + std::to_string(nr) + " står ikke i aktivfilen");
            else if (auto it = aktiver.find(nr); it != aktiver.end())
                kendt = &it->second;
        }
        CAktion x;
        int type = -1;
        if (kraevet(ImportKolonne::Aktion)) {
            // The single word "nyanskaffelse" is also accepted as the first type.
            type = Valg(celle(ImportKolonne::Aktion), kAktionTyper, 5);
            if (type < 0 && SmaaBogstaver(celle(ImportKolonne::Aktion)) == "nyanskaffelse")
                type = 0;
            if (type < 0)
                fejl(ImportKolonne::Aktion, "skal være " + Opremsning(kAktionTyper, 5) + " (eller 0 til 4)");
        }
        x.type = type;
        bool harDato = kraevet(ImportKolonne::Dato) &&
                       tjek(ImportKolonne::Dato, LaesImportDato(celle(ImportKolonne::Dato), x.tid, m_aar));
        if (kraevet(ImportKolonne::Beloeb) &&
            tjek(ImportKolonne::Beloeb, LaesImportTal(celle(ImportKolonne::Beloeb), x.beloeb))) {
            // The amount must be over 0, except that a new scrap value may be 0. An unknown type
            // (-1) gets the "over 0" text.
            if (x.beloeb < 0.0 || (x.beloeb == 0.0 && type != CAktion::NyScrap))
                fejl(ImportKolonne::Beloeb, type == CAktion::NyScrap ? "må ikke være negativ" : "skal være over 0");
        }
        if (!celle(ImportKolonne::Indgaar).empty())
            tjek(ImportKolonne::Indgaar, LaesJaNej(celle(ImportKolonne::Indgaar), x.bIndgaar));
        if (!celle(ImportKolonne::BevarLevetid).empty())
            tjek(ImportKolonne::BevarLevetid, LaesJaNej(celle(ImportKolonne::BevarLevetid), x.bBevarLevetid));
        // For a life change that keeps the life, the amount is the life, so the same 1,000-year
        // bound applies.
        if (type == CAktion::AendrLevetid && x.bBevarLevetid && x.beloeb > 0.0 && !ErGyldigLevetid(x.beloeb))
            fejl(ImportKolonne::Beloeb, "levetiden kan højst være 1.000 år");
        bool selvstaendig = false;
        // A separate part is only allowed for an acquisition or write-up whose amount counts in
        // the depreciation base.
        if (!celle(ImportKolonne::Selvstaendig).empty() &&
            tjek(ImportKolonne::Selvstaendig, LaesJaNej(celle(ImportKolonne::Selvstaendig), selvstaendig)) &&
            selvstaendig) {
            if (type != CAktion::Nyanskaffelse && type != CAktion::Opskrivning)
                fejl(ImportKolonne::Selvstaendig, "kun en nyanskaffelse eller opskrivning kan afskrives selvstændigt");
            else if (!x.bIndgaar)
                fejl(ImportKolonne::Selvstaendig, "kræver, at beløbet indgår i afskrivningsbeløbet");
        }

        // For example, actions on 3 and 17 March 2021 for one asset: the second is faulted and
        // names the date and line of the first.
        if (kendt && harDato) {
            if (x.tid.Dage() < kendt->koebt.Dage())
                fejl(ImportKolonne::Dato, "ligger før aktivets købsdato " + ImportDatoTekst(kendt->koebt));
            if (kendt->princip == CAktiv::Ingen && (type == CAktion::NyScrap || type == CAktion::AendrLevetid))
                fejl(ImportKolonne::Aktion, "et aktiv med ingen afskrivning får ikke ny scrapværdi eller brugstid");
            // Two actions of one asset in the same month have the same date.
            auto [it, ny] = maaneder.insert({{nr, {x.tid.Aar(), x.tid.Maaned()}}, {x.tid, linje}});
            if (!ny && it->second.first != x.tid)
                fejl(ImportKolonne::Dato, "aktivet har en aktion den " + ImportDatoTekst(it->second.first) +
                                              " (linje " + std::to_string(it->second.second) +
                                              "); aktioner i samme måned skal have samme dato");
        }
        // Only a fault-free action of a fault-free asset is attached. The asset id stays -1 until
        // the asset is stored, and kNyRef marks a part still to be made into a sub-asset.
        if (kendt && m_fejl.size() == foer) {
            x.aktivid = -1;
            if (selvstaendig)
                x.refid = CAktion::kNyRef;
            if (kendt->ia) {
                if (selvstaendig)
                    kendt->ia->selvstaendige.push_back(x);
                else
                    kendt->ia->aktiv.IndsaetAktion(x);
            } else if (m_gemmer) {
                // Kept for the asset until its row is read and stored.
                CImportAktiv& venter = m_ventende[nr];
                if (selvstaendig)
                    venter.selvstaendige.push_back(x);
                else
                    venter.aktiv.aktioner.push_back(x);
            }
        }
        return true;
    });
    // As with the asset file, a file that cannot be read replaces all of its own faults with the
    // reader's single one.
    if (!laest) {
        m_fejl.resize(fejlFoer);
        Fejl(filNavn, ark.FejlLinje(), "", ark.Fejl());
    }
}

namespace {
// The schedule and the gain or loss of one asset, as "&Beregn forløb" and the
// master-data page give them. An asset without depreciation needs no life.
bool Beregn(CGenberegning& genberegning, CAktiv& a, std::string& mangler)
{
    // Such an asset gets no schedule lines; only a sold main asset gets a gain or loss.
    if (a.princip == CAktiv::Ingen && a.levetid == 0.0) {
        a.linjer.clear();
        a.ftab = a.hovedaktiv && a.solgt.ErSat() ? FtabVedSalg(a, 0.0) : 0.0;
        return true;
    }
    return genberegning.Genberegn(a, mangler);
}
} // namespace

// Works on a copy, so ia keeps the values as read. Any failure returns false with aarsag naming
// the asset, its line and the session's last fault, and leaves the rollback to the caller.
bool CAktivImport::GemAktiv(CImportAktiv& ia, CAktivTabel& tabel, CGenberegning& genberegning, std::string& aarsag)
{
    CAktiv a = ia.aktiv;
    const std::string hvem = "aktiv nr. " + std::to_string(a.nr) + " (linje " + std::to_string(ia.linje) + ")";
    auto fejl = [&](const std::string& hvad) {
        aarsag = hvem + " " + hvad + (m_session.SidsteFejl().empty() ? "" : ": " + m_session.SidsteFejl());
        return false;
    };

    // Stored first as "&Nyt aktiv" does, then with the file's date and number.
    const CDato koebt = a.koebt;
    const long nr = a.nr;
    std::vector<CTidlAfskriv> tidl = a.tidlAfskriv;
    if (!tabel.Store(a, true))
        return fejl("kunne ikke gemmes");
    a.koebt = koebt;
    a.nr = nr;
    // The earlier years are given the new asset's id and id -1, so they are stored as new rows in
    // one call.
    for (CTidlAfskriv& t : tidl) {
        t.aktivid = a.id;
        t.id = -1;
    }
    if (!tidl.empty() && !tabel.TidlAfskrivninger().StoreForAktiv(a.id, tidl))
        return fejl("fik ikke sine tidligere afskrivninger gemt");
    a.tidlAfskriv = tidl;

    // Separately depreciated acquisitions and write-ups become sub-assets.
    std::vector<CAktiv> underaktiver;
    // Assets without depreciation pass a null engine to LavUnderaktiv.
    std::unique_ptr<CAfskrivBeregning> engine;
    if (a.princip != CAktiv::Ingen)
        engine = CAfskrivBeregning::Lav(a.metode);
    // Each separate action makes its sub-asset first and is then inserted into the main asset's
    // actions.
    for (CAktion x : ia.selvstaendige) {
        x.aktivid = a.id;
        if (!LavUnderaktiv(m_session, a, x, engine.get(), m_regnskabsmd, underaktiver))
            return fejl("fik ikke sin selvstændigt afskrevne aktion gemt");
        a.IndsaetAktion(x);
    }
    std::string mangler;
    // Sub-assets are recomputed and stored again only when the main asset is sold, so that they
    // carry its sale date.
    if (a.solgt.ErSat()) {
        // A sub-asset is sold with its main asset.
        for (CAktiv& u : underaktiver) {
            u.solgt = a.solgt;
            if (!Beregn(genberegning, u, mangler))
                return fejl("har en del, hvis forløb ikke kan beregnes: " + mangler);
            if (!tabel.Store(u, false))
                return fejl("fik ikke sin selvstændigt afskrevne del gemt");
        }
    }
    // The main asset is computed after its parts are made and stored once more with its schedule.
    if (!Beregn(genberegning, a, mangler))
        return fejl("kan ikke beregnes: " + mangler);
    if (!tabel.Store(a, false))
        return fejl("kunne ikke gemmes");

    // Built by the same function the export compares against, so a round trip gives the same year.
    if (ia.harSkatteaar) {
        // The first tax year as "&Nyt år" makes it, opening with the balance given.
        const CSkatAar s =
            ImportFoersteSkatteaar(a, ia.skatteaar, ia.skatteprocent, ia.skattesaldoPrimo, m_regnskabsmd);
        CSkatTabel skat(m_session);
        if (!skat.Save(s, true))
            return fejl("fik ikke sit skatteår gemt");
    }
    // An id is recorded only after the asset is fully stored; the callers clear the list on
    // rollback.
    m_gemteIds.push_back(a.id);
    return true;
}

// Refuses after any fault and after a check-only reading, since no assets are kept in either case.
bool CAktivImport::Gem(std::string& aarsag)
{
    m_gemteIds.clear();
    if (!m_fejl.empty()) {
        aarsag = "filen har fejl; intet er gemt";
        return false;
    }
    if (m_kunKontrol) {
        aarsag = "filen er kun kontrolleret; intet er gemt";
        return false;
    }
    // All assets or none: every failure below rolls back the transaction and clears m_gemteIds.
    DbTransaction tx(m_session.Db());
    // Another window may have numbered an asset since the file was read.
    {
        CAktivTabel aktiver(m_session);
        std::set<long> numre;
        for (const CAktiv& a : aktiver.MainAssets(m_firmaid, CAktivTabel::Orden::Ingen))
            numre.insert(a.nr);
        // The numbers are checked again inside the transaction, just before storing.
        for (const CImportAktiv& ia : m_aktiver)
            if (numre.count(ia.aktiv.nr)) {
                aarsag = "nummer " + std::to_string(ia.aktiv.nr) + " findes allerede i firmaet; intet er gemt";
                return false;
            }
    }
    CAktivTabel tabel(m_session);
    CGenberegning genberegning(m_session);
    CMangeAendringer mange(m_session);
    for (CImportAktiv& ia : m_aktiver)
        if (!GemAktiv(ia, tabel, genberegning, aarsag)) {
            tx.Rollback();
            m_gemteIds.clear();
            aarsag += "; intet er gemt";
            return false;
        }
    // Called once for the company, after all stores and before the commit.
    mange.Meddel(m_firmaid);
    if (!tx.Commit()) {
        m_session.NoterFejl();
        m_gemteIds.clear();
        aarsag = "aktiverne kunne ikke gemmes (" + m_session.SidsteFejl() + "); intet er gemt";
        return false;
    }
    return true;
}

// The actions parked under this number are merged into the asset in order, its separate ones are
// moved over, and the entry is removed so it is not used twice.
bool CAktivImport::GemLaest(CImportAktiv& ia)
{
    if (auto it = m_ventende.find(ia.aktiv.nr); it != m_ventende.end()) {
        for (const CAktion& x : it->second.aktiv.aktioner)
            ia.aktiv.IndsaetAktion(x);
        ia.selvstaendige = std::move(it->second.selvstaendige);
        m_ventende.erase(it);
    }
    // A failure is recorded for LaesOgGem, and the false result goes back to the reader.
    if (!GemAktiv(ia, *m_tabel, *m_genberegning, m_gemAarsag)) {
        m_gemFejlet = true;
        return false;
    }
    return true;
}

bool CAktivImport::LaesOgGem(const std::string& aktivBytes, const std::string& aktionBytes,
                             const std::string& aktionFilNavn, std::string& aarsag)
{
    // First every row is checked, keeping only what the action file is checked against.
    m_kunKontrol = true;
    m_gemteIds.clear();
    if (!Laes(aktivBytes, aktionBytes, aktionFilNavn)) {
        aarsag = "filen har fejl; intet er gemt";
        return false;
    }
    // The second pass must store exactly this many assets; any other count means the input or the
    // company changed in between.
    const size_t antal = m_antal;

    // Then the files are read again and each asset stored as its row is read,
    // its actions gathered first.
    DbTransaction tx(m_session.Db());
    CAktivTabel tabel(m_session);
    CGenberegning genberegning(m_session);
    CMangeAendringer mange(m_session);
    // These point to locals of this call and are reset to null before it returns.
    m_tabel = &tabel;
    m_genberegning = &genberegning;
    m_gemmer = true;
    m_gemFejlet = false;
    m_gemAarsag.clear();
    // Cleared because the asset reading appends the headings again.
    m_overskrifter.clear();
    m_antal = 0;
    // The action file goes first so that each asset's actions are parked before its row is stored.
    if (!aktionBytes.empty())
        LaesAktionFil(aktionBytes, aktionFilNavn);
    // The asset file is only read when the action file gave no fault.
    if (m_fejl.empty())
        LaesAktivFil(aktivBytes);
    m_gemmer = false;
    m_tabel = nullptr;
    m_genberegning = nullptr;
    m_ventende.clear();
    m_kendte.clear();
    // A failed store, a new fault or a different count each roll back everything stored so far.
    if (m_gemFejlet || !m_fejl.empty() || m_antal != antal) {
        tx.Rollback();
        m_gemteIds.clear();
        // Another window may have numbered an asset since the check, which the
        // second reading finds as a fault of its row.
        aarsag = m_gemFejlet      ? m_gemAarsag + "; intet er gemt"
                 : m_fejl.empty() ? "filen blev ændret under indlæsningen; intet er gemt"
                                  : "filen har fejl; intet er gemt";
        return false;
    }
    mange.Meddel(m_firmaid);
    if (!tx.Commit()) {
        m_session.NoterFejl();
        m_gemteIds.clear();
        aarsag = "aktiverne kunne ikke gemmes (" + m_session.SidsteFejl() + "); intet er gemt";
        return false;
    }
    return true;
}

// The first year is built for the asset, its opening balance is replaced by the one given, and the
// year is computed again from it.
CSkatAar ImportFoersteSkatteaar(const CAktiv& aktiv, int aar, double pct, double primo, int regnskabsmd)
{
    CSkatAar s = CSkatBeregning::FoersteAar(aktiv, aar, pct, regnskabsmd);
    s.primo = primo;
    CSkatBeregning::Beregn(s, aktiv, regnskabsmd);
    return s;
}
