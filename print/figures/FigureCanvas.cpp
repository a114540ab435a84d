/*
 * Turns shapes given in nominal pixels into drawing calls on a VSPrinter, with one scale and one
 * offset fixed when the canvas is made. Outlined shapes end in Line or Polyline, which set the pen
 * first; filled ones hide the pen and choose their own brush. The engine keeps its pen and brush
 * between calls, so each shape must set what it depends on. Arrow and Dimension combine a
 * shortened line with filled heads, and labels go through FormulaSetter at a size scaled like the
 * lines.
 */
#include "FigureCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FormulaSetter.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"

namespace Figure {

namespace {

// At a scale of 5 twips per pixel a label is set at exactly the points asked for; at 6, type of
// 8.5 points becomes 10.2.
constexpr double kNominalTwipsPerPx = 5.0;

std::string Coord(double v) { return NumText::FromDouble(std::round(v * 10) / 10); }

}  // namespace

Canvas::Canvas(VSPrinter& vs, const dlg印刷用画像::Box& box, double widthPx, double heightPx) : vs_(vs)
{
    // The tighter direction decides. A grid of 400 by 300 in a box of 3000 by 2000 twips gets
    // min(7.5, 6.67) = 6.67, is 2667 twips wide and keeps 167 free on either side.
    s_ = std::min(box.Width / widthPx, box.Height / heightPx);
    x0_ = box.X + (box.Width - widthPx * s_) / 2;
    y0_ = box.Y + (box.Height - heightPx * s_) / 2;
    vs_.TextAlign(6);
    vs_.TextAngle(0);
    vs_.TextColor(0);
    vs_.PenColor(0);
}

// Disc and Fill leave the pen in style 5, so a stroke drawn without this call first would inherit
// it.
void Canvas::SetPen(double pen, Pen style)
{
    vs_.PenStyle(static_cast<int16_t>(style));
    vs_.PenColor(0);
    vs_.PenWidth(pen * s_);
}

void Canvas::Line(P a, P b, double pen, Pen style)
{
    SetPen(pen, style);
    vs_.DrawLine(X(a.x), Y(a.y), X(b.x), Y(b.y));
}

// Segments run on by half the pen so the corners close.
void Canvas::Polyline(const std::vector<P>& pts, double pen, Pen style)
{
    SetPen(pen, style);
    for (size_t i = 1; i < pts.size(); ++i) {
        const P a = pts[i - 1], b = pts[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        const double run = style == Pen::Solid ? pen / 2 : 0;
        const double ex = (b.x - a.x) / len * run, ey = (b.y - a.y) / len * run;
        // Only inner joints are lengthened; the two ends of an open line stay exactly where the
        // caller put them.
        const double back = i > 1 ? 1 : 0, on = i + 1 < pts.size() ? 1 : 0;
        vs_.DrawLine(X(a.x - ex * back), Y(a.y - ey * back), X(b.x + ex * on), Y(b.y + ey * on));
    }
}

void Canvas::Outline(const std::vector<P>& pts, double pen)
{
    std::vector<P> closed = pts;
    if (!pts.empty()) {
        closed.push_back(pts.front());
        // Repeating the second point as well makes the closing corner an inner joint, so Polyline
        // closes it like the others. Four corners become six points and the first side is drawn
        // twice.
        if (pts.size() > 1) closed.push_back(pts[1]);
    }
    Polyline(closed, pen);
}

void Canvas::Rect(P a, P b, double pen) { Outline({a, {b.x, a.y}, b, {a.x, b.y}}, pen); }

void Canvas::Circle(P c, double r, double pen, Pen style)
{
    SetPen(pen, style);
    vs_.BrushStyle(1);
    vs_.DrawCircle(X(c.x), Y(c.y), r * s_);
}

void Canvas::Disc(P c, double r, int32_t bgr)
{
    vs_.PenStyle(5);
    vs_.BrushStyle(0);
    vs_.BrushColor(bgr);
    vs_.DrawCircle(X(c.x), Y(c.y), r * s_);
    vs_.BrushStyle(1);
}

void Canvas::Fill(const std::vector<P>& outline, int32_t bgr)
{
    std::string list;
    for (const P& p : outline) {
        if (!list.empty()) list += ',';
        list += Coord(X(p.x)) + ',' + Coord(Y(p.y));
    }
    vs_.PenStyle(5);
    vs_.BrushStyle(0);
    vs_.BrushColor(bgr);
    vs_.Polygon(list);
    vs_.BrushStyle(1);
}

void Canvas::Hatch(const std::vector<P>& convex, double spacing, double pen)
{
    if (convex.size() < 3 || spacing <= 0) return;
    double lo = convex[0].x + convex[0].y, hi = lo;
    for (const P& p : convex) {
        lo = std::min(lo, p.x + p.y);
        hi = std::max(hi, p.x + p.y);
    }
    // Along a hatch line x + y is constant, and two such lines lie step / √2 apart, so a spacing
    // of 10 needs a step of 14.14. Starting at a multiple of step lines up the hatches of
    // adjoining shapes that share a spacing.
    const double step = spacing * std::sqrt(2.0);
    for (double c = std::ceil(lo / step) * step; c < hi; c += step) {
        std::vector<P> cut;
        for (size_t i = 0; i < convex.size(); ++i) {
            const P a = convex[i], b = convex[(i + 1) % convex.size()];
            const double fa = a.x + a.y - c, fb = b.x + b.y - c;
            // A corner exactly on the line counts with the positive side, so a line passing
            // through it is cut there once, not twice.
            if ((fa < 0) == (fb < 0) || fa == fb) continue;
            const double t = fa / (fa - fb);
            cut.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        if (cut.size() >= 2) Line(cut[0], cut[1], pen);
    }
}

void Canvas::Head(P tip, double dx, double dy, double size)
{
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;
    const P back{tip.x - ux * size, tip.y - uy * size};
    const double half = size * 0.3;
    Fill({tip, {back.x - uy * half, back.y + ux * half}, {back.x + uy * half, back.y - ux * half}}, 0);
}

void Canvas::Arrow(P a, P b, double pen)
{
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) return;
    const double size = std::min(9.0, len * 0.5);
    // The line stops inside the head so its square end can't blunt the tip: at 40 pixels long the
    // head takes 9 and the line ends 7.2 short.
    const P stop{b.x - (b.x - a.x) / len * size * 0.8, b.y - (b.y - a.y) / len * size * 0.8};
    Line(a, stop, pen);
    Head(b, b.x - a.x, b.y - a.y, size);
}

void Canvas::Dimension(P a, P b)
{
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) return;
    // Two heads of at most 0.4 of the length can't meet: over 10 pixels they take 4 each and leave
    // 2 between.
    const double size = std::min(9.0, len * 0.4);
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    Line({a.x + ux * size * 0.8, a.y + uy * size * 0.8}, {b.x - ux * size * 0.8, b.y - uy * size * 0.8});
    Head(a, -ux, -uy, size);
    Head(b, ux, uy, size);
}

void Canvas::Label(std::string_view markup, P at, H h, V v, double points)
{
    const double size = points * s_ / kNominalTwipsPerPx;
    const FormulaSetter::Extent e = FormulaSetter::Measure(markup, size);
    const double x = X(at.x) - (h == H::Left ? 0 : h == H::Centre ? e.Width / 2 : e.Width);
    const double y = Y(at.y);
    // Middle centres the ink, not the baseline: with ascent 100 and descent 20 the baseline falls
    // 40 below the point and the ink reaches 60 either way.
    const double baseline = v == V::Top ? y + e.Ascent : v == V::Middle ? y + (e.Ascent - e.Descent) / 2 : y - e.Descent;
    FormulaSetter::Draw(vs_, markup, size, x, baseline);
}

P Canvas::LabelSize(std::string_view markup, double points) const
{
    const FormulaSetter::Extent e = FormulaSetter::Measure(markup, points * s_ / kNominalTwipsPerPx);
    return {e.Width / s_, (e.Ascent + e.Descent) / s_};
}

}  // namespace Figure
