#pragma once
// Line art of the guide's figures in their nominal pixel grid, placed into
// the box the picture is given: one scale for both directions (the grid is
// centred where the box is of another shape), pens and type scaled with it.
// Labels are set by the formula typesetter, so symbols are italic with
// their subscripts and Japanese words are in ＭＳ 明朝.
#include <cstdint>
#include <string_view>
#include <vector>

#include "print/kit/PrintPictures.h"

class VSPrinter;

namespace Figure {

struct P {
    double x, y;  // nominal pixels from the picture's top-left corner
};

inline constexpr double kThin = 1.0;    // dimension and centre lines, pixels
inline constexpr double kOutline = 2.6;  // outlines of parts
inline constexpr double kLabel = 8.5;    // type of labels, points at the nominal size

enum class Pen : int16_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

// Where a label's point lies on its ink: horizontally left, centre or right,
// vertically top, middle or bottom.
enum class H { Left, Centre, Right };
enum class V { Top, Middle, Bottom };

class Canvas {
public:
    Canvas(VSPrinter& vs, const dlg印刷用画像::Box& box, double widthPx, double heightPx);

    void Line(P a, P b, double pen = kThin, Pen style = Pen::Solid);
    void Polyline(const std::vector<P>& pts, double pen = kThin, Pen style = Pen::Solid);
    void Outline(const std::vector<P>& pts, double pen = kOutline);  // closed
    void Rect(P a, P b, double pen = kOutline);
    void Circle(P c, double r, double pen = kOutline, Pen style = Pen::Solid);
    void Disc(P c, double r, int32_t bgr = 0);               // filled, no outline
    void Fill(const std::vector<P>& outline, int32_t bgr);    // filled, no outline
    // Parallel lines at 45° over a convex outline, spacing pixels apart.
    void Hatch(const std::vector<P>& convex, double spacing, double pen = kThin * 0.8);

    // A line with a filled head at b; heads alone point along (dx, dy).
    void Arrow(P a, P b, double pen = kThin);
    void Head(P tip, double dx, double dy, double size = 9);
    // A dimension line between a and b with heads at both ends.
    void Dimension(P a, P b);

    // A label in the typesetter's markup; points at the nominal size.
    void Label(std::string_view markup, P at, H h = H::Centre, V v = V::Middle, double points = kLabel);
    // Its width and height in pixels.
    P LabelSize(std::string_view markup, double points = kLabel) const;

private:
    double X(double px) const { return x0_ + px * s_; }
    double Y(double py) const { return y0_ + py * s_; }
    void SetPen(double pen, Pen style);

    VSPrinter& vs_;
    double s_;  // twips per pixel
    double x0_, y0_;
};

}  // namespace Figure
