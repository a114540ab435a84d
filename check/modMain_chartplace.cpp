// Chart points to twips, lines, dots and the placed labels.
#include <QFontMetrics>

#include "MQChartBox.h"
#include "common/Fp.h"
#include "common/NumText.h"
#include "modMain_chart.h"
#include "modMain_chart_internal.h"
#include "platform/ui/Twips.h"

namespace modMain {
namespace {

using ChartSteps::IntOf;

// The origin stands this far left of the box's right edge.
constexpr double kPlotWidth = 3300.0;
constexpr double kOriginY = 2700.0;

} // namespace

double ChartX(const MQChartBox& box, double q)
{
    return Fp::Add(Fp::Mul(Screen().ChartScaleX, q), box.Width() - kPlotWidth);
}

double ChartY(double m) { return Fp::Sub(kOriginY, Fp::Mul(Screen().ChartScaleY, m)); }

void ChartLine(MQChartBox& box, double q1, double m1, double q2, double m2, int32_t color, int16_t width)
{
    const double x1 = ChartX(box, q1), y1 = ChartY(m1), x2 = ChartX(box, q2), y2 = ChartY(m2);
    box.DrawWidth(width);
    box.Line(x1, y1, x2, y2, color);
}

void ChartPoint(MQChartBox& box, double q, double m, int32_t color)
{
    const double x = ChartX(box, q), y = ChartY(m);
    box.DrawWidth(6);
    box.PSet(x, y, color);
}

void PlaceQTickLabel(MQChartBox& box, int16_t index, double value, double position)
{
    ChartLabel* label = box.lblQ.at(static_cast<std::size_t>(index));
    label->Caption(NumText::FromDouble(value));
    label->Move(IntOf(ChartX(box, position)) - (index != 0 ? 100 : 0), IntOf(ChartY(0.0)) + 50);
    label->Visible(true);
}

void PlaceMTickLabel(MQChartBox& box, int16_t index, double value, double position)
{
    ChartLabel* label = box.lblM.at(static_cast<std::size_t>(index));
    label->Caption(NumText::FromDouble(value));
    label->Move(IntOf(ChartX(box, 0.0)) - 500, IntOf(ChartY(position)) - (index != 0 ? 50 : 0));
    label->Visible(true);
}

// The unit of M stands under "M" when it fits left of the axis, as in the
// enlarged chart; in the small chart's narrow margin it would lie on the
// axis, so it stands right of the axis's top end instead.
void PlaceMUnit(MQChartBox& box)
{
    ChartLabel* unit = box.lblM[6];
    const int32_t axis = IntOf(ChartX(box, 0.0));
    const double need = unit->fontMetrics().horizontalAdvance(unit->text()) * Twips::PerPixelX(&box);
    if (need + 50.0 <= axis) {
        unit->AlignRight();
        unit->Move(0, 240);
        unit->Resize(axis - 50, 180);
        return;
    }
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    unit->Resize(600, 180);
    unit->Move(axis + 50, 0);
}

void PlaceCurveLabel(MQChartBox& box, int16_t index, double q, double m)
{
    PlaceCurveLabelAt(box, index, IntOf(ChartX(box, q)), IntOf(ChartY(m)), box.Width());
}

void PlaceCurveLabelAt(MQChartBox& box, int16_t index, int32_t x, int32_t y, int32_t width)
{
    const auto i = static_cast<std::size_t>(index);
    ChartLabel* letter = box.lblQMhf.at(i);
    ChartLabel* subscript = box.lblQMhfwith.at(i);
    box.lblQMhfPoint.at(i) = QPointF(x, y);
    // Qalh … Muhf stay clear of the right edge; Malh, Mash, Muh stand at
    // the M axis anyway.
    int32_t left = x + 50;
    if (i <= 5 && left > width - 495) left = width - 495;
    int32_t top;
    if (i <= 2)
        top = y - 300;
    else if (i <= 5)
        top = y - 240;
    else
        top = y - 260 < 0 ? 0 : y - 260;
    letter->Move(left, top);
    subscript->Move(left + 150, top + 75);
    letter->Visible(true);
    subscript->Visible(true);
}

} // namespace modMain
