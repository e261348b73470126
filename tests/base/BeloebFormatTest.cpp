/*
 * Checks how amounts are written and read in the Danish style. Format always gives two decimals,
 * with a dot between each group of three digits and a comma before the decimals. FormatUdenOere
 * leaves out the decimals only when they round to zero, and FormatFri keeps every decimal it
 * needs, at least two, with no dots. ParseBeloeb reads the leading number of a text and gives 0
 * when there is none. LaesDanskTal takes only a whole, well-formed number within the limit and
 * leaves its output alone otherwise.
 */
#include "base/CBeloebFormat.h"

#include <gtest/gtest.h>

// One row: the amount, what Format must give for it, and what FormatUdenOere must give for it.
struct FormatCase {
    double beloeb;
    const char* format;
    const char* udenOere;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesDanishAmounts)
{
    CBeloebFormat f;
    EXPECT_EQ(f.Format(GetParam().beloeb), GetParam().format);
    EXPECT_EQ(f.FormatUdenOere(GetParam().beloeb), GetParam().udenOere);
}

// Rounding comes before the choice: 999.999 becomes 1.000,00, so FormatUdenOere gives "1.000".
// -0.004 rounds to zero and loses its sign, while -0.006 rounds to -0,01 and keeps it. 1.5 keeps
// "1,50" because its decimals are not zero.
INSTANTIATE_TEST_SUITE_P(Cases, FormatTest,
                         ::testing::Values(FormatCase{1234567.891, "1.234.567,89", "1.234.567,89"},
                                           FormatCase{-1234.5, "-1.234,50", "-1.234,50"},
                                           FormatCase{999.999, "1.000,00", "1.000"}, FormatCase{0.004, "0,00", "0"},
                                           FormatCase{-0.004, "0,00", "0"}, FormatCase{-0.006, "-0,01", "-0,01"},
                                           FormatCase{123456.78, "123.456,78", "123.456,78"},
                                           FormatCase{1234567890.0, "1.234.567.890,00", "1.234.567.890"},
                                           FormatCase{999999999999.99, "999.999.999.999,99", "999.999.999.999,99"},
                                           FormatCase{-999999999999.99, "-999.999.999.999,99", "-999.999.999.999,99"},
                                           FormatCase{1e15, "1.000.000.000.000.000,00", "1.000.000.000.000.000"},
                                           FormatCase{-100000.0, "-100.000,00", "-100.000"},
                                           FormatCase{-123.45, "-123,45", "-123,45"}, FormatCase{5.0, "5,00", "5"},
                                           FormatCase{1.5, "1,50", "1,50"}));

TEST(FormatFri, DropsTrailingZerosDownToTwoDecimals)
{
    CBeloebFormat f;
    // 12.5 is padded to two decimals, 1.23456 keeps all five, and 1234567 gets no thousand dots.
    EXPECT_EQ(f.FormatFri(12.5), "12,50");
    EXPECT_EQ(f.FormatFri(1.23456), "1,23456");
    EXPECT_EQ(f.FormatFri(1234567.0), "1234567,00");
}

TEST(ParseBeloeb, ReadsDanishText)
{
    EXPECT_DOUBLE_EQ(ParseBeloeb("1.234,56"), 1234.56);
    // Reading stops at the first thing that is not part of the number: " kr" is ignored, and
    // "1,2,3" stops at the second comma and gives 1.2.
    EXPECT_DOUBLE_EQ(ParseBeloeb("12,5 kr"), 12.5);
    EXPECT_DOUBLE_EQ(ParseBeloeb("abc"), 0.0);
    EXPECT_DOUBLE_EQ(ParseBeloeb("1,2,3"), 1.2);
    EXPECT_DOUBLE_EQ(ParseBeloeb("  -14,2857"), -14.2857);
    EXPECT_DOUBLE_EQ(ParseBeloeb(""), 0.0);
}

TEST(LaesDanskTal, TakesOnlyWellFormedNumbersWithinTheLimit)
{
    struct Row {
        const char* tekst;
        bool ok;
        double vaerdi;
    };
    for (const Row& r : {Row{"25", true, 25},
                         Row{"14,2857", true, 14.2857},
                         Row{"-1.234,50", true, -1234.5},
                         Row{"+1.234.567", true, 1234567},
                         Row{"1234567,5", true, 1234567.5},
                         Row{"999.999.999.999,99", true, 999999999999.99},
                         Row{"0", true, 0},
                         Row{"1.2.3,4", false, 0},
                         Row{"1234.567", false, 0},
                         Row{"1.23", false, 0},
                         Row{"1.2345", false, 0},
                         Row{"12a", false, 0},
                         Row{"", false, 0},
                         Row{"-", false, 0},
                         Row{",5", false, 0},
                         Row{"5,", false, 0},
                         Row{"1,2,3", false, 0},
                         Row{"12 kr", false, 0},
                         Row{"1.000.000.000.000", false, 0},
                         Row{"99999999999999999999999999999999999999", false, 0}}) {
        SCOPED_TRACE(r.tekst);
        // Starting at -7 shows that a refused text leaves the output unchanged.
        double v = -7;
        EXPECT_EQ(LaesDanskTal(r.tekst, v), r.ok);
        EXPECT_DOUBLE_EQ(v, r.ok ? r.vaerdi : -7);
    }
    double v = 0;
    // A run of 400 digits is refused instead of being read as a huge number.
    EXPECT_FALSE(LaesDanskTal(std::string(400, '9'), v));
}
