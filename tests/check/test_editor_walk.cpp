// The check of an opening walked as a user walks it, on the editor alone
// with the real engine and the shipped catalogues: the beam and the opening
// set up, the edits made, and what the check panel shows compared with
// figures worked by hand.
//
// Where the figures come from:
// - d/D, d/Drc and the web's width-thickness rank: the ratio rules
//   ((D - 2 tf)/tw against 60, 65, 71 times sqrt(235/F), F 235 for "400").
// - e max: D/2 -+ e_allow, e1 = floor(D/2 - (r + tf + d3/2 + 5)),
//   e2 = floor((2D/3 - d)/2), SRC e3 = Drc/2 - d/2 - 180; e_allow is e1,
//   or the least of them within the plastic zone of a fixed beam (and
//   always for SRC). r is 13 for the rolled H-400, 0.8 tw built up.
// - The allowable strengths, Lh limits and loads: the strength and
//   position rules worked through by the independent model beside the
//   ring checks' test (tests/checkring/derive_checks.py), rounded by hand
//   to one decimal (kN·m, kN).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "EditorWalk.h"
#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "data/modMain_catalogue.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"

namespace {

using Strings = std::vector<std::string>;
using Capacities = std::array<std::string, 9>;  // Malh Malhf Qalh Mash Mashf Qash Muh Muhf Quh
using OpeningCheck::Tone;

const Strings kRings150{"150J", "150C", "150S", "150M"};
// 150J (bs 40, bsf 24, d1 165, d2 180) in H-400×200×8×13 "400".
const Capacities k150JInH400{"181.8", "171.6", "217.3", "272.7", "257.4", "326.0", "305.3", "288.1", "407.5"};

class EditorWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder::SetForTesting(kApp, tmp.Path());
        program.app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        Fresh();
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    // A new project whose beam and opening are the reference ones.
    void Fresh()
    {
        modDummy::MakeNewProject();
        GirderRecord g;
        ASSERT_EQ(store().GetGirder(1, g, 1), 1);
        // The reference beam: 大梁, rolled H-400×200×8×13 "400", span 6000,
        // computed forces, the new beam's loading (10000 N/m² over 3000 mm).
        g.Span = 6000;
        store().SetGirder(g, false);
        opening = g.SlvIDs[1];
        SleeveRecord s;
        store().GetSleeve(opening, s, 0);
        s.Dia = 150;
        s.HolePos = 1500;
        s.Henshin = 200;
        store().SetSleeve(s, nullptr, false);
    }

    clsWELKORData& store() { return *program.app.gobjWelkorData; }

    // Stored before the opening is shown, as a project opened from its file.
    void Beam(const std::function<void(GirderRecord&)>& change)
    {
        GirderRecord g;
        store().GetGirder(1, g, 1);
        change(g);
        store().SetGirder(g, false);
    }
    void Opening(const std::function<void(SleeveRecord&)>& change)
    {
        SleeveRecord s;
        store().GetSleeve(opening, s, 0);
        change(s);
        store().SetSleeve(s, nullptr, false);
    }
    void Family(double dia, uint8_t family)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        const double ds[] = {100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600};
        for (std::size_t i = 0; i < 13; ++i)
            if (ds[i] == dia) f.UseType[i] = family;
        store().SetFloor(f, false);
    }

    const std::string kApp = WELKOR_APP_DIR;
    TempDir tmp;
    FakeServices fake;
    ProgramCore program{&fake};
    int32_t opening = 0;
};

// ---- computed forces: the opening shown, its ring proposed -------------------

struct Shown {
    const char* name;
    std::function<void(GirderRecord&)> beam;
    std::function<void(SleeveRecord&)> opening;
    uint8_t family;  // the ring family of the 150 mm openings
    Strings candidates;
    const char* chosen;
    const char* ratio;
    const char* ratioRc;
    const char* rank;  // "" none: an SRC beam's box is left as it is
    const char* eMax;
    const char* lhMin;
    const char* load;
    Capacities capacities;
    int forceRows;  // the force checks made, all passed
};

const Capacities kLongTermOnly{"181.8", "171.6", "217.3", "", "", "", "", "", ""};

