#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/ProgramCore.h"
#include "calc/modDummy_range.h"
#include "calc/modWelkorCalc.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"

// Complete checks of one ring at one opening. The expected values of the
// table were derived by derive_checks.py beside this file, an independent
// implementation of the engine's rules.

namespace {

using modWelkorCalc::CheckRing;
using modWelkorCalc::CheckRingOutput;
using modWelkorCalc::DropReversedRanges;
using modWelkorCalc::MakeCheckRingArgs;
using modWelkorCalc::MakeRingCheckInput;
using modWelkorCalc::MirrorRangeText;
using modWelkorCalc::SettleCode;
using modWelkorCalc::State;
using modWelkorCalc::TakeLhCode;
using modWelkorCalc::kSearchStepCap;

SectionData Section(double D, double B, double tw, double tf, double r, int32_t grade, int16_t builtUp = 0)
{
    SectionData s;
    s.ShapeKind = 1;
    s.BuiltUp = builtUp;
    s.D = D;
    s.B = B;
    s.Tw = tw;
    s.Tf = tf;
    s.R = r;
    s.FlangeMat = grade;
    s.WebMat = grade;
    return s;
}

// 0: H 400×200×8×13 grade "400"; 1: built-up 500×200×7×16 "400"; 2: H 400×200×8×13 "490".
SectionData TableSection(int id)
{
    switch (id) {
    case 1: return Section(500, 200, 7, 16, 0, 1, 1);
    case 2: return Section(400, 200, 8, 13, 16, 2);
    default: return Section(400, 200, 8, 13, 16, 1);
    }
}

// 0: type 2 (method 1), d 200, d1 260, d2 300, bs 12, bsf 2, d3 320.
// 1: type 5 (method 2), d 200, tR 20, bs 12, a 6, d3 320.
RingRecord TableRing(int id)
{
    RingRecord r;
    r.HoleDia = 200;
    r.Bs = 12;
    r.D3 = 320;
    if (id == 0) {
        r.Mark = "200C";
        r.RingType = 2;
        r.D1 = 260;
        r.D2 = 300;
        r.Bsf = 2;
    } else {
        r.Mark = "200A";
        r.RingType = 5;
        r.TR = 20;
        r.A = 6;
    }
    return r;
}

// One engine and one application per check, as a fresh program would have.
class Fresh {
public:
    State& engine() { return program_.engine; }

private:
    ProgramCore program_;
};

struct Outcome {
    uint8_t code = 0;
    CheckRingOutput out;
    CalcResult result;
};

Outcome Check(const CalcInput& in, const RingRecord& ring, bool soseika = false, bool multiHole = false)
{
    double x = 0, lhEnd = 0, drc = 0;
    const RingCheckInput ri = MakeRingCheckInput(in, x, lhEnd, drc);
    Outcome r;
    r.code = CheckRing(ri, ring, MakeCheckRingArgs(in, soseika, x, drc, multiHole), r.out, r.result);
    return r;
}

CalcInput Girder(double Lo, double Lh, uint8_t kind = 0)
{
    CalcInput in;
    in.SupportKind = kind;
    in.LhMethod = 2;
    in.Center = TableSection(0);
    in.EndSec = in.Center;
    in.HoleDia = 200;
    in.Lo = Lo;
    in.Lh = Lh;
    in.E = 200;
    return in;
}

struct Row {
    const char* name;
    uint8_t kind;
    int sec, endSec, ring;
    double Lo, Lh, E, Lt;
    uint8_t joint, pin, src;
    double drc;
    uint8_t floorUse;
    double P, Lw;
    uint8_t everyCriterion;  // all four load criteria on, λ 100, n 300
    bool soseika;
    uint8_t webChk, lhMethod;
    // expected
    uint8_t code, ng2;
    double lh, eAllow, lh0;
    uint8_t use1;
    double from1, to1;
    uint8_t use2;
    double from2, to2;
    const char* text;
    double W, Muh, Quh, Mash;
};

const Row kRows[] = {
    {"fixed S m1 every criterion", 0, 0, 0, 0, 6000, 1500, 200, 0, 0, 0, 0, 0, 1, 10000, 3000, 1, false, 0, 2,
     0, 0, 801, 6, 200, 1, 801, 0, 0, 0, 0, "801～", 30.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m2 plastic-moment limit", 0, 0, 0, 1, 6000, 1500, 200, 0, 0, 0, 0, 0, 1, 10000, 6000, 1, false, 0, 2,
     0, 0, 1581, 6, 200, 1, 1581, 3000, 0, 1581, 3000, "1581～", 44.703952662721896, 292.28672, 263.73360296582104, 265.8516021333333},
    {"fixed S m1 two ranges", 0, 0, 0, 0, 10000, 2500, 200, 0, 0, 0, 0, 0, 1, 10000, 3000, 0, false, 0, 2,
     0, 0, 1797, 6, 200, 1, 1797, 2691, 1, 4614, 5000, "1797～2691 or 4614～", 30.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m2 one range", 0, 0, 0, 1, 12000, 2500, 200, 0, 0, 0, 0, 0, 1, 10000, 3000, 0, false, 0, 2,
     0, 0, 1420, 6, 200, 1, 1420, 4737, 0, 6000, 6000, "1420～4737", 30.0, 292.28672, 263.73360296582104, 265.8516021333333},
    // One end pinned doubles the span (L0 20000, half 10000). The ultimate
    // roots of method 1 are not held within the half span as the other
    // checks' roots are, so the lower bound is root G, 12998.52 (derive_checks),
    // and range 2 starts at 12999, past its end 10000; the pinned end then
    // closes it at Lo - Lh0 = 9800. A range ending below its start admits no
    // position: the text leaves it out (the lists keep it).
    {"fixed S m1 start fixed", 0, 0, 0, 0, 10000, 2500, 200, 0, 0, 1, 0, 0, 1, 6000, 3000, 0, false, 0, 2,
     0, 0, 4662, 6, 200, 1, 4662, 6172, 1, 12999, 9800, "4662～6172", 18.0, 292.42272, 180.16956735955657, 269.03506880000003},
    // The far end fixed: the opening sits on the far half of the doubled span.
    // The plastic-zone search puts the lower bound at 9972, so range 2 runs
    // from 9972 to the half span 10000, which the pinned end cuts back to
    // Lo - Lh0 = 9800: "1777～6849 or 9972～9800". Mirrored about Lo = 10000
    // (a～b becomes Lo-b～Lo-a) that reads "3151～8223 or 200～28"; the
    // second range, ending below its start, is left out.
    {"fixed S m2 far end fixed", 0, 0, 0, 1, 10000, 2500, 200, 0, 0, 2, 0, 0, 1, 3000, 3000, 0, false, 0, 2,
     0, 0, 1777, 6, 200, 1, 1777, 6849, 1, 9972, 9800, "3151～8223", 9.0, 292.28672, 263.73360296582104, 265.8516021333333},
    {"fixed S m1 no position", 0, 0, 0, 0, 6000, 2500, 200, 0, 0, 0, 0, 0, 1, 80000, 3000, 0, false, 0, 2,
     17, 0, 3000, 6, 200, 0, 0, 0, 0, 3000, 3000, "-", 240.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m1 no position, pinned", 0, 0, 0, 0, 6000, 2500, 200, 0, 0, 1, 0, 0, 1, 80000, 3000, 0, false, 0, 2,
     17, 0, 6000, 6, 200, 1, 6000, 5800, 0, 6000, 6000, "-", 240.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m1 no position, far end fixed", 0, 0, 0, 0, 6000, 2500, 200, 0, 0, 2, 0, 0, 1, 80000, 3000, 0, false, 0, 2,
     17, 0, 6000, 6, 200, 1, 6000, 5800, 0, 6000, 6000, "-", 240.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m1 between joints", 0, 0, 0, 0, 6000, 2500, 200, 500, 1, 0, 0, 0, 1, 80000, 3000, 0, false, 0, 2,
     0, 0, 3000, 6, 200, 0, 0, 0, 0, 2500, 2500, "3000～", 240.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m2 between joints", 0, 0, 0, 1, 8000, 2500, 200, 500, 1, 0, 0, 0, 1, 20000, 3000, 0, false, 0, 2,
     0, 0, 1661, 6, 200, 1, 1661, 2311, 1, 3712, 4000, "1661～2311 or 3712～", 60.0, 292.28672, 263.73360296582104, 265.8516021333333},
    {"fixed S m1 end member", 0, 0, 2, 0, 6000, 400, 200, 500, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 2,
     0, 0, 1550, 6, 200, 0, 0, 0, 0, 0, 0, "1550～", 60.0, 404.4144, 249.17067826321647, 372.069776},
    {"fixed SRC m1", 0, 0, 0, 0, 7000, 2000, 200, 0, 0, 0, 1, 800, 0, 0, 0, 0, false, 0, 2,
     0, 0, 2585, 6, 200, 1, 2585, 3500, 0, 2585, 3500, "2585～", 44.0550534095238, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m1 web rank 3", 0, 1, 1, 0, 8000, 800, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 1, 2,
     9, 0, 1256, 63, 200, 1, 1256, 1473, 1, 2602, 4000, "1256～1473 or 2602～", 51.081913026666655, 448.87162, 262.8982481739609, 409.73317088},
    {"fixed S m1 eccentric", 0, 0, 0, 0, 6000, 1500, 190, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 2,
     5, 0, 2241, 6, 200, 1, 2241, 3000, 0, 2241, 3000, "2241～", 59.96382269629628, 292.42272, 180.16956735955657, 269.03506880000003},
    {"fixed S m1 simple rule", 0, 0, 0, 0, 8000, 2500, 200, 0, 0, 0, 0, 0, 1, 10000, 3000, 0, false, 0, 1,
     0, 0, 801, 6, 200, 1, 801, 0, 0, 0, 0, "801～", 0.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"simple S m1", 1, 0, 0, 0, 12000, 2000, 200, 0, 0, 0, 0, 0, 1, 6000, 3000, 0, false, 0, 2,
     0, 0, 662, 6, 200, 1, 662, 1824, 0, 0, 0, "662～1824", 18.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"simple S m1 odd span", 1, 0, 0, 0, 9001, 2000, 200, 0, 0, 0, 0, 0, 1, 5900, 3000, 0, false, 0, 2,
     0, 0, 200, 6, 200, 1, 200, 4216, 1, 4459, 4501, "200～4216 or 4459～", 17.7, 292.42272, 180.16956735955657, 269.03506880000003},
    {"simple S m1 no pattern", 1, 0, 0, 0, 10000, 2000, 200, 0, 0, 0, 0, 0, 1, 10000, 3000, 0, false, 0, 2,
     13, 0, 1797, 6, 200, 0, 0, 0, 0, 0, 0, "", 30.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"simple SRC m2", 1, 0, 0, 1, 10001, 2000, 200, 0, 0, 0, 1, 800, 1, 10000, 3000, 0, false, 0, 2,
     0, 0, 322, 6, 200, 1, 322, 1046, 0, 0, 0, "322～1046", 30.0, 292.28672, 263.73360296582104, 265.8516021333333},
    {"cantilever S m1", 2, 0, 0, 0, 3000, 1000, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 2,
     0, 0, 200, 6, 200, 0, 0, 0, 0, 0, 0, "200～", 30.0, 292.42272, 180.16956735955657, 269.03506880000003},
    {"cantilever SRC m2", 2, 0, 0, 1, 2500, 800, 200, 0, 0, 0, 1, 800, 1, 8000, 4000, 0, false, 0, 2,
     0, 0, 320, 6, 200, 0, 0, 0, 0, 0, 0, "320～", 32.0, 292.28672, 263.73360296582104, 265.8516021333333},
};

TEST(CheckRingTable, CompleteChecks)
{
    for (const Row& c : kRows) {
        SCOPED_TRACE(c.name);
        Fresh fresh;
        CalcInput in = Girder(c.Lo, c.Lh, c.kind);
        in.LhMethod = c.lhMethod;
        in.Center = TableSection(c.sec);
        in.EndSec = TableSection(c.endSec);
        in.E = c.E;
        in.Lt = c.Lt;
        in.JointUse = c.joint;
        in.PinMode = c.pin;
        in.IsSRC = c.src;
        in.Drc = in.DrcEnd = c.drc;
        in.WebRatioChk = c.webChk;
        in.FloorLoadUse = c.floorUse;
        in.FloorLoad = c.P;
        in.Lw = c.Lw;
        if (c.everyCriterion) {
            in.LambdaUse = in.DeflUse = in.MpLimitUse = 1;
            in.Lambda = 100;
            in.DeflN = 300;
        }
        const Outcome r = Check(in, TableRing(c.ring), c.soseika);

        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out.rbytNG2, c.ng2);
        EXPECT_EQ(r.out.rdblLh, c.lh);
        EXPECT_EQ(r.out.rdblEAllow, c.eAllow);
        EXPECT_EQ(r.out.rdblLh0, c.lh0);
        EXPECT_EQ(r.result.RangeText, c.text);
        EXPECT_EQ(r.out.rbytRangeUse[1], c.use1);
        if (c.use1 == 1) {
            EXPECT_EQ(r.out.rdblRangeFrom[1], c.from1);
            EXPECT_EQ(r.out.rdblRangeTo[1], c.to1);
        }
        EXPECT_EQ(r.out.rbytRangeUse[2], c.use2);
        if (c.use2 == 1) {
            EXPECT_EQ(r.out.rdblRangeFrom[2], c.from2);
            EXPECT_EQ(r.out.rdblRangeTo[2], c.to2);
        }
        EXPECT_NEAR(r.result.W, c.W, 1e-9 * c.W);
        EXPECT_NEAR(r.result.Muh, c.Muh, 1e-9 * c.Muh);
        EXPECT_NEAR(r.result.Quh, c.Quh, 1e-9 * c.Quh);
        EXPECT_NEAR(r.result.Mash, c.Mash, 1e-9 * c.Mash);

        // 123 lines, one more per range; the last shows the uncorrected base distance.
        const int32_t ranges = (c.use1 == 1 ? 1 : 0) + (c.use2 == 1 ? 1 : 0);
        ASSERT_EQ(r.result.TraceCount(), 123 + ranges);
        const char* base = c.kind == 0 && c.lhMethod == 1 ? "0" : c.src == 1 ? "320" : "200";
        EXPECT_EQ(r.result.TraceLines[r.result.TraceCount()], std::string("補正しないLh1=") + base);
    }
}

