// Strengths of the unperforated end section and of the perforated,
// ring-reinforced section at the hole. Every division, root and power goes
// through Fp so that a zero dimension or span raises ArithmeticFault, as the
// check expects, instead of carrying inf or NaN into its comparisons.
#include <cmath>

#include "common/Fp.h"
#include "common/zQJComProc.h"
#include "data/RingFamily.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

// Yield in shear is taken as the tensile strength over √3 (von Mises), so the shear strengths
// below divide by this.
const double kSqrt3 = std::sqrt(3.0);

// End section: depth, width, web and flange thickness, web height.
struct EndDims {
    double De, Be, twe, tfe, he;
};

EndDims End(const State& s)
{
    const SectionData& e = s.In.EndSec;
    return {e.D, e.B, e.Tw, e.Tf, e.D - 2.0 * e.Tf};
}

double Sq(double v) { return v * v; }
// The power is checked here, while Sq is a bare product that relies on the Fp::Check around the
// caller's result.
double Cube(double v) { return Fp::Pow(v, 3.0); }

// Method-1 section modulus of the hole section with a ring of width w.
double HoleModulus(const State& s, double w)
{
    const double ring = 2.0 * w + s.d;
    const double num = (Cube(s.D) - Cube(s.h)) * s.B + (Cube(s.h) - Cube(ring)) * s.tw +
                       (Cube(ring) - Cube(s.d)) * s.bs;
    return Fp::Div(Fp::Check(num), 6.0 * s.D);
}

} // namespace

// Plastic moment of the end section: one flange's area times the lever arm between flange centres,
// plus he² twe / 4 for the web. For De = 400, Be = 200, twe = 10 and tfe = 20 that is 1,520,000 +
// 324,000 = 1,844,000 mm³ times Fe.
double CalcMue()
{
    const State& s = Engine();
    const EndDims e = End(s);
    return Fp::Check((e.De - e.tfe) * e.tfe * e.Be * s.Fe + e.he * e.he * e.twe * s.Fe / 4.0);
}

double CalcQue()
{
    const State& s = Engine();
    return Fp::Check(s.h * s.tw * s.F / kSqrt3);
}

double CalcQueEdge()
{
    const State& s = Engine();
    const EndDims e = End(s);
    return Fp::Check(e.he * e.twe * s.Fe / kSqrt3);
}

// Shear that goes with Mue at both ends of the span, capped by the end web's shear strength. Mue
// must already be stored; a span of zero faults in the division.
double CalcUQd(double queEdge)
{
    const State& s = Engine();
    const double v = Fp::Div(Fp::Check(2.0 * s.Mue), s.In.L0);
    return v < queEdge ? v : queEdge;
}

// Factor on the ring's thickness surplus in CalcQuh1: a quadratic in R whose coefficients are
// themselves linear in d. Type J with d = 100 and R = 0.5 has a = 0.6939, b = 0.295, c = -0.0071,
// giving about 0.314. A type outside the four gives 0, which drops the ring's share.
double GetCoefA(uint8_t type)
{
    const State& s = Engine();
    const double d = s.d;
    double a = 0.0, b = 0.0, c = 0.0;
    switch (type) {
    case RingFamily::kTypeJ: a = 0.0012 * d + 0.5739; b = -0.0024 * d + 0.535; c = 0.0006 * d - 0.0671; break;
    case RingFamily::kTypeC: a = 0.0014 * d + 0.6992; b = -0.0029 * d + 0.6841; c = 0.0007 * d - 0.0926; break;
    case RingFamily::kTypeS: a = 0.0017 * d + 0.838; b = -0.0036 * d + 0.9093; c = 0.0008 * d - 0.123; break;
    case RingFamily::kTypeM: a = 0.0018 * d + 1.0035; b = -0.0042 * d + 1.1575; c = 0.0009 * d - 0.1479; break;
    default: break;
    }
    return Fp::Check(a * Sq(s.R) + b * s.R + c);
}

double GetCoefB(uint8_t type)
{
    const State& s = Engine();
    double a = 0.0, b = 0.0, c = 0.0;
    switch (type) {
    case RingFamily::kTypeJ: a = -0.0908; b = 0.2758; c = 0.0017; break;
    case RingFamily::kTypeC: a = 0.1068; b = 0.2142; c = 0.0065; break;
    case RingFamily::kTypeS: a = 0.385; b = 0.1657; c = 0.01; break;
    case RingFamily::kTypeM: a = 0.6433; b = 0.1562; c = 0.0112; break;
    default: break;
    }
    return Fp::Check(a * Sq(s.R) + b * s.R + c);
}