const Shown kShown[] = {
    // h/tw = 374/8 = 46.75 <= 60: FA. x' 1500 > Lp 800: e1 = floor(71.5) = 71.
    // Lh from d/2 + 100 = 175. W: 10000 N/m² × 3 m = 30 kN/m.
    {"RolledH", [](GirderRecord&) {}, [](SleeveRecord&) {}, 0, kRings150, "150J", "0.375", "", "FA", "129～271",
     "175～", "30.0", k150JInH400, 5},
    // BH-500×200×7×16, centred: h/tw = 468/7 = 66.9, FC, so the plastic-zone
    // rule keeps the opening out of Lp = 2D = 1000: from 1001. r = 5.6:
    // e1 = floor(250 - (5.6 + 16 + 97.5 + 5)) = 125.
    {"BuiltUpH",
     [](GirderRecord& g) {
         g.Series = 3;
         g.Size = "500*200*7*16";
     },
     [](SleeveRecord& s) { s.Henshin = 250; }, 0, kRings150, "150J", "0.3", "", "FC", "125～375", "1001～", "30.0",
     {"274.2", "262.9", "261.0", "411.3", "394.3", "391.5", "458.9", "439.9", "489.3"}, 5},
    // Family 1 offers 150A and 150B; the stored 150B (kind 6) is kept.
    // 150B d3 203: e1 = floor(200 - 132.5) = 67.
    {"Kind6Ring", [](GirderRecord&) {},
     [](SleeveRecord& s) {
         s.WelkorKind = 6;
         s.WelkorName = "150B";
         s.WelkorDia = 150;
     },
     1, {"150A", "150B"}, "150B", "0.375", "", "FA", "133～267", "175～", "30.0",
     {"182.6", "135.6", "234.3", "273.9", "203.5", "351.4", "315.9", "211.1", "436.9"}, 5},
    // 小梁, a simple beam: e_allow is e1 wherever it lies; only the long-term
    // strengths and check are shown. 8 Male/L² and 2 Qale/L stay above 30.
    {"SmallBeam", [](GirderRecord& g) { g.GirType = 1; }, [](SleeveRecord&) {}, 0, kRings150, "150J", "0.375", "", "FA",
     "129～271", "175～", "30.0", kLongTermOnly, 1},
    // 片持梁, a cantilever: the deflection 1/300 governs the load,
    // 1640000 I/(300 L³) with I = (400³·200 - 374³·192)/12 = 229.6e6 mm⁴: 5.8.
    {"Cantilever", [](GirderRecord& g) { g.GirType = 2; }, [](SleeveRecord&) {}, 0, kRings150, "150J", "0.375", "", "FA",
     "129～271", "175～", "5.8", kLongTermOnly, 1},
    // SRC, Drc 750: d/Drc = 0.2; Lh from 0.4 Drc = 300; e3 = 375 - 75 - 180 =
    // 120, e2 = floor(58.3) = 58: e_allow 58. The steel strengths as in S.
    {"SRC",
     [](GirderRecord& g) {
         g.Kouzou = 2;
         g.RCHarisei = 750;
     },
     [](SleeveRecord&) {}, 0, kRings150, "150J", "0.375", "0.2", "", "142～258", "300～", "30.0", k150JInH400, 5},
};

class ShownWithComputedForces : public EditorWalkTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(ShownWithComputedForces, ThePanelShowsTheFiguresOfTheRules)
{
    {
        const Shown& c = GetParam();
        EditorWalk walk;
        Beam(c.beam);
        Opening(c.opening);
        Family(150, c.family);
        ASSERT_TRUE(walk.Select(opening));
        const EditorWalk::View& v = walk.Shown();
        const OpeningCheck::Panel& p = v.panel;
        EXPECT_EQ(v.candidates, c.candidates);
        EXPECT_EQ(v.chosen, c.chosen);
        EXPECT_EQ(v.stored.WelkorName, c.chosen);
        EXPECT_EQ(v.stored.NGCode, 0);
        EXPECT_EQ(p.judgement.text, "OK");
        EXPECT_EQ(p.judgement.tone, Tone::OK);
        EXPECT_EQ(p.fit.text, "OK");
        EXPECT_EQ(p.ratio.text, c.ratio);
        EXPECT_EQ(p.ratio.tone, Tone::OK);
        EXPECT_EQ(p.ratioRc.text, c.ratioRc);
        if (*c.rank) {
            ASSERT_TRUE(p.webRank.has_value());
            EXPECT_EQ(p.webRank->text, c.rank);
            EXPECT_EQ(p.webRank->tone, Tone::OK);
        } else {
            EXPECT_FALSE(p.webRank.has_value());
        }
        EXPECT_EQ(v.eMax, c.eMax);
        EXPECT_EQ(v.lhMin, c.lhMin);
        EXPECT_EQ(p.uniformLoad.value_or("kept"), c.load);
        EXPECT_EQ(p.capacities, c.capacities);
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(p.checks[row].run, row < c.forceRows) << row;
            EXPECT_TRUE(p.checks[row].passed) << row;
        }
        EXPECT_FALSE(p.noPlace);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownWithComputedForces, ::testing::ValuesIn(kShown),
                         [](const ::testing::TestParamInfo<Shown>& p) { return std::string(p.param.name); });

} // namespace

