/*
 * Draws the beam sketch and the curve panels on a Figure::Canvas, in its pixel grid with y growing
 * downwards. Sketch works outwards from the beam's axis, placing supports, load, hole, hinges and
 * dimensions by fixed offsets from b.y. Draw samples the panel's function through At and takes the
 * reading's point from At too, so the dot lies on the function drawn. Order matters in both, since
 * later shapes cover earlier ones.
 */
#include "DiagramKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Diagram {

namespace {

using Figure::H;
using Figure::P;
using Figure::V;

constexpr double kBeamPen = 3.0;
constexpr double kCurvePen = 2.2;
constexpr int32_t kWhite = 0xFFFFFF;

// A wall at x, hatched on the side away from the beam (side -1 left).
void Wall(Figure::Canvas& c, double x, double y, int side)
{
    c.Line({x, y - 24}, {x, y + 24}, kBeamPen);
    for (double k = y - 22; k <= y + 16; k += 9) c.Line({x, k}, {x + side * 9, k + 9}, 1.0);
}

// A triangle under the end on a hatched ground line; a roller stands on two
// wheels.
void Bearing(Figure::Canvas& c, double x, double y, bool roller)
{
    const double base = y + 20;
    c.Outline({{x, y + 1}, {x - 11, base}, {x + 11, base}}, 1.6);
    double ground = base + 3;
    if (roller) {
        c.Circle({x - 6, base + 4.5}, 3.5, 1.2);
        c.Circle({x + 6, base + 4.5}, 3.5, 1.2);
        // The wheels reach down to base + 8, so the ground line moves from base + 3 to base + 9 to
        // clear them.
        ground = base + 9;
    }
    c.Line({x - 17, ground}, {x + 17, ground}, 1.4);
    for (double k = x - 15; k <= x + 12; k += 7) c.Line({k + 5, ground}, {k, ground + 5}, 0.9);
}

void DrawSupport(Figure::Canvas& c, Support s, double x, double y, int side)
{
    switch (s) {
    case Support::Fixed: Wall(c, x, y, side); break;
    case Support::Pin: Bearing(c, x, y, false); break;
    case Support::Roller: Bearing(c, x, y, true); break;
    case Support::Free: break;
    }
}

void UniformLoad(Figure::Canvas& c, const Beam& b)
{
    const double top = b.y - 32;
    c.Line({b.x0, top}, {b.x1, top}, 1.2);
    // Arrows stand about 26 pixels apart: a span of 260 gives 10 gaps and 11 arrows. The minimum
    // of 2 keeps n from being a zero divisor on a very short beam.
    const int n = std::max(2, static_cast<int>(std::round((b.x1 - b.x0) / 26)));
    for (int i = 0; i <= n; ++i) {
        const double x = b.x0 + (b.x1 - b.x0) * i / n;
        c.Arrow({x, top}, {x, b.y - 3}, 1.0);
    }
    c.Label("w", {b.x1 - 4, top - 4}, H::Right, V::Bottom);
}

void SpanDimensions(Figure::Canvas& c, const Beam& b)
{
    const double xh = b.x0 + (b.x1 - b.x0) * b.hole;
    const double lh = b.y + 46, l0 = b.y + 88;
    c.Line({b.x0, b.y + 26}, {b.x0, l0 + 6});
    c.Line({b.x1, b.y + 26}, {b.x1, l0 + 6});
    c.Line({xh, b.y + 10}, {xh, lh + 6});
    c.Dimension({b.x0, lh}, {xh, lh});
    c.Label("L_h", {(b.x0 + xh) / 2, lh + 4}, H::Centre, V::Top);
    c.Dimension({b.x0, l0}, {b.x1, l0});
    c.Label("L_0", {(b.x0 + b.x1) / 2, l0 + 4}, H::Centre, V::Top);
}

}  // namespace

void Sketch(Figure::Canvas& c, const Beam& b)
{
    c.Line({b.x0, b.y}, {b.x1, b.y}, kBeamPen);
    DrawSupport(c, b.left, b.x0, b.y, -1);
    DrawSupport(c, b.right, b.x1, b.y, 1);
    UniformLoad(c, b);
    if (b.horizontalLoad) {
        const double y = b.y - 62;
        c.Arrow({b.x0 - 10, y}, {b.x0 + 50, y}, 1.6);
        c.Label("\\jp{水平力}", {b.x0 + 58, y}, H::Left, V::Middle);
    }
    const double xh = b.x0 + (b.x1 - b.x0) * b.hole;
    // The white disc comes after the beam and before the ring, to wipe out the axis inside the
    // hole.
    c.Disc({xh, b.y}, 7, kWhite);
    c.Circle({xh, b.y}, 7, 1.6);
    for (const double t : b.hinges) c.Disc({b.x0 + (b.x1 - b.x0) * t, b.y}, 5.5);
    SpanDimensions(c, b);
}

// Pixel y grows downwards, so a positive scale puts positive values below the axis: 0.5 at scale
// 80 lies 40 pixels under it. A negative scale puts them above.
P At(const Panel& p, double t) { return {p.x0 + (p.x1 - p.x0) * t, p.axis + p.value(t) * p.scale}; }

void Draw(Figure::Canvas& c, const Panel& p)
{
    constexpr int kSteps = 60;
    std::vector<P> curve;
    // top starts at the axis, so the hole's dashed line begins above the axis even where the whole
    // curve hangs below it.
    double top = p.axis, bottom = p.axis;
    for (int i = 0; i <= kSteps; ++i) {
        const P q = At(p, double(i) / kSteps);
        curve.push_back(q);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    // Hatching first, so the curve and the axis lie over it.
    for (double x = p.x0 + 8; x < p.x1 - 4; x += 9) {
        const P q = At(p, (x - p.x0) / (p.x1 - p.x0));
        if (std::abs(q.y - p.axis) > 3) c.Line({x, p.axis}, q, 0.6);
    }
    c.Line({p.x0, p.axis}, {p.x1, p.axis}, 1.3);
    c.Polyline(curve, kCurvePen);
    c.Line({p.x0, p.axis}, curve.front(), 1.3);
    c.Line({p.x1, p.axis}, curve.back(), 1.3);
    c.Label(p.caption, {p.x0 - 12, p.axis}, H::Right, V::Middle);

    const P read = At(p, p.hole);
    c.Line({read.x, top - 12}, {read.x, p.holeLabelY - 15}, 1.1, Figure::Pen::Dash);
    c.Label("\\jp{孔位置}", {read.x, p.holeLabelY}, H::Centre, V::Middle, 7.5);
    c.Disc(read, 4);
    // The leader meets the label at its nearer end.
    const double width = c.LabelSize(p.reading).x;
    // Either end leaves 4 pixels free. With the point at x 200 and a label 50 wide starting at
    // 120, the leader ends at 174, right of the label.
    const double end = p.readingAt.x > read.x ? p.readingAt.x - 4 : p.readingAt.x + width + 4;
    c.Line(read, {end, p.readingAt.y}, 0.8);
    c.Label(p.reading, p.readingAt, H::Left, V::Middle);
}

}  // namespace Diagram
