// The step lists handed on from pages done with them to pages about to be
// recorded: a list comes back empty, with its room, on any thread, and a
// page asking for more room than a spare list has gets it.
#include <gtest/gtest.h>

#include <thread>

#include "platform/print/PrintSteps.h"

namespace {

PrintOps::Text Step(const char* text)
{
    PrintOps::Text t;
    t.text = QString::fromUtf8(text);
    return t;
}

TEST(PrintStepsTest, AListGivenBackOnAnotherThreadIsTakenAgainEmptyWithItsRoom)
{
    PrintSteps::Steps steps = PrintSteps::Take(300);
    ASSERT_GE(steps.capacity(), 300u);
    for (int i = 0; i < 250; ++i) steps.push_back(Step("梁"));
    const PrintOps::Op* room = steps.data();
    std::thread([&] { PrintSteps::Give(std::move(steps)); }).join();
    EXPECT_TRUE(steps.empty());

    const PrintSteps::Steps again = PrintSteps::Take(200);
    EXPECT_EQ(again.data(), room);
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 300u);
}

TEST(PrintStepsTest, APageAskingForMoreRoomThanASpareListHasGetsIt)
{
    PrintSteps::Steps small = PrintSteps::Take(4);
    small.push_back(Step("孔"));
    PrintSteps::Give(std::move(small));
    const PrintSteps::Steps big = PrintSteps::Take(5000);
    EXPECT_TRUE(big.empty());
    EXPECT_GE(big.capacity(), 5000u);
}

} // namespace
