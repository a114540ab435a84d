#pragma once
// The rule behind a window's size limits, without Qt: limits in twips narrow
// the system's own tracking range, never widen it, and become pixels.
#include <cstdint>

namespace TrackSizeRule {

// Twips; 0 = not set.
struct Limits {
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

struct Pixels {
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

// A system figure in pixels as twips, rounded half to even.
int32_t SystemTwips(int32_t pixels, double twipsPerPixel);

// A minimum applies when set and above the system minimum, a maximum when set
// and below the system maximum; otherwise the system value stays. Each
// quotient is rounded to whole pixels, half to even. A twips-per-pixel
// figure that is not positive counts as 15 (96 DPI).
Pixels Narrow(const Limits& limits, const Limits& system, double twipsPerPixelX, double twipsPerPixelY);

} // namespace TrackSizeRule
