#include <gtest/gtest.h>

#include <limits>

#include "common/NumText.h"
#include "common/zQJComProc.h"

namespace {

using zQJComProc::GetNumSortKey;
using zQJComProc::RemoveLngList;
using zQJComProc::RoundCur;
using zQJComProc::SafeCBool;
using zQJComProc::SafeCByte;
using zQJComProc::SafeCDbl;
using zQJComProc::SafeCLng;
using zQJComProc::SortUniqueDbl;
using zQJComProc::SortUniqueLng;
using zQJComProc::SplitDecimal;
using zQJComProc::SwapObject;

TEST(ComProc, SafeConversions)
{
    EXPECT_EQ(SafeCDbl(""), 0);
    EXPECT_EQ(SafeCDbl("abc"), 0);
    EXPECT_EQ(SafeCDbl(Variant::Null()), 0);
    EXPECT_EQ(SafeCDbl(Variant()), 0);
    EXPECT_EQ(SafeCDbl("1,234.5"), 1234.5);
    EXPECT_EQ(SafeCDbl(" -2.5E1 "), -25);
    EXPECT_EQ(SafeCDbl(true), -1);
    EXPECT_EQ(SafeCDbl(std::numeric_limits<double>::infinity()), 0);

    EXPECT_EQ(SafeCLng(2.5), 2);
    EXPECT_EQ(SafeCLng(3.5), 4);
    EXPECT_EQ(SafeCLng(-2.5), -2);
    EXPECT_EQ(SafeCLng("2.5"), 2);
    EXPECT_EQ(SafeCLng("3000000000"), 0);
    EXPECT_EQ(SafeCLng(2147483647.4), 2147483647);
    EXPECT_EQ(SafeCLng(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(SafeCLng(2147483647.5), 0);  // rounds to 2^31: out of range
    EXPECT_EQ(SafeCLng(int64_t{5000000000}), 0);
    EXPECT_EQ(SafeCLng(Variant::Null()), 0);

    EXPECT_EQ(SafeCByte(256), 0);
    EXPECT_EQ(SafeCByte(-1), 0);
    EXPECT_EQ(SafeCByte(255), 255);
    EXPECT_EQ(SafeCByte(254.5), 254);
    EXPECT_EQ(SafeCByte(-0.4), 0);
    EXPECT_EQ(SafeCByte("12"), 12);

    EXPECT_FALSE(SafeCBool("abc"));
    EXPECT_TRUE(SafeCBool(5));
    EXPECT_FALSE(SafeCBool(0));
    EXPECT_TRUE(SafeCBool("True"));
    EXPECT_TRUE(SafeCBool("true"));
    EXPECT_FALSE(SafeCBool("False"));
    EXPECT_TRUE(SafeCBool("-1"));
    EXPECT_FALSE(SafeCBool("0"));
    EXPECT_FALSE(SafeCBool(Variant::Null()));
    EXPECT_FALSE(SafeCBool(""));
}

TEST(ComProc, RoundCurAbsorbsTheBinaryError)
{
    struct Case {
        double value;
        int16_t digits, mode;
        const char* result;
    };
    const Case cases[] = {
        {1.005, 2, 0, "1.01"}, {1.15, 2, 1, "1.15"}, {0.285, 2, 0, "0.29"},
        {2.5, 0, 0, "3"},      {-2.5, 0, 0, "-3"},   {7.77, 1, 3, "0"},
        {1.21, 1, 2, "1.3"},   {-1.005, 2, 0, "-1.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumText::FromDouble(RoundCur(c.value, c.digits, c.mode)), c.result)
            << c.value << " " << c.digits << " " << c.mode;
    EXPECT_EQ(RoundCur(1e300, 2, 0), 1e300);  // beyond the fixed-point range
}

TEST(ComProc, NumSortKey)
{
    struct Case {
        int16_t width, level;
        const char* table;
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {8, 0, "", "12", "00000012"},
        {8, 0, "", "2F", "00000002F"},
        {8, 0, "", "G2", "99999999G0000002"},
        {8, 0, "", "A10-3", "99999999A0000010-000003"},
        {8, 0, "", "1.5", "000001.5"},
        {8, 0, "", "123456789", "123456789"},
        {8, 0, "", "ABC", "99999999ABC"},
        {8, 0, "", "", "00000000"},
        {2, 0, "", "1a2b3", "01a2b3"},
        {8, 0, "ABC", "B5", "99999991B0000005"},
        {8, 0, "ABC", "b5", "99999991b0000005"},
        {8, 0, "ABC", "Z5", "99999999Z0000005"},
        {8, 2, "", "12B3", "00000012B00000003"},
        {8, 1, "", "12B3", "00000012B3"},
        {8, 0, "", "梁１0", "99999999梁１0000000"},  // full-width digits are text
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNumSortKey(c.text, c.width, c.level, c.table), c.key) << c.text;
    EXPECT_LT(GetNumSortKey("C2", 8, 0, ""), GetNumSortKey("C10", 8, 0, ""));
    EXPECT_LT(GetNumSortKey("10", 8, 0, ""), GetNumSortKey("C1", 8, 0, ""));
}

TEST(ComProc, SortUniqueAndRemove)
{
    List1<int32_t> a{5, 3, 5, 1};
    SortUniqueLng(a);
    EXPECT_EQ(a, (List1<int32_t>{1, 3, 5}));
    EXPECT_EQ(a[0], 0);
    List1<int32_t> one{9};
    SortUniqueLng(one);
    EXPECT_EQ(one, (List1<int32_t>{9}));

    List1<double> d{1.0, 1.4, 1.8, 2.2};
    SortUniqueDbl(d, 0.5);
    EXPECT_EQ(d, (List1<double>{1.0, 1.8}));
    List1<double> e{2.2, 1.0, 1.8, 1.4, 1.0};
    SortUniqueDbl(e, 0);
    EXPECT_EQ(e, (List1<double>{1.0, 1.4, 1.8, 2.2}));

    struct Case {
        List1<int32_t> first, second, result;
    };
    const Case cases[] = {
        {{3, 1, 2}, {2}, {1, 3}},
        {{1, 2}, {3}, {1, 2}},
        {{5, 5}, {5}, {5}},
        {{3, 1}, {}, {1, 3}},
        {{0, 7, 0, 4}, {0}, {0, 4, 7}},
        {{1, 2, 3, 4}, {4, 1}, {2, 3}},
    };
    for (auto c : cases) {
        RemoveLngList(c.first, c.second);
        EXPECT_EQ(c.first, c.result);
    }
}

TEST(ComProc, SplitDecimal)
{
    struct Case {
        const char* text;
        int32_t whole, fraction;
    };
    const Case cases[] = {{"12", 12, 0},  {"1.05", 1, 5}, {"1.5", 1, 5},  {".5", 0, 5},
                          {"-1.5", -1, 5}, {"1.2.3", 1, 2}, {"a.b", 0, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        int32_t w = 99, f = 99;
        SplitDecimal(c.text, w, f);
        EXPECT_EQ(w, c.whole) << c.text;
        EXPECT_EQ(f, c.fraction) << c.text;
    }
}

TEST(ComProc, SwapObject)
{
    int x = 1, y = 2;
    int* a = &x;
    int* b = &y;
    SwapObject(a, b);
    EXPECT_EQ(*a, 2);
    EXPECT_EQ(*b, 1);
}

} // namespace
