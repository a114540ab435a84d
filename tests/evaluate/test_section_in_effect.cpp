// The one rule of the section an opening is checked in: the joint applies
// only with its switch on, the end member only for a 大梁 or 片持梁 that has
// one, and only within Lt of a fixed end: with one end pinned, of the other
// end alone. The engine asks the same rule.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EvaluateFixture.h"
#include "calc/SectionInEffect.h"

namespace {

// The centre H-400×200×8×13 with an RC depth of 800; the end member
// 500×200×10×16 with 900; span 6000, Lt 800.
GirderRecord BeamWithEndMember(uint8_t kind, uint8_t joint, uint8_t member, uint8_t pin = 0)
{
    GirderRecord g;
    g.GirType = kind;
    g.Kata = pin;
    g.Span = 6000;
    g.JointLF = joint;
    g.JointDisLF = 800;
    g.JointUse = 1;
    g.MemberLF = member;
    g.Sec.D = 400;
    g.Sec.B = 200;
    g.Sec.Tw = 8;
    g.Sec.Tf = 13;
    g.SecLF.D = 500;
    g.SecLF.B = 200;
    g.SecLF.Tw = 10;
    g.SecLF.Tf = 16;
    g.RCHarisei = 800;
    g.RCHariseiLF = 900;
    return g;
}

SleeveRecord Opening(double lh, double e)
{
    SleeveRecord s;
    s.HolePos = lh;
    s.Henshin = e;
    s.Dia = 150;
    return s;
}

enum Kind : uint8_t { kGirder = 0, kSmall = 1, kCantilever = 2 };

struct SectionCase {
    const char* name;
    uint8_t kind, joint, member, pin;
    double lh, e;
    // expected
    bool joint_, endMember, inZone;
    double depth, drc, ecc;
};

// Depth 500 and RC 900 where the end member governs, else 400 and 800;
// e = |D/2 − E|.
const SectionCase kSectionCases[] = {
    {"大梁, joint and member, inside", kGirder, 1, 1, 0, 500, 200, true, true, true, 500, 900, 50},
    {"大梁, joint and member, outside", kGirder, 1, 1, 0, 3000, 200, true, true, false, 400, 800, 0},
    {"大梁, inside at the far end", kGirder, 1, 1, 0, 5500, 230, true, true, true, 500, 900, 20},
    {"大梁, at Lt itself", kGirder, 1, 1, 0, 800, 180, true, true, true, 500, 900, 70},
    {"大梁, at Lo − Lt itself", kGirder, 1, 1, 0, 5200, 200, true, true, true, 500, 900, 50},
    {"大梁, just past Lt", kGirder, 1, 1, 0, 801, 200, true, true, false, 400, 800, 0},
    {"大梁, joint without member, inside", kGirder, 1, 0, 0, 500, 230, true, false, true, 400, 800, 30},
    // The kind went 大梁 → 小梁 → 大梁: the joint went, the member stayed.
    {"大梁, member left without joint", kGirder, 0, 1, 0, 500, 200, false, false, false, 400, 800, 0},
    {"大梁, member left without joint, E 230", kGirder, 0, 1, 0, 500, 230, false, false, false, 400, 800, 30},
    {"大梁, member left without joint, E 180", kGirder, 0, 1, 0, 5500, 180, false, false, false, 400, 800, 20},
    {"大梁, neither", kGirder, 0, 0, 0, 500, 200, false, false, false, 400, 800, 0},
    {"小梁 with a joint and member of a file", kSmall, 1, 1, 0, 500, 200, true, false, true, 400, 800, 0},
    {"小梁 without joint", kSmall, 0, 1, 0, 500, 200, false, false, false, 400, 800, 0},
    {"片持梁, joint and member, inside", kCantilever, 1, 1, 0, 500, 200, true, true, true, 500, 900, 50},
    {"片持梁, joint and member, outside", kCantilever, 1, 1, 0, 3000, 200, true, true, false, 400, 800, 0},
    {"片持梁, member without joint", kCantilever, 0, 1, 0, 500, 200, false, false, false, 400, 800, 0},
    {"始端固定: the start end counts", kGirder, 1, 1, 1, 500, 200, true, true, true, 500, 900, 50},
    {"始端固定: the far end is pinned", kGirder, 1, 1, 1, 5500, 200, true, true, false, 400, 800, 0},
    {"終端固定: the start end is pinned", kGirder, 1, 1, 2, 500, 200, true, true, false, 400, 800, 0},
    {"終端固定: the far end counts", kGirder, 1, 1, 2, 5500, 200, true, true, true, 500, 900, 50},
};

TEST(SectionInEffect, TableOfCases)
{
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        const GirderRecord g = BeamWithEndMember(c.kind, c.joint, c.member, c.pin);
        const SectionInEffect at = SectionAt(g, Opening(c.lh, c.e));
        EXPECT_EQ(at.ends.joint, c.joint_);
        EXPECT_EQ(at.ends.Lt, c.joint_ ? 800.0 : 0.0);
        EXPECT_EQ(at.ends.endMember, c.endMember);
        EXPECT_EQ(at.ends.endSection.D, c.endMember ? 500.0 : 400.0);
        EXPECT_EQ(at.ends.endDrc, c.endMember ? 900.0 : 800.0);
        EXPECT_EQ(at.inEndZone, c.inZone);
        EXPECT_EQ(at.endGoverns, c.depth == 500);
        EXPECT_EQ(at.section.D, c.depth);
        EXPECT_EQ(at.section.Tw, c.depth == 500 ? 10.0 : 8.0);
        EXPECT_EQ(at.drc, c.drc);
        EXPECT_EQ(at.e, c.ecc);
    }
}

