// The check of one catalogue ring at one opening: preparation of the engine
// state, applicability, admissible positions by support kind, the range
// text, design forces, interaction checks, the result record with its trace,
// and the final code. Every arithmetic fault inside ends the check with 13.
#include <string>

#include "common/Fp.h"
#include "common/NumText.h"
#include "data/BeamKind.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

std::string Txt(double v) { return NumText::FromDouble(v); }

// The full-width mark is what MirrorRangeText and DropReversedRanges split a range at, so every
// range text must be built with it. A plain "-" passes through both unchanged.
const char* const kTilde = "～";

// Outcome of the preparation that the later steps need.
struct Prepared {
    // Starts as the applicability code; the position rules and the range text may still replace it
    // before SettleCode sees it.
    uint8_t code = 0;
    // flagA and flagB mark the plastic zone rules as in force, and Run may set flagB later from
    // the web rank. eccFlag and webFlag go untouched to SettleCode.
    bool flagA = false, flagB = false, eccFlag = false, webFlag = false;
};

// The case, the ring and the switches as given; the forces at the hole start at 0.
void TakeInputs(const RingCheckInput& ri, const RingRecord& ring, uint8_t method, const CheckRingArgs& a)
{
    State& s = Engine();
    s.In = ri;
    s.Ring = ring;
    s.Method = method;
    s.SupportKind = a.vbytSupportKind;
    s.PinMode = a.vbytPinMode;
    s.JointUse = a.vbytJointUse;
    s.CallerFlag = a.vbytCallerFlag;
    s.eAllow = 0.0;
    s.IsSRC = a.vbytIsSRC;
    s.Mdlh = s.Qdlh = s.MdlRight = 0.0;
    s.Mdsh1 = s.Qdsh1 = s.MdsRight1 = s.Mdsh2 = s.Qdsh2 = s.MdsRight2 = 0.0;
    s.Mduh1 = s.Qduh1 = s.MduRight1 = s.Mduh2 = s.Qduh2 = s.MduRight2 = 0.0;
    s.DirS = s.DirU = 1;
}

// Steel strengths, web rank and the dimensions of the section and the ring.
void TakeSectionAndRing(const RingRecord& ring, CheckRingOutput& o)
{
    State& s = Engine();
    // Needs s.In from TakeInputs and must precede GetWebRank, which takes the F set here.
    SetSteelStrengths();
    const SectionData& at = s.In.Center;
    s.WebRank = GetWebRank(at.D, at.Tw, at.Tf, s.F, s.SteelClassFlange, s.HtwRatio);
    o.rbytWebRank = s.WebRank;

    s.B = at.B;
    s.D = at.D;
    s.tf = at.Tf;
    s.tw = at.Tw;
    // Clear web height between the flanges: D 600 with tf 17 gives 566.
    s.h = s.D - 2.0 * s.tf;
    // A section with BuiltUp 1 takes 0.8 times the web thickness in place of the catalogue R: tw
    // 12 gives 9.6.
    s.r = at.BuiltUp == 1 ? 0.8 * s.tw : at.R;
    s.d = ring.HoleDia;
    s.bs = ring.Bs;
    s.bsf = ring.Bsf;
    s.d1 = ring.D1;
    s.d2 = ring.D2;
    s.d3 = ring.D3;
}

