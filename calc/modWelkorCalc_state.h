#pragma once
// The engine's working values: what one check of one ring at one opening
// prepares, computes and hands from routine to routine. The strength, force,
// applicability, position and interaction routines all read and write this
// one object, so the engine is NOT re-entrant: one check runs to its end
// before the next starts, on one thread. Some values (W, LhCase, X1, the load
// flags) deliberately live on from one check to the next.
//
// The program owns one State and installs it (calc/ProgramCore.h); the
// engine reaches it only through Engine(). A test makes its own core. A
// worker thread of a pass over many openings installs a State of its own for
// that thread (modDummy::SelectAllRings).
#include <array>
#include <cstdint>

#include "common/Installed.h"

#include "CalcInput.h"
#include "data/RingRecord.h"

namespace modWelkorCalc {

struct State {
    // The opening and the candidate ring, copied whole at the start of a check.
    RingCheckInput In;
    RingRecord Ring;
    uint8_t Method = 1;          // 1 ring types up to 4, 2 types 5 to 7

    // Arguments of the check that later routines read.
    uint8_t SupportKind = 0, PinMode = 0, JointUse = 0, CallerFlag = 0;

    // Steel strengths (N/mm²): flange and web at the hole, flange of the end
    // section, ring, and the method-2 strength min(F, Fw, 325).
    double F = 0.0, Fw = 0.0, Fe = 0.0, Fr = 325.0, F2 = 0.0;
    int16_t SteelClassFlange = 0, SteelClassWeb = 0;
    uint8_t WebRank = 0;
    double HtwRatio = 0.0;

    // Section at the hole; h = D - 2 tf, r = 0.8 tw when built up.
    double B = 0.0, D = 0.0, tf = 0.0, tw = 0.0, h = 0.0, r = 0.0;
    // Ring: hole diameter and dimensions; br (method 1) or tR (method 2).
    double d = 0.0, bs = 0.0, bsf = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0, a = 0.0, br = 0.0, tR = 0.0;
    double R = 0.0;              // d / h

    double FloorLoad = 0.0, HoleRatio = 0.0;
    uint8_t WebRatioChk = 0, HariseiChk = 0, IsSRC = 0, WDirectUse = 0;
    double Drc = 0.0, Lp = 0.0, RingSpare = 0.0, WDirect = 0.0;

    // Lh: where the design forces are taken (in the effective span);
    // Lh_Real: the entered position from the nearer end; Lh_Real2: as entered.
    double Lh = 0.0, Lh_Real = 0.0, Lh_Real2 = 0.0, Lw = 0.0;

    // Load criteria: switches, λ as a factor, deflection denominators by
    // support kind, and the values kept for the result.
    uint8_t FloorLoadUse = 0, LambdaUse = 0, DeflUse = 0, MpLimitUse = 0;
    double LambdaFactor = 1.0, Lambda = 100.0, DeflN = 0.0;
    std::array<double, 3> DeflNKind{};
    // Flags of the candidate loads w1 to w5 as the position rule used them (1-based).
    std::array<bool, 6> gintLoadUse{};

    // Applicability: eccentricity limits, allowed and actual eccentricity.
    double e1 = 0.0, e2 = 0.0, e3 = 0.0, eAllow = 0.0, Ecc = 0.0;

    // Strength set (N, N·mm, mm³).
    double Mue = 0.0, Que = 0.0, Que_Edge = 0.0, uQd = 0.0, Quh = 0.0;
    double Mpf = 0.0, Mpw = 0.0, Mps = 0.0, Muh = 0.0, Muhf = 0.0, Alpha1 = 0.0, Beta1 = 0.0;
    double Mase = 0.0, Ze = 0.0, Qase = 0.0, sQd = 0.0;
    double Mash = 0.0, Z = 0.0, Mashf = 0.0, Alpha2 = 0.0, Beta2 = 0.0, Zf = 0.0, Qash = 0.0;
    double Male = 0.0, Qale = 0.0, Malh = 0.0, Malhf = 0.0, Qalh = 0.0;
    double n = 0.0;
    double I = 0.0;              // unperforated section at the hole (mm⁴)

    // Governing load (N/mm), the load that decided it, and X1.
    double W = 0.0;
    int16_t LhCase = 0;
    double X1 = 0.0;

    // End shears of the fixed-end rule (N).
    double Qk = 0.0, Qk1 = 0.0, Qk2 = 0.0, Qm = 0.0, Qm1 = 0.0, Qm2 = 0.0;

    // Working values of the admissible-position rules (mm unless a moment).
    double Lh0 = 0.0, Lh1 = 0.0, Lh2 = 0.0, Lh2_3 = 0.0, LhCeil = 0.0;
    double Lh2_1L = 0.0, Lh2_2L = 0.0, Lh2_3L = 0.0, xL = 0.0, MtaL = 0.0, MduL = 0.0, QduL = 0.0;
    double Lh2_1R = 0.0, Lh2_2R = 0.0, Lh2_3R = 0.0, xR = 0.0, MtaR = 0.0, MduR = 0.0, QduR = 0.0;
    double Lh3_L1m = 0.0, Lh3_L1p = 0.0, Lh3_r2m = 0.0, Lh3_L4m = 0.0;
    double aS1 = 0.0, aS2 = 0.0, aS3 = 0.0, cS1 = 0.0, cS2 = 0.0, cS3 = 0.0;
    double aC1 = 0.0, aC2 = 0.0, aC3 = 0.0, aLh4 = 0.0, bC1 = 0.0, bC2 = 0.0, bC3 = 0.0, bLh4 = 0.0;
    double Lh5_l = 0.0, Lh5_r = 0.0, Lh6_l = 0.0, Lh6_r = 0.0, Lh11 = 0.0;
    double Lh2_a = 0.0, Lh2_b = 0.0;  // simple beam: roots of the long-term quadratic

    // Steps of the plastic-zone search's current (after it, its last) walk;
    // beyond kSearchStepCap the search gave up.
    int64_t SearchSteps = 0;

    // Design forces at the opening (kN·m, kN) and the allowable moments of
    // the interaction checks; direction 1 at x, direction 2 at L0 - x.
    double Mdlh = 0.0, Qdlh = 0.0, MdlRight = 0.0;
    double Mdsh1 = 0.0, Qdsh1 = 0.0, MdsRight1 = 0.0, Mdsh2 = 0.0, Qdsh2 = 0.0, MdsRight2 = 0.0;
    double Mduh1 = 0.0, Qduh1 = 0.0, MduRight1 = 0.0, Mduh2 = 0.0, Qduh2 = 0.0, MduRight2 = 0.0;
    uint8_t DirS = 1, DirU = 1;  // direction reported for the short-term and ultimate cases

    // Capacities of the opening last shown on a chart: Malh, Malhf, Qalh,
    // Mash, Mashf, Qash, Muh, Muhf, Quh (kN·m, kN) and n.
    std::array<double, 10> gdblCurveStrength{};

    // Every working value alike: a check that starts from either state
    // computes the same.
    bool operator==(const State&) const = default;

    // The opening's place (Lh, Lh_Real, Lh_Real2), the admissible
    // eccentricity (eAllow) and the design forces at it belong to one
    // ring's check: the check writes them before it reads
    // them and nothing outside a check reads them. Cleared before an
    // evaluation, states that differ only there compare equal, and the
    // evaluation computes the same.
    void ForgetCheckedOpening();
};

// The installed state; throws std::logic_error when none is installed.
State& Engine();
bool HasEngine();
void Install(State* state);

// Installs a state for the life of the object and restores the previous one.
using ScopedState = Installed<State>::Scoped;

} // namespace modWelkorCalc
