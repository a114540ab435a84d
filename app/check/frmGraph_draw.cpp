// The enlarged chart's drawing: the panel chart's frame and boundaries on
// the window's own geometry, then the design points as plain dots. Each
// step runs under its own trap, so a failing one is skipped and the next
// one still draws.
#include <vector>

#include "calc/modWelkorCalc.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"
#include "check/modMain_chart_internal.h"
#include "common/Fp.h"
#include "common/NumText.h"
#include "data/BeamKind.h"
#include "frmGraph.h"
#include "texts/modPrint_text.h"

namespace {

// The origin stands this far from the left edge and above the bottom edge.
constexpr int32_t kOriginLeft = 675;
constexpr int32_t kOriginBottom = 555;
constexpr int16_t kCurveChords = 40;

template <class F>
void Step(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // The step is skipped; the drawing goes on.
    }
}

using modMain::ChartSteps::IntOf;
using modMain::ChartSteps::NewerRingFamily;

} // namespace

struct frmGraph::Boundary {
    double ma, maf, qa;  // moment at Q = 0, moment at Q = Qa, shear Qa
    int32_t color;
    int16_t group;       // 0 long-term, 1 short-term, 2 ultimate
};

void frmGraph::Form_Resize()
{
    const MQChartBox::Hold hold(*Picture1);
    Step([&] { HideLabels(); });
    Step([&] { ComputeGeometry(); });
    ComputeSteps();
    Step([&] { Picture1->BackColor(0xFFFFFF); });
    Step([&] { DrawAxes(); });
    Step([&] { DrawBoundaries(); });
    Step([&] {
        modMain::ChartSteps::KeepLabelsApart(*Picture1, {ToScreenX(0.0), 0.0, static_cast<double>(PicWidth),
                                                         ToScreenY(0.0)});
    });
    Step([&] { DrawDesignPoints(); });
}

void frmGraph::HideLabels()
{
    for (std::size_t i = 0; i <= 6; ++i) {
        Picture1->lblQ[i]->Visible(false);
        Picture1->lblM[i]->Visible(false);
    }
    for (std::size_t i = 0; i <= 8; ++i) {
        Picture1->lblQMhf[i]->Visible(false);
        Picture1->lblQMhfwith[i]->Visible(false);
    }
}

// The panel chart's scales grown by the ratio of the two plots.
void frmGraph::ComputeGeometry()
{
    const modMain::ScreenState& screen = modMain::Screen();
    PicWidth = Picture1->Width();
    PlotWidth = PicWidth - kOriginLeft;
    PlotHeight = Picture1->Height() - kOriginBottom;
    const auto [smallWidth, smallHeight] = small_();
    ScaleX = Fp::Mul(Fp::Div(PlotWidth, smallWidth - kOriginLeft), screen.ChartScaleX);
    ScaleY = Fp::Mul(Fp::Div(PlotHeight, smallHeight - kOriginBottom), screen.ChartScaleY);
}

// Five steps fill each axis. Without a scale (no panel chart drawn yet) a
// step cannot be formed and stays 0: the drawing collapses onto the origin.
void frmGraph::ComputeSteps()
{
    StepQ = 0.0;
    StepM = 0.0;
    Step([&] { StepQ = Fp::Div(PlotWidth / 5.0, ScaleX); });
    Step([&] { StepM = Fp::Div(PlotHeight / 5.0, ScaleY); });
}

double frmGraph::ToScreenX(double q) const { return Fp::Add(Fp::Mul(ScaleX, q), PicWidth - PlotWidth); }

double frmGraph::ToScreenY(double m) const { return Fp::Sub(PlotHeight, Fp::Mul(ScaleY, m)); }

void frmGraph::DrawLine(double q1, double m1, double q2, double m2, int32_t color, int16_t width)
{
    const double x1 = ToScreenX(q1), y1 = ToScreenY(m1), x2 = ToScreenX(q2), y2 = ToScreenY(m2);
    Picture1->DrawWidth(width);
    Picture1->Line(x1, y1, x2, y2, color);
}

void frmGraph::DrawPoint(double q, double m, int32_t color)
{
    const double x = ToScreenX(q), y = ToScreenY(m);
    Picture1->DrawWidth(6);
    Picture1->PSet(x, y, color);
}

void frmGraph::PlaceQTick(int16_t index, double value, double position)
{
    ChartLabel* label = Picture1->lblQ.at(static_cast<std::size_t>(index));
    label->Caption(NumText::FromDouble(value));
    label->Move(IntOf(ToScreenX(position)) - (index != 0 ? 100 : 0), IntOf(ToScreenY(0.0)) + 80);
    label->Visible(true);
}