// Floor load, plastic zone, the opening's place and the load width.
void TakeLoading(const RingRecord& ring, uint8_t method, const CheckRingArgs& a)
{
    State& s = Engine();
    s.FloorLoad = a.vbytFloorLoadUse == 1 ? a.vdblFloorLoad : 10000.0;
    // A ratio of 0 counts as not given and becomes 2/3.
    s.HoleRatio = a.vdblHoleRatio == 0.0 ? 2.0 / 3.0 : a.vdblHoleRatio;
    s.WebRatioChk = a.vbytWebRatioChk;
    s.Drc = a.vdblDrc;

    // The plastic zone is taken from the span as entered, not from L0.
    const double Lo = s.In.Lo;
    // The zone is the larger of a tenth of the span and twice the depth, the RC depth when IsSRC
    // is set. Lo 12000 with D 700 gives max(1200, 1400) = 1400.
    s.Lp = 0.1 * Lo;
    if (s.IsSRC == 0) {
        if (2.0 * s.D > s.Lp) s.Lp = 2.0 * s.D;
    } else if (2.0 * s.Drc > s.Lp) {
        s.Lp = 2.0 * s.Drc;
    }

    s.RingSpare = ring.Spare[0];
    s.a = ring.A;
    s.HariseiChk = a.vbytHariseiChk;
    s.WDirectUse = a.vbytWDirectUse;
    s.WDirect = a.vdblWDirect;

    s.Lh = a.vdblLhCheck;
    s.Lh_Real = a.vdblLh;
    s.Lh_Real2 = a.vdblLh;
    // A position at or past midspan is measured from the other end: Lo 10000 and 7000 give 3000. A
    // girder with PinMode 1 keeps the entered distance, as its two ends are not interchangeable.
    // Lh_Real2 holds the entered value in either case.
    if (!(a.vbytSupportKind == BeamKind::kGirder && a.vbytPinMode == 1) && Lo / 2.0 <= s.Lh_Real) s.Lh_Real = Lo - s.Lh_Real;

    // The other method's ring width is cleared, so a result never shows a
    // value left by an earlier ring.
    if (method == 1) {
        // Half the difference between the mean of d1 and d2 and the hole diameter: 500, 460 and
        // 400 give (480 - 400) / 2 = 40.
        s.br = ((s.d2 + s.d1) * 0.5 - s.d) * 0.5;
        s.tR = 0.0;
    } else {
        s.tR = ring.TR;
        s.br = 0.0;
    }

    s.Lw = a.vbytFloorLoadUse == 1 ? a.vdblLw : 0.0;
    const BeamKind::KindInfo* kind = BeamKind::Find(a.vbytSupportKind);
    // A width of 0, entered or switched off, falls back to the one derived from the support kind
    // and the span; an unknown kind leaves it 0.
    if (s.Lw == 0.0 && kind) s.Lw = BeamKind::LoadWidth(*kind, Lo);
}

// Every intermediate of the steps starts at 0, so none is left from an
// earlier ring.
void ClearIntermediates()
{
    // Must run before ChkApplicability, which writes e1, e2, e3 and Ecc; clearing later would wipe
    // its results. A new intermediate of the state belongs in this list too.
    State& s = Engine();
    for (double* v : {&s.Malh, &s.Malhf, &s.Qalh, &s.Ze, &s.Male, &s.Qale, &s.Mpw, &s.Mps, &s.Qk, &s.Qk1,
                      &s.Qk2, &s.Qm, &s.Qm1, &s.Qm2, &s.n, &s.Z, &s.Zf, &s.I, &s.Lh0, &s.Lh1, &s.Lh2, &s.Lh2_3,
                      &s.Lh2_1L, &s.Lh2_2L, &s.Lh2_3L, &s.xL, &s.MtaL, &s.MduL, &s.QduL, &s.Lh2_1R, &s.Lh2_2R,
                      &s.Lh2_3R, &s.Lh3_L1m, &s.Lh3_L1p, &s.Lh3_r2m, &s.Lh3_L4m, &s.xR, &s.MtaR, &s.MduR,
                      &s.QduR, &s.aS1, &s.aS2, &s.aS3, &s.cS1, &s.cS2, &s.cS3, &s.aC1, &s.aC2, &s.aC3,
                      &s.aLh4, &s.bC1, &s.bC2, &s.bC3, &s.bLh4, &s.Lh5_l, &s.Lh5_r, &s.Lh6_l, &s.Lh6_r,
                      &s.Lh11, &s.Alpha1, &s.Alpha2, &s.Beta1, &s.Beta2, &s.Ecc, &s.e1, &s.e2, &s.e3,
                      &s.Lh2_a, &s.Lh2_b, &s.LhCeil})
        *v = 0.0;
}

