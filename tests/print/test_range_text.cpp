// The range table's cell texts without a printer: column padding, the two
// range-cell fitters and the depth limit.
#include <gtest/gtest.h>

#include <string>

#include "data/SectionData.h"
#include "print/ranges/RangeCellText.h"

namespace {

std::string Blanks(size_t n) { return std::string(n, ' '); }

// Whole digits are right-aligned in five columns, so a point comes sixth: "12.5" gets three
// blanks, "5" four and an empty text five. Five or more digits before the point leave the text as
// it is.
TEST(RangeTableText, PadDecimalColumnPutsThePointInColumnSix)
{
    const struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"6000", " 6000"}, {"12.5", "   12.5"}, {"123456", "123456"}, {"", Blanks(5)},
        {"24.3", "   24.3"}, {"12345.5", "12345.5"}, {"5", "    5"},
    };
    for (const auto& c : cases) EXPECT_EQ(modPrint::PadDecimalColumn(c.in), c.out) << c.in;
}

// Length is counted in characters after the blanks are stripped, not in bytes: "100～2000" is 9
// characters and keeps size 0, though ～ takes three bytes in UTF-8. Size 5 starts at 11
// characters.
TEST(RangeTableText, FitRangeCellStripsBlanksThenPadsOrShrinks)
{
    const struct {
        const char* in;
        std::string out;
        double size;
    } cases[] = {
        {"250～1200 or 3500～4450", "250～1200or3500～4450", 5},
        {"250～1200", "250～1200", 0},
        {"-", " 適用不可", 0},
        {"適用不可", " 適用不可", 0},
        {"ab", "   ab", 0},
        {"", "   ", 0},
        {"100～2000", "100～2000", 0},   // 9 characters
        {"10～20", "  10～20", 0},        // 5 characters
        {"10～200", "  10～200", 0},      // 6
        {"1234567890", "1234567890", 0},  // 10: unchanged
        {"12345678901", "12345678901", 5},
        {" 0 ～ 1", "   0～1", 0},
    };
    for (const auto& c : cases) {
        // The fitter rewrites its argument, so each case gets a copy, and the call has to come
        // before the text is compared.
        std::string text = c.in;
        EXPECT_EQ(modPrint::FitRangeCell(text), c.size) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(RangeTableText, FitRangeCellWideByLength)
{
    // Both sides of each size step: 24 characters still give 0, 25 to 29 give 8, and 30 gives 5.
    const std::string n25(25, '1'), n24(24, '1'), n30(30, '1'), n29(29, '1');
    const struct {
        std::string in;
        // From three characters up, the padding is half of what is left to 24, rounded down: 21
        // characters get one blank, 23 none. Shorter texts get a fixed 12.
        std::string out;
        double size;
    } cases[] = {
        {n25, n25, 8},
        {n29, n29, 8},
        {n24, n24, 0},
        {n30, n30, 5},
        {"-", Blanks(8) + "適用不可", 0},
        {"abc", Blanks(10) + "abc", 0},
        {"ab", Blanks(12) + "ab", 0},
        {"", Blanks(12), 0},
        {"abcd", Blanks(10) + "abcd", 0},
        {"abcde", Blanks(9) + "abcde", 0},
        {"250～1200", Blanks(8) + "250～1200", 0},   // 8 characters
        {"250～1200 or 3500～4450", Blanks(1) + "250～1200 or 3500～4450", 0},  // 21: blanks kept
        {std::string(23, '1'), std::string(23, '1'), 0},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(modPrint::FitRangeCellWide(text), c.size) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// The limit itself still passes: with series 3, 2400 is allowed for kouzou 1 and 1200 for 2 and 0.
// Series 1 and 2 pass even at 5000.
TEST(RangeTableText, DepthLimitOnlyForBuiltUpSections)
{
    const struct {
        int32_t kouzou, series;
        double depth;
        bool over;
    } cases[] = {
        {1, 3, 2400, false}, {1, 3, 2401, true}, {2, 3, 1200, false}, {2, 3, 1201, true},
        {1, 1, 5000, false}, {2, 2, 5000, false}, {2, 1, 1300, false}, {0, 3, 1201, true},
    };
    for (const auto& c : cases) {
        SectionData s;
        s.D = c.depth;
        EXPECT_EQ(modPrint::IsBeamDepthOverLimit(c.kouzou, c.series, s), c.over)
            << c.kouzou << " " << c.series << " " << c.depth;
    }
}

}  // namespace