namespace {

// ---- typed forces ---------------------------------------------------------------

// The ring a check with computed forces gave the opening is kept when the
// user types the forces. Checked with 150J's strengths in H-400 (above):
// long-term v = (Malh - Malhf)/Malh · Q/Qalh + M/Malh.
struct Typed {
    const char* name;
    std::array<double, 10> forces;  // MDL QDL MDS QDS MDS2 QDS2 MDU QDU MDU2 QDU2
    Strings shown;
    bool longTermPassed;
};

const Typed kTyped[] = {
    // v = 0.0562 · 50/217.3 + 100/181.8 = 0.56; short-term 150/272.7 + 0.0563 ·
    // 80/326.0 = 0.56; ultimate 200/305.3 + 0.0562 · 100/407.5 = 0.67.
    {"Passing", {100, 50, 150, 80, 150, 80, 200, 100, 200, 100},
     {"100.0", "50.0", "150.0", "80.0", "150.0", "80.0", "200.0", "100.0", "200.0", "100.0"}, true},
    // 200 kN·m beyond Malh 181.8 alone: v = 1.1 + 0.013 > 1.
    {"LongTermMomentBeyondMalh", {200, 50, 150, 80, 150, 80, 200, 100, 200, 100},
     {"200.0", "50.0", "150.0", "80.0", "150.0", "80.0", "200.0", "100.0", "200.0", "100.0"}, false},
};

class TypedForces : public EditorWalkTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedForces, TheTypedForcesAreJudgedWithTheKeptRing)
{
    const Typed& c = GetParam();
    Beam([](GirderRecord& g) { g.Sekkei = 0; });
    Opening([&](SleeveRecord& s) {
        s.WelkorKind = 1;
        s.WelkorName = "150J";
        s.WelkorDia = 150;
        double* typed[] = {&s.MDLManual, &s.QDLManual, &s.MDSManual, &s.QDSManual, &s.MDS2Manual,
                           &s.QDS2Manual, &s.MDUManual, &s.QDUManual, &s.MDU2Manual, &s.QDU2Manual};
        for (std::size_t i = 0; i < 10; ++i) *typed[i] = c.forces[i];
    });
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    const EditorWalk::View& v = walk.Shown();
    const OpeningCheck::Panel& p = v.panel;
    EXPECT_EQ(v.chosen, "150J");
    EXPECT_EQ(v.stored.WelkorName, "150J");
    EXPECT_EQ(p.capacities, k150JInH400);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(p.forces[i].value_or("kept"), c.shown[i]) << i;
    EXPECT_EQ(v.eMax, "129～271");
    EXPECT_EQ(p.ratio.text, "0.375");
    for (int row = 0; row < 5; ++row) {
        EXPECT_TRUE(p.checks[row].run) << row;
        EXPECT_EQ(p.checks[row].passed, row > 0 || c.longTermPassed) << row;
    }
    EXPECT_EQ(p.judgement.text, c.longTermPassed ? "OK" : "NG");
    EXPECT_EQ(p.judgement.tone, c.longTermPassed ? Tone::OK : Tone::NG);
    EXPECT_EQ(v.stored.NGCode, c.longTermPassed ? 0 : 13);
    EXPECT_EQ(p.figureView, !c.longTermPassed) << "a failed judgement lets the chart be hidden";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedForces, ::testing::ValuesIn(kTyped),
                         [](const ::testing::TestParamInfo<Typed>& p) { return std::string(p.param.name); });

// ---- walks of edits -----------------------------------------------------------------