void frmGraph::PlaceMTick(int16_t index, double value, double position)
{
    ChartLabel* label = Picture1->lblM.at(static_cast<std::size_t>(index));
    label->Caption(NumText::FromDouble(value));
    label->Move(IntOf(ToScreenX(0.0)) - 530, IntOf(ToScreenY(position)) - (index != 0 ? 50 : 0));
    label->Visible(true);
}

void frmGraph::PlaceCurveLabel(int16_t index, double q, double m)
{
    modMain::PlaceCurveLabelAt(*Picture1, index, IntOf(ToScreenX(q)), IntOf(ToScreenY(m)), PicWidth);
}

void frmGraph::DrawAxes()
{
    using modPrint::RoundDown5;
    const double topM = Fp::Mul(5.0, StepM), rightQ = Fp::Mul(5.0, StepQ);
    DrawLine(0.0, 0.0, 0.0, topM, modMain::kChartBlack, 2);
    PlaceQTick(0, 0.0, 0.0);
    for (int16_t k = 1; k <= 4; ++k) {
        const double q = RoundDown5(Fp::Mul(k, StepQ));
        DrawLine(q, 0.0, q, topM, modMain::kChartCyan, 1);
        PlaceQTick(k, q, q);
    }
    DrawLine(0.0, 0.0, rightQ, 0.0, modMain::kChartBlack, 2);
    PlaceMTick(0, 0.0, 0.0);
    for (int16_t k = 1; k <= 4; ++k) {
        const double m = RoundDown5(Fp::Mul(k, StepM));
        DrawLine(0.0, m, rightQ, m, modMain::kChartCyan, 1);
        PlaceMTick(k, m, m);
    }
    for (std::size_t i : {5u, 6u}) {
        Picture1->lblQ[i]->Visible(true);
        Picture1->lblM[i]->Visible(true);
    }
}

// (0, Ma) – (Qa, Maf) – (Qa, 0), its dots and labels; with curve the first
// segment is the result's ultimate interaction curve.
void frmGraph::DrawBoundary(const Boundary& b, bool curve)
{
    if (curve) {
        std::vector<double> m, q;
        modWelkorCalc::GetInteractionCurve(CurResult, kCurveChords, m, q);
        for (std::size_t i = 0; i < static_cast<std::size_t>(kCurveChords); ++i)
            DrawLine(q.at(i), m.at(i), q.at(i + 1), m.at(i + 1), b.color, 2);
    } else {
        DrawLine(0.0, b.ma, b.qa, b.maf, b.color, 2);
    }
    DrawLine(b.qa, b.maf, b.qa, 0.0, b.color, 2);
    DrawPoint(0.0, b.ma, b.color);
    DrawPoint(b.qa, b.maf, b.color);
    DrawPoint(b.qa, 0.0, b.color);
    PlaceCurveLabel(b.group, b.qa, 0.0);
    PlaceCurveLabel(static_cast<int16_t>(b.group + 3), b.qa, b.maf);
    PlaceCurveLabel(static_cast<int16_t>(b.group + 6), 0.0, b.ma);
}

void frmGraph::DrawBoundaries()
{
    const std::array<double, 10>& s = Strengths;
    DrawBoundary({s[0], s[1], s[2], modMain::kChartGreen, 0}, false);
    if (BeamKind::LongTermOnly(CurGirder.GirType)) return;
    DrawBoundary({s[3], s[4], s[5], modMain::kChartBlue, 1}, false);
    DrawBoundary({s[6], s[7], s[8], modMain::kChartRed, 2}, NewerRingFamily(CurSleeve.WelkorKind));
}

// Plain dots, passed or failed alike; a point on an axis is left out.
void frmGraph::DrawDesignPoints()
{
    const SleeveRecord& s = CurSleeve;
    struct Point {
        double q, m;
        int32_t color;
    };
    std::vector<Point> points{{s.QDL, s.MDL, modMain::kChartGreen}};
    if (!BeamKind::LongTermOnly(CurGirder.GirType)) {
        points.push_back({s.QDS, s.MDS, modMain::kChartBlue});
        points.push_back({s.QDS2, s.MDS2, modMain::kChartBlue});
        points.push_back({s.QDU, s.MDU, modMain::kChartRed});
        points.push_back({s.QDU2, s.MDU2, modMain::kChartRed});
    }
    for (const Point& p : points)
        if (p.q != 0.0 && p.m != 0.0) DrawPoint(p.q, p.m, p.color);
}
