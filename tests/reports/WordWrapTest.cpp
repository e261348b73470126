#include "print/CTextPageDevice.h"
#include "print/CUdskrift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// On the text device every character is 25 pixels wide (12 pt at 254 dpi).
constexpr int kTegn = 25;

struct WrapCase {
    const char* name;
    std::string text;
    int widthChars;
    std::vector<std::string> lines;
};

class WordWrapTest : public ::testing::TestWithParam<WrapCase> {
protected:
    CTextPageDevice device;
    CUdskrift udskrift{device, PageSetup{}, true};
};

TEST_P(WordWrapTest, SplitsIntoLines)
{
    const WrapCase& c = GetParam();
    ASSERT_EQ(udskrift.TextWidth("x"), kTegn);
    EXPECT_EQ(udskrift.WrapLines(c.text, c.widthChars * kTegn), c.lines);
    EXPECT_EQ(udskrift.WrapCount(c.text, c.widthChars * kTegn), static_cast<int>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WordWrapTest,
    ::testing::Values(
        WrapCase{"FitsWhole", "kort tekst", 20, {"kort tekst"}},
        // The space that stops the scan is not met; the line ends at the space before it.
        WrapCase{"BreaksAtLastSpaceKeepingIt", "abc defgh ijk", 10, {"abc ", "defgh ijk"}},
        WrapCase{"HyphenatesWordWithoutSpace",
                 "abcdefghijklmnopqrstuvwxyz",
                 10,
                 {"abcdefgh-", "ijklmnop-", "qrstuvwx-", "yz"}},
        WrapCase{"SpaceFourteenCharactersBackStillBreaks",
                 "ab cdefghijklmnopqrstuvw",
                 17,
                 {"ab ", "cdefghijklmnopq-", "rstuvw"}},
        WrapCase{
            "SpaceFifteenCharactersBackHyphenates", "ab cdefghijklmnopqrstuvw", 18, {"ab cdefghijklmno-", "pqrstuvw"}},
        WrapCase{"CrLfIsOneBreak", "linje et\r\nlinje to", 40, {"linje et", "linje to"}},
        WrapCase{"TrailingLineFeedDropped", "tekst\n", 40, {"tekst"}},
        WrapCase{"EmptyLineKept", "et\n\nto", 40, {"et", "", "to"}},
        WrapCase{"CutsWholeDanishLetters", "æøåæøåæøåæøåæøå", 10, {"æøåæøåæø-", "åæøåæøå"}},
        WrapCase{"EmptyTextIsOneLine", "", 10, {""}}, WrapCase{"NoRoomStillEnds", "abc", 0, {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(FitText, DropsTrailingCharactersUntilNoWider)
{
    CTextPageDevice device;
    CUdskrift u(device, PageSetup{}, true);
    EXPECT_EQ(u.FitText("abcdef", 4 * kTegn), "abcd");
    EXPECT_EQ(u.FitText("abcdef", 4 * kTegn + 24), "abcd");
    EXPECT_EQ(u.FitText("æøåæ", 2 * kTegn), "æø");
    EXPECT_EQ(u.FitText("abc", 0), "");
    EXPECT_EQ(u.FitText("abc", 10 * kTegn), "abc");
}

// The text device, counting the characters it measures.
class TaellendeEnhed : public CTextPageDevice {
public:
    int TextWidth(PageFont font, const std::string& text) override
    {
        maalt += text.size();
        return CTextPageDevice::TextWidth(font, text);
    }
    size_t maalt = 0;
};

// A long text is cut by measuring about as much as fits, not the text again for every
// character dropped.
TEST(FitText, MeasuresLittleMoreThanWhatFits)
{
    TaellendeEnhed device;
    CUdskrift u(device, PageSetup{}, true);
    const std::string tekst(20000, 'x');
    device.maalt = 0;
    EXPECT_EQ(u.FitText(tekst, 80 * kTegn), std::string(80, 'x'));
    EXPECT_LT(device.maalt, 2000u);
    // Wrapping measures each line a few times over, not once for every character in it.
    const std::string afsnit = tekst + " " + tekst;
    device.maalt = 0;
    const std::vector<std::string> linier = u.WrapLines(afsnit, 400 * kTegn);
    EXPECT_LT(device.maalt, 30u * afsnit.size());
    std::string samlet;
    for (std::string l : linier) {
        EXPECT_LT(u.TextWidth(l), 400 * kTegn);
        if (l.back() == '-')
            l.pop_back();
        samlet += l;
    }
    EXPECT_EQ(samlet, afsnit);
}
} // namespace
