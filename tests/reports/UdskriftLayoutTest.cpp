/*
 * Tests CUdskrift, the page writer, on a CTextPageDevice with fixed metrics. Some tests query the
 * writer directly (margins, Y, page counter). Others use RecordPages to fill a CPageRecorder,
 * which keeps for each page the PageOps, texts and lines with their device coordinates, that the
 * page would draw. The constants describe the default device, so every expected coordinate is a
 * sum of margins, character widths and line heights. Covered: margin conversion, line advance and
 * page breaks, rules, right-aligned amounts and wrapping, footer page numbers, the repeated header
 * blocks of each report kind, and margins larger than the page.
 */
#include "print/CPageRecorder.h"
#include "print/CTextPageDevice.h"
#include "print/CUdskrift.h"
#include "print/PrintCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Text device defaults: A4 at 254 dpi (10 pixels a millimetre), 12 pt: characters
// 25 pixels wide, 42 high, heading 49 high, line height 46; 10 mm margins.
constexpr int kTegn = 25;
// Y values returned by the writer are relative to the body top, so page coordinates add kTop to
// them.
constexpr int kLinie = 46;
// 10 mm margins at 10 pixels a millimetre.
constexpr int kVenstre = 100;
constexpr int kTop = 100;
// 2100 - 2 × 100.
constexpr int kBredde = 1900;
// 2970 - 100 - 100, less a 63-pixel footer band (1.5 × the character height 42).
constexpr int kHoejde = 2707;

// Pointers into the recorder's page: valid only while that page lives.
std::vector<const PageOp*> Texts(const std::vector<PageOp>& page)
{
    std::vector<const PageOp*> texts;
    for (const PageOp& op : page)
        if (op.kind == PageOp::Kind::Text)
            texts.push_back(&op);
    return texts;
}

// Returns the first op whose text matches exactly, or nullptr.
const PageOp* FindText(const std::vector<PageOp>& page, const std::string& text)
{
    auto it = std::find_if(page.begin(), page.end(), [&](const PageOp& op) { return op.text == text; });
    return it == page.end() ? nullptr : &*it;
}

int CountLines(const std::vector<PageOp>& page)
{
    return static_cast<int>(
        std::count_if(page.begin(), page.end(), [](const PageOp& op) { return op.kind == PageOp::Kind::Line; }));
}

class UdskriftTest : public ::testing::Test {
protected:
    // Runs the report in recording mode: every page with what a per-page run draws on it.
    CPageRecorder Record(const ReportRun& run, const PageSetup& setup = {})
    {
        // The recorder draws on the fixture's device, so its metrics are the defaults above.
        CPageRecorder recorder(device);
        RecordPages(recorder, setup, run);
        return recorder;
    }

    static ReportRun Lines(int count)
    {
        // One WriteLine per line with no right edge, so each call ends its line and advances by
        // kLinie.
        return [count](CUdskrift& u, int& side, int maalside) {
            for (int i = 1; i <= count; ++i)
                u.WriteLine("Linje " + std::to_string(i), side, maalside, 0);
        };
    }

    CTextPageDevice device;
};

// Expected values are in device pixels; amountX is the printable width minus 17 characters.
struct MarginCase {
    const char* name;
    int widthMm, heightMm, dpi;
    PageSetup setup;
    int left, top, printableWidth, printableHeight, amountX;
};

class MarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(MarginTest, ConvertsMillimetresWithWholeUnitsPerMillimetre)
{
    const MarginCase& c = GetParam();
    // The writer derives all margins from this device's size and resolution.
    CTextPageDevice device(c.widthMm, c.heightMm, c.dpi);
    CUdskrift u(device, c.setup, true);
    EXPECT_EQ(u.LeftMargin(), c.left);
    EXPECT_EQ(u.TopMargin(), c.top);
    EXPECT_EQ(u.PrintableWidth(), c.printableWidth);
    EXPECT_EQ(u.PrintableHeight(), c.printableHeight);
    EXPECT_EQ(u.AmountColumnX(), c.amountX);
}

