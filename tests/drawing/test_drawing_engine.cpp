// The opening drawing asking the engine's hole-arrangement rule, wired as
// the program wires it at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/HoleArrangementHook.h"
#include "calc/ProgramCore.h"
#include "calc/modWelkorCalc.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/zKTF5.h"

namespace {

// Passes each query to the engine's own check unchanged, appends the findings to seen and hands
// them back, so the drawing still receives what it would get without the wrapper. The lambda holds
// seen by reference, so that vector has to outlive every call of the check.
HoleArrangementCheck EngineCheck(std::vector<HoleArrangementFinding>& seen)
{
    return [&seen, check = modWelkorCalc::MakeHoleArrangementCheck()](const HoleArrangementQuery& q) {
        std::vector<HoleArrangementFinding> found = check(q);
        seen.insert(seen.end(), found.begin(), found.end());
        return found;
    };
}

TEST(DrawSleeveWithEngine, FindsThePairsThatBreakTheRules)
{
    // Rings of hole 100 with outer diameter 230 or 270, pitch factor 2.0 for
    // steel beams: positions 1000/1150 break the pitch (150 < 200); 1500/1800
    // keep it (300) but 270-rings leave a clear distance of 30 < 50.
    ProgramCore program;
    modMain::State& app = program.app;
    app.gtypPara.MinPitch = 2.0;
    // At 9.0 × 100 even the 300 spacing would break the pitch, so using this factor for the girder
    // would turn the finding at opening 3 into a pitch one.
    app.gtypPara.MinPitchSRC = 9.0;
    RingRecord j, s;
    j.Mark = "100J", j.RingType = 1, j.HoleDia = 100, j.D3 = 230;
    s.Mark = "100S", s.RingType = 3, s.HoleDia = 100, s.D3 = 270;
    app.gobjWelkor.SetAllData(2, {j, s});

    clsWELKORData store;
    store.prpExamineSys(true);
    FloorRecord floor;
    const int32_t floorId = store.AddFloor(floor);
    GirderRecord g;
    g.FloorID = floorId;
    g.Kouzou = 1;
    g.Span = 6000;
    g.PlanLine = {0, 0, 6000, 0};
    g.PlanOutline = {0, -100, 0, 100, 6000, 100, 6000, -100};
    g.GirID = store.AddGirder(g, nullptr, false);
    struct Opening {
        double pos;
        int32_t kind;
    };
    // The middle pair 1150/1500 breaks neither rule: pitch 350 against 200, clear distance 350 −
    // 115 − 135 = 100 against 50.
    for (const Opening& o : {Opening{1000, 1}, Opening{1150, 1}, Opening{1500, 3}, Opening{1800, 3}}) {
        SleeveRecord sl;
        sl.GirID = g.GirID;
        sl.HolePos = o.pos;
        sl.Dia = 100;
        sl.WelkorKind = o.kind;
        store.AddSleeve(sl, nullptr);
    }

    std::vector<HoleArrangementFinding> seen;
    store.SetHoleArrangementCheck(EngineCheck(seen));
    zKTF5 figure;
    SleeveRecord first;
    ASSERT_EQ(store.GetSleeve(1, first, 0), 1);
    int32_t result = -1;
    store.DrawSleeve(first, 0, &figure, result);
    // A pair gives one finding, under its first opening. The pair 1000/1150 also lacks clear
    // distance (150 − 230 = −80), yet only its pitch code is expected.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Index, 1);
    EXPECT_EQ(seen[0].Code, 7);
    EXPECT_EQ(seen[0].NGText, "P_NG");
    EXPECT_EQ(seen[1].Index, 3);
    EXPECT_EQ(seen[1].Code, 8);
    EXPECT_EQ(seen[1].NGText, "P'_NG");
}

} // namespace
