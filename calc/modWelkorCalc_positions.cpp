// Admissible hole positions: the simple and the full rule of fixed-end
// girders, the simple-beam rule and the cantilever rule. Every division and
// root goes through Fp, so a zero load or strength ends the check as a fault
// instead of carrying inf or NaN into the comparisons.
#include <cmath>

#include "common/Fp.h"
#include "common/zQJCADProc.h"
#include "data/BeamKind.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

// Base end distance: 0.4 Drc for SRC, else d/2 + max(D/12, 100).
double BaseDistance(const State& s)
{
    if (s.IsSRC == 1) return 0.4 * s.Drc;
    const double m = s.D / 12.0;
    return s.d / 2.0 + (m >= 100.0 ? m : 100.0);
}

// Second moment of area of the unperforated section at the hole.
double SecondMoment(const State& s)
{
    return Fp::Check(Fp::Pow(s.D, 3.0) * s.B / 12.0 - Fp::Pow(s.h, 3.0) * (s.B - s.tw) / 12.0);
}

// Roots of c1·x² + c2·x + c3; valid is false when the discriminant is negative.
struct Roots {
    bool valid = false;
    double minus = 0.0, plus = 0.0;
};

Roots Solve(double c1, double c2, double c3)
{
    Roots r;
    const double disc = Fp::Check(c2 * c2 - 4.0 * c1 * c3);
    if (disc < 0.0) return r;
    const double root = Fp::Sqrt(disc);
    r.valid = true;
    r.minus = Fp::Div(Fp::Check(-c2 - root), 2.0 * c1);
    r.plus = Fp::Div(Fp::Check(-c2 + root), 2.0 * c1);
    return r;
}

// The governing load among the flagged candidates w[1..5] (the smallest wins,
// the lower index on equal loads), or the load given directly. With no
// criterion flagged a fresh engine has W = 0, which the rule's next division
// turns into a fault: an earlier check's load must never decide this one.
void ChooseLoad(State& s, const std::array<double, 6>& w, int last)
{
    if (s.WDirectUse == 1) {
        s.LhCase = 0;
        s.W = s.WDirect;
        return;
    }
    bool found = false;
    for (int i = 1; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!s.gintLoadUse[u]) continue;
        if (!found || w[u] < s.W) {
            s.LhCase = static_cast<int16_t>(i);
            s.W = w[u];
            found = true;
        }
    }
    if (!found) {
        s.LhCase = 0;
        s.W = 0.0;
    }
}

double Clamp0Half(double v, double half)
{
    if (v > half) return half;
    if (v < 0.0) return 0.0;
    return v;
}

// Loads and flags of the simple beam and the cantilever;
// the plastic-moment limit does not apply to them.
void BeamLoad(State& s, uint8_t kind)
{
    const double L0 = s.In.L0;
    const double lam = s.LambdaFactor;
    const double L02 = Fp::Check(L0 * L0);
    const double L03 = Fp::Check(L02 * L0);
    std::array<double, 6> w{};
    if (kind == BeamKind::kSmallBeam) {
        w[1] = Fp::Div(8.0 * s.Male * lam, L02);
        w[2] = Fp::Div(2.0 * s.Qale * lam, L0);
        w[3] = Fp::Div(78720000.0 * s.I, Fp::Check(5.0 * s.DeflNKind[BeamKind::kSmallBeam] * L03));
    } else {
        w[1] = Fp::Div(2.0 * s.Male * lam, L02);
        w[2] = Fp::Div(s.Qale * lam, L0);
        w[3] = Fp::Div(1640000.0 * s.I, Fp::Check(s.DeflNKind[BeamKind::kCantilever] * L03));
    }
    w[4] = Fp::Check(s.Lw * s.FloorLoad / 1000000.0);

    s.gintLoadUse = {};
    s.gintLoadUse[4] = s.FloorLoadUse == 1;
    s.gintLoadUse[1] = s.gintLoadUse[2] = s.LambdaUse == 1;
    s.gintLoadUse[3] = s.DeflUse == 1;
    if (s.FloorLoadUse != 1 && s.LambdaUse != 1 && s.DeflUse != 1 && s.MpLimitUse != 1)
        s.gintLoadUse[1] = s.gintLoadUse[2] = s.gintLoadUse[3] = s.gintLoadUse[4] = true;
    s.gintLoadUse[5] = false;
    ChooseLoad(s, w, 4);
}