TEST(CheckRing, PlasticZoneAndPositions)
{
    struct Case {
        double D, Lo, drc, d;
        uint8_t src;
        double Lp, lh0;
    };
    // Lp = max(0.1 Lo, 2 D) (SRC: 2 Drc); Lh0 = CeilUp(d/2 + max(D/12, 100)).
    for (const Case c : {Case{500, 6000, 0, 200, 0, 1000, 200}, Case{500, 12000, 0, 200, 0, 1200, 200},
                         Case{500, 6000, 800, 200, 1, 1600, 200}, Case{1500, 30000, 0, 300, 0, 3000, 275},
                         Case{900, 6000, 0, 250, 0, 1800, 225}}) {
        Fresh fresh;
        CalcInput in = Girder(c.Lo, 2000);
        in.Center = in.EndSec = Section(c.D, 300, 12, 20, 18, 1);
        in.IsSRC = c.src;
        in.Drc = in.DrcEnd = c.drc;
        RingRecord ring = TableRing(0);
        ring.HoleDia = c.d;
        const Outcome r = Check(in, ring);
        EXPECT_EQ(fresh.engine().Lp, c.Lp) << c.D << " " << c.Lo;
        EXPECT_EQ(r.out.rdblLh0, c.lh0) << c.D;
    }

    // The entered position from the nearer end, except for a girder fixed at its start.
    struct Where {
        uint8_t kind, pin;
        double lhReal;
    };
    for (const Where w : {Where{0, 0, 1000}, Where{0, 2, 1000}, Where{1, 0, 1000}, Where{2, 0, 1000},
                          Where{0, 1, 5000}}) {
        Fresh fresh;
        CalcInput in = Girder(6000, 5000, w.kind);
        in.PinMode = w.pin;
        const Outcome r = Check(in, TableRing(0));
        EXPECT_EQ(r.result.Lh_Real, w.lhReal) << int(w.kind) << int(w.pin);
        EXPECT_EQ(r.result.Lh_Real2, 5000);
    }
}

