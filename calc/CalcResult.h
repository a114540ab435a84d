#pragma once
// The result of checking one catalogue ring at one opening. Strengths and
// design forces in kN·m and kN, uQd and sQd in N, lengths in mm, stresses in
// N/mm², W in N/mm. Lists indexed by load direction use elements 1 and 2;
// element 0 is never written.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "CalcTrace.h"
#include "data/RingRecord.h"
#include "data/SectionData.h"

struct CalcResult {
    double Mdl = 0.0, Qdl = 0.0, Mdl_Right = 0.0;   // long-term, used in the check
    double Mds = 0.0, Qds = 0.0, Mds_Right = 0.0;   // short-term, reported direction
    double Mdu = 0.0, Qdu = 0.0, Mdu_Right = 0.0;   // ultimate, reported direction
    double Malh = 0.0, Malhf = 0.0, Qalh = 0.0;     // hole section, long-term
    double Mash = 0.0, Mashf = 0.0, Qash = 0.0;     // hole section, short-term
    double Muh = 0.0, Muhf = 0.0, Quh = 0.0;        // hole section, ultimate
    CalcTrace TraceLines;                           // "label=value", 1-based, made when read
    std::string RangeText;                          // admissible positions as text
    double uQd = 0.0;                               // N
    double Mpf = 0.0, Mpw = 0.0, Mps = 0.0;
    double Que = 0.0, Que_Edge = 0.0, Qase = 0.0;
    double Mue = 0.0, Mase = 0.0;
    double sQd = 0.0;                               // N
    double eAllow = 0.0;
    double Ze = 0.0;                                // mm³
    double Male = 0.0, Qale = 0.0;
    double Mdsh1 = 0.0, Qdsh1 = 0.0, MdsRight1 = 0.0;
    double Mdsh2 = 0.0, Qdsh2 = 0.0, MdsRight2 = 0.0;
    double Mdlh = 0.0, Qdlh = 0.0;
    double W = 0.0;
    int16_t LhCase = 0;                             // load that decided W, 0 to 5
    int16_t LhNo = 0;                               // LhCase as the user's criterion number
    std::array<bool, 5> LhWork{};                   // 1 floor load, 2 Lambda, 3 deflection, 4 Mp limit
    double X1 = 0.0;
    double Mduh1 = 0.0, Qduh1 = 0.0, MduRight1 = 0.0;
    double Mduh2 = 0.0, Qduh2 = 0.0, MduRight2 = 0.0;
    double Lh = 0.0;                                // where the design forces were taken
    double Lh_Real = 0.0;                           // entered position, from the nearer end
    double Lh_Real2 = 0.0;                          // entered position
    double Lw = 0.0;
    double Br = 0.0, tR = 0.0;                      // ring width of method 1 / method 2
    double Qk = 0.0, Qk1 = 0.0, Qk2 = 0.0;
    double Qm = 0.0, Qm1 = 0.0, Qm2 = 0.0;
    double n = 0.0;
    double Z = 0.0, Zf = 0.0, I = 0.0;
    double Lh0 = 0.0, Lh1 = 0.0, Lh2 = 0.0, Lh2_3 = 0.0;
    double Lh2_1L = 0.0, Lh2_2L = 0.0, Lh2_3L = 0.0;
    double Lh3_L1m = 0.0, Lh3_L1p = 0.0, Lh3_r2m = 0.0, Lh3_L4m = 0.0;
    double xL = 0.0, MtaL = 0.0, MduL = 0.0, QduL = 0.0;
    double Lh2_1R = 0.0, Lh2_2R = 0.0, Lh2_3R = 0.0;
    double xR = 0.0, MtaR = 0.0, MduR = 0.0, QduR = 0.0;
    double aS1 = 0.0, aS2 = 0.0, aS3 = 0.0;
    double cS1 = 0.0, cS2 = 0.0, cS3 = 0.0;
    double aC1 = 0.0, aC2 = 0.0, aC3 = 0.0, aLh4 = 0.0;
    double bC1 = 0.0, bC2 = 0.0, bC3 = 0.0, bLh4 = 0.0;
    double Lh5_l = 0.0, Lh5_r = 0.0, Lh6_l = 0.0, Lh6_r = 0.0, Lh11 = 0.0;
    double Alpha1 = 0.0, Alpha2 = 0.0, Beta1 = 0.0, Beta2 = 0.0;
    double Ecc = 0.0, e1 = 0.0, e2 = 0.0, e3 = 0.0;
    double Lo = 0.0, E = 0.0, Lt = 0.0;
    uint8_t JointUse = 0, PinMode = 0;
    double bF = 0.0, FWeb = 0.0, FEnd = 0.0;        // N/mm²
    double B = 0.0, D = 0.0, tf = 0.0, tw = 0.0, h = 0.0, r = 0.0;
    double d = 0.0, bs = 0.0, bsf = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0;
    double R = 0.0;                                 // d / h
    double FloorLoad = 0.0, HoleRatio = 0.0;
    int16_t SteelClassFlange = 0, SteelClassWeb = 0;
    uint8_t WebRank = 0;
    double Drc = 0.0, Lp = 0.0, RingSpare = 0.0, a = 0.0;
    RingRecord Ring;
    uint8_t LoadCode = 0, SupportKind = 0;
    double MQRatioL = 0.0, QRatioL = 0.0;
    bool JudgeL = false;
    std::array<double, 3> MQRatioS{}, QRatioS{};
    std::array<bool, 3> JudgeS{};
    std::array<double, 3> MQRatioU{}, QRatioU{};
    std::array<bool, 3> JudgeU{};
    SectionData Center, EndSec;
    uint8_t IsSRC = 0;
    double LhCeil = 0.0;
    bool LhAtPlasticZone = false;                   // raised to Lp + 1 by the web-rank rule
    double Lambda = 0.0, DeflN = 0.0;
    std::array<double, 3> MdsDir{}, QdsDir{}, MduDir{}, QduDir{};
    double HtwRatio = 0.0;
    bool JointShift = false;                        // LtShift was added to the position

    int32_t TraceCount() const noexcept { return TraceLines.Count(); }
};

// The candidate lists grow and move their records; a move must never fall
// back to a copy.
static_assert(std::is_nothrow_move_constructible_v<CalcResult>);
