#include "Guarded.h"

#include "data/modMain.h"

namespace Guard {

void Report(const char* heading, const std::string& what) noexcept
{
    try {
        if (!modMain::HasApp()) return;
        const std::string text(heading);
        modMain::MsgError(what.empty() ? text : text + "\n" + what);
    } catch (...) {
        // Nothing more can be said.
    }
}

} // namespace Guard
