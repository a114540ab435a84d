// The stepwise search of the ultimate-state limits of method-2 rings on a
// fixed-end girder: the ultimate moment demand of the beam with plastic
// hinges at both ends against the power-form M-Q strength of the hole
// section, at p and at L0 - p. Values in kN, kN·m and mm.
#include <cmath>

#include "common/Fp.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

struct Search {
    double L0, W, Qm, Quh, Muh, Muhf, Mue, n;

    double Q(double p) const { return std::fabs(Fp::Check((L0 / 2.0 - p) * W / 1000.0 + Qm)); }

    double Ma(double p) const
    {
        const double q = Q(p);
        if (q > Quh) return 0.0;
        const double u = Fp::Pow(Fp::Sub(1.0, Fp::Pow(Fp::Div(q, Quh), n)), Fp::Div(1.0, n));
        return Fp::Check(Muhf + (Muh - Muhf) * u);
    }

    // Truncated, never rounded, to five decimals before every comparison.
    double Md(double p) const
    {
        return RoundDown(std::fabs(Fp::Check(-Mue - (L0 - p) * (Qm - W * p / 2000.0) / 1000.0)), 5);
    }

    bool Safe(double p) const
    {
        return Md(p) < Ma(p) && Q(p) < Quh && Md(L0 - p) < Ma(L0 - p) && Q(L0 - p) < Quh;
    }
};

// Without a bound a tiny load lets the demand never catch the strength and
// the search would run for ever; no real beam needs a fraction of this.
// steps is the engine's count of the current walk, so a test can see that
// the bound, and not some other fault, ended it.
void CountStep(int64_t& steps)
{
    if (++steps > kSearchStepCap) throw ArithmeticFault(ArithmeticFault::Overflow);
}

// Moves both positions toward the end in steps of 100, 10 and 1 mm while
// both stay safe.
void WalkWhileSafe(const Search& z, double& left, double& right, int64_t& steps)
{
    double s = -100.0;
    steps = 0;
    for (;;) {
        CountStep(steps);
        left += s;
        right += s;
        if (z.Safe(left)) continue;
        left -= s;
        right -= s;
        s /= 10.0;
        if (!(std::fabs(s) > 0.9)) break;
    }
}

} // namespace

void SearchPlasticZone(double r2, double& lh2, double& upper, double& lower)
{
    State& s = Engine();
    const double X1 = s.X1, L0 = s.In.L0;
    const Search z{L0,        s.W,       s.Qm / 1000.0,        s.Quh / 1000.0, s.Muh / 1000000.0,
                   s.Muhf / 1000000.0, s.Mue / 1000000.0, s.n};

    // Phase 1: from X1 (or mid-span) toward the end while both positions pass.
    double xL = X1 == 0.0 || s.Muh < s.Mue ? L0 / 2.0 : RoundOff(X1, 0);
    double xR = xL;
    WalkWhileSafe(z, xL, xR, s.SearchSteps);
    s.xL = xL - X1;
    s.MtaL = z.Ma(xL);
    s.MduL = z.Md(xL);
    s.QduL = z.Q(xL);
    s.xR = L0 - xL - X1;
    s.MtaR = z.Ma(L0 - xL);
    s.MduR = z.Md(L0 - xL);
    s.QduR = z.Q(L0 - xL);

    // Phase 2: toward the end while the demand exceeds the strength, to 0.001 mm.
    double yL = X1 <= xL ? RoundOff(2.0 * X1, 0) - xL : L0 / 2.0;
    double yR = X1 <= xR ? RoundOff(2.0 * X1, 0) - xR : L0 / 2.0;
    double st = 100.0;
    s.SearchSteps = 0;
    for (;;) {
        CountStep(s.SearchSteps);
        yL -= st;
        yR -= st;
        const double maL = z.Ma(yL);
        const double maR = z.Ma(L0 - yL);
        const double md = z.Md(yL);
        if (maL != 0.0 && maR != 0.0 && md > maL) continue;
        yL += st;
        yR += st;
        st /= 10.0;
        if (!(std::fabs(st) > 0.0009)) break;
    }
    if (L0 / 2.0 == r2) {
        yL += st - 0.0001;
        yR += st - 0.0001;
    } else {
        yL -= st + 0.0009;
        yR -= st + 0.0009;
    }
    yL = RoundDown(yL, 0);

    // Phase 3: from the phase-2 limit toward the end while both positions pass.
    double zL = xL - yL < X1 && X1 > yL ? RoundOff(X1, 0) - yL : yL;
    double zR = xR - yR < X1 && X1 > yR ? RoundOff(X1, 0) - yR : yR;
    // The walk ends with its step at -0.1, so adding 0.1 back to it moves nothing.
    WalkWhileSafe(z, zL, zR, s.SearchSteps);

    lh2 = zL;
    upper = MinOf2(yL, yR);
    lower = MaxOf2(xL, xR);
    s.Lh2_1L = zL;
    s.Lh2_2L = yL;
    s.Lh2_3L = xL;
    s.Lh2_1R = zR;
    s.Lh2_2R = yR;
    s.Lh2_3R = xR;
    s.Lh2_3 = lower;
}

} // namespace modWelkorCalc
