/*
 * Checks three helpers of the page kit: a table of series and sizes runs through BeamSizeText, one
 * test per row, while JoinLines and RoundDown5 get their cases inline.
 */
#include <gtest/gtest.h>

#include "data/GirderRecord.h"
#include "texts/modPrint_text.h"

namespace {

struct SizeCase {
    int32_t series;
    const char* size;
    const char* text;
};

class BeamSizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BeamSizeText, PrefixBySeriesAndStarsBecomeX) {
    GirderRecord g;
    g.Series = GetParam().series;
    g.Size = GetParam().size;
    EXPECT_EQ(modPrint::GetBeamSizeText(g), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Series, BeamSizeText,
    ::testing::Values(SizeCase{1, "400*200*8*13", "H-400x200x8x13"},
                      SizeCase{2, "400*200*8*13", "H-400x200x8x13"},
                      SizeCase{3, "400*200*8*13", "BH-400x200x8x13"},
                      SizeCase{0, "", "H-"},
                      SizeCase{3, "600*250*12*0", "BH-600x250x12x0"}));

TEST(JoinLines, EachCrLfBecomesOneFullWidthSpace) {
    EXPECT_EQ(modPrint::JoinLines("A\r\nB"), "A\u3000B");
    // Nothing is merged or trimmed: two breaks in a row give two spaces, and a break at the end
    // leaves one.
    EXPECT_EQ(modPrint::JoinLines("A\r\n\r\nB\r\n"), "A\u3000\u3000B\u3000");
    // A lone CR or LF is not a line break of the original's texts.
    EXPECT_EQ(modPrint::JoinLines("A\rB\nC"), "A\rB\nC");
    EXPECT_EQ(modPrint::JoinLines(""), "");
}

TEST(RoundDown5, LargestMultipleOfFiveNotAbove) {
    // This is a floor, not a truncation: -2 / 5 = -0.4 goes down to -1 and gives -5, where
    // truncation would give 0.
    struct { double x, want; } cases[] = {
        {37.5, 35}, {10, 10}, {-2, -5}, {0, 0}, {4.999, 0}, {-5, -5}, {82.5, 80}, {165, 165}};
    for (auto c : cases) EXPECT_EQ(modPrint::RoundDown5(c.x), c.want) << c.x;
}

}  // namespace
