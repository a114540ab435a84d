#include <gtest/gtest.h>

#include <cmath>

#include "common/Fault.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"

namespace {

using zQJCADProc::ChkPointOnLine;
using zQJCADProc::GetCrossPoint;
using zQJCADProc::GetLineAngle;
using zQJCADProc::GetMidPoint;
using zQJCADProc::GetPointDistance;
using zQJCADProc::GetPointLineDistance;
using zQJCADProc::GetPointSide;
using zQJCADProc::IsEqualTol;
using zQJCADProc::NormAngle180;
using zQJCADProc::NormAngle360;
using zQJCADProc::OffsetLine;
using zQJCADProc::OffsetLineToSide;
using zQJCADProc::RotateLine;
using zQJCADProc::RotateLineOrigin;
using zQJCADProc::RotatePoint;
using zQJCADProc::RotateVector;
using zQJCADProc::RoundDbl;

TEST(CadProc, IsEqualTol)
{
    EXPECT_FALSE(IsEqualTol(0.0, 0.001, 0.001));  // equal to the tolerance: unequal
    EXPECT_TRUE(IsEqualTol(1.0, 1.001, 0.001));   // 1.001 - 1 is below 0.001 in binary
    EXPECT_FALSE(IsEqualTol(5.0, 5.0, 0.0));
}

// Results multiply by 10^-digits, so compare through the 15-digit text.
TEST(CadProc, RoundDbl)
{
    struct Case {
        double value;
        int16_t digits, mode;
        const char* result;
    };
    const Case cases[] = {
        {2.5, 0, 0, "3"},     {-2.5, 0, 0, "-3"},   {1234, -2, 0, "1200"}, {1.005, 2, 0, "1"},
        {0.285, 2, 0, "0.28"}, {2.675, 2, 0, "2.68"}, {1.21, 1, 2, "1.3"},   {1.205, 1, 2, "1.2"},
        {-1.21, 1, 2, "-1.3"}, {123.456, 2, 3, "0"},  {1.15, 2, 1, "1.14"},  {0.0, 2, 0, "0"},
        {-1.26, 1, 1, "-1.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumText::FromDouble(RoundDbl(c.value, c.digits, c.mode)), c.result)
            << c.value << " " << c.digits << " " << c.mode;
    EXPECT_EQ(RoundDbl(1.205, 1, 2), 1.2000000000000002);  // the multiplication shows
    EXPECT_EQ(RoundDbl(1e300, 400, 0), 1e300);              // overflow: the value itself
}

TEST(CadProc, AngleNormalisation)
{
    EXPECT_EQ(NormAngle360(-30), 330);
    EXPECT_EQ(NormAngle360(720), 0);
    EXPECT_EQ(NormAngle180(190), 10);
    const double big = NormAngle360(1e20);  // must end, inside the range
    EXPECT_GE(big, 0);
    EXPECT_LT(big, 360);
}

TEST(CadProc, GetLineAngle)
{
    const PointRecord o{0, 0};
    EXPECT_EQ(GetLineAngle(o, {1, 1.0005}), 45);
    EXPECT_EQ(GetLineAngle(o, {-1, -1}), 225);
    EXPECT_EQ(GetLineAngle(o, {0, -5}), 270);
    EXPECT_EQ(GetLineAngle(o, {-3, 0.0005}), 180);
    EXPECT_EQ(GetLineAngle(o, o), 0);
    EXPECT_NEAR(GetLineAngle(o, {1, 2}), 63.43494882, 1e-6);
    EXPECT_NEAR(GetLineAngle(o, {-1, -2}), 243.43494882, 1e-6);
    EXPECT_NEAR(GetLineAngle(o, {1, -2}), 296.56505118, 1e-6);
}

TEST(CadProc, Rotations)
{
    PointRecord p{2, 1};
    RotatePoint({1, 1}, 90, p, 0.01);
    EXPECT_EQ(p, (PointRecord{1, 2}));
    PointRecord q{2, 1};
    RotatePoint({1, 1}, 360.005, q, 0.01);
    EXPECT_EQ(q, (PointRecord{2, 1}));
    PointRecord r{1, 0};
    RotateVector(30, r);
    EXPECT_NEAR(r.X, 0.8660254, 1e-7);
    EXPECT_NEAR(r.Y, 0.5, 1e-12);
    SegmentRecord s{1, 0, 2, 0};
    RotateLineOrigin(180, s);
    EXPECT_EQ(s, (SegmentRecord{-1, 0, -2, 0}));
    SegmentRecord t{2, 1, 3, 1};
    RotateLine({1, 1}, 270, t, 0.01);
    EXPECT_EQ(t, (SegmentRecord{1, 0, 1, -1}));
}

TEST(CadProc, OffsetLine)
{
    EXPECT_EQ(OffsetLine(1, {0, 0}, {10, 0}), (SegmentRecord{0, 1, 10, 1}));
    EXPECT_EQ(OffsetLine(1, {10, 0}, {0, 0}), (SegmentRecord{10, -1, 0, -1}));
    EXPECT_EQ(OffsetLine(1, {0, 0}, {0, 10}), (SegmentRecord{-1, 0, -1, 10}));
    EXPECT_EQ(OffsetLine(0.0005, {0, 0}, {10, 3}), (SegmentRecord{0, 0, 10, 3}));
    const SegmentRecord d = OffsetLine(std::sqrt(2.0), {0, 0}, {1, 1});  // to the left: (-1, 1)
    EXPECT_NEAR(d.X1, -1, 1e-9);
    EXPECT_NEAR(d.Y1, 1, 1e-9);
    EXPECT_NEAR(d.X2, 0, 1e-9);
    EXPECT_NEAR(d.Y2, 2, 1e-9);
    // Towards a reference on the right of (0,0)->(10,0): downwards.
    EXPECT_EQ(OffsetLineToSide(1, {5, -5}, {0, 0}, {10, 0}), (SegmentRecord{0, -1, 10, -1}));
    EXPECT_EQ(OffsetLineToSide(1, {5, 5}, {0, 0}, {10, 0}), (SegmentRecord{0, 1, 10, 1}));
}

TEST(CadProc, CrossPointAndSides)
{
    bool found = false;
    EXPECT_EQ(GetCrossPoint({0, 0}, {10, 0}, {0, 1}, {10, 1}, found, 0.001), (PointRecord{0, 0}));
    EXPECT_FALSE(found);
    EXPECT_EQ(GetCrossPoint({3, 0}, {3, 10}, {0, 4}, {10, 4}, found, 0.001), (PointRecord{3, 4}));
    EXPECT_TRUE(found);
    const PointRecord x = GetCrossPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}, found, 0.001);
    EXPECT_TRUE(found);
    EXPECT_NEAR(x.X, 1, 1e-12);
    EXPECT_NEAR(x.Y, 1, 1e-12);
    EXPECT_EQ(GetMidPoint({0, 0}, {3, 5}), (PointRecord{1.5, 2.5}));

    bool inBox = true;
    EXPECT_EQ(GetPointSide({5, 0.0005}, {0, 0}, {10, 0}, 0.001, inBox), 0);
    EXPECT_TRUE(inBox);
    EXPECT_EQ(GetPointSide({10.0009, 0}, {0, 0}, {10, 0}, 0.001, inBox), 0);
    EXPECT_TRUE(inBox);
    EXPECT_EQ(GetPointSide({11, 0}, {0, 0}, {10, 0}, 0.001, inBox), 0);
    EXPECT_FALSE(inBox);
    EXPECT_EQ(GetPointSide({5, 1}, {0, 0}, {10, 0}, 0.001, inBox), 1);
    EXPECT_FALSE(inBox);
    EXPECT_EQ(GetPointSide({5, -1}, {0, 0}, {10, 0}, 0.001, inBox), 2);
    EXPECT_TRUE(ChkPointOnLine({2, 2}, {0, 0}, {4, 4}, 0.001, inBox));
    EXPECT_NEAR(GetPointLineDistance({0, 5}, {0, 0}, {10, 0}, 0.001), 5, 1e-12);
    EXPECT_EQ(GetPointLineDistance({3, 4}, {0, 0}, {0, 0}, 0.001), 5);  // degenerate line
}

TEST(CadProc, FaultsReachTheCaller)
{
    bool found = false;
    // A tolerance of 0 lets the degenerate line through to a division by zero.
    EXPECT_THROW(GetPointLineDistance({1, 1}, {0, 0}, {0, 0}, 0.0), ArithmeticFault);
    EXPECT_THROW(GetPointDistance({-1e200, 0}, {1e200, 0}), ArithmeticFault);
    EXPECT_THROW(GetCrossPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}, found, 0.0), ArithmeticFault);
}

} // namespace