// Millimetres become a whole number of pixels per millimetre. At 600 dpi, 4960 / 210 is 23.6, so
// 23 is used: 10 mm is 230, and 4960 - 460 gives 4500. The bottom margin includes the footer band
// of 1.5 characters (150 at 600 dpi, 63 at 254). PageSetup's margins run top, bottom, left, right:
// {12, 20, 15, 5} gives top 120, bottom 200 + 63, left 150, and width 2100 - 150 - 50 = 1900.
INSTANTIATE_TEST_SUITE_P(Pages, MarginTest,
                         ::testing::Values(
                             // 4960 px / 210 mm = 23 units per mm; characters 60 px wide, 100 high (footer band 150).
                             MarginCase{"A4At600Dpi", 210, 297, 600, PageSetup{}, 230, 230, 4500, 7015 - 230 - 380,
                                        4500 - 17 * 60},
                             MarginCase{"MarginsZeroLeaveOnlyFooterBand", 210, 297, 254,
                                        PageSetup{"Arial", 12, 0, 0, 0, 0}, 0, 0, 2100, 2970 - 63, 2100 - 17 * kTegn},
                             MarginCase{"UnevenMargins", 210, 297, 254, PageSetup{"Arial", 12, 12, 20, 15, 5}, 150, 120,
                                        1900, 2970 - 120 - 263, 1900 - 17 * kTegn}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) { return std::string(info.param.name); });

TEST_F(UdskriftTest, TitleAndLinesAdvanceByTheirHeights)
{
    CUdskrift u(device, PageSetup{}, true);
    int side = 1;
    EXPECT_EQ(u.LineHeight(), kLinie);
    u.WriteTitle("Titel", false);
    // 1.2 × 49 = 58.8, truncated to 58.
    EXPECT_EQ(u.Y(), 58); // 1.2 x heading height 49
    u.WriteLine("a\t1,00", side, -1, 0, 500);
    EXPECT_EQ(u.Y(), 58) << "a piece with a right edge leaves the line open";
    u.WriteLine("b\t2,00", side, -1, 0);
    EXPECT_EQ(u.Y(), 58 + kLinie);
    u.Advance(0.25);
    // 0.25 × 46 = 11.5, truncated to 11.
    EXPECT_EQ(u.Y(), 58 + kLinie + 11);
}

TEST_F(UdskriftTest, FitLineBreaksWhenTheHeightReachesTheBodyEnd)
{
    CUdskrift u(device, PageSetup{}, true);
    ASSERT_EQ(u.PrintableHeight(), kHoejde);
    int side = 1;
    // The page breaks only once Y plus the height reaches the body height. Y = 0 with height
    // kHoejde - 1 stays on page 1, and height kHoejde moves to page 2 with Y reset to 0.
    u.FitLine(side, -1, kHoejde - 1);
    EXPECT_EQ(side, 1);
    u.FitLine(side, -1, kHoejde);
    EXPECT_EQ(side, 2);
    EXPECT_EQ(u.Y(), 0);

    // 58 lines fill a page: the 58th stands at 57 x 46 = 2622, the 59th would end at 2714.
    CPageRecorder full = Record(Lines(58));
    EXPECT_EQ(full.PageCount(), 1);
    EXPECT_EQ(Record(Lines(59)).PageCount(), 2);
}

