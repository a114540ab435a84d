// Design forces at the opening: long-term by support kind; short-term and
// ultimate from the fixed-end formulas for every kind, at x (direction 1,
// positive loading) and at L0 - x (direction 2, negative loading).
#include <cmath>

#include "common/Fp.h"
#include "data/BeamKind.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {

double CalcMomentShort(double p)
{
    const State& s = Engine();
    const double L = s.In.L0, w = s.W;
    return std::fabs(Fp::Check(-(L / 2.0 - p) * s.Qk + (p * L - p * p) * w / 2.0 - w * L * L / 12.0));
}

double CalcShearShort(double p)
{
    const State& s = Engine();
    const double L = s.In.L0;
    return std::fabs(Fp::Check((L / 2.0 - p) * s.W + s.Qk));
}

double CalcMomentUlt(double p)
{
    const State& s = Engine();
    const double L = s.In.L0, w = s.W;
    return std::fabs(Fp::Check(-s.Mue - (s.Qm - w * p / 2.0) * (L - p)));
}

double CalcShearUlt(double p)
{
    const State& s = Engine();
    const double L = s.In.L0;
    return std::fabs(Fp::Check((L / 2.0 - p) * s.W + s.Qm));
}

void CalcDesignStress(uint8_t supportKind)
{
    State& s = Engine();
    s.Mdlh = s.Qdlh = 0.0;
    s.Mdsh1 = s.Qdsh1 = s.Mdsh2 = s.Qdsh2 = 0.0;
    s.Mduh1 = s.Qduh1 = s.Mduh2 = s.Qduh2 = 0.0;

    const double L = s.In.L0, w = s.W, x = s.Lh;
    switch (supportKind) {
    case BeamKind::kGirder:
        s.Mdlh = std::fabs(Fp::Check(w / 2.0 * (x * L - x * x) - w * L * L / 12.0)) / 1e6;
        s.Qdlh = std::fabs(Fp::Check((L / 2.0 - x) * w)) / 1e3;
        break;
    case BeamKind::kSmallBeam:
        s.Mdlh = std::fabs(Fp::Check(x * w * (L - x) / 2.0)) / 1e6;
        s.Qdlh = std::fabs(Fp::Check((L / 2.0 - x) * w)) / 1e3;
        break;
    case BeamKind::kCantilever:
        // Measured from the fixed end; the sign is kept as computed.
        s.Mdlh = Fp::Check(w / 2.0 * ((L - x) * (L - x))) / 1e6;
        s.Qdlh = Fp::Check((L - x) * w) / 1e3;
        break;
    default:
        break;
    }

    const double x2 = L - x;
    s.Mdsh1 = CalcMomentShort(x) / 1e6;
    s.Qdsh1 = CalcShearShort(x) / 1e3;
    s.Mdsh2 = CalcMomentShort(x2) / 1e6;
    s.Qdsh2 = CalcShearShort(x2) / 1e3;
    s.Mduh1 = CalcMomentUlt(x) / 1e6;
    s.Qduh1 = CalcShearUlt(x) / 1e3;
    s.Mduh2 = CalcMomentUlt(x2) / 1e6;
    s.Qduh2 = CalcShearUlt(x2) / 1e3;
}

} // namespace modWelkorCalc
