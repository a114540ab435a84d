#include "modPrint_sheetlabels.h"

namespace modPrint {

bool ChartLabelPlacer::Free(const LabelBox& box) const
{
    if (!box.Inside(area_)) return false;
    for (const LabelBox& k : kept_)
        if (box.Meets(k)) return false;
    return true;
}

LabelBox ChartLabelPlacer::Place(double x, double y, double usualDy, double width, double height)
{
    constexpr double kGap = 50;
    constexpr int kRings = 4;  // rows of places above and below the point
    const double right = x + kGap, left = x - kGap - width;
    const double above = y + usualDy, below = y + kGap;
    const LabelBox usual{right, above, right + width, above + height};
    // Nearest first: right of the point, then left of it, a row further
    // up or down each time.
    for (int k = 0; k < kRings; ++k)
        for (const double top : {above - k * height, below + k * height})
            for (const double l : {right, left}) {
                const LabelBox box{l, top, l + width, top + height};
                if (!Free(box)) continue;
                kept_.push_back(box);
                return box;
            }
    kept_.push_back(usual);
    return usual;
}

}  // namespace modPrint
