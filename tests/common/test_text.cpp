#include <gtest/gtest.h>

#include "common/Text.h"

namespace {

TEST(Text, Cp932RoundTripKeepsTheSystemsCharacters)
{
    for (const char* s : {"ウェルコルⅡ工法検討システム4", "N/m㎡", "0～100", "－", "ｶﾀｶﾅ", "梁符号 G1"}) {
        const std::string bytes = Text::ToCp932(s);
        EXPECT_EQ(Text::FromCp932(bytes), s) << s;
    }
}

TEST(Text, Cp932BytesOfKnownCharacters)
{
    // Code page 932 forms: "～" 81 60, "Ⅱ" 87 55, "㎡" 87 75, "ｱ" B1.
    EXPECT_EQ(Text::ToCp932("～"), "\x81\x60");
    EXPECT_EQ(Text::ToCp932("Ⅱ"), "\x87\x55");
    EXPECT_EQ(Text::ToCp932("㎡"), "\x87\x75");
    EXPECT_EQ(Text::ToCp932("ｱ"), "\xB1");
}

TEST(Text, UnmappableAndInvalidNeverAbort)
{
    EXPECT_EQ(Text::ToCp932("a𠮷b"), "a?b");
    EXPECT_EQ(Text::ToCp932("a\xFF" "b"), "a?b");   // broken UTF-8
    EXPECT_EQ(Text::FromCp932("a\x80" "b"), "a\xEF\xBF\xBD" "b");  // 0x80 is no character
    EXPECT_EQ(Text::FromCp932("a\x81"), "a\xEF\xBF\xBD");           // lead byte at the end
}

TEST(Text, CharacterAndByteCounts)
{
    EXPECT_EQ(Text::Len("梁G1"), 3);
    EXPECT_EQ(Text::LenB("梁G1"), 4);
    EXPECT_EQ(Text::LenB("ｶﾅ"), 2);
    EXPECT_EQ(Text::Left("ウェルコル", 2), "ウェ");
    EXPECT_EQ(Text::Right("ウェルコル", 2), "コル");
    EXPECT_EQ(Text::Mid("ウェルコル", 2, 2), "ェル");
    EXPECT_EQ(Text::Mid("ウェルコル", 4), "コル");
    EXPECT_EQ(Text::Mid("abc", 5), "");
    EXPECT_EQ(Text::InStr("梁～柱～", "～"), 2);
    EXPECT_EQ(Text::InStr("梁～柱～", "～", 3), 4);
    EXPECT_EQ(Text::InStr("abc", "B"), 0);
    EXPECT_EQ(Text::InStr("abc", "B", 1, true), 2);
    EXPECT_EQ(Text::AnsiLeft("梁符号G1", 5), "梁符");
    EXPECT_EQ(Text::AnsiLeft("梁符号G1", 7), "梁符号G");
}

TEST(Text, NarrowGivesHalfWidthForms)
{
    EXPECT_EQ(Text::Narrow("Ｇ１２．５－"), "G12.5-");
    EXPECT_EQ(Text::Narrow("ガイド　ポ"), "ｶﾞｲﾄﾞ ﾎﾟ");
    EXPECT_EQ(Text::Narrow("梁ヰ"), "梁ヰ");  // no half-width form
}

TEST(Text, TrimCaseReplace)
{
    EXPECT_EQ(Text::Trim("  ab  "), "ab");
    EXPECT_EQ(Text::RTrim("  ab  "), "  ab");
    EXPECT_EQ(Text::UCase("aｂ梁"), "AＢ梁");
    EXPECT_EQ(Text::Replace("a\r\nb\r\n", "\r\n", "　"), "a　b　");
    EXPECT_TRUE(Text::EqualsNoCase("Welkor", "WELKOR"));
}

TEST(Text, Utf16OrderPutsSupplementaryBeforeHighBmp)
{
    EXPECT_LT(Text::CompareUtf16("B", "a"), 0);
    EXPECT_LT(Text::CompareUtf16("a", "ab"), 0);
    // U+20BB7 is D842 DFB7 in UTF-16, below U+FF5E; in code points it is above.
    EXPECT_LT(Text::CompareUtf16("𠮷", "～"), 0);
    EXPECT_EQ(Text::CompareUtf16("梁", "梁"), 0);
}

} // namespace
