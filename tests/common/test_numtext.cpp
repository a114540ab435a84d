#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "common/NumText.h"

namespace {

struct FormatCase {
    double value;
    const char* text;
};

TEST(NumText, FifteenSignificantDigits)
{
    const FormatCase cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.5, "1.5"},
        {-0.125, "-0.125"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {1.2000000000000002, "1.2"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e300, "1E+300"},
        {2.0 / 3.0, "0.666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumText::FromDouble(c.value), c.text) << c.text;
}

TEST(NumText, WholeNumbersAndRoundingAcrossAPowerOfTen)
{
    const FormatCase cases[] = {
        {-42.0, "-42"},
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        // 16 nines round up to the next power of ten, which may change the form.
        {9999999999999999.0, "1E+16"},
        {999999999999999.9, "1E+15"},
        {99999.99999999999, "100000"},
        {0.00009999999999999999, "0.0001"},
        {0.000009999999999999999, "1E-05"},
        {123.4500000000000001, "123.45"},
        {-0.5, "-0.5"},
        {1e-300, "1E-300"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumText::FromDouble(c.value), c.text) << c.text;

    EXPECT_EQ(NumText::FromSingle(9999999.0f), "9999999");
    EXPECT_EQ(NumText::FromSingle(16777216.0f), "1.677722E+07");
    EXPECT_EQ(NumText::FromSingle(-0.25f), "-0.25");
}

TEST(NumText, WrittenInPlaceOrAppended)
{
    std::string text = "W=";
    NumText::AppendDouble(text, 0.1 + 0.2);
    EXPECT_EQ(text, "W=0.3");
    NumText::AppendDouble(text, -1.5e-7);
    EXPECT_EQ(text, "W=0.3-1.5E-07");

    // The longest forms fit the buffer.
    char buf[NumText::kTextMax];
    for (const double v : {-1.23456789012345e-300, -0.000123456789012345, -123456789012345.0}) {
        char* end = NumText::WriteDouble(buf, v);
        ASSERT_LE(end - buf, NumText::kTextMax);
        EXPECT_EQ(std::string(buf, end), NumText::FromDouble(v));
    }
    EXPECT_EQ(std::string(buf, NumText::WriteDouble(buf, -1.23456789012345e-300)), "-1.23456789012345E-300");
}

TEST(NumText, SevenDigitsForSingles)
{
    EXPECT_EQ(NumText::FromSingle(0.1f), "0.1");
    EXPECT_EQ(NumText::FromSingle(1234567.0f), "1234567");
    EXPECT_EQ(NumText::FromSingle(1.0e7f), "1E+07");
    EXPECT_EQ(NumText::FromSingle(3.14159265f), "3.141593");
}

TEST(NumText, ParseAcceptsTheOriginalsForms)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case good[] = {
        {"1.5", 1.5},     {".5", 0.5},      {"-.5", -0.5},   {"1E+16", 1e16}, {"1,234.5", 1234.5},
        {"  12  ", 12.0}, {"+3", 3.0},      {"1e3", 1000.0}, {"1D2", 100.0},  {"&HFF", 255.0},
        {"&HFFFF", -1.0}, {"&O17", 15.0},   {"5.", 5.0},     {"1E-400", 0.0},
        // The forms files hold: whole numbers of any length, decimals.
        {"0", 0.0}, {"00012", 12.0}, {"-7", -7.0}, {"123456789012345", 123456789012345.0},
        {"-123456789012345", -123456789012345.0}, {"1234567890123456", 1234567890123456.0},
        {"12345678901234567890", 12345678901234567890.0}, {"-1.5e3", -1500.0}, {"6000.4", 6000.4},
        {"-0.000125", -0.000125},
    };
    for (const auto& c : good) {
        const auto v = NumText::Parse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    for (const char* bad : {"", "abc", "1.2.3", "1E", "--1", ",5", "1E+400", ".", "12abc", "&H", "inf", "-inf", "nan",
                            "infinity", "0x10", "0x1p3", "-", "-.", "1-", "1e5.5", "12 3"}) {
        EXPECT_FALSE(NumText::Parse(bad).has_value()) << bad;
    }
}

// Negative zero, in every form a file may hold it, reads as zero.
TEST(NumText, ParseGivesNoNegativeZero)
{
    for (const char* zero : {"-0", "-0.0", "-0e5", "-000", "-.0"}) {
        const auto v = NumText::Parse(zero);
        ASSERT_TRUE(v.has_value()) << zero;
        EXPECT_EQ(*v, 0.0) << zero;
        EXPECT_FALSE(std::signbit(*v)) << zero;
    }
}

// The nearest double to each power: exact from 1 to 1e22.
TEST(NumText, Pow10)
{
    const struct {
        int digits;
        double value;
    } cases[] = {
        {0, 1.0},    {1, 10.0},    {2, 100.0},    {15, 1e15},   {22, 1e22},
        {-1, 0.1},   {-2, 0.01},   {-3, 0.001},   {-15, 1e-15}, {-22, 1e-22},
    };
    for (const auto& c : cases) EXPECT_EQ(NumText::Pow10(c.digits), c.value) << c.digits;
    for (int d : {23, 308, 400, -23, -324, -32768, 32768}) EXPECT_EQ(NumText::Pow10(d), std::pow(10.0, d)) << d;
}

// Decimals of every length up to beyond a double's digits, and places up to
// beyond the exact powers of ten: the correctly rounded value, which the
// standard library's from_chars gives.
TEST(NumText, ParseRoundsEveryDecimalCorrectly)
{
    std::mt19937 rng(20240612);
    const auto digits = [&rng](int n) {
        std::string d;
        for (int i = 0; i < n; ++i) d += static_cast<char>('0' + rng() % 10);
        return d;
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text = rng() % 4 == 0 ? "-" : "";
        text += digits(static_cast<int>(rng() % 18));
        if (rng() % 3 != 0) text += "." + digits(static_cast<int>(rng() % 26));
        double expected = 0.0;
        const auto res = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size()) continue;
        const auto v = NumText::Parse(text);
        ASSERT_TRUE(v.has_value()) << text;
        ASSERT_EQ(*v, expected == 0.0 ? 0.0 : expected) << text;
        if (*v == 0.0) {
            ASSERT_FALSE(std::signbit(*v)) << text;
        }
    }
}

TEST(NumText, ParseLeadingStopsAtTheFirstStranger)
{
    EXPECT_EQ(NumText::ParseLeading("12abc"), 12.0);
    EXPECT_EQ(NumText::ParseLeading("1,234"), 1.0);
    EXPECT_EQ(NumText::ParseLeading(" - 1 . 5 "), -1.5);
    EXPECT_EQ(NumText::ParseLeading("abc"), 0.0);
    EXPECT_EQ(NumText::ParseLeading("2e"), 2.0);
}

TEST(NumText, NormalizeDropsDigitsBeyondFifteen)
{
    EXPECT_EQ(NumText::Normalize15(100.00000000000003), 100.0);
    EXPECT_EQ(NumText::Normalize15(0.1 + 0.2), 0.3);
    EXPECT_EQ(NumText::Normalize15(-(0.1 + 0.2)), -0.3);
    EXPECT_EQ(NumText::Normalize15(999999999999999.9), 1e15);
    EXPECT_EQ(NumText::Normalize15(1.2345e-310), 1.2345e-310);
    // Beyond the largest Double once rounded: the value stays.
    EXPECT_EQ(NumText::Normalize15(1.7976931348623157e308), 1.7976931348623157e308);
    EXPECT_FALSE(std::signbit(NumText::Normalize15(-0.0)));
}

// Qt sets the process locale; a German one must not change a thing.
TEST(NumText, IndependentOfTheProcessLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        // CI makes the locale (scripts/setup.sh); there its absence is a fault.
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true") FAIL() << "de_DE.UTF-8 missing; scripts/setup.sh makes it";
        GTEST_SKIP() << "de_DE.UTF-8 not on this machine";
    }
    EXPECT_EQ(NumText::FromDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumText::Parse("1.5").value_or(0), 1.5);
    EXPECT_EQ(NumText::Parse("1,234.5").value_or(0), 1234.5);
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
