#pragma once
// What the engine needs to judge one web opening. CalcInput describes the
// opening, its beam, the loading and the project options; RingCheckInput is
// the opening as the single-ring check sees it, derived once per opening and
// handed unchanged to the check of every candidate ring.
// Lengths in mm, floor load in N/m², typed moments in kN·m, typed shears in kN.
#include <cstdint>

#include "common/List1.h"
#include "data/SectionData.h"

struct CalcInput {
    uint8_t SupportKind = 0;     // 0 both ends fixed, 1 simply supported, 2 cantilever
    uint8_t LhMethod = 0;        // kind 0: 1 simple position rule, else the full rule
    double FloorLoad = 0.0;      // P (N/m²), used only with FloorLoadUse = 1
    double HoleDia = 0.0;        // d, the catalogue key
    SectionData Center;          // section of the beam's centre part
    double Lo = 0.0;             // clear span
    double E = 0.0;              // height of the hole centre; its magnitude is used
    double Lh = 0.0;             // hole centre from the beam end
    double HoleRatio = 0.0;      // d ≤ k·D for steel beams; 0 means 2/3
    uint8_t AllowJ = 0;          // 1: type 1 rings are candidates
    uint8_t AllowMAll = 0;       // 1: type 4 rings for every diameter
    uint8_t PinMode = 0;         // 0 none, 1 start end fixed, 2 far end fixed
    uint8_t WebRatioChk = 0;     // 1: web width-thickness rules apply
    SectionData EndSec;          // end member (a copy of Center when there is none)
    double Lt = 0.0;             // joint distance from each end; 0 without a joint
    uint8_t JointUse = 0;        // 1: span and position measured between the joints
    double Lw = 0.0;             // load width, used only with FloorLoadUse = 1
    uint8_t IsSRC = 0;           // 1 steel-reinforced concrete
    double Drc = 0.0;            // RC depth at the centre part
    double DrcEnd = 0.0;         // RC depth at the end member
    double GirderValue = 0.0;    // carried along, never read
    uint8_t LoadCode = 0;        // carried into the result for the reports
    bool StressGiven = false;    // typed forces: the code is the applicability code
    uint8_t RingFamily = 0;      // 0 types 1-4, 1 types 5-7, 10 types 1-7
    uint8_t HariseiChk = 0;      // 1: depth limits 2400 (S) / 1200 (SRC)
    uint8_t WDirectUse = 0;      // 1: w given directly
    double WDirect = 0.0;        // w (N/mm)
    uint8_t CallerFlag = 0;      // 1: zone tables, the actual position is not judged
    uint8_t FloorLoadUse = 0;    // load criterion 1
    uint8_t MpLimitUse = 0;      // load criterion 4
    uint8_t LambdaUse = 0;       // load criterion 2
    double Lambda = 0.0;         // per cent
    uint8_t DeflUse = 0;         // load criterion 3
    double DeflN = 0.0;          // deflection limit 1/n
    List1<double> HoleDias;      // all openings of the beam, in list order
    List1<double> HolePos;       // their Lh, index for index
    int16_t HoleIndex = 0;       // this opening in both lists; 0 not set
    bool StressTypedFlag = false;
    double MDL = 0.0, QDL = 0.0, MDS = 0.0, QDS = 0.0, MDS2 = 0.0, QDS2 = 0.0;
    double MDU = 0.0, QDU = 0.0, MDU2 = 0.0, QDU2 = 0.0;
};

struct RingCheckInput {
    SectionData Center;          // section at the opening
    SectionData EndSec;          // end section as the check uses it
    double L0 = 0.0;             // effective span after pin and joint adjustments
    double E = 0.0;
    double LtShift = 0.0;        // added back to the positions the check reports
    double Lo = 0.0;             // clear span as entered
    uint8_t LoadCode = 0;
    bool EndFlag = false;        // Lt > 0 and the opening lies between the joints
    bool InJointZone = false;    // Lt > 0 and the opening lies within Lt of an end
    double Lt = 0.0;
    bool StressTypedFlag = false;  // the check takes the ten typed forces below
    double MDL = 0.0, QDL = 0.0, MDS = 0.0, QDS = 0.0, MDS2 = 0.0, QDS2 = 0.0;
    double MDU = 0.0, QDU = 0.0, MDU2 = 0.0, QDU2 = 0.0;

    bool operator==(const RingCheckInput&) const = default;
};
