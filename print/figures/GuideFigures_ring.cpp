// Figure 1, the ring's dimensions.
//
// Types J, C, S and M: a sleeve of bore d and outside d1, bs long, with a
// flange at one end bsf thick out to d2 that tapers to a rim bt thick at
// the outermost diameter d3; the web (at most bs − bsf thick) sits on the
// sleeve against the flange. Front view from the flange side, and the side
// section through the axis.
//
// Types A and B: a sleeve of bore d and outside d1, bs high, through the
// web's hole d2, with a flange T thick out to d3 lying on the web and
// fillet-welded to it with the throat a. The section through the axis,
// the web left unshaded.
#include <vector>

#include "GuidePictures.h"

namespace GuidePictures {

namespace {

using Figure::H;
using Figure::P;
using Figure::Pen;
using Figure::V;

constexpr double kHatch = 7;   // spacing of section hatching, pixels

// The upper half of the J, C, S, M side section, mirrored below by sign.
struct RingSection {
    double cy;                 // axis
    double x0;                 // flange face
    double r, r1, r2, r3;      // radii of d, d1, d2, d3
    double bs, bsf, bt;        // lengths along the axis

    double Y(double radius, int sign) const { return cy - sign * radius; }
};

void HatchedHalf(Figure::Canvas& c, const RingSection& s, int sign)
{
    const double x0 = s.x0, xs = s.x0 + s.bs, xf = s.x0 + s.bsf, xt = s.x0 + s.bt;
    const std::vector<P> sleeve{{x0, s.Y(s.r, sign)}, {xs, s.Y(s.r, sign)}, {xs, s.Y(s.r1, sign)}, {x0, s.Y(s.r1, sign)}};
    const std::vector<P> flange{{x0, s.Y(s.r1, sign)}, {xf, s.Y(s.r1, sign)}, {xf, s.Y(s.r2, sign)},
                                {xt, s.Y(s.r3, sign)}, {x0, s.Y(s.r3, sign)}};
    c.Hatch(sleeve, kHatch);
    c.Hatch(flange, kHatch);
    c.Outline({{x0, s.Y(s.r, sign)}, {xs, s.Y(s.r, sign)}, {xs, s.Y(s.r1, sign)}, {xf, s.Y(s.r1, sign)},
               {xf, s.Y(s.r2, sign)}, {xt, s.Y(s.r3, sign)}, {x0, s.Y(s.r3, sign)}});
}

// A diameter measured up and down from the axis at x, with its label
// beside it on the side given.
void Diameter(Figure::Canvas& c, const RingSection& s, double radius, double x, double fromX, const char* label,
              H side)
{
    c.Line({fromX, s.Y(radius, 1)}, {x + (x < fromX ? -6 : 6), s.Y(radius, 1)});
    c.Line({fromX, s.Y(radius, -1)}, {x + (x < fromX ? -6 : 6), s.Y(radius, -1)});
    c.Dimension({x, s.Y(radius, 1)}, {x, s.Y(radius, -1)});
    c.Label(label, {x + (side == H::Left ? 5 : -5), s.cy + (side == H::Left ? 26 : -26)}, side, V::Middle);
}

// A short length along the axis with heads outside, pointing in.
void ShortLength(Figure::Canvas& c, double xa, double xb, double y, const char* label)
{
    c.Line({xa - 28, y}, {xb + 12, y});
    c.Head({xa, y}, 1, 0, 8);
    c.Head({xb, y}, -1, 0, 8);
    c.Label(label, {xb + 16, y}, H::Left, V::Middle);
}

void FrontView(Figure::Canvas& c, P o, const RingSection& s)
{
    c.Line({o.x - s.r3 - 18, o.y}, {o.x + s.r3 + 18, o.y}, Figure::kThin, Pen::DashDot);
    c.Line({o.x, o.y - s.r3 - 18}, {o.x, o.y + s.r3 + 18}, Figure::kThin, Pen::DashDot);
    c.Circle(o, s.r3);
    c.Circle(o, s.r2, 1.4);
    c.Circle(o, s.r1, 1.2, Pen::Dash);
    c.Circle(o, s.r);
    c.Dimension({o.x - s.r, o.y}, {o.x + s.r, o.y});
    c.Label("d", {o.x + s.r * 0.5, o.y - 5}, H::Centre, V::Bottom);
}

void SideSection(Figure::Canvas& c, const RingSection& s)
{
    c.Line({s.x0 - 24, s.cy}, {s.x0 + s.bs + 110, s.cy}, Figure::kThin, Pen::DashDot);
    HatchedHalf(c, s, 1);
    HatchedHalf(c, s, -1);
    const double xs = s.x0 + s.bs;
    Diameter(c, s, s.r, xs + 34, xs, "d", H::Left);
    Diameter(c, s, s.r1, xs + 80, xs, "d_1", H::Left);
    Diameter(c, s, s.r2, xs + 126, s.x0 + s.bsf, "d_2", H::Left);
    Diameter(c, s, s.r3, s.x0 - 60, s.x0, "d_3", H::Right);
    // Lengths: the rim and the flange over the section, the whole below it.
    const double top = s.Y(s.r3, 1), bottom = s.Y(s.r3, -1);
    c.Line({s.x0 + s.bt, top - 4}, {s.x0 + s.bt, top - 36});
    c.Line({s.x0, top - 4}, {s.x0, top - 36});
    ShortLength(c, s.x0, s.x0 + s.bt, top - 28, "b_t");
    c.Line({s.x0, bottom + 4}, {s.x0, bottom + 84});
    c.Line({s.x0 + s.bsf, s.Y(s.r2, -1) + 4}, {s.x0 + s.bsf, bottom + 42});
    c.Line({xs, s.Y(s.r1, -1) + 4}, {xs, bottom + 84});
    ShortLength(c, s.x0, s.x0 + s.bsf, bottom + 34, "b_{sf}");
    c.Dimension({s.x0, bottom + 76}, {xs, bottom + 76});
    c.Label("b_s", {(s.x0 + xs) / 2, bottom + 80}, H::Centre, V::Top);
}

}  // namespace

void RingJCSM(Figure::Canvas& c)
{
    const RingSection s{320, 770, 120, 142, 180, 214, 150, 50, 22};
    // The bottom left stays free: the guide writes the figure's caption there.
    FrontView(c, {300, 320}, s);
    SideSection(c, s);
}

void RingAB(Figure::Canvas& c)
{
    constexpr double cx = 470, top = 205, bottom = 375;        // sleeve: bs high
    constexpr double webTop = 300, webBottom = 330;            // the web
    constexpr double flangeTop = webTop - 30;                  // T thick
    constexpr double r = 165, r1 = 200, r2 = 230, r3 = 280;    // radii of d, d1, d2, d3
    constexpr double weld = 30;
    for (const int side : {-1, 1}) {
        const auto X = [&](double radius) { return cx + side * radius; };
        // The web, cut back to the hole d2.
        c.Polyline({{X(330), webTop}, {X(r2), webTop}, {X(r2), webBottom}, {X(330), webBottom}}, 1.6);
        c.Polyline({{X(330), webTop - 6}, {X(330), webTop + 9}, {X(336), webTop + 15}, {X(324), webBottom - 15},
                    {X(330), webBottom - 9}, {X(330), webBottom + 6}},
                   Figure::kThin);
        // The ring.
        const std::vector<P> sleeve{{X(r), top}, {X(r1), top}, {X(r1), bottom}, {X(r), bottom}};
        const std::vector<P> flange{{X(r1), flangeTop}, {X(r3), flangeTop}, {X(r3), webTop}, {X(r1), webTop}};
        c.Hatch(sleeve, kHatch);
        c.Hatch(flange, kHatch);
        c.Outline({{X(r), top}, {X(r1), top}, {X(r1), flangeTop}, {X(r3), flangeTop}, {X(r3), webTop},
                   {X(r1), webTop}, {X(r1), bottom}, {X(r), bottom}});
        // The fillet weld on the web at the flange's edge.
        c.Fill({{X(r3), flangeTop}, {X(r3), webTop}, {X(r3 + weld), webTop}}, 0);
    }
    c.Line({cx, top - 20}, {cx, bottom + 30}, Figure::kThin, Pen::DashDot);

    // Diameters over the section, d2 under the web.
    const auto across = [&](double radius, double y, double fromY, const char* label) {
        c.Line({cx - radius, fromY}, {cx - radius, y - 6});
        c.Line({cx + radius, fromY}, {cx + radius, y - 6});
        c.Dimension({cx - radius, y}, {cx + radius, y});
        c.Label(label, {cx + 24, y - 3}, H::Left, V::Bottom);
    };
    across(r3, 48, flangeTop - 4, "d_3");
    across(r1, 105, top - 4, "d_1");
    across(r, 160, top - 4, "d");
    c.Line({cx - r2, webBottom + 4}, {cx - r2, 446});
    c.Line({cx + r2, webBottom + 4}, {cx + r2, 446});
    c.Dimension({cx - r2, 440}, {cx + r2, 440});
    c.Label("d_2", {cx + 24, 444}, H::Left, V::Top);

    // The height bs at the left, the flange T and the throat a at the right.
    c.Line({cx - r - 4, top}, {cx - r3 - 100, top});
    c.Line({cx - r - 4, bottom}, {cx - r3 - 100, bottom});
    c.Dimension({cx - r3 - 90, top}, {cx - r3 - 90, bottom});
    c.Label("b_s", {cx - r3 - 96, (top + bottom) / 2}, H::Right, V::Middle);
    c.Line({cx + r3 + 4, flangeTop}, {cx + r3 + 92, flangeTop});
    c.Line({cx + r3 + weld + 4, webTop}, {cx + r3 + 92, webTop});
    c.Line({cx + r3 + 84, flangeTop - 30}, {cx + r3 + 84, webTop + 24});
    c.Head({cx + r3 + 84, flangeTop}, 0, 1, 8);
    c.Head({cx + r3 + 84, webTop}, 0, -1, 8);
    c.Label("T", {cx + r3 + 92, flangeTop - 16}, H::Left, V::Middle);
    const P throat{cx + r3 + weld * 0.5, webTop - weld * 0.5};
    c.Line({throat.x + 30, throat.y - 62}, {throat.x + 2, throat.y - 2}, 0.9);
    c.Head(throat, -0.45, 1, 8);
    c.Label("a", {throat.x + 34, throat.y - 64}, H::Left, V::Bottom);
}

}  // namespace GuidePictures
