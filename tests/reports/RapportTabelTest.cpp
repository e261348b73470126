#include "ReportFixture.h"

#include "print/CRapportTabel.h"
#include "print/CTextPageDevice.h"
#include "reports/CRapportUdskrivning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
// The table of a report on a sheet of this size and type.
CRapportTabel TabelPaa(TestDb& db, const RapportValg& valg, int breddeMm, int hoejdeMm, int punkter)
{
    CRapportUdskrivning udskrivning;
    std::string fejl;
    EXPECT_TRUE(udskrivning.Forbered(db.session, valg, fejl)) << fejl;
    CTextPageDevice enhed(breddeMm, hoejdeMm);
    PageSetup opsaetning;
    opsaetning.fontPoints = punkter;
    CRapportTabel tabel;
    EXPECT_TRUE(udskrivning.Tabel(enhed, opsaetning, tabel));
    return tabel;
}

RapportValg Valg(int rapport, int gruppering)
{
    RapportValg valg;
    valg.firmaid = 1;
    valg.rapport = rapport;
    valg.aar = 2006;
    valg.gruppering = gruppering;
    return valg;
}

// The row whose cell in the named column holds the text; nullptr when there is none.
const std::vector<CTabelCelle>* RaekkeMed(const CRapportTabel& t, const std::string& kolonne, const std::string& tekst)
{
    for (size_t k = 0; k < t.kolonner.size(); ++k)
        if (t.kolonner[k].navn == kolonne)
            for (const std::vector<CTabelCelle>& r : t.raekker)
                if (r[k].art == CTabelCelle::Art::Tekst && r[k].tekst == tekst)
                    return &r;
    return nullptr;
}

std::vector<double> Beloeb(const std::vector<CTabelCelle>& raekke)
{
    std::vector<double> v;
    for (const CTabelCelle& c : raekke)
        if (c.art == CTabelCelle::Art::Beloeb)
            v.push_back(c.tal);
    return v;
}

struct TabelCase {
    const char* fixture;
    int rapport;
    int gruppering;
};

void PrintTo(const TabelCase& c, std::ostream* os)
{
    *os << c.fixture << " report " << c.rapport << " grouping " << c.gruppering;
}

class RapportTabelTest : public ::testing::TestWithParam<TabelCase> {};

