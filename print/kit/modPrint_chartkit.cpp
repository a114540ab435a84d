/*
 * Maps shear and moment values to page positions and draws the chart's lines, markers and labels
 * there. Markers, lines and tick labels go through ChartX and ChartY, which use the kit's scales,
 * while the legend shapes take page positions and add only the chart's vertical offset. Shapes set
 * their own pen and brush, and labels their own font, so they do not depend on what was drawn
 * before.
 */
#include "modPrint_chartkit.h"

#include <algorithm>
#include <cmath>

#include "common/NumText.h"
#include "common/Text.h"
#include "modPrint_page.h"
#include "modPrint_state.h"
#include "modPrint_textat.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

void SetPenBrush(VSPrinter& vs, double width, int32_t colour)
{
    vs.PenStyle(0);
    vs.PenWidth(width);
    vs.PenColor(colour);
    vs.BrushColor(colour);
    vs.BrushStyle(0);
}

// Joins the coordinates as x,y,x,y in one text, the form in which Polygon is given its corners.
std::string PointList(std::initializer_list<double> xy)
{
    std::string text;
    for (const double v : xy) {
        if (!text.empty()) text += ',';
        text += NumText::FromDouble(v);
    }
    return text;
}

void Square(double x, double y, int32_t colour)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    SetPenBrush(*vs, 1, colour);
    vs->Polygon(PointList({x - 45, y - 45, x + 45, y - 45, x + 45, y + 45, x - 45, y + 45}));
}

void Triangle(double x, double y, int32_t colour)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    SetPenBrush(*vs, 1, colour);
    vs->Polygon(PointList({x - 60, y + 60, x + 60, y + 60, x, y - 60}));
}

void Circle(double x, double y, int32_t colour, double radius)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    SetPenBrush(*vs, 1, colour);
    vs->DrawCircle(x, y, radius);
}

double OffsetY() { return HasKit() ? Kit().ChartOffsetY : 0; }

}  // namespace

double ChartX(double q)
{
    const double scale = HasKit() ? Kit().ChartScaleX : 0.0;
    // The scaled value is rounded down before the origin is added: a scale of 2.5 and q = 101 give
    // 252.5, so 252 right of the origin. Without a kit the scale is 0 and every value falls on the
    // origin.
    return std::floor(scale * q) + kChartOriginX;
}

double ChartY(double m)
{
    const double scale = HasKit() ? Kit().ChartScaleY : 0.0;
    // Page y grows downwards, so a larger moment is subtracted to stand higher.
    return LineY(22, false) + kChartHeight - std::floor(scale * m) + OffsetY();
}

// The pen style is left as it stands; a marker drawn in between sets it back to 0.
void DrawChartLine(double q1, double m1, double q2, double m2, int32_t colour, double width)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->PenWidth(width);
    vs->PenColor(colour);
    vs->DrawLine(ChartX(q1), ChartY(m1), ChartX(q2), ChartY(m2));
}

void DrawMarkerCircle(double q, double m, int32_t colour, double radius) { Circle(ChartX(q), ChartY(m), colour, radius); }
void DrawMarkerSquare(double q, double m, int32_t colour) { Square(ChartX(q), ChartY(m), colour); }
void DrawMarkerTriangle(double q, double m, int32_t colour) { Triangle(ChartX(q), ChartY(m), colour); }

void DrawMarkerCross(double q, double m, int32_t colour)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    // A cross has no area to fill, so it needs a wider pen than the other markers.
    SetPenBrush(*vs, 20, colour);
    const double x = ChartX(q), y = ChartY(m);
    vs->DrawLine(x - 50, y - 50, x + 50, y + 50);
    vs->DrawLine(x - 50, y + 50, x + 50, y - 50);
}

void DrawLegendCircle(double x, double y, int32_t colour) { Circle(x, y + OffsetY(), colour, 50); }
void DrawLegendSquare(double x, double y, int32_t colour) { Square(x, y + OffsetY(), colour); }
void DrawLegendTriangle(double x, double y, int32_t colour) { Triangle(x, y + OffsetY(), colour); }

void DrawAxisTickLabelX(bool centred, double value, double position)
{
    SetFont(kMincho, 9, false);
    const std::string text = NumText::FromDouble(value);
    // 90 twips, half the 9-point type size, is taken as the width of one character. "1000" moves
    // left by 180, and "500" by 90, since the half character is dropped.
    const double half = std::floor(Text::Len(text) / 2.0) * 90;
    PrintTextAtXY(ChartX(position) - (centred ? half : 50), ChartY(0) + 40, text);
}

void DrawAxisTickLabelY(bool centred, double value, double position)
{
    SetFont(kMincho, 9, false);
    const std::string text = NumText::FromDouble(value);
    // The label ends 50 left of the axis whatever its length: "250" starts 3 × 90 + 50 = 320 left
    // of it.
    PrintTextAtXY(ChartX(0) - Text::Len(text) * 90 - 50, ChartY(position) - (centred ? 90 : 180), text);
}

void DrawCapacityLabel(int32_t kind, const std::string& symbol, const std::string& subscript, double q, double m,
                       int32_t colour)
{
    DrawCapacityLabelAt(ChartX(q) + 50, ChartY(m) - (kind <= 2 ? 250 : 200), symbol, subscript, colour);
}

void DrawCapacityLabelAt(double x, double y, const std::string& symbol, const std::string& subscript, int32_t colour)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->TextColor(colour);
    SetFont(kRoman, 9, true);
    PrintTextAtXY(x, y, symbol);
    SetFont(kRoman, 6, true);
    // CapacityLabelSize repeats the offsets 140 and 90, so the two must change together or the
    // measured size no longer fits the drawn label.
    PrintTextAtXY(x + 140, y + 90, subscript);
    vs->TextColor(0);
}

LabelSize CapacityLabelSize(const std::string& symbol, const std::string& subscript)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return {};
    SetFont(kRoman, 9, true);
    const double w = vs->TextWidth(symbol), h = vs->TextHeight(symbol);
    SetFont(kRoman, 6, true);
    const double sw = vs->TextWidth(subscript), sh = vs->TextHeight(subscript);
    // The subscript counts from its offset: a symbol 120 wide with a subscript 100 wide gives
    // max(120, 240) = 240. Measuring leaves the engine's font at the subscript's size.
    return {std::max(w, 140 + sw), std::max(h, 90 + sh)};
}

}  // namespace modPrint