// Starts from the full web's shear, cuts it by 1 - R for the hole and corrects it by k1 (hole
// against depth) and k2 (flange, web and ring). At d / D = 0.5, k1 is about 0.894.
double CalcQuh1(uint8_t type, double que)
{
    const State& s = Engine();
    const double x = Fp::Div(s.d, s.D);
    const double k1 = 1.0 + 0.0319 * x - 0.4891 * Sq(x);
    const double y = Fp::Check((1.0 - 0.93 * Fp::Div(2.0 * s.tf, s.h)) * s.R);
    // The ring counts by its thickness beyond the web's, so bs equal to tw adds nothing.
    const double k2 = 1.0 - 0.167 * y - 0.016 * Sq(y) - 0.292 * Cube(y) + (Fp::Div(s.bs, s.tw) - 1.0) * GetCoefA(type);
    return Fp::Check(k2 * k1 * (1.0 - s.R) * que);
}

// Adds the web left beside the hole and ring, at Fw, to the two ring cuts of tR by bs, at Fr.
double CalcQuh2()
{
    const State& s = Engine();
    return Fp::Check(((s.D - s.d - 2.0 * s.tR) * s.tw * s.Fw + 2.0 * s.tR * s.bs * s.Fr) / kSqrt3);
}

double CalcQuh(uint8_t type, double que) { return Engine().Method == 1 ? CalcQuh1(type, que) : CalcQuh2(); }

double CalcMpf()
{
    const State& s = Engine();
    return Fp::Check((s.D - s.tf) * s.tf * s.B * s.F);
}

// Adds web, flange and ring plastic moments, and leaves Mpw and Mps in the state on the way. The
// web counts only outside the ring: with h = 400, d = 200 and br = 50, half is 150 and the web
// term is 17,500 tw F. The ring acts as two blocks bs by br, d + br apart.
double CalcMuh1(double mpf)
{
    State& s = Engine();
    const double half = s.d / 2.0 + s.br;
    s.Mpw = Fp::Check((Sq(s.h) - 4.0 * Sq(half)) / 4.0 * s.tw * s.F);
    s.Mps = Fp::Check(s.bs * s.br * (s.br + s.d) * s.F);
    return Fp::Check(s.Mpw + mpf + s.Mps);
}

// Same build-up as CalcMuh1, but with tR for the ring width, and web and ring at their own
// strengths Fw and Fr.
double CalcMuh2(double mpf)
{
    State& s = Engine();
    const double half = s.d / 2.0 + s.tR;
    s.Mpw = Fp::Check((Sq(s.h) - 4.0 * Sq(half)) / 4.0 * s.tw * s.Fw);
    s.Mps = Fp::Check(s.bs * s.tR * (s.tR + s.d) * s.Fr);
    return Fp::Check(s.Mpw + mpf + s.Mps);
}

double CalcMuh(double mpf) { return Engine().Method == 1 ? CalcMuh1(mpf) : CalcMuh2(mpf); }

// Lowers muh by the ratio of web area to the area of both flanges, weighted by GetCoefB.
double CalcMuhf1(uint8_t type, double muh)
{
    const State& s = Engine();
    return Fp::Check((1.0 - Fp::Div(s.tw * s.h, 2.0 * s.B * s.tf) * GetCoefB(type)) * muh);
}

// Works from the flanges alone and stores Alpha1 and Beta1. c is the web thickness converted to
// flange strength and is taken off the flange width; B equal to c faults in the division. Alpha1 =
// 0.5 gives Beta1 = 0.945.
double CalcMuhf2()
{
    State& s = Engine();
    const double c = Fp::Div(s.tw * s.Fw, s.F);
    const double a1 =
        Fp::Check((1.0 - Fp::Div(s.tR * s.bs * Fp::Div(s.Fr, s.F), (s.B - c) * s.tf)) * (1.0 - Fp::Div(s.d, s.D)));
    s.Alpha1 = a1;
    s.Beta1 = Fp::Check(1.86 * Cube(a1) - 3.77 * Sq(a1) + 2.53 * a1 + 0.39);
    return Fp::Check((s.B - c) * s.Beta1 * s.tf * (s.D - s.tf) * s.F);
}

double CalcMuhf(uint8_t type, double muh) { return Engine().Method == 1 ? CalcMuhf1(type, muh) : CalcMuhf2(); }

// Elastic modulus of the I-section: the full rectangle less the two side recesses of height he.
double CalcMase()
{
    State& s = Engine();
    const EndDims e = End(s);
    s.Ze = Fp::Check(e.De * e.De * e.Be / 6.0 - Fp::Div(Cube(e.he) * (e.Be - e.twe), 6.0 * e.De));
    return Fp::Check(s.Ze * s.Fe);
}

// Elastic counterpart of CalcUQd; it reads Mase and Qase from the state, so both must be set
// first.
double CalcSQd()
{
    const State& s = Engine();
    const double v = Fp::Div(Fp::Check(2.0 * s.Mase), s.In.L0);
    return v < s.Qase ? v : s.Qase;
}

double CalcMash1()
{
    State& s = Engine();
    s.Z = HoleModulus(s, s.br);
    return Fp::Check(s.Z * s.F);
}

