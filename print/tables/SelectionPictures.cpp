// The three legends, drawn in the page coordinates of the head (the
// picture at (11900, 1400) in its own size, 4050 x 1500 twips) and scaled
// into the box they are given.
#include "SelectionPictures.h"

#include <array>
#include <cmath>
#include <string>

#include "common/NumText.h"
#include "platform/print/VSPrinter.h"

namespace dlg印刷用画像 {

namespace {

constexpr double kOriginX = 11900, kOriginY = 1400;
constexpr double kWidth = 4050, kHeight = 1500;
constexpr int32_t kGrey = 0xC0C0C0;
constexpr int32_t kLightGrey = 0xE8E8E8;
constexpr int32_t kWhite = 0xFFFFFF;

// The columns' inner faces and the beam between them.
constexpr double kLeftFace = 12250, kRightFace = 15530, kColumnWidth = 200;

class Sketch {
public:
    Sketch(PrintRecorder& vs, const Box& box) : vs_(vs), box_(box), sx_(box.Width / kWidth), sy_(box.Height / kHeight)
    {
        vs_.PenWidth(0);
        vs_.PenStyle(0);
        vs_.PenColor(0);
        vs_.BrushStyle(1);
    }

    void Line(double x1, double y1, double x2, double y2)
    {
        vs_.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
    }
    void CentreLine(double x1, double y1, double x2, double y2)
    {
        vs_.PenStyle(3);
        Line(x1, y1, x2, y2);
        vs_.PenStyle(0);
    }
    void Rect(double x1, double y1, double x2, double y2, int32_t fill)
    {
        vs_.BrushStyle(0);
        vs_.BrushColor(fill);
        vs_.DrawRectangle(X(x1), Y(y1), X(x2), Y(y2));
        vs_.BrushStyle(1);
    }
    void Circle(double x, double y, double r, int32_t fill)
    {
        vs_.BrushStyle(0);
        vs_.BrushColor(fill);
        vs_.DrawCircle(X(x), Y(y), r * std::min(sx_, sy_));
        vs_.BrushStyle(1);
    }
    // A filled arrowhead with its tip at (x, y) pointing along (dx, dy).
    void Arrow(double x, double y, double dx, double dy)
    {
        const double len = std::hypot(dx, dy);
        if (!(len > 0)) return;
        const double ux = dx / len, uy = dy / len;
        constexpr double kLong = 60, kHalf = 18;
        const double bx = x - ux * kLong, by = y - uy * kLong;
        const std::array<double, 6> p{X(x),
                                      Y(y),
                                      X(bx - uy * kHalf),
                                      Y(by + ux * kHalf),
                                      X(bx + uy * kHalf),
                                      Y(by - ux * kHalf)};
        std::string points;
        for (const double v : p) points += (points.empty() ? "" : ",") + NumText::FromDouble(std::round(v * 10) / 10);
        vs_.BrushStyle(0);
        vs_.BrushColor(0);
        vs_.Polygon(points);
        vs_.BrushStyle(1);
    }
    // A dimension line with arrowheads at both ends.
    void Dimension(double x1, double y1, double x2, double y2)
    {
        Line(x1, y1, x2, y2);
        Arrow(x1, y1, x1 - x2, y1 - y2);
        Arrow(x2, y2, x2 - x1, y2 - y1);
    }

private:
    double X(double x) const { return box_.X + (x - kOriginX) * sx_; }
    double Y(double y) const { return box_.Y + (y - kOriginY) * sy_; }

