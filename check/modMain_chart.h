#pragma once
// The check panel's M–Q chart: shear Q (kN) along x, moment M (kN·m) along
// y, the long-term, short-term and ultimate boundaries of the opening's
// strengths and its design points marked passed or failed. The procedures
// draw into the chart box they are given; the strengths come from the
// engine's gdblCurveStrength, the judgements and scales from the screen
// state below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/Installed.h"

class MQChartBox;
struct GirderRecord;
struct SleeveRecord;
struct CalcResult;

namespace modMain {

// Index of each check in ScreenState::gblnCaseJudge.
enum CaseJudge : std::size_t { kJudgeLong = 0, kJudgeShort1, kJudgeShort2, kJudgeUltimate1, kJudgeUltimate2 };

// The screen side of modMain: what the chart keeps between calls.
struct ScreenState {
    // Twips per kN along Q and per kN·m along M; 0 until a frame is drawn.
    double ChartScaleX = 0.0;
    double ChartScaleY = 0.0;
    // True when that check of the design forces holds (see CaseJudge).
    std::array<bool, 5> gblnCaseJudge{};
};

// The installed screen state; throws std::logic_error when none is installed.
ScreenState& Screen();
bool HasScreen();
void InstallScreen(ScreenState* state);
using ScopedScreenState = Installed<ScreenState>::Scoped;

// Colours, &HBBGGRR.
inline constexpr int32_t kChartBlack = 0x000000;
inline constexpr int32_t kChartCyan = 0xFFFF00;
inline constexpr int32_t kChartGreen = 0x00FF00;
inline constexpr int32_t kChartBlue = 0xFF0000;
inline constexpr int32_t kChartRed = 0x0000FF;

// Sets the scales and draws axes, grid, ticks, titles and boundaries; only
// clears the chart when the opening has no ring or Quh and Muh are both 0.
// A failure stops the drawing and keeps what was drawn.
void DrawMQChartFrame(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve,
                      const CalcResult& result);
// Case 1 long-term, 2 short-term, 3 ultimate: the frame again, then the
// design points with their markers, the case's own first. A failure stops
// the drawing and keeps what was drawn.
void DrawMQChart(MQChartBox& box, int16_t caseNo, const GirderRecord& girder, const SleeveRecord& sleeve,
                 const CalcResult& result);
// What DrawMQChartFrame and then DrawMQChart with cases 1, 2 and 3 leave on
// the box, drawn in one pass: the frame once with the points of the last
// case that draws (3 for a 大梁, 1 otherwise), or the chart cleared when
// the opening has no ring or Quh and Muh are both 0. The labels are shown
// or hidden once, as the pass leaves them.
void RedrawMQChart(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result);
// Erases the box and hides every tick, title and boundary label.
void ClearMQChart(MQChartBox& box);

// Chart point to twips in the box. Raise ArithmeticFault on an infinity or NaN.
double ChartX(const MQChartBox& box, double q);
double ChartY(double m);
void ChartLine(MQChartBox& box, double q1, double m1, double q2, double m2, int32_t color, int16_t width);
// A dot of 6 pixels.
void ChartPoint(MQChartBox& box, double q, double m, int32_t color);

// Tick label `index` (0 to 4) showing `value`, standing at `position` on its axis.
void PlaceQTickLabel(MQChartBox& box, int16_t index, double value, double position);
void PlaceMTickLabel(MQChartBox& box, int16_t index, double value, double position);
// The unit "(kN・m)" beside the M axis, clear of it.
void PlaceMUnit(MQChartBox& box);
// Boundary label 0 to 8 beside the chart point (q, m).
void PlaceCurveLabel(MQChartBox& box, int16_t index, double q, double m);
// The same beside the point (x, y) in twips of a drawing `width` twips wide.
void PlaceCurveLabelAt(MQChartBox& box, int16_t index, int32_t x, int32_t y, int32_t width);

void DrawLongTermPoint(MQChartBox& box, double q, double m, int32_t color, bool passed);
void DrawShortTermPoint(MQChartBox& box, double q, double m, int32_t color, bool passed);
void DrawUltimatePoint(MQChartBox& box, double q, double m, int32_t color, bool passed);

double QuarterOf(double x);
// Smallest first. Raises ArithmeticFault when an element is an infinity or NaN.
void SortAscending(std::span<double> values);

} // namespace modMain