TEST_F(UdskriftTest, LineTallerThanAPageMovesWholeAndTheNextBreaksAgain)
{
    // 70 lines need 70 × 46 = 3220 pixels, more than the body of 2707.
    std::string tall;
    for (int i = 0; i < 70; ++i)
        tall += "r" + std::to_string(i) + "\n";
    CPageRecorder rec = Record([&](CUdskrift& u, int& side, int maalside) {
        u.WriteLine("foer", side, maalside, 0);
        u.WriteLine(tall + "\t", side, maalside, 0, CUdskrift::kLinjeSlut, true);
        u.WriteLine("efter", side, maalside, 0);
    });
    // "foer" is on page 1. The whole block moves to page 2 and runs past the body end (r69 at 100
    // + 3174), and "efter" then breaks to page 3.
    ASSERT_EQ(rec.PageCount(), 3);
    const PageOp* first = FindText(rec.Page(2), "r0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y1, kTop);
    ASSERT_NE(FindText(rec.Page(2), "r69"), nullptr);
    EXPECT_EQ(FindText(rec.Page(2), "r69")->y1, kTop + 69 * kLinie);
    ASSERT_NE(FindText(rec.Page(3), "efter"), nullptr);
    EXPECT_EQ(FindText(rec.Page(3), "efter")->y1, kTop);
}

TEST_F(UdskriftTest, RuleNeverStartsAPage)
{
    // The first rule is drawn half a line below "a": kTop + 46 + 23.
    CPageRecorder rec = Record([](CUdskrift& u, int& side, int maalside) {
        u.WriteLine("a", side, maalside, 0);
        u.Rule(side, maalside);
        for (int i = 0; i < 56; ++i)
            u.WriteLine("fyld", side, maalside, 0);
        EXPECT_EQ(side, 1);
        // After 57 lines the rule no longer fits; a new page starts, but the rule is not drawn at
        // its top.
        u.Rule(side, maalside);
        EXPECT_EQ(side, 2);
        EXPECT_EQ(u.Y(), 0) << "the rule and its advance are dropped";
        u.WriteLine("b", side, maalside, 0);
    });
    ASSERT_EQ(rec.PageCount(), 2);
    ASSERT_EQ(CountLines(rec.Page(1)), 1);
    const PageOp& line = *std::find_if(rec.Page(1).begin(), rec.Page(1).end(),
                                       [](const PageOp& op) { return op.kind == PageOp::Kind::Line; });
    EXPECT_EQ(line.x1, kVenstre);
    EXPECT_EQ(line.x2, kVenstre + kBredde);
    EXPECT_EQ(line.y1, kTop + kLinie + kLinie / 2);
    EXPECT_EQ(CountLines(rec.Page(2)), 0);
    EXPECT_EQ(FindText(rec.Page(2), "b")->y1, kTop);
}

TEST_F(UdskriftTest, RuleSpanSitsFlushOrAQuarterLineLower)
{
    // Each RuleSpan advances Y by 8. The flush one draws at Y + 4. The lowered one draws kLinie /
    // 4 = 11 further down without advancing more: 46 + 8 + 4 + 11 = 69 below the top.
    CPageRecorder rec = Record([](CUdskrift& u, int& side, int maalside) {
        u.WriteLine("a", side, maalside, 0);
        u.RuleSpan(side, maalside, 200, 700, true);
        u.RuleSpan(side, maalside, 200, 700, false);
        EXPECT_EQ(u.Y(), kLinie + 4 * 4);
    });
    std::vector<PageOp> lines;
    for (const PageOp& op : rec.Page(1))
        if (op.kind == PageOp::Kind::Line)
            lines.push_back(op);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, kVenstre + 200);
    EXPECT_EQ(lines[0].x2, kVenstre + 700);
    EXPECT_EQ(lines[0].y1, kTop + kLinie + 4);
    EXPECT_EQ(lines[1].y1, kTop + kLinie + 8 + 4 + kLinie / 4);
}

