// A report's evaluations of like openings: an opening of a beam alike but
// for its names, met with the same engine state, is answered as the one
// before it was (and the engine left as that evaluation left it); a beam
// that differs in anything the evaluation reads, another engine state or a
// record that brings something in asks the engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EvaluateFixture.h"
#include "calc/HoleEngine.h"
#include "calc/ReportEvaluations.h"
#include "calc/modWelkorCalc_state.h"
#include "support/SampleProject.h"

namespace {

struct Asked {
    GirderRecord beam;
    SleeveRecord opening;
    bool first = false;  // of its beam
};

// Each case: how much is remembered, and the openings answered from it.
struct Kept {
    std::size_t capacity;
    int64_t hits;
};

class ReportEvaluationsTest : public EvaluateTest {
protected:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        FloorRecord f;
        store().GetFloor(1, f, 1);
        AddBeam(f.FloorID, "A1", 6000, {1500, 2500});
        AddBeam(f.FloorID, "A2", 6000, {1500, 2500});  // alike but for its name
        AddBeam(f.FloorID, "B", 7000, {1500, 2500});   // a longer span
        AddBeam(f.FloorID, "C", 6000, {1500, 2600});   // a neighbour elsewhere
        engineBefore_ = engine;
    }

    void AddBeam(int32_t floorId, const std::string& name, double span, const std::vector<double>& places)
    {
        SampleProject::BeamOptions o;
        o.name = name;
        o.span = span;
        GirderRecord g = SampleProject::Beam(floorId, o);
        SampleProject::Add(store(), g);
        for (const double lh : places) {
            SleeveRecord s = SampleProject::Opening(g, 150, lh);
            SampleProject::Add(store(), s);
        }
    }

    // Every opening of the beams added, in order, as a report asks them;
    // each beam's first opening starts from the state the test began with.
    std::vector<Asked> Openings()
    {
        std::vector<Asked> all;
        for (int32_t i = 2; i <= store().GetGirderCount(); ++i) {
            const GirderRecord g = Beam(i);
            for (const int32_t id : g.SlvIDs) all.push_back({g, Opening(id), id == g.SlvIDs[1]});
        }
        return all;
    }

    static void ExpectAlike(const modDummy::HoleEvaluation& a, const modDummy::HoleEvaluation& b)
    {
        EXPECT_EQ(a.Code, b.Code);
        EXPECT_EQ(a.Index, b.Index);
        EXPECT_EQ(a.WebRank, b.WebRank);
        EXPECT_EQ(a.HoleDia, b.HoleDia);
        EXPECT_EQ(a.Types, b.Types);
        EXPECT_EQ(a.Codes, b.Codes);
        EXPECT_EQ(a.Codes2, b.Codes2);
        EXPECT_EQ(a.Marks, b.Marks);
        ASSERT_EQ(a.Results.Count(), b.Results.Count());
        for (int32_t k = 1; k <= a.Results.Count(); ++k) {
            const CalcResult& x = a.Results[k];
            const CalcResult& y = b.Results[k];
            EXPECT_EQ(x.Malh, y.Malh) << k;
            EXPECT_EQ(x.Qalh, y.Qalh) << k;
            EXPECT_EQ(x.Muh, y.Muh) << k;
            EXPECT_EQ(x.Mdl, y.Mdl) << k;
            EXPECT_EQ(x.MQRatioL, y.MQRatioL) << k;
            EXPECT_EQ(x.W, y.W) << k;
            EXPECT_EQ(x.RangeText, y.RangeText) << k;
            EXPECT_EQ(x.TraceCount(), y.TraceCount()) << k;
        }
    }

    void AnswersAlike(const Kept& kept);

    modWelkorCalc::State engineBefore_;
};

TEST_F(ReportEvaluationsTest, LikeOpeningsAreAnsweredAsTheEngineAnswersThem)
{
    // Room for all; room for one beam and one answer, so that every beam
    // met anew forgets the one before.
    for (const Kept kept : {Kept{256, 2}, Kept{1, 0}}) {
        SCOPED_TRACE(kept.capacity);
        AnswersAlike(kept);
    }
}