// An end member whose size was never entered has no depth: the engine takes
// the centre section at the opening, and so does the rule.
TEST(SectionInEffect, EndMemberWithoutDepthFallsBackToTheCentre)
{
    GirderRecord g = BeamWithEndMember(kGirder, 1, 1);
    g.SecLF = SectionData{};
    const SectionInEffect at = SectionAt(g, Opening(500, 230));
    EXPECT_TRUE(at.ends.endMember);
    EXPECT_TRUE(at.inEndZone);
    EXPECT_FALSE(at.endGoverns);
    EXPECT_EQ(at.section.D, 400);
    EXPECT_EQ(at.drc, 800);
    EXPECT_EQ(at.e, 30);
}

TEST(SectionInEffect, JointConsideredNeedsTheJointAndItsOption)
{
    struct JointCase {
        uint8_t joint, use;
        double lt;
        bool considered, inZone;
    };
    const JointCase cases[] = {
        {1, 1, 800, true, true}, {1, 0, 800, false, true}, {0, 1, 800, false, false},
        {0, 0, 800, false, false}, {1, 1, 0, true, false},  // a distance of 0 makes no zone
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "JointLF " << int(c.joint) << " JointUse " << int(c.use) << " Lt " << c.lt);
        GirderRecord g = BeamWithEndMember(kGirder, c.joint, 1);
        g.JointUse = c.use;
        g.JointDisLF = c.lt;
        const SectionInEffect at = SectionAt(g, Opening(500, 200));
        EXPECT_EQ(at.ends.jointConsidered, c.considered);
        EXPECT_EQ(at.inEndZone, c.inZone);
    }
}

// The reference beam with the end member 500×200×10×16 on the real engine.
class EngineSections : public EvaluateTest {
protected:
    void WithEndMember(double lt, uint8_t jointUse, double rc = 0, double rcEnd = 0)
    {
        Reference();
        GirderRecord g = Beam();
        g.SeriesLF = 3;
        g.SizeLF = "500*200*10*16";
        g.JointDisLF = lt;
        g.JointUse = jointUse;
        g.RCHarisei = rc;
        g.RCHariseiLF = rcEnd;
        store().SetGirder(g, true);
    }
    // The stored beam so switched, and its opening at lh, E 200.
    std::pair<GirderRecord, SleeveRecord> Switched(uint8_t kind, uint8_t pin, uint8_t joint, uint8_t member, double lh)
    {
        GirderRecord b = Beam();
        EXPECT_EQ(b.SecLF.D, 500);
        b.GirType = kind;
        b.Kata = pin;
        b.JointLF = joint;
        b.MemberLF = member;
        SleeveRecord s = Opening(b.SlvIDs[1]);
        s.HolePos = lh;
        s.Henshin = 200;
        return {b, s};
    }
};

// The engine checks the opening in the section the rule names, and reports
// the same end zone.
TEST_F(EngineSections, EngineChecksInTheSectionOfTheRule)
{
    WithEndMember(800, 0);
    struct EngineCase {
        const char* name;
        uint8_t kind, joint, member;
        double lh;
    };
    const EngineCase cases[] = {
        {"大梁 inside", 0, 1, 1, 500},        {"大梁 outside", 0, 1, 1, 3000},
        {"大梁 without joint", 0, 0, 1, 500}, {"大梁 without member", 0, 1, 0, 500},
        {"小梁 with joint", 1, 1, 1, 500},    {"片持梁 inside", 2, 1, 1, 500},
    };
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [b, s] = Switched(c.kind, 0, c.joint, c.member, c.lh);
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), b, s, false, 0, ev);
        ASSERT_GT(n, 0);
        const SectionInEffect at = SectionAt(b, s);
        EXPECT_EQ(ev.EndZone, at.inEndZone);
        for (int32_t i = 1; i <= n; ++i) EXPECT_EQ(ev.Results[i].Center.D, at.section.D) << "candidate " << i;
    }
}

