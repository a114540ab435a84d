#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/Fault.h"
#include "common/modNale.h"
#include "common/zQJWordOpe.h"

namespace {

TEST(Nale, SplitStr)
{
    std::vector<std::string> parts;
    EXPECT_EQ(modNale::SplitStr("", "*", parts), 0);
    EXPECT_EQ(parts, (std::vector<std::string>{""}));
    EXPECT_EQ(modNale::SplitStr("400*200*8*13", "*", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"400", "200", "8", "13"}));
    EXPECT_EQ(modNale::SplitStr("1200～3400", "～", parts), 1);
    EXPECT_EQ(parts, (std::vector<std::string>{"1200", "3400"}));
    EXPECT_EQ(modNale::SplitStr("1～2 or 3～", " OR ", parts), 1);
    EXPECT_EQ(parts, (std::vector<std::string>{"1～2", "3～"}));
    EXPECT_EQ(modNale::SplitStr("a,,b,", ",", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(modNale::SplitStr("abc", "", parts), 0);
}

TEST(Nale, SegmentWrappers)
{
    EXPECT_EQ(modNale::LineAngle({0, 0, 0, 5}), 90);
    EXPECT_EQ(modNale::LineLength({0, 0, 3, 4}), 5);
    EXPECT_EQ(modNale::LineLength({-1e200, 0, 1e200, 0}), 0);  // fault answers 0
    EXPECT_EQ(modNale::LineMidPoint({0, 0, 2, 4}), (PointRecord{1, 2}));
    EXPECT_EQ(modNale::GetPointOnLine({1, 1}, {1, 10}, 3), (PointRecord{1, 4}));
    EXPECT_EQ(modNale::GetPointOnLine({1, 1}, {10, 1}, -2), (PointRecord{-1, 1}));
    const PointRecord p = modNale::GetPointOnLine({0, 0}, {3, 4}, 10);
    EXPECT_NEAR(p.X, 6, 1e-9);
    EXPECT_NEAR(p.Y, 8, 1e-9);
}

TEST(Nale, QuickSortDbl)
{
    List1<double> small{3, 1, 2};
    modNale::QuickSortDbl(small);
    EXPECT_EQ(small, (List1<double>{1, 2, 3}) ) << "items";
    EXPECT_EQ(small[0], -1.79769313486231E+308);

    List1<double> none;
    modNale::QuickSortDbl(none);
    EXPECT_EQ(none[0], -1.79769313486231E+308);

    List1<double> desc(1000);
    for (int32_t i = 1; i <= 1000; ++i) desc[i] = 1000 - i;
    modNale::QuickSortDbl(desc);
    for (int32_t i = 1; i <= 1000; ++i) ASSERT_EQ(desc[i], i - 1);
    EXPECT_EQ(desc[0], -1.79769313486231E+308);

    List1<double> same(1000);
    for (double& v : same) v = 7.5;
    modNale::QuickSortDbl(same);
    for (double v : same) ASSERT_EQ(v, 7.5);

    // A scrambled list with duplicates and negatives, against a hand check
    // that every neighbour is in order and the multiset is unchanged.
    List1<double> mixed(257);
    double sum = 0;
    for (int32_t i = 1; i <= 257; ++i) {
        mixed[i] = static_cast<double>((i * 7919) % 101) - 50.0;
        sum += mixed[i];
    }
    modNale::QuickSortDbl(mixed);
    double after = 0;
    for (int32_t i = 1; i <= 257; ++i) {
        after += mixed[i];
        if (i > 1) {
            ASSERT_LE(mixed[i - 1], mixed[i]);
        }
    }
    EXPECT_EQ(after, sum);
}

TEST(Nale, Counters)
{
    int32_t n = 0;
    List1<int32_t> list;
    modNale::AddLngItem(n, list, 42);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(list, (List1<int32_t>{42}));
    modNale::AddLngItem(n, list, 7);
    EXPECT_EQ(list, (List1<int32_t>{42, 7}));
    int32_t top = std::numeric_limits<int32_t>::max();
    EXPECT_THROW(modNale::IncLng(top), ArithmeticFault);
}

TEST(Nale, KillAndCopyFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / "welkor_nale_test";
    std::filesystem::create_directories(dir);
    const std::string a = (dir / "a.dat").string();
    const std::string b = (dir / "b.dat").string();
    std::ofstream(a) << "one";
    std::ofstream(b) << "older and longer";
    EXPECT_TRUE(modNale::CopyFileSafe(a, b));
    std::ifstream in(b);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "one");
    modNale::KillFile(a);
    EXPECT_FALSE(std::filesystem::exists(a));
    modNale::KillFile(a);  // missing: ignored
    EXPECT_FALSE(modNale::CopyFileSafe(a, b));
    std::filesystem::remove_all(dir);
}

TEST(WordOpe, SignedHalves)
{
    EXPECT_EQ(zQJWordOpe::LoWord(65535), -1);
    EXPECT_EQ(zQJWordOpe::HiWord(-65536), -1);
    EXPECT_EQ(zQJWordOpe::HiWord(131072), 2);
    EXPECT_EQ(zQJWordOpe::LoWord(32767), 32767);
    EXPECT_EQ(zQJWordOpe::HiWord(0x7FFF0000), 32767);
}

} // namespace