TEST_F(UdskriftTest, AmountsAreRightAlignedToThePixelAndLongTextsWrappedNotCut)
{
    CPageRecorder rec = Record([](CUdskrift& u, int& side, int maalside) {
        // "1.234,56" is 8 characters, so it starts at 100 + 1000 - 200 = 900. The name stays
        // left-aligned at the margin.
        u.WriteLine("Navn\t1.234,56", side, maalside, 0, 1000);
        u.WriteLine("\t-9,00", side, maalside, 0, 1000);
        // With no right edge the amount ends at the printable width.
        u.WriteLine("\t12,00", side, maalside, 0);
        u.WriteLine("abcdefghij\t", side, maalside, 1700, 1800);
        u.WriteLine("Uden tabulator ud over kanten", side, maalside, 1500);
        // A name that does not fit before its amount takes the line above it.
        u.WriteLine("Et navn der ikke kan stå foran beløbet\t99,00", side, maalside, 0, 800);
        u.WriteLine("\t1,00", side, maalside, 0);
    });
    const std::vector<PageOp>& page = rec.Page(1);
    EXPECT_EQ(FindText(page, "1.234,56")->x1, kVenstre + 1000 - 8 * kTegn);
    EXPECT_EQ(FindText(page, "-9,00")->x1, kVenstre + 1000 - 5 * kTegn);
    EXPECT_EQ(FindText(page, "12,00")->x1, kVenstre + kBredde - 5 * kTegn);
    EXPECT_EQ(FindText(page, "Navn")->x1, kVenstre);
    // 1900 - 5 - 1700 leaves room for 7 characters: the word is broken with a hyphen.
    ASSERT_NE(FindText(page, "abcdef-"), nullptr);
    EXPECT_EQ(FindText(page, "ghij")->y1, FindText(page, "abcdef-")->y1 + kLinie);
    // 400 pixels from 1500 hold 16 characters a line.
    EXPECT_NE(FindText(page, "Uden tabulator "), nullptr);
    EXPECT_NE(FindText(page, "ud over kanten"), nullptr);
    const int navn = FindText(page, "Et navn der ikke kan stå foran beløbet")->y1;
    EXPECT_EQ(FindText(page, "99,00")->y1, navn + kLinie);
    EXPECT_EQ(FindText(page, "1,00")->y1, navn + kLinie);
}

TEST_F(UdskriftTest, WrappedTextTakesTheRoomBeforeItsAmountAndTheLinesItDraws)
{
    // 70 characters: one line at the full width (75 characters), two before a 12-character amount.
    const std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnnn";
    CPageRecorder rec = Record([&](CUdskrift& u, int& side, int maalside) {
        u.WriteLine(text + "\t", side, maalside, 0, CUdskrift::kLinjeSlut, true);
        EXPECT_EQ(u.Y(), kLinie);
        u.WriteLine(text + "\t9.999.999,99", side, maalside, 0, CUdskrift::kLinjeSlut, true);
        EXPECT_EQ(u.Y(), 3 * kLinie);
        // CRLFs give three lines, x, y and z, from Y = 3 × kLinie. The amount "sum" stands level
        // with z, and the writer ends at 6 × kLinie.
        u.WriteLine("x\r\ny\r\nz\tsum", side, maalside, 100, CUdskrift::kLinjeSlut, true);
        EXPECT_EQ(u.Y(), 6 * kLinie);
    });
    const std::vector<PageOp>& page = rec.Page(1);
    EXPECT_EQ(FindText(page, text)->y1, kTop);
    EXPECT_EQ(FindText(page, "9.999.999,99")->y1, kTop + 2 * kLinie) << "field 1 stands level with the last line";
    EXPECT_EQ(FindText(page, "y")->y1, kTop + 4 * kLinie);
    EXPECT_EQ(FindText(page, "z")->x1, kVenstre + 100);
    EXPECT_EQ(FindText(page, "sum")->y1, kTop + 5 * kLinie);
}