TEST(CheckRing, GoverningLoadOfTheFullRule)
{
    struct Case {
        double Lw, W;
        const char* w4;  // W to 4 decimals
        int16_t lhCase, lhNo;
        double X1;
    };
    // w4 = 10000·Lw/10⁶; w5 = 4 Mue/(L0 − Lp')² with Mue 302.19872 kN·m and Lp' = 2 D = 800.
    for (const Case c : {Case{3000, 30, "30", 4, 1, 0},
                         Case{6000, 4 * 302198720.0 / (5200.0 * 5200.0), "44.704", 5, 4, 800}}) {
        Fresh fresh;
        CalcInput in = Girder(6000, 1500);
        in.FloorLoadUse = in.LambdaUse = in.DeflUse = in.MpLimitUse = 1;
        in.FloorLoad = 10000;
        in.Lw = c.Lw;
        in.Lambda = 100;
        in.DeflN = 300;
        const Outcome r = Check(in, TableRing(0));
        EXPECT_NEAR(r.result.W, c.W, 1e-9);
        EXPECT_EQ(NumText::FromDouble(zQJComProc::RoundCur(r.result.W, 4, 0)), c.w4);
        EXPECT_EQ(r.result.LhCase, c.lhCase);
        EXPECT_EQ(r.result.LhNo, c.lhNo);
        EXPECT_NEAR(r.result.X1, c.X1, 1e-9);
        const std::array<bool, 5> all{false, true, true, true, true};
        EXPECT_EQ(r.result.LhWork, all);
    }
}

