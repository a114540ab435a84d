/*
 * Checks how the working values of a finished ring check become a result record. FillResult turns
 * the engine state into reported units, ratios and judgements, AppendTraceLines then adds the
 * calculation listing in a fixed order, and RoundResult cuts the displayed fields to their
 * decimals. The listing is a CalcTrace, counted from 1, whose copies can grow apart. The fixture
 * tests start from Finished, which must run before FillResult because it puts the strengths and
 * forces into the state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "common/NumText.h"

namespace {

using modWelkorCalc::AddTraceLine;
using modWelkorCalc::AppendTraceLines;
using modWelkorCalc::CalcStrengths;
using modWelkorCalc::FillResult;
using modWelkorCalc::RoundResult;
using modWelkorCalc::State;

TEST(RoundResult, DisplayedFieldsOnly)
{
    CalcResult r;
    r.HoleRatio = 2.0 / 3.0;  // 0.7 in a 1-decimal field
    r.MQRatioL = 0.996;       // 1.0 in a 2-decimal field
    r.QRatioS[1] = 0.123456;
    // 0.125 and −2.25 are exact in binary, so they are true ties: rounding half to even would give
    // 0.12 and −2.2 instead of 0.13 and −2.3.
    r.QRatioU[2] = 0.125;     // half away from zero
    r.n = 1.37549;
    r.Ze = 1148243.4133;
    r.I = 229648682.6667;
    r.Mdl = -2.25;
    r.Mue = 302.19872;
    r.a = 6.04;
    // Not displayed rounded: stay as they are.
    r.MdsRight1 = 80.123456;
    r.Lh_Real = 1234.5678;
    r.Lh11 = 12.345;
    r.cS1 = 0.987654;
    r.HtwRatio = 46.75;
    RoundResult(r);
    // Compared as text because a rounded decimal such as 0.7 has no exact double. The text drops
    // trailing zeros, so 0.996 rounded to 1.00 reads "1".
    EXPECT_EQ(NumText::FromDouble(r.HoleRatio), "0.7");
    EXPECT_EQ(NumText::FromDouble(r.MQRatioL), "1");
    EXPECT_EQ(NumText::FromDouble(r.QRatioS[1]), "0.12");
    EXPECT_EQ(NumText::FromDouble(r.QRatioU[2]), "0.13");
    EXPECT_EQ(NumText::FromDouble(r.n), "1.375");
    EXPECT_EQ(r.Ze, 1148243);
    EXPECT_EQ(r.I, 229648683);
    EXPECT_EQ(NumText::FromDouble(r.Mdl), "-2.3");
    EXPECT_EQ(NumText::FromDouble(r.Mue), "302.2");
    EXPECT_EQ(NumText::FromDouble(r.a), "6");
    EXPECT_EQ(r.MdsRight1, 80.123456);
    EXPECT_EQ(r.Lh_Real, 1234.5678);
    EXPECT_EQ(r.Lh11, 12.345);
    EXPECT_EQ(r.cS1, 0.987654);
    EXPECT_EQ(r.HtwRatio, 46.75);
}

TEST(TraceLines, AddedOneByOne)
{
    CalcResult r;
    EXPECT_EQ(r.TraceCount(), 0);
    AddTraceLine(r, "a=1");
    AddTraceLine(r, "b=2");
    ASSERT_EQ(r.TraceCount(), 2);
    EXPECT_EQ(r.TraceLines[1], "a=1");
    EXPECT_EQ(r.TraceLines[2], "b=2");
}

// Line kinds are mixed on purpose, to show that they are read back in the order they were added.
// The number format hides binary noise (0.1 + 0.2 reads 0.3) and writes small values with a
// two-digit exponent. Lines() returns a vector counted from 0 while t[i] counts from 1, hence the
// i − 1 below.
TEST(TraceLines, KeptAsWrittenAndReadAsText)
{
    CalcTrace t;
    t.AddNumber("W=", 0.1 + 0.2);
    t.AddRank("ランク=", 2);
    t.AddRange("Area1 ", 1200, 2400.5);
    t.AddLine("free=text");
    t.AddRange("Area2 ", 3600, 5000);
    t.AddNumber("Lh=", -1.5e-7);
    const std::vector<std::string> want = {"W=0.3",         "ランク=FB",        "Area1 1200～2400.5",
                                           "free=text",     "Area2 3600～5000", "Lh=-1.5E-07"};
    ASSERT_EQ(t.Count(), 6);
    EXPECT_EQ(t.Lines(), want);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(t[i], want[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(t[0], "");  // the slot that holds no line
    EXPECT_THROW(t[7], std::out_of_range);
    EXPECT_THROW(t[-1], std::out_of_range);

    // A copy shares the lines until one side adds one.
    CalcTrace copy = t;
    // Both sides add a seventh line after the copy. Each must keep its own, and the six earlier
    // lines must stay readable.
    copy.AddNumber("x=", 1);
    t.AddNumber("y=", 2);
    EXPECT_EQ(copy.Count(), 7);
    EXPECT_EQ(copy[7], "x=1");
    EXPECT_EQ(t[7], "y=2");
    EXPECT_EQ(copy[6], "Lh=-1.5E-07");

    // Slot 0 can be read even without lines, but index 1 is already out of range.
    const CalcTrace empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_TRUE(empty.Lines().empty());
    EXPECT_EQ(empty[0], "");
    EXPECT_THROW(empty[1], std::out_of_range);
}

class ResultRecord : public EngineTest {
protected:
    // The working values of a method-1 check of H 400×200×8×13 with the
    // type-2 ring, strengths computed, forces and allowables set by hand.
    void Finished()
    {
        // The strengths come from the section and the ring, so both have to be in the state before
        // CalcStrengths runs.
        Prepare(1);
        RingType2();
        CalcStrengths(1);
        State& s = engine_;
        s.SteelClassFlange = 1;
        s.WebRank = 2;
        s.Lh0 = 275;
        s.Mdlh = 40;
        s.MdlRight = 50;   // MQRatioL 0.8
        // Equals the computed long-term shear strength in kN, which brings QRatioL to 1.0.
        s.Qdlh = 96.090435925096840;
        s.Mdsh1 = 100;
        s.MdsRight1 = 100; // exactly 1.0 passes
        s.Mdsh2 = 101;
        s.MdsRight2 = 100;
        s.Qdsh1 = s.Qdsh2 = 10;
        s.Mduh1 = 10;
        s.MduRight1 = 0;   // divisor 0: ratio stays 0
        s.Mduh2 = 20;
        s.MduRight2 = 40;
        s.Qduh1 = s.Qduh2 = 0;
        s.DirS = 2;
        s.DirU = 1;
        s.LhCase = 4;
        s.gintLoadUse = {false, true, false, true, false, true};
    }
};

TEST_F(ResultRecord, UnitsRatiosAndJudgements)
{
    Finished();
    CalcResult r;
    r.RangeText = "1200～2400";
    r.JointShift = true;
    FillResult(r, true);

    // Mue = (200·13·387 + 8·374²/4)·235 = 302,198,720 N·mm, flanges plus web.
    EXPECT_EQ(r.Mue, 302.19872);  // N·mm to kN·m
    EXPECT_EQ(r.Muh, 292.42272);
    EXPECT_EQ(r.Mpw, 28.89372);
    EXPECT_NEAR(r.Que, 405.9465213, 1e-7);
    EXPECT_NEAR(r.uQd, 100732.9067, 1e-4);  // stays in N
    EXPECT_NEAR(r.Quh, 180.169567, 1e-6);
    EXPECT_EQ(r.bF, 235);
    EXPECT_EQ(r.Br, 40);
    EXPECT_EQ(r.Lo, 6000);
    EXPECT_EQ(r.Ring.RingType, 2);

    // DirS 2 selects the pair 101/100 and DirU 1 the pair 10/0, so the single Mds and Mdu fields
    // can come from different directions.
    EXPECT_EQ(r.Mds, 101);  // reported direction 2
    EXPECT_EQ(r.Mds_Right, 100);
    EXPECT_EQ(r.Mdu, 10);
    EXPECT_EQ(r.Mdu_Right, 0);
    EXPECT_EQ(r.MdsDir[2], 101);

    EXPECT_EQ(r.MQRatioL, 0.8);
    EXPECT_NEAR(r.QRatioL, 1.0, 1e-12);
    // The limit itself passes: 100/100 = 1.0 is accepted and 101/100 = 1.01 is not. With an
    // allowable of 0 the ratio stays 0, so direction 1 of the ultimate check passes as well.
    EXPECT_EQ(r.MQRatioS[1], 1.0);
    EXPECT_TRUE(r.JudgeS[1]);
    EXPECT_EQ(r.MQRatioS[2], 1.01);
    EXPECT_FALSE(r.JudgeS[2]);
    EXPECT_EQ(r.MQRatioU[1], 0);
    EXPECT_TRUE(r.JudgeU[1]);
    EXPECT_EQ(r.MQRatioU[2], 0.5);
    EXPECT_EQ(r.QRatioU[2], 0);
    EXPECT_FALSE(r.JudgeS[0]);  // element 0 is never written

    EXPECT_EQ(r.LhNo, 1);  // floor load
    // Load flags 4, 2, 3 and 5 go to slots 1 to 4, giving false, false, true, true. Flag 1 is set
    // but has no slot, and slot 0 stays false.
    const std::array<bool, 5> work{false, false, false, true, true};  // elements 4, 2, 3, 5
    EXPECT_EQ(r.LhWork, work);
    EXPECT_TRUE(r.LhAtPlasticZone);
    // Set by the check itself and left alone.
    EXPECT_EQ(r.RangeText, "1200～2400");
    EXPECT_TRUE(r.JointShift);
}

// LhCase is kept as it is, while LhNo is a separate numbering looked up from it: cases 1 and 2
// share number 2, and case 0 gives 5.
TEST_F(ResultRecord, CriterionNumberOfTheGoverningLoad)
{
    Finished();
    const int16_t expected[] = {5, 2, 2, 3, 1, 4};
    for (int16_t c = 0; c <= 5; ++c) {
        engine_.LhCase = c;
        CalcResult r;
        FillResult(r, false);
        EXPECT_EQ(r.LhNo, expected[c]) << c;
        EXPECT_EQ(r.LhCase, c);
    }
}

TEST_F(ResultRecord, TraceLinesInTheirFixedOrder)
{
    Finished();
    struct Case {
        std::array<uint8_t, 3> use;
        int32_t count;
    };
    for (const Case c : {Case{{0, 0, 0}, 123}, Case{{0, 1, 0}, 124}, Case{{0, 1, 1}, 125}}) {
        CalcResult r;
        FillResult(r, false);
        AppendTraceLines(r, c.use, {0, 1200, 3600}, {0, 2400, 5000});
        ASSERT_EQ(r.TraceCount(), c.count);
        EXPECT_EQ(r.TraceLines[1], "bF=235");
        EXPECT_EQ(r.TraceLines[2], "L0=6000");
        EXPECT_EQ(r.TraceLines[9], "ランク=FB");
        // Flange part alone: 200·13·(400 − 13)·235 = 236,457,000 N·mm, listed in kN·m.
        EXPECT_EQ(r.TraceLines[10], "Muef(Mpf)=236.457");
        EXPECT_EQ(r.TraceLines[11], "Mue=302.19872");
        EXPECT_EQ(r.TraceLines[28], "tR=0");
        EXPECT_EQ(r.TraceLines[31], "Muh=292.42272");
        EXPECT_EQ(r.TraceLines[32], "β1=0");
        EXPECT_EQ(r.TraceLines[49], "耐力左MtaL=0");
        EXPECT_EQ(r.TraceLines[53], "Qm'=0");
        EXPECT_EQ(r.TraceLines[99], "ZaiKind=1");
        EXPECT_EQ(r.TraceLines[123 - 1], "Pr=40");
        if (c.count >= 124) {
            EXPECT_EQ(r.TraceLines[123], "Area1 1200～2400");
        }
        if (c.count == 125) {
            EXPECT_EQ(r.TraceLines[124], "Area2 3600～5000");
        }
        EXPECT_EQ(r.TraceLines[c.count], "補正しないLh1=275");
    }
}

} // namespace