// Fixed ends: the candidate loads w1 to w5 with their flags and the
// governing one among them.
void GirderLoad(State& s)
{
    const double L0 = s.In.L0;
    const double L02 = Fp::Check(L0 * L0);
    std::array<double, 6> w{};
    w[1] = Fp::Div(12.0 * s.Male * s.LambdaFactor, L02);
    w[2] = Fp::Div(2.0 * s.Qale * s.LambdaFactor, L0);
    w[3] = Fp::Div(78720000.0 * s.I, Fp::Check(L02 * L0 * s.DeflNKind[BeamKind::kGirder]));
    w[4] = Fp::Check(s.FloorLoad * s.Lw / 1000000.0);

    s.gintLoadUse = {};
    s.gintLoadUse[4] = s.FloorLoadUse == 1;
    s.gintLoadUse[1] = s.gintLoadUse[2] = s.LambdaUse == 1;
    s.gintLoadUse[3] = s.DeflUse == 1;
    w[5] = w[4] + 1.0;
    if (s.MpLimitUse == 1) {
        double lpd = 0.1 * L0;
        const double twice = 2.0 * (s.IsSRC == 1 ? s.Drc : s.D);
        if (twice > lpd) lpd = twice;
        if (L0 > lpd) {
            w[5] = Fp::Div(4.0 * s.Mue, Fp::Check((L0 - lpd) * (L0 - lpd)));
            s.gintLoadUse[5] = true;
        }
    }
    if (s.FloorLoadUse != 1 && s.LambdaUse != 1 && s.DeflUse != 1 && s.MpLimitUse != 1)
        s.gintLoadUse = {false, true, true, true, true, true};
    ChooseLoad(s, w, 5);
}

// X1 and the end shears Qk (short-term) and Qm (ultimate) under W.
void EndShears(State& s)
{
    const double L0 = s.In.L0, W = s.W;
    s.X1 = Fp::Check(L0 - 2.0 * Fp::Sqrt(Fp::Div(s.Mue, W)));
    if (s.X1 < 0.0) s.X1 = 0.0;
    s.Qk1 = Fp::Check(W * L0 / 6.0 - Fp::Div(2.0 * s.Mase, L0));
    s.Qk2 = Fp::Check(W * L0 / 2.0 - s.Qase);
    s.Qk = MaxOf2(s.Qk1, s.Qk2);
    s.Qm1 = Fp::Check(s.X1 * W / 2.0 - Fp::Div(2.0 * s.Mue, L0 - s.X1));
    s.Qm2 = Fp::Check(W * L0 / 2.0 - s.Que_Edge);
    s.Qm = MaxOf2(s.Qm1, s.Qm2);
}

// Where a check of the span part starts to fail (upper) and stops failing
// (lower); a check that fails nowhere gives L0/2 and 0.
struct SpanBounds {
    double upper = 0.0, lower = 0.0;
};

// Long-term: M/Malh + A1·Q <= 1 near the end (aLh4) and in the span part
// (the roots r1 and r2 of the bounds).
SpanBounds LongTermLimits(State& s)
{
    const double L0 = s.In.L0, W = s.W, half = L0 / 2.0;
    const double A1 = Fp::Div(s.Malh - s.Malhf, Fp::Check(s.Qalh * s.Malh));
    const double A2 = Fp::Div(Fp::Check(W * Fp::Check(L0 * L0)), 12.0 * s.Malh);
    const double A3 = Fp::Check(W * L0 / 2.0);
    s.aC1 = Fp::Div(W, 2.0 * s.Malh);
    s.aC2 = Fp::Check(-Fp::Div(W * L0, 2.0 * s.Malh) - W * A1);
    s.aC3 = Fp::Check(A3 * A1 + A2 - 1.0);
    s.bC1 = Fp::Div(-W, 2.0 * s.Malh);
    s.bC2 = Fp::Check(Fp::Div(W * L0, 2.0 * s.Malh) - W * A1);
    s.bC3 = Fp::Check(A3 * A1 - A2 - 1.0);
    s.bLh4 = 0.0;
    s.aLh4 = 0.0;
    if (const Roots a = Solve(s.aC1, s.aC2, s.aC3); a.valid && a.minus >= 0.0 && a.minus <= half)
        s.aLh4 = CeilUp(a.minus);
    SpanBounds b{half, 0.0};
    if (const Roots r = Solve(s.bC1, s.bC2, s.bC3); r.valid) {
        b.lower = Clamp0Half(r.minus, half);
        b.upper = Clamp0Half(r.plus, half);
    }
    return b;
}