double CalcMash2()
{
    State& s = Engine();
    s.Z = HoleModulus(s, s.tR);
    return Fp::Check(s.Z * s.F2);
}

double CalcMash() { return Engine().Method == 1 ? CalcMash1() : CalcMash2(); }

// Zf is the modulus of the flanges without the web, scaled by Beta2. Alpha2 = 0.5 gives Beta2 of
// about 0.891.
double CalcMashf2()
{
    State& s = Engine();
    const double a2 = Fp::Check((1.0 - Fp::Div(s.tR * s.bs, s.tf * s.B)) * (1.0 - Fp::Div(s.d, s.D)));
    s.Alpha2 = a2;
    s.Beta2 = Fp::Check(10.88 * Cube(a2) - 4.46 * Fp::Pow(a2, 4.0) - 10.04 * Sq(a2) + 4.4 * a2 + 0.12);
    s.Zf = Fp::Check(s.D * s.D * s.B / 6.0 - Fp::Div(Cube(s.h) * s.B, 6.0 * s.D));
    return Fp::Check(s.Beta2 * s.Zf * s.F2);
}

// Method 1 carries the ultimate ratio Muhf / Muh over to the elastic moment, so a zero muh faults;
// method 2 uses none of the arguments.
double CalcMashf(double muhf, double muh, double mash)
{
    if (Engine().Method == 1) return Fp::Check(Fp::Div(muhf, muh) * mash);
    return CalcMashf2();
}

double CalcQash()
{
    const State& s = Engine();
    if (s.Method == 1) return Fp::Check(0.8 * s.Quh);
    return Fp::Check(((s.h - s.d - 2.0 * s.tR) * s.tw + 2.0 * s.bs * s.tR) * s.F2 / kSqrt3);
}

// The order matters, as later steps read what earlier ones stored: uQd needs Mue, Mash and Mashf
// come after the ultimate set, and method 1's Qash needs Quh. Only mode 1 computes uQd; sQd
// divides by the span in every mode.
void CalcStrengths(uint8_t mode)
{
    State& s = Engine();
    const uint8_t type = s.Ring.RingType;
    s.Mue = CalcMue();
    s.Que = CalcQue();
    s.Que_Edge = CalcQueEdge();
    s.uQd = mode == 1 ? CalcUQd(s.Que_Edge) : 0.0;
    s.Quh = CalcQuh(type, s.Que);
    s.Mpf = CalcMpf();
    s.Muh = CalcMuh(s.Mpf);
    s.Muhf = CalcMuhf(type, s.Muh);
    s.Mase = CalcMase();
    // Must come before CalcSQd, which uses it as the cap.
    s.Qase = s.Que_Edge;
    s.sQd = CalcSQd();
    s.Mash = CalcMash();
    s.Mashf = CalcMashf(s.Muhf, s.Muh, s.Mash);
    s.Qash = CalcQash();
    s.Male = s.Mase / 1.5;
    s.Qale = s.Qase / 1.5;
    s.Malh = s.Mash / 1.5;
    s.Malhf = s.Mashf / 1.5;
    s.Qalh = s.Qash / 1.5;
    if (s.Method == 2) {
        const double x = Fp::Div(s.d, s.D);
        // Falls from 2 towards 1 as the hole grows: d / D = 0.5 gives 0.75 × 0.5 + 1 = 1.375.
        s.n = Fp::Check((1.0 - x * x) * (1.0 - x) + 1.0);
    }
}

// ---- numeric utilities ---------------------------------------------------

double CeilUp(double x)
{
    Fp::Check(x);
    const double t = std::floor(x);
    return x - t > 0.0 ? t + 1.0 : t;
}

double IntDown(double x) { return std::floor(Fp::Check(x)); }

double MaxOf2(double a, double b) { return b > a ? b : a; }
double MinOf2(double a, double b) { return b < a ? b : a; }
double MaxOf3(double a, double b, double c) { return MaxOf2(MaxOf2(a, b), c); }
double MinOf3(double a, double b, double c) { return MinOf2(MinOf2(a, b), c); }
double MaxOf4(double a, double b, double c, double d) { return MaxOf2(MaxOf3(a, b, c), d); }
double MinOf4(double a, double b, double c, double d) { return MinOf2(MinOf3(a, b, c), d); }

// A NaN in b to h loses its comparison and is passed over; a NaN in a is returned.
double MaxOf8(double a, double b, double c, double d, double e, double f, double g, double h)
{
    double r = a;
    for (const double v : {b, c, d, e, f, g, h})
        if (v > r) r = v;
    return r;
}

double RoundOff(double value, int16_t digits) { return zQJComProc::RoundCur(value, digits, 0); }
double RoundDown(double value, int16_t digits) { return zQJComProc::RoundCur(value, digits, 1); }

} // namespace modWelkorCalc
