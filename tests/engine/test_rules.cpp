/*
 * Tests the rules that decide whether a hole may be made in a girder, then the small lookups
 * around them: web rank, result texts, check method and steel strengths. ChkApplicability reads
 * its input from the shared engine_ state, so the fixture first builds a girder that passes and a
 * test then changes a few fields and compares the result code and four flags. SetSteelStrengths
 * works on the same state, while the rank and text lookups are tested by their arguments alone.
 * Changes made to engine_ last until the state is rebuilt, so the order reset, change, run
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "common/Fault.h"

namespace {

using modWelkorCalc::ChkApplicability;
using modWelkorCalc::GetCheckMethod;
using modWelkorCalc::GetNGText;
using modWelkorCalc::GetRankText;
using modWelkorCalc::GetSteelF;
using modWelkorCalc::GetWebRank;
using modWelkorCalc::SetSteelStrengths;
using modWelkorCalc::State;

// A steel girder that passes every rule: H 400×200×8×13, r 16, ring d 200,
// d3 320 (method 1: bs − bsf = 10 ≥ tw 8), hole centre on the axis, far from
// the end. e1 = Int(200 − (16 + 13 + 160 + 5)) = 6, e2 = Int((266.67 − 200)/2) = 33.
class Applicability : public EngineTest {
protected:
    // gtest calls this once per test; tests that try several girders call it again by hand, so it
    // must rebuild everything from a blank state. The direct assignments come last so that they
    // stand over whatever Prepare and RingType2 set.
    void SetUp() override
    {
        engine_ = State{};
        Prepare(1);
        RingType2();
        State& s = engine_;
        s.WebRank = 1;
        // (400 − 2·13)/8 = 46.75. The check takes ratio and rank as given: rows below set 96
        // without touching the section.
        s.HtwRatio = 46.75;
        s.WebRatioChk = 1;
        s.HariseiChk = 1;
        s.HoleRatio = 2.0 / 3.0;
        // Height of the hole centre, with D/2 = 200 as the axis. The eccentricity is D/2 − |E|, so
        // 193 gives 7 and −194 gives 6.
        s.In.E = 200;
        s.Lp = 800;
        // Well beyond Lp = 800, so outside the plastic zone. The end of the zone belongs to it: a
        // row below with Lh_Real = 800 is treated as inside.
        s.Lh_Real = 3000;
    }

    // The table rows fill this by position, so the member order must stay code, a, b, ecc, web.
    struct Outcome {
        uint8_t code;
        bool a, b, ecc, web;
    };

    Outcome Run(bool soseika = false, uint8_t kind = 0, uint8_t caller = 0, uint8_t pin = 0)
    {
        // Zeroed first, so a flag that an early return leaves unwritten reads as false instead of
        // an indeterminate value.
        Outcome o{};
        o.code = ChkApplicability(soseika, kind, caller, pin, o.a, o.b, o.ecc, o.web);
        return o;
    }
};

// Rows with two faults pin down which rule wins. With h/tw 96, rank 3 and eccentricity 7 > 6 the
// code is 5, yet the web flag stays set; with h/tw 96 and rank 3 in the plastic zone, 14 wins over
// 9. A negative allowance gives 15 before the eccentricity is compared, so its ecc flag stays
// false.
TEST_F(Applicability, RulesInOrder)
{
    struct Case {
        const char* what;
        std::function<void(State&)> change;
        // In this table, only rows that pass true here expect a or b to be set.
        bool soseika;
        // A caller of 1 applies min(e1, e2) even outside the plastic zone. A pin of 1 lifts code
        // 19, which otherwise comes when 2·Lp = 1600 reaches the span Lo.
        uint8_t caller, pin;
        Outcome expected;
    };
    // The method 2 rows bracket the web thickness allowed for a weld size a: for a 10, tw 10 to 25
    // (2.5·a) passes while 9 and 26 fail; for a 6, tw 18 (3·a) passes while 19 fails.
    const Case cases[] = {
        {"passes", [](State&) {}, false, 0, 0, {0, false, false, false, false}},
        {"h = 0", [](State& s) { s.tf = 200; s.h = 0; }, false, 0, 0, {1, false, false, false, false}},
        {"B = 0", [](State& s) { s.B = 0; }, false, 0, 0, {1, false, false, false, false}},
        {"S deeper than 2400", [](State& s) { s.D = 2401; }, false, 0, 0, {2, false, false, false, false}},
        // Depth option off: D 3000 passes; e1 = Int(1500 − 194) = 1306 ≥ ecc 1300.
        {"depth option off", [](State& s) { s.HariseiChk = 0; s.D = 3000; }, false, 0, 0,
         {0, false, false, false, false}},
        {"SRC deeper than 1200",
         [](State& s) { s.IsSRC = 1; s.Drc = 2000; s.D = 1201; }, false, 0, 0, {2, false, false, false, false}},
        {"d above 2/3 D", [](State& s) { s.d = 270; }, false, 0, 0, {3, false, false, false, false}},
        {"d above k D", [](State& s) { s.HoleRatio = 0.5; s.d = 201; }, false, 0, 0,
         {3, false, false, false, false}},
        {"ring thinner than the web", [](State& s) { s.bsf = 4.5; }, false, 0, 0, {4, false, false, false, false}},
        {"no span", [](State& s) { s.In.L0 = 0; }, false, 0, 0, {6, false, false, false, false}},
        // d3 334: e1 = Int(200 − 201) = −1.
        {"negative allowance", [](State& s) { s.d3 = 334; s.In.E = 0; }, false, 0, 0,
         {15, false, false, false, false}},
        // d3 332: e1 = 0; on the axis it passes.
        {"zero allowance on the axis", [](State& s) { s.d3 = 332; }, false, 0, 0, {0, false, false, false, false}},
        {"eccentric by 7 > 6", [](State& s) { s.In.E = 193; }, false, 0, 0, {5, false, false, true, false}},
        {"negative E uses its size", [](State& s) { s.In.E = -194; }, false, 0, 0, {0, false, false, false, false}},
        // d 260: e2 = Int(3.33) = 3; ecc 4 passes e1 = 6 but not min(e1, e2) of the zone tables.
        {"e1 alone", [](State& s) { s.d = 260; s.In.E = 196; }, false, 0, 0, {0, false, false, false, false}},
        {"zone tables take min(e1, e2)", [](State& s) { s.d = 260; s.In.E = 196; }, false, 1, 0,
         {5, false, false, true, false}},
        {"inside the plastic zone takes min(e1, e2)",
         [](State& s) { s.d = 260; s.In.E = 196; s.Lh_Real = 800; }, false, 0, 0, {5, false, false, true, false}},
        {"h/tw 96, rank 3", [](State& s) { s.HtwRatio = 96; s.WebRank = 3; }, false, 0, 0,
         {14, false, false, false, true}},
        // Rank 4 returns at once: the oversized hole is never looked at.
        {"h/tw 96, rank 4", [](State& s) { s.HtwRatio = 96; s.WebRank = 4; s.d = 270; }, false, 0, 0,
         {14, false, false, false, true}},
        {"h/tw 96, web option off", [](State& s) { s.HtwRatio = 96; s.WebRatioChk = 0; }, false, 0, 0,
         {0, false, false, false, false}},
        {"h/tw 96, eccentric", [](State& s) { s.HtwRatio = 96; s.WebRank = 3; s.In.E = 193; }, false, 0, 0,
         {5, false, false, true, true}},
        {"rank 3 in the plastic zone",
         [](State& s) { s.WebRank = 3; s.Lh_Real = 500; }, true, 0, 0, {9, true, true, false, false}},
        {"rank 3 outside the plastic zone", [](State& s) { s.WebRank = 3; }, true, 0, 0,
         {0, false, true, false, false}},
        {"rank 3 between the joints", [](State& s) { s.WebRank = 3; s.In.EndFlag = true; }, true, 0, 0,
         {0, false, false, false, false}},
        {"h/tw 96 rank 3 in the plastic zone",
         [](State& s) { s.HtwRatio = 96; s.WebRank = 3; s.Lh_Real = 500; }, true, 0, 0,
         {14, true, true, false, true}},
        {"plastic zone reaches midspan", [](State& s) { s.WebRank = 3; s.In.Lo = 1600; }, true, 0, 0,
         {19, false, true, false, false}},
        {"plastic zone reaches midspan, pinned", [](State& s) { s.WebRank = 3; s.In.Lo = 1600; }, true, 0, 1,
         {0, false, true, false, false}},
        {"method 2, a 10, tw 9", [](State& s) { s.Method = 2; s.a = 10; s.tw = 9; }, false, 0, 0,
         {4, false, false, false, false}},
        {"method 2, a 10, tw 10", [](State& s) { s.Method = 2; s.a = 10; s.tw = 10; }, false, 0, 0,
         {0, false, false, false, false}},
        {"method 2, a 10, tw 25", [](State& s) { s.Method = 2; s.a = 10; s.tw = 25; }, false, 0, 0,
         {0, false, false, false, false}},
        {"method 2, a 10, tw 26", [](State& s) { s.Method = 2; s.a = 10; s.tw = 26; }, false, 0, 0,
         {4, false, false, false, false}},
        {"method 2, a 6, tw 6", [](State& s) { s.Method = 2; s.a = 6; s.tw = 6; }, false, 0, 0,
         {0, false, false, false, false}},
        {"method 2, a 6, tw 18", [](State& s) { s.Method = 2; s.a = 6; s.tw = 18; }, false, 0, 0,
         {0, false, false, false, false}},
        {"method 2, a 6, tw 19", [](State& s) { s.Method = 2; s.a = 6; s.tw = 19; }, false, 0, 0,
         {4, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // All rows share one engine_, so without this reset a change such as IsSRC = 1 could leak
        // into the next row.
        SetUp();
        c.change(engine_);
        const Outcome o = Run(c.soseika, 0, c.caller, c.pin);
        EXPECT_EQ(o.code, c.expected.code) << c.what;
        EXPECT_EQ(o.a, c.expected.a) << c.what;
        EXPECT_EQ(o.b, c.expected.b) << c.what;
        EXPECT_EQ(o.ecc, c.expected.ecc) << c.what;
        EXPECT_EQ(o.web, c.expected.web) << c.what;
    }
}

// The check leaves its limits in the state, where they can be read after the call. Here eAllow is
// e1 = 6, and Ecc is 200 − 200 = 0.
TEST_F(Applicability, EccentricityLimitsAreKept)
{
    Run();
    EXPECT_EQ(engine_.e1, 6);
    EXPECT_EQ(engine_.e2, 33);
    EXPECT_EQ(engine_.eAllow, 6);
    EXPECT_EQ(engine_.Ecc, 0);
}

// SRC: H 600×200×12×19, r 0, ring d 300, d3 400, Drc 1000:
// e1 = Int(300 − 224) = 76, e2 = Int((400 − 300)/2) = 50, e3 = 500 − 150 − 180 = 170.
TEST_F(Applicability, SteelReinforcedConcrete)
{
    // Overwrites the steel girder with the SRC one, so it must run after SetUp. E = 300 is D/2,
    // which keeps the hole on the axis, and bs − bsf = 12 just equals tw.
    const auto src = [this](double d, double drc) {
        State& s = engine_;
        s.IsSRC = 1;
        s.D = 600;
        s.tw = 12;
        s.tf = 19;
        s.h = 562;
        s.r = 0;
        s.d = d;
        s.d3 = 400;
        s.bs = 14;
        s.bsf = 2;
        s.Drc = drc;
        s.In.E = 300;
    };
    src(300, 1000);  // 0.3·Drc: above 0.28·Drc, plastic flag A only
    Outcome o = Run();
    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(o.a);
    EXPECT_FALSE(o.b || o.ecc || o.web);
    EXPECT_EQ(engine_.e3, 170);
    EXPECT_EQ(engine_.eAllow, 50);

    SetUp();
    // Only the ratio to Drc can fail here: 270 is well under 0.7·D = 420.
    src(270, 600);  // 0.45·Drc
    EXPECT_EQ(Run().code, 3);

    SetUp();
    src(300, 1000);
    engine_.HtwRatio = 96;  // never code 14 for SRC
    engine_.WebRank = 4;
    EXPECT_EQ(Run().code, 0);

    SetUp();
    src(300, 1000);
    // Set after src, which would overwrite it. The limit is 0.7·600 = 420, and Drc 2000 brings
    // d/Drc down to about 0.21, so the steel depth alone causes code 3.
    engine_.d = 421;  // above 0.7·D
    engine_.Drc = 2000;
    EXPECT_EQ(Run().code, 3);
}

// The ratio is (D − 2·tf)/tw and the rank limits scale with √(235/F). For D 595: (595 − 26)/8 =
// 71.125, just past the 71 that still gets rank 3.
TEST(EngineRules, WebRank)
{
    struct Case {
        double D, tw, tf, F;
        uint8_t rank;
        double ratio;
    };
    const Case cases[] = {
        {400, 8, 13, 235, 1, 46.75},
        {506, 8, 13, 235, 1, 60},     // exactly 60·√(235/235): the lower rank
        {514, 8, 13, 235, 2, 61},
        {546, 8, 13, 235, 2, 65},
        {594, 8, 13, 235, 3, 71},
        {595, 8, 13, 235, 4, 71.125},
        {434, 8, 13, 325, 1, 51},     // 60·√(235/325) = 51.02
        {442, 8, 13, 325, 2, 52},
        {400, 0, 13, 235, 1, 0},      // no web: ratio 0
    };
    for (const Case& c : cases) {
        // Starts at a value no section can give, so the row without a web proves that 0 was really
        // written.
        double ratio = -1;
        EXPECT_EQ(GetWebRank(c.D, c.tw, c.tf, c.F, 1, ratio), c.rank) << c.D << " " << c.F;
        EXPECT_EQ(ratio, c.ratio) << c.D << " " << c.F;
    }
    double ratio = 0;
    // A zero F must raise the engine's fault instead of carrying an infinite limit onwards.
    EXPECT_THROW(GetWebRank(400, 8, 13, 0, 1, ratio), ArithmeticFault);
}

TEST(EngineRules, RankTexts)
{
    EXPECT_EQ(GetRankText(1), "FA");
    EXPECT_EQ(GetRankText(2), "FB");
    EXPECT_EQ(GetRankText(3), "FC");
    EXPECT_EQ(GetRankText(4), "FD");
}

TEST(EngineRules, NGTextOfEveryCode)
{
    // The position is the code, so entries must not be reordered: 2 is the depth text, 5 the
    // eccentricity text and 14 the width-to-thickness text.
    const char* const texts[21] = {
        "なし", "Lh_NG", "はり成NG", "NG", "NG", "e_NG", "Lh_NG", "P_NG", "P'_NG", "Lh_NG", "NG",
        "Lh_NG", "Q_NG", "NG", "幅厚比NG", "NG", "塑性化_NG", "NG", "Lh_NG", "NG", "NG",
    };
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code <= 255; ++code) {
        // Codes above the table, 21 to 255, share one fallback text.
        const std::string expected = code <= 20 ? texts[code] : "Lh_NG";
        EXPECT_EQ(GetNGText(static_cast<uint8_t>(code)), expected) << code;
    }
}

// The method changes between types 4 and 5, and types from 8 on have none.
TEST(EngineRules, CheckMethodByRingType)
{
    EXPECT_EQ(GetCheckMethod(0), 1);
    EXPECT_EQ(GetCheckMethod(1), 1);
    EXPECT_EQ(GetCheckMethod(4), 1);
    EXPECT_EQ(GetCheckMethod(5), 2);
    EXPECT_EQ(GetCheckMethod(7), 2);
    EXPECT_EQ(GetCheckMethod(8), 0);  // the check ends with code 13
    EXPECT_EQ(GetCheckMethod(255), 0);
}

class Steel : public EngineTest {};

// Grades 2 and 4 carry the same name and so give the same class and strength; grade 0, without a
// name, gets the values of "520".
TEST_F(Steel, ClassAndStrengthByGradeName)
{
    struct Case {
        int16_t grade;
        int16_t cls;
        double F;
    };
    // 1 "400", 2 "490", 4 SM490 "490", 7 "520", 0 none.
    for (const Case c : {Case{1, 1, 235}, Case{2, 2, 325}, Case{4, 2, 325}, Case{7, 3, 355}, Case{0, 3, 355}}) {
        double f = 0;
        EXPECT_EQ(GetSteelF(c.grade, f), c.cls) << c.grade;
        EXPECT_EQ(f, c.F) << c.grade;
    }
}

// F2 is the smallest of F, Fw and 325: 355/355 gives 325, and 325/235 gives 235.
TEST_F(Steel, SectionStrengthsAndTheMethodTwoStrength)
{
    struct Case {
        int32_t flange, web, end;
        double F, Fw, Fe, F2;
        int16_t clsF, clsW;
    };
    const Case cases[] = {
        {7, 7, 7, 355, 355, 355, 325, 3, 3},  // F = Fw = 355: F2 capped at 325
        {2, 1, 1, 325, 235, 235, 235, 2, 1},  // web weaker than flange
        {1, 2, 2, 235, 325, 325, 235, 1, 2},
        {1, 1, 7, 235, 235, 355, 235, 1, 1},  // end member of another grade
    };
    // No reset is needed between rows, since each one writes all three grades before the strengths
    // are set again.
    for (const Case& c : cases) {
        engine_.In.Center.FlangeMat = c.flange;
        engine_.In.Center.WebMat = c.web;
        engine_.In.EndSec.FlangeMat = c.end;
        SetSteelStrengths();
        EXPECT_EQ(engine_.F, c.F) << c.flange << "/" << c.web;
        EXPECT_EQ(engine_.Fw, c.Fw) << c.flange << "/" << c.web;
        EXPECT_EQ(engine_.Fe, c.Fe) << c.flange << "/" << c.web;
        EXPECT_EQ(engine_.F2, c.F2) << c.flange << "/" << c.web;
        // The same in every row, whatever the grades: Fr does not follow the girder's steel.
        EXPECT_EQ(engine_.Fr, 325.0);
        EXPECT_EQ(engine_.SteelClassFlange, c.clsF);
        EXPECT_EQ(engine_.SteelClassWeb, c.clsW);
    }
}

} // namespace
