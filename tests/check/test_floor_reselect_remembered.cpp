// What the batch re-selection remembers from check to check, told apart by
// number: engine states equal member by member share one, a beam's records
// of the same content share one and are read again once touched, the
// evaluations of a beam two runs check pass from the one done to the other,
// and an update of another opening is taken again only for the same
// question.
#include <gtest/gtest.h>

#include "calc/CalcResult.h"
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

// A store kept as the system examines it (a write sorts the beam's
// openings), holding one beam; the beam as added.
GirderRecord BeamIn(clsWELKORData& store)
{
    store.prpExamineSys(true);
    GirderRecord beam = SampleProject::Beam(SampleProject::Add(store, SampleProject::Floor("2FL")));
    SampleProject::Add(store, beam);
    return beam;
}

// The update of another opening taken again: from the same beam and state,
// a record changed where the evaluation does not read it (the forces in
// use) takes the answer the record before it had; a ring of another kind
// (it tells typed forces their family's limits) asks the engine again.
class FloorReselectOthersUpdate : public ::testing::Test {
protected:
    FloorReselectOthersUpdate()
    {
        const GirderRecord beam = BeamIn(store);
        SleeveRecord a = SampleProject::Opening(beam, 150, 1500);
        checked = SampleProject::Add(store, a);
        SleeveRecord b = SampleProject::WithRing(SampleProject::Opening(beam, 150, 3000), 1, "150J");
        other = SampleProject::Add(store, b);
        store.GetGirder(beam.GirID, girder, 0);
        // 150J and 150A; 150A passes only for an opening that carries a ring
        // of its own family. Each candidate brings its own long-term moment.
        engine.EvaluateHole = [this](const clsWELKORData&, const GirderRecord&, const SleeveRecord& s,
                                     modDummy::HoleEvaluation& ev) {
            ++asked;
            ev = modDummy::HoleEvaluation{};
            ev.HoleDia = s.Dia;
            ev.OutsideFlag = true;
            Candidate(ev, 1, "150J", 0, 10);
            Candidate(ev, 5, "150A", s.WelkorKind == 5 ? 0 : 2, 20);
            ev.Index = 1;
            return 2;
        };
    }

    static void Candidate(modDummy::HoleEvaluation& ev, uint8_t kind, const std::string& mark, uint8_t code,
                          double mdl)
    {
        CalcResult r;
        r.Mdl = mdl;
        ev.Types.Add(kind);
        ev.Codes.Add(code);
        ev.Codes2.Add(0);
        ev.Marks.Add(mark);
        ev.Results.Add(r);
        ev.ResultsOut.Add(r);
        ev.ResultsIn.Add(r);
        ev.ERangesOut.Add("");
        ev.ERangesIn.Add("");
        ev.CodesOut.Add(code);
        ev.CodesIn.Add(code);
    }

    SleeveRecord Opening(int32_t id) const
    {
        SleeveRecord s;
        store.GetSleeve(id, s, 0);
        return s;
    }

    // The other opening stored with a change, as a check of it would.
    void Change(void (*change)(SleeveRecord&))
    {
        SleeveRecord s = Opening(other);
        change(s);
        store.SetSleeve(s, nullptr, false);
        remembered.Checking(girder, other);
    }

    ProgramCore core;
    clsWELKORData store;
    GirderRecord girder;
    HoleEngine engine;
    FloorReselect::Pass::Remembered remembered{engine};
    int32_t checked = 0, other = 0, asked = 0;
};

TEST_F(FloorReselectOthersUpdate, TakenAgainWhereTheQuestionIsTheSameAskedAgainWhereNot)
{
    const modWelkorCalc::State start = core.engine;
    remembered.UpdateOthers(store, girder, checked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Opening(other).WelkorName, "150J");
    EXPECT_EQ(Opening(other).MDL, 10);

    Change([](SleeveRecord& s) { s.MDL = 99; });
    core.engine = start;
    remembered.UpdateOthers(store, girder, checked);
    EXPECT_EQ(asked, 1) << "the forces in use are no part of the question";
    EXPECT_EQ(Opening(other).MDL, 10) << "those of its ring's candidate";

    Change([](SleeveRecord& s) { s = SampleProject::WithRing(s, 5, "150A"); });
    core.engine = start;
    remembered.UpdateOthers(store, girder, checked);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Opening(other).WelkorName, "150A");
    EXPECT_EQ(+Opening(other).NGCode, 0) << "150A passes for a ring of its family";
    EXPECT_EQ(Opening(other).MDL, 20);
}

// A run's lead-in through the beam before it wants only the state the
// beam's last check leaves: the updates after a check bring the last other
// opening up to date alone, from the state the check left, and the engine
// ends as that update leaves it; otherwise every other opening in turn.
class FloorReselectLeadIn : public ::testing::Test {
protected:
    FloorReselectLeadIn()
    {
        const GirderRecord beam = BeamIn(store);
        for (const double lh : {1000.0, 2000.0, 3000.0, 4000.0}) {
            SleeveRecord s = SampleProject::Opening(beam, 150, lh);
            ids.push_back(SampleProject::Add(store, s));
        }
        store.GetGirder(beam.GirID, girder, 0);
        // Each answer leaves the opening's place as the engine's load, so
        // each update shows the state it started from.
        engine.EvaluateHole = [this](const clsWELKORData&, const GirderRecord&, const SleeveRecord& s,
                                     modDummy::HoleEvaluation& ev) {
            asked.push_back(s.SlvID);
            startedFrom.push_back(modWelkorCalc::Engine().W);
            modWelkorCalc::Engine().W = s.HolePos;
            ev = modDummy::HoleEvaluation{};
            ev.HoleDia = s.Dia;
            return 0;
        };
    }

    ProgramCore core;
    clsWELKORData store;
    GirderRecord girder;
    HoleEngine engine;
    std::vector<int32_t> ids;
    std::vector<int32_t> asked;
    std::vector<double> startedFrom;
};

TEST_F(FloorReselectLeadIn, BringsTheLastOtherUpToDateAloneFromTheCheckedState)
{
    const struct {
        const char* what;
        bool leadIn;
        std::size_t checked;             // index into ids
        std::vector<std::size_t> asked;  // indices into ids, in turn
    } cases[] = {
        {"every other, the first checked", false, 0, {1, 2, 3}},
        {"every other, the last checked", false, 3, {0, 1, 2}},
        {"lead-in, the first checked", true, 0, {3}},
        {"lead-in, the last checked", true, 3, {2}},
        {"lead-in, one in between checked", true, 1, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FloorReselect::Pass::Remembered fresh{engine};
        fresh.LeadingIn(c.leadIn);
        asked.clear();
        startedFrom.clear();
        core.engine.W = 7.5;  // as the check left it
        fresh.UpdateOthers(store, girder, ids[c.checked]);
        std::vector<int32_t> want;
        for (const std::size_t i : c.asked) want.push_back(ids[i]);
        EXPECT_EQ(asked, want);
        ASSERT_FALSE(startedFrom.empty());
        EXPECT_EQ(startedFrom.front(), 7.5) << "from the state the check left";
        SleeveRecord last;
        store.GetSleeve(want.back(), last, 0);
        EXPECT_EQ(core.engine.W, last.HolePos) << "as the last update left it";
    }
}

} // namespace
