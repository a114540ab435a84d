// The re-selection of every opening shared among threads against the same
// pass made one evaluation after the other: on a project whose beams differ
// in kind, structure, joints, loads and typed forces, every opening's stored
// ring and code, the beams, the modified flag and the engine state left
// behind must be the same, however the openings are split.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "EvaluateFixture.h"
#include "calc/PassWorkers.h"
#include "calc/modWelkorCalc_state.h"
#include "support/SampleProject.h"

namespace {

class SelectAllRingsShared : public EvaluateTest {
protected:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        SetUseType(200, 1);   // rings A, B and the special ones
        SetUseType(250, 10);  // every type
        FloorRecord f;
        store().GetFloor(1, f, 1);
        BuildMixedBeams(f.FloorID);
        store().SetModified(false);
    }

    // Beams of every kind in turn, so that neighbouring openings leave the
    // engine different working values.
    void BuildMixedBeams(int32_t floorId)
    {
        const char* const sizes[] = {"400*200*8*13", "500*200*10*16", "600*200*11*17", "300*150*6.5*9"};
        const double dias[] = {100, 150, 200, 250, 125};
        for (int32_t b = 0; b < 36; ++b) {
            SampleProject::BeamOptions o;
            o.name = "G" + std::to_string(b + 2);
            o.girType = static_cast<uint8_t>(b % 3);
            o.kouzou = b % 7 == 3 ? 2 : 1;
            o.size = sizes[b % 4];
            o.span = 4000 + 1000 * (b % 6);
            o.sekkei = b % 5 == 4 ? 0 : 1;
            GirderRecord g = SampleProject::Beam(floorId, o);
            g.Kata = static_cast<uint8_t>(b % 4 == 1 ? 1 : b % 4 == 2 ? 2 : 0);
            if (g.Kouzou == 2) g.RCHarisei = 900;
            if (b % 6 == 5) {
                g.JointLF = g.JointRG = 1;
                g.JointDisLF = g.JointDisRG = 900;
                g.MemberLF = g.MemberRG = 1;
                g.SizeLF = sizes[(b + 1) % 4];
            }
            if (b % 8 == 6) {
                g.ToubunOn = 1;
                g.Toubun = 40;
            }
            if (b % 9 == 7) g.YukaKajyuOn = g.DirectLambdaOn = g.DirectDeltaOn = g.Use4 = 0;
            SampleProject::Add(store(), g);
            for (int32_t k = 0; k < 3; ++k) {
                // Near the end, a third in, at mid-span: failures and passes.
                const double lh = k == 0 ? 250.0 + 50 * (b % 5) : k == 1 ? o.span / 3 : o.span / 2;
                SleeveRecord s = SampleProject::Opening(g, dias[(b + k) % 5], lh);
                if (g.Sekkei == 0) {
                    s.MDLManual = 40 + 10 * k;
                    s.QDLManual = 30;
                    s.MDSManual = s.MDS2Manual = 60;
                    s.QDSManual = s.QDS2Manual = 50;
                    s.MDUManual = s.MDU2Manual = 90;
                    s.QDUManual = s.QDU2Manual = 70 + 40 * k;
                }
                SampleProject::Add(store(), s);
            }
        }
    }

    struct Outcome {
        clsWELKORData::GirderSnapshot records;
        bool modified = false;
        modWelkorCalc::State engine;
        modDummy::PassReport report;
    };

    // The pass from the project as built, with the engine as the test left it.
    Outcome Pass(const modDummy::PassSharing& sharing, uint8_t mode = 1)
    {
        store().SetGirderSnapshot(built_);
        store().SetModified(false);
        engine = engineBefore_;
        Outcome o;
        o.report = modDummy::SelectAllRings(store(), mode, sharing);
        o.records = store().GetGirderSnapshot();
        o.modified = store().GetModified();
        o.engine = engine;
        return o;
    }

    void Keep()
    {
        built_ = store().GetGirderSnapshot();
        engineBefore_ = engine;
    }

    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    clsWELKORData::GirderSnapshot built_;
    modWelkorCalc::State engineBefore_;
};

void ExpectSame(const clsWELKORData::GirderSnapshot& got, const clsWELKORData::GirderSnapshot& want)
{
    ASSERT_EQ(got.sleeves.Count(), want.sleeves.Count());
    for (int32_t i = 1; i <= want.sleeves.Count(); ++i) {
        const SleeveRecord& g = got.sleeves[i];
        const SleeveRecord& w = want.sleeves[i];
        SCOPED_TRACE("opening " + std::to_string(w.SlvID));
        EXPECT_EQ(g.WelkorKind, w.WelkorKind);
        EXPECT_EQ(g.WelkorDia, w.WelkorDia);
        EXPECT_EQ(g.WelkorName, w.WelkorName);
        EXPECT_EQ(g.NGCode, w.NGCode);
        EXPECT_TRUE(g == w);
    }
    EXPECT_TRUE(got.girders == want.girders);
}

