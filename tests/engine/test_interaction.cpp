/*
 * Checks how a moment M and shear Q are judged against a curve that falls from Ma at zero shear to
 * Mf at the shear capacity Qa, as a straight line or in a power form with exponent n. Tests of
 * ChkInteractionEx pass every value as an argument; those of ChkInteraction and CheckInteractions
 * must set the engine state first, because the method or the strengths are read from it. A fault
 * inside ChkInteractionEx comes back as a failed check, while GetInteractionCurve throws it to the
 * caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "calc/WELKOR_Data_curve.h"
#include "common/Fault.h"

namespace {

using modWelkorCalc::CheckInteractions;
using modWelkorCalc::ChkInteraction;
using modWelkorCalc::ChkInteractionEx;
using modWelkorCalc::GetInteractionCurve;
using modWelkorCalc::State;

// Ma 100, Mf 60, Qa 50. Linear at Q 25: Mallow = 60 + (1 − 0.5)·40 = 80.
// Power form, n 2: Mallow = 60 + 40·(1 − 0.25)^(1/2) = 94.641016.
TEST(Interaction, JudgesAgainstTheCurve)
{
    struct Case {
        const char* what;
        uint8_t mode;
        bool power;
        double M, Q, n;
        bool pass;
        double mallow;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows that fault expect a failed check with Mallow 0: n = 0 leaves no 1/n, and Q −25
    // would need (−0.5)^1.5, which has no real value. A shear above Qa also reports Mallow 0 and
    // fails even with M 0, whereas Q equal to Qa still passes up to M = Mf.
    const Case cases[] = {
        {"on the line", 1, false, 80, 25, 0, true, 80},
        {"above the line", 1, false, 80.001, 25, 0, false, 80},
        {"power form ignored in mode 1", 1, true, 80.001, 25, 2, false, 80},
        {"power form ignored in mode 2", 2, true, 80.001, 25, 2, false, 80},
        {"power form, mode 3", 3, true, 94.64, 25, 2, true, 60 + 40 * std::sqrt(0.75)},
        {"power form, mode 3, above", 3, true, 94.65, 25, 2, false, 60 + 40 * std::sqrt(0.75)},
        {"linear in mode 3", 3, false, 80.001, 25, 2, false, 80},
        {"shear above the capacity", 1, false, 0, 50.001, 0, false, 0},
        {"shear at the capacity", 1, false, 60, 50, 0, true, 60},
        {"nothing to check", 1, false, 0, 0, 0, true, 0},
        {"n = 0 in the power form faults", 3, true, 80, 25, 0, false, 0},
        {"fractional power of a negative faults", 3, true, 80, -25, 1.5, false, 0},
        {"NaN faults", 1, false, nan, 25, 0, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at −1 so that an expected 0 proves the call has written it.
        double mallow = -1;
        EXPECT_EQ(ChkInteractionEx(c.mode, c.power, c.M, c.Q, 100, 60, 50, c.n, mallow), c.pass) << c.what;
        EXPECT_NEAR(mallow, c.mallow, 1e-9) << c.what;
    }
}

// A zero in any one of Ma, Mf and Qa means there is nothing to check, so even M 500 with Q 500
// passes. A pass alone therefore does not show that a strength was available.
TEST(Interaction, ZeroCapacityPasses)
{
    double mallow = -1;
    EXPECT_TRUE(ChkInteractionEx(1, false, 500, 500, 0, 60, 50, 0, mallow));
    EXPECT_EQ(mallow, 0);
    EXPECT_TRUE(ChkInteractionEx(1, false, 500, 500, 100, 0, 50, 0, mallow));
    EXPECT_TRUE(ChkInteractionEx(1, false, 500, 500, 100, 60, 0, 0, mallow));
}

class InteractionOfTheRing : public EngineTest {};

// The check's wrapper takes the power form from the ring's method.
TEST_F(InteractionOfTheRing, PowerFormForMethodTwo)
{
    // M 90 lies between the straight line (80) and the power curve (94.64) at Q 25, so the same
    // arguments fail under method 1 and pass under method 2.
    double mallow = 0;
    engine_.Method = 1;
    EXPECT_FALSE(ChkInteraction(3, 90, 25, 100, 60, 50, 2, mallow));
    EXPECT_EQ(mallow, 80);
    engine_.Method = 2;
    EXPECT_TRUE(ChkInteraction(3, 90, 25, 100, 60, 50, 2, mallow));
    EXPECT_NEAR(mallow, 94.641016, 1e-6);
}

// Strengths in N·mm and N; the checks compare kN·m and kN.
// Short-term Mash 100e6, Mashf 60e6, Qash 50e3: Mallow(Q 25) = 80.
TEST_F(InteractionOfTheRing, ReportedDirection)
{
    struct Case {
        double m1, m2;
        uint8_t dir;
    };
    // direction 1 passes, 2 fails → 2; 1 fails, 2 passes → 1; both fail → 1; both pass → 1.
    for (const Case c : {Case{70, 90, 2}, Case{90, 70, 1}, Case{90, 95, 1}, Case{70, 75, 1}}) {
        State& s = engine_;
        s.Method = 1;
        // Short-term and ultimate get equal strengths and forces, so one expected direction serves
        // both DirS and DirU. Direction 2 is reported only when it alone fails: at 90/95 the
        // answer stays 1 although direction 2 has the larger moment.
        s.Mash = s.Muh = 100e6;
        s.Mashf = s.Muhf = 60e6;
        s.Qash = s.Quh = 50e3;
        s.Malh = 100e6;
        s.Malhf = 60e6;
        s.Qalh = 50e3;
        s.Mdlh = 10;
        s.Qdlh = 25;
        s.Mdsh1 = s.Mduh1 = c.m1;
        s.Mdsh2 = s.Mduh2 = c.m2;
        s.Qdsh1 = s.Qdsh2 = s.Qduh1 = s.Qduh2 = 25;
        CheckInteractions();
        EXPECT_EQ(s.DirS, c.dir) << c.m1 << "/" << c.m2;
        EXPECT_EQ(s.DirU, c.dir) << c.m1 << "/" << c.m2;
        EXPECT_EQ(s.MdlRight, 80);
        EXPECT_EQ(s.MdsRight1, 80);
        EXPECT_EQ(s.MdsRight2, 80);
        EXPECT_EQ(s.MduRight2, 80);
    }
}

// The ratio form is the straight line divided by Ma: v ≤ 1 says the same as M ≤ Ma − (Ma −
// Mf)·Q/Qa, here 100 − 40·0.5 = 80.
TEST(CombinedStress, RatioForm)
{
    // v = (100 − 60)/100 · 25/50 + 80/100 = 1.0
    EXPECT_TRUE(WELKOR_Data::ChkCombinedStress(80, 25, 100, 60, 50));
    EXPECT_FALSE(WELKOR_Data::ChkCombinedStress(80.01, 25, 100, 60, 50));
    EXPECT_FALSE(WELKOR_Data::ChkCombinedStress(0, 50.001, 100, 60, 50));  // v 0.4 but Q above Qa
    EXPECT_TRUE(WELKOR_Data::ChkCombinedStress(500, 500, 0, 60, 50));      // nothing to check
    EXPECT_TRUE(WELKOR_Data::ChkCombinedStress(0, 0, 100, 60, 50));
    EXPECT_FALSE(WELKOR_Data::ChkCombinedStress(1e300, 0, 1e-300, 60, 50));  // overflow
    EXPECT_TRUE(WELKOR_Data::ChkFlagOff(0));
    EXPECT_FALSE(WELKOR_Data::ChkFlagOff(1));
    EXPECT_FALSE(WELKOR_Data::ChkFlagOff(4));
}

// Each value is different, so a swapped slot would show. The strengths land in the engine state
// that the fixture installs, not in the record passed in.
TEST_F(InteractionOfTheRing, CurveStrengthsArePublished)
{
    CalcResult r;
    r.Malh = 1;
    r.Malhf = 2;
    r.Qalh = 3;
    r.Mash = 4;
    r.Mashf = 5;
    r.Qash = 6;
    r.Muh = 7;
    r.Muhf = 8;
    r.Quh = 9;
    r.n = 1.375;
    WELKOR_Data::SetCurveStrengths(r);
    const std::array<double, 10> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 1.375};
    EXPECT_EQ(engine_.gdblCurveStrength, expected);
}

// A step count of N gives N + 1 points, evenly spaced in shear from 0 to Quh. The same two vectors
// serve every call, so each call has to bring them to its own size, also when the curve gets
// shorter.
TEST(InteractionCurve, PointsFromPureBendingToFullShear)
{
    CalcResult r;
    r.Muh = 100;
    r.Muhf = 60;
    r.Quh = 50;
    r.n = 1;  // the straight line: M(i) = 100 − i, Q(i) = 1.25·i
    std::vector<double> M, Q;
    GetInteractionCurve(r, 40, M, Q);
    ASSERT_EQ(M.size(), 41u);
    ASSERT_EQ(Q.size(), 41u);
    EXPECT_EQ(M[0], 100);
    EXPECT_EQ(Q[0], 0);
    EXPECT_DOUBLE_EQ(Q[1], 1.25);
    EXPECT_DOUBLE_EQ(M[20], 80);
    EXPECT_DOUBLE_EQ(Q[20], 25);
    EXPECT_EQ(M[40], 60);
    EXPECT_EQ(Q[40], 50);

    r.n = 2;  // at Q 25: 60 + 40·√0.75
    GetInteractionCurve(r, 20, M, Q);
    ASSERT_EQ(M.size(), 21u);
    EXPECT_NEAR(M[10], 94.641016, 1e-6);

    r.n = 0;  // no exponent: all points zero
    GetInteractionCurve(r, 10, M, Q);
    ASSERT_EQ(M.size(), 11u);
    for (std::size_t i = 0; i < M.size(); ++i) {
        EXPECT_EQ(M[i], 0);
        EXPECT_EQ(Q[i], 0);
    }

    r.n = 2;
    r.Quh = 0;  // faults pass to the caller
    EXPECT_THROW(GetInteractionCurve(r, 2, M, Q), ArithmeticFault);
}

} // namespace
