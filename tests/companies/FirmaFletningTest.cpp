/*
 * Checks the three-way merge of a company record, where the loaded, the shown and the newly stored
 * versions are combined field by field.
 */
#include "companies/FirmaFletning.h"

#include <gtest/gtest.h>

TEST(FletFirma, KeepsTheFieldsTheUserChanged)
{
    const CFirma indlaest{1, "Smed ApS", 0, "note"};
    const CFirma vist{1, "Smed & Søn ApS", 0, "min note"};
    const CFirma gemt{1, "Smedie ApS", 6, "note"};
    const CFirmaFletning f = FletFirma(indlaest, vist, gemt);
    EXPECT_EQ(f.firma.navn, "Smed & Søn ApS");
    EXPECT_EQ(f.firma.regnskabsmd, 6);
    EXPECT_EQ(f.firma.txt, "min note");
    // Only navn is listed, because txt also kept the user's value but the stored row had not
    // changed it.
    EXPECT_EQ(f.bevaret, std::vector<std::string>{"navn"});
    // Changed back by the user: nothing is kept.
    EXPECT_EQ(FletFirma(indlaest, indlaest, gemt).firma.navn, "Smedie ApS");
    EXPECT_TRUE(FletFirma(indlaest, indlaest, gemt).bevaret.empty());
}
