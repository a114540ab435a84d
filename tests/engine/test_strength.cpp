#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "common/Fault.h"

namespace {

using modWelkorCalc::CalcMase;
using modWelkorCalc::CalcMashf;
using modWelkorCalc::CalcMuhf2;
using modWelkorCalc::CalcStrengths;
using modWelkorCalc::CeilUp;
using modWelkorCalc::GetCheckMethod;
using modWelkorCalc::GetCoefA;
using modWelkorCalc::GetCoefB;
using modWelkorCalc::IntDown;
using modWelkorCalc::MaxOf2;
using modWelkorCalc::MaxOf3;
using modWelkorCalc::MaxOf4;
using modWelkorCalc::MaxOf8;
using modWelkorCalc::MinOf2;
using modWelkorCalc::MinOf3;
using modWelkorCalc::MinOf4;
using modWelkorCalc::RoundDown;
using modWelkorCalc::RoundOff;
using modWelkorCalc::State;

class Strength : public EngineTest {};

// H 400×200×8×13, h = 374, L0 = 6000:
//   Mue = 387·13·200·F + 374²·8·F/4 = 1,286,240·F   (F 235: 302,198,720; F 325: 417,934,400)
//   Que = 374·8·F/√3                                  (F 235: 405,946.52; F 325: 561,415.4)
//   Ze  = 400²·200/6 − 374³·192/2400 = 1,148,243.41; Mase = Ze·235 = 269,837,202
//   uQd = 2·Mue/6000 = 100,732.91 (< Que_Edge);  sQd = 2·Mase/6000 = 89,945.73 (< Qase)
TEST_F(Strength, EndSectionOfTheSameRolledSectionForBothGrades)
{
    struct Case {
        double F, mue, que;
    };
    for (const Case c : {Case{235, 302.1987, 405.9465}, Case{325, 417.9344, 561.4154}}) {
        Prepare(1, c.F);
        RingType2();
        CalcStrengths(1);
        EXPECT_NEAR(engine_.Mue / 1e6, c.mue, 5e-5) << c.F;
        EXPECT_NEAR(engine_.Que / 1e3, c.que, 5e-5) << c.F;
        EXPECT_EQ(engine_.Que_Edge, engine_.Que) << c.F;
        EXPECT_EQ(engine_.Qase, engine_.Que_Edge) << c.F;
    }
    Prepare(1);
    RingType2();
    CalcStrengths(1);
    const State& s = engine_;
    EXPECT_EQ(s.Mue, 302198720.0);
    EXPECT_NEAR(s.Ze, 1148243.4, 0.05);
    EXPECT_NEAR(s.Mase / 1e6, 269.8372, 5e-5);
    EXPECT_NEAR(s.Male / 1e6, 179.8915, 5e-5);
    EXPECT_NEAR(s.Qale / 1e3, 270.6310, 5e-5);
    EXPECT_NEAR(s.uQd, 100732.9, 0.05);
    EXPECT_NEAR(s.sQd, 89945.7, 0.05);
    EXPECT_EQ(s.Mpf, 236457000.0);  // 387·13·200·235
}

TEST_F(Strength, ModeTwoLeavesUQdZero)
{
    Prepare(1);
    RingType2();
    engine_.uQd = 123;
    CalcStrengths(2);
    EXPECT_EQ(engine_.uQd, 0.0);
    EXPECT_NEAR(engine_.sQd, 89945.7, 0.05);
}

// The end shear is capped by the web: with L0 = 1000, 2·Mue/L0 = 604,397 > Que_Edge.
TEST_F(Strength, ShortSpanEndShearsAreCappedByTheWeb)
{
    Prepare(1);
    RingType2();
    engine_.In.L0 = 1000;
    CalcStrengths(1);
    EXPECT_EQ(engine_.uQd, engine_.Que_Edge);
    EXPECT_EQ(engine_.sQd, engine_.Qase);
}

TEST_F(Strength, SeparateEndMemberGivesTheEndValues)
{
    Prepare(1);
    RingType2();
    // End H 500×200×10×16, F 325: he = 468; Mue = 484·16·200·325 + 468²·10·325/4 = 681,317,000
    engine_.In.EndSec.D = 500;
    engine_.In.EndSec.Tw = 10;
    engine_.In.EndSec.Tf = 16;
    engine_.Fe = 325;
    CalcStrengths(1);
    EXPECT_EQ(engine_.Mue, 681317000.0);
    EXPECT_NEAR(engine_.Que_Edge, 468.0 * 10 * 325 / 1.7320508075688772, 1e-6);
    EXPECT_NEAR(engine_.Que, 405946.52, 0.01);  // the hole section keeps its own web
}

// Method 1, type 2, d 200, br 40, bs 12, R = 200/374 = 0.534759:
//   A  = 0.9792·R² + 0.1041·R + 0.0474 = 0.383088
//   k1 = 1 + 0.0319·0.5 − 0.4891·0.25 = 0.893675
//   y  = (1 − 0.93·26/374)·R = 0.500186;  k2 = 1 − 0.167y − 0.016y² − 0.292y³ + 0.5·A = 1.067469
//   Quh = k2·k1·(1 − R)·Que = 180,169.57
//   Mpw = (374² − 4·140²)/4·8·235 = 28,893,720; Mps = 12·40·240·235 = 27,072,000
//   Muh = 28,893,720 + 236,457,000 + 27,072,000 = 292,422,720
//   Bc  = 0.1068·R² + 0.2142·R + 0.0065 = 0.151587; Muhf = (1 − 2992/5200·Bc)·Muh = 266,917,403.5
//   Z   = [(400³ − 374³)·200 + (374³ − 280³)·8 + (280³ − 200³)·12]/2400 = 1,144,830.08
//   Mash = Z·235 = 269,035,068.8; Mashf = Muhf/Muh·Mash = 245,569,639.7; Qash = 0.8·Quh = 144,135.65
TEST_F(Strength, MethodOneHoleSection)
{
    Prepare(1);
    RingType2();
    CalcStrengths(1);
    const State& s = engine_;
    EXPECT_NEAR(GetCoefA(2), 0.383088, 5e-7);
    EXPECT_NEAR(s.Quh, 180169.567, 1e-3);
    EXPECT_EQ(s.Mpw, 28893720.0);
    EXPECT_EQ(s.Mps, 27072000.0);
    EXPECT_EQ(s.Muh, 292422720.0);
    EXPECT_NEAR(s.Muhf, 266917403.46, 0.01);
    EXPECT_NEAR(s.Z, 1144830.08, 1e-6);
    EXPECT_NEAR(s.Mash, 269035068.8, 1e-4);
    EXPECT_NEAR(s.Mashf, 245569639.75, 0.01);
    EXPECT_NEAR(s.Qash, 144135.654, 1e-3);
    EXPECT_NEAR(s.Malh, 179356712.53, 0.01);
    EXPECT_NEAR(s.Malhf, 163713093.17, 0.01);
    EXPECT_NEAR(s.Qalh, 96090.436, 1e-3);
    // Method 1 leaves the method-2 values as the check reset them.
    EXPECT_EQ(s.Alpha1, 0.0);
    EXPECT_EQ(s.Beta1, 0.0);
    EXPECT_EQ(s.Alpha2, 0.0);
    EXPECT_EQ(s.Beta2, 0.0);
    EXPECT_EQ(s.Zf, 0.0);
    EXPECT_EQ(s.n, 0.0);
}

// Type 0 runs as method 1 with zero coefficients: no ring term in Quh
// (k2 = 1 − 0.167y − 0.016y² − 0.292y³ = 0.875925, Quh = 147,840.40) and Muhf = Muh.
TEST_F(Strength, TypeZeroHasZeroCoefficients)
{
    Prepare(GetCheckMethod(0));
    RingType2();
    engine_.Ring.RingType = 0;
    EXPECT_EQ(GetCoefA(0), 0.0);
    EXPECT_EQ(GetCoefB(0), 0.0);
    EXPECT_EQ(GetCoefA(5), 0.0);
    CalcStrengths(1);
    EXPECT_NEAR(engine_.Quh, 147840.401, 1e-3);
    EXPECT_EQ(engine_.Muhf, engine_.Muh);
}

// The coefficients are quadratics in R: at R = 0 the constant, at R = 1 the sum.
TEST_F(Strength, RingTypeCoefficients)
{
    Prepare(1);
    struct Case {
        uint8_t type;
        double d, a0, a1, b0, b1;  // GetCoefA at R 0 and 1, GetCoefB at R 0 and 1
    };
    const Case cases[] = {
        // type 2, d 200: a 0.9792, b 0.1041, c 0.0474
        {2, 200, 0.0474, 0.9792 + 0.1041 + 0.0474, 0.0065, 0.1068 + 0.2142 + 0.0065},
        // type 1, d 100: a 0.6939, b 0.295, c −0.0071
        {1, 100, -0.0071, 0.6939 + 0.295 - 0.0071, 0.0017, -0.0908 + 0.2758 + 0.0017},
        // type 3, d 300: a 1.348, b −0.1707, c 0.117
        {3, 300, 0.117, 1.348 - 0.1707 + 0.117, 0.01, 0.385 + 0.1657 + 0.01},
        // type 4, d 250: a 1.4535, b 0.1075, c 0.0771
        {4, 250, 0.0771, 1.4535 + 0.1075 + 0.0771, 0.0112, 0.6433 + 0.1562 + 0.0112},
    };
    for (const Case& c : cases) {
        engine_.d = c.d;
        engine_.R = 0;
        EXPECT_NEAR(GetCoefA(c.type), c.a0, 1e-12) << int(c.type);
        EXPECT_NEAR(GetCoefB(c.type), c.b0, 1e-12) << int(c.type);
        engine_.R = 1;
        EXPECT_NEAR(GetCoefA(c.type), c.a1, 1e-12) << int(c.type);
        EXPECT_NEAR(GetCoefB(c.type), c.b1, 1e-12) << int(c.type);
    }
}

// Method 2, type 5, d 200, tR 20, bs 12, F = Fw = F2 = 235, Fr = 325:
//   Quh  = [(400 − 200 − 40)·8·235 + 2·20·12·325]/√3 = 456,800/√3 = 263,733.60   (web length 160, D)
//   Qash = [(374 − 200 − 40)·8 + 2·12·20]·235/√3 = 364,720/√3 = 210,571.19      (web length 134, h)
//   Mpw = (374² − 4·120²)/4·8·235 = 38,669,720; Mps = 12·20·220·325 = 17,160,000; Muh = 292,286,720
//   c = 8; α1 = (1 − 20·12·(325/235)/(192·13))·0.5 = 0.433511; β1 = 0.929815;
//   Muhf = 192·β1·13·387·235 = 211,066,815.9
//   Z = [(400³ − 374³)·200 + (374³ − 240³)·8 + (240³ − 200³)·12]/2400 = 1,131,283.41; Mash = Z·235
//   α2 = (1 − 240/2600)·0.5 = 0.453846; β2 = 0.876779; Zf = 400²·200/6 − 374³·200/2400 = 973,864.67
//   Mashf = β2·Zf·235 = 200,658,077.9;  n = (1 − 0.25)·0.5 + 1 = 1.375
TEST_F(Strength, MethodTwoHoleSection)
{
    Prepare(2);
    RingType5();
    CalcStrengths(2);
    const State& s = engine_;
    EXPECT_NEAR(s.Quh, 263733.603, 1e-3);
    EXPECT_NEAR(s.Qash, 210571.190, 1e-3);
    EXPECT_EQ(s.Mpw, 38669720.0);
    EXPECT_EQ(s.Mps, 17160000.0);
    EXPECT_EQ(s.Muh, 292286720.0);
    EXPECT_NEAR(s.Alpha1, 0.4335106383, 1e-10);
    EXPECT_NEAR(s.Beta1, 0.9298150048, 1e-10);
    EXPECT_NEAR(s.Muhf, 211066815.92, 0.01);
    EXPECT_NEAR(s.Z, 1131283.4133, 1e-4);
    EXPECT_NEAR(s.Mash, 265851602.13, 0.01);
    EXPECT_NEAR(s.Alpha2, 0.4538461538, 1e-10);
    EXPECT_NEAR(s.Beta2, 0.8767790748, 1e-10);
    EXPECT_NEAR(s.Zf, 973864.6667, 1e-4);
    EXPECT_NEAR(s.Mashf, 200658077.92, 0.01);
    EXPECT_EQ(s.n, 1.375);
    EXPECT_NEAR(s.Qalh, 210571.190 / 1.5, 1e-3);
}

// Method 2 with a 355 steel uses F2 = 325 for the hole section's allowables.
TEST_F(Strength, MethodTwoCapsTheSteelAt325)
{
    Prepare(2, 355);
    RingType5();
    CalcStrengths(2);
    EXPECT_EQ(engine_.F2, 325.0);
    EXPECT_NEAR(engine_.Qash, 1552.0 * 325 / 1.7320508075688772, 1e-6);
    // Quh uses Fw, not F2: [160·8·355 + 156,000]/√3
    EXPECT_NEAR(engine_.Quh, (160.0 * 8 * 355 + 156000) / 1.7320508075688772, 1e-6);
}

TEST_F(Strength, ZeroDimensionsRaiseTheEngineFault)
{
    Prepare(1);
    RingType2();
    engine_.In.L0 = 0;  // 2·Mue/L0
    EXPECT_THROW(CalcStrengths(1), ArithmeticFault);
    EXPECT_THROW(CalcStrengths(2), ArithmeticFault);  // sQd divides as well

    Prepare(1);
    RingType2();
    EXPECT_THROW(CalcMashf(100, 0, 5), ArithmeticFault);  // Muh = 0

    Prepare(2);
    RingType5();
    engine_.F = 0;  // c = tw·Fw/F
    EXPECT_THROW(CalcMuhf2(), ArithmeticFault);

    Prepare(1);
    RingType2();
    engine_.In.EndSec.D = 0;  // Ze divides by De
    EXPECT_THROW(CalcMase(), ArithmeticFault);
}

TEST(EngineNumbers, RoundingToWholeMillimetres)
{
    struct Case {
        double x, up, down;
    };
    const Case cases[] = {
        {150.0, 150, 150}, {150.2, 151, 150}, {150.8, 151, 150}, {2.0001, 3, 2},
        {-2.5, -2, -3},    {-3.0, -3, -3},    {0.0, 0, 0},       {-0.1, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CeilUp(c.x), c.up) << c.x;
        EXPECT_EQ(IntDown(c.x), c.down) << c.x;
    }
}

TEST(EngineNumbers, LargestAndSmallestKeepTheEarlierOfEqualValues)
{
    EXPECT_EQ(MaxOf2(1, 2), 2);
    EXPECT_EQ(MinOf2(1, 2), 1);
    EXPECT_EQ(MinOf3(5, 5, 7), 5);
    EXPECT_EQ(MaxOf3(1, 9, 3), 9);
    EXPECT_EQ(MaxOf4(1, 2, 3, 4), 4);
    EXPECT_EQ(MinOf4(4, 3, 2, 1), 1);
    EXPECT_EQ(MaxOf8(1, 2, 3, 4, 8, 5, 6, 7), 8);
    EXPECT_EQ(MaxOf8(7, 7, 7, 7, 7, 7, 7, 7), 7);
    // Among equal values the first wins: visible with the signs of zero.
    EXPECT_TRUE(std::signbit(MaxOf2(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(MinOf3(0.0, -0.0, 1.0)));
    EXPECT_TRUE(std::signbit(MaxOf4(-0.0, 0.0, -1.0, 0.0)));
    EXPECT_TRUE(std::signbit(MaxOf8(-0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0)));
}

TEST(EngineNumbers, RoundOffAndRoundDown)
{
    EXPECT_EQ(RoundOff(2.5, 0), 3);
    EXPECT_EQ(RoundOff(-2.5, 0), -3);
    EXPECT_EQ(RoundOff(1.005, 2), 1.01);  // the fixed-point step absorbs 1.00499…
    EXPECT_EQ(RoundDown(2.99, 0), 2);
    EXPECT_EQ(RoundDown(-2.99, 0), -2);
}

} // namespace
