/*
 * Draws the chart block from the axes up to the frame, on the scales and offset that
 * PrintSheetChart first writes into the kit, because every chart point is mapped through them.
 * DrawLines draws the capacity lines and points but only collects their labels; DrawDesignPoints
 * then judges the stresses and marks them, and DrawLabels places the labels once all markers are
 * known. The judging also sets the sheet's PointInside flags, which PrintStressTable reads for its
 * verdicts, so they must be set before that table is printed.
 */
#include "modPrint_sheetchart.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "SheetData.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "modPrint_chartkit.h"
#include "modPrint_page.h"
#include "modPrint_sheetlabels.h"
#include "modPrint_state.h"
#include "modPrint_textat.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "texts/modPrint_text.h"

namespace modPrint {

namespace {

// Positions worked out here add this themselves; chart points and legend markers get it through
// Kit().ChartOffsetY, so it must not be added to those twice.
constexpr int32_t kOffset = 1600;

struct Colours {
    int32_t Long, Short, Ultimate, Grid;
};

Colours ColoursFor(const PrintSettings& settings)
{
    // In black the cases are told apart by the shape of their design markers alone.
    if (!settings.ColorPrint) return {0, 0, 0, 0};
    // Green, blue, red and a cyan grid, as the bytes run blue, green, red.
    return {0xFF00, 0xFF0000, 0xFF, 0xFFFF00};
}

struct Steps {
    double Q = 0, M = 0, Qmax = 0, Mmax = 0;
};

// A quarter of the larger of the ultimate design force and the capacity;
// 0 when either is no number.
double Step(double design, double capacity)
{
    if (!std::isfinite(design) || !std::isfinite(capacity)) return 0.0;
    // With a design force of 300 and a capacity of 400 the step is 100 and the axis ends at 500,
    // so the larger value stands at four fifths of it.
    return (design > capacity ? design : capacity) / 4.0;
}

// A range of 0 gives scale 0 instead of a division by zero; a range of 500 kN over 5200 twips
// gives 10.4.
double Scale(double span, double max) { return max != 0.0 && std::isfinite(max) ? span / max : 0.0; }

Steps SetScales(const SheetData& sheet)
{
    Steps s;
    if (sheet.Result) {
        s.Q = Step(sheet.Result->Qdu, sheet.Result->Quh);
        s.M = Step(sheet.Result->Mdu, sheet.Result->Muh);
    }
    s.Qmax = 5 * s.Q;
    s.Mmax = 5 * s.M;
    // Written without a result too, as 0, so that no earlier sheet's scales stay in the kit.
    Kit().ChartScaleX = Scale(kChartWidth, s.Qmax);
    Kit().ChartScaleY = Scale(kChartHeight, s.Mmax);
    return s;
}

void DrawQAxis(const Steps& s, int32_t grid)
{
    Target()->PenStyle(0);
    DrawChartLine(0, 0, s.Qmax, 0, 0, 4);
    const double y = LineY(42, true) + kOffset - 200;
    SetFont(kRoman, 9, true);
    PrintTextAtXY(6352, y, "Q");
    SetFont(kMincho, 9, false);
    PrintTextAtXY(6552, y, "(kN)");
    DrawAxisTickLabelX(false, 0, 0);
    // Four grid lines only: the fifth step is the end of the axis.
    for (int i = 1; i <= 4; ++i) {
        // Set again on each pass, because the chart kit's procedures leave the pen as they set it.
        Target()->PenStyle(0);
        // The rounded value places both the line and its number, so the number is true for the
        // line it stands at.
        const double x = RoundDown5(i * s.Q);
        DrawChartLine(x, 0, x, s.Mmax, grid, 1);
        DrawAxisTickLabelX(true, x, x);
    }
}

void DrawMAxis(const Steps& s, int32_t grid)
{
    Target()->PenStyle(0);
    DrawChartLine(0, 0, 0, s.Mmax, 0, 4);
    SetFont(kRoman, 9, true);
    PrintTextAtXY(1377, LineY(22, false) + kOffset + 40, "M");
    SetFont(kMincho, 9, false);
    PrintTextAtXY(1127, LineY(22, false) + kOffset + 300, "(kN･m)");
    DrawAxisTickLabelY(false, 0, 0);
    for (int i = 1; i <= 4; ++i) {
        Target()->PenStyle(0);
        const double y = RoundDown5(i * s.M);
        DrawChartLine(0, y, s.Qmax, y, grid, 1);
        DrawAxisTickLabelY(true, y, y);
    }
}

// One case's capacities: pure bending Ma at Q 0, Mf at Qa, and Qa.
struct Capacity {
    double Ma, Mf, Qa;
    const char *SubA, *SubF, *SubQ;
    int32_t Kind;  // 0 long-term, 1 short-term, 2 ultimate
};

// A capacity label waiting for its place: drawn after every marker, so
// that it is placed where it covers none.
struct LabelRequest {
    int32_t Kind;
    // These point at string literals, so a request may outlive the Capacity it was made from.
    const char *Symbol, *Sub;
    double Q, M;
    int32_t Colour;
};
using LabelRequests = std::vector<LabelRequest>;

void DrawPoints(const Capacity& c, int32_t colour, LabelRequests& labels)
{
    DrawMarkerCircle(0, c.Ma, colour, 30);
    DrawMarkerCircle(c.Qa, c.Mf, colour, 30);
    DrawMarkerCircle(c.Qa, 0, colour, 30);
    // The kind carries both case and quantity: short-term gives 1 for Qa, 4 for Mf and 7 for Ma.
    // DrawLabels relies on Q labels being 2 or less.
    labels.push_back({c.Kind, "Q", c.SubQ, c.Qa, 0, colour});
    labels.push_back({c.Kind + 3, "M", c.SubF, c.Qa, c.Mf, colour});
    labels.push_back({c.Kind + 6, "M", c.SubA, 0, c.Ma, colour});
}

void DrawStraightCase(const Capacity& c, int32_t colour, LabelRequests& labels)
{
    // The line falls from (0, Ma) to (Qa, Mf), then drops straight to the Q axis at Qa.
    DrawChartLine(0, c.Ma, c.Qa, c.Mf, colour, 20);
    DrawChartLine(c.Qa, c.Mf, c.Qa, 0, colour, 20);
    DrawPoints(c, colour, labels);
}

// The power-form curve in 40 segments; a curve that cannot be formed is
// left out.
void DrawUltimateCurve(const CalcResult& r, int32_t colour)
{
    std::vector<double> m, q;
    try {
        modWelkorCalc::GetInteractionCurve(r, 40, m, q);
    } catch (const std::exception&) {
        return;
    }
    // Starting at 1 joins each point to the one before it and draws nothing for an empty curve.
    for (size_t i = 1; i < m.size(); ++i) DrawChartLine(q[i - 1], m[i - 1], q[i], m[i], colour, 20);
}

LabelRequests DrawLines(const SheetData& sheet, const Colours& col)
{
    LabelRequests labels;
    // ChartShown has already made sure that there is a Result.
    const CalcResult& r = *sheet.Result;
    DrawStraightCase({r.Malh, r.Malhf, r.Qalh, "alh", "alhf", "alh", 0}, col.Long, labels);
    if (!sheet.GirderOnly()) return labels;
    DrawStraightCase({r.Mash, r.Mashf, r.Qash, "ash", "ashf", "ash", 1}, col.Short, labels);
    const Capacity u{r.Muh, r.Muhf, r.Quh, "uh", "uhf", "uh", 2};
    // Only the part from Ma to Mf differs between the families; the drop at Qa below is the same
    // for both.
    if (sheet.NewFamily)
        DrawUltimateCurve(r, col.Ultimate);
    else
        DrawChartLine(0, u.Ma, u.Qa, u.Mf, col.Ultimate, 20);
    DrawChartLine(u.Qa, u.Mf, u.Qa, 0, col.Ultimate, 20);
    DrawPoints(u, col.Ultimate, labels);
    return labels;
}

// Malh, Malhf, Qalh, Mash, … as the sheet published them for the chart.
std::array<double, 10> CurveStrengths(const CalcResult& r)
{
    if (modWelkorCalc::HasEngine()) return modWelkorCalc::Engine().gdblCurveStrength;
    return {r.Malh, r.Malhf, r.Qalh, r.Mash, r.Mashf, r.Qash, r.Muh, r.Muhf, r.Quh, r.n};
}

// A design point is drawn only inside the chart's range.
bool InRange(double m, double q, const Steps& s)
{
    if (!std::isfinite(m) || !std::isfinite(q)) return false;
    // The limits themselves count as inside. With both steps 0 only a point at (0, 0) passes.
    return !(m < 0 || q < 0 || m > s.Mmax || q > s.Qmax);
}

bool CaseDrawn(const SheetData& sheet, int32_t c) { return c == kLongTerm || sheet.GirderOnly(); }

void DrawDesignPoint(SheetData& sheet, int32_t c, const Steps& s, const std::array<double, 10>& k, int32_t colour)
{
    const double m = sheet.M(c), q = sheet.Q(c);
    if (!InRange(m, q, s)) return;
    // Relies on the case numbers rising from long-term through short-term to ultimate.
    const uint8_t mode = c == kLongTerm ? 1 : c <= kShort2 ? 2 : 3;
    // Each mode takes three strengths in the order Ma, Mf, Qa: mode 2 starts at 3 and reads Mash,
    // Mashf and Qash.
    const size_t at = static_cast<size_t>(3 * (mode - 1));
    double mallow = 0;
    if (!modWelkorCalc::ChkInteractionEx(mode, sheet.NewFamily, m, q, k[at], k[at + 1], k[at + 2],
                                         sheet.Result->n, mallow)) {
        // This return and the range test above leave PointInside untouched. The flag is only ever
        // set to true here, so it has to be false beforehand.
        DrawMarkerCross(q, m, colour);
        return;
    }
    if (mode == 1) DrawMarkerSquare(q, m, colour);
    if (mode == 2) DrawMarkerCircle(q, m, colour, 50);
    if (mode == 3) DrawMarkerTriangle(q, m, colour);
    sheet.PointInside[static_cast<size_t>(c)] = true;
}

void DrawDesignPoints(SheetData& sheet, const Steps& s, const Colours& col)
{
    const auto k = CurveStrengths(*sheet.Result);
    DrawDesignPoint(sheet, kLongTerm, s, k, col.Long);
    if (!sheet.GirderOnly()) return;
    DrawDesignPoint(sheet, kShort1, s, k, col.Short);
    DrawDesignPoint(sheet, kShort2, s, k, col.Short);
    DrawDesignPoint(sheet, kUltimate1, s, k, col.Ultimate);
    DrawDesignPoint(sheet, kUltimate2, s, k, col.Ultimate);
}

LabelBox Around(double x, double y, double half) { return {x - half, y - half, x + half, y + half}; }

LabelBox LegendBox()
{
    // Must stay equal to the rectangle in DrawLegend, or labels could land under the legend, which
    // is drawn after them.
    const double L = LineY(23, false), P = Kit().LinePitch;
    return {5550, L + kOffset - 250, 6850, L + 4 * P + kOffset - 250};
}

// The labels go where they cover no capacity point, no design marker (the
// largest is ±60 with a cross's stroke), no other label and not the
// legend, inside the plot and above the Q axis's numbers.
void DrawLabels(const LabelRequests& labels, const SheetData& sheet, const Steps& s)
{
    // The area runs from the M axis to the end of the Q axis, and from the frame's top to 40 twips
    // below the Q axis.
    ChartLabelPlacer placer({ChartX(0), static_cast<double>(LineY(22, false) + kOffset), kChartOriginX + kChartWidth, ChartY(0) + 40});
    placer.Keep(LegendBox());
    // All points are kept before the first label is placed, so that an early label cannot cover
    // the point of a later case.
    for (const auto& l : labels) placer.Keep(Around(ChartX(l.Q), ChartY(l.M), 30));
    // The same tests as for drawing, so a design point that is not drawn takes no room from the
    // labels.
    for (int32_t c = kLongTerm; c <= kUltimate2; ++c)
        if (CaseDrawn(sheet, c) && InRange(sheet.M(c), sheet.Q(c), s))
            placer.Keep(Around(ChartX(sheet.Q(c)), ChartY(sheet.M(c)), 60));
    for (const auto& l : labels) {
        const LabelSize size = CapacityLabelSize(l.Symbol, l.Sub);
        // Q labels start 250 twips above their point, M labels 200. Place keeps each box it
        // returns, so earlier requests get the nearer places.
        const LabelBox box =
            placer.Place(ChartX(l.Q), ChartY(l.M), l.Kind <= 2 ? -250 : -200, size.Width, size.Height);
        DrawCapacityLabelAt(box.Left, box.Top, l.Symbol, l.Sub, l.Colour);
    }
}

void DrawLegend(const SheetData& sheet, const Colours& col)
{
    VSPrinter& vs = *Target();
    SetFont(kMincho, 10, false);
    vs.TextColor(0);
    vs.PenStyle(0);
    vs.PenWidth(3);
    vs.BrushColor(0xFFFFFF);
    vs.BrushStyle(0);  // the box covers the grid beneath it
    vs.PenColor(0);
    const double L = LineY(23, false), P = Kit().LinePitch;
    vs.DrawRectangle(5550, L + kOffset - 250, 6850, L + 4 * P + kOffset - 250);
    PrintTextAtXY(5600, L + kOffset - 200, "凡例");
    PrintTextAtXY(5600, L + P + kOffset - 200, "　：長期応力");
    // No kOffset here, as the legend markers are lowered by ChartOffsetY themselves; the marker
    // ends up 100 twips below the top of its text.
    DrawLegendSquare(5700, L + P - 100, col.Long);
    // The box keeps its four rows even when only the long-term entry is listed.
    if (!sheet.GirderOnly()) return;
    PrintTextAtXY(5600, L + 2 * P + kOffset - 200, "　：短期応力");
    DrawLegendCircle(5700, L + 2 * P - 100, col.Short);
    PrintTextAtXY(5600, L + 3 * P + kOffset - 200, "　：終局応力");
    DrawLegendTriangle(5700, L + 3 * P - 100, col.Ultimate);
}

void DrawFrame()
{
    VSPrinter& vs = *Target();
    vs.PenStyle(0);
    vs.PenWidth(6);
    vs.PenColor(0);
    // The right side at 6952 is the end of the Q axis, 1752 + 5200.
    const double top = LineY(22, false) + kOffset, bottom = LineY(43, false) + kOffset;
    vs.DrawLine(1100, top, 6952, top);
    vs.DrawLine(6952, top, 6952, bottom);
    vs.DrawLine(6952, bottom, 1100, bottom);
    vs.DrawLine(1100, bottom, 1100, top);
}

// An NG opening with typed forces shows its chart only when asked to.
bool ChartShown(const SheetData& sheet)
{
    if (sheet.WelkorKind <= 0 || !sheet.Result) return false;
    // All three must hold to hide the chart; an opening with NGCode 0 is shown whatever the other
    // two are.
    return !(sheet.NGCode != 0 && sheet.Sekkei == 0 && sheet.FigView == 0);
}

}  // namespace

void PrintSheetChart(SheetData& sheet, const PrintSettings& settings)
{
    if (Target() == nullptr) return;
    // Set even when the chart is not shown, because the legend markers depend on it.
    Kit().ChartOffsetY = kOffset;
    Target()->TextColor(0);
    PrintTextAt(1100, LineY(21, false) + kOffset, "耐力図");
    const Steps steps = SetScales(sheet);
    const Colours col = ColoursFor(settings);
    if (ChartShown(sheet)) {
        // Axes and grid come first, so that lines and markers lie over them.
        DrawQAxis(steps, col.Grid);
        DrawMAxis(steps, col.Grid);
        const LabelRequests labels = DrawLines(sheet, col);
        DrawDesignPoints(sheet, steps, col);
        DrawLabels(labels, sheet, steps);
    }
    DrawLegend(sheet, col);
    DrawFrame();
}

}  // namespace modPrint
