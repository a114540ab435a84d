#pragma once
// The set-up the check's benchmarks share: the program's state with the
// real engine and the shipped catalogues, and a beam of ten openings.
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "check/modMain_chart.h"
#include "controls/modCtlInput.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"

namespace CheckBench {

struct Program {
    modMain::State state;
    modMain::ScopedState useState{state};
    modWelkorCalc::State engine;
    modWelkorCalc::ScopedState useEngine{engine};
    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    modMain::ScreenState screen;
    modMain::ScopedScreenState useScreen{screen};
    modCtlInput::Rules rules;
};

// The new project's beam made the reference beam (H-400x200x8x13, span
// 6000) with ten openings of diameter 150, 500 mm apart.
inline void TenOpenings(clsWELKORData& store)
{
    GirderRecord g;
    store.GetGirder(1, g, 1);
    g.Span = 6000;
    store.SetGirder(g, false);
    for (int32_t i = 0; i < 10; ++i) {
        SleeveRecord s;
        if (i == 0) {
            store.GetSleeve(g.SlvIDs[1], s, 0);
        } else {
            s.FloorID = g.FloorID;
            s.GirID = g.GirID;
            store.AddSleeve(s, nullptr);
        }
        s.HolePos = 750 + 500 * i;
        s.Dia = 150;
        s.Henshin = 200;
        store.SetSleeve(s, nullptr, false);
    }
}

} // namespace CheckBench
