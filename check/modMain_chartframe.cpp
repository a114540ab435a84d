// Scales, axes, grid, ticks and the allowable-strength boundaries.
#include <cmath>
#include <exception>
#include <vector>

#include "MQChartBox.h"
#include "calc/CalcResult.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "common/Fault.h"
#include "common/Fp.h"
#include "common/NumText.h"
#include "data/BeamKind.h"
#include "data/GirderRecord.h"
#include "data/RingFamily.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "modMain_chart.h"
#include "modMain_chart_internal.h"
#include "texts/modPrint_text.h"

namespace modMain {
namespace {

// The plot: 3300 twips of Q from the origin to the right edge, 2700 of M
// from the origin up to the top edge.
constexpr double kSpanQ = 3300.0;
constexpr double kSpanM = 2700.0;
// No axis is finer than 1000 twips per unit.
constexpr double kScaleCap = 1000.0;
constexpr int16_t kCurveChords = 20;

struct Axes {
    double scaleX, scaleY, stepQ, stepM;
};

// The scale that puts five steps on the span, capped. A zero step (its
// strength is 0 while the other is not) gives no scale: it takes the cap.
double AxisScale(double span, double step)
{
    if (step == 0.0) return kScaleCap;
    std::vector<double> candidates{Fp::Div(span, Fp::Mul(5.0, step)), kScaleCap};
    SortAscending(candidates);
    return candidates.front();
}

Axes MakeAxes(double quh, double muh)
{
    Axes a{};
    a.stepQ = QuarterOf(quh);
    a.stepM = QuarterOf(muh);
    a.scaleX = AxisScale(kSpanQ, a.stepQ);
    a.scaleY = AxisScale(kSpanM, a.stepM);
    // Under the cap the axis still spans its five steps.
    if (a.scaleX == kScaleCap) a.stepQ = Fp::Div(kSpanQ / 5.0, a.scaleX);
    if (a.scaleY == kScaleCap) a.stepM = Fp::Div(kSpanM / 5.0, a.scaleY);
    return a;
}

void DrawAxesAndGrid(MQChartBox& box, const Axes& a)
{
    const double topM = Fp::Mul(5.0, a.stepM), rightQ = Fp::Mul(5.0, a.stepQ);
    ChartLine(box, 0.0, 0.0, 0.0, topM, kChartBlack, 2);
    PlaceQTickLabel(box, 0, 0.0, 0.0);
    for (int16_t k = 1; k <= 4; ++k) {
        const double q = modPrint::RoundDown5(Fp::Mul(k, a.stepQ));
        ChartLine(box, q, 0.0, q, topM, kChartCyan, 1);
        PlaceQTickLabel(box, k, q, q);
    }
    ChartLine(box, 0.0, 0.0, rightQ, 0.0, kChartBlack, 2);
    PlaceMTickLabel(box, 0, 0.0, 0.0);
    for (int16_t k = 1; k <= 4; ++k) {
        const double m = modPrint::RoundDown5(Fp::Mul(k, a.stepM));
        ChartLine(box, 0.0, m, rightQ, m, kChartCyan, 1);
        PlaceMTickLabel(box, k, m, m);
    }
    for (std::size_t i : {5u, 6u}) {
        box.lblQ[i]->Visible(true);
        box.lblM[i]->Visible(true);
    }
    PlaceMUnit(box);
}

struct Boundary {
    double ma, maf, qa;  // moment at Q = 0, moment at Q = Qa, shear Qa
    int32_t color;
    int16_t group;       // 0 long-term, 1 short-term, 2 ultimate
};

// (0, Ma) – (Qa, Maf) – (Qa, 0), its three dots and labels. With a result
// the first segment is that result's ultimate interaction curve.
void DrawBoundary(MQChartBox& box, const Boundary& b, const CalcResult* curve)
{
    if (curve != nullptr) {
        std::vector<double> m, q;
        modWelkorCalc::GetInteractionCurve(*curve, kCurveChords, m, q);
        for (std::size_t i = 0; i < static_cast<std::size_t>(kCurveChords); ++i)
            ChartLine(box, q[i], m[i], q[i + 1], m[i + 1], b.color, 2);
    } else {
        ChartLine(box, 0.0, b.ma, b.qa, b.maf, b.color, 2);
    }
    ChartLine(box, b.qa, b.maf, b.qa, 0.0, b.color, 2);
    ChartPoint(box, 0.0, b.ma, b.color);
    ChartPoint(box, b.qa, b.maf, b.color);
    ChartPoint(box, b.qa, 0.0, b.color);
    PlaceCurveLabel(box, b.group, b.qa, 0.0);
    PlaceCurveLabel(box, static_cast<int16_t>(b.group + 3), b.qa, b.maf);
    PlaceCurveLabel(box, static_cast<int16_t>(b.group + 6), 0.0, b.ma);
}

void DrawBoundaries(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve,
                    const CalcResult& result, const std::array<double, 10>& s)
{
    DrawBoundary(box, {s[0], s[1], s[2], kChartGreen, 0}, nullptr);
    if (BeamKind::LongTermOnly(girder.GirType)) return;
    DrawBoundary(box, {s[3], s[4], s[5], kChartBlue, 1}, nullptr);
    const bool curve = ChartSteps::NewerRingFamily(sleeve.WelkorKind);
    DrawBoundary(box, {s[6], s[7], s[8], kChartRed, 2}, curve ? &result : nullptr);
}

} // namespace

namespace ChartSteps {

bool NewerRingFamily(int32_t welkorKind)
{
    return RingFamily::PowerForm(welkorKind);
}

bool Drawable(const SleeveRecord& sleeve, const std::array<double, 10>& strengths)
{
    const double muh = strengths[6], quh = strengths[8];
    if (sleeve.WelkorKind == 0) return false;
    if (!std::isfinite(muh) || !std::isfinite(quh)) return false;
    return quh != 0.0 || muh != 0.0;
}

void DrawFrame(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result)
{
    const std::array<double, 10> strengths = modWelkorCalc::Engine().gdblCurveStrength;
    if (!Drawable(sleeve, strengths)) {
        ClearMQChart(box);
        return;
    }
    const Axes axes = MakeAxes(strengths[8], strengths[6]);
    ScreenState& screen = Screen();
    screen.ChartScaleX = axes.scaleX;
    screen.ChartScaleY = axes.scaleY;
    ClearMQChart(box);
    DrawAxesAndGrid(box, axes);
    DrawBoundaries(box, girder, sleeve, result, strengths);
    // Boundaries that end close together would print their labels on each other.
    KeepLabelsApart(box, {ChartX(box, 0.0), 0.0, static_cast<double>(box.Width()), ChartY(0.0)});
}

int32_t IntOf(double x)
{
    const double f = std::floor(Fp::Check(x));
    if (f < -2147483648.0 || f > 2147483647.0) throw ArithmeticFault(ArithmeticFault::Overflow);
    return static_cast<int32_t>(f);
}

} // namespace ChartSteps

void DrawMQChartFrame(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve,
                      const CalcResult& result)
{
    const MQChartBox::Hold hold(box);
    try {
        ChartSteps::DrawFrame(box, girder, sleeve, result);
    } catch (const std::exception&) {
        // What was drawn stays; the check panel goes on.
    }
}

void ClearMQChart(MQChartBox& box)
{
    const MQChartBox::Hold hold(box);
    box.Cls();
    for (std::size_t i = 0; i <= 6; ++i) {
        box.lblQ[i]->Visible(false);
        box.lblM[i]->Visible(false);
    }
    for (std::size_t i = 0; i <= 8; ++i) {
        box.lblQMhf[i]->Visible(false);
        box.lblQMhfwith[i]->Visible(false);
    }
}

double QuarterOf(double x) { return Fp::Div(x, 4.0); }

void SortAscending(std::span<double> values)
{
    for (const double v : values) Fp::Check(v);
    // The original's exchange sort over every pair of the whole range.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < values.size(); ++j)
            if (values[i] < values[j]) std::swap(values[i], values[j]);
}

} // namespace modMain
