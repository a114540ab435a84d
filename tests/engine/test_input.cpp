#include <gtest/gtest.h>

#include "calc/modWelkorCalc.h"

namespace {

using modWelkorCalc::MakeRingCheckInput;

SectionData Section(double D, int32_t grade)
{
    SectionData s;
    s.D = D;
    s.B = 200;
    s.Tw = 8;
    s.Tf = 13;
    s.FlangeMat = grade;
    s.WebMat = grade;
    return s;
}

// Centre part H 400 (grade 1), end member H 500 (grade 2), RC depths 800 / 900.
CalcInput Opening(uint8_t kind, uint8_t pin, uint8_t joint, double lt, double lh)
{
    CalcInput in;
    in.SupportKind = kind;
    in.PinMode = pin;
    in.JointUse = joint;
    in.Lt = lt;
    in.Lh = lh;
    in.Lo = 6000;
    in.E = 150;
    in.Center = Section(400, 1);
    in.EndSec = Section(500, 2);
    in.Drc = 800;
    in.DrcEnd = 900;
    in.LoadCode = 1;
    return in;
}

TEST(CheckInput, SpanPositionSectionAndFlags)
{
    struct Case {
        const char* what;
        CalcInput in;
        double L0, x, lhEnd, ltShift, drc, atD, endD;
        bool endFlag, inJoint;
    };
    const Case cases[] = {
        {"no joint", Opening(0, 0, 0, 0, 1000), 6000, 1000, 1000, 0, 800, 400, 500, false, false},
        {"far half, mirrored", Opening(0, 0, 0, 0, 5000), 6000, 1000, 1000, 0, 800, 400, 500, false, false},
        // L0 = 6000 − 2·500, x = min(5000 − 500, 1000 − 500)
        {"between the joints", Opening(0, 0, 1, 500, 1000), 5000, 500, 1000, 500, 800, 400, 400, true, false},
        {"within the joint", Opening(0, 0, 1, 500, 400), 6000, 400, 400, 0, 900, 500, 500, false, true},
        {"joint ignored, within", Opening(0, 0, 0, 500, 400), 6000, 400, 400, 0, 900, 500, 500, false, true},
        {"joint ignored, between", Opening(0, 0, 0, 500, 1000), 6000, 1000, 1000, 0, 800, 400, 500, true, false},
        // Far end fixed: the opening sits on the far half of the doubled span.
        {"far end fixed", Opening(0, 2, 0, 0, 1000), 12000, 7000, 5000, 0, 800, 400, 500, false, false},
        // Start end fixed, beyond midspan: x = 2·6000 − 4000.
        {"start end fixed", Opening(0, 1, 0, 0, 4000), 12000, 8000, 4000, 0, 800, 400, 500, false, false},
        {"start end fixed, near half", Opening(0, 1, 0, 0, 1000), 12000, 1000, 1000, 0, 800, 400, 500, false,
         false},
        {"cantilever from the fixed end", Opening(2, 0, 0, 0, 5000), 6000, 5000, 5000, 0, 800, 400, 500, false,
         false},
        {"unknown pin mode", Opening(0, 3, 0, 0, 1000), 0, -1000, 1000, 0, 800, 400, 500, false, false},
        // Start end fixed: its joint only. Within it the end member and the
        // whole doubled span; beyond it L0 = 12000 − 2·500, x = 11000 − (5700 − 500).
        {"start end fixed, within its joint", Opening(0, 1, 1, 500, 400), 12000, 400, 400, 0, 900, 500, 500, false,
         true},
        {"start end fixed, near the pinned end", Opening(0, 1, 1, 500, 5700), 11000, 5800, 5700, 500, 800, 400, 400,
         true, false},
        // Far end fixed: its joint lies at 6000 − 500 = 5500. Short of it the
        // centre between the joints: L0 = 12000 − 2·500, x = 300 + 6000 − 500,
        // Lh' = 6000 − 300.
        {"far end fixed, near the pinned end", Opening(0, 2, 1, 500, 300), 11000, 5800, 5700, 500, 800, 400, 400, true,
         false},
        {"far end fixed, between the joints", Opening(0, 2, 1, 500, 1000), 11000, 6500, 5000, 500, 800, 400, 400, true,
         false},
        // At and beyond it the end member on the whole doubled span:
        // x = min(12000 − (Lh + 6000), Lh + 6000), Lh' = 6000 − Lh.
        {"far end fixed, at its joint", Opening(0, 2, 1, 500, 5500), 12000, 500, 500, 0, 900, 500, 500, false, true},
        {"far end fixed, within its joint", Opening(0, 2, 1, 500, 5700), 12000, 300, 300, 0, 900, 500, 500, false,
         true},
        {"far end fixed, joint ignored, within", Opening(0, 2, 0, 500, 5700), 12000, 300, 300, 0, 900, 500, 500, false,
         true},
        {"far end fixed, joint ignored, near the pinned end", Opening(0, 2, 0, 500, 300), 12000, 6300, 5700, 0, 800,
         400, 500, true, false},
    };
    for (const Case& c : cases) {
        double x = -1, lhEnd = -1, drc = -1;
        const RingCheckInput r = MakeRingCheckInput(c.in, x, lhEnd, drc);
        EXPECT_EQ(r.L0, c.L0) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(lhEnd, c.lhEnd) << c.what;
        EXPECT_EQ(r.LtShift, c.ltShift) << c.what;
        EXPECT_EQ(drc, c.drc) << c.what;
        EXPECT_EQ(r.Center.D, c.atD) << c.what;
        EXPECT_EQ(r.EndSec.D, c.endD) << c.what;
        EXPECT_EQ(r.EndFlag, c.endFlag) << c.what;
        EXPECT_EQ(r.InJointZone, c.inJoint) << c.what;
        EXPECT_FALSE(r.EndFlag && r.InJointZone) << c.what;
        EXPECT_EQ(r.Lo, 6000) << c.what;
        EXPECT_EQ(r.Lt, c.in.Lt) << c.what;
        EXPECT_EQ(r.E, 150) << c.what;
        EXPECT_EQ(r.LoadCode, 1) << c.what;
    }
}

// An end member that was never entered (depth 0) is never used.
TEST(CheckInput, EndMemberWithoutDepthFallsBackToTheCentre)
{
    for (const uint8_t joint : {uint8_t{0}, uint8_t{1}}) {
        CalcInput in = Opening(0, 0, joint, 500, 400);
        in.EndSec.D = 0;
        double x = 0, lhEnd = 0, drc = 0;
        const RingCheckInput r = MakeRingCheckInput(in, x, lhEnd, drc);
        EXPECT_EQ(r.Center, in.Center) << int(joint);
        EXPECT_EQ(r.EndSec, in.Center) << int(joint);
        EXPECT_EQ(drc, 800) << int(joint);
    }
    CalcInput in = Opening(0, 0, 0, 0, 1000);  // no joint: centre at the hole, end member ignored
    in.EndSec.D = 0;
    double x = 0, lhEnd = 0, drc = 0;
    EXPECT_EQ(MakeRingCheckInput(in, x, lhEnd, drc).EndSec, in.Center);
}

TEST(CheckInput, TypedForcesAreCarried)
{
    CalcInput in = Opening(1, 0, 0, 0, 1500);
    in.StressTypedFlag = true;
    in.MDL = 1;
    in.QDL = 2;
    in.MDS = 3;
    in.QDS = 4;
    in.MDS2 = 5;
    in.QDS2 = 6;
    in.MDU = 7;
    in.QDU = 8;
    in.MDU2 = 9;
    in.QDU2 = 10;
    double x = 0, lhEnd = 0, drc = 0;
    const RingCheckInput r = MakeRingCheckInput(in, x, lhEnd, drc);
    EXPECT_TRUE(r.StressTypedFlag);
    const double got[] = {r.MDL, r.QDL, r.MDS, r.QDS, r.MDS2, r.QDS2, r.MDU, r.QDU, r.MDU2, r.QDU2};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], i + 1);
}

} // namespace
