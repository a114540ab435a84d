#include <gtest/gtest.h>

#include "common/zQJSortProc.h"

namespace {

zQJSortProc::Lists WithDblKeys(std::initializer_list<double> keys)
{
    zQJSortProc::Lists l;
    int32_t i = 0;
    for (double k : keys) {
        l.glngSortIndex.Add(++i);
        l.gdblSortKey.Add(k);
    }
    return l;
}

TEST(SortProc, SortDblKeyCarriesTheIndex)
{
    auto l = WithDblKeys({30, 10, 20});
    zQJSortProc::SortDblKey(l, 0);
    EXPECT_EQ(l.glngSortIndex, (List1<int32_t>{2, 3, 1}));
    EXPECT_EQ(l.gdblSortKey, (List1<double>{10, 20, 30}));
    zQJSortProc::SortDblKey(l, 1);
    EXPECT_EQ(l.glngSortIndex, (List1<int32_t>{1, 3, 2}));
}

TEST(SortProc, KeysEqualToFifteenDigitsDoNotMove)
{
    // Without normalisation the second key is the larger and would be moved.
    auto l = WithDblKeys({100.00000000000003, 100});
    zQJSortProc::SortDblKey(l, 0);
    EXPECT_EQ(l.glngSortIndex, (List1<int32_t>{1, 2}));
    EXPECT_EQ(l.gdblSortKey[1], 100);
}

TEST(SortProc, OrderOfEqualKeysIsTheShellSorts)
{
    // Hand trace: gap 2 swaps slots 1 and 3 (5 > 1); gap 1 moves nothing, so
    // the two 1s end in the order 3, 2.
    auto l = WithDblKeys({5, 1, 1, 5});
    zQJSortProc::SortDblKey(l, 0);
    EXPECT_EQ(l.glngSortIndex, (List1<int32_t>{3, 2, 1, 4}));
}

TEST(SortProc, SortStrKeyByCodeUnits)
{
    zQJSortProc::Lists l;
    for (const char* s : {"a", "B", "梁", "A"}) {
        l.glngSortIndex.Add(l.glngSortIndex.Count() + 1);
        l.gstrSortKey.Add(s);
    }
    zQJSortProc::SortStrKey(l, 0);
    EXPECT_EQ(l.glngSortIndex, (List1<int32_t>{4, 2, 1, 3}));
    zQJSortProc::Lists one;
    one.glngSortIndex.Add(1);
    one.gstrSortKey.Add("x");
    zQJSortProc::SortStrKey(one, 0);
    EXPECT_EQ(one.glngSortIndex, (List1<int32_t>{1}));
}

} // namespace
