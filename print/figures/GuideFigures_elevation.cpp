// Figure 3, the beam's elevation with the hole's place: the clear span Lo
// between the column faces (from the column to the free end of a
// cantilever), the hole (貫通孔) of diameter d at Lh from the left end and
// E below the beam's top, and the joint at Lt from the beam's end (the
// right end of a beam between two columns, the left end of a cantilever).
#include <vector>

#include "GuidePictures.h"

namespace GuidePictures {

namespace {

using Figure::H;
using Figure::P;
using Figure::Pen;
using Figure::V;

constexpr double kTop = 150, kBottom = 330, kFlange = 12;  // the beam's edges and flange thickness
constexpr double kColumnWidth = 100, kColumnTop = 20, kColumnBottom = 502;
constexpr double kHoleRadius = 42, kE = 100;

// A column between x and x + width, cut off above and below.
void Column(Figure::Canvas& c, double x)
{
    const double r = x + kColumnWidth;
    c.Line({x, kColumnTop}, {x, kColumnBottom}, Figure::kOutline);
    c.Line({r, kColumnTop}, {r, kColumnBottom}, Figure::kOutline);
    for (const double y : {kColumnTop, kColumnBottom}) {
        const double m = x + kColumnWidth / 2;
        c.Polyline({{x - 8, y}, {m - 8, y}, {m - 2, y - 9}, {m + 4, y + 9}, {m + 10, y}, {r + 8, y}}, Figure::kThin);
    }
    c.Label("\\jp{柱}", {x + kColumnWidth / 2, 420});
}

void Beam(Figure::Canvas& c, double x0, double x1, bool freeEnd)
{
    c.Line({x0, kTop}, {x1, kTop}, Figure::kOutline);
    c.Line({x0, kBottom}, {x1, kBottom}, Figure::kOutline);
    c.Line({x0, kTop + kFlange}, {x1, kTop + kFlange}, 1.2);
    c.Line({x0, kBottom - kFlange}, {x1, kBottom - kFlange}, 1.2);
    if (freeEnd) c.Line({x1, kTop}, {x1, kBottom}, Figure::kOutline);
    c.Label("\\jp{梁}", {(x0 + x1) / 2 + 180, (kTop + kBottom) / 2});
}

// The bolted splice at x: plates on both flanges and on the web.
void Joint(Figure::Canvas& c, double x)
{
    c.Line({x - 2, kTop}, {x - 2, kBottom}, 1.2);
    c.Line({x + 2, kTop}, {x + 2, kBottom}, 1.2);
    c.Rect({x - 42, kTop - 9}, {x + 42, kTop}, 1.4);
    c.Rect({x - 42, kBottom}, {x + 42, kBottom + 9}, 1.4);
    c.Rect({x - 32, kTop + 30}, {x + 32, kBottom - 30}, 1.2);
    for (const double bx : {x - 17, x + 17})
        for (double by = kTop + 50; by < kBottom - 40; by += 38) c.Circle({bx, by}, 4.5, 1.0);
    c.Label("\\jp{継手}", {x, kTop - 14}, H::Centre, V::Bottom, 7.5);
}

// The hole with its centre lines, its diameter and its height E.
void Hole(Figure::Canvas& c, double x, double dimY)
{
    const double y = kTop + kE;
    c.Circle({x, y}, kHoleRadius);
    c.Line({x - kHoleRadius - 18, y}, {x + kHoleRadius + 96, y}, Figure::kThin, Pen::DashDot);
    c.Line({x, y - kHoleRadius - 18}, {x, dimY + 6}, Figure::kThin, Pen::DashDot);
    c.Dimension({x - kHoleRadius, y}, {x + kHoleRadius, y});
    c.Label("d", {x + 16, y - 4}, H::Centre, V::Bottom);
    const double ex = x + kHoleRadius + 86;
    c.Dimension({ex, kTop}, {ex, y});
    c.Label("E", {ex + 6, kTop + kE / 2}, H::Left, V::Middle);
    const P edge{x - kHoleRadius * 0.7, y - kHoleRadius * 0.7};
    const P text{x - 150, kTop - 42};
    c.Line({text.x + 4, text.y}, {edge.x - 2, edge.y - 2}, 0.9);
    c.Head(edge, 1, 1, 8);
    c.Label("\\jp{貫通孔}", text, H::Right, V::Middle);
}

// A length along the beam under it, its label above the line.
void Length(Figure::Canvas& c, double x0, double x1, double y, const char* label)
{
    c.Dimension({x0, y}, {x1, y});
    c.Label(label, {(x0 + x1) / 2, y - 4}, H::Centre, V::Bottom);
}

}  // namespace

void ElevationBothEnds(Figure::Canvas& c)
{
    constexpr double left = 60 + kColumnWidth, right = 1656, hole = left + 420, joint = right - 300;
    Column(c, 60);
    Column(c, right);
    Beam(c, left, right, false);
    Joint(c, joint);
    Hole(c, hole, 392);
    c.Line({joint, kBottom + 13}, {joint, 398});
    Length(c, left, hole, 392, "L_h");
    Length(c, joint, right, 392, "L_t");
    Length(c, left, right, 458, "L_o");
}

void ElevationCantilever(Figure::Canvas& c)
{
    constexpr double left = 60 + kColumnWidth, end = 1700, joint = left + 300, hole = left + 760;
    Column(c, 60);
    Beam(c, left, end, true);
    Joint(c, joint);
    Hole(c, hole, 436);
    c.Line({joint, kBottom + 13}, {joint, 384});
    c.Line({end, kBottom + 4}, {end, 488});
    Length(c, left, joint, 378, "L_t");
    Length(c, left, hole, 430, "L_h");
    Length(c, left, end, 482, "L_o");
}

}  // namespace GuidePictures
