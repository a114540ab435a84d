// Units are the pictures' nominal pixels (1100 × 440). The label places the
// report uses, as fractions of the picture: columns at mid-height, zone
// labels inside their bands, the symbols of the end distances above or
// beside their dimension lines at the top, Lt and Lo above theirs at the
// bottom.
#include "RangeTablePictures.h"

#include <array>

#include "RangeTablePage.h"
#include "print/tables/QuantitySketch.h"

namespace dlg印刷用画像 {

namespace {

constexpr double kW = 1100, kH = 440;
constexpr int32_t kYellow = modPrint::Rgb(255, 240, 120);
constexpr int32_t kPink = modPrint::Rgb(255, 153, 204);
constexpr double kFlange = 12;

constexpr std::array<Picture, 2> kPictures{{
    {"pic継手あり別紙", 1100, 440, DrawZonesWithJoint},
    {"pic継手なし別紙", 1100, 440, DrawZonesWithoutJoint},
}};

// Where the beam and its columns stand.
struct Frame {
    double leftFace, rightFace;   // column faces
    double top, bottom;           // outer faces of the flanges
};

void DrawColumns(Sketch& k, const Frame& f)
{
    k.Outline();
    k.Rect(f.leftFace - 70, f.top - 50, f.leftFace, f.bottom + 40);
    k.Rect(f.rightFace, f.top - 50, f.rightFace + 70, f.bottom + 40);
    k.Thin();
    for (const double x : {f.leftFace - 58, f.leftFace - 12, f.rightFace + 12, f.rightFace + 58})
        k.Line(x, f.top - 50, x, f.bottom + 40);
}

void DrawBeam(Sketch& k, const Frame& f)
{
    k.Outline();
    k.Rect(f.leftFace, f.top, f.rightFace, f.top + kFlange);
    k.Rect(f.leftFace, f.bottom - kFlange, f.rightFace, f.bottom);
    k.CentreLine();
    const double mid = (f.top + f.bottom) / 2;
    k.Line(f.leftFace + 5, mid, f.rightFace - 5, mid);
}

// A bolted splice: the web plate with its bolts and the flange plates.
void DrawJoint(Sketch& k, const Frame& f, double at)
{
    k.Thin();
    k.Rect(at - 13, f.top + kFlange + 8, at + 13, f.bottom - kFlange - 8);
    k.Rect(at - 24, f.top - 6, at + 24, f.top);
    k.Rect(at - 24, f.bottom, at + 24, f.bottom + 6);
    k.Line(at, f.top, at, f.bottom);
    for (int i = 0; i < 5; ++i) {
        const double y = f.top + kFlange + 22 + i * (f.bottom - f.top - 2 * kFlange - 44) / 4;
        k.Circle(at - 6, y, 3, 0);
        k.Circle(at + 6, y, 3, 0);
    }
}

void Zone(Sketch& k, double x1, double x2, double y1, double y2, int32_t fill)
{
    k.Thin();
    k.Rect(x1, y1, x2, y2, fill);
}

// A dimension line at v between two places, with extension lines from
// where it measures (from1, from2) to it.
void Dim(Sketch& k, double u1, double u2, double v, double from1, double from2)
{
    k.Extension(u1, from1, u1, v);
    k.Extension(u2, from2, u2, v);
    k.DimH(u1, u2, v, "");
}

}  // namespace

std::span<const Picture> RangeTablePictures() { return kPictures; }

void DrawZonesWithJoint(VSPrinter& vs, const Box& box)
{
    Sketch k(vs, box, kW, kH);
    const Frame f{150, 910, 130, 304};
    const double jointL = 305, jointR = 750;
    // Zones: short ones between column and joint, long ones in the middle.
    Zone(k, 184, 288, 160, 196, kYellow);
    Zone(k, 345, 715, 160, 196, kYellow);
    Zone(k, 770, 880, 160, 196, kYellow);
    Zone(k, 178, 290, 236, 270, kPink);
    Zone(k, 333, 727, 236, 270, kPink);
    Zone(k, 765, 884, 236, 270, kPink);
    DrawBeam(k, f);
    DrawColumns(k, f);
    DrawJoint(k, f, jointL);
    DrawJoint(k, f, jointR);
    // From the column faces: zone A beyond the joint, zone B beyond it,
    // zone A and zone B before it. The long ones carry their symbols
    // above them; the short ones, too short for a symbol, beside them on
    // the side of the span. The top stays clear for the rule under the
    // beam block's last line.
    Dim(k, f.leftFace, 345, 62, 80, 160);
    Dim(k, 715, f.rightFace, 62, 160, 80);
    Dim(k, f.leftFace, 333, 93, 80, 236);
    Dim(k, 727, f.rightFace, 93, 236, 80);
    Dim(k, f.leftFace, 184, 77, 80, 160);
    Dim(k, 880, f.rightFace, 77, 160, 80);
    Dim(k, f.leftFace, 178, 109, 80, 236);
    Dim(k, 884, f.rightFace, 109, 236, 80);
    // To the joints, and the clear span.
    Dim(k, f.leftFace, jointL, 352, f.bottom + 40, f.bottom + 6);
    Dim(k, jointR, f.rightFace, 352, f.bottom + 6, f.bottom + 40);
    Dim(k, f.leftFace, f.rightFace, 370, f.bottom + 40, f.bottom + 40);
}

void DrawZonesWithoutJoint(VSPrinter& vs, const Box& box)
{
    Sketch k(vs, box, kW, kH);
    const Frame f{160, 895, 140, 322};
    // Zone A starts farther from the ends than zone B.
    Zone(k, 300, 755, 178, 214, kYellow);
    Zone(k, 240, 818, 264, 300, kPink);
    DrawBeam(k, f);
    DrawColumns(k, f);
    // The symbols stand above their dimension lines.
    Dim(k, f.leftFace, 300, 85, 90, 178);
    Dim(k, 755, f.rightFace, 85, 178, 90);
    Dim(k, f.leftFace, 240, 116, 90, 264);
    Dim(k, 818, f.rightFace, 116, 264, 90);
    Dim(k, f.leftFace, f.rightFace, 370, f.bottom + 40, f.bottom + 40);
}

}  // namespace dlg印刷用画像