TEST_F(UdskriftTest, EveryPageShowsItsNumberOnceCentredInTheFooter)
{
    // 117 lines: 58 + 58 on two pages, the last line alone on page 3.
    CPageRecorder rec = Record(Lines(117));
    ASSERT_EQ(rec.PageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        const std::string number = std::to_string(page);
        const auto count = std::count_if(rec.Page(page).begin(), rec.Page(page).end(),
                                         [&](const PageOp& op) { return op.text == number; });
        EXPECT_EQ(count, 1) << "page " << page;
        const PageOp* op = FindText(rec.Page(page), number);
        ASSERT_NE(op, nullptr);
        // (1900 - 25) / 2 = 937, so a one-digit number starts at 1037. Its top is 42 pixels above
        // the bottom margin.
        EXPECT_EQ(op->x1, kVenstre + (kBredde - kTegn) / 2);
        EXPECT_EQ(op->y1, 2970 - 100 - 42) << "bottom edge on the bottom margin";
    }

    CPageRecorder plain(device);
    // This construction draws no page number, so page 1 holds only the text "a".
    CUdskrift unnumbered(plain, PageSetup{}, false, CUdskrift::AlleSider{});
    int side = 1;
    unnumbered.WriteLine("a", side, 1, 0);
    EXPECT_EQ(Texts(plain.Page(1)).size(), 1u);
}

struct HeaderCase {
    const char* name;
    int kind;
    // Each piece: 'R' right-aligned at p, 'L' left-aligned at p, 'E' right-aligned at the
    // printable width; line 0 or 1 of the block.
    struct Piece {
        char how;
        int p;
        int line;
        std::string text;
    };
    std::vector<Piece> pieces;
    // Offset from kTop of the first body line on a repeated page: 1.5 lines for a one-line block
    // (69), 2.5 lines for two (115), 0 for a kind without a block.
    int bodyY;
};

class HeaderBlockTest : public UdskriftTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderBlockTest, RepeatsFromPageTwoOn)
{
    const HeaderCase& c = GetParam();
    std::array<int, 10> pos{};
    // Column edges 300, 450, …, 1650, so every piece's x can be computed here.
    for (int i = 0; i < 10; ++i)
        pos[i] = 300 + 150 * i;
    CPageRecorder rec = Record([&](CUdskrift& u, int& side, int maalside) {
        u.SetHeaderColumns(c.kind, pos);
        // 150 lines of 46 pixels span at least three pages.
        for (int i = 1; i <= 150; ++i)
            u.WriteLine("Linje " + std::to_string(i), side, maalside, 0);
    });
    ASSERT_GE(rec.PageCount(), 3);
    for (const auto& piece : c.pieces)
        EXPECT_EQ(FindText(rec.Page(1), piece.text), nullptr) << "page 1 carries no repeated header";
    // Text 0 on every page is its page number, so the body starts at text 1 on page 1.
    EXPECT_EQ(Texts(rec.Page(1))[1]->text, "Linje 1");

