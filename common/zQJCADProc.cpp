#include "zQJCADProc.h"

#include <cmath>

#include "Fp.h"
#include "NumText.h"

namespace zQJCADProc {
namespace {

// The original's constants, 15 significant digits of pi and what follows.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kDegPerRad = 57.29577951308238;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr double kTolA = 0.001;
constexpr double kTolB = 0.01;
constexpr double kTolC = 0.00001;

using Fp::Add;
using Fp::Mul;
using Fp::Sub;

// One loop step per 360 degrees, as the original; beyond this size a loop
// would take too long (or, where 360 is lost in rounding, never end).
constexpr double kLoopLimit = 1.0e6;

double Normalise(double angle, double full)
{
    Fp::Check(angle);
    if (std::fabs(angle) > kLoopLimit) {
        angle = std::fmod(angle, full);
        if (angle < 0) angle += full;
        if (angle >= full) angle -= full;
        return angle;
    }
    while (angle < 0) angle += full;
    while (angle >= full) angle -= full;
    return angle;
}

} // namespace

bool IsEqualTol(double a, double b, double tolerance)
{
    const double d = std::fabs(a - b);
    return d < tolerance;
}

double RoundShift(double value, int16_t digits, int16_t mode)
{
    const double p = NumText::Pow10(digits);
    switch (mode) {
    case 0: return value > 0 ? value * p + 0.5 : value * p - 0.5;
    case 1: return value * p;
    case 2: return value > 0 ? value * p + 0.9 : value * p - 0.9;
    default: return 0.0;
    }
}

double RoundDbl(double value, int16_t digits, int16_t mode)
{
    const double t = RoundShift(value, digits, mode);
    const double r = std::trunc(t) * NumText::Pow10(-digits);
    if (!std::isfinite(t) || !std::isfinite(r)) return NumText::Normalize15(value);
    return r;
}

void SwapDbl(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

double NormAngle360(double angle) { return Normalise(angle, 360.0); }
double NormAngle180(double angle) { return Normalise(angle, 180.0); }

double GetPointDistance(const PointRecord& p1, const PointRecord& p2)
{
    const double dx = Sub(p2.X, p1.X);
    const double dy = Sub(p2.Y, p1.Y);
    return Fp::Sqrt(Add(Mul(dx, dx), Mul(dy, dy)));
}

double GetPointLineDistance(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance)
{
    const double dx = Sub(a.X, b.X);
    const double dy = Sub(b.Y, a.Y);
    if (std::fabs(dx) < tolerance && std::fabs(dy) < tolerance) return GetPointDistance(a, p);
    const double c = Sub(Mul(a.Y, b.X), Mul(b.Y, a.X));
    const double num = std::fabs(Add(Add(Mul(dx, p.Y), Mul(dy, p.X)), c));
    return Fp::Div(num, Fp::Sqrt(Add(Mul(dy, dy), Mul(dx, dx))));
}

double GetLineAngle(const PointRecord& p1, const PointRecord& p2)
{
    const double dx = Sub(p2.X, p1.X);
    const double dy = Sub(p2.Y, p1.Y);
    if (std::fabs(dy) < kTolA) return p1.X > p2.X ? 180.0 : 0.0;
    if (std::fabs(dx) < kTolA) return p1.Y > p2.Y ? 270.0 : 90.0;
    if (std::fabs(std::fabs(dx) - std::fabs(dy)) < kTolA) {
        if (p1.X < p2.X) return p1.Y < p2.Y ? 45.0 : 315.0;
        return p1.Y < p2.Y ? 135.0 : 225.0;
    }
    double r = Fp::Atan(Fp::Div(dy, dx));
    if (dx < 0) r = r + kPi;
    else if (r < 0) r = r + kTwoPi;
    return Mul(r, kDegPerRad);
}

void RotatePoint(const PointRecord& centre, double angle, PointRecord& p, double tolerance)
{
    if (angle == 0.0) return;
    const double a = NormAngle360(angle);
    if (360.0 - a < tolerance || a < tolerance) return;
    const double dx = Sub(p.X, centre.X);
    const double dy = Sub(p.Y, centre.Y);
    double nx, ny;
    if (std::fabs(a - 90.0) < tolerance) { nx = -dy; ny = dx; }
    else if (std::fabs(a - 180.0) < tolerance) { nx = -dx; ny = -dy; }
    else if (std::fabs(a - 270.0) < tolerance) { nx = dy; ny = -dx; }
    else {
        const double r = Mul(a, kRadPerDeg);
        const double c = std::cos(r);
        const double s = std::sin(r);
        nx = Sub(Mul(dx, c), Mul(dy, s));
        ny = Add(Mul(c, dy), Mul(dx, s));
    }
    p.X = Add(centre.X, nx);
    p.Y = Add(centre.Y, ny);
}

void RotateLine(const PointRecord& centre, double angle, SegmentRecord& seg, double tolerance)
{
    if (angle == 0.0) return;
    const double a = NormAngle360(angle);
    if (360.0 - a < tolerance || a < tolerance) return;
    PointRecord p1 = seg.First();
    PointRecord p2 = seg.Second();
    RotatePoint(centre, a, p1, kTolB);
    RotatePoint(centre, a, p2, kTolB);
    seg.SetFirst(p1);
    seg.SetSecond(p2);
}

void RotateVector(double angle, PointRecord& p) { RotatePoint(PointRecord{}, angle, p, kTolB); }

void RotateLineOrigin(double angle, SegmentRecord& seg)
{
    PointRecord p1 = seg.First();
    PointRecord p2 = seg.Second();
    RotatePoint(PointRecord{}, angle, p1, kTolB);
    RotatePoint(PointRecord{}, angle, p2, kTolB);
    seg.SetFirst(p1);
    seg.SetSecond(p2);
}

SegmentRecord OffsetLine(double distance, const PointRecord& p1, const PointRecord& p2)
{
    SegmentRecord s{p1.X, p1.Y, p2.X, p2.Y};
    if (std::fabs(distance) < kTolA) return s;
    if (std::fabs(p2.X - p1.X) < kTolA) {
        const double x = p1.Y > p2.Y ? distance : -distance;
        s.X1 = Add(s.X1, x);
        s.X2 = Add(s.X2, x);
        return s;
    }
    if (std::fabs(p2.Y - p1.Y) < kTolA) {
        const double y = p1.X > p2.X ? -distance : distance;
        s.Y1 = Add(s.Y1, y);
        s.Y2 = Add(s.Y2, y);
        return s;
    }
    const double g = GetLineAngle(p1, p2);
    PointRecord q = p2;
    RotatePoint(p1, -g, q, kTolC);
    const double y = Add(p1.Y, distance);
    PointRecord first{p1.X, y};
    PointRecord second{q.X, y};
    RotatePoint(p1, g, first, kTolC);
    RotatePoint(p1, g, second, kTolC);
    s.SetFirst(first);
    s.SetSecond(second);
    return s;
}

SegmentRecord OffsetLineToSide(double distance, const PointRecord& reference, const PointRecord& p1,
                               const PointRecord& p2)
{
    bool inBox = false;
    const int16_t side = GetPointSide(reference, p1, p2, kTolA, inBox);
    return OffsetLine(side == 2 ? -distance : distance, p1, p2);
}

PointRecord GetCrossPoint(const PointRecord& a1, const PointRecord& a2, const PointRecord& b1,
                          const PointRecord& b2, bool& found, double tolerance)
{
    found = true;
    const double A = Sub(a1.X, a2.X);
    const double B = Sub(a2.Y, a1.Y);
    const double C = Sub(b1.X, b2.X);
    const double D = Sub(b2.Y, b1.Y);
    if (std::fabs(A) < tolerance && std::fabs(D) < tolerance) return {a1.X, b1.Y};
    if (!(std::fabs(A) < tolerance) && std::fabs(B) < tolerance && std::fabs(C) < tolerance)
        return {b1.X, a1.Y};
    const double E = Sub(Mul(a2.X, a1.Y), Mul(a2.Y, a1.X));
    const double F = Sub(Mul(b1.Y, b2.X), Mul(b1.X, b2.Y));
    const double det = Sub(Mul(D, A), Mul(B, C));
    if (std::fabs(det) < tolerance) {
        found = false;
        return {0.0, 0.0};
    }
    const double k = Fp::Div(1.0, det);
    return {Mul(Sub(Mul(E, C), Mul(A, F)), k), Mul(Sub(Mul(B, F), Mul(E, D)), k)};
}

PointRecord GetMidPoint(const PointRecord& p1, const PointRecord& p2)
{
    return {Add(p1.X, Mul(Sub(p2.X, p1.X), 0.5)), Add(p1.Y, Mul(Sub(p2.Y, p1.Y), 0.5))};
}

int16_t GetPointSide(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance,
                     bool& inBox)
{
    const double d = GetPointLineDistance(p, a, b, kTolA);
    int16_t side = 0;
    if (!(d < tolerance)) {
        const double cross = Sub(Mul(Sub(p.Y, a.Y), Sub(b.X, a.X)), Mul(Sub(b.Y, a.Y), Sub(p.X, a.X)));
        side = cross > 0 ? 1 : cross < 0 ? 2 : 0;
    }
    inBox = false;
    if (side == 0) {
        double minX = a.X, maxX = b.X, minY = a.Y, maxY = b.Y;
        if (minX > maxX) SwapDbl(minX, maxX);
        if (minY > maxY) SwapDbl(minY, maxY);
        inBox = p.X >= minX - tolerance && p.X <= maxX + tolerance && p.Y >= minY - tolerance &&
                p.Y <= maxY + tolerance;
    }
    return side;
}

bool ChkPointOnLine(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance,
                    bool& inBox)
{
    return GetPointSide(p, a, b, tolerance, inBox) == 0;
}

} // namespace zQJCADProc