// A kind's deflection limit when the beam gives none.
double DeflectionOf(uint8_t kind) { return BeamKind::Of(kind).Load.DirectDelta; }

// Which load criteria apply, the load factor and the deflection limits.
void TakeLoadCriteria(const CheckRingArgs& a)
{
    State& s = Engine();
    s.FloorLoadUse = a.vbytFloorLoadUse;
    s.LambdaUse = a.vbytLambdaUse;
    s.DeflUse = a.vbytDeflUse;
    s.MpLimitUse = a.vbytMpLimitUse;
    // Lambda is entered in percent: 80 gives the factor 0.8 while s.Lambda keeps 80. Without it
    // the pair is 1.0 and 100.
    s.LambdaFactor = a.vbytLambdaUse != 0 ? a.vdblLambda / 100.0 : 1.0;
    s.Lambda = a.vbytLambdaUse != 0 ? a.vdblLambda : 100.0;
    if (a.vbytDeflUse != 0) s.DeflNKind = {a.vdblDeflN, a.vdblDeflN, a.vdblDeflN};
    else s.DeflNKind = {DeflectionOf(BeamKind::kGirder), DeflectionOf(BeamKind::kSmallBeam),
                        DeflectionOf(BeamKind::kCantilever)};
    // The support kind is the index into the three limits, so an unknown kind must be caught by
    // Find before the access.
    s.DeflN = BeamKind::Find(a.vbytSupportKind) ? s.DeflNKind[a.vbytSupportKind] : 0.0;
}

// The steps depend on their order: TakeInputs installs the case, TakeSectionAndRing reads it and
// sets D, d, d1 and d2, and TakeLoading needs those for the plastic zone and the ring width.
// ChkApplicability comes after all of them because it judges the finished state.
Prepared Prepare(const RingCheckInput& ri, const RingRecord& ring, uint8_t method, const CheckRingArgs& a,
                 CheckRingOutput& o)
{
    State& s = Engine();
    TakeInputs(ri, ring, method, a);
    TakeSectionAndRing(ring, o);
    TakeLoading(ring, method, a);
    ClearIntermediates();
    TakeLoadCriteria(a);

    const double m = s.D / 12.0 >= 100.0 ? s.D / 12.0 : 100.0;
    // Half the hole plus the larger of D/12 and 100 mm, rounded up. With d 400, D 900 gives 200 +
    // 100 = 300 and D 1500 gives 200 + 125 = 325.
    o.rdblLh0 = CeilUp(s.d / 2.0 + m);

    Prepared p;
    p.code = ChkApplicability(a.vintSoseika, a.vbytSupportKind, a.vbytCallerFlag, a.vbytPinMode, p.flagA, p.flagB,
                              p.eccFlag, p.webFlag);
    // Rounded down so the reported value does not exceed the computed allowance: 47.8 becomes 47.
    o.rdblEAllow = IntDown(s.eAllow);
    s.R = Fp::Div(s.d, s.h);
    return p;
}

// Range 2 becomes the only range.
void MoveSecond(CheckRingOutput& o)
{
    o.rbytRangeUse[1] = 1;
    o.rdblRangeFrom[1] = o.rdblRangeFrom[2];
    o.rdblRangeTo[1] = o.rdblRangeTo[2];
    // Only the flag is cleared. The bounds of slot 2 keep their values, and GirderRangeWords still
    // reads from[2] after this call.
    o.rbytRangeUse[2] = 0;
}

