#include <gtest/gtest.h>

#include <climits>

#include "common/clsIndexMan_ID.h"

namespace {

std::vector<int32_t> Order(const clsIndexMan_ID& r)
{
    std::vector<int32_t> out;
    for (int32_t p = 1; p <= r.Count(); ++p) out.push_back(r.OrderAt(p));
    return out;
}

TEST(IndexMan, AutomaticIdentifiersAndIndexes)
{
    clsIndexMan_ID r;
    EXPECT_EQ(r.RegisterID(), 1);
    EXPECT_EQ(r.RegisterID(), 2);
    EXPECT_EQ(r.GetIndex(2), 2);
    EXPECT_EQ(r.GetID(1), 1);
    EXPECT_EQ(r.GetID(0), r.InvalidIndex());
    EXPECT_EQ(r.GetID(r.Index_Max() + 1), 0);
    EXPECT_EQ(r.GetIndex(99), 0);

    r.UnRegisterID(1);
    EXPECT_EQ(r.GetID(1), 0);
    r.UnRegisterID(1);  // not registered: nothing changes
    EXPECT_EQ(r.Count(), 1);
    EXPECT_EQ(r.RegisterID(), 3);  // never handed out twice
    EXPECT_EQ(r.GetIndex(3), 3);
}

TEST(IndexMan, SortedRegistration)
{
    clsIndexMan_ID r;
    EXPECT_EQ(r.RegisterID(10, 5), 10);
    EXPECT_EQ(r.RegisterID(7, 6), 7);
    EXPECT_EQ(Order(r), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(r.GetIndex(7), 6);
    EXPECT_EQ(r.RegisterID(7, 6), 7);  // already there: no change
    EXPECT_EQ(r.Count(), 2);
    EXPECT_EQ(r.RegisterID(8, 200), 8);  // grows beyond the first 100 slots
    EXPECT_EQ(Order(r), (std::vector<int32_t>{6, 200, 5}));
    EXPECT_EQ(r.GetIndex(8), 200);
    EXPECT_EQ(r.Index_Max(), 200);
}

TEST(IndexMan, UnsortedUntilSorted)
{
    clsIndexMan_ID r;
    r.AddSortFlag(false);
    r.RegisterID(10, 1);
    r.RegisterID(3, 2);
    EXPECT_EQ(Order(r), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(r.GetIndex(3), 2);  // found by scanning
    r.AddSortFlag(true);
    EXPECT_EQ(Order(r), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(r.GetIndex(10), 1);
}

TEST(IndexMan, IndexInUseIsRefused)
{
    clsIndexMan_ID r;
    r.RegisterID(5, 3);
    EXPECT_EQ(r.RegisterID(6, 3), r.InvalidIndex());
    EXPECT_EQ(r.RegisterID(6, 0), r.InvalidIndex());
    EXPECT_EQ(r.GetID(3), 5);
    EXPECT_EQ(r.Count(), 1);
}

TEST(IndexMan, ClearKeepsMaximaWhenAsked)
{
    clsIndexMan_ID r;
    r.RegisterID();
    r.RegisterID();
    r.Clear(false, false);
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(r.ID_Max(), 2);
    EXPECT_EQ(r.RegisterID(), 3);
    EXPECT_EQ(r.GetIndex(3), 3);
    r.Clear();
    EXPECT_EQ(r.ID_Max(), 0);
    EXPECT_EQ(r.RegisterID(), 1);
}

TEST(IndexMan, LowestFreeIdentifierAtTheLimit)
{
    clsIndexMan_ID r;
    r.RegisterID(1, 1);
    r.RegisterID(2, 2);
    r.RegisterID(4, 3);
    r.MaxCountReplace(INT32_MAX, -1);
    EXPECT_EQ(r.RegisterID(), 3);
    EXPECT_EQ(Order(r), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(r.GetIndex(3), 4);
}

TEST(InertRegistries, AnswerZero)
{
    clsIDMan_Text t;
    t.InvalidID(5);
    EXPECT_EQ(t.InvalidID(), 0);
    EXPECT_EQ(t.RegisterID("a", 3, true), 0);
    EXPECT_EQ(t.GetID("a"), 0);
    clsGroupIndex_Text g;
    List1<int32_t> a{1}, b{2};
    EXPECT_EQ(g.GetAllInfoList(1, a, b), 0);
    EXPECT_EQ(a, (List1<int32_t>{1}));
    EXPECT_EQ(zKTSearch().Execute(1, "x", 2.0), 0);
}

} // namespace
