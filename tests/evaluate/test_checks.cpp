// The small checks beside the evaluation: end zone, ring fit, validity.
#include <gtest/gtest.h>

#include "RingFixture.h"
#include "calc/SectionInEffect.h"
#include "common/NumText.h"

namespace {

TEST(ChkEndZone, ByPinMode)
{
    struct Case {
        double Lh, Lt, Lo;
        uint8_t pin;
        bool inZone;
    };
    const Case cases[] = {
        {300, 0, 6000, 0, false},      // no joint
        {300, -1, 6000, 0, false},
        {500, 500, 6000, 0, true},     // both ends fixed
        {5500, 500, 6000, 0, true},
        {501, 500, 6000, 0, false},
        {5499, 500, 6000, 0, false},
        {500, 500, 6000, 1, true},     // start end fixed: the far end is pinned
        {5800, 500, 6000, 1, false},
        {5500, 500, 6000, 2, true},    // far end fixed
        {300, 500, 6000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Lh " + NumText::FromDouble(c.Lh) + " Lt " + NumText::FromDouble(c.Lt) + " pin " +
                     NumText::FromDouble(c.pin));
        EXPECT_EQ(modDummy::ChkEndZone(c.Lh, c.Lt, c.Lo, c.pin), c.inZone);
    }
}

TEST(ChkEndZone, OfABeamsOpening)
{
    GirderRecord g;
    g.JointDisLF = 500;
    g.Span = 6000;
    g.Kata = 1;
    SleeveRecord s;
    s.HolePos = 5800;
    EXPECT_FALSE(modDummy::ChkHoleEndZone(g, s));
    g.Kata = 0;
    EXPECT_TRUE(modDummy::ChkHoleEndZone(g, s));
}

TEST(ChkRingFit, WebAndSection)
{
    SectionData sec;
    sec.D = 400;
    sec.Tf = 13;
    sec.R = 13;
    RingRecord a;  // type 5, A 6; edge 200 - (13 + 13 + 100 + 5) = 69
    a.RingType = 5;
    a.A = 6;
    a.D3 = 200;
    RingRecord j;  // type 1, Bs - Bsf = 9
    j.RingType = 1;
    j.Bs = 40;
    j.Bsf = 31;
    struct Case {
        const RingRecord* ring;
        double tw;
        bool fits;
    };
    const Case cases[] = {{&a, 6, true}, {&a, 18, true}, {&a, 5.9, false}, {&a, 18.1, false},
                          {&j, 9, true}, {&j, 9.5, false}, {&j, 4, true}};
    for (const Case& c : cases) {
        sec.Tw = c.tw;
        SCOPED_TRACE("type " + NumText::FromDouble(c.ring->RingType) + " tw " + NumText::FromDouble(c.tw));
        EXPECT_EQ(modDummy::ChkRingFit(sec, *c.ring), c.fits);
    }
    sec.Tw = 8;
    a.D3 = 350;  // edge 200 - (13 + 13 + 175 + 5) < 0
    EXPECT_FALSE(modDummy::ChkRingFit(sec, a));
    RingRecord none;
    EXPECT_FALSE(modDummy::ChkRingFit(sec, none));
}

class ValidTest : public RingTest {};

TEST_F(ValidTest, ChkResultValid)
{
    CalcResult slender;
    slender.HtwRatio = 96;
    slender.WebRank = 4;
    CalcResult ok;
    EXPECT_FALSE(modDummy::ChkResultValid(store(), ok, 14));
    EXPECT_TRUE(modDummy::ChkResultValid(store(), ok, 3));
    EXPECT_FALSE(modDummy::ChkResultValid(store(), slender, 0));  // web option on in a new project

    FloorRecord f;
    store().GetFloor(1, f, 1);
    f.WebRatioChk = 0;
    store().SetFloor(f, true);
    EXPECT_TRUE(modDummy::ChkResultValid(store(), slender, 0));
    EXPECT_FALSE(modDummy::ChkResultValid(store(), ok, 14));
}

// The ring fit is judged on the web at the opening: in an end zone that of
// the beam's own end member. The centre's web is 8 mm, the end member's 10;
// 150J leaves bs − bsf = 40 − 31 = 9 for the web, 150C 40 − 21 = 19. So 150J
// does not fit inside an end zone (code 4, "NG") and fits outside it; 150C
// fits everywhere. The end zones of Lo 6000, Lt 1500: Lh ≤ 1500 and
// Lh ≥ 4500 with both ends fixed, only Lh ≥ 4500 with the far end alone.
class FitTest : public RingTest {};

TEST_F(FitTest, RingFitIsJudgedOnTheEndMembersWebInItsZone)
{
    Catalogue({Ring("150J", 1, 150, 31), Ring("150C", 2, 150, 21)});
    GirderRecord g;
    store().GetGirder(1, g, 1);
    g.Span = 6000;
    g.Sec = H400();
    g.SecLF = H400();
    g.SecLF.D = 500;
    g.SecLF.Tw = 10;
    g.SecLF.Tf = 16;
    g.JointLF = 1;
    g.JointDisLF = 1500;
    g.JointUse = 1;
    g.MemberLF = 1;
    SleeveRecord s;
    store().GetSleeve(g.SlvIDs[1], s, 0);
    s.Dia = 150;
    s.Henshin = 200;
    RingRecord j;
    ASSERT_GT(app.gobjWelkor.GetDataByMark("150J", j), 0);
    RingRecord c;
    ASSERT_GT(app.gobjWelkor.GetDataByMark("150C", c), 0);

    const struct {
        uint8_t pin;
        double lh;
        bool zone;
    } cases[] = {{0, 300, true}, {0, 3000, false}, {0, 5500, true}, {2, 300, false}, {2, 3000, false}, {2, 5500, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << int(k.pin) << " Lh " << k.lh);
        g.Kata = k.pin;
        s.HolePos = k.lh;
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        ASSERT_EQ(n, 2);
        ASSERT_EQ(ev.Marks[1], "150J");
        ASSERT_EQ(ev.Marks[2], "150C");
        if (k.zone) EXPECT_EQ(ev.Codes[1], 4);
        else EXPECT_NE(ev.Codes[1], 4);
        EXPECT_NE(ev.Codes[2], 4);
        // The fit box of the panel and the strength sheet.
        const SectionData at = SectionAt(g, s).section;
        EXPECT_EQ(modDummy::ChkRingFit(at, j), !k.zone);
        EXPECT_TRUE(modDummy::ChkRingFit(at, c));
    }
}

} // namespace