// A fixed-end girder's ranges held inside the joint zone and behind the end
// joint.
void ClipGirderRanges(const CheckRingArgs& a, const Prepared& p, CheckRingOutput& o)
{
    State& s = Engine();
    auto& u = o.rbytRangeUse;
    auto& from = o.rdblRangeFrom;
    auto& to = o.rdblRangeTo;
    double& rLh = o.rdblLh;
    const double Lt = s.In.Lt;
    const bool plastic = p.flagA || p.flagB;

    if (s.In.InJointZone) {
        if (s.IsSRC == 1) {
            if (Lt <= s.Lp && p.flagA) {
                // With the joint distance inside the plastic zone, no range within the joint zone
                // can serve, so the position goes 1 mm past the plastic zone and both ranges are
                // dropped.
                rLh = s.Lp + 1.0;
                u[1] = u[2] = 0;
            }
        } else if (plastic && rLh > Lt) {
            u[1] = u[2] = 0;
        }
    }
    if (u[1] == 1 && s.In.InJointZone && to[1] > Lt) {
        // With Lt 1000, 600 to 1400 becomes 600 to 1000, while 1200 to 1400 would be reversed and
        // is dropped.
        to[1] = Lt;
        if (from[1] > to[1]) u[1] = 0;
    }
    // Here the opening has to lie behind the joint at Lt. With Lt 1000, a range 600 to 900 gives
    // way to the second one, and 600 to 2500 becomes 1000 to 2500.
    if (u[1] == 1 && a.vbytJointUse == 0 && s.In.EndFlag) {
        if (to[1] < Lt) {
            u[1] = 0;
            if (u[2] == 1) MoveSecond(o);
        } else if (from[1] < Lt) {
            from[1] = Lt;
        }
    }
    if (u[1] == 1 && u[2] == 1 && s.In.InJointZone && from[2] > Lt) u[2] = 0;
}

// The text of a fixed-end girder's ranges; with a pinned end the last range
// ends at the pinned end.
std::string GirderRangeWords(const CheckRingArgs& a, Prepared& p, bool jointShift, CheckRingOutput& o)
{
    State& s = Engine();
    auto& u = o.rbytRangeUse;
    auto& from = o.rdblRangeFrom;
    auto& to = o.rdblRangeTo;
    double& rLh = o.rdblLh;
    const double Lt = s.In.Lt, Lo = s.In.Lo;
    const bool pinned = a.vbytPinMode != 0;
    const bool plastic = p.flagA || p.flagB;
    // Farthest position that keeps the end distance Lh0 from the pinned end; the 0 without a
    // pinned end is no position and must not be used as a bound.
    const double LoX = pinned ? Lo - s.Lh0 : 0.0;

    std::string t;
    if (u[1] == 1 && u[2] == 0) {
        t = Txt(from[1]) + kTilde + Txt(to[1]);
        // A position beyond the only range opens a further one behind it, as in "900～1500 or
        // 2600～".
        if (rLh > to[1]) {
            t += " or " + Txt(rLh) + kTilde;
            if (pinned) t += Txt(LoX);
        }
    } else if (u[1] == 0 && u[2] == 1) {
        if (!pinned) {
            if (rLh > from[2]) from[2] = rLh;
            t = Txt(from[2]) + kTilde;
        } else {
            t = Txt(from[2]) + kTilde;
            if (to[2] > LoX) to[2] = LoX;
            t += Txt(to[2]);
        }
        MoveSecond(o);
        // The reported position must not lie before the start of the range that is left.
        if (rLh < from[2]) rLh = from[2];
    } else if (u[1] == 1 && u[2] == 1) {
        if (!plastic) {
            t = Txt(from[1]) + kTilde + Txt(to[1]) + " or " + Txt(from[2]) + kTilde;
        } else if (from[1] <= rLh && rLh < to[1]) {
            from[1] = rLh;
            t = Txt(from[1]) + kTilde + Txt(to[1]) + " or " + Txt(from[2]) + kTilde;
        } else {
            if (rLh > from[2]) from[2] = rLh;
            t = Txt(from[2]) + kTilde;
            u[2] = 0;
            from[1] = from[2];
            to[1] = to[2];
            if (rLh < from[2]) rLh = from[2];
        }
        if (pinned) {
            t += Txt(LoX);
            // The text now ends at LoX, so the stored end of the last range is capped to match.
            // After the branch above that range may sit in slot 1.
            if (u[1] == 1 && u[2] == 1 && to[2] > LoX) to[2] = LoX;
            else if (u[1] == 1 && to[1] > LoX) to[1] = LoX;
        }
    } else {
        const double half = CeilUp(s.In.L0 * 0.5);
        // "-" stands alone: no end value follows it even with a pinned end.
        bool none = false;
        // Without any range, a position equal to half the span rounded up means none was found; L0
        // 9001 gives 4501. After a joint shift the position is measured from the beam end, so the
        // comparison would mean nothing.
        if (half == rLh && !jointShift) {
            t = "-";
            none = true;
            // Only a pass and the codes 5 and 9 are replaced; any other code already names its own
            // reason and stays.
            if (p.code == 0 || p.code == 5 || p.code == 9) p.code = 17;
        } else {
            t = Txt(rLh) + kTilde;
        }
        if (pinned) {
            u[1] = 1;
            from[1] = rLh;
            to[1] = LoX;
            if (s.In.InJointZone && to[1] > Lt) to[1] = Lt;
            if (!none) t += Txt(to[1]);
        }
    }
    return t;
}

