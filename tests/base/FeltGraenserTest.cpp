#include "base/FeltGraenser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Tilfaelde {
    std::string (*kontrol)(const std::string&);
    const char* tekst;
    bool ok;
};

TEST(FeltGraenser, WhatEachFieldCanHold)
{
    const Tilfaelde tilfaelde[] = {
        {AktivNrFejl, "1", true},
        {AktivNrFejl, "2147483647", true},
        {AktivNrFejl, "0002147483647", true},
        {AktivNrFejl, "2147483648", false},
        {AktivNrFejl, "99999999999", false},
        {AktivNrFejl, "0", false},
        {AktivNrFejl, "", false},
        {BeloebFejl, "999.999.999.999,99", true},
        {BeloebFejl, "-999.999.999.999,99", true},
        {BeloebFejl, "abc", true}, // text without a number reads as 0
        {BeloebFejl, "1.000.000.000.000,00", false},
        {BeloebFejl, "-1.000.000.000.000", false},
        {BeloebFejl, "99999999999999999999", false},
        {ProcentFejl, "0", true},
        {ProcentFejl, "25,00", true},
        {ProcentFejl, "100", true},
        {ProcentFejl, "100,01", false},
        {ProcentFejl, "-5", false},
        {LevetidFejl, "0", true},
        {LevetidFejl, "7,5", true},
        {LevetidFejl, "-1", false},
        {LevetidFejl, "99999999999999999999", false},
        {FirmaNavnFejl, "Ærø Ost", true},
        {FirmaNavnFejl, "", false},
        {FirmaNavnFejl, "   ", false},
    };
    for (const Tilfaelde& t : tilfaelde)
        EXPECT_EQ(t.kontrol(t.tekst).empty(), t.ok) << t.tekst;
    EXPECT_EQ(AktivNrFejl("0"), "Aktivets nr skal være et helt tal fra 1 til 2.147.483.647.");
    EXPECT_EQ(ProcentFejl("-5"), "Procentsatsen skal være fra 0 til 100.");
    EXPECT_EQ(LevetidFejl("-1"), "Levetiden kan ikke være negativ.");
    EXPECT_EQ(FirmaNavnFejl(""), "Firmaet skal have et navn.");
    EXPECT_TRUE(NegativtBeloeb("-1.500,75"));
    EXPECT_FALSE(NegativtBeloeb("0"));
}

} // namespace
