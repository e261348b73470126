#include "reports/ReportFixture.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "print/AktivBeloeb.h"
#include "print/CRapportKontekst.h"
#include "print/CRapportPeriode.h"
#include "print/CTextPageDevice.h"
#include "print/RapportKoersel.h"
#include "voucher/BogfLinier.h"
#include "voucher/CBogfKontoOpslag.h"
#include "voucher/CBogfoeringsbilag.h"
#include "voucher/CUdeladteAktiver.h"

#include "support/Golden.h"
#include "support/SectionPrint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The voucher of a fixture as text pages, printed at 9:05 on 15/6 2006, and the same
// pages printed the long way (counted, then run once per page).
struct Udskrift {
    std::string tekst;
    std::string sideForSide;
    int sider = 0;
    std::array<double, 3> totaler{};
};

Udskrift Bogfoeringsbilag(TestDb& db, const RapportValg& valg)
{
    CBogfoeringsbilag afsnit;
    const TekstUdskrift t = UdskrivSomTekst(db, valg, afsnit);
    return Udskrift{t.tekst, t.sideForSide, t.sider, afsnit.Totaler()};
}

RapportValg Valg(int periode, int gruppering)
{
    RapportValg valg;
    valg.firmaid = 1;
    valg.rapport = RapportValg::Bogfoeringsbilag;
    valg.aar = 2006;
    valg.periode = periode;
    valg.gruppering = gruppering;
    return valg;
}

struct GoldenCase {
    const char* navn; // folder with expected.txt
    int periode;
    int gruppering;
    bool liggende;
    int sider;
};

class BogfoeringsbilagGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BogfoeringsbilagGoldenTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    RapportValg valg = Valg(c.periode, c.gruppering);
    valg.liggende = c.liggende;
    const Udskrift u = Bogfoeringsbilag(db, valg);
    EXPECT_EQ(u.sider, c.sider);
    EXPECT_EQ(u.sideForSide, u.tekst) << "every run of the print cycle must write the same lines";

    if (CompareGolden(ReportCaseFolder(c.navn), u.tekst, c.navn, std::string("BogfoeringsbilagGoldenTest.*") + c.navn))
        GTEST_SKIP() << "wrote the expected text of " << c.navn;
}

INSTANTIATE_TEST_SUITE_P(Voucher, BogfoeringsbilagGoldenTest,
                         ::testing::Values(
                             // By assets: every asset's amounts in its block with the block's totals; Personbiler
                             // comes twice because Lastbiler and the deleted subgroup lie between its assets.
                             GoldenCase{"voucher_assets", 0, RapportValg::Aktiver, false, 1},
                             // By groups: the totals of each block only.
                             GoldenCase{"voucher_groups", 0, RapportValg::Grupper, false, 1},
                             // The second half-year on landscape pages: the column header starts the second page.
                             GoldenCase{"voucher_landscape_pages", 2, RapportValg::Aktiver, true, 2}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.navn); });

// The period's totals are the depreciation, write-ups and write-downs of every asset with at
// least one account number, whatever the grouping and the period.
TEST(Bogfoeringsbilag, PeriodTotalsAreTheSumsOfTheAssetsPeriodAmounts)
{
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    for (int periode : {CRapportPeriode::kHeleAaret, 2, CRapportPeriode::kFoersteKvartal, 11}) {
        CRapportPeriode p;
        ASSERT_TRUE(CRapportPeriode::For(2006, 0, periode, p));
        CAktivTabel tabel(db.session);
        CBogfKontoOpslag opslag(db.session, 1);
        AktivBeloeb sum;
        for (const CAktiv& a : BilagsAktiver(db.session, 1, p))
            if (opslag.For(a).HarKonto())
                AktivBeloeb::LaegTil(tabel.Afskrivninger(), tabel.Aktioner(), a, p, sum);
        const std::array<double, 3> forventet{sum[AktivBeloeb::AaretsAfskrivning], sum[AktivBeloeb::AaretsOpskrivning],
                                              sum[AktivBeloeb::AaretsNedskrivning]};
        for (int gruppering : {0, 1, 2})
            EXPECT_EQ(Bogfoeringsbilag(db, Valg(periode, gruppering)).totaler, forventet)
                << "period " << periode << ", grouping " << gruppering;
    }
    // By hand for the whole year: the Grund's write-up has no account and stays out.
    EXPECT_EQ(Bogfoeringsbilag(db, Valg(0, 0)).totaler, (std::array<double, 3>{47100, 16000, 7000}));
}

TEST(Bogfoeringsbilag, GroupsAndSubgroupsGiveTheSameVoucherAsGroups)
{
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    EXPECT_EQ(Bogfoeringsbilag(db, Valg(0, RapportValg::GrupperOgUndergrupper)).tekst,
              Bogfoeringsbilag(db, Valg(0, RapportValg::Grupper)).tekst);
}