void ReportEvaluationsTest::AnswersAlike(const Kept& kept)
{
    const std::vector<Asked> openings = Openings();
    ASSERT_EQ(openings.size(), 8u);
    const HoleEngine real = HoleEngine::Real();
    std::vector<modDummy::HoleEvaluation> direct(openings.size());
    std::vector<modWelkorCalc::State> states;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        if (openings[i].first) engine = engineBefore_;
        real.EvaluateHole(store(), openings[i].beam, openings[i].opening, direct[i]);
        states.push_back(engine);
    }
    ReportEvaluations memo(kept.capacity);
    const HoleEngine remembered = memo.Over(real);
    for (std::size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE(openings[i].beam.Name + " " + std::to_string(openings[i].opening.HolePos));
        if (openings[i].first) engine = engineBefore_;
        modDummy::HoleEvaluation ev;
        remembered.EvaluateHole(store(), openings[i].beam, openings[i].opening, ev);
        ExpectAlike(ev, direct[i]);
        EXPECT_TRUE(engine == states[i]) << "left as the evaluation leaves it";
    }
    // A2's two openings; B's span and C's neighbour differ.
    EXPECT_EQ(memo.Hits(), kept.hits);
}

TEST_F(ReportEvaluationsTest, AnotherStateOrARecordBringingSomethingAsksTheEngine)
{
    const std::vector<Asked> openings = Openings();
    ReportEvaluations memo;
    const HoleEngine remembered = memo.Over(HoleEngine::Real());
    engine = engineBefore_;
    modDummy::HoleEvaluation first;
    remembered.EvaluateHole(store(), openings[0].beam, openings[0].opening, first);
    // The same opening from the state it left: another state.
    modDummy::HoleEvaluation again;
    remembered.EvaluateHole(store(), openings[0].beam, openings[0].opening, again);
    EXPECT_EQ(memo.Hits(), 0);
    engine = engineBefore_;
    modDummy::HoleEvaluation ranked;
    ranked.WebRank = 2;
    remembered.EvaluateHole(store(), openings[0].beam, openings[0].opening, ranked);
    EXPECT_EQ(memo.Hits(), 0);
    engine = engineBefore_;
    modDummy::HoleEvaluation fresh;
    remembered.EvaluateHole(store(), openings[0].beam, openings[0].opening, fresh);
    EXPECT_EQ(memo.Hits(), 1);
    ExpectAlike(fresh, first);
}

// A question remembered, then asked again with one thing changed: another
// engine state (one the evaluation leaves as it was), or the beam edited
// under the same identifier. The answer and the state after are the engine's
// own from there.
TEST_F(ReportEvaluationsTest, AnotherStateOrABeamEditedUnderItsIdentifierIsAnsweredAfresh)
{
    const struct {
        const char* what;
        void (*change)(modWelkorCalc::State&, GirderRecord&);
    } cases[] = {
        {"the chart's capacities", [](modWelkorCalc::State& e, GirderRecord&) { e.gdblCurveStrength[0] = 12.5; }},
        {"the beam's span", [](modWelkorCalc::State&, GirderRecord& g) { g.Span = 7000; }},
    };
    const HoleEngine real = HoleEngine::Real();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Asked asked = Openings()[0];
        ReportEvaluations memo;
        const HoleEngine remembered = memo.Over(real);
        engine = engineBefore_;
        modDummy::HoleEvaluation first;
        remembered.EvaluateHole(store(), asked.beam, asked.opening, first);

        modWelkorCalc::State start = engineBefore_;
        GirderRecord beam = asked.beam;
        c.change(start, beam);
        engine = start;
        modDummy::HoleEvaluation fresh;
        real.EvaluateHole(store(), beam, asked.opening, fresh);
        const modWelkorCalc::State after = engine;
        engine = start;
        modDummy::HoleEvaluation again;
        remembered.EvaluateHole(store(), beam, asked.opening, again);
        ExpectAlike(again, fresh);
        EXPECT_TRUE(engine == after) << "left as the evaluation leaves it";
    }
}

// A scripted engine answers every question itself.
TEST_F(ReportEvaluationsTest, AScriptedEngineIsLeftAsItIs)
{
    HoleEngine scripted = HoleEngine::Real();
    int calls = 0;
    scripted.EvaluateHole = [&](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                modDummy::HoleEvaluation&) { return ++calls; };
    ReportEvaluations memo;
    const HoleEngine e = memo.Over(scripted);
    const std::vector<Asked> openings = Openings();
    for (int k = 0; k < 2; ++k) {
        engine = engineBefore_;
        modDummy::HoleEvaluation ev;
        e.EvaluateHole(store(), openings[0].beam, openings[0].opening, ev);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(memo.Hits(), 0);
}

} // namespace
