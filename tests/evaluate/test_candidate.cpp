// The candidate of an opening's chosen ring among the candidates of its
// evaluation: the first of the ring's type, and for type 7 (several models,
// one candidate each) the one of the ring's own model.
#include <gtest/gtest.h>

#include "calc/modDummy.h"

namespace {

modDummy::HoleEvaluation Candidates()
{
    modDummy::HoleEvaluation ev;
    const struct {
        uint8_t type;
        const char* mark;
    } list[] = {{1, "450J"}, {2, "450C"}, {7, "450T1"}, {1, "450J2"}, {7, "450T2"}};
    for (const auto& c : list) {
        ev.Types.Add(c.type);
        ev.Marks.Add(c.mark);
    }
    return ev;
}

TEST(CandidateOfRing, TakesTheRingsOwnCandidate)
{
    const struct {
        int32_t kind;
        const char* mark;
        int32_t count;
        int32_t expected;
    } cases[] = {
        {1, "450J2", 5, 1},   // types 1 to 6: the first of the type, whatever the mark
        {2, "450C", 5, 2},
        {7, "450T2", 5, 5},   // type 7: its own model, not the first type-7 candidate
        {7, "450T1", 5, 3},
        {7, "450T9", 5, 0},   // a model no longer among the candidates
        {7, "450T2", 4, 0},   // beyond the count given
        {3, "450S", 5, 0},
        {0, "", 5, 0},        // no ring
        {1, "450J", 0, 0},
    };
    const modDummy::HoleEvaluation ev = Candidates();
    for (const auto& c : cases) {
        SleeveRecord s;
        s.WelkorKind = c.kind;
        s.WelkorName = c.mark;
        EXPECT_EQ(modDummy::CandidateOfRing(ev, c.count, s), c.expected) << c.kind << " " << c.mark << " " << c.count;
    }
}

} // namespace
