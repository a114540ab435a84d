#pragma once
// Tolerance comparison, decimal rounding, angle normalisation and plane
// geometry. Angles in degrees, counter-clockwise positive. Only RoundDbl traps
// its own faults; the others raise ArithmeticFault instead of giving inf/NaN.
#include <cstdint>

#include "Geometry.h"

namespace zQJCADProc {

bool IsEqualTol(double a, double b, double tolerance);
// mode 0 half away from zero, 1 truncate, 2 add 0.9 before truncating,
// other modes 0. Multiplies by 10^-digits (not a division), as the original.
double RoundDbl(double value, int16_t digits, int16_t mode);
// The value RoundDbl and zQJComProc::RoundCur truncate: value * 10^digits,
// moved away from zero by the mode's step (0.5, 0 or 0.9; other modes 0).
double RoundShift(double value, int16_t digits, int16_t mode);
void SwapDbl(double& a, double& b);
double NormAngle360(double angle);
double NormAngle180(double angle);
double GetPointDistance(const PointRecord& p1, const PointRecord& p2);
double GetPointLineDistance(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance);
double GetLineAngle(const PointRecord& p1, const PointRecord& p2);
void RotatePoint(const PointRecord& centre, double angle, PointRecord& p, double tolerance);
void RotateLine(const PointRecord& centre, double angle, SegmentRecord& seg, double tolerance);
void RotateVector(double angle, PointRecord& p);
void RotateLineOrigin(double angle, SegmentRecord& seg);
SegmentRecord OffsetLine(double distance, const PointRecord& p1, const PointRecord& p2);
SegmentRecord OffsetLineToSide(double distance, const PointRecord& reference, const PointRecord& p1,
                               const PointRecord& p2);
PointRecord GetCrossPoint(const PointRecord& a1, const PointRecord& a2, const PointRecord& b1,
                          const PointRecord& b2, bool& found, double tolerance);
PointRecord GetMidPoint(const PointRecord& p1, const PointRecord& p2);
// 0 on the line (within tolerance), 1 left, 2 right.
int16_t GetPointSide(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance,
                     bool& inBox);
bool ChkPointOnLine(const PointRecord& p, const PointRecord& a, const PointRecord& b, double tolerance,
                    bool& inBox);

} // namespace zQJCADProc
