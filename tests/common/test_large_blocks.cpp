// Large blocks: lists that reach them keep their items, blocks let go are
// taken again, cut to what is asked, and what is kept stays within bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/LargeBlocks.h"
#include "common/List1.h"

namespace {

using LargeBlocks::kLargePage;

bool OnLargePage(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % kLargePage == 0; }

class LargeBlocksTest : public ::testing::Test {
protected:
    void SetUp() override { LargeBlocks::ReleaseKeptForTesting(); }
    void TearDown() override { LargeBlocks::ReleaseKeptForTesting(); }
};

TEST_F(LargeBlocksTest, AListGrowingIntoLargeBlocksKeepsItsItems)
{
    const int32_t n = static_cast<int32_t>(3 * LargeBlocks::kFrom / sizeof(std::string));
    List1<std::string> list;
    for (int32_t i = 1; i <= n; ++i) list.Add(std::to_string(i) + std::string(20, 'x'));  // past the short form
    ASSERT_EQ(list.Count(), n);
    // Slot 0 opens the block, at a large-page boundary.
    EXPECT_TRUE(OnLargePage(list.begin() - 1));
    for (int32_t i : {1, 2, n / 2, n}) EXPECT_EQ(list[i], std::to_string(i) + std::string(20, 'x'));
    List1<std::string> copy = list;
    EXPECT_EQ(copy, list);
    copy.Resize(3);
    EXPECT_EQ(copy, (List1<std::string>{list[1], list[2], list[3]}));
}

TEST_F(LargeBlocksTest, SizesAreWholeLargePages)
{
    EXPECT_EQ(LargeBlocks::MappedSize(1), kLargePage);
    EXPECT_EQ(LargeBlocks::MappedSize(kLargePage), kLargePage);
    EXPECT_EQ(LargeBlocks::MappedSize(kLargePage + 1), 2 * kLargePage);
}

TEST_F(LargeBlocksTest, ABlockLetGoIsTakenAgainCutToTheSizeAsked)
{
    const LargeBlocks::Block first = LargeBlocks::Take(3 * kLargePage);
    ASSERT_TRUE(OnLargePage(first.data));
    ASSERT_EQ(first.mapped, 3 * kLargePage);
    static_cast<char*>(first.data)[first.mapped - 1] = 'z';  // all of it is writable
    LargeBlocks::Give(first);
    EXPECT_EQ(LargeBlocks::KeptForTesting(), 3 * kLargePage);

    const LargeBlocks::Block again = LargeBlocks::Take(kLargePage + 1);
    EXPECT_EQ(again.data, first.data);
    EXPECT_EQ(again.mapped, 2 * kLargePage);
    EXPECT_EQ(LargeBlocks::KeptForTesting(), 0U);
    // Nothing kept fits a larger block: a fresh one.
    const LargeBlocks::Block larger = LargeBlocks::Take(4 * kLargePage);
    EXPECT_NE(larger.data, again.data);
    LargeBlocks::Give(again);
    LargeBlocks::Give(larger);
    EXPECT_EQ(LargeBlocks::KeptForTesting(), 6 * kLargePage);
}

TEST_F(LargeBlocksTest, WhatIsKeptStaysWithinItsBounds)
{
    // Blocks of 10 MB: the bound in bytes decides.
    std::vector<LargeBlocks::Block> large;
    for (int i = 0; i < 8; ++i) large.push_back(LargeBlocks::Take(5 * kLargePage));
    for (const LargeBlocks::Block& b : large) LargeBlocks::Give(b);
    EXPECT_LE(LargeBlocks::KeptForTesting(), LargeBlocks::kKeptAtMost);
    EXPECT_GT(LargeBlocks::KeptForTesting(), LargeBlocks::kKeptAtMost - 5 * kLargePage);
    LargeBlocks::ReleaseKeptForTesting();
    // More small blocks than are kept: the bound in blocks decides.
    std::vector<LargeBlocks::Block> blocks;
    for (std::size_t i = 0; i < LargeBlocks::kKeptBlocks + 3; ++i) blocks.push_back(LargeBlocks::Take(kLargePage));
    for (const LargeBlocks::Block& b : blocks) LargeBlocks::Give(b);
    EXPECT_EQ(LargeBlocks::KeptForTesting(), LargeBlocks::kKeptBlocks * kLargePage);
}

} // namespace
