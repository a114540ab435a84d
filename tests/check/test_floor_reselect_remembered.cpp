// What the batch re-selection remembers from check to check, told apart by
// number: engine states equal member by member share one, a beam's records
// of the same content share one and are read again once touched, and the
// evaluations of a beam two runs check pass from the one done to the other.
#include <gtest/gtest.h>

#include "calc/HoleEngineMemo.h"
#include "check/FloorReselect_remembered.h"
#include "calc/ProgramCore.h"
#include "data/clsWELKORData.h"
#include "tests/support/SampleProject.h"

namespace {

using FloorReselect::BeamRecords;
using FloorReselect::SharedEvaluations;
using FloorReselect::StateNumbers;

TEST(FloorReselectStates, EqualStatesShareANumberAndAnyMemberTellsThemApart)
{
    StateNumbers numbers;
    modWelkorCalc::State a;
    a.W = 12.5;
    a.gdblCurveStrength[3] = 40;
    const int32_t first = numbers.Of(a);
    EXPECT_EQ(numbers.Of(a), first);

    modWelkorCalc::State negativeZero = a;
    negativeZero.X1 = -0.0;  // equal to 0.0
    EXPECT_EQ(numbers.Of(negativeZero), first);

    const struct {
        const char* what;
        void (*change)(modWelkorCalc::State&);
    } cases[] = {
        {"the load", [](modWelkorCalc::State& s) { s.W = 12.75; }},
        {"a chart capacity", [](modWelkorCalc::State& s) { s.gdblCurveStrength[9] = 1; }},
        {"an end shear", [](modWelkorCalc::State& s) { s.Qk2 = 3; }},
        {"the ring", [](modWelkorCalc::State& s) { s.Ring.Mark = "100J"; }},
        {"the section", [](modWelkorCalc::State& s) { s.In.Center.D = 400; }},
    };
    int32_t next = first + 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modWelkorCalc::State b = a;
        c.change(b);
        EXPECT_EQ(numbers.Of(b), next);
        EXPECT_EQ(numbers.Of(b), next) << "known again";
        ++next;
    }
    numbers.Clear();
    EXPECT_EQ(numbers.Count(), 0u);
    EXPECT_EQ(numbers.Of(a), 0);
}

class FloorReselectBeamRecords : public ::testing::Test {
protected:
    FloorReselectBeamRecords()
    {
        store.prpExamineSys(true);
        GirderRecord beam = SampleProject::Beam(SampleProject::Add(store, SampleProject::Floor("2FL")));
        girId = SampleProject::Add(store, beam);
        for (const double lh : {1000.0, 2000.0, 3000.0}) {
            SleeveRecord s = SampleProject::Opening(beam, 100, lh);
            ids.Add(SampleProject::Add(store, s));
        }
    }

    SleeveRecord Opening(int32_t id) const
    {
        SleeveRecord s;
        store.GetSleeve(id, s, 0);
        return s;
    }

    ProgramCore core;  // the beam's defaults read the project's settings
    clsWELKORData store;
    int32_t girId = 0;
    List1<int32_t> ids;
};

TEST_F(FloorReselectBeamRecords, TheSameContentTheSameNumberReadAgainOnceTouched)
{
    BeamRecords beam;
    beam.Start(girId);
    const std::vector<int32_t> first = beam.Stored(store, ids);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], first[1]) << "other openings, other records";
    EXPECT_EQ(beam.Number(Opening(ids[2])), first[1]);
    EXPECT_TRUE(beam.Record(first[2]) == Opening(ids[3]));

    // Written behind its back, an opening keeps its number until touched.
    SleeveRecord changed = Opening(ids[2]);
    changed.NGCode = 7;
    store.SetSleeve(changed, nullptr, false);
    EXPECT_EQ(beam.Stored(store, ids), first);
    beam.Touched(ids[2]);
    const std::vector<int32_t> second = beam.Stored(store, ids);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_NE(second[1], first[1]);
    EXPECT_EQ(second[2], first[2]);
    EXPECT_TRUE(beam.Record(second[1]) == changed);

    // Back as it was, it gets its first number again.
    store.SetSleeve(SleeveRecord(beam.Record(first[1])), nullptr, false);
    beam.ForgetStored();
    EXPECT_EQ(beam.Stored(store, ids), first);

    // Another order is read anew; an opening the store lacks is -1.
    List1<int32_t> other;
    other.Add(ids[3]);
    other.Add(9999);
    EXPECT_FALSE(beam.SameOrder(other));
    EXPECT_EQ(beam.Stored(store, other), (std::vector<int32_t>{first[2], -1}));
}

TEST_F(FloorReselectBeamRecords, TheBeamAsCheckedByContent)
{
    BeamRecords beam;
    beam.Start(girId);
    GirderRecord g;
    store.GetGirder(girId, g, 0);
    const int32_t plain = beam.GirderNumber(g);
    EXPECT_EQ(beam.GirderNumber(g), plain);
    GirderRecord loaded = g;
    loaded.W1 = 24.3;
    const int32_t other = beam.GirderNumber(loaded);
    EXPECT_NE(other, plain);
    EXPECT_EQ(beam.GirderNumber(g), plain) << "known again";
    EXPECT_EQ(beam.GirderNumber(loaded), other);
}

// A beam's evaluations given by the two runs that check it: each finds what
// the other gave; once both have given, they are let go.
TEST(FloorReselectSharedEvaluations, ABeamsAreReadByTheOtherRunAndLetGoOnceBothGave)
{
    SharedEvaluations shared({7});
    EXPECT_TRUE(shared.Shares(7));
    EXPECT_FALSE(shared.Shares(8));
    EXPECT_TRUE(shared.Of(7).empty());

    HoleEngineMemo first;
    const HoleEngineMemo::Given given = first.GiveAway();
    shared.Give(7, given);
    const std::vector<HoleEngineMemo::Given> seen = shared.Of(7);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].get(), given.get());

    HoleEngineMemo second;
    shared.Give(7, second.GiveAway());
    EXPECT_TRUE(shared.Of(7).empty()) << "both have given";
    HoleEngineMemo again;
    shared.Give(7, again.GiveAway());  // a run evaluated again
    EXPECT_TRUE(shared.Of(7).empty());
}

} // namespace