// An opening held back by the ones before it must leave the plastic zone.
void LeavePlasticZone(const CheckRingArgs& a, CheckRingOutput& o, std::string& t)
{
    State& s = Engine();
    auto& u = o.rbytRangeUse;
    auto& from = o.rdblRangeFrom;
    auto& to = o.rdblRangeTo;
    double& rLh = o.rdblLh;
    const double LoX = a.vbytPinMode != 0 ? s.In.Lo - s.Lh0 : 0.0;
    const double P = s.Lp + 1.0;
    bool moveA = false, moveB = false;
    // If range 1 ends inside the plastic zone, only a second range starting beyond it can help. If
    // range 1 reaches past P, the move is needed only when it also starts at or before P. Without
    // a range 1 the position alone decides.
    if (u[1] == 1 && P > to[1]) {
        if (u[2] == 1 && P <= to[2] && P < from[2]) moveB = true;
    } else if (u[1] == 1) {
        moveA = P >= from[1];
    } else {
        moveA = true;
    }
    // A position already at or past P stays. With Lp 1400, position 900 and range 900 to 3000, the
    // result is 1401 and the text "1401～".
    if (moveA && P > rLh) {
        rLh = s.Lp + 1.0;
        u[1] = 1;
        from[1] = rLh;
        to[1] = LoX;
        u[2] = 0;
        t = Txt(rLh) + kTilde;
    } else if (moveB) {
        rLh = s.Lp + 1.0;
        u[1] = 1;
        if (from[2] > rLh) {
            from[1] = from[2];
            rLh = from[2];
        } else {
            from[1] = rLh;
        }
        to[1] = LoX;
        u[2] = 0;
        t = Txt(rLh) + kTilde;
    }
}

// Ranges and text of a fixed-end girder after the joint distance was added back.
std::string GirderRangeText(const CheckRingArgs& a, Prepared& p, bool jointShift, CheckRingOutput& o)
{
    // Clipping comes first because the wording picks its form from the use flags that clipping may
    // clear.
    ClipGirderRanges(a, p, o);
    std::string t = GirderRangeWords(a, p, jointShift, o);
    // With PinMode 2 the text is turned to the other end: for Lo 10000, "1200～3000" becomes
    // "7000～8800". The numeric bounds are not mirrored.
    if (a.vbytPinMode == 2) MirrorRangeText(Engine().In.Lo, t);
    if (!a.vintMultiHole) LeavePlasticZone(a, o, t);
    // The end appended with a pinned end (Lo − Lh0, or Lt in the joint zone)
    // may lie below the start the position rules found.
    DropReversedRanges(t);
    return t;
}

