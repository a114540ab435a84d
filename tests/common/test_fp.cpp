#include <gtest/gtest.h>

#include <limits>

#include "common/Fp.h"

namespace {

int FaultOf(double (*f)())
{
    try {
        f();
    } catch (const ArithmeticFault& e) {
        return e.Number();
    }
    return 0;
}

TEST(Fp, FaultsWhereTheOriginalRaisedThem)
{
    EXPECT_EQ(FaultOf([] { return Fp::Div(1.0, 0.0); }), ArithmeticFault::DivisionByZero);
    EXPECT_EQ(FaultOf([] { return Fp::Div(0.0, 0.0); }), ArithmeticFault::Overflow);
    EXPECT_EQ(FaultOf([] { return Fp::Sqrt(-1.0); }), ArithmeticFault::InvalidCall);
    EXPECT_EQ(FaultOf([] { return Fp::Pow(-8.0, 1.0 / 3.0); }), ArithmeticFault::InvalidCall);
    EXPECT_EQ(FaultOf([] { return Fp::Mul(1e200, 1e200); }), ArithmeticFault::Overflow);
    EXPECT_EQ(FaultOf([] { return Fp::Check(std::numeric_limits<double>::quiet_NaN()); }),
              ArithmeticFault::InvalidCall);
}

TEST(Fp, PlainValuesPassThrough)
{
    EXPECT_EQ(Fp::Div(1.0, 4.0), 0.25);
    EXPECT_EQ(Fp::Sqrt(0.0), 0.0);
    EXPECT_EQ(Fp::Pow(-2.0, 3.0), -8.0);
    EXPECT_EQ(Fp::Pow(4.0, 0.5), 2.0);
}

TEST(Fp, RoundHalfEven)
{
    const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
    for (const auto& c : cases) EXPECT_EQ(Fp::RoundHalfEven(c[0]), c[1]) << c[0];
}

} // namespace
