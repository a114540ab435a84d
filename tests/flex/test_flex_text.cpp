// Colour and date texts, the answer's conversions and the wheel's target row.
#include <gtest/gtest.h>

#include <set>

#include "controls/zQJFlex7.h"

namespace {

using zQJFlex7Text::ColorToHexText;
using zQJFlex7Text::FormatDate;
using zQJFlex7Text::GeneralDate;
using zQJFlex7Text::ParseDate;
using zQJFlex7Text::ParseHexColor;
using zQJFlex7Text::SafeCDbl;
using zQJFlex7Text::SafeCLng;
using zQJFlex7Text::SafeCStr;
using zQJFlex7Text::WheelTarget;

TEST(FlexText, ColorToHexText)
{
    struct Case {
        int32_t color;
        const char* stdText;
        const char* expected;
    };
    const Case cases[] = {
        {255, "", "0000FF"},
        {0xC0FFC0, "", "C0FFC0"},
        {-1, "", ""},
        {-1, "標準", ""},
        {0, "", "000000"},
        {0, "標準", "標準"},
        {0xFFFFFF, "標準", "標準"},
        {0x1234567, "", "234567"},  // only the last six digits
        {0xABC, "標準", "000ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToHexText(c.color, c.stdText), c.expected) << c.color;
}

TEST(FlexText, ParseHexColor)
{
    struct Case {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {
        {"FF00", 0xFF00}, {"ff", 255},        {"FFFF", 0xFFFF},  // four digits are no 16-bit value
        {"8000", 0x8000}, {"FFFFFF", 0xFFFFFF}, {"1000000", -1}, {"", -1},
        {"G1", -1},       {"FFFFFFFF", -1},    {"ＦＦ", 255},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.expected) << c.text;
}

TEST(FlexText, ParseDate)
{
    const QDate today(2031, 6, 15);
    struct Case {
        const char* text;
        bool ok;
        QDate expected;
    };
    const Case cases[] = {
        {"2024/1/5", true, QDate(2024, 1, 5)},
        {"2024-01-05", true, QDate(2024, 1, 5)},
        {" 2024/02/29 ", true, QDate(2024, 2, 29)},
        {"24/1/5", true, QDate(2024, 1, 5)},
        {"95/12/31", true, QDate(1995, 12, 31)},
        {"2024年1月5日", true, QDate(2024, 1, 5)},
        {"２０２４／１／５", true, QDate(2024, 1, 5)},
        {"3/4", true, QDate(2031, 3, 4)},
        {"2024/13/1", false, today},
        {"2023/2/29", false, today},
        {"2024/1/5/1", false, today},
        {"abc", false, today},
        {"", false, today},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(ParseDate(c.text, ok, today), c.expected) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(FlexText, FormatDate)
{
    struct Case {
        QDate date;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2024, 1, 5), "yyyy/mm/dd", "2024/01/05"},
        {QDate(2024, 1, 5), "YY/M/D", "24/1/5"},
        {QDate(2024, 11, 25), "yyyy年m月d日", "2024年11月25日"},
        {QDate(2024, 1, 5), "hh:mm", "00:00"},  // m after h is minutes
        {QDate(2024, 1, 5), "\"d=\"d \\y", "d=5 y"},
        // 1 January 2024 is a Monday: week 1 runs to Saturday the 6th.
        {QDate(2024, 1, 6), "ww w", "1 7"},
        {QDate(2024, 1, 7), "ww w", "2 1"},
        {QDate(2024, 8, 1), "q y", "3 214"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(c.date, c.format), c.expected) << c.format;
    EXPECT_EQ(GeneralDate(QDate(2024, 1, 5)), "2024/01/05");
}

TEST(FlexText, AnswerConversions)
{
    EXPECT_EQ(SafeCStr(zQJFlex7Ans::Double(1500)), "1500");
    EXPECT_EQ(SafeCStr(zQJFlex7Ans::Double(1.5)), "1.5");
    EXPECT_EQ(SafeCStr(zQJFlex7Ans::Integer(-1)), "-1");
    EXPECT_EQ(SafeCStr(zQJFlex7Ans::Date(QDate(2024, 1, 5))), "2024/01/05");
    EXPECT_EQ(SafeCStr(zQJFlex7Ans()), "");
    EXPECT_EQ(SafeCLng(zQJFlex7Ans::String("abc")), 0);
    EXPECT_EQ(SafeCLng(zQJFlex7Ans::Long(255)), 255);
    EXPECT_DOUBLE_EQ(SafeCDbl(zQJFlex7Ans::String("1,500")), 1500);
}

TEST(FlexText, WheelTargetCountsShownRowsOnly)
{
    const std::set<int32_t> hidden{5, 6};
    auto isHidden = [&](int32_t r) { return hidden.count(r) > 0; };
    EXPECT_EQ(WheelTarget(4, 40, -120, 3, isHidden), 9);   // 7, 8, 9
    EXPECT_EQ(WheelTarget(9, 40, 120, 3, isHidden), 4);    // 8, 7, 4
    EXPECT_EQ(WheelTarget(1, 40, 120, 3, isHidden), 0);    // row 0 is asked for
    EXPECT_EQ(WheelTarget(4, 40, -360, 3, isHidden), 9);   // one step whatever the size
    EXPECT_EQ(WheelTarget(4, 40, -120, 0, isHidden), 7);   // at least one row
    EXPECT_EQ(WheelTarget(4, 40, 0, 3, isHidden), -1);
    EXPECT_EQ(WheelTarget(38, 40, -120, 3, isHidden), 39);
    EXPECT_EQ(WheelTarget(39, 40, -120, 3, isHidden), -1);
}

} // namespace