// Every pin mode, with and without the joint and the end member, at the start
// end, between the joints and at the far end: H-400 (RC 800) in the centre,
// 500×200×10×16 (RC 900) as the end member, Lo 6000, Lt 1500, the joint
// considered; d 150 at E 200. The end zones lie within 1500 of a fixed end:
// Lh ≤ 1500 unless the start end is pinned (終端固定), Lh ≥ 6000 − 1500 = 4500
// unless the far end is (始端固定). There the end member, e = |250 − 200| = 50;
// elsewhere the centre, e = |200 − 200| = 0, and with the joint considered
// the engine measures the span between the joints.
TEST_F(EngineSections, OneSectionForEveryPinModeJointAndEndMember)
{
    WithEndMember(1500, 1, 800, 900);

    struct Row {
        uint8_t pin, joint, member;
        double lh;
        bool zone;          // in an end zone
        double D, drc, e;   // of the section at the opening
        bool betweenJoints; // the span measured between the joints
    };
    const Row rows[] = {
        // both ends fixed
        {0, 0, 0, 300, false, 400, 800, 0, false},  {0, 0, 0, 3000, false, 400, 800, 0, false},
        {0, 0, 0, 5500, false, 400, 800, 0, false}, {0, 0, 1, 300, false, 400, 800, 0, false},
        {0, 0, 1, 3000, false, 400, 800, 0, false}, {0, 0, 1, 5500, false, 400, 800, 0, false},
        {0, 1, 0, 300, true, 400, 800, 0, false},   {0, 1, 0, 3000, false, 400, 800, 0, true},
        {0, 1, 0, 5500, true, 400, 800, 0, false},  {0, 1, 1, 300, true, 500, 900, 50, false},
        {0, 1, 1, 3000, false, 400, 800, 0, true},  {0, 1, 1, 5500, true, 500, 900, 50, false},
        // 始端固定: the far end is pinned
        {1, 0, 0, 300, false, 400, 800, 0, false},  {1, 0, 0, 3000, false, 400, 800, 0, false},
        {1, 0, 0, 5500, false, 400, 800, 0, false}, {1, 0, 1, 300, false, 400, 800, 0, false},
        {1, 0, 1, 3000, false, 400, 800, 0, false}, {1, 0, 1, 5500, false, 400, 800, 0, false},
        {1, 1, 0, 300, true, 400, 800, 0, false},   {1, 1, 0, 3000, false, 400, 800, 0, true},
        {1, 1, 0, 5500, false, 400, 800, 0, true},  {1, 1, 1, 300, true, 500, 900, 50, false},
        {1, 1, 1, 3000, false, 400, 800, 0, true},  {1, 1, 1, 5500, false, 400, 800, 0, true},
        // 終端固定: the start end is pinned
        {2, 0, 0, 300, false, 400, 800, 0, false},  {2, 0, 0, 3000, false, 400, 800, 0, false},
        {2, 0, 0, 5500, false, 400, 800, 0, false}, {2, 0, 1, 300, false, 400, 800, 0, false},
        {2, 0, 1, 3000, false, 400, 800, 0, false}, {2, 0, 1, 5500, false, 400, 800, 0, false},
        {2, 1, 0, 300, false, 400, 800, 0, true},   {2, 1, 0, 3000, false, 400, 800, 0, true},
        {2, 1, 0, 5500, true, 400, 800, 0, false},  {2, 1, 1, 300, false, 400, 800, 0, true},
        {2, 1, 1, 3000, false, 400, 800, 0, true},  {2, 1, 1, 5500, true, 500, 900, 50, false},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(testing::Message() << "pin " << int(c.pin) << " joint " << int(c.joint) << " member "
                                        << int(c.member) << " Lh " << c.lh);
        const auto [b, s] = Switched(0, c.pin, c.joint, c.member, c.lh);

        const SectionInEffect at = SectionAt(b, s);
        EXPECT_EQ(at.inEndZone, c.zone);
        EXPECT_EQ(at.endGoverns, c.D == 500);
        EXPECT_EQ(at.section.D, c.D);
        EXPECT_EQ(at.drc, c.drc);
        EXPECT_EQ(at.e, c.e);

        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), b, s, false, 0, ev);
        ASSERT_GT(n, 0);
        EXPECT_EQ(ev.EndZone, c.zone);
        EXPECT_EQ(ev.OutsideFlag, !c.zone);
        for (int32_t i = 1; i <= n; ++i) {
            SCOPED_TRACE(ev.Marks[i]);
            EXPECT_EQ(ev.Results[i].Center.D, c.D);
            EXPECT_EQ(ev.Results[i].Drc, c.drc);
            EXPECT_EQ(ev.Results[i].Ecc, c.e);
        }

        // The engine's own input of the ring check: the place and the span.
        CalcInput in;
        in.PinMode = c.pin;
        in.JointUse = 1;
        in.Lt = EndsOf(b).Lt;
        in.Lo = 6000;
        in.Lh = c.lh;
        in.Center = b.Sec;
        in.Drc = 800;
        in.EndSec = EndsOf(b).endSection;
        in.DrcEnd = EndsOf(b).endDrc;
        double x = 0, lhEnd = 0, drc = 0;
        const RingCheckInput ri = modWelkorCalc::MakeRingCheckInput(in, x, lhEnd, drc);
        EXPECT_EQ(ri.Center.D, c.D);
        EXPECT_EQ(drc, c.drc);
        EXPECT_EQ(ri.InJointZone, c.zone);
        EXPECT_EQ(ri.EndFlag, c.betweenJoints);
        const double doubled = c.pin == 0 ? 6000 : 12000;
        EXPECT_EQ(ri.L0, c.betweenJoints ? doubled - 3000 : doubled);
        EXPECT_EQ(ri.LtShift, c.betweenJoints ? 1500 : 0);
    }
}