TEST_F(SelectAllRingsShared, EveryOpeningGetsTheRingAndCodeOfThePassInTurn)
{
    // A stale ring on every opening, and an engine left by an earlier check.
    for (SleeveRecord s : store().GetGirderSnapshot().sleeves) {
        s.WelkorKind = 4;
        s.WelkorDia = 150;
        s.WelkorName = "150M";
        s.NGCode = 99;
        store().SetSleeve(s, nullptr, true);
    }
    engine.W = 12.5;
    engine.X1 = 800;
    engine.gdblCurveStrength[1] = 3;
    Keep();

    const Outcome inTurn = Pass({1, 0});
    ASSERT_EQ(inTurn.report.runs, 0);
    // The project has passing and failing openings, and more than one ring.
    int32_t passing = 0, failing = 0;
    for (const SleeveRecord& s : inTurn.records.sleeves) (s.NGCode == 0 ? passing : failing)++;
    EXPECT_GT(passing, 20);
    EXPECT_GT(failing, 5);

    const struct {
        int32_t threads, run;
    } sharings[] = {{2, 1}, {3, 2}, {4, 5}, {8, 7}, {5, 50}, {0, 0}};
    int32_t evaluatedAgain = 0;
    for (const auto& c : sharings) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, runs of " + std::to_string(c.run));
        const Outcome shared = Pass({c.threads, c.run});
        if (c.threads != 0 || std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(shared.report.runs, 1);
        }
        ExpectSame(shared.records, inTurn.records);
        EXPECT_EQ(shared.modified, inTurn.modified);
        EXPECT_TRUE(shared.engine == inTurn.engine);
        evaluatedAgain += shared.report.evaluatedAgain;
    }
    // Neighbours of other kinds leave other working values: some runs had
    // to be evaluated again, and still came out the same.
    EXPECT_GT(evaluatedAgain, 0);
}

// Runs of several beams: what one kind of beam leaves lives on through
// beams of other kinds, so a run is led into from a few beams back; most
// runs then start where the pass in turn has them, and a run whose start
// still differs is evaluated again only until its working values meet its
// first evaluation's.
TEST_F(SelectAllRingsShared, OnMixedBeamsMostRunsAreReused)
{
    Keep();
    const Outcome inTurn = Pass({1, 0});
    const Outcome shared = Pass({4, 18});
    ExpectSame(shared.records, inTurn.records);
    EXPECT_TRUE(shared.engine == inTurn.engine);
    ASSERT_GT(shared.report.runs, 3);
    EXPECT_LT(shared.report.evaluatedAgain * 2, shared.report.runs);
    EXPECT_LT(shared.report.notReused * 2, shared.report.runs);
    EXPECT_LT(shared.report.beamsAgain * 4, store().GetGirderCount());
}

TEST_F(SelectAllRingsShared, WithoutStoringOnlyTheEngineStateChanges)
{
    Keep();
    const Outcome inTurn = Pass({1, 0}, 0);
    const Outcome shared = Pass({4, 3}, 0);
    EXPECT_GT(shared.report.runs, 1);
    ExpectSame(shared.records, built_);
    EXPECT_FALSE(shared.modified);
    EXPECT_TRUE(shared.engine == inTurn.engine);
    EXPECT_FALSE(shared.engine == engineBefore_);
}

TEST_F(SelectAllRingsShared, AStoreWhoseWritesReachLaterReadingsIsEvaluatedInTurn)
{
    struct Case {
        const char* name;
        void (*spoil)(clsWELKORData&);
    };
    const Case cases[] = {
        {"an opening listed under two beams",
         [](clsWELKORData& st) {
             GirderRecord a, b;
             st.GetGirder(2, a, 1);
             st.GetGirder(3, b, 1);
             b.SlvIDs.Add(a.SlvIDs[1]);
             st.SetGirder(b, false);
         }},
        {"an opening naming another beam",
         [](clsWELKORData& st) {
             GirderRecord a, b;
             st.GetGirder(2, a, 1);
             st.GetGirder(5, b, 1);
             SleeveRecord s;
             st.GetSleeve(a.SlvIDs[2], s, 0);
             s.GirID = b.GirID;
             st.SetSleeve(s, nullptr, false);
         }},
    };
    const clsWELKORData::GirderSnapshot sound = store().GetGirderSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().SetGirderSnapshot(sound);
        c.spoil(store());
        Keep();
        const Outcome inTurn = Pass({1, 0});
        const Outcome shared = Pass({4, 3});
        EXPECT_EQ(shared.report.runs, 0);
        ExpectSame(shared.records, inTurn.records);
        EXPECT_TRUE(shared.engine == inTurn.engine);
    }
}

TEST_F(SelectAllRingsShared, WithoutAnEvaluationStateThePassGoesInTurn)
{
    Keep();
    const Outcome inTurn = Pass({1, 0});
    modDummy::InstallEvaluation(nullptr);
    const Outcome shared = Pass({4, 3});
    modDummy::InstallEvaluation(&evaluation);
    EXPECT_EQ(shared.report.runs, 0);
    ExpectSame(shared.records, inTurn.records);
}

// A program core keeps the threads between passes; without one the pass
// starts its own for itself, and still stores what the pass in turn stores.
TEST_F(SelectAllRingsShared, WithoutKeptWorkersThePassStartsItsOwn)
{
    Keep();
    const Outcome inTurn = Pass({1, 0});
    Installed<KeptWorkers>::Install(nullptr);
    const Outcome shared = Pass({4, 3});
    Installed<KeptWorkers>::Install(&program.workers);
    EXPECT_GT(shared.report.runs, 1);
    ExpectSame(shared.records, inTurn.records);
    EXPECT_TRUE(shared.engine == inTurn.engine);
}

} // namespace
