// The room of step lists: cut from large blocks in whole units, room let go
// taken again by the next list of its size, large lists in blocks of their
// own, and what is kept within its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/LargeBlocks.h"
#include "platform/print/PrintPage.h"
#include "platform/print/PrintStepRoom.h"

namespace {

using PrintStepRoom::kFrom;

// Room is taken by size in bytes and given back with that same size, and what is given back must
// be the next room handed out for an equal number of units. Each case leaves its room behind for
// the cases after it.
TEST(PrintStepRoomTest, RoomLetGoServesTheNextListOfItsSizeInWholeUnits)
{
    // Whether the second request should get the address the first let go: 100 kB fills two units
    // of 64 kB both times, so it should.
    struct Case {
        std::size_t first, again;
        bool same;
    };
    // 65 kB and 128 kB both take two units; 192 kB takes three.
    const Case cases[] = {
        {100 << 10, 100 << 10, true},
        {65 << 10, 128 << 10, true},
        {128 << 10, 192 << 10, false},
        {kFrom, kFrom, true},
    };
    for (const Case& c : cases) {
        void* first = PrintStepRoom::Take(c.first);
        std::memset(first, 'a', c.first);
        PrintStepRoom::Give(first, c.first);
        void* again = PrintStepRoom::Take(c.again);
        EXPECT_EQ(again == first, c.same) << c.first << " then " << c.again;
        PrintStepRoom::Give(again, c.again);
    }
}

TEST(PrintStepRoomTest, ListsCutFromOneBlockDoNotOverlap)
{
    constexpr int kLists = 40;  // more than one block holds
    std::vector<unsigned char*> lists;
    for (int i = 0; i < kLists; ++i) {
        auto* at = static_cast<unsigned char*>(PrintStepRoom::Take(kFrom));
        // Fills are 1 to 40, a different byte for each list, and the checks wait until the last
        // fill, so a later list reaching into an earlier one shows up.
        std::memset(at, i + 1, kFrom);
        lists.push_back(at);
    }
    for (int i = 0; i < kLists; ++i) {
        const unsigned char* at = lists[std::size_t(i)];
        EXPECT_TRUE(std::all_of(at, at + kFrom, [&](unsigned char b) { return b == i + 1; })) << i;
    }
    for (unsigned char* at : lists) PrintStepRoom::Give(at, kFrom);
}

TEST(PrintStepRoomTest, AListOverHalfALargePageIsABlockOfItsOwn)
{
    // Blocks kept from earlier tests would add to the count checked below.
    LargeBlocks::ReleaseKeptForTesting();
    // One byte over half is the smallest size that gets its own block.
    const std::size_t bytes = LargeBlocks::kLargePage / 2 + 1;
    void* at = PrintStepRoom::Take(bytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % LargeBlocks::kLargePage, 0u);
    static_cast<char*>(at)[bytes - 1] = 'z';
    PrintStepRoom::Give(at, bytes);
    // The whole large page is kept, not just the bytes asked for.
    EXPECT_EQ(LargeBlocks::KeptForTesting(), LargeBlocks::kLargePage);
    LargeBlocks::ReleaseKeptForTesting();
}

TEST(PrintStepRoomTest, WhatIsKeptStaysWithinItsBound)
{
    const std::size_t bytes = LargeBlocks::kLargePage / 2;  // the largest cut from blocks
    // Four lists more than the bound holds: if it held ten, fourteen would be given back and some
    // must be turned away.
    const std::size_t lists = PrintStepRoom::kKeptAtMost / bytes + 4;
    std::vector<void*> taken;
    for (std::size_t i = 0; i < lists; ++i) taken.push_back(PrintStepRoom::Take(bytes));
    for (void* at : taken) PrintStepRoom::Give(at, bytes);
    EXPECT_LE(PrintStepRoom::KeptForTesting(), PrintStepRoom::kKeptAtMost);
    // Less than this would mean room was refused while another list still fitted.
    EXPECT_GE(PrintStepRoom::KeptForTesting(), PrintStepRoom::kKeptAtMost - bytes);
}

TEST(PrintStepRoomTest, StepsGrowingIntoTheRoomKeepEveryStep)
{
    // Steps enough to fill about three times kFrom. With nothing reserved, the list moves its
    // steps to larger room several times on the way.
    const int n = int(3 * kFrom / sizeof(PrintOps::Op));
    PrintOps::Steps steps;
    for (int i = 0; i < n; ++i) {
        PrintOps::Text t;
        t.text = QString::number(i);
        steps.emplace_back(std::move(t));
    }
    ASSERT_EQ(steps.size(), std::size_t(n));
    for (const int i : {0, 1, n / 2, n - 1}) EXPECT_EQ(std::get<PrintOps::Text>(steps[std::size_t(i)]).text, QString::number(i));
    PrintOps::Steps copy = steps;
    // Clearing alone keeps the capacity; shrinking asks for the room to be let go, and the copy
    // must not depend on it.
    steps.clear();
    steps.shrink_to_fit();
    EXPECT_EQ(std::get<PrintOps::Text>(copy.back()).text, QString::number(n - 1));
}

} // namespace
