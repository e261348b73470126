/*
 * Loads a shared library by name and looks up its functions into typed pointers. CDelBibliotek
 * takes the library name and the package that provides it. Slaa returns false when it fails, and
 * Fejl then gives a Danish message: a library that cannot be loaded names the package to install,
 * and a missing function names the package to update.
 */
#include "base/DelBibliotek.h"

#include <gtest/gtest.h>

TEST(DelBibliotek, AMissingLibraryIsRefusedNamingItsPackage)
{
    CDelBibliotek lib("libkvedra-findes-ikke.so.9", "kvedra-findes-ikke9");
    // f starts out non-null, so the next check shows that a failed Slaa sets it to nullptr.
    const char* (*f)() = []() -> const char* { return ""; };
    EXPECT_FALSE(lib.Slaa("zlibVersion", f));
    EXPECT_EQ(f, nullptr);
    EXPECT_NE(lib.Fejl().find("biblioteket libkvedra-findes-ikke.so.9 kan ikke indlæses"), std::string::npos)
        << lib.Fejl();
    EXPECT_NE(lib.Fejl().find("installér pakken kvedra-findes-ikke9"), std::string::npos) << lib.Fejl();
}

TEST(DelBibliotek, ItsFunctionsAreFoundAndAMissingOneIsNamed)
{
    CDelBibliotek lib("libz.so.1", "zlib1g");
    const char* (*version)() = nullptr;
    ASSERT_TRUE(lib.Slaa("zlibVersion", version)) << lib.Fejl();
    EXPECT_EQ(lib.Fejl(), "");
    EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
    void (*mangler)() = nullptr;
    EXPECT_FALSE(lib.Slaa("kvedraFindesIkke", mangler));
    // The library loads but lacks the function, so the message calls it too old.
    EXPECT_EQ(lib.Fejl(), "biblioteket libz.so.1 er for gammelt (mangler kvedraFindesIkke); opdatér pakken zlib1g");
}