TEST(CheckRing, UnknownRingTypeLeavesAnEmptyRecord)
{
    Fresh fresh;
    RingRecord ring = TableRing(0);
    ring.RingType = 8;
    const Outcome r = Check(Girder(6000, 1500), ring);
    EXPECT_EQ(r.code, 13);
    EXPECT_EQ(r.result.TraceCount(), 0);
    EXPECT_EQ(r.result.RangeText, "");
    EXPECT_EQ(r.result.Muh, 0);
    EXPECT_EQ(r.out.rdblLh0, 0);
}

TEST(CheckRing, TypedForcesAnswerTheApplicabilityCode)
{
    // E 190: eccentricity 10 above e1 = 6, code 5 whatever the positions find.
    for (const double E : {200.0, 190.0}) {
        Fresh fresh;
        CalcInput in = Girder(6000, 1500);
        in.E = E;
        in.StressGiven = in.StressTypedFlag = true;
        in.MDL = 11;
        in.QDL = 12;
        in.MDS = 13;
        in.QDS = 14;
        in.MDS2 = 15;
        in.QDS2 = 16;
        in.MDU = 17;
        in.QDU = 18;
        in.MDU2 = 19;
        in.QDU2 = 20;
        const Outcome r = Check(in, TableRing(0));
        EXPECT_EQ(r.code, E == 200.0 ? 0 : 5);
        EXPECT_EQ(r.out.rbytNG2, 0);
        const CalcResult& c = r.result;
        const double typed[] = {c.Mdlh, c.Qdlh, c.Mdsh1, c.Qdsh1, c.Mdsh2, c.Qdsh2, c.Mduh1, c.Qduh1, c.Mduh2, c.Qduh2};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(typed[i], 11 + i) << i;
        EXPECT_EQ(c.Mdl, 11);
        EXPECT_EQ(c.TraceLines[103], "Mdlh=11");
        EXPECT_EQ(c.TraceLines[112], "Qduh2=20");
    }
}

