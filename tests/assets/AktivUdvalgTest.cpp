#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Orden = CAktivTabel::Orden;

// The period 2006 and the first day after it.
CDato Start()
{
    return CDato::FraDato(2006, 1, 1);
}
CDato Slut()
{
    return CDato::FraDato(2007, 1, 1);
}

struct Udvalg {
    const char* navn;
    std::function<std::vector<CAktiv>(CAktivTabel&, long)> laes;
    std::vector<std::string> forventet; // by number
};

// Assets bought and sold around both ends of 2006: held at the end of the period and
// held during the period differ exactly for those sold on the first day or inside
// it, and the selections of main assets leave the sub-asset out.
class AktivUdvalgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
        Hovedaktiv("Foer", CDato::FraDato(2005, 6, 1), CDato());
        Hovedaktiv("KoebtVedStart", Start(), CDato());
        Hovedaktiv("KoebtVedSlut", Slut(), CDato());
        Hovedaktiv("SolgtVedStart", CDato::FraDato(2005, 6, 1), Start());
        Hovedaktiv("SolgtIPerioden", CDato::FraDato(2005, 6, 1), CDato::FraDato(2006, 6, 30));
        Hovedaktiv("SolgtVedSlut", CDato::FraDato(2005, 6, 1), Slut());
        Hovedaktiv("SolgtFoer", CDato::FraDato(2005, 6, 1), CDato::FraDato(2005, 12, 31));
        CAktiv under;
        under.firmaid = firmaid;
        under.hovedaktiv = false;
        under.navn = "Underaktiv";
        under.koebt = CDato::FraDato(2006, 3, 1);
        CAktivTabel t(db.session);
        ASSERT_TRUE(t.Store(under, true));
    }
    void Hovedaktiv(const std::string& navn, const CDato& koebt, const CDato& solgt)
    {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = navn;
        CAktivTabel t(db.session);
        ASSERT_TRUE(t.Store(a, true));
        a.koebt = koebt;
        a.solgt = solgt;
        ASSERT_TRUE(t.Store(a, false));
    }
    TestDb db;
    long firmaid = -1;
};

TEST_F(AktivUdvalgTest, HeldAtTheEndAndHeldDuringThePeriodDifferOnTheBoundaries)
{
    const std::vector<Udvalg> udvalg = {
        {"MainAssetsHeldAt",
         [](CAktivTabel& t, long f) { return t.MainAssetsHeldAt(f, Slut(), Orden::Nr); },
         {"Foer", "KoebtVedStart", "SolgtVedSlut"}},
        {"MainAssetsHeldDuring",
         [](CAktivTabel& t, long f) { return t.MainAssetsHeldDuring(f, Start(), Slut(), Orden::Nr); },
         {"Foer", "KoebtVedStart", "SolgtVedStart", "SolgtIPerioden", "SolgtVedSlut"}},
        {"MainAssetsSoldDuring",
         [](CAktivTabel& t, long f) { return t.MainAssetsSoldDuring(f, Start(), Slut(), Orden::Nr); },
         {"SolgtVedStart", "SolgtIPerioden"}},
        // Sub-assets count in the selections of all assets; number 0 puts it first.
        {"AssetsHeldAt",
         [](CAktivTabel& t, long f) { return t.AssetsHeldAt(f, Slut(), Orden::Nr); },
         {"Underaktiv", "Foer", "KoebtVedStart", "SolgtVedSlut"}},
        {"AssetsHeldDuring",
         [](CAktivTabel& t, long f) { return t.AssetsHeldDuring(f, Start(), Slut(), Orden::Nr); },
         {"Underaktiv", "Foer", "KoebtVedStart", "SolgtVedStart", "SolgtIPerioden", "SolgtVedSlut"}},
    };
    CAktivTabel t(db.session);
    for (const Udvalg& u : udvalg) {
        std::vector<std::string> navne;
        for (const CAktiv& a : u.laes(t, firmaid))
            navne.push_back(a.navn);
        EXPECT_EQ(navne, u.forventet) << u.navn;
    }
    EXPECT_TRUE(db.sink.entries.empty());
}
} // namespace
