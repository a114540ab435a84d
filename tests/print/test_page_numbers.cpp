// Number texts, load sentences, row positions and end-member captions of
// the page kit; no printer involved.
#include <gtest/gtest.h>

#include <string>

#include "data/GirderRecord.h"
#include "texts/modPrint_load.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_rows.h"
#include "texts/modPrint_text.h"

namespace {

using namespace modPrint;

// The second argument picks a ruled line (true) or a text (false): 3 * 300 + 606 = 1506 for the
// line, and 1546 for the text of that row.
TEST(PageKit, LineYIsPitchTimesRowPlus606AndTextsSit40Lower)
{
    EXPECT_EQ(LineY(3, true, 300), 1506);
    EXPECT_EQ(LineY(3, false, 300), 1546);
    EXPECT_EQ(LineY(0, true, 300), 606);
    // 51 * 300 + 606 + 40 = 15946, the lowest position checked here.
    EXPECT_EQ(LineY(51, false, 300), 15946);  // the last row of a sheet stays on A4
    // A pitch of 0 cancels the row number, so row 22 lands on 606 + 40 like row 0.
    EXPECT_EQ(LineY(22, false, 0), 646);
}

TEST(PageKit, RoundedTextsArePlainAndHalvesGoAwayFromZero)
{
    struct {
        double v;
        const char *r1, *r2, *f1, *f2;
    } cases[] = {
        {12.34, "12.3", "12.34", "12.3", "12.34"},
        {3, "3", "3", "3.0", "3.00"},
        {5, "5", "5", "5.0", "5.00"},
        {0.05, "0.1", "0.05", "0.1", "0.05"},
        {2.25, "2.3", "2.25", "2.3", "2.25"},
        {1.125, "1.1", "1.13", "1.1", "1.13"},
        {-2.25, "-2.3", "-2.25", "-2.3", "-2.25"},
        {0, "0", "0", "0.0", "0.00"},
        {-0.04, "0", "-0.04", "0.0", "-0.04"},
        {99.96, "100", "99.96", "100.0", "99.96"},
        {123456.789, "123456.8", "123456.79", "123456.8", "123456.79"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRound1Text(c.v), c.r1) << c.v;
        EXPECT_EQ(GetRound2Text(c.v), c.r2) << c.v;
        EXPECT_EQ(FormatRound1Fixed(c.v), c.f1) << c.v;
        EXPECT_EQ(FormatRound2Fixed(c.v), c.f2) << c.v;
    }
}

TEST(PageKit, FixedTextsOfVeryLargeAndOddValues)
{
    struct {
        double v;
        const char *f1, *f2;
    } cases[] = {
        {123456789012.34, "123456789012.3", "123456789012.34"},  // more digits than 12
        {987654321.25, "987654321.3", "987654321.25"},
        {1e15, "1E+15", "1E+15"},                               // the exponent form stays
        {-0.004, "0.0", "0.00"},                                // no sign on a zero
        {-987.654, "-987.7", "-987.65"},
        {0.001, "0.0", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRound1Fixed(c.v), c.f1) << c.v;
        EXPECT_EQ(FormatRound2Fixed(c.v), c.f2) << c.v;
    }
    // Values below 1 get three decimals however small they are, so 0.00012 loses all its figures,
    // while 0.0005 rounds up to 0.001.
    EXPECT_EQ(FormatSignificant(0.00012, 0), "0.000");
    EXPECT_EQ(FormatSignificant(0.0005, 0), "0.001");
}

// Numbers are rounded to one or two decimals, then padded in front to 6 or 7 characters, which
// makes the points line up in a column: "25" becomes two blanks and "25.0". Text that is no number
// is padded to 4 characters, and nothing is ever cut to fit.
TEST(PageKit, AlignedTextsPutTheDecimalPointFifth)
{
    struct {
        const char *text, *one, *two;
    } cases[] = {
        {"3.14159", "   3.1", "   3.14"},
        {"25", "  25.0", "  25.00"},
        {"12.3", "  12.3", "  12.30"},
        {"0", "   0.0", "   0.00"},
        {"1234.5", "1234.5", "1234.50"},
        {"12345.6", "12345.6", "12345.60"},  // longer: no blank in front
        {"-3.1", "  -3.1", "  -3.10"},
        {"abc", " abc", " abc"},             // no number: padded to 4
        {"", "    ", "    "},
        {"NG文字", "NG文字", "NG文字"},       // 4 characters already
        {"-", "   -", "   -"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAlign1(c.text), c.one) << c.text;
        EXPECT_EQ(FormatAlign2(c.text), c.two) << c.text;
    }
}

// The number of decimals is chosen before rounding: 99.96 is below 100 and gets one, so it prints
// "100.0", not "100". The comparison takes the sign into account, so -12.34 counts as below 1 and
// gets three. Flag 1 skips the choice: at most three decimals, trailing zeros dropped.
TEST(PageKit, ThreeSignificantFiguresByTheSizeBeforeRounding)
{
    struct {
        double v;
        uint8_t flag;
        const char* text;
    } cases[] = {
        {123.4, 0, "123"}, {12.34, 0, "12.3"},  {1.234, 0, "1.23"},   {0.1234, 0, "0.123"},
        {99.96, 0, "100.0"}, {9.999, 0, "10.00"}, {0.9999, 0, "1.000"}, {100, 0, "100"},
        {10, 0, "10.0"},     {1, 0, "1.00"},      {0, 0, "0.000"},     {-12.34, 0, "-12.340"},
        {12.3456, 1, "12.346"}, {3, 1, "3"},      {1234.5, 0, "1235"},
    };
    // The flag is cast to int because a uint8_t would be streamed as a character.
    for (const auto& c : cases) EXPECT_EQ(FormatSignificant(c.v, c.flag), c.text) << c.v << " flag " << int(c.flag);
}

TEST(PageKit, EndMemberCaptionComesFromTheStartEndSeriesAndSize)
{
    GirderRecord g;
    g.Series = 1;
    g.Size = "400*200*8*13";
    g.SeriesLF = 3;
    g.SizeLF = "300*150*6*9";
    EXPECT_EQ(GetEndBeamSizeText(g), "BH-300x150x6x9");
    g.SeriesLF = 2;
    EXPECT_EQ(GetEndBeamSizeText(g), "H-300x150x6x9");
    g.SizeLF = "H300";
    EXPECT_EQ(GetEndBeamSizeText(g), "H-H300");  // no "*": kept
    // The beam's own caption still reads Series and Size; the LF fields leave it alone.
    EXPECT_EQ(GetBeamSizeText(g), "H-400x200x8x13");
}

// Each criterion reads its own fields: 1 the floor load and Lw, 2 DirectLambda, 3 DirectDelta as
// the divisor of 1/300, 4 none. Codes outside 1 to 4 give two empty texts.
TEST(PageKit, LoadDecisionSentenceByCriterion)
{
    GirderRecord g;
    g.YukaKajyu = 10000;
    g.Lw = 3000;
    g.DirectLambda = 100;
    g.DirectDelta = 300;
    struct {
        int16_t code;
        const char *text, *suffix;
    } cases[] = {
        {1, "床荷重 10000 N/㎡、", "負担幅 3000㎜ による"},
        {2, "無孔梁の長期耐力の 100% ", "となる荷重"},
        {3, "梁のたわみが 1/300 ", "となる荷重"},
        {4, "塑性化領域の範囲を超えて", "Mpが発生しない荷重"},
        {0, "", ""},
        {5, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLoadDecisionText(g, c.code), c.text) << c.code;
        EXPECT_EQ(GetLoadDecisionSuffix(g, c.code), c.suffix) << c.code;
    }
    // Both values are rounded to one decimal without a trailing zero: 7845.06 gives 7845.1 and
    // 2999.96 gives 3000.
    g.YukaKajyu = 7845.06;
    g.Lw = 2999.96;
    EXPECT_EQ(GetLoadDecisionText(g, 1), "床荷重 7845.1 N/㎡、");
    EXPECT_EQ(GetLoadDecisionSuffix(g, 1), "負担幅 3000㎜ による");

    g.ToubunOn = 1;  // typed directly: the criterion does not matter
    // Code 0, which gave no sentence above, gives the direct one too.
    for (const int16_t code : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}}) {
        EXPECT_EQ(GetLoadDecisionText(g, code), "直接指定による") << code;
        EXPECT_EQ(GetLoadDecisionSuffix(g, code), "") << code;
    }
}

}  // namespace