// The start-end joint at Lt 800 with the end member BH-500×200×10×16 (centre
// H-400): the opening at Lh 500 lies in the end zone, where the end member
// governs: d/D = 150/500; E 200 in D 500, x' 500 within Lp = 2D = 1000:
// e1 = floor(250 - (8 + 16 + 97.5 + 5)) = 123, e2 = floor((333.3 - 150)/2) =
// 91, e_allow 91. The position box holds the joint's line and the other one.
TEST_F(EditorWalkTest, AJointWithAnEndMemberShowsTheEndZone)
{
    Opening([](SleeveRecord& s) {
        s.HolePos = 500;
        s.JointC = 1;
    });
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    walk.EditBeam({{BeamField::JointLF, 1},
                   {BeamField::JointDisLF, 800},
                   {BeamField::JointUse, 1},
                   {BeamField::MemberLF, 1},
                   {BeamField::SeriesLF, 3},
                   {BeamField::SizeLF, 0, "500*200*10*16"}},
                  true);
    const EditorWalk::View& v = walk.Shown();
    ASSERT_EQ(walk.editor.Girder().SecLF.D, 500);
    EXPECT_EQ(v.panel.ratio.text, "0.3");
    EXPECT_EQ(v.panel.ratio.tone, Tone::OK);
    EXPECT_EQ(v.eMax, "159～341");
    EXPECT_NE(v.lhMin.find("\r\n"), std::string::npos) << v.lhMin;
    EXPECT_EQ(v.candidates, kRings150);
}

// A deeper size leaves the opening at Lh 1500 inside the plastic zone:
// BH-900×300×12×25 has h/tw = 850/12 = 70.8, FC, so the opening must lie
// beyond Lp = 2D = 1800 with every ring (code 9, "Lh_NG"). The re-selection
// of the size change finds no ring: none is kept, the first candidate of the
// least Lh is the tentative one, the opening centred at 450: r = 9.6,
// e1 = floor(450 - 137.1) = 312, e2 = floor((600 - 150)/2) = 225.
TEST_F(EditorWalkTest, ASizeChangeLeavesLhNG)
{
    Beam([](GirderRecord& g) {
        g.Series = 3;
        g.Size = "500*200*10*16";
    });
    Opening([](SleeveRecord& s) { s.Henshin = 250; });
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    // Before: h/tw 46.8, FA; e1 = floor(250 - (8 + 16 + 97.5 + 5)) = 123.
    EXPECT_EQ(walk.Shown().chosen, "150J");
    EXPECT_EQ(walk.Shown().panel.judgement.text, "OK");
    EXPECT_EQ(walk.Shown().eMax, "127～373");
    EXPECT_EQ(walk.Shown().lhMin, "175～");

    walk.SetSize("900*300*12*25");
    const EditorWalk::View& v = walk.Shown();
    const OpeningCheck::Panel& p = v.panel;
    EXPECT_EQ(v.candidates, kRings150);
    EXPECT_EQ(v.chosen, "");
    EXPECT_EQ(v.stored.WelkorKind, 0);
    EXPECT_EQ(v.stored.WelkorName, "");
    EXPECT_EQ(v.stored.NGCode, 9);
    EXPECT_EQ(v.stored.Henshin, 450);
    EXPECT_EQ(p.judgement.text, "Lh_NG");
    EXPECT_EQ(p.judgement.tone, Tone::NG);
    EXPECT_EQ(p.tentative.text, "150J");
    EXPECT_TRUE(p.tentativeLabel);
    EXPECT_EQ(p.fit.text, "");
    EXPECT_EQ(p.fit.tone, Tone::Neutral);
    EXPECT_EQ(p.ratio.text, "0.167");
    ASSERT_TRUE(p.webRank.has_value());
    EXPECT_EQ(p.webRank->text, "FC");
    EXPECT_EQ(v.eMax, "225～675");
    EXPECT_EQ(v.lhMin, "1801～");
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(p.checks[row].run) << "no ring, nothing judged";
}

// 300 > 0.5 × 400: no ring of the diameter may be set. The opening keeps no
// ring and the code of the rule; nothing is proposed and, the strength
// failing, no place is shown.
TEST_F(EditorWalkTest, AnOpeningWithoutAPassingRing)
{
    Opening([](SleeveRecord& s) { s.Dia = 300; });
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    const EditorWalk::View& v = walk.Shown();
    const OpeningCheck::Panel& p = v.panel;
    EXPECT_EQ(v.candidates, (Strings{"300J", "300C", "300S", "300M"}));
    EXPECT_EQ(v.chosen, "");
    EXPECT_EQ(v.stored.WelkorKind, 0);
    EXPECT_EQ(v.stored.NGCode, 3);
    EXPECT_EQ(p.judgement.text, "NG");
    EXPECT_EQ(p.judgement.tone, Tone::NG);
    EXPECT_EQ(p.tentative.text, "");
    EXPECT_FALSE(p.tentativeLabel);
    EXPECT_EQ(p.ratio.text, "0.75");
    EXPECT_EQ(p.ratio.tone, Tone::NG);
    EXPECT_EQ(v.eMax, "-");
    EXPECT_EQ(v.lhMin, "-");
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(p.checks[row].run) << row;
}

