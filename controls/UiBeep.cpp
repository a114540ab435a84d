#include "UiBeep.h"

#include "data/modMain.h"

namespace UiBeep {

void Beep() noexcept
{
    try {
        if (modMain::HasApp() && modMain::App().services) modMain::App().services->Beep();
    } catch (...) {
        // A beep that cannot sound is no reason to lose the key's handling.
    }
}

} // namespace UiBeep
