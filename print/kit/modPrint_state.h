#pragma once
// The module state every report writes while it composes a document: the
// engine drawn on, the running page number, the row pitch, the body font
// size and the print chart's own scales; and the table of reports the
// dialogs and the batch document call. One document is composed at a
// time. The program installs one State; a test installs its own with
// ScopedState.

#include <array>
#include <cstdint>
#include <memory>

#include "ReportTable.h"
#include "common/Installed.h"

class QPrinter;
class VSPrinter;

namespace modPrint {

struct State {
    VSPrinter* TargetPrinter = nullptr;  // not owned; nothing is drawn without it
    int32_t PageNo = 1;                  // printed on the page closed next
    int32_t LinePitch = 0;               // twips, set by the row-based reports
    float BaseFontSize = 10.0f;          // points
    // The strength sheet's chart, not the screen chart: twips per kN and
    // per kN·m (0 for a step of 0), and the block's vertical offset.
    double ChartScaleX = 0.0;
    double ChartScaleY = 0.0;
    int32_t ChartOffsetY = 0;
    // Every report kind this program holds.
    ReportTable Reports = ReportTable::Standard();
    // The selection table's line budget of the page being filled: 30 on a
    // group's first page (below the legend), 40 on its further pages.
    int32_t SelRowsPerPage = 30;
    // The section list's row of each of its 60 items (index 1 to 60), set
    // by its page frame every time it runs.
    std::array<int32_t, 61> SecListRows{};
    // The selection guide's ring family (1 J, C, S, M; 2 A, B and special
    // rings; 0 none), set by every guide from its own ring.
    uint8_t RingFamily = 0;
    // The one printer every print goes to; made on first use by
    // ProgramPrinter() (print/dialogs/PrintOutput.h).
    std::shared_ptr<QPrinter> Printer;
};

// The installed state; throws std::logic_error when none is installed.
State& Kit();
bool HasKit();
void Install(State* state);

using ScopedState = Installed<State>::Scoped;

// The engine the kit draws on, or nullptr when there is none.
VSPrinter* Target();

}  // namespace modPrint
