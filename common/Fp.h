#pragma once
// Checked floating-point steps. C++ answers inf or NaN where the original
// raised a run-time error; these raise ArithmeticFault instead, so no NaN
// ever reaches a comparison.
#include "Fault.h"

namespace Fp {

// Raises Overflow for an infinity and InvalidCall for a NaN; else returns r.
double Check(double r);

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
// 0 / 0 raises Overflow, x / 0 raises DivisionByZero, as the original did.
double Div(double a, double b);
double Sqrt(double x);          // negative: InvalidCall
double Pow(double base, double exponent);  // negative base, fractional exponent: InvalidCall
double Atan(double x);

// Round half to even, as the original's conversions to whole numbers did.
double RoundHalfEven(double x);

} // namespace Fp
