#pragma once
// The design engine up to the single-ring check: deriving the check input,
// section strengths, design forces, applicability rules, NG texts, M-Q
// interaction, the result record's trace and display rounding, admissible
// hole positions, range texts and the check of one ring at one opening.
//
// Units inside: mm, N, N·mm, N/mm². Routines that read or write working
// values use the installed engine state (modWelkorCalc_state.h) and are not
// re-entrant. Arithmetic faults are raised as ArithmeticFault and pass to the
// caller, except in the interaction judges, which answer false.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CalcInput.h"
#include "CalcResult.h"
#include "common/List1.h"
#include "modWelkorCalc_state.h"

namespace modWelkorCalc {

// ---- check input ---------------------------------------------------------

// The check input of one opening. x receives the position at which the design
// forces are taken, lhEnd the distance to the end the position rules use, drc
// the RC depth at the opening.
RingCheckInput MakeRingCheckInput(const CalcInput& in, double& x, double& lhEnd, double& drc);

// ---- preparation helpers of the single-ring check ---------------------------

// 1 for ring types up to 4, 2 for 5 to 7, 0 for a type the engine cannot check.
uint8_t GetCheckMethod(uint8_t ringType);
// F, Fw, Fe, classes and F2 of the engine state from In.Center and In.EndSec.
void SetSteelStrengths();

// ---- section strengths ---------------------------------------------------

// The whole strength set from the engine state; mode 1 also gives uQd.
void CalcStrengths(uint8_t mode);

double CalcMue();
double CalcQue();
double CalcQueEdge();
double CalcUQd(double queEdge);
double CalcQuh(uint8_t type, double que);
double CalcQuh1(uint8_t type, double que);
double CalcQuh2();
double CalcMpf();
double CalcMuh(double mpf);   // also sets Mpw and Mps
double CalcMuh1(double mpf);
double CalcMuh2(double mpf);
double CalcMuhf(uint8_t type, double muh);
double CalcMuhf1(uint8_t type, double muh);
double CalcMuhf2();           // also sets Alpha1 and Beta1
double CalcMase();            // also sets Ze
double CalcSQd();
double CalcMash();            // also sets Z
double CalcMash1();
double CalcMash2();
double CalcMashf(double muhf, double muh, double mash);
double CalcMashf2();          // also sets Alpha2, Beta2 and Zf
double CalcQash();
// Ring-type coefficients of method 1, a·R² + b·R + c with R and d of the state;
// 0 for types outside 1 to 4.
double GetCoefA(uint8_t type);
double GetCoefB(uint8_t type);

// ---- numeric utilities ---------------------------------------------------

double CeilUp(double x);    // smallest whole number not below x
double IntDown(double x);   // largest whole number not above x
// Among equal values the earlier argument wins.
double MaxOf2(double a, double b);
double MinOf2(double a, double b);
double MaxOf3(double a, double b, double c);
double MinOf3(double a, double b, double c);
double MaxOf4(double a, double b, double c, double d);
double MinOf4(double a, double b, double c, double d);
double MaxOf8(double a, double b, double c, double d, double e, double f, double g, double h);
double RoundOff(double value, int16_t digits);   // half away from zero
double RoundDown(double value, int16_t digits);  // toward zero

// ---- design forces -------------------------------------------------------

// The ten design forces at Lh (kN·m, kN) from L0, W, Qk, Qm and Mue.
void CalcDesignStress(uint8_t supportKind);
double CalcMomentShort(double p);
double CalcShearShort(double p);
double CalcMomentUlt(double p);
double CalcShearUlt(double p);

// ---- applicability, steel, web rank, NG texts -----------------------------

// The applicability code of the prepared ring; sets e1, e2, e3, eAllow, Ecc.
// The four flags start false and are only ever set.
uint8_t ChkApplicability(bool vintSoseika, uint8_t vbytSupportKind, uint8_t vbytCallerFlag, uint8_t vbytPinMode,
                         bool& plasticA, bool& plasticB, bool& eccFlag, bool& webFlag);
// Strength class 1 ("400", 235), 2 ("490", 325) or 3 (355); F through the argument.
int16_t GetSteelF(int16_t grade, double& f);
// Web rank 1 to 4; ratio receives h / tw (0 when tw is 0). steelClass is not used.
uint8_t GetWebRank(double D, double tw, double tf, double F, int16_t steelClass, double& ratio);
std::string GetRankText(uint8_t rank);
std::string GetNGText(uint8_t code);

// ---- M-Q interaction -----------------------------------------------------

// True when (M, Q) lies on or inside the curve from Ma (Q = 0) to Mf (Q = Qa).
// mode 1 long-term, 2 short-term, 3 ultimate; the power form only in mode 3.
// Any arithmetic fault answers false.
bool ChkInteractionEx(uint8_t mode, bool powerForm, double M, double Q, double Ma, double Mf, double Qa, double n,
                      double& mallow);
// The same with the power form for check method 2 of the current ring.
bool ChkInteraction(uint8_t mode, double M, double Q, double Ma, double Mf, double Qa, double n, double& mallow);
// The long-term, short-term and ultimate checks of the design forces in the
// state against the hole section's strengths in kN·m and kN: sets MdlRight,
// MdsRight1/2, MduRight1/2 and the reported directions DirS and DirU (2 only
// when direction 1 passes and direction 2 fails). The outcome lives in the
// ratios of FillResult; no code changes here.
void CheckInteractions();
// The ultimate curve in k steps: k + 1 points from (0, Muh) to (Quh, Muhf);
// all zero when n is 0. Faults pass to the caller.
void GetInteractionCurve(const CalcResult& result, int16_t k, std::vector<double>& M, std::vector<double>& Q);

// ---- result record -------------------------------------------------------

void AddTraceLine(CalcResult& result, const std::string& line);
// Rounds the displayed fields in place (RoundCur, half away from zero).
void RoundResult(CalcResult& result);
// Copies the working values into the record, with unit conversion, ratios
// and judgements. RangeText, JointShift and the trace are left as they are.
// raised: the position was moved to Lp + 1 by the web-rank rule.
void FillResult(CalcResult& result, bool raised);
// Appends the trace lines of a finished check; a range i is written only
// when use[i] is 1.
void AppendTraceLines(CalcResult& result, const std::array<uint8_t, 3>& use, const std::array<double, 3>& from,
                      const std::array<double, 3>& to);

// ---- admissible hole positions ---------------------------------------------

// Range lists of the position rules and the check: elements 1 and 2 describe
// range i (use 1 = it exists, from, to in mm); element 0 holds nothing.
using RangeUse = std::array<uint8_t, 3>;
using RangeBounds = std::array<double, 3>;

// Fixed ends, simple rule: the whole-millimetre position; rbytCode 12 when the
// hole section cannot carry the end shears, else 0.
double CalcLhSimple(uint8_t& rbytCode);
// Fixed ends, full rule: the governing load, the long-term, short-term and
// ultimate limits and up to two ranges (the lists cleared by the caller).
// rbytCode is always 0. With typed forces only the base distance is returned.
double CalcLh(uint8_t& rbytCode, bool vintStressGiven, uint8_t vbytJointUse, RangeUse& rbytRangeUse,
              RangeBounds& rdblRangeFrom, RangeBounds& rdblRangeTo);
// Method 2 ultimate limits by stepwise search: lh2, the upper and the lower
// range bound. More than kSearchStepCap steps in one phase is a fault.
void SearchPlasticZone(double r2, double& lh2, double& upper, double& lower);
inline constexpr int64_t kSearchStepCap = 1000000;
// Simple beam: the position and up to two ranges in the half span; the raw
// lists receive the unrounded bounds.
double CalcLhSimpleBeam(RangeUse& rbytRangeUse, RangeBounds& rdblRangeFrom, RangeBounds& rdblRangeTo,
                        RangeBounds& rdblRawFrom, RangeBounds& rdblRawTo);
// Cantilever: the position from the fixed end; the lists are not written.
double CalcLhCantilever(RangeUse& rbytRangeUse, RangeBounds& rdblRangeFrom, RangeBounds& rdblRangeTo);

// ---- range texts -----------------------------------------------------------

// The ranges seen from the other end of a span L (a～b becomes L−b～L−a).
// Parts without exactly one "～", "-" among them, stay as they are.
void MirrorRangeText(double L, std::string& text);

// A range whose end lies below its start ("5953～5825", "175～-14") admits no
// position: it is left out, and a text left without a range reads "-".
// Open ranges ("1001～") and parts without one "～" stay as they are.
void DropReversedRanges(std::string& text);

// ---- single-ring check -----------------------------------------------------

// The values of one opening that the check of every candidate ring shares.
struct CheckRingArgs {
    bool vintSoseika = false;     // plastic-zone option of the ring selection
    uint8_t vbytSupportKind = 0;
    uint8_t vbytLhMethod = 0;
    double vdblFloorLoad = 0.0;
    double vdblHoleRatio = 0.0;
    uint8_t vbytWebRatioChk = 0;
    uint8_t vbytPinMode = 0;
    uint8_t vbytJointUse = 0;
    double vdblLh = 0.0;          // the entered position
    double vdblLhCheck = 0.0;     // x in the effective span: the forces are taken there
    double vdblLw = 0.0;
    uint8_t vbytIsSRC = 0;
    double vdblDrc = 0.0;         // RC depth at the opening
    double vdblGirderValue = 0.0; // carried, not read
    bool vintStressGiven = false; // typed forces: the applicability code is the answer
    uint8_t vbytHariseiChk = 0;
    uint8_t vbytWDirectUse = 0;
    double vdblWDirect = 0.0;
    uint8_t vbytCallerFlag = 0;
    uint8_t vbytFloorLoadUse = 0;
    uint8_t vbytMpLimitUse = 0;
    uint8_t vbytLambdaUse = 0;
    double vdblLambda = 0.0;
    uint8_t vbytDeflUse = 0;
    double vdblDeflN = 0.0;
    bool vintMultiHole = false;   // True: not held back by the openings before it (may stay in the plastic zone)
};

// What the check answers beside its code and the result record.
struct CheckRingOutput {
    double rdblLh = 0.0;          // admissible position
    double rdblEAllow = 0.0;      // allowed eccentricity, whole mm down
    double rdblLh0 = 0.0;         // minimum end distance
    uint8_t rbytWebRank = 0;
    RangeUse rbytRangeUse{};
    RangeBounds rdblRangeFrom{};
    RangeBounds rdblRangeTo{};
    uint8_t rbytNG2 = 0;          // second code: 0, 5 or 14
};

// The arguments of one opening from its CalcInput: x and drc as the check
// input was derived (MakeRingCheckInput), soseika and multiHole from the
// ring selection.
CheckRingArgs MakeCheckRingArgs(const CalcInput& in, bool soseika, double x, double drc, bool multiHole);

// Checks one catalogue ring at one opening: NG code 0 when it passes. The
// record is cleared and filled with the trace; any arithmetic fault answers
// 13 with the outputs as far as they were written and no trace.
uint8_t CheckRing(const RingCheckInput& rtypRingInput, const RingRecord& rtypRing, const CheckRingArgs& args,
                  CheckRingOutput& out, CalcResult& rtypResult);

// The code after a fixed-end position rule reported lhCode: an applicability
// fault shown as "NG" stays, any other code gives way.
uint8_t TakeLhCode(uint8_t code, uint8_t lhCode);
// The final code and second code from the eccentricity and web flags.
uint8_t SettleCode(uint8_t code, bool eccFlag, bool webFlag, uint8_t& rbytNG2);

// ---- neighbouring openings -------------------------------------------------

// True when the opening (in.HoleIndex in in.HoleDias / in.HolePos) is not
// held back by its neighbours; false when it is a further opening inside the
// plastic zone of its end. drc: RC depth at the opening.
bool ChkMultiHole(bool vintSoseika, double vdblDrc, const CalcInput& in);

// A failing pair of neighbouring openings N and N + 1: code 7 (pitch) or 8
// (clear distance between the rings).
struct HoleArrangementEntry {
    int32_t N = 0;
    uint8_t Code = 0;
    bool operator==(const HoleArrangementEntry&) const = default;
};

// Checks each neighbouring pair of the first vintCount openings (positions,
// hole diameters and ring marks, items 1 to vintCount, in the beam's order)
// with the catalogue rings of their marks; a pair with a mark the catalogue
// does not know is skipped. The required pitch is the factor (SRC factor when
// vbytSRC is 1) times the mean hole diameter of the two rings. entries is
// rewritten (items 1 to the result). vdblLo, vbytPinMode and dias are taken
// but no rule reads them; the plastic option drives no rule either.
int32_t CheckHoleArrangement(bool vintSoseika, double vdblLo, uint8_t vbytPinMode, int32_t vintCount,
                             const List1<double>& positions, const List1<double>& dias,
                             const List1<std::string>& marks, List1<HoleArrangementEntry>& entries,
                             uint8_t vbytSRC, double vdblPitch, double vdblPitchSRC);

// ---- ring selection for one opening -----------------------------------------

// Candidate rings of one opening as parallel lists, items 1 to Count().
struct RingCandidates {
    List1<std::string> marks;
    List1<uint8_t> types;
    List1<std::string> eTexts;   // allowed eccentricity, whole mm
    List1<std::string> eRanges;  // admissible hole-centre heights "D/2-e～D/2+e"
    List1<uint8_t> codes;
    List1<uint8_t> codes2;       // 0, 5 or 14
    List1<double> lh0s;          // minimum end distance
    List1<double> lhs;           // admissible position
    List1<CalcResult> results;