    for (int page = 2; page <= 3; ++page) {
        std::vector<const PageOp*> texts = Texts(rec.Page(page));
        // The page number comes first, then the block, then the body.
        ASSERT_EQ(texts[0]->text, std::to_string(page));
        ASSERT_GT(texts.size(), c.pieces.size() + 1);
        for (size_t k = 0; k < c.pieces.size(); ++k) {
            const auto& piece = c.pieces[k];
            const PageOp& op = *texts[k + 1];
            const int width = static_cast<int>(device.TextWidth(PageFont::Normal, piece.text));
            // 'L' starts at pos[p], 'R' ends at pos[p], and 'E' ends at the printable width.
            // Trailing blanks, as in "Beløb   ", count in the width.
            const int x = piece.how == 'L' ? pos[piece.p] : piece.how == 'R' ? pos[piece.p] - width : kBredde - width;
            EXPECT_EQ(op.text, piece.text) << "page " << page << " piece " << k;
            EXPECT_EQ(op.x1, kVenstre + x) << piece.text;
            EXPECT_EQ(op.y1, kTop + piece.line * kLinie) << piece.text;
        }
        EXPECT_EQ(texts[c.pieces.size() + 1]->y1, kTop + c.bodyY) << "first body line of page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HeaderBlockTest,
    ::testing::Values(
        HeaderCase{"Voucher", 1, {{'R', 1, 0, "Debet"}, {'R', 2, 0, "Beløb   "}, {'E', 0, 0, "Kredit"}}, 69},
        HeaderCase{"AssetList",
                   2,
                   {{'R', 3, 0, "anskaffelses-"},
                    {'R', 4, 0, "opskrivning"},
                    {'R', 5, 0, "af-/nedskre-"},
                    {'R', 6, 0, "periodens "},
                    {'E', 0, 0, "bogført vær-"},
                    {'L', 2, 1, "købsdato"},
                    {'R', 3, 1, "sum ultimo"},
                    {'R', 4, 1, "ultimo"},
                    {'R', 5, 1, "vet primo "},
                    {'R', 6, 1, "af-/nedskriv."},
                    {'E', 0, 1, "di ultimo"}},
                   115},
        HeaderCase{"Additions",
                   4,
                   {{'R', 3, 0, "anskaffel-"},
                    {'R', 4, 0, "opskriv-"},
                    {'R', 5, 0, "periodens "},
                    {'E', 0, 0, "bogført vær-"},
                    {'L', 2, 1, "købsdato"},
                    {'R', 3, 1, "sessum"},
                    {'R', 4, 1, "ning"},
                    {'R', 5, 1, "af-/nedskriv."},
                    {'E', 0, 1, "di ultimo"}},
                   115},
        HeaderCase{"Disposals",
                   5,
                   {{'L', 2, 0, "salgs-"},
                    {'R', 3, 0, "anskaffelses-"},
                    {'R', 4, 0, "samlet"},
                    {'R', 5, 0, "periodens"},
                    {'R', 6, 0, "samlet"},
                    {'R', 7, 0, "bogført vær-"},
                    {'R', 8, 0, "salgs-"},
                    {'E', 0, 0, "tab (-)/"},
                    {'L', 2, 1, "dato"},
                    {'R', 3, 1, "sum v/afgang"},
                    {'R', 4, 1, "opskriv"},
                    {'R', 5, 1, "afskriv."},
                    {'R', 6, 1, "afskriv."},
                    {'R', 7, 1, "di v/salg"},
                    {'R', 8, 1, "pris"},
                    {'E', 0, 1, "gevinst"}},
                   115},
        // The second tax header line has no closing piece; on a repeated page the body still
        // starts below it instead of printing over it.
        HeaderCase{"Tax",
                   6,
                   {{'R', 2, 0, "primo"},
                    {'R', 3, 0, "salg"},
                    {'R', 4, 0, "køb"},
                    {'R', 5, 0, "værdi-"},
                    {'R', 6, 0, "tab til"},
                    {'R', 7, 0, "gevinst til"},
                    {'R', 8, 0, "afskrivning"},
                    {'E', 0, 0, "ultimo"},
                    {'R', 5, 1, "regulering"},
                    {'R', 6, 1, "fradrag"},
                    {'R', 7, 1, "beskatning"}},
                   115},
        HeaderCase{"KindThreeHasNoBlock", 3, {}, 0}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(UdskriftTest, MarginsLargerThanThePageStillEnd)
{
    // 145 mm top and bottom leave a body of 7 pixels: not even the header block fits.
    PageSetup huge{"Arial", 12, 145, 145, 10, 10};
    // The body is 2970 - 1450 - 1450 - 63 = 7 pixels tall.
    CPageRecorder rec = Record(
        [](CUdskrift& u, int& side, int maalside) {
            u.SetHeaderColumns(2, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
            for (int i = 0; i < 10; ++i)
                u.WriteLine("Linje", side, maalside, 0);
        },
        huge);
    // No line fits, so each of the 10 lines ends up on a page of its own after the first: 11
    // pages, and the run still ends.
    EXPECT_EQ(rec.PageCount(), 11);
}
} // namespace
