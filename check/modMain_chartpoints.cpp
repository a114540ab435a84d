// The design points of the opening and their passed or failed markers.
#include <exception>
#include <vector>

#include "MQChartBox.h"
#include "calc/modWelkorCalc_state.h"
#include "common/Fp.h"
#include "data/BeamKind.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "modMain_chart.h"
#include "modMain_chart_internal.h"

namespace modMain {
namespace {

enum class Load { Long, Short, Ultimate };

struct DesignPoint {
    double q, m;
    Load load;
    CaseJudge judge;
};

// The call's own points first, then the others.
std::vector<DesignPoint> PointsInOrder(int16_t caseNo, const GirderRecord& girder, const SleeveRecord& s)
{
    const DesignPoint longTerm{s.QDL, s.MDL, Load::Long, kJudgeLong};
    const DesignPoint short1{s.QDS, s.MDS, Load::Short, kJudgeShort1};
    const DesignPoint short2{s.QDS2, s.MDS2, Load::Short, kJudgeShort2};
    const DesignPoint ult1{s.QDU, s.MDU, Load::Ultimate, kJudgeUltimate1};
    const DesignPoint ult2{s.QDU2, s.MDU2, Load::Ultimate, kJudgeUltimate2};
    switch (caseNo) {
    case 1:
        if (BeamKind::LongTermOnly(girder.GirType)) return {longTerm};
        return {longTerm, short1, short2, ult1, ult2};
    case 2: return {short1, short2, longTerm, ult1, ult2};
    case 3: return {ult1, ult2, longTerm, short1, short2};
    default: return {};
    }
}

Load OwnLoad(int16_t caseNo) { return caseNo == 1 ? Load::Long : caseNo == 2 ? Load::Short : Load::Ultimate; }

// True when the point was drawn.
bool DrawDesignPoint(MQChartBox& box, const DesignPoint& p, bool own)
{
    const double q = Fp::Check(p.q), m = Fp::Check(p.m);
    // Another case's point stands only in the first quadrant.
    if (!own && (q < 0.0 || m < 0.0)) return false;
    const bool passed = Screen().gblnCaseJudge[p.judge];
    switch (p.load) {
    case Load::Long: DrawLongTermPoint(box, q, m, kChartGreen, passed); break;
    case Load::Short: DrawShortTermPoint(box, q, m, kChartBlue, passed); break;
    case Load::Ultimate: DrawUltimatePoint(box, q, m, kChartRed, passed); break;
    }
    return true;
}

void DrawCase(MQChartBox& box, int16_t caseNo, const GirderRecord& girder, const SleeveRecord& sleeve,
              const CalcResult& result)
{
    if (!ChartSteps::Drawable(sleeve, modWelkorCalc::Engine().gdblCurveStrength)) return;
    if (caseNo < 1 || caseNo > 3) return;
    if (caseNo != 1 && BeamKind::LongTermOnly(girder.GirType)) return;
    ChartSteps::DrawFrame(box, girder, sleeve, result);
    const Load own = OwnLoad(caseNo);
    std::vector<ChartSteps::Spot> drawn;
    for (const DesignPoint& p : PointsInOrder(caseNo, girder, sleeve))
        if (DrawDesignPoint(box, p, p.load == own)) drawn.push_back({ChartX(box, p.q), ChartY(p.m)});
    ChartSteps::KeepLabelsClear(box, drawn);
}

void Cross(MQChartBox& box, double x, double y, double half, int32_t color)
{
    box.DrawWidth(3);
    box.Line(x - half, y - half, x + half, y + half, color);
    box.Line(x - half, y + half, x + half, y - half, color);
}

} // namespace

void DrawMQChart(MQChartBox& box, int16_t caseNo, const GirderRecord& girder, const SleeveRecord& sleeve,
                 const CalcResult& result)
{
    const MQChartBox::Hold hold(box);
    try {
        DrawCase(box, caseNo, girder, sleeve, result);
    } catch (const std::exception&) {
        // What was drawn stays; the check panel goes on.
    }
}

// Every DrawMQChart that draws starts with the frame, which erases the box;
// so the sequence's picture is the last drawing case's alone, and a chart
// that cannot be drawn is the frame's clearing.
void RedrawMQChart(MQChartBox& box, const GirderRecord& girder, const SleeveRecord& sleeve,
                   const CalcResult& result)
{
    const MQChartBox::Hold hold(box);
    try {
        if (!ChartSteps::Drawable(sleeve, modWelkorCalc::Engine().gdblCurveStrength)) {
            ClearMQChart(box);
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    DrawMQChart(box, BeamKind::LongTermOnly(girder.GirType) ? int16_t{1} : int16_t{3}, girder, sleeve, result);
}

void DrawLongTermPoint(MQChartBox& box, double q, double m, int32_t color, bool passed)
{
    const double x = ChartX(box, q), y = ChartY(m);
    if (!passed) {
        Cross(box, x, y, 60.0, color);
        return;
    }
    // A filled square of 120 × 120 twips, in strokes 10 twips apart.
    box.DrawWidth(1);
    for (int d = -60; d <= 60; d += 10) box.Line(x + d, y - 60.0, x + d, y + 60.0, color);
}

void DrawShortTermPoint(MQChartBox& box, double q, double m, int32_t color, bool passed)
{
    const double x = ChartX(box, q), y = ChartY(m);
    if (!passed) {
        Cross(box, x, y, 50.0, color);
        return;
    }
    box.DrawWidth(8);
    box.PSet(x, y, color);
}

void DrawUltimatePoint(MQChartBox& box, double q, double m, int32_t color, bool passed)
{
    const double x = ChartX(box, q), y = ChartY(m);
    if (!passed) {
        Cross(box, x, y, 50.0, color);
        return;
    }
    // Three nested triangles, apex up.
    box.DrawWidth(2);
    for (const double h : {60.0, 40.0, 20.0}) {
        box.Line(x - h, y + h, x + h, y + h, color);
        box.Line(x - h, y + h, x, y - h, color);
        box.Line(x + h, y + h, x, y - h, color);
    }
}

} // namespace modMain