// Portrait with small and with large type (a narrow page where names are cut and
// amounts shrink) and landscape give the same table, cell for cell.
TEST_P(RapportTabelTest, SameTableOnEveryPaper)
{
    const TabelCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, c.fixture);
    const RapportValg valg = Valg(c.rapport, c.gruppering);
    const CRapportTabel staaende = TabelPaa(db, valg, 210, 297, 8);
    const CRapportTabel stor = TabelPaa(db, valg, 210, 297, 16);
    const CRapportTabel liggende = TabelPaa(db, valg, 297, 210, 8);

    ASSERT_FALSE(staaende.kolonner.empty());
    ASSERT_FALSE(staaende.raekker.empty());
    EXPECT_EQ(staaende.navn, RapportValg::RapportNavn(c.rapport));
    const std::string csv = TabelCsv(staaende);
    EXPECT_EQ(TabelCsv(stor), csv);
    EXPECT_EQ(TabelCsv(liggende), csv);

    // Every row has a cell per column, and a number or a date stands only in a column
    // of numbers or dates of its kind.
    for (const std::vector<CTabelCelle>& r : staaende.raekker) {
        ASSERT_EQ(r.size(), staaende.kolonner.size());
        for (size_t k = 0; k < r.size(); ++k) {
            if (r[k].art != CTabelCelle::Art::Tom && r[k].art != CTabelCelle::Art::Tekst) {
                EXPECT_EQ(r[k].art, staaende.kolonner[k].art) << staaende.kolonner[k].navn;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, RapportTabelTest,
                         ::testing::Values(TabelCase{"annual_accounts_assets", RapportValg::Aarsregnskab, 0},
                                           TabelCase{"annual_accounts_subgroups", RapportValg::Aarsregnskab, 2},
                                           TabelCase{"voucher_assets", RapportValg::Bogfoeringsbilag, 0},
                                           TabelCase{"voucher_assets", RapportValg::Bogfoeringsbilag, 1},
                                           TabelCase{"asset_list_assets", RapportValg::Aktivliste, 0},
                                           TabelCase{"asset_list_assets", RapportValg::Aktivliste, 1},
                                           TabelCase{"asset_list_assets", RapportValg::Aktivliste, 2},
                                           TabelCase{"asset_list_assets", RapportValg::Stamkort, 0},
                                           TabelCase{"asset_list_assets", RapportValg::Tilgangsliste, 0},
                                           TabelCase{"asset_list_assets", RapportValg::Afgangsliste, 2},
                                           TabelCase{"tax_assets", RapportValg::SkattemaessigAfskrivning, 0},
                                           TabelCase{"tax_assets", RapportValg::SkattemaessigAfskrivning, 1},
                                           TabelCase{"book_and_tax_assets", RapportValg::RegnskabOgSkat, 0},
                                           TabelCase{"book_and_tax_assets", RapportValg::RegnskabOgSkat, 2}));

// The asset list as a table: one header row of whole column names, every amount in its
// own cell, the part of a sub-asset named with its asset, and the totals.
TEST(RapportTabel, AssetListHasOneCellPerAmount)
{
    TestDb db;
    LoadReportFixture(db, "asset_list_assets");
    const CRapportTabel t = TabelPaa(db, Valg(RapportValg::Aktivliste, 0), 210, 297, 8);

    std::vector<std::string> navne;
    for (const CTabelKolonne& k : t.kolonner)
        navne.push_back(k.navn);
    EXPECT_EQ(navne, (std::vector<std::string>{"Kategori", "Nr", "Navn", "Købsdato", "Anskaffelsessum ultimo",
                                               "Opskrivning ultimo", "Af-/nedskrevet primo",
                                               "Periodens af-/nedskrivninger", "Bogført værdi ultimo"}));

    const auto* del = RaekkeMed(t, "Navn", "Traktor + opskrivning");
    ASSERT_NE(del, nullptr);
    EXPECT_EQ((*del)[0].tekst, "Materiel");
    EXPECT_EQ((*del)[1].art, CTabelCelle::Art::Antal);
    EXPECT_EQ((*del)[1].tal, 1.0);
    ASSERT_EQ((*del)[3].art, CTabelCelle::Art::Dato);
    EXPECT_EQ(TabelDatoTekst((*del)[3].dato), "01-03-2006");
    EXPECT_EQ(Beloeb(*del), (std::vector<double>{30000, 0, 0, 5000, 25000}));

    const auto* sum = RaekkeMed(t, "Navn", "Traktor ialt");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ((*sum)[3].art, CTabelCelle::Art::Tom);
    EXPECT_EQ(Beloeb(*sum), (std::vector<double>{342000, 0, 72000, 53000, 217000}));

    const auto* ialt = RaekkeMed(t, "Navn", "Ialt");
    ASSERT_NE(ialt, nullptr);
    EXPECT_EQ(&*ialt, &t.raekker.back());
    EXPECT_EQ(Beloeb(*ialt), (std::vector<double>{669000, 10000, 131400, 105500, 442100}));
    EXPECT_NE(RaekkeMed(t, "Navn", "MATERIELLE AKTIVER IALT"), nullptr);
}

// Grouped, each row names its main group (and subgroup); a name the page cuts short
// stands whole in the table.
TEST(RapportTabel, GroupedRowsNameTheirGroupInFull)
{
    TestDb db;
    LoadReportFixture(db, "asset_list_assets");
    ASSERT_EQ(db.session.Db().Exec("UPDATE gruppe SET navn = 'Traktorer, mejetærskere og andre selvkørende "
                                   "landbrugsmaskiner' WHERE id = 20;"),
              0);
    const CRapportTabel t = TabelPaa(db, Valg(RapportValg::Aktivliste, 2), 210, 297, 12);
    ASSERT_GE(t.kolonner.size(), 3u);
    EXPECT_EQ(t.kolonner[1].navn, "Hovedgruppe");
    EXPECT_EQ(t.kolonner[2].navn, "Undergruppe");
    const auto* traktor = RaekkeMed(t, "Navn", "Traktor");
    ASSERT_NE(traktor, nullptr);
    EXPECT_EQ((*traktor)[2].tekst, "Traktorer, mejetærskere og andre selvkørende landbrugsmaskiner");
    EXPECT_NE(RaekkeMed(t, "Navn", "Traktorer, mejetærskere og andre selvkørende landbrugsmaskiner ialt"), nullptr);
}

// The tax report's two header lines become one row of whole words, and the gain taxed
// stands without its sign as printed.
TEST(RapportTabel, TaxReportHeaderIsOneRow)
{
    TestDb db;
    LoadReportFixture(db, "tax_assets");
    const CRapportTabel t = TabelPaa(db, Valg(RapportValg::SkattemaessigAfskrivning, 0), 210, 297, 8);
    const std::string csv = TabelCsv(t);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "\xEF\xBB\xBF"
              "Kategori;Nr;Navn;Primo;Salg;Køb;Værdiregulering;Tab til fradrag;Gevinst til beskatning;"
              "Afskrivning;Ultimo");
    for (const std::vector<CTabelCelle>& r : t.raekker)
        EXPECT_GE(r[8].tal, 0.0) << r[2].tekst;
    EXPECT_EQ(t.raekker.back()[2].tekst, "Ialt");
}
} // namespace
