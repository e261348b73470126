#include "support/TestDb.h"

#include "assets/AktivKontrol.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "companies/CFirmaTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A recalculation of many assets (computed ahead of the stores, a batch at a
// time) stores for each exactly what computing that asset alone gives, and
// names the assets it cannot compute in their order.
TEST(Genberegning, ManyAssetsGetWhatEachComputedAloneGets)
{
    TestDb db;
    CFirmaTabel firmaer(db.session);
    const long firmaid = firmaer.CreateNew();
    CAktivTabel tabel(db.session);
    std::vector<long> ider;
    std::vector<std::string> forventet;
    constexpr int kAntal = 260; // over one batch, and each batch far over what is computed in step
    for (int i = 0; i < kAntal; ++i) {
        CAktiv a;
        a.firmaid = firmaid;
        a.navn = "Aktiv " + std::to_string(i);
        ASSERT_TRUE(tabel.Store(a, true));
        a.koebt = CDato::FraDato(2000 + i % 9, 1 + i % 12, 1 + i % 28);
        a.fkoebt = 10000.0 + 17 * i;
        a.scrap = i % 4 == 0 ? 500.0 : 0.0;
        a.metode = i % 3;
        a.levetid = i % 37 == 5 ? 0.0 : 3 + i % 8; // now and then no life: not computed
        if (i % 5 == 0) {
            CAktion x;
            x.type = CAktion::Nyanskaffelse;
            x.tid = CDato::FraDato(2001 + i % 9, 1 + (i + 3) % 12, 1);
            x.beloeb = 2500;
            a.IndsaetAktion(x);
        }
        if (i % 7 == 0) {
            CAktion x;
            x.type = CAktion::AendrLevetid;
            x.tid = CDato::FraDato(2003 + i % 9, 1 + (i + 5) % 12, 1);
            x.beloeb = 12;
            a.IndsaetAktion(x);
        }
        if (i % 10 == 3) {
            a.solgt = CDato::FraDato(2006 + i % 9, 1 + (i + 7) % 12, 15);
            a.fsolgt = 4000;
        }
        ASSERT_TRUE(tabel.Store(a, false));
        ider.push_back(a.id);
        if (a.levetid == 0.0)
            forventet.push_back(AktivHvem(a) + ": ");
    }
    db.sink.Clear();

    CGenberegning genberegning(db.session);
    EXPECT_EQ(genberegning.GenberegnFirma(firmaid), static_cast<long>(kAntal - forventet.size()));
    EXPECT_TRUE(genberegning.IkkeGemt().empty());

    // The assets it could not compute are named in their order, each once.
    ASSERT_EQ(db.sink.entries.size(), forventet.size());
    for (size_t i = 0; i < forventet.size(); ++i)
        EXPECT_EQ(db.sink.entries[i].text.rfind(forventet[i], 0), 0u) << db.sink.entries[i].text;

    int solgte = 0;
    for (long id : ider) {
        CAktiv gemt;
        ASSERT_TRUE(tabel.Load(id, gemt));
        if (gemt.levetid == 0.0)
            continue;
        EXPECT_EQ(genberegning.Afvigelse(gemt), "") << AktivHvem(gemt);
        EXPECT_FALSE(gemt.linjer.empty()) << AktivHvem(gemt);
        if (gemt.solgt.Dage() != 0.0) {
            EXPECT_NE(gemt.ftab, 0.0) << AktivHvem(gemt);
            ++solgte;
        }
    }
    EXPECT_GT(solgte, 10);
}

} // namespace