// Ultimate state, method 1: the roots of the four quadratics E to H; Lh2 is
// the minus root of E. Unlike the other checks' roots these are not kept
// within the half span.
SpanBounds UltimateRoots(State& s)
{
    const double L0 = s.In.L0, W = s.W, half = L0 / 2.0;
    const double k = Fp::Div(s.Muh - s.Muhf, s.Quh);
    const double wl2 = Fp::Check(W * L0 / 2.0);
    const double qmL0 = Fp::Check(s.Qm * L0);
    const Roots e = Solve(W / 2.0, Fp::Check((s.Qm - wl2) - W * k), Fp::Check(s.Mue - (s.Qm - wl2) * k - s.Muh));
    const Roots f = Solve(-W / 2.0, Fp::Check((wl2 + s.Qm) - W * k),
                          Fp::Check(-s.Mue - qmL0 + (wl2 + s.Qm) * k - s.Muh));
    const Roots g = Solve(-W / 2.0, Fp::Check((wl2 + s.Qm) + W * k),
                          Fp::Check((-s.Qm - wl2) * k - s.Mue - qmL0 - s.Muh));
    const Roots hq = Solve(W / 2.0, Fp::Check((wl2 - s.Qm) + W * k),
                           Fp::Check((wl2 + s.Qm) * k + qmL0 + s.Mue - s.Muh));
    s.Lh2 = e.valid ? e.minus : 0.0;
    double xH = hq.valid ? hq.minus : half;
    if (xH < 0.0) xH = half;
    const double xFp = f.valid ? f.plus : half;
    const double xFm = f.valid ? f.minus : 0.0;
    const double xG = g.valid ? g.minus : 0.0;
    return {MinOf2(xFp, xH), MaxOf2(xFm, xG)};
}

// Ultimate state: method 2 by the plastic-zone search, method 1 by roots.
SpanBounds UltimateLimits(State& s, double r2)
{
    if (s.Method != 2) return UltimateRoots(s);
    SpanBounds b;
    SearchPlasticZone(r2, s.Lh2, b.upper, b.lower);
    return b;
}

// Short-term: the quadratics S (both roots bound the span part), T and U
// (near the end).
SpanBounds ShortTermLimits(State& s)
{
    const double L0 = s.In.L0, W = s.W, half = L0 / 2.0;
    const double kp = Fp::Div(s.Mash - s.Mashf, s.Qash);
    const double mp = Fp::Div(Fp::Check(W * L0 * (s.Mash - s.Mashf)), 2.0 * s.Qash);
    const double wl2 = Fp::Check(W * L0 / 2.0);
    const double wl12 = Fp::Check(W * Fp::Check(L0 * L0) / 12.0);
    const double qkl2 = Fp::Check(s.Qk * L0 / 2.0);
    s.aS1 = -W / 2.0;
    s.aS2 = Fp::Check((wl2 + s.Qk) - W * kp);
    s.aS3 = Fp::Check(-qkl2 - wl12 + s.Qk * kp + mp - s.Mash);
    if (const Roots S = Solve(s.aS1, s.aS2, s.aS3); S.valid) {
        s.Lh3_L1m = S.minus > half ? 0.0 : S.minus;
        s.Lh3_L1p = S.plus > half ? half : S.plus;
    } else {
        s.Lh3_L1m = 0.0;
        s.Lh3_L1p = half;
    }
    const auto minusRootUp = [half](double c1, double c2, double c3) {
        const Roots r = Solve(c1, c2, c3);
        const double x = !r.valid || r.minus > half ? 0.0 : r.minus;
        return CeilUp(x);
    };
    s.Lh3_r2m = minusRootUp(W / 2.0, Fp::Check((-wl2 + s.Qk) - W * kp),
                            Fp::Check(wl12 - qkl2 - s.Qk * kp + mp - s.Mash));
    s.cS1 = W / 2.0;
    s.cS2 = Fp::Check((-wl2 - s.Qk) - W * kp);
    s.cS3 = Fp::Check(wl12 + qkl2 + s.Qk * kp + mp - s.Mash);
    s.Lh3_L4m = minusRootUp(s.cS1, s.cS2, s.cS3);
    return {s.Lh3_L1p, s.Lh3_L1m};
}