// An opening between the joints (Lh 3000) gets a second list: every
// candidate with the opening moved to the joint of the end zone, the 継手内
// list of the panel, the zone view and the reports. That joint lies at Lt =
// 1500 from the start end, or with only the far end fixed (終端固定) at Lo −
// Lt = 4500. There the end member 500×200×10×16 is the section, so each
// candidate shows, by hand:
//   D 500; Lp = max(0.1·6000, 2·500) = 1000; e = |500/2 − 200| = 50 at E
//   200, 0 in the zone view (its opening sits at the end member's mid-depth);
//   the entered place Lh_Real2 = the joint; from the nearer end Lh_Real =
//   1500 (4500 is mirrored: 6000 − 4500); no joint distance added back.
//   x, where the forces are taken: the span doubles with a pinned end (L0
//   6000, 12000, 12000) and, in the end zone, is not cut to the joints;
//   pin 0: min(6000 − 1500, 1500) = 1500; pin 1: min(12000 − 1500, 1500) =
//   1500; pin 2: the place on the doubled span 4500 + 6000 = 10500, so
//   min(12000 − 10500, 10500) = 1500.
// Taken at the pinned start instead, 終端固定's joint list would lie between
// the joints: the centre H-400 (Lp 800), x = 1500 + 6000 (− 1500 with the
// joint considered).
TEST_F(EvaluateTest, MovedListTakesTheJointOfTheFixedEnd)
{
    Reference();
    GirderRecord stored = Beam();
    stored.SeriesLF = 3;
    stored.SizeLF = "500*200*10*16";
    stored.JointLF = 1;
    stored.MemberLF = 1;
    stored.JointDisLF = 1500;
    store().SetGirder(stored, true);

    struct Row {
        uint8_t pin, jointUse;
        bool zoneView;
        double joint, ecc;
    };
    const Row rows[] = {
        {0, 0, false, 1500, 50}, {1, 0, false, 1500, 50}, {2, 0, false, 4500, 50},
        {0, 1, false, 1500, 50}, {1, 1, false, 1500, 50}, {2, 1, false, 4500, 50},
        {0, 0, true, 1500, 0},   {1, 0, true, 1500, 0},   {2, 0, true, 4500, 0},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(testing::Message() << "pin " << int(c.pin) << " joint used " << int(c.jointUse) << " zone view "
                                        << c.zoneView);
        GirderRecord b = Beam();
        b.Kata = c.pin;
        b.JointUse = c.jointUse;
        SleeveRecord s = Opening(b.SlvIDs[1]);
        s.HolePos = 3000;
        s.Henshin = 200;

        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), b, s, c.zoneView, c.zoneView ? 1 : 0, ev);
        ASSERT_GT(n, 0);
        const auto& e = std::as_const(ev);
        EXPECT_FALSE(e.EndZone);
        EXPECT_TRUE(e.OutsideFlag);
        for (int32_t i = 1; i <= n; ++i) {
            SCOPED_TRACE(e.Marks[i]);
            const CalcResult& moved = e.ResultsIn[i];
            EXPECT_EQ(moved.Lh_Real2, c.joint);
            EXPECT_EQ(moved.Lh_Real, 1500);
            EXPECT_EQ(moved.Lh, 1500);
            EXPECT_EQ(moved.Center.D, 500);
            EXPECT_EQ(moved.Lp, 1000);
            EXPECT_EQ(moved.Ecc, c.ecc);
            EXPECT_FALSE(moved.JointShift);
            // The list at the opening's own place stays between the joints.
            EXPECT_EQ(e.ResultsOut[i].Lh_Real2, 3000);
            EXPECT_EQ(e.ResultsOut[i].Center.D, 400);
        }
    }
}

} // namespace
