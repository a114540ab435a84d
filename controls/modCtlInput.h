#pragma once
// The input-rule presets built once at start-up: 32 rule objects and four
// decimal format strings, released when the main window unloads. The
// caller owns the Rules object.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "zQJEditBox.h"

namespace modCtlInput {

struct Rules {
    // Presets 1 to 32; slot 0 holds none. Empty before InitInputRules and
    // after ReleaseInputRules.
    std::array<std::unique_ptr<zQJEditBox>, 33> presets;
    // Decimal format strings 1 to 4; slot 0 unused.
    std::array<std::string, 5> formats;

    zQJEditBox* Preset(int32_t n) const
    {
        return n >= 1 && n <= 32 ? presets[static_cast<size_t>(n)].get() : nullptr;
    }
};

void InitInputRules(Rules& rules);
void ReleaseInputRules(Rules& rules);
bool ToBool(int32_t value);

} // namespace modCtlInput
