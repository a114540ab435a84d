// The arrangement rules of ring-reinforced openings, drawn as an elevation
// of a beam between two columns with bolted joints near both ends: end
// distance, joint gap, centre height, pitch, ring size, clear distance
// between rings and the plastic zone at the end. Units are the pictures'
// nominal pixels (1850 × 640).
#include <array>
#include <string>

#include "QuantityPictures.h"
#include "QuantitySketch.h"

namespace dlg印刷用画像 {

namespace {

constexpr double kW = 1850, kH = 640;
constexpr double kHole = 40;        // hole radius
constexpr double kRing = 62;        // ring's outer radius
constexpr int32_t kRingFill = 0xC8C8C8;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr double kPitchTop = 68;    // top of "P≧": the report's label follows it
constexpr double kFlange = 12;

struct Beam {
    bool src;
    double top, bottom;                 // steel
    double rcTop, rcBottom;             // concrete (SRC)
    double columnFace, farFace;         // the columns' faces
    double jointL, jointR;              // joint lines
    std::array<double, 5> holes;        // centres
    double zoneEnd;                     // end of the plastic zone
    double pitchEnd;                    // where "P≧" ends
    double Centre() const { return (top + bottom) / 2; }
};

constexpr Beam kS{false, 230, 470, 0, 0, 120, 1730, 345, 1505, {510, 720, 900, 1150, 1330}, 800, 999};
constexpr Beam kSRC{true, 210, 450, 150, 505, 150, 1700, 355, 1535, {520, 740, 940, 1190, 1370}, 640, 1054.5};

void DrawColumn(Sketch& k, const Beam& b, double face, bool left)
{
    const double steel0 = left ? face - 80 : face, steel1 = left ? face : face + 80;
    const double shift = b.src ? (left ? -30 : 30) : 0;
    k.Outline();
    k.Rect(steel0 + shift, 150, steel1 + shift, 630);
    k.Thin();
    k.Line(steel0 + shift + 12, 150, steel0 + shift + 12, 630);
    k.Line(steel1 + shift - 12, 150, steel1 + shift - 12, 630);
    if (b.src) {
        k.Outline();
        k.Rect(left ? face - 130 : face, 130, left ? face : face + 130, 630);
    }
}

void DrawSteelBeam(Sketch& k, const Beam& b)
{
    const double l = b.src ? b.columnFace - 30 : b.columnFace, r = b.src ? b.farFace + 30 : b.farFace;
    k.Outline();
    k.Rect(l, b.top, r, b.top + kFlange);
    k.Rect(l, b.bottom - kFlange, r, b.bottom);
    if (b.src) k.Rect(b.columnFace, b.rcTop, b.farFace, b.rcBottom);
}

void DrawJoint(Sketch& k, const Beam& b, double at)
{
    k.Thin();
    k.Rect(at - 45, b.top + kFlange + 10, at + 45, b.bottom - kFlange - 10);
    k.Rect(at - 55, b.top - 8, at + 55, b.top);
    k.Rect(at - 55, b.bottom, at + 55, b.bottom + 8);
    k.Line(at, b.top, at, b.bottom);
    const double first = b.top + kFlange + 40, step = (b.bottom - b.top - 2 * kFlange - 80) / 3;
    for (int i = 0; i < 4; ++i)
        for (double dx : {-22.0, 22.0}) k.Circle(at + dx, first + i * step, 6, 0);
}

void DrawOpening(Sketch& k, double x, double y)
{
    k.Outline();
    k.Circle(x, y, kRing, kRingFill);
    k.Circle(x, y, kHole, kWhite);
    k.CentreLine();
    k.Line(x - kRing - 12, y, x + kRing + 12, y);
    k.Line(x, y - kRing - 12, x, y + kRing + 12);
}

// End distances, pitch, centre height, hole and ring size, clear distance, gap.
void DrawRules(Sketch& k, const Beam& b)
{
    const double y = b.Centre();
    const auto& h = b.holes;
    const double aboveBeam = b.src ? b.rcTop : b.top - 8;
    const double belowBeam = b.src ? b.rcBottom : b.bottom + 8;
    // End distances from the columns' faces to the outer openings.
    k.Extension(b.columnFace, 150, b.columnFace, 100);
    k.Extension(b.farFace, 150, b.farFace, 100);
    k.Extension(h[0], aboveBeam, h[0], 100);
    k.Extension(h[4], aboveBeam, h[4], 100);
    k.DimH(b.columnFace, h[0], 110, "ALh以上");
    k.DimH(h[4], b.farFace, 110, "BLh以上");
    // Pitch of neighbours: "P≧" and the factor the report writes after it.
    k.Extension(h[2], aboveBeam, h[2], 120);
    k.Extension(h[3], aboveBeam, h[3], 120);
    k.DimH(h[2], h[3], 130, "");
    k.Text(b.pitchEnd, kPitchTop, "P≧", 10, 8);
    // Centre height from the top of the steel, hole diameter.
    const double e = (h[1] + h[2]) / 2;
    k.DimV(e, b.top, y, "E", b.top + 20);
    k.CentreLine();
    k.Line(e - 10, y, h[2] - kRing, y);
    // Hole and ring size, clear distance between rings, gap to the joint plates.
    const double dim = belowBeam + 25;
    for (double u : {h[2] - kHole, h[2] + kHole, h[3] - kRing, h[3] + kRing, h[4] - kRing, h[4] + kRing})
        k.Extension(u, y, u, dim + 8);
    k.Extension(b.jointR - 45, b.bottom - kFlange - 10, b.jointR - 45, dim + 8);
    k.DimH(h[2] - kHole, h[2] + kHole, dim, "d", true);
    k.DimH(h[3] - kRing, h[3] + kRing, dim, "d3", true);
    k.DimH(h[3] + kRing, h[4] - kRing, dim, "P'≧50", true);
    k.DimH(h[4] + kRing, b.jointR - 45, dim, "G≧50", true);
    k.Text(1300, dim + 60, "d：隣接する孔径の平均", Sketch::kDimPoints);
}

void DrawPlasticZone(Sketch& k, const Beam& b)
{
    const double at = (b.src ? b.rcBottom : b.bottom + 8) + 80;
    k.Extension(b.zoneEnd, b.src ? b.rcBottom : b.bottom, b.zoneEnd, at + 8);
    k.DimH(b.columnFace, b.zoneEnd, at, "");
    const double line = k.TextHeightPx(Sketch::kDimPoints) + 4;
    if (b.src) {
        k.Text(b.columnFace + 10, at + 4, "塑性化領域 Max(2Drc, 0.1Lo)：孔は1個まで", Sketch::kDimPoints);
    } else {
        k.Text(b.columnFace + 10, at + 4, "塑性化領域 Max(2D, 0.1Lo)", Sketch::kDimPoints);
        k.Text(b.columnFace + 10, at + 4 + line, "孔は2個まで（d1+d2≦2/3D）", Sketch::kDimPoints);
    }
}

void DrawSRCDepths(Sketch& k, const Beam& b)
{
    const auto& h = b.holes;
    k.DimV(h[1], b.rcTop, b.Centre() - kHole, "ed≧180", b.rcTop + 6);
    k.DimV(b.farFace - 80, b.top, b.bottom, "D", b.Centre() - 18, true);
    k.DimV(b.farFace - 40, b.rcTop, b.rcBottom, "Drc", b.rcTop + 8, true);
}

void DrawBeam(VSPrinter& vs, const Box& box, const Beam& b)
{
    Sketch k(vs, box, kW, kH);
    DrawColumn(k, b, b.columnFace, true);
    DrawColumn(k, b, b.farFace, false);
    DrawSteelBeam(k, b);
    DrawJoint(k, b, b.jointL);
    DrawJoint(k, b, b.jointR);
    for (double x : b.holes) DrawOpening(k, x, b.Centre());
    DrawRules(k, b);
    DrawPlasticZone(k, b);
    if (b.src) DrawSRCDepths(k, b);
    else k.DimV(b.farFace - 70, b.top, b.bottom, "D", b.Centre() - 18, true);
}

}  // namespace

void DrawArrangementS(VSPrinter& vs, const Box& box) { DrawBeam(vs, box, kS); }
void DrawArrangementSRC(VSPrinter& vs, const Box& box) { DrawBeam(vs, box, kSRC); }

}  // namespace dlg印刷用画像
