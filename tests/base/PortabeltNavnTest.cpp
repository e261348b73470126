#include "base/PortabeltNavn.h"

#include <gtest/gtest.h>

namespace {
struct Raekke {
    const char* tekst;
    size_t maks;
    const char* navn;
};

// Names a FAT or NTFS stick refuses, made into names it takes.
TEST(PortabeltNavnTest, WindowsForbudteTegnOgKanterErVaek)
{
    const Raekke raekker[] = {
        {"Tømrer Hansen ApS", 100, "Tømrer Hansen ApS"},
        {"Hansen & Søn A/S", 100, "Hansen & Søn A-S"},
        {"C:\\firma", 100, "C_-firma"},
        {"\"Citat\" *stjerne* ?<>|", 100, "_Citat_ _stjerne_ ____"},
        {"Slutter med punktum.", 100, "Slutter med punktum"},
        {"Prikker og blanke . . ", 100, "Prikker og blanke"},
        {"..skjult", 100, "skjult"},
        {"linje\nskift\ttab", 100, "linje skift tab"},
        {"...", 100, ""},
        {"ÆØÅæøå", 5, "ÆØ"},    // whole characters only: Å would need a sixth byte
        {"abc. def", 5, "abc"}, // a cut that ends in ". " loses it too
    };
    for (const Raekke& r : raekker)
        EXPECT_EQ(PortabeltNavn(r.tekst, r.maks), r.navn) << r.tekst;
}
} // namespace
