// The stress diagrams of the load cases: a sketch of the beam, its bending
// and its shear diagram, with the hole's position and the stresses there.
// Shapes follow the engine's formulas in units of their own: the fixed-end
// beam's long-term moment in w·L0²/12, the short-term one with the
// earthquake's end moment added until the end reaches Mase, the ultimate
// one through a hinge at X1 (moment Mue) to −Mue at the far end.
#include "DiagramKit.h"
#include "GuidePictures.h"

namespace GuidePictures {

namespace {

using Diagram::Support;
using Figure::H;
using Figure::V;

constexpr const char* kMoment = "\\jp{M図}";
constexpr const char* kShear = "\\jp{Q図}";

double FixedMoment(double t) { return 6 * (t - t * t) - 1; }
double FixedShear(double t) { return -(1 - 2 * t); }
double ShortMoment(double t) { return FixedMoment(t) - 1.5 * (1 - 2 * t); }
double ShortShear(double t) { return -(1.2 + (1 - 2 * t)); }

constexpr double kHinge = 0.45;  // X1 in the span
// Mue at the hinge, −Mue at the far end: w·L0²/2 = 2·Mue/(1 − X1)².
double UltimateMoment(double t) { return 1 - 2 / ((1 - kHinge) * (1 - kHinge)) * (t - kHinge) * (t - kHinge); }
double UltimateShear(double t) { return -(kHinge - t) / (1 - kHinge); }

double SimpleMoment(double t) { return 4 * t * (1 - t); }
double CantileverMoment(double t) { return -(1 - t) * (1 - t); }
double CantileverShear(double t) { return -(1 - t); }

}  // namespace

void GirderLongTerm(Figure::Canvas& c)
{
    Diagram::Sketch(c, {60, 420, 110, Support::Fixed, Support::Fixed, 0.3});
    Diagram::Draw(c, {kMoment, 560, 960, 150, FixedMoment, 80, 0.3, "\\jp{曲げ応力}\\;M_{dl}", {698, 100}, 272});
    Diagram::Draw(c, {kShear, 1070, 1430, 150, FixedShear, 75, 0.3, "\\jp{せん断応力}\\;Q_{dl}", {1200, 95}, 272});
}

void GirderShortTerm(Figure::Canvas& c)
{
    Diagram::Beam beam{70, 430, 122, Support::Fixed, Support::Fixed, 0.3};
    beam.horizontalLoad = true;
    Diagram::Sketch(c, beam);
    const Diagram::Panel m{kMoment, 575, 975, 182, ShortMoment, 48, 0.3, "\\jp{曲げ応力}\\;M_{ds}", {745, 118}, 290};
    Diagram::Draw(c, m);
    c.Label("M_{ase}", {m.x0 + 10, Diagram::At(m, 0).y - 2}, H::Left, V::Middle);
    Diagram::Draw(c, {kShear, 1085, 1455, 200, ShortShear, 45, 0.3, "\\jp{せん断応力}\\;Q_{ds}", {1235, 92}, 290});
}

void GirderUltimate(Figure::Canvas& c)
{
    Diagram::Beam beam{60, 400, 140, Support::Fixed, Support::Fixed, 0.2};
    beam.horizontalLoad = true;
    beam.hinges = {kHinge, 1.0};
    Diagram::Sketch(c, beam);
    const Diagram::Panel m{kMoment, 540, 900, 175, UltimateMoment, 85, 0.2, "\\jp{曲げ応力}\\;M_{du}", {380, 284}, 345};
    Diagram::Draw(c, m);
    const Figure::P hinge = Diagram::At(m, kHinge), end = Diagram::At(m, 1);
    c.Label("M_{ue}", {hinge.x + 4, hinge.y + 6}, H::Left, V::Top);
    c.Label("M_{ue}", {end.x + 6, end.y}, H::Left, V::Middle);
    // X1 from the left end to the hinge, over the diagram.
    const double dim = 112;
    c.Line({m.x0, m.axis - 4}, {m.x0, dim - 6});
    c.Line({hinge.x, hinge.y}, {hinge.x, dim - 6}, 0.9, Figure::Pen::Dot);
    c.Dimension({m.x0, dim}, {hinge.x, dim});
    c.Label("X_1", {(m.x0 + hinge.x) / 2, dim - 4}, H::Centre, V::Bottom);
    Diagram::Draw(c, {kShear, 1020, 1300, 175, UltimateShear, 80, 0.2, "\\jp{せん断応力}\\;Q_{du}", {1106, 108}, 345});
}

void SimpleBeamLongTerm(Figure::Canvas& c)
{
    Diagram::Sketch(c, {60, 420, 105, Support::Pin, Support::Roller, 0.3});
    Diagram::Draw(c, {kMoment, 570, 970, 110, SimpleMoment, 90, 0.3, "\\jp{曲げ応力}\\;M_{dl}", {706, 80}, 240});
    Diagram::Draw(c, {kShear, 1080, 1460, 130, FixedShear, 70, 0.3, "\\jp{せん断応力}\\;Q_{dl}", {1230, 75}, 240});
}

void CantileverLongTerm(Figure::Canvas& c)
{
    Diagram::Sketch(c, {60, 400, 88, Support::Fixed, Support::Free, 0.35});
    Diagram::Draw(c, {kMoment, 540, 900, 150, CantileverMoment, 105, 0.35, "\\jp{曲げ応力}\\;M_{dl}", {722, 172}, 199});
    Diagram::Draw(c, {kShear, 1000, 1360, 150, CantileverShear, 100, 0.35, "\\jp{せん断応力}\\;Q_{dl}", {1180, 62}, 199});
}

}  // namespace GuidePictures
