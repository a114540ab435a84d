// The index by identifier against a walk of its list from the front, through
// growth past the room it was built with, removals that close gaps in runs
// of colliding identifiers, repeated identifiers and the extreme values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/List1.h"
#include "data/IdIndex.h"

namespace {

struct Rec {
    int32_t id = 0;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

int32_t Walk(const List1<Rec>& list, int32_t id)
{
    for (int32_t k = 1; k <= list.Count(); ++k)
        if (list[k].id == id) return k;
    return 0;
}

void ExpectAgrees(const IdIndex<Rec>& index, const List1<Rec>& list, const std::vector<int32_t>& ids)
{
    for (int32_t id : ids) ASSERT_EQ(index.Find(id), Walk(list, id)) << "identifier " << id;
}

// Removes the record at `at` as the store does: the list first, then the index.
void Remove(IdIndex<Rec>& index, List1<Rec>& list, int32_t at)
{
    const int32_t id = list[at].id;
    List1<Rec> rest;
    for (int32_t k = 1; k <= list.Count(); ++k)
        if (k != at) rest.Add(list[k]);
    list = rest;
    index.Removed(list, at, id);
}

// Identifiers with repeats, the extremes, 0 and negatives; many share a
// home slot in a table of a few hundred.
std::vector<int32_t> Identifiers(int n)
{
    std::vector<int32_t> ids = {0, -1, kMin, kMax, 1, 1, kMax, 0};
    uint32_t x = 12345;
    while (static_cast<int>(ids.size()) < n) {
        x = x * 1103515245U + 12345U;
        ids.push_back(static_cast<int32_t>(x % 400) - 50);  // repeats often
    }
    return ids;
}

std::vector<int32_t> Probes(const std::vector<int32_t>& ids)
{
    std::vector<int32_t> probes = ids;
    for (int32_t id : {2, 1000, -1000, kMin + 1, kMax - 1}) probes.push_back(id);
    return probes;
}

TEST(IdIndex, AddsPastTheRoomItWasBuiltWithFindTheFirstRecord)
{
    const std::vector<int32_t> ids = Identifiers(600);
    List1<Rec> list;
    list.Add(Rec{ids[0]});
    IdIndex<Rec> index(&Rec::id);
    index.Rebuild(list);  // room for one record
    for (std::size_t i = 1; i < ids.size(); ++i) {
        list.Add(Rec{ids[i]});
        index.Added(list);
        if (i % 50 == 0 || i < 20) ExpectAgrees(index, list, Probes(ids));
    }
    ExpectAgrees(index, list, Probes(ids));
}

TEST(IdIndex, AnIndexNeverBuiltTakesAdds)
{
    List1<Rec> list;
    IdIndex<Rec> index(&Rec::id);
    EXPECT_EQ(index.Find(0), 0);
    for (int32_t id : {kMin, 0, kMax, 0}) {
        list.Add(Rec{id});
        index.Added(list);
    }
    ExpectAgrees(index, list, {kMin, 0, kMax, 1});
}

// Removals from the front, the back and the middle, in turn, until the list
// is empty: every identifier is looked up after each.
TEST(IdIndex, RemovalsKeepEveryLookupRight)
{
    const std::vector<int32_t> ids = Identifiers(300);
    List1<Rec> list;
    for (int32_t id : ids) list.Add(Rec{id});
    IdIndex<Rec> index(&Rec::id);
    index.Rebuild(list);
    const std::vector<int32_t> probes = Probes(ids);
    ExpectAgrees(index, list, probes);
    for (int turn = 0; list.Count() > 0; ++turn) {
        const int32_t at = turn % 3 == 0 ? 1 : turn % 3 == 1 ? list.Count() : (list.Count() + 1) / 2;
        SCOPED_TRACE("turn " + std::to_string(turn) + ", index " + std::to_string(at));
        Remove(index, list, at);
        ExpectAgrees(index, list, probes);
    }
}

// Distinct identifiers, half of them removed and others added in their
// place: slots freed in the middle of runs are taken again.
TEST(IdIndex, RemovalsThenAddsOfDistinctIdentifiers)
{
    List1<Rec> list;
    for (int32_t id = 1; id <= 500; ++id) list.Add(Rec{id * 7919});
    IdIndex<Rec> index(&Rec::id);
    index.Rebuild(list);
    for (int32_t at = 1; at <= list.Count(); ++at) Remove(index, list, at);  // every other one
    for (int32_t id = 501; id <= 900; ++id) {
        list.Add(Rec{id * 7919});
        index.Added(list);
    }
    std::vector<int32_t> probes;
    for (int32_t id = 0; id <= 901; ++id) probes.push_back(id * 7919);
    ExpectAgrees(index, list, probes);
}

TEST(IdIndex, RebuiltForAShorterOrEmptyList)
{
    List1<Rec> list;
    for (int32_t id = 1; id <= 100; ++id) list.Add(Rec{id});
    IdIndex<Rec> index(&Rec::id);
    index.Rebuild(list);
    List1<Rec> shorter{Rec{50}, Rec{7}, Rec{50}};
    index.Rebuild(shorter);
    ExpectAgrees(index, shorter, {1, 7, 50, 100});
    EXPECT_EQ(index.Find(50), 1);
    index.Rebuild(List1<Rec>());
    EXPECT_EQ(index.Find(7), 0);
}

} // namespace
