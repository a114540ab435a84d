#pragma once
// The core's installed module states in one object: the application state
// (with the Services it asks the user through), the design engine, the
// evaluation of openings and the threads its shared passes keep, each
// installed for the object's life and the previous one back after it. The program's whole context
// (app/ProgramContext.h) adds the states of the screen and the page kit;
// code and tests without windows or printer make this one alone.
//
// The application state reads the program's folders when it is made: a
// caller that sets them (AppFolder::SetForTesting) does so first.
#include <optional>

#include "calc/PassWorkers.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "common/Services.h"
#include "data/modMain.h"

class ProgramCore {
public:
    // Whether the evaluation of openings is given its state. Without one,
    // every evaluation looks at the parameter file again: the path a test or
    // a benchmark of that case asks for.
    enum class Evaluation { Installed, LeftOut };

    explicit ProgramCore(Services* services = nullptr, Evaluation evaluated = Evaluation::Installed)
    {
        app.services = services;
        if (evaluated == Evaluation::Installed) useEvaluation_.emplace(evaluation);
    }
    ProgramCore(const ProgramCore&) = delete;
    ProgramCore& operator=(const ProgramCore&) = delete;

    modMain::State app;
    modWelkorCalc::State engine;
    modDummy::EvalState evaluation;
    KeptWorkers workers;

private:
    modMain::ScopedState useApp_{app};
    modWelkorCalc::ScopedState useEngine_{engine};
    std::optional<modDummy::ScopedEvaluation> useEvaluation_;
    Installed<KeptWorkers>::Scoped useWorkers_{workers};
};
