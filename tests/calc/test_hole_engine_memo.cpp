// An evaluation answered from memory only when everything it reads is as it
// was, and then with the engine's state left as the evaluation left it; the
// values of the opening a ring's check had last are read by no evaluation.
#include <gtest/gtest.h>

#include <functional>

#include "calc/HoleEngineMemo.h"
#include "calc/ProgramCore.h"
#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/clsWELKORData.h"
#include "data/SleeveRecord.h"
#include "data/modMain_catalogue.h"
#include "support/SampleProject.h"

namespace {

class HoleEngineMemoTest : public ::testing::Test {
public:
    HoleEngineMemoTest()
    {
        inner.EvaluateHole = [this](const clsWELKORData&, const GirderRecord& g, const SleeveRecord& s,
                                    modDummy::HoleEvaluation& ev) {
            ++calls;
            // The answer reads the beam, the opening and the state before it.
            ev.Code = static_cast<uint8_t>(calls);
            ev.HoleDia = s.Dia + g.Span + state.W;
            state.W += 1.0;
            state.gdblCurveStrength[9] = s.HolePos;
            return calls;
        };
        girder.GirID = 1;
        girder.Span = 6000;
        sleeve.SlvID = 7;
        sleeve.Dia = 150;
        sleeve.HolePos = 1500;
    }

    int32_t Evaluate(const HoleEngine& e, modDummy::HoleEvaluation& ev)
    {
        return e.EvaluateHole(store, girder, sleeve, ev);
    }

    clsWELKORData store;
    modWelkorCalc::State state;
    modWelkorCalc::ScopedState installed{state};
    HoleEngine inner;
    int calls = 0;
    GirderRecord girder;
    SleeveRecord sleeve;
};

TEST_F(HoleEngineMemoTest, TheSameQuestionFromTheSameStateIsAnsweredAgain)
{
    HoleEngineMemo memo;
    const HoleEngine e = memo.Over(inner);
    const modWelkorCalc::State start = state;
    modDummy::HoleEvaluation first, again;
    EXPECT_EQ(Evaluate(e, first), 1);
    const modWelkorCalc::State after = state;
    state = start;
    sleeve.MDL = 99;  // the forces in use are no input: the typed ones are
    sleeve.WelkorName = "150J";
    EXPECT_EQ(Evaluate(e, again), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(memo.Hits(), 1);
    EXPECT_EQ(again.Code, first.Code);
    EXPECT_EQ(again.HoleDia, first.HoleDia);
    EXPECT_TRUE(state == after) << "left as the evaluation left it";
}

TEST_F(HoleEngineMemoTest, AnythingTheEvaluationReadsAsksTheEngineAgain)
{
    const struct {
        const char* what;
        std::function<void(HoleEngineMemoTest&)> change;
    } cases[] = {
        {"the engine's state", [](HoleEngineMemoTest& t) { t.state.W += 0.5; }},
        {"the beam", [](HoleEngineMemoTest& t) { t.girder.Lp = 350; }},
        {"the diameter", [](HoleEngineMemoTest& t) { t.sleeve.Dia = 200; }},
        {"the position", [](HoleEngineMemoTest& t) { t.sleeve.HolePos = 1600; }},
        {"the eccentricity", [](HoleEngineMemoTest& t) { t.sleeve.Henshin = 250; }},
        {"a typed force", [](HoleEngineMemoTest& t) { t.sleeve.QDU2Manual = 12; }},
        {"another opening", [](HoleEngineMemoTest& t) { t.sleeve.SlvID = 8; }},
        {"the ring's kind", [](HoleEngineMemoTest& t) { t.sleeve.WelkorKind = 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HoleEngineMemo memo;
        const HoleEngine e = memo.Over(inner);
        const modWelkorCalc::State start = state;
        const GirderRecord g = girder;
        const SleeveRecord s = sleeve;
        modDummy::HoleEvaluation ev;
        calls = 0;
        Evaluate(e, ev);
        state = start;
        c.change(*this);
        Evaluate(e, ev);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(memo.Hits(), 0);
        state = start;
        girder = g;
        sleeve = s;
    }
}

// A record that brings web ranks asks again: the engine hands them on.
TEST_F(HoleEngineMemoTest, WebRanksBroughtByTheRecordCount)
{
    HoleEngineMemo memo;
    const HoleEngine e = memo.Over(inner);
    const modWelkorCalc::State start = state;
    modDummy::HoleEvaluation fresh, ranked;
    Evaluate(e, fresh);
    state = start;
    ranked.WebRank = 2;
    Evaluate(e, ranked);
    EXPECT_EQ(calls, 2);
}

TEST_F(HoleEngineMemoTest, TheOldestAnswerGivesWayWhenFull)
{
    HoleEngineMemo memo(2);
    const HoleEngine e = memo.Over(inner);
    const modWelkorCalc::State start = state;
    modDummy::HoleEvaluation ev;
    for (int32_t id : {1, 2, 3, 1}) {
        state = start;
        sleeve.SlvID = id;
        Evaluate(e, ev);
    }
    EXPECT_EQ(calls, 4) << "the first was dropped for the third";
    state = start;
    sleeve.SlvID = 3;
    Evaluate(e, ev);
    EXPECT_EQ(calls, 4);
}

// The place and the design forces a ring's check left are cleared before the
// question: states that differ only there get the same answer.
TEST_F(HoleEngineMemoTest, TheLastCheckedOpeningsValuesAreNoInput)
{
    HoleEngineMemo memo;
    const HoleEngine e = memo.Over(inner);
    const modWelkorCalc::State start = state;
    modDummy::HoleEvaluation first, again;
    Evaluate(e, first);
    const modWelkorCalc::State after = state;
    state = start;
    state.Lh = 2500;
    state.Lh_Real2 = 3500;
    state.Mdlh = 12;
    state.MduRight2 = 7;
    Evaluate(e, again);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(state == after);
}

// Answers as HoleEngine::Evaluate gives them: normalised to the count, an
// opening beyond its beam marked, remembered apart from the raw ones and
// shared rather than copied.
TEST_F(HoleEngineMemoTest, SharedAnswersAreTheEnginesNormalisedAndKeptApart)
{
    inner.EvaluateHole = [this](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                modDummy::HoleEvaluation& ev) {
        ++calls;
        ev.Codes.Add(0);
        ev.Codes.Add(0);
        ev.Codes.Add(0);  // one more than the count answered
        ev.Index = 5;     // beyond the count: none
        state.W += 1.0;
        return 2;
    };
    HoleEngineMemo memo;
    const HoleEngine e = memo.Over(inner);
    const modWelkorCalc::State start = state;
    sleeve.HolePos = 6500;  // beyond the span of 6000
    modDummy::HoleEvaluation raw;
    EXPECT_EQ(Evaluate(e, raw), 2);
    EXPECT_EQ(raw.Codes.Count(), 3) << "the raw answer as the engine gave it";

    state = start;
    const HoleEngineMemo::Answer a = memo.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 2) << "a raw answer is not a normalised one";
    const modWelkorCalc::State after = state;
    state = start;
    const HoleEngineMemo::Answer b = memo.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(state == after);
    ASSERT_TRUE(a.ev && b.ev);
    EXPECT_EQ(a.ev.get(), b.ev.get()) << "shared";
    EXPECT_EQ(b.n, 2);
    EXPECT_EQ(b.ev->Codes.Count(), 2);
    EXPECT_EQ(b.ev->Results.Count(), 2);
    EXPECT_EQ(b.ev->Index, 0);
    EXPECT_EQ(b.ev->Code, HoleEngine::kOutsideBeam);
    EXPECT_EQ(b.ev->Codes[1], HoleEngine::kOutsideBeam);
    EXPECT_EQ(b.ev->Codes[2], HoleEngine::kOutsideBeam);
}

// Given away, the answers are read by another memo (the giver remembers
// nothing after), shared, not copied, until the reader is cleared.
TEST_F(HoleEngineMemoTest, AnswersGivenAwayAnswerTheMemoThatConsultsThem)
{
    HoleEngineMemo giver, reader;
    const modWelkorCalc::State start = state;
    const HoleEngineMemo::Answer first = giver.Evaluate(inner, store, girder, sleeve);
    const modWelkorCalc::State after = state;
    reader.Consult({giver.GiveAway()});
    state = start;
    const HoleEngineMemo::Answer again = reader.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reader.Hits(), 1);
    EXPECT_EQ(again.ev.get(), first.ev.get()) << "shared";
    EXPECT_TRUE(state == after) << "left as the evaluation left it";

    state = start;
    giver.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 2) << "given away, the giver remembers nothing";
    reader.Clear();
    state = start;
    reader.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 3) << "cleared, the reader consults nothing";
}

