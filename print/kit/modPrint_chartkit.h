#pragma once
// The strength sheet chart's drawing kit. Chart points are (Q kN, M kN·m)
// mapped by the installed ChartScaleX, ChartScaleY and ChartOffsetY onto
// the page: origin at x 1752 and y LineY(22) + 5505 + offset, M upwards.
// Page positions are twips. Colours are &HBBGGRR. Each procedure leaves the
// pen, brush and font as it set them.

#include <cstdint>
#include <string>

namespace modPrint {

inline constexpr double kChartOriginX = 1752;
inline constexpr double kChartWidth = 5200;   // 5 Q steps
inline constexpr double kChartHeight = 5505;  // 5 M steps

// Whole twips; a value that cannot be placed gives a position the engine
// does not draw at.
double ChartX(double q);
double ChartY(double m);

void DrawChartLine(double q1, double m1, double q2, double m2, int32_t colour, double width);
// Solid markers at a chart point: circle, square ±45, triangle ±60 with its
// apex up; a cross ±50 of 20-twip strokes for a point outside its line.
void DrawMarkerCircle(double q, double m, int32_t colour, double radius);
void DrawMarkerSquare(double q, double m, int32_t colour);
void DrawMarkerTriangle(double q, double m, int32_t colour);
void DrawMarkerCross(double q, double m, int32_t colour);
// The same solid shapes at a page position lowered by ChartOffsetY.
void DrawLegendCircle(double x, double y, int32_t colour);
void DrawLegendSquare(double x, double y, int32_t colour);
void DrawLegendTriangle(double x, double y, int32_t colour);

// Axis numbers in ＭＳ 明朝 9 pt: below the Q axis (centred on the position
// when asked, else just left of it), left of the M axis (centred on the
// grid line when asked, else above it).
void DrawAxisTickLabelX(bool centred, double value, double position);
void DrawAxisTickLabelY(bool centred, double value, double position);

// A capacity's symbol (Times New Roman 9 pt italic) with its subscript
// (6 pt) beside its point. Kinds 0 to 2 are the Q capacities, 3 to 8 the
// moments; the text takes the given colour, then black again.
void DrawCapacityLabel(int32_t kind, const std::string& symbol, const std::string& subscript, double q, double m,
                       int32_t colour = 0);
// The same label with its symbol's top-left corner at a page position.
void DrawCapacityLabelAt(double x, double y, const std::string& symbol, const std::string& subscript,
                         int32_t colour = 0);
// The box a label takes from that corner: the symbol and its subscript.
struct LabelSize {
    double Width = 0, Height = 0;
};
LabelSize CapacityLabelSize(const std::string& symbol, const std::string& subscript);

}  // namespace modPrint
