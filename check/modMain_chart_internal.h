#pragma once
// Steps of the M–Q chart shared by its drawing files. They let a failure
// pass; the public procedures trap it.
#include <array>
#include <cstdint>
#include <span>

class MQChartBox;
struct GirderRecord;
struct SleeveRecord;
struct CalcResult;

namespace modMain::ChartSteps {

// The opening has a ring and Quh or Muh is not 0 (both finite).
bool Drawable(const SleeveRecord& sleeve, const std::array<double, 10>& strengths);
// DrawMQChartFrame without its trap.
void DrawFrame(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result);
// Ring kinds 5 to 7: their ultimate boundary starts with the interaction curve.
bool NewerRingFamily(int32_t welkorKind);
// The original's Int(): the largest whole number not above x; Overflow
// when it does not fit a Long.
int32_t IntOf(double x);

// A design point's marker centre, twips in the box.
struct Spot {
    double x, y;
};
// Moves each shown boundary label that a marker would cover, or whose text
// a curve or marker crosses, to the nearest free place: inside the plot,
// off the curves, markers and other labels, and with no line of another
// boundary between it and its point. A label with no free place keeps its own.
void KeepLabelsClear(MQChartBox& box, std::span<const Spot> markers);

// The part of the box labels may take, twips.
struct Area {
    double left, top, right, bottom;
};
// Moves each shown boundary label that meets another shown label (an
// earlier boundary label, 0 to 8, a tick value, an axis title), or whose
// text a boundary crosses, to the nearest free place inside the area, as
// KeepLabelsClear does; a label with no free place keeps its own.
void KeepLabelsApart(MQChartBox& box, const Area& area);

} // namespace modMain::ChartSteps