// Shear limits of the ultimate (Lh5), short-term (Lh6) and long-term (Lh11)
// states, each within 0 to L0/2.
void ShearLimits(State& s)
{
    const double W = s.W, half = s.In.L0 / 2.0;
    s.Lh5_l = Clamp0Half(Fp::Check(half + Fp::Div(s.Qm - s.Quh, W)), half);
    s.Lh5_r = Clamp0Half(Fp::Check(half - Fp::Div(s.Qm + s.Quh, W)), half);
    s.Lh6_l = Clamp0Half(Fp::Check(half + Fp::Div(s.Qk - s.Qash, W)), half);
    s.Lh6_r = Clamp0Half(Fp::Check(half - Fp::Div(s.Qk + s.Qash, W)), half);
    s.Lh11 = CeilUp(Fp::Check(half - Fp::Div(s.Qalh, W)));
    if (s.Lh11 < 0.0) s.Lh11 = 0.0;
}

// The admissible position and up to two ranges from the limits: range 1
// from the nearest position to where the span part starts to fail, range 2
// from where it stops failing to mid-span.
double SetRanges(const State& s, const SpanBounds& bounds, RangeUse& use, RangeBounds& from, RangeBounds& to)
{
    const double half = s.In.L0 / 2.0;
    const double lh5 = CeilUp(MaxOf2(s.Lh5_l, s.Lh5_r));
    const double lh6 = CeilUp(MaxOf2(s.Lh6_l, s.Lh6_r));
    double lh = MaxOf8(s.Lh1, CeilUp(s.Lh2), s.Lh3_r2m, s.Lh3_L4m, s.aLh4, lh5, lh6, s.Lh11);
    const double z1 = CeilUp(MaxOf8(s.Lh1, s.Lh2, s.Lh3_r2m, s.Lh3_L4m, s.aLh4, lh5, lh6, s.Lh11));
    const double z2 = IntDown(bounds.upper);
    const double z3 = CeilUp(bounds.lower);
    bool second = false;
    if (z1 < z2 && z2 < z3) {
        use[1] = 1;
        from[1] = z1;
        to[1] = z2;
        second = true;
    } else if (z2 < z3 && z2 > 0.0) {
        second = true;
    } else if (lh < z3) {
        lh = z3;
    }
    if (second) {
        use[2] = 1;
        from[2] = z3;
        to[2] = half;
        // A range of no length is no range.
        if (zQJCADProc::IsEqualTol(z3, half, 0.001)) use[2] = 0;
    }
    return lh;
}

} // namespace

double CalcLhSimple(uint8_t& rbytCode)
{
    State& s = Engine();
    rbytCode = 0;
    CalcStrengths(1);
    if (s.sQd > s.Qash || s.uQd > s.Quh) rbytCode = 12;

    const double half = s.In.L0 / 2.0;
    const double a1 = BaseDistance(s);
    const double a2 =
        half - Fp::Div(s.Muh * (1.0 - Fp::Div(s.uQd, s.Quh) * Fp::Div(s.Muh - s.Muhf, s.Muh)), s.uQd);
    const double a3 =
        half - Fp::Div(s.Mash * (1.0 - Fp::Div(s.Mash - s.Mashf, s.Mash) * Fp::Div(s.sQd, s.Qash)), s.sQd);
    double m = 0.0;
    for (const double a : {a1, a2, a3})
        if (Fp::Check(a) > m) m = a;
    return CeilUp(m);
}

double CalcLh(uint8_t& rbytCode, bool vintStressGiven, uint8_t vbytJointUse, RangeUse& rbytRangeUse,
              RangeBounds& rdblRangeFrom, RangeBounds& rdblRangeTo)
{
    State& s = Engine();
    rbytCode = 0;
    CalcStrengths(2);

    s.LhCeil = CeilUp(BaseDistance(s));
    s.Lh0 = s.LhCeil;
    s.Lh1 = s.In.EndFlag && vbytJointUse == 1 ? 0.0 : s.LhCeil;
    // Typed forces: only the base distance is wanted; W, X1 and LhCase stay.
    if (vintStressGiven) return s.Lh1;

    s.I = SecondMoment(s);
    GirderLoad(s);
    EndShears(s);
    const SpanBounds longTerm = LongTermLimits(s);
    const SpanBounds ultimate = UltimateLimits(s, longTerm.upper);
    const SpanBounds shortTerm = ShortTermLimits(s);
    const SpanBounds bounds = {MinOf3(ultimate.upper, shortTerm.upper, longTerm.upper),
                               MaxOf3(ultimate.lower, shortTerm.lower, longTerm.lower)};

    ShearLimits(s);
    return SetRanges(s, bounds, rbytRangeUse, rdblRangeFrom, rdblRangeTo);
}