// The range text of a fixed-end girder whose position rules found no range,
// by pin mode and joint distance. With typed forces the admissible position
// is the base end distance Lh0 = CeilUp(d/2 + max(D/12, 100)) = CeilUp(100 +
// 100) = 200 (H-400, d 200); a further opening skips the plastic-zone move.
// Both ends fixed: "200～", or "-" where 200 is half the span. A pinned end
// closes the range at Lo − Lh0, or at Lt inside an end zone; with the far end
// fixed the text is mirrored about Lo (a～b reads Lo−b～Lo−a). Where that end
// lies below 200 the range admits no position and reads "-".
TEST(CheckRing, RangeEndingBelowItsStartReadsNone)
{
    struct Case {
        uint8_t pin;
        double Lo, Lh, Lt;
        const char* text;
    };
    const Case cases[] = {
        {0, 6000, 1500, 0, "200～"},
        {0, 400, 100, 0, "-"},          // half of L0 = 400 is 200
        {1, 6000, 1500, 0, "200～5800"},  // Lo − Lh0
        {1, 6000, 1000, 1500, "200～1500"},
        {1, 6000, 100, 200, "200～200"},  // one place left
        {1, 6000, 100, 150, "-"},         // 200～150
        {1, 300, 100, 0, "-"},            // 200～100
        {1, 200, 100, 0, "-"},            // half of L0 = 400 is 200
        {2, 6000, 3000, 0, "200～5800"},  // mirrored onto itself
        {2, 6000, 5000, 1500, "4500～5800"},
        {2, 6000, 5900, 150, "-"},  // 200～150 mirrored: 5850～5800
        {2, 300, 200, 0, "-"},      // 200～100 mirrored onto itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << int(c.pin) << " Lo " << c.Lo << " Lh " << c.Lh << " Lt " << c.Lt);
        Fresh fresh;
        CalcInput in = Girder(c.Lo, c.Lh);
        in.PinMode = c.pin;
        in.Lt = c.Lt;
        in.StressGiven = in.StressTypedFlag = true;
        const Outcome r = Check(in, TableRing(0), false, true);
        EXPECT_EQ(r.out.rdblLh0, 200);
        EXPECT_EQ(r.result.RangeText, c.text);
    }
}