// A script may read the chart's capacities: states that differ there ask it
// again.
TEST_F(HoleEngineMemoTest, TheChartsCapacitiesAreAScriptsInput)
{
    HoleEngineMemo memo;
    const modWelkorCalc::State start = state;
    memo.Evaluate(inner, store, girder, sleeve);
    state = start;
    state.gdblCurveStrength[0] = 12.5;
    memo.Evaluate(inner, store, girder, sleeve);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(memo.Hits(), 0);
}

// The real engine neither reads nor writes the chart's capacities: states
// that differ only there get one answer, and each keeps its own capacities.
TEST(HoleEngineMemoReal, TheChartsCapacitiesAreNoQuestionsPart)
{
    ProgramCore core;
    clsWELKORData& store = *core.app.gobjWelkorData;
    SampleProject::BeamOptions built;
    built.series = 3;  // built up: its size needs no section table
    GirderRecord beam = SampleProject::Beam(SampleProject::Add(store, SampleProject::Floor("2FL")), built);
    SampleProject::Add(store, beam);
    SleeveRecord opening = SampleProject::Opening(beam);
    SampleProject::Add(store, opening);
    store.GetGirder(beam.GirID, beam, 0);
    modMain::ResolveGirderSection(beam);

    const HoleEngine real = HoleEngine::Real();
    HoleEngineMemo memo;
    core.engine.gdblCurveStrength.fill(100.0);
    const modWelkorCalc::State start = core.engine;
    memo.Evaluate(real, store, beam, opening);
    const modWelkorCalc::State after = core.engine;
    EXPECT_EQ(after.gdblCurveStrength, start.gdblCurveStrength) << "the evaluation leaves them";

    core.engine = start;
    core.engine.gdblCurveStrength.fill(250.0);
    memo.Evaluate(real, store, beam, opening);
    EXPECT_EQ(memo.Hits(), 1);
    modWelkorCalc::State expected = after;
    expected.gdblCurveStrength.fill(250.0);
    EXPECT_TRUE(core.engine == expected) << "as the evaluation leaves it, with its own capacities";
}

} // namespace