uint8_t Run(const RingCheckInput& ri, const RingRecord& ring, uint8_t method, const CheckRingArgs& a,
            CheckRingOutput& o, CalcResult& res)
{
    State& s = Engine();
    Prepared p = Prepare(ri, ring, method, a, o);
    // Saved before the position rules and the range text can change p.code, since typed forces
    // answer with the applicability code alone.
    const uint8_t givenCode = p.code;

    auto& u = o.rbytRangeUse;
    auto& from = o.rdblRangeFrom;
    auto& to = o.rdblRangeTo;
    double& rLh = o.rdblLh;
    RangeBounds rawFrom{}, rawTo{};
    bool raised = false;
    const double P = s.Lp + 1.0;
    const double LtShift = s.In.LtShift;

    switch (a.vbytSupportKind) {
    case BeamKind::kGirder: {
        uint8_t lhCode = 0;
        // The simple rule writes no ranges, so the girder text is then built from the position
        // alone.
        rLh = a.vbytLhMethod == 1 ? CalcLhSimple(lhCode)
                                  : CalcLh(lhCode, a.vintStressGiven, a.vbytJointUse, u, from, to);
        // The rules measure from the start of the effective span but the plastic zone from the
        // beam end, so the shift is added before comparing. With shift 800, position 500 and Lp
        // 1400, 1300 falls short and the position is raised to 1401.
        const double reach = LtShift + rLh;
        // Web rank 3 or worse, or flagA for SRC, brings the plastic zone rules into force when the
        // ratio check is on and the joint lies inside the zone.
        if (!p.flagB && ((s.IsSRC != 1 && s.WebRank >= 3) || (s.IsSRC == 1 && p.flagA)) && s.WebRatioChk == 1 &&
            s.In.EndFlag && s.In.Lt < s.Lp && P > reach)
            p.flagB = true;
        if ((p.flagA || p.flagB) && P > reach) {
            rLh = s.Lp + 1.0;
            raised = true;
        }
        p.code = TakeLhCode(p.code, lhCode);
        break;
    }
    case BeamKind::kSmallBeam: rLh = CalcLhSimpleBeam(u, from, to, rawFrom, rawTo); break;
    case BeamKind::kCantilever: rLh = CalcLhCantilever(u, from, to); break;
    default: rLh = 0.0; break;
    }

    // Back to positions from the beam end; a raised position already is one.
    if (!raised) {
        // A raised position must skip this, or the joint distance would be counted twice. The
        // ranges below are shifted either way, as the rules gave them in the effective span.
        rLh += LtShift;
        if (LtShift != 0.0) res.JointShift = true;
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        if (u[i] != 1) continue;
        from[i] += LtShift;
        to[i] += LtShift;
    }

    CalcDesignStress(a.vbytSupportKind);

    if (a.vbytSupportKind == BeamKind::kGirder) {
        res.RangeText = GirderRangeText(a, p, res.JointShift, o);
    } else if (a.vbytSupportKind == BeamKind::kSmallBeam) {
        if (u[1] == 1 && u[2] == 0) {
            // Compared with the unrounded bound, because to[1] is rounded and may be shifted by
            // now. A range that reaches midspan is written with an open end.
            if (s.In.L0 * 0.5 == rawTo[1]) {
                res.RangeText = Txt(from[1]) + kTilde;
            } else {
                res.RangeText = Txt(from[1]) + kTilde + Txt(to[1]);
                if (rLh > to[1]) res.RangeText += " or " + Txt(rLh) + kTilde;
            }
        } else if (u[1] == 1 && u[2] == 1) {
            res.RangeText = Txt(from[1]) + kTilde + Txt(to[1]) + " or " + Txt(from[2]) + kTilde;
        } else {
            // A simple beam without a first range has no admissible position; the check still runs
            // on so that the record and trace are filled.
            p.code = 13;
        }
    } else if (a.vbytSupportKind == BeamKind::kCantilever) {
        res.RangeText = Txt(rLh) + kTilde;
    }

    // Must follow CalcDesignStress, which would overwrite the typed forces, and precede
    // CheckInteractions, which judges them.
    if (s.In.StressTypedFlag) {
        s.Mdlh = s.In.MDL;
        s.Qdlh = s.In.QDL;
        s.Mdsh1 = s.In.MDS;
        s.Qdsh1 = s.In.QDS;
        s.Mdsh2 = s.In.MDS2;
        s.Qdsh2 = s.In.QDS2;
        s.Mduh1 = s.In.MDU;
        s.Qduh1 = s.In.QDU;
        s.Mduh2 = s.In.MDU2;
        s.Qduh2 = s.In.QDU2;
    }

    CheckInteractions();
    // Needs the interaction results in the state, and the trace needs the filled record. RangeText
    // and JointShift were set earlier and survive this call.
    FillResult(res, raised);
    AppendTraceLines(res, u, from, to);

    if (a.vintStressGiven) return givenCode;
    return SettleCode(p.code, p.eccFlag, p.webFlag, o.rbytNG2);
}

} // namespace

