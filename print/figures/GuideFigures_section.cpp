// Figure 2, the beam's section: the H-section cut across the beam through
// the hole's centre, so the ring in its web shows as its own section above
// and below the bore, with the section's dimensions and the two parts named.
#include <cmath>
#include <numbers>
#include <vector>

#include "GuidePictures.h"

namespace GuidePictures {

namespace {

using Figure::H;
using Figure::P;
using Figure::Pen;
using Figure::V;

constexpr double cx = 300;                        // the web's centre line
constexpr double yTop = 80, yBottom = 660;        // D
constexpr double halfB = 175, tf = 30, halfTw = 10, fillet = 22;
constexpr double cy = 370;                        // the hole's centre
constexpr double r = 130, r1 = 147, r3 = 185;     // the ring's bore, sleeve and flange
constexpr double sleeveL = cx - halfTw - 14, sleeveR = cx + halfTw + 16;  // bs long
constexpr double flangeL = cx + halfTw, flangeR = sleeveR;  // on the web's right face

// Points along an arc about c from angle a0 to a1 (radians, y down).
void ArcTo(std::vector<P>& pts, P c, double radius, double a0, double a1)
{
    for (int i = 0; i <= 8; ++i) {
        const double a = a0 + (a1 - a0) * i / 8;
        pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
}

// The top flange and the web down to the ring, with its fillets; the
// bottom half mirrored about the hole's centre (sign -1).
void BeamHalf(Figure::Canvas& c, int sign)
{
    constexpr double pi = std::numbers::pi;
    const double inner = yTop + tf;
    std::vector<P> pts{{cx - halfTw, cy - r1}};
    ArcTo(pts, {cx - halfTw - fillet, inner + fillet}, fillet, 0, -pi / 2);
    pts.insert(pts.end(), {{cx - halfB, inner}, {cx - halfB, yTop}, {cx + halfB, yTop}, {cx + halfB, inner}});
    ArcTo(pts, {cx + halfTw + fillet, inner + fillet}, fillet, -pi / 2, -pi);
    pts.push_back({cx + halfTw, cy - r3});
    if (sign < 0)
        for (P& p : pts) p.y = yTop + yBottom - p.y;
    c.Polyline(pts, Figure::kOutline);
}

// The ring's section above (sign 1) or below the bore.
void RingHalf(Figure::Canvas& c, int sign)
{
    const auto Y = [&](double radius) { return cy - sign * radius; };
    const std::vector<P> sleeve{{sleeveL, Y(r)}, {sleeveR, Y(r)}, {sleeveR, Y(r1)}, {sleeveL, Y(r1)}};
    const std::vector<P> flange{{flangeL, Y(r1)}, {flangeR, Y(r1)}, {flangeR, Y(r3)}, {flangeL, Y(r3)}};
    c.Hatch(sleeve, 6);
    c.Hatch(flange, 6);
    c.Outline({{sleeveL, Y(r)}, {sleeveR, Y(r)}, {flangeR, Y(r3)}, {flangeL, Y(r3)}, {flangeL, Y(r1)},
               {sleeveL, Y(r1)}});
}

void Dimensions(Figure::Canvas& c)
{
    // B over the section, D at the left, h inside it, tf at the right.
    c.Line({cx - halfB, yTop - 4}, {cx - halfB, 28});
    c.Line({cx + halfB, yTop - 4}, {cx + halfB, 28});
    c.Dimension({cx - halfB, 36}, {cx + halfB, 36});
    c.Label("B", {cx, 32}, H::Centre, V::Bottom);
    c.Line({cx - halfB - 4, yTop}, {cx - halfB - 96, yTop});
    c.Line({cx - halfB - 4, yBottom}, {cx - halfB - 96, yBottom});
    c.Dimension({cx - halfB - 88, yTop}, {cx - halfB - 88, yBottom});
    c.Label("D", {cx - halfB - 94, cy}, H::Right, V::Middle);
    c.Line({cx - halfB - 4, yTop + tf}, {cx - halfB - 46, yTop + tf});
    c.Line({cx - halfB - 4, yBottom - tf}, {cx - halfB - 46, yBottom - tf});
    c.Dimension({cx - halfB - 38, yTop + tf}, {cx - halfB - 38, yBottom - tf});
    c.Label("h", {cx - halfB - 32, cy + 60}, H::Left, V::Middle);
    c.Line({cx + halfB + 4, yTop}, {cx + halfB + 48, yTop});
    c.Line({cx + halfB + 4, yTop + tf}, {cx + halfB + 48, yTop + tf});
    c.Line({cx + halfB + 40, yTop - 26}, {cx + halfB + 40, yTop + tf + 26});
    c.Head({cx + halfB + 40, yTop}, 0, 1, 8);
    c.Head({cx + halfB + 40, yTop + tf}, 0, -1, 8);
    c.Label("t_f", {cx + halfB + 48, yTop + tf + 22}, H::Left, V::Middle);
    // r at the fillet under the top flange, tw across the web below the ring.
    const double a = std::numbers::pi / 4;
    const P arc{cx + halfTw + fillet - fillet * std::cos(a), yTop + tf + fillet - fillet * std::sin(a)};
    c.Line({arc.x + 46, arc.y + 46}, {arc.x + 3, arc.y + 3}, 0.9);
    c.Head(arc, -1, -1, 8);
    c.Label("r", {arc.x + 49, arc.y + 49}, H::Left, V::Top);
    const double y = 588;
    c.Line({cx - halfTw - 40, y}, {cx + halfTw + 40, y});
    c.Head({cx - halfTw, y}, 1, 0, 8);
    c.Head({cx + halfTw, y}, -1, 0, 8);
    c.Label("t_w", {cx + halfTw + 44, y}, H::Left, V::Middle);
}

void Leaders(Figure::Canvas& c)
{
    const P flange{cx - 60, yBottom - tf / 2};
    const P beamText{cx + 40, yBottom + 52};
    c.Line({beamText.x - 4, beamText.y}, flange, 0.9);
    c.Disc(flange, 3);
    c.Label("\\jp{①H形鋼梁}", beamText, H::Left, V::Middle);
    const P ring{flangeR - 4, cy - r3 + 20};
    const P ringText{cx + 60, cy - r3 + 42};
    c.Line({ringText.x - 4, ringText.y}, ring, 0.9);
    c.Disc(ring, 3);
    c.Label("\\jp{②ウェルコル}", ringText, H::Left, V::Middle);
}

}  // namespace

void BeamSection(Figure::Canvas& c)
{
    BeamHalf(c, 1);
    BeamHalf(c, -1);
    RingHalf(c, 1);
    RingHalf(c, -1);
    c.Line({cx - 70, cy}, {cx + 70, cy}, Figure::kThin, Pen::DashDot);
    c.Line({cx, yTop - 14}, {cx, yBottom + 14}, Figure::kThin, Pen::DashDot);
    Dimensions(c);
    Leaders(c);
}

}  // namespace GuidePictures
