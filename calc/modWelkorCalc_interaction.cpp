// M-Q interaction: the judges trap every arithmetic fault and answer false;
// the curve sampler lets faults pass to its caller.
#include <stdexcept>

#include "WELKOR_Data_curve.h"
#include "common/Fp.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {

bool ChkInteractionEx(uint8_t mode, bool powerForm, double M, double Q, double Ma, double Mf, double Qa, double n,
                      double& mallow)
{
    if (mode != 3) powerForm = false;
    mallow = 0.0;
    try {
        // A NaN argument would make every comparison below answer false silently.
        for (const double v : {M, Q, Ma, Mf, Qa, n}) Fp::Check(v);
        if (Ma == 0.0 || Mf == 0.0 || Qa == 0.0 || (M == 0.0 && Q == 0.0)) return true;
        if (Q > Qa) return false;
        const double r = Fp::Div(Q, Qa);
        const double u = powerForm ? Fp::Pow(Fp::Sub(1.0, Fp::Pow(r, n)), Fp::Div(1.0, n)) : 1.0 - r;
        mallow = Fp::Check(Mf + u * (Ma - Mf));
        return M <= mallow;
    } catch (const ArithmeticFault&) {
        return false;
    }
}

bool ChkInteraction(uint8_t mode, double M, double Q, double Ma, double Mf, double Qa, double n, double& mallow)
{
    return ChkInteractionEx(mode, Engine().Method != 1, M, Q, Ma, Mf, Qa, n, mallow);
}

void CheckInteractions()
{
    State& s = Engine();
    const double kNm = 1000000.0, kN = 1000.0;
    ChkInteraction(1, s.Mdlh, s.Qdlh, s.Malh / kNm, s.Malhf / kNm, s.Qalh / kN, s.n, s.MdlRight);

    const double mash = s.Mash / kNm, mashf = s.Mashf / kNm, qash = s.Qash / kN;
    const bool s1 = ChkInteraction(2, s.Mdsh1, s.Qdsh1, mash, mashf, qash, s.n, s.MdsRight1);
    const bool s2 = ChkInteraction(2, s.Mdsh2, s.Qdsh2, mash, mashf, qash, s.n, s.MdsRight2);
    s.DirS = s1 && !s2 ? 2 : 1;

    const double muh = s.Muh / kNm, muhf = s.Muhf / kNm, quh = s.Quh / kN;
    const bool u1 = ChkInteraction(3, s.Mduh1, s.Qduh1, muh, muhf, quh, s.n, s.MduRight1);
    const bool u2 = ChkInteraction(3, s.Mduh2, s.Qduh2, muh, muhf, quh, s.n, s.MduRight2);
    s.DirU = u1 && !u2 ? 2 : 1;
}

void GetInteractionCurve(const CalcResult& result, int16_t k, std::vector<double>& M, std::vector<double>& Q)
{
    if (k < 0) throw std::out_of_range("GetInteractionCurve: negative step count");
    M.assign(static_cast<std::size_t>(k) + 1, 0.0);
    Q.assign(static_cast<std::size_t>(k) + 1, 0.0);
    const double n = result.n;
    if (n == 0.0) return;
    const double muh = result.Muh, muhf = result.Muhf, quh = result.Quh;
    M[0] = muh;
    Q[0] = 0.0;
    for (int16_t i = 1; i <= k - 1; ++i) {
        const double q = Fp::Div(Fp::Check(i * quh), k);
        const double u = Fp::Pow(Fp::Sub(1.0, Fp::Pow(Fp::Div(q, quh), n)), Fp::Div(1.0, n));
        Q[static_cast<std::size_t>(i)] = q;
        M[static_cast<std::size_t>(i)] = Fp::Check(muhf + (muh - muhf) * u);
    }
    M[static_cast<std::size_t>(k)] = muhf;
    Q[static_cast<std::size_t>(k)] = quh;
}

} // namespace modWelkorCalc

namespace WELKOR_Data {

bool ChkCombinedStress(double M, double Q, double Ma, double Maf, double Qa)
{
    try {
        for (const double v : {M, Q, Ma, Maf, Qa}) Fp::Check(v);
        if (Ma != 0.0 && Maf != 0.0 && Qa != 0.0 && (M != 0.0 || Q != 0.0)) {
            const double v = Fp::Check(Fp::Div(Ma - Maf, Ma) * Fp::Div(Q, Qa) + Fp::Div(M, Ma));
            return v <= 1.0 && Q <= Qa;
        }
        return true;
    } catch (const ArithmeticFault&) {
        return false;
    }
}

bool ChkFlagOff(uint8_t flag) { return flag == 0; }

void SetCurveStrengths(const CalcResult& r)
{
    modWelkorCalc::Engine().gdblCurveStrength = {r.Malh, r.Malhf, r.Qalh, r.Mash, r.Mashf,
                                                 r.Qash, r.Muh,   r.Muhf, r.Quh,  r.n};
}

} // namespace WELKOR_Data
