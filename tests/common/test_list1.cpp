#include <gtest/gtest.h>

#include <stdexcept>

#include "common/List1.h"

namespace {

TEST(List1, NumberedFromOneWithSlotZero)
{
    List1<int> l{7, 8, 9};
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1], 7);
    EXPECT_EQ(l[3], 9);
    EXPECT_EQ(l[0], 0);
    EXPECT_THROW(l[4], std::out_of_range);
    EXPECT_THROW(l[-1], std::out_of_range);
    int sum = 0;
    for (int v : l) sum += v;
    EXPECT_EQ(sum, 24);
}

TEST(List1, ResizeKeepsWhatFits)
{
    List1<int> l{1, 2, 3};
    l.Resize(2);
    EXPECT_EQ(l, (List1<int>{1, 2}));
    l.Resize(4);
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l[4], 0);
    l.Clear();
    EXPECT_TRUE(l.Empty());
}

} // namespace
