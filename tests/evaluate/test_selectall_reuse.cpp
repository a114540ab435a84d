// The shared re-selection of every opening reuses a worker's run when the
// run started as the pass in turn would have started it. Each worker first
// evaluates the opening before its run; on a project of beams alike, each
// with one opening alike, every evaluation leaves the engine the same
// working values, so every run starts as in turn: none is evaluated again,
// however the openings are split.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EvaluateFixture.h"
#include "calc/modWelkorCalc_state.h"
#include "support/SampleProject.h"

namespace {

class SelectAllRingsReuse : public EvaluateTest {
protected:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        FloorRecord f;
        store().GetFloor(1, f, 1);
        GirderRecord first;
        store().GetGirder(1, first, 1);
        for (int32_t b = 0; b < 24; ++b) {
            SampleProject::BeamOptions o;
            o.name = "G" + std::to_string(b + 2);
            GirderRecord g = SampleProject::Beam(f.FloorID, o);
            SampleProject::Add(store(), g);
            SleeveRecord s = SampleProject::Opening(g, 150, 1500);
            SampleProject::Add(store(), s);
        }
        // The new project's own beam goes, so that every beam is alike.
        for (int32_t id : first.SlvIDs) store().DeleteSleeve(id, nullptr);
        store().DeleteGirder(first.GirID, nullptr);
        store().SetModified(false);
        built_ = store().GetGirderSnapshot();
        engineBefore_ = engine;
    }

    modDummy::PassReport Pass(const modDummy::PassSharing& sharing)
    {
        store().SetGirderSnapshot(built_);
        engine = engineBefore_;
        return modDummy::SelectAllRings(store(), 1, sharing);
    }

    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    clsWELKORData::GirderSnapshot built_;
    modWelkorCalc::State engineBefore_;
};

TEST_F(SelectAllRingsReuse, NoRunOfABeamsAlikeProjectIsEvaluatedAgain)
{
    ASSERT_EQ(store().GetGirderCount(), 24);
    Pass({1, 0});
    const clsWELKORData::GirderSnapshot inTurn = store().GetGirderSnapshot();
    const modWelkorCalc::State engineInTurn = engine;
    ASSERT_EQ(inTurn.sleeves.Count(), 24);
    EXPECT_NE(inTurn.sleeves[1].WelkorName, "") << "the reference opening takes a ring";

    const struct {
        int32_t threads, run;
        int32_t runs;  // 24 openings in runs of the given length
    } sharings[] = {{2, 1, 24}, {3, 5, 5}, {4, 7, 4}, {8, 3, 8}};
    for (const auto& c : sharings) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, runs of " + std::to_string(c.run));
        const modDummy::PassReport report = Pass({c.threads, c.run});
        EXPECT_EQ(report.runs, c.runs);
        EXPECT_EQ(report.evaluatedAgain, 0);
        const clsWELKORData::GirderSnapshot shared = store().GetGirderSnapshot();
        ASSERT_EQ(shared.sleeves.Count(), inTurn.sleeves.Count());
        for (int32_t i = 1; i <= inTurn.sleeves.Count(); ++i) EXPECT_TRUE(shared.sleeves[i] == inTurn.sleeves[i]) << i;
        EXPECT_TRUE(engine == engineInTurn);
    }
}

// Beams alike are selected as the first of them was, without an
// evaluation; a beam or opening that differs in what the evaluation reads
// is evaluated and stored as the pass in turn stores it, and so are the
// beams after it, whose engine starts from other working values.
TEST_F(SelectAllRingsReuse, AlikeOpeningsAreRememberedAndOneThatDiffersIsEvaluated)
{
    struct Case {
        const char* name;
        void (*change)(GirderRecord&, SleeveRecord&);
    };
    const Case cases[] = {
        {"nothing", [](GirderRecord&, SleeveRecord&) {}},
        {"a larger opening", [](GirderRecord&, SleeveRecord& s) { s.Dia = 250; }},
        {"an opening near the end", [](GirderRecord&, SleeveRecord& s) { s.HolePos = 150; }},
        {"a shallower beam", [](GirderRecord& g, SleeveRecord&) { g.Size = g.SizeLF = "300*150*6.5*9"; }},
        {"an opening off the middle", [](GirderRecord&, SleeveRecord& s) { s.Henshin = 120; }},
    };
    const clsWELKORData::GirderSnapshot alike = built_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().SetGirderSnapshot(alike);
        GirderRecord g;
        store().GetGirder(13, g, 1);
        SleeveRecord s;
        store().GetSleeve(g.SlvIDs[1], s, 0);
        c.change(g, s);
        store().SetGirder(g, false);
        store().SetSleeve(s, nullptr, false);
        built_ = store().GetGirderSnapshot();

        Pass({1, 0});
        const clsWELKORData::GirderSnapshot inTurn = store().GetGirderSnapshot();
        const modWelkorCalc::State engineInTurn = engine;
        SleeveRecord changed, plain;
        store().GetSleeve(g.SlvIDs[1], changed, 0);
        store().GetSleeve(inTurn.sleeves[1].SlvID, plain, 0);
        if (std::string(c.name) != "nothing") {
            EXPECT_FALSE(changed.WelkorName == plain.WelkorName && changed.NGCode == plain.NGCode)
                << "the change must change the selection, or it shows nothing";
        }

        const modDummy::PassReport report = Pass({4, 3});
        EXPECT_GT(report.remembered, 12);
        const clsWELKORData::GirderSnapshot shared = store().GetGirderSnapshot();
        ASSERT_EQ(shared.sleeves.Count(), inTurn.sleeves.Count());
        for (int32_t i = 1; i <= inTurn.sleeves.Count(); ++i) EXPECT_TRUE(shared.sleeves[i] == inTurn.sleeves[i]) << i;
        EXPECT_TRUE(engine == engineInTurn);
    }
    built_ = alike;
}

} // namespace
