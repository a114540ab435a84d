#include "TrackSizeRule.h"

#include <algorithm>

#include "common/Fp.h"

namespace TrackSizeRule {
namespace {

// Rounded half to even, kept inside the Long range.
int32_t Whole(double v)
{
    return static_cast<int32_t>(std::clamp(Fp::RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

int32_t ToPixels(int32_t twips, double twipsPerPixel) { return Whole(twips / twipsPerPixel); }

double Usable(double twipsPerPixel) { return twipsPerPixel > 0 ? twipsPerPixel : 15.0; }

} // namespace

int32_t SystemTwips(int32_t pixels, double twipsPerPixel)
{
    return Whole(pixels * Usable(twipsPerPixel));
}

Pixels Narrow(const Limits& limits, const Limits& system, double twipsPerPixelX, double twipsPerPixelY)
{
    const double tx = Usable(twipsPerPixelX), ty = Usable(twipsPerPixelY);
    const auto narrowMax = [](int32_t limit, int32_t sys) { return limit != 0 && limit < sys ? limit : sys; };
    const auto narrowMin = [](int32_t limit, int32_t sys) { return limit != 0 && limit > sys ? limit : sys; };
    Pixels p;
    p.maxWidth = ToPixels(narrowMax(limits.maxWidth, system.maxWidth), tx);
    p.maxHeight = ToPixels(narrowMax(limits.maxHeight, system.maxHeight), ty);
    p.minWidth = ToPixels(narrowMin(limits.minWidth, system.minWidth), tx);
    p.minHeight = ToPixels(narrowMin(limits.minHeight, system.minHeight), ty);
    return p;
}

} // namespace TrackSizeRule