// A company without assets, or a period without amounts, gives the title, the header line
// and the column header, and no totals.
TEST(Bogfoeringsbilag, NothingToPostGivesOnlyTheHeadings)
{
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    RapportValg valg = Valg(0, RapportValg::Aktiver);
    valg.aar = 1999;
    const Udskrift u = Bogfoeringsbilag(db, valg);
    EXPECT_EQ(u.sider, 1);
    EXPECT_NE(u.tekst.find("Bogføringsbilag for 1999"), std::string::npos) << u.tekst;
    EXPECT_NE(u.tekst.find("Debet"), std::string::npos);
    EXPECT_EQ(u.tekst.find("ialt"), std::string::npos) << u.tekst;
    EXPECT_EQ(u.tekst.find(" - "), std::string::npos) << u.tekst;
}
// What the voucher posts plus what it leaves out is the annual accounts note's depreciation,
// write-ups and write-downs of the period: the fixture has an asset sold in the period, a group
// without account numbers and an asset without a group. The export lines leave out the same.
TEST(Bogfoeringsbilag, PostedAndLeftOutAddUpToTheAnnualAccountsNote)
{
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    for (int periode : {CRapportPeriode::kHeleAaret, 1, 2, CRapportPeriode::kFoersteKvartal, 12}) {
        CRapportPeriode p;
        ASSERT_TRUE(CRapportPeriode::For(2006, 0, periode, p));
        // The note: every asset held in the period, as the annual accounts read them.
        CAktivTabel tabel(db.session);
        AktivBeloeb note;
        for (const CAktiv& a : tabel.AssetsHeldDuring(1, p.start, p.slut, CAktivTabel::Orden::Ingen))
            AktivBeloeb::LaegTil(tabel.Afskrivninger(), tabel.Aktioner(), a, p, note);
        const std::array<double, 3> noten{note[AktivBeloeb::AaretsAfskrivning], note[AktivBeloeb::AaretsOpskrivning],
                                          note[AktivBeloeb::AaretsNedskrivning]};

        CFirma firma;
        ASSERT_TRUE(CFirmaTabel(db.session).Read(1, firma));
        CUdeladteAktiver fraEksport;
        const std::vector<CBogfLinie> linier = BogfLinier(db.session, firma, p, &fraEksport);
        for (int gruppering : {0, 1, 2}) {
            SCOPED_TRACE("period " + std::to_string(periode) + ", grouping " + std::to_string(gruppering));
            CBogfoeringsbilag afsnit;
            UdskrivSomTekst(db, Valg(periode, gruppering), afsnit);
            const CUdeladteAktiver& udeladte = afsnit.Udeladte();
            for (size_t t = 0; t < 3; ++t) {
                EXPECT_DOUBLE_EQ(afsnit.Totaler()[t] + udeladte.Sum()[t], noten[t]) << "type " << t;
                EXPECT_DOUBLE_EQ(udeladte.Bogfoert()[t], afsnit.Totaler()[t]) << "type " << t;
                EXPECT_DOUBLE_EQ(fraEksport.Sum()[t], udeladte.Sum()[t]) << "type " << t;
            }
            double listet = 0.0;
            for (const CUdeladteAktiver::Aktiv& a : udeladte.Aktiver())
                listet += a.beloeb[0] + a.beloeb[1] + a.beloeb[2];
            EXPECT_DOUBLE_EQ(listet, udeladte.Sum()[0] + udeladte.Sum()[1] + udeladte.Sum()[2]);
        }
        // An export line is made only for what the voucher posts.
        for (const CBogfLinie& l : linier)
            for (const CUdeladteAktiver::Aktiv& a : fraEksport.Aktiver())
                EXPECT_FALSE(l.nr == a.nr && a.beloeb[static_cast<size_t>(l.type)] != 0.0) << a.navn;
    }

    // The whole year by name: the truck sold on 30/6, the plot whose group has no accounts,
    // and the coffee machine without a group.
    CFirma firma;
    ASSERT_TRUE(CFirmaTabel(db.session).Read(1, firma));
    CRapportPeriode aar;
    ASSERT_TRUE(CRapportPeriode::For(2006, 0, CRapportPeriode::kHeleAaret, aar));
    CUdeladteAktiver udeladte;
    BogfLinier(db.session, firma, aar, &udeladte);
    EXPECT_EQ(udeladte.Linier(),
              (std::vector<std::string>{
                  "Ikke bogført:", "6 Grund (intet kontonummer for gruppen): opskrivning 50.000,00",
                  "7 Gaffeltruck (solgt i perioden): afskrivning 600,00",
                  "15 Kaffemaskine (ingen gruppe med kontonumre): afskrivning 1.200,00",
                  "Ikke bogført ialt: afskrivning 1.800,00 (bogført 47.100,00), opskrivning 50.000,00 (bogført "
                  "16.000,00)"}));
    EXPECT_FALSE(udeladte.IngenKonti());
}

// A company whose groups have no account numbers gets a line saying so, and the assets are
// named as left out, instead of an empty voucher.
TEST(Bogfoeringsbilag, ACompanyWithoutAccountNumbersIsToldSo)
{
    TestDb db;
    LoadReportFixture(db, "voucher_assets");
    ASSERT_EQ(db.session.Db().Exec("DELETE FROM gruppekonto"), 0);
    CBogfoeringsbilag afsnit;
    const TekstUdskrift t = UdskrivSomTekst(db, Valg(0, RapportValg::Aktiver), afsnit);
    EXPECT_TRUE(afsnit.Udeladte().IngenKonti());
    EXPECT_NE(t.tekst.find("Ingen af aktivernes grupper har kontonumre"), std::string::npos) << t.tekst;
    EXPECT_NE(t.tekst.find("Ikke bogført - intet kontonummer for gruppen"), std::string::npos) << t.tekst;
    EXPECT_EQ(t.tekst.find("for perioden"), std::string::npos) << t.tekst;
    EXPECT_EQ(afsnit.Totaler(), (std::array<double, 3>{}));
    EXPECT_EQ(afsnit.Udeladte().Linier().front(), CUdeladteAktiver::IngenKontiTekst());
}
} // namespace