    int32_t Count() const noexcept { return marks.Count(); }
    // Every list sized to n; new items empty.
    void Resize(int32_t n);
    void Clear() { Resize(0); }
};

// What the single-ring check answered for each ring of the diameter, items
// 1 to Count(), in catalogue order.
struct RingEvaluation {
    List1<double> lh0;
    List1<std::string> mark;
    List1<uint8_t> type;
    List1<double> lh;
    List1<double> eAllow;
    List1<uint8_t> code;         // 10: mark without catalogue record
    List1<uint8_t> code2;
    List1<uint8_t> use1, use2;   // range i exists when 1
    List1<double> from1, to1, from2, to2;
    List1<CalcResult> result;

    int32_t Count() const noexcept { return mark.Count(); }
    // Every list sized to n; new items empty.
    void Resize(int32_t n);
    void Clear();
};

// Checks every catalogue ring of the diameter whose type lies in the family's
// window (0 types 1-4, 1 types 5-7, 10 types 1-7, anything else none); type 1
// only with allowJ, type 4 of 100 to 300 mm only with allowMAll. lastLh0 and
// webRank are those of the last ring checked. Answers the number of rings.
int32_t EvaluateRings(double vdblHoleDia, const RingCheckInput& ri, const CheckRingArgs& args,
                      uint8_t vbytRingFamily, uint8_t vbytAllowJ, uint8_t vbytAllowMAll, double& rdblLastLh0,
                      uint8_t& rbytWebRank, RingEvaluation& out);

// The overall code of the candidates 1 to count and, through index, the
// candidate to report (0: none in particular).
uint8_t ChooseCandidate(int32_t count, const List1<uint8_t>& codes, const List1<double>& lhs, int16_t& index);

// The ring selection for one opening: candidates in catalogue order (codes 3
// and 4 last, code 10 left out) with the position and end-distance rules
// applied, the web rank, the overall code and the index to report. Answers
// the number of candidates. The engine state keeps the last ring's check.
int32_t SelectRing(bool vintSoseika, const CalcInput& in, double& rdblHoleDia, RingCandidates& out,
                   uint8_t& rbytWebRank, uint8_t& rbytCode, int16_t& rintIndex);

} // namespace modWelkorCalc