TEST(CheckRing, CodesOfPositionRulesAndSecondCodes)
{
    // An applicability fault shown as "NG" stays; any other gives way.
    EXPECT_EQ(TakeLhCode(5, 18), 18);
    EXPECT_EQ(TakeLhCode(3, 16), 3);
    EXPECT_EQ(TakeLhCode(0, 12), 12);
    EXPECT_EQ(TakeLhCode(9, 0), 9);

    struct Case {
        uint8_t code;
        bool ecc, web;
        uint8_t finalCode, ng2;
    };
    for (const Case c : {Case{18, true, false, 18, 5}, Case{18, false, true, 18, 14}, Case{14, true, true, 5, 14},
                         Case{14, false, true, 14, 0}, Case{5, true, true, 5, 14}, Case{5, true, false, 5, 0},
                         Case{3, true, true, 3, 0}, Case{0, true, true, 0, 0}}) {
        uint8_t ng2 = 0;
        EXPECT_EQ(SettleCode(c.code, c.ecc, c.web, ng2), c.finalCode) << int(c.code);
        EXPECT_EQ(ng2, c.ng2) << int(c.code);
    }
}

TEST(CheckRing, NoLoadCriterionFaultsWhateverCameBefore)
{
    // Only the plastic-moment limit, which these beams do not use: no load.
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
        Fresh fresh;
        CalcInput in = Girder(6000, 1500, kind);
        const Outcome first = Check(in, TableRing(0));
        ASSERT_EQ(first.code, 0);
        ASSERT_GT(fresh.engine().W, 0);
        in.MpLimitUse = 1;
        const Outcome r = Check(in, TableRing(0));
        EXPECT_EQ(r.code, 13) << int(kind);
        EXPECT_EQ(r.result.TraceCount(), 0);
    }
    // A girder too short for the limit (L0 ≤ 2 D) is in the same position.
    Fresh fresh;
    CalcInput in = Girder(800, 300);
    Check(Girder(6000, 1500), TableRing(0));
    in.MpLimitUse = 1;
    EXPECT_EQ(Check(in, TableRing(0)).code, 13);
}

