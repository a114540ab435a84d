#include "Fp.h"

#include <cmath>

ArithmeticFault::ArithmeticFault(int number)
    : std::runtime_error(number == InvalidCall ? "Invalid procedure call or argument"
                         : number == Overflow  ? "Overflow"
                         : number == DivisionByZero ? "Division by zero"
                                                    : "Arithmetic fault"),
      number_(number) {}

namespace Fp {

double Check(double r)
{
    if (std::isnan(r)) throw ArithmeticFault(ArithmeticFault::InvalidCall);
    if (std::isinf(r)) throw ArithmeticFault(ArithmeticFault::Overflow);
    return r;
}

double Add(double a, double b) { return Check(a + b); }
double Sub(double a, double b) { return Check(a - b); }
double Mul(double a, double b) { return Check(a * b); }

double Div(double a, double b)
{
    if (b == 0.0) {
        throw ArithmeticFault(a == 0.0 || std::isnan(a) ? ArithmeticFault::Overflow
                                                         : ArithmeticFault::DivisionByZero);
    }
    return Check(a / b);
}

double Sqrt(double x)
{
    if (std::isnan(x) || x < 0.0) throw ArithmeticFault(ArithmeticFault::InvalidCall);
    return Check(std::sqrt(x));
}

double Pow(double base, double exponent)
{
    if (std::isnan(base) || std::isnan(exponent)) throw ArithmeticFault(ArithmeticFault::InvalidCall);
    if (base < 0.0 && std::trunc(exponent) != exponent) throw ArithmeticFault(ArithmeticFault::InvalidCall);
    if (base == 0.0 && exponent < 0.0) throw ArithmeticFault(ArithmeticFault::DivisionByZero);
    return Check(std::pow(base, exponent));
}

double Atan(double x) { return Check(std::atan(Check(x))); }

double RoundHalfEven(double x)
{
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

} // namespace Fp
