/*
 * Checks the report catalogue RapportKatalog against a text page device. LavAfsnit maps a report
 * index to a section whose title joins the report's own name with the context's period text.
 * Opsaetning copies font and margins from the settings into a PageSetup. TaelSider and Udskriv lay
 * out the report chosen in a RapportValg: TaelSider only counts pages, while Udskriv draws them,
 * optionally only a range, yet both report the whole report's page count. A choice that cannot be
 * prepared yields ok false, a Danish reason in fejl and no drawn page.
 */
#include "ReportFixture.h"

#include "print/CRapportKontekst.h"
#include "print/CTextPageDevice.h"
#include "reports/RapportKatalog.h"
#include "settings/CSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(RapportKatalog, EveryReportOfTheListHasItsSection)
{
    CRapportKontekst kontekst;
    // Each expected title below ends with this text, so the rows show that every section appends
    // the period text to its own name.
    kontekst.periodeTekst = "for 2006";
    const struct {
        int rapport;
        const char* titel;
    } raekker[] = {
        {RapportValg::Aarsregnskab, "Årsregnskab for 2006"},
        {RapportValg::Bogfoeringsbilag, "Bogføringsbilag for 2006"},
        {RapportValg::Aktivliste, "Aktivliste for 2006"},
        {RapportValg::Stamkort, "Stamkort for aktiver for 2006"},
        {RapportValg::Tilgangsliste, "Tilgang for 2006"},
        {RapportValg::Afgangsliste, "Afgang for 2006"},
        {RapportValg::SkattemaessigAfskrivning, "Skattemæssig afskrivning for 2006"},
        {RapportValg::RegnskabOgSkat, "Regnskabsmæssig og skattemæssig værdi for 2006"},
    };
    for (const auto& r : raekker) {
        const auto afsnit = RapportKatalog::LavAfsnit(r.rapport);
        ASSERT_NE(afsnit, nullptr) << "report " << r.rapport;
        EXPECT_EQ(afsnit->Titel(kontekst), r.titel) << "report " << r.rapport;
    }
    // Valid indexes run from 0 to kAntalRapporter - 1, and the value on each side of that range
    // gives no section.
    EXPECT_EQ(RapportKatalog::LavAfsnit(-1), nullptr);
    EXPECT_EQ(RapportKatalog::LavAfsnit(RapportValg::kAntalRapporter), nullptr);
}

TEST(RapportKatalog, PageSetupTakesFontAndEachMarginFromTheSettings)
{
    CSettings settings;
    settings.fontNavn = "Courier New";
    settings.fontStoerrelse = 9;
    // Every margin gets its own value, so a margin copied into the wrong side of the PageSetup
    // makes the test fail.
    settings.margenTop = 11;
    settings.margenBund = 12;
    settings.margenVenstre = 13;
    settings.margenHoejre = 14;
    const PageSetup p = RapportKatalog::Opsaetning(settings);
    EXPECT_EQ(p.fontFace, "Courier New");
    EXPECT_EQ(p.fontPoints, 9);
    EXPECT_EQ(p.topMm, 11);
    EXPECT_EQ(p.bottomMm, 12);
    EXPECT_EQ(p.leftMm, 13);
    EXPECT_EQ(p.rightMm, 14);
}

// The annual accounts by groups: two pages.
class RapportKatalogKoersel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadReportFixture(db, "annual_accounts_assets");
        valg.firmaid = 1;
        valg.aar = 2006;
        valg.gruppering = RapportValg::Grupper;
    }
    TestDb db;
    RapportValg valg;
};

TEST_F(RapportKatalogKoersel, CountsWithoutDrawingAndPrintsOnlyTheRangeAsked)
{
    CTextPageDevice taelling;
    const RapportUdfald talt = RapportKatalog::TaelSider(db.session, valg, PageSetup{}, taelling);
    ASSERT_TRUE(talt.ok) << talt.fejl;
    EXPECT_EQ(talt.sider, 2);
    // The counting device saw no drawn page, so TaelSider reaches its page count without drawing.
    EXPECT_EQ(taelling.PagesDrawn(), 0);

    CTextPageDevice hele;
    ASSERT_EQ(RapportKatalog::Udskriv(db.session, valg, PageSetup{}, hele).sider, 2);
    ASSERT_EQ(hele.PagesDrawn(), 2);
    const std::string tekst = hele.Text();
    // The device writes a form feed between pages, so the text before it is page 1 and the text
    // after it is page 2.
    const size_t skift = tekst.find('\f');
    ASSERT_NE(skift, std::string::npos) << tekst;

    // A last page of 0 reads as up to the end, so {2, 0} prints page 2; {0, 9} prints both pages;
    // and {3, 0} starts past the two pages and prints nothing.
    const struct {
        PageRange sider;
        std::string forventet;
    } raekker[] = {
        {PageRange{1, 1}, tekst.substr(0, skift)},
        {PageRange{2, 2}, tekst.substr(skift + 1)},
        {PageRange{2, 0}, tekst.substr(skift + 1)},
        {PageRange{0, 9}, tekst},
        {PageRange{3, 0}, ""},
    };
    for (const auto& r : raekker) {
        CTextPageDevice enhed;
        const RapportUdfald u = RapportKatalog::Udskriv(db.session, valg, PageSetup{}, enhed, r.sider);
        EXPECT_TRUE(u.ok) << u.fejl;
        EXPECT_EQ(u.sider, 2) << "the whole report's pages, whatever the range";
        EXPECT_EQ(enhed.Text(), r.forventet) << "pages " << r.sider.first << " to " << r.sider.last;
    }
}

TEST_F(RapportKatalogKoersel, ChoiceThatCannotBePrintedDrawsNothingAndSaysWhy)
{
    const struct {
        long firmaid;
        int rapport;
        const char* fejl;
    } raekker[] = {
        {9, RapportValg::Aarsregnskab, "Firma 9 findes ikke."},
        {1, RapportValg::kAntalRapporter, "Ukendt udskrift 8 (vælg 0 til 7)."},
    };
    for (const auto& r : raekker) {
        valg.firmaid = r.firmaid;
        valg.rapport = r.rapport;
        CTextPageDevice enhed;
        const RapportUdfald u = RapportKatalog::Udskriv(db.session, valg, PageSetup{}, enhed);
        EXPECT_FALSE(u.ok);
        EXPECT_EQ(u.fejl, r.fejl);
        EXPECT_EQ(enhed.PagesDrawn(), 0);
        // TaelSider refuses the same choice with the same reason as Udskriv.
        EXPECT_EQ(RapportKatalog::TaelSider(db.session, valg, PageSetup{}, enhed).fejl, r.fejl);
    }
}
} // namespace