TEST(CheckRing, TinyLoadEndsThroughTheStepBound)
{
    // 250×125×6×9: Mue/W stays finite for W = 1e-300, so the search is reached
    // and, unbounded, would walk toward the end for ever.
    Fresh fresh;
    CalcInput in = Girder(6000, 1500);
    in.Center = in.EndSec = Section(250, 125, 6, 9, 12, 1);
    in.E = 125;
    in.WDirectUse = 1;
    in.WDirect = 1e-300;
    RingRecord ring = TableRing(1);
    ring.HoleDia = 100;
    ring.TR = 15;
    ring.Bs = 9;
    ring.D3 = 160;
    const Outcome r = Check(in, ring);
    EXPECT_EQ(r.code, 13);
    EXPECT_EQ(fresh.engine().W, 1e-300);
    EXPECT_EQ(r.result.TraceCount(), 0);
    // It was the bound that ended the search, not some other fault.
    EXPECT_EQ(fresh.engine().SearchSteps, kSearchStepCap + 1);

    // An ordinary beam's search takes a few dozen steps per walk.
    Fresh plain;
    const Outcome ok = Check(Girder(6000, 1500), TableRing(1));
    EXPECT_EQ(ok.code, 0);
    EXPECT_GT(plain.engine().SearchSteps, 0);
    EXPECT_LT(plain.engine().SearchSteps, 1000);
}

TEST(RangeText, Mirror)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"500～1200", "4800～5500"}, Case{"500～1200 or 1800～2400", "4800～5500 or 3600～4200"},
                         Case{"500～", "6000～5500"}, Case{"", ""}, Case{"-", "-"},
                         Case{"500～1200 or -", "4800～5500 or -"}}) {
        std::string t = c.in;
        MirrorRangeText(6000, t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(RangeText, ReversedRangesAdmitNoPosition)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"5953～5825", "-"}, Case{"175～47", "-"}, Case{"175～-14", "-"},
                         Case{"4662～6172 or 12999～9800", "4662～6172"}, Case{"12999～9800 or 4662～", "4662～"},
                         Case{"5953～5825 or 6014～5825", "-"}, Case{"200～200", "200～200"},
                         Case{"175～1500", "175～1500"}, Case{"1883～", "1883～"},
                         Case{"1797～2691 or 4614～", "1797～2691 or 4614～"}, Case{"-", "-"}, Case{"", ""}}) {
        std::string t = c.in;
        DropReversedRanges(t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(RangeText, ClipAndRaise)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"500～", "500～3000"}, Case{"3500～", "-"}, Case{"500～1200", "500～1200"},
                         Case{"3000～", "3000～"}, Case{"500～1200 or 3200～", "500～1200 or 3200～"},
                         Case{"3500～4000 or 2000～", "3000～4000 or 2000～"}, Case{"500～1200 or 2000～", ""},
                         Case{"-", "-"}, Case{"", ""}})
        EXPECT_EQ(modDummy::ClipRangeText(c.in, 3000), c.out) << c.in;

    List1<CalcResult> results;
    for (const char* t : {"500～", "900～", "500～1200", "799.6～", "-", "500～1200 or 2000～"}) {
        CalcResult r;
        r.RangeText = t;
        results.Add(r);
    }
    modDummy::RaiseRangeStart(800, results);
    const char* expected[] = {"800～", "900～", "500～1200", "799.6～", "-", "500～1200 or 2000～"};
    for (int32_t i = 1; i <= results.Count(); ++i) EXPECT_EQ(results[i].RangeText, expected[i - 1]) << i;
}

} // namespace
