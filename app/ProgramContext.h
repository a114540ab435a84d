#pragma once
// The program's installed module states in one object: the core's
// (calc/ProgramCore.h: the application state with its Services, the design
// engine, the evaluation of openings), the screen chart's state and the page
// kit. Each is installed for the context's life and the previous one is back
// after it. The program makes one in main(); the screenshot program, the
// benchmarks and the tests of windows and reports make their own.
//
// The application state reads the program's folders when it is made: a
// caller that sets them (AppFolder::SetForTesting) does so first. Header
// only: it needs the libraries of the states it holds, nothing of the
// windows.
#include "calc/ProgramCore.h"
#include "check/modMain_chart.h"
#include "print/kit/modPrint_state.h"

class ProgramContext : public ProgramCore {
public:
    explicit ProgramContext(Services* services = nullptr) : ProgramCore(services) {}

    modMain::ScreenState screen;
    modPrint::State kit;

private:
    modMain::ScopedScreenState useScreen_{screen};
    modPrint::ScopedState useKit_{kit};
};