    PrintRecorder& vs_;
    const Box& box_;
    double sx_, sy_;
};

void Columns(Sketch& s, double top, double bottom)
{
    s.Rect(kLeftFace - kColumnWidth, top, kLeftFace, bottom, kLightGrey);
    s.Rect(kRightFace, top, kRightFace + kColumnWidth, bottom, kLightGrey);
}

// An H section in elevation: the two flanges as bands of their thickness.
void SteelBeam(Sketch& s, double top, double bottom, double flange)
{
    s.Rect(kLeftFace, top, kRightFace, top + flange, kGrey);
    s.Rect(kLeftFace, bottom - flange, kRightFace, bottom, kGrey);
    s.Line(kLeftFace, top + flange, kLeftFace, bottom - flange);
    s.Line(kRightFace, top + flange, kRightFace, bottom - flange);
}

// The hole in its ring, with its centre lines.
void Opening(Sketch& s, double cx, double cy, double hole, double ring)
{
    s.Circle(cx, cy, ring, kGrey);
    s.Circle(cx, cy, hole, kWhite);
    s.CentreLine(cx - ring - 60, cy, cx + ring + 60, cy);
    s.CentreLine(cx, cy - ring - 60, cx, cy + ring + 60);
}

// The splice of a bolted joint at x: web plate with two rows of bolts,
// flange plates above and below.
void SpliceJoint(Sketch& s, double x, double top, double bottom)
{
    s.Rect(x - 160, top - 30, x + 160, top, kWhite);
    s.Rect(x - 160, bottom, x + 160, bottom + 30, kWhite);
    s.Rect(x - 120, top + 80, x + 120, bottom - 80, kWhite);
    s.Line(x, top, x, bottom);
    for (double by = top + 150; by <= bottom - 140; by += 90) {
        s.Circle(x - 60, by, 16, kWhite);
        s.Circle(x + 60, by, 16, kWhite);
    }
}

// The S legends: Lo above, Lh (and Lt) below it, E beside the hole's
// centre, d across the hole towards the lower left.
struct SLegend {
    double LhY;      // the Lh and Lt dimension lines
    double CentreY;  // of the hole
    bool Joint;
};

void DrawSLegend(PrintRecorder& vs, const Box& box, const SLegend& l)
{
    constexpr double kTop = 1960, kBottom = 2560, kFlange = 40;
    constexpr double kCentreX = 12960, kHole = 90, kRing = 140;
    constexpr double kJointX = 15000, kELine = 13270;
    Sketch s(vs, box);
    Columns(s, 1450, 2850);
    SteelBeam(s, kTop, kBottom, kFlange);
    if (l.Joint) SpliceJoint(s, kJointX, kTop, kBottom);
    Opening(s, kCentreX, l.CentreY, kHole, kRing);
    // Lo between the column faces.
    s.Dimension(kLeftFace, 1760, kRightFace, 1760);
    // Lh from the left face to the hole's centre.
    s.Line(kCentreX, l.LhY - 20, kCentreX, kTop);
    s.Dimension(kLeftFace, l.LhY, kCentreX, l.LhY);
    // E from the beam's top to the hole's centre, right of the ring and
    // of its letter.
    s.Line(kCentreX + kRing + 60, l.CentreY, kELine + 40, l.CentreY);
    s.Dimension(kELine, kTop, kELine, l.CentreY);
    // d across the hole at 30°, its leader running on to the lower left
    // where the letter stands above its end.
    const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
    s.Dimension(kCentreX - kHole * c, l.CentreY + kHole * sn, kCentreX + kHole * c, l.CentreY - kHole * sn);
    s.Line(kCentreX - kHole * c, l.CentreY + kHole * sn, kCentreX - 200 * c, l.CentreY + 200 * sn);
    if (!l.Joint) return;
    // Lt from the joint to the right face.
    s.Line(kJointX, l.LhY - 20, kJointX, kTop - 30);
    s.Dimension(kJointX, l.LhY, kRightFace, l.LhY);
}

}  // namespace

void DrawSelectionLegendS(PrintRecorder& vs, const Box& box) { DrawSLegend(vs, box, {1900, 2330, true}); }

void DrawSelectionLegendSmallBeam(PrintRecorder& vs, const Box& box) { DrawSLegend(vs, box, {1930, 2360, false}); }

void DrawSelectionLegendSrc(PrintRecorder& vs, const Box& box)
{
    constexpr double kRcTop = 1850, kRcBottom = 2850;
    constexpr double kTop = 2000, kBottom = 2550, kFlange = 35;
    constexpr double kCentreX = 13250, kCentreY = 2280, kHole = 100, kRing = 150;
    Sketch s(vs, box);
    Columns(s, 1450, 2880);
    // The RC outline around the steel beam.
    s.Rect(kLeftFace, kRcTop, kRightFace, kRcBottom, kWhite);
    SteelBeam(s, kTop, kBottom, kFlange);
    Opening(s, kCentreX, kCentreY, kHole, kRing);
    s.Dimension(kLeftFace, 1580, kRightFace, 1580);
    s.Line(kCentreX, 1760, kCentreX, kRcTop);
    s.Dimension(kLeftFace, 1780, kCentreX, 1780);
    // E from the steel's top to the hole's centre.
    s.Line(kCentreX + kRing + 60, kCentreY, 13460, kCentreY);
    s.Dimension(13440, kTop, 13440, kCentreY);
    // The edge distance below the hole, down to the RC beam's bottom.
    s.Line(kCentreX, kCentreY + kHole, 13080, kCentreY + kHole);
    s.Dimension(13110, kCentreY + kHole, 13110, kRcBottom);
    // The depths of the steel beam and of the RC beam.
    s.Dimension(14730, kTop, 14730, kBottom);
    s.Dimension(14950, kRcTop, 14950, kRcBottom);
}

void DrawSelectionLegendS(VSPrinter& vs, const Box& box) { DrawSelectionLegendS(static_cast<PrintRecorder&>(vs), box); }

void DrawSelectionLegendSmallBeam(VSPrinter& vs, const Box& box)
{
    DrawSelectionLegendSmallBeam(static_cast<PrintRecorder&>(vs), box);
}

void DrawSelectionLegendSrc(VSPrinter& vs, const Box& box)
{
    DrawSelectionLegendSrc(static_cast<PrintRecorder&>(vs), box);
}

std::span<const Picture> SelectionTablePictures()
{
    // Drawn alike on the engine and on any recorder.
    using OnEngine = void (*)(VSPrinter&, const Box&);
    using OnAny = void (*)(PrintRecorder&, const Box&);
    static constexpr std::array<Picture, 3> kPictures{{
        {"pic選定表S", 270, 100, OnEngine{DrawSelectionLegendS}, 15, OnAny{DrawSelectionLegendS}},
        {"pic選定表S小梁", 270, 100, OnEngine{DrawSelectionLegendSmallBeam}, 15, OnAny{DrawSelectionLegendSmallBeam}},
        {"pic選定表SRC", 270, 100, OnEngine{DrawSelectionLegendSrc}, 15, OnAny{DrawSelectionLegendSrc}},
    }};
    return kPictures;
}

}  // namespace dlg印刷用画像