double CalcLhSimpleBeam(RangeUse& rbytRangeUse, RangeBounds& rdblRangeFrom, RangeBounds& rdblRangeTo,
                        RangeBounds& rdblRawFrom, RangeBounds& rdblRawTo)
{
    State& s = Engine();
    CalcStrengths(1);
    s.LhCeil = s.Lh1 = s.Lh0 = CeilUp(BaseDistance(s));
    s.I = SecondMoment(s);
    BeamLoad(s, BeamKind::kSmallBeam);

    const double W = s.W, L0 = s.In.L0, half = L0 / 2.0;
    // M/Malh + A·Q <= 1 with M = W·x·(L0 - x)/2, Q = W·(L0/2 - x).
    const double A = Fp::Div(s.Malh - s.Malhf, Fp::Check(s.Qalh * s.Malh));
    const double b1 = Fp::Div(W, 2.0 * s.Malh);
    const double b2 = Fp::Check(-Fp::Div(W * L0, 2.0 * s.Malh) + W * A);
    const double b3 = Fp::Check(1.0 - (W * L0 / 2.0) * A);
    const double sh = Fp::Check(half - Fp::Div(s.Qalh, W));
    const double s1 = s.Lh1 < sh ? sh : s.Lh1;
    if (b1 == 0.0) {
        s.Lh2_a = s.Lh2_b = 0.0;
    } else if (const Roots r = Solve(b1, b2, b3); r.valid) {
        s.Lh2_a = r.minus;
        s.Lh2_b = r.plus;
    } else {
        s.Lh2_a = half;
        s.Lh2_b = s1;
    }
    if (CeilUp(s1) <= s.Lh2_a) {
        rdblRawFrom[1] = s1;
        rdblRawTo[1] = s.Lh2_a;
        rbytRangeUse[1] = 1;
        rdblRangeFrom[1] = CeilUp(s1);
        rdblRangeTo[1] = IntDown(s.Lh2_a);
    }
    if (s.Lh2_b <= half) {
        rdblRawFrom[2] = s.Lh2_b;
        rdblRawTo[2] = half;
        rbytRangeUse[2] = 1;
        rdblRangeFrom[2] = CeilUp(s.Lh2_b);
        rdblRangeTo[2] = CeilUp(half);
        if (rbytRangeUse[1] == 1 && rdblRawFrom[2] == rdblRawFrom[1] && rdblRawTo[2] == rdblRawTo[1]) {
            rbytRangeUse[2] = 0;
            rdblRangeFrom[2] = 0.0;
            rdblRangeTo[2] = 0.0;
        }
    }
    return CeilUp(s1);
}

double CalcLhCantilever(RangeUse& /*rbytRangeUse*/, RangeBounds& /*rdblRangeFrom*/, RangeBounds& /*rdblRangeTo*/)
{
    State& s = Engine();
    CalcStrengths(1);
    s.LhCeil = s.Lh1 = s.Lh0 = CeilUp(BaseDistance(s));
    s.I = SecondMoment(s);
    BeamLoad(s, BeamKind::kCantilever);

    const double W = s.W, L0 = s.In.L0;
    // x from the fixed end: M + A·Q <= Malh with M = W·(L0 - x)²/2, Q = W·(L0 - x).
    const double A = Fp::Div(s.Malh - s.Malhf, s.Qalh);
    const Roots r = Solve(W / 2.0, Fp::Check(-W * (L0 + A)),
                          Fp::Check(W * L0 * L0 / 2.0 + L0 * W * A - s.Malh));
    s.Lh2 = r.valid ? r.minus : 0.0;
    const double sh = Fp::Check(L0 - Fp::Div(s.Qalh, W));
    double m = s.Lh1;
    if (m < s.Lh2) m = s.Lh2;
    if (m < sh) m = sh;
    return CeilUp(m);
}

} // namespace modWelkorCalc
