/*
 * Checks the hints label below the tax page's list. A stored tax year whose closing balance lies
 * within that year's limit produces a note. An asset without tax years leaves the label empty and
 * hidden.
 */
#include "UiFixture.h"

#include "tax/CSkatDlg.h"
#include "tax/CSkatTabel.h"

#include <QLabel>

#include <gtest/gtest.h>

class TaxHintsTest : public UiFixture {};

// The tax page shows the hints of the shown asset below its list, and none when there are none.
TEST_F(TaxHintsTest, HintsStandBelowTheList)
{
    const long firma = NytFirma("Alfa", 2);
    CAktivTabel aktiver(db.session);
    CAktiv a;
    // The company's two assets are told apart by lowest and highest id; only the first gets a
    // purchase and a tax year.
    ASSERT_TRUE(aktiver.Load(db.Count("select min(id) from aktiv"), a));
    a.koebt = CDato::FraDato(2022, 2, 1);
    a.fkoebt = 40000.0;
    ASSERT_TRUE(aktiver.Store(a, false));
    CSkatTabel skat(db.session);
    CSkatAar s;
    s.aktivid = a.id;
    s.aar = 2022;
    s.til = 40000.0;
    s.pct = 25.0;
    s.afskriv = 10000.0;
    s.ultimo = 30000.0;
    ASSERT_TRUE(skat.Save(s, true));

    CSkatDlg side(*frame);
    side.Load(a.id, firma, 0);
    auto* hints = side.findChild<QLabel*>(QStringLiteral("hints"));
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->text(), QStringLiteral("Bemærk: 2022: Saldoen ultimo 30.000,00 er højst 31.000,00 (grænsen for "
                                            "indkomståret 2022): hele saldoen kan fradrages."));
    EXPECT_FALSE(hints->isHidden());

    // The second asset has no tax year, so there is nothing to hint.
    side.Load(db.Count("select max(id) from aktiv"), firma, 0);
    EXPECT_TRUE(hints->text().isEmpty());
    EXPECT_TRUE(hints->isHidden());
}