uint8_t TakeLhCode(uint8_t code, uint8_t lhCode)
{
    if (lhCode == 0) return code;
    // Code 0 is a pass, so the position code replaces it without a look at its text: 0 with 12
    // gives 12.
    if (code == 0 || GetNGText(code) != "NG") return lhCode;
    return code;
}

// Codes are grouped by their text, so those sharing a text are settled alike. Eccentricity ranks
// before the web: with both flags, "Lh_NG" gets 5 as second code, and a width ratio failure is
// turned into 5 with 14 second. When no case applies rbytNG2 is left alone, so the caller must
// have zeroed it.
uint8_t SettleCode(uint8_t code, bool eccFlag, bool webFlag, uint8_t& rbytNG2)
{
    if (code == 0) return code;
    const std::string text = GetNGText(code);
    if (text == "Lh_NG") {
        if (eccFlag) rbytNG2 = 5;
        else if (webFlag) rbytNG2 = 14;
    } else if (text == "幅厚比NG") {
        if (eccFlag) {
            code = 5;
            rbytNG2 = 14;
        }
    } else if (text == "e_NG") {
        if (webFlag) rbytNG2 = 14;
    }
    return code;
}

CheckRingArgs MakeCheckRingArgs(const CalcInput& in, bool soseika, double x, double drc, bool multiHole)
{
    CheckRingArgs a;
    a.vintSoseika = soseika;
    a.vbytSupportKind = in.SupportKind;
    a.vbytLhMethod = in.LhMethod;
    a.vdblFloorLoad = in.FloorLoad;
    a.vdblHoleRatio = in.HoleRatio;
    a.vbytWebRatioChk = in.WebRatioChk;
    a.vbytPinMode = in.PinMode;
    a.vbytJointUse = in.JointUse;
    a.vdblLh = in.Lh;
    // The two positions serve different ends: x becomes s.Lh, where the forces are taken, while
    // the entered one becomes Lh_Real and may be measured from the other end.
    a.vdblLhCheck = x;
    a.vdblLw = in.Lw;
    a.vbytIsSRC = in.IsSRC;
    a.vdblDrc = drc;
    a.vdblGirderValue = in.GirderValue;
    a.vintStressGiven = in.StressGiven;
    a.vbytHariseiChk = in.HariseiChk;
    a.vbytWDirectUse = in.WDirectUse;
    a.vdblWDirect = in.WDirect;
    a.vbytCallerFlag = in.CallerFlag;
    a.vbytFloorLoadUse = in.FloorLoadUse;
    a.vbytMpLimitUse = in.MpLimitUse;
    a.vbytLambdaUse = in.LambdaUse;
    a.vdblLambda = in.Lambda;
    a.vbytDeflUse = in.DeflUse;
    a.vdblDeflN = in.DeflN;
    a.vintMultiHole = multiHole;
    return a;
}

uint8_t CheckRing(const RingCheckInput& rtypRingInput, const RingRecord& rtypRing, const CheckRingArgs& args,
                  CheckRingOutput& out, CalcResult& rtypResult)
{
    // Cleared before the ring type is tested, so a refused type also leaves no values of an
    // earlier ring behind.
    out = CheckRingOutput{};
    rtypResult = CalcResult{};
    const uint8_t method = GetCheckMethod(rtypRing.RingType);
    if (method == 0) return 13;
    try {
        return Run(rtypRingInput, rtypRing, method, args, out, rtypResult);
    } catch (const ArithmeticFault&) {
        // Outputs and record keep what was written; no trace.
        return 13;
    }
}

} // namespace modWelkorCalc
