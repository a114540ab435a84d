// Typed forces that no ring carries fail the opening: the evaluation's own
// code says so, the re-selection of every opening stores it on the opening
// (no ring, code 13 "NG"), and a saved project brings it back.
#include <gtest/gtest.h>

#include "EvaluateFixture.h"
#include "calc/modMain_project.h"
#include "support/TypedForcesBeam.h"

namespace {

class TypedForcesFail : public EvaluateTest {
protected:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        FloorRecord f;
        store().GetFloor(1, f, 1);
        GirderRecord g = TypedForcesBeam::Beam(f.FloorID, "G2");
        SampleProject::Add(store(), g);
        // Both carry the ring a check with the forces computed would have
        // given them, as when the user unticks the computation afterwards.
        SleeveRecord a = SampleProject::WithRing(TypedForcesBeam::Failing(TypedForcesBeam::Opening(g, 3000)), 6, "450B");
        SleeveRecord b = TypedForcesBeam::Passing(TypedForcesBeam::Opening(g, 8000));
        SampleProject::Add(store(), a);
        SampleProject::Add(store(), b);
        failing = a.SlvID;
        passing = b.SlvID;
    }
    int32_t failing = 0, passing = 0;
};

// Every candidate's ultimate shear capacity lies below the typed 2000 kN,
// so the interaction of direction 2 fails with each; the evaluation chose
// its code before that check and must not say the opening passes.
TEST_F(TypedForcesFail, TheEvaluationFailsWhenNoRingCarriesTheForces)
{
    const GirderRecord g = Beam(2);
    modDummy::HoleEvaluation ev;
    const int32_t n = modDummy::EvaluateHole(store(), g, Opening(failing), false, 0, ev);
    ASSERT_GT(n, 0);
    for (int32_t k = 1; k <= n; ++k) {
        SCOPED_TRACE(ev.Marks[k]);
        ASSERT_LT(ev.Results[k].Quh, TypedForcesBeam::kFailingQDU2);
        EXPECT_NE(ev.Codes[k], 0);
    }
    EXPECT_EQ(ev.Code, 13);
    EXPECT_EQ(ev.NGText, "NG");

    // Forces every ring carries leave the evaluation as the rules made it.
    const int32_t m = modDummy::EvaluateHole(store(), g, Opening(passing), false, 0, ev);
    ASSERT_GT(m, 0);
    EXPECT_EQ(ev.Code, 0);
}

TEST_F(TypedForcesFail, SelectAllRingsStoresTheFailureAndTheFileKeepsIt)
{
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared among threads" : "in turn");
        SleeveRecord stale = Opening(failing);
        stale = SampleProject::WithRing(stale, 6, "450B");
        stale.NGCode = 0;
        store().SetSleeve(stale, nullptr, false);
        if (shared) modDummy::SelectAllRings(store(), 1, modDummy::PassSharing{2, 1});
        else modDummy::SelectAllRings(store(), 1, modDummy::PassSharing{1, 0});

        const SleeveRecord failed = Opening(failing);
        EXPECT_EQ(failed.WelkorKind, 0);
        EXPECT_EQ(failed.WelkorName, "");
        EXPECT_EQ(failed.NGCode, 13);
        const SleeveRecord passed = Opening(passing);
        EXPECT_EQ(passed.WelkorName, "450B");  // 450A fails on its own rules
        EXPECT_EQ(passed.NGCode, 0);
    }

    app.gstrProjectFile = tmp.Path() + "/typed.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const modMain::OpenedProject back = modMain::ReadProjectFile(app.gstrProjectFile);
    ASSERT_EQ(back.fault, modMain::ReadFault::None);
    ASSERT_NE(back.store, nullptr);
    SleeveRecord reopened;
    ASSERT_EQ(back.store->GetSleeve(failing, reopened, 0), 1);
    EXPECT_EQ(reopened.NGCode, 13);
    EXPECT_EQ(reopened.WelkorKind, 0);
}

// An opening every candidate of which already breaks a rule of its place
// keeps that rule's code: at Lh 100 of the reference beam each ring lies
// nearer the end than its admissible place (11, "Lh_NG"). Typed forces no
// ring carries turn only a passing opening into 13.
TEST_F(EvaluateTest, TypedForcesLeaveTheCodeOfAFailedRule)
{
    Reference(150, 100);
    GirderRecord g = Beam();
    g.Sekkei = 0;
    SleeveRecord s = Opening(g.SlvIDs[1]);
    s.MDLManual = 5000;
    s.QDLManual = 5000;
    modDummy::HoleEvaluation ev;
    const int32_t n = modDummy::EvaluateHole(store(), g, s, false, 0, ev);
    ASSERT_GT(n, 0);
    for (int32_t k = 1; k <= n; ++k) EXPECT_NE(ev.Codes[k], 0) << ev.Marks[k];
    EXPECT_EQ(ev.Code, 11);
    EXPECT_EQ(ev.NGText, "Lh_NG");
}

} // namespace