// Lh typed 100, short of d/2 + 100 = 175: the edit clears the chosen ring
// and every candidate fails on its position ("Lh_NG", code 11), so none is
// taken; within the plastic zone (x' 100 <= Lp 800) e_allow is the lesser
// of e1 71 and e2 = floor((266.7 - 150)/2) = 58. Typed back to 1500 the
// first candidate passes again.
TEST_F(EditorWalkTest, AnLhTooNearTheEndFailsOnItsPosition)
{
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    walk.SetLh(100);
    {
        const EditorWalk::View& v = walk.Shown();
        EXPECT_EQ(v.chosen, "");
        EXPECT_EQ(v.stored.HolePos, 100);
        EXPECT_EQ(v.stored.WelkorName, "");
        EXPECT_EQ(v.stored.NGCode, 11);
        EXPECT_EQ(v.panel.judgement.text, "Lh_NG");
        EXPECT_EQ(v.panel.judgement.tone, Tone::NG);
        EXPECT_EQ(v.lhMin, "175～");
        EXPECT_EQ(v.eMax, "142～258");
    }
    walk.SetLh(1500);
    EXPECT_EQ(walk.Shown().chosen, "150J");
    EXPECT_EQ(walk.Shown().stored.NGCode, 0);
    EXPECT_EQ(walk.Shown().panel.judgement.text, "OK");
}

// The user's 150S stays while the opening is shown again; an edit of E
// clears the chosen ring, as an edit of Lh does, so the check takes the
// first passing ring; the re-selection gives it back as well. 150S (d3 180)
// in H-400: e1 = floor(200 - 121) = 79; the strengths do not depend on E.
TEST_F(EditorWalkTest, TheUsersRingStaysUntilAnEditOfEOrTheReselection)
{
    EditorWalk walk;
    ASSERT_TRUE(walk.Select(opening));
    ASSERT_EQ(walk.Shown().chosen, "150J");
    store().SetModified(false);

    walk.ChooseRing("150S");
    const Capacities k150S{"180.5", "166.2", "269.5", "270.8", "249.3", "404.2", "300.8", "276.9", "505.3"};
    {
        const EditorWalk::View& v = walk.Shown();
        EXPECT_EQ(v.chosen, "150S");
        EXPECT_EQ(v.stored.WelkorName, "150S");
        EXPECT_EQ(v.stored.WelkorKind, 3);
        EXPECT_TRUE(store().GetModified()) << "a ring chosen is an edit";
        EXPECT_EQ(v.panel.judgement.text, "OK");
        EXPECT_EQ(v.eMax, "121～279");
        EXPECT_EQ(v.panel.capacities, k150S);
    }
    ASSERT_TRUE(walk.Select(opening));
    EXPECT_EQ(walk.Shown().chosen, "150S") << "shown again, the user's ring stays";

    walk.SetE(180);
    {
        const EditorWalk::View& v = walk.Shown();
        EXPECT_EQ(v.chosen, "150J");
        EXPECT_EQ(v.stored.WelkorName, "150J");
        EXPECT_EQ(v.stored.Henshin, 180);
        EXPECT_EQ(v.panel.judgement.text, "OK");
        EXPECT_EQ(v.eMax, "129～271");
        EXPECT_EQ(v.panel.capacities, k150JInH400);
    }

    walk.ChooseRing("150S");
    ASSERT_EQ(walk.Shown().chosen, "150S");
    walk.Reselect();
    const EditorWalk::View& v = walk.Shown();
    EXPECT_EQ(v.chosen, "150J");
    EXPECT_EQ(v.stored.WelkorName, "150J");
    EXPECT_EQ(v.stored.WelkorKind, 1);
    EXPECT_EQ(v.panel.judgement.text, "OK");
    EXPECT_EQ(v.eMax, "129～271");
    EXPECT_EQ(v.panel.capacities, k150JInH400);
}

} // namespace
