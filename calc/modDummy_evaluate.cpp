// The evaluation of one opening with every candidate ring: the engine input
// from the beam and the opening, the preliminary and the real selection,
// the re-check against typed forces and the two joint lists; beside it the
// end-zone, ring-fit and result-validity checks.
#include <stdexcept>
#include <utility>

#include "WELKOR_Data_curve.h"
#include "common/Fault.h"
#include "common/zQJCADProc.h"
#include "common/zQJFile.h"
#include "data/BeamKind.h"
#include "data/WELKOR_Data.h"
#include "data/WELKOR_Para.h"
#include "data/modMain.h"
#include "data/RingFamily.h"
#include "modDummy.h"
#include "modDummy_range.h"
#include "SectionInEffect.h"

namespace modDummy {
namespace {

const char* const kParaFile = "WELKORPara.ini";

bool IsNgLike(uint8_t code)
{
    const std::string t = modWelkorCalc::GetNGText(code);
    return t == "NG" || t == "Q_NG" || t == "はり成NG";
}

CalcInput MakeCalcInput(const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s,
                        uint8_t callerFlag)
{
    CalcInput in;
    const int32_t n = g.SlvCount();
    in.HoleDias.Resize(n);
    in.HolePos.Resize(n);
    for (int32_t i = 1; i <= n; ++i) {
        if (g.SlvIDs[i] == s.SlvID) {
            in.HoleDias[i] = s.Dia;
            in.HolePos[i] = s.HolePos;
            in.HoleIndex = static_cast<int16_t>(i);
        } else if (const SleeveRecord* other = store.FindSleeve(g.SlvIDs[i])) {
            // Read in place, not copied: every evaluation reads all the
            // beam's openings. One missing stays 0, as an empty record.
            in.HoleDias[i] = other->Dia;
            in.HolePos[i] = other->HolePos;
        }
    }

    in.SupportKind = g.GirType;
    in.LhMethod = 2;
    in.HoleDia = s.Dia;
    in.Center = g.Sec;
    in.Lo = g.Span;
    in.E = -s.Henshin;
    in.Lh = s.HolePos;
    in.HoleRatio = g.HoleRatio;
    in.AllowJ = 1;
    in.AllowMAll = 1;
    in.PinMode = g.Kata;
    in.WebRatioChk = store.GetWebTHRatioChk();
    in.HariseiChk = store.GetHariseiChk();
    in.RingFamily = store.GetUseTypeBySize(s.Dia);
    const BeamEnds ends = EndsOf(g);
    in.Lt = ends.Lt;
    in.EndSec = ends.endSection;
    in.DrcEnd = ends.endDrc;
    in.JointUse = g.JointUse;
    in.IsSRC = g.Kouzou == 2 ? 1 : 0;
    in.Drc = g.RCHarisei;
    in.GirderValue = g.Lp;
    in.LoadCode = g.ToubunOn == 1 ? 1 : g.FutanMenseki;
    if (g.ToubunOn == 1 && g.Toubun > 0.0) {
        in.WDirectUse = 1;
        in.WDirect = g.Toubun;
    }
    if (g.ToubunOn != 1) {
        in.FloorLoadUse = g.YukaKajyuOn;
        in.FloorLoad = g.YukaKajyu;
        in.Lw = g.Lw;
        in.LambdaUse = g.DirectLambdaOn;
        in.Lambda = g.DirectLambda;
        in.DeflUse = g.DirectDeltaOn;
        in.DeflN = g.DirectDelta;
        in.MpLimitUse = g.Use4;
    }
    in.StressTypedFlag = g.Sekkei == 0;
    if (g.Sekkei == 0) {
        in.StressGiven = true;
        in.MDL = s.MDLManual;
        in.QDL = s.QDLManual;
        in.MDS = s.MDSManual;
        in.QDS = s.QDSManual;
        in.MDS2 = s.MDS2Manual;
        in.QDS2 = s.QDS2Manual;
        in.MDU = s.MDUManual;
        in.QDU = s.QDUManual;
        in.MDU2 = s.MDU2Manual;
        in.QDU2 = s.QDU2Manual;
    }
    in.CallerFlag = callerFlag;
    return in;
}

// False when the typed forces exceed what the ring's hole section carries;
// a small beam is judged on the long-term forces only.
bool PassesTypedForces(const SleeveRecord& s, const CalcResult& r, uint8_t girType, bool power)
{
    if (!WELKOR_Data::ChkCombinedStress(s.MDLManual, s.QDLManual, r.Malh, r.Malhf, r.Qalh)) return false;
    if (BeamKind::Of(girType).TypedLongTermOnly) return true;
    if (!WELKOR_Data::ChkCombinedStress(s.MDSManual, s.QDSManual, r.Mash, r.Mashf, r.Qash)) return false;
    if (!WELKOR_Data::ChkCombinedStress(s.MDS2Manual, s.QDS2Manual, r.Mash, r.Mashf, r.Qash)) return false;
    double mallow = 0.0;
    if (!modWelkorCalc::ChkInteractionEx(3, power, s.MDUManual, s.QDUManual, r.Muh, r.Muhf, r.Quh, r.n, mallow))
        return false;
    return modWelkorCalc::ChkInteractionEx(3, power, s.MDU2Manual, s.QDU2Manual, r.Muh, r.Muhf, r.Quh, r.n,
                                           mallow);
}

// List 1. With typed forces a preliminary run without them goes first: it
// leaves the loads of forces not typed in the engine state, which the real
// run's checks of a fixed-end beam keep. Without typed forces it would be
// the real run itself, done twice: every check then computes those loads
// afresh, so it is left out.
int32_t SelectList1(const clsWELKORData& store, CalcInput& in, HoleEvaluation& out,
                    modWelkorCalc::RingCandidates& list1)
{
    if (in.StressGiven) {
        in.StressGiven = false;
        SelectRingByType(store, in, out.HoleDia, list1, out.WebRank, out.Code, out.Index);
        in.StressGiven = true;
    }
    return SelectRingByType(store, in, out.HoleDia, list1, out.WebRank, out.Code, out.Index);
}

constexpr uint8_t kTypedForcesFail = 13;

// A passing candidate that cannot carry the typed forces gets code 13.
// Answers whether no candidate passes any more: the overall code was chosen
// before the re-check, so it still says the opening passes.
bool RecheckTypedForces(const GirderRecord& girder, const SleeveRecord& sleeve, int32_t count,
                        modWelkorCalc::RingCandidates& list1)
{
    const int32_t kind = sleeve.WelkorKind;
    const bool power = RingFamily::PowerForm(kind);
    bool anyPasses = false;
    for (int32_t i = 1; i <= count; ++i) {
        if (list1.codes[i] != 0) continue;
        if (!PassesTypedForces(sleeve, list1.results[i], girder.GirType, power)) list1.codes[i] = kTypedForcesFail;
        else anyPasses = true;
    }
    return count > 0 && !anyPasses;
}

// Without the joint lists 2 and 3 are list 1.
void WithoutJoint(modWelkorCalc::RingCandidates& list1, HoleEvaluation& out)
{
    out.Results = std::move(list1.results);
    out.ResultsOut = out.Results;
    out.ResultsIn = out.Results;
    out.ERangesOut = list1.eRanges;
    out.ERangesIn = std::move(list1.eRanges);
    out.CodesOut = out.Codes;
    out.CodesIn = out.Codes;
    out.WebRankOut = out.WebRank;
    out.OutsideFlag = true;
}

// What both joint cases read of the beam.
struct JointCase {
    JointCase(const GirderRecord& g, const CalcInput& in, bool zone)
        : Lt(in.Lt), Lo(in.Lo), openAtLt(modMain::FormatNum3(in.Lt) + "～"),
          fromFarEnd(in.SupportKind == BeamKind::kGirder && in.PinMode == 2), zoneEvaluation(zone), memberLF(g.MemberLF == 1),
          depthsDiffer(g.Sec.D != g.SecLF.D)
    {
    }
    // The inside text cut at the joint. With the far end alone fixed the
    // joint lies there and the check gave the ranges as seen from that end,
    // mirrored; they are cut as seen from it.
    std::string ClipInside(const std::string& text) const
    {
        if (!fromFarEnd) return ClipRangeText(text, Lt);
        std::string t = text;
        modWelkorCalc::MirrorRangeText(Lo, t);
        t = ClipRangeText(t, Lt);
        modWelkorCalc::MirrorRangeText(Lo, t);
        return t;
    }
    double Lt;
    double Lo;
    std::string openAtLt;  // "from Lt on"
    bool fromFarEnd;       // a girder fixed at its far end alone
    bool zoneEvaluation;
    bool memberLF;         // an end member of its own
    bool depthsDiffer;     // the end member is deeper or shallower than the centre section
};

// The other joint list: the selection with the opening moved to lh.
struct MovedList {
    modWelkorCalc::RingCandidates list;
    int32_t count = 0;
    int16_t index = 0;  // the candidate it reports
};

MovedList SelectMoved(const clsWELKORData& store, CalcInput& in, double lh, uint8_t& webRank)
{
    MovedList m;
    double dia = 0.0;
    uint8_t code = 0;
    in.Lh = lh;
    m.count = SelectRingByType(store, in, dia, m.list, webRank, code, m.index);
    return m;
}

// The steps both joint cases share: an outside text that only says "from Lt
// on" says nothing; otherwise the inside text ends at the joint. Then the moved
// list's candidates that cannot be used say so.
void SettleJointTexts(const JointCase& jc, int32_t count, List1<CalcResult>& outside, List1<CalcResult>& inside,
                      List1<CalcResult>& moved, List1<std::string>& movedERanges, const List1<uint8_t>& movedCodes)
{
    for (int32_t i = 1; i <= count; ++i) {
        if (outside[i].RangeText == jc.openAtLt)
            outside[i].RangeText.clear();
        else
            inside[i].RangeText = jc.ClipInside(inside[i].RangeText);
    }
    for (int32_t i = 1; i <= count; ++i) {
        if (jc.zoneEvaluation) {
            if (movedCodes[i] != 0) {
                moved[i].RangeText = "適用不可";
                movedERanges[i] = "　  －";
            }
        } else if (IsNgLike(movedCodes[i])) {
            moved[i].RangeText = "-";
            movedERanges[i] = "-";
        }
    }
}

// Outside the end-member zone: list 2 is list 1, list 3 the opening moved to
// the joint.
int32_t OutsideEndZone(const clsWELKORData& store, CalcInput& in, const JointCase& jc,
                       modWelkorCalc::RingCandidates& list1, HoleEvaluation& out)
{
    out.OutsideFlag = true;
    out.Results = std::move(list1.results);
    out.ResultsOut = out.Results;
    out.ERangesOut = std::move(list1.eRanges);
    out.CodesOut = out.Codes;
    out.WebRankOut = out.WebRank;

    // The joint of the end zone: with only the far end fixed it lies there.
    MovedList m = SelectMoved(store, in, JointPosition(in.Lt, in.Lo, in.PinMode), out.WebRankIn);
    out.ResultsIn = std::move(m.list.results);
    out.ERangesIn = std::move(m.list.eRanges);
    out.CodesIn = std::move(m.list.codes);
    SettleJointTexts(jc, m.count, out.ResultsOut.Own(), out.ResultsIn.Own(), out.ResultsIn.Own(), out.ERangesIn,
                     out.CodesIn);

    // The zone view marks any end section of another depth; the others only
    // that of an end member of the beam's own.
    if (jc.zoneEvaluation ? !jc.depthsDiffer : !(jc.memberLF && jc.depthsDiffer)) return m.count;
    for (int32_t i = 1; i <= m.count; ++i) {
        if (jc.zoneEvaluation) {
            out.ResultsIn[i].RangeText = "－";
        } else {
            out.ResultsIn[i].RangeText = "-";
            out.ERangesIn[i] = "-";
        }
        out.Index = m.index;
    }
    return m.count;
}

// Inside the end-member zone: list 3 is list 1, list 2 the opening moved to
// mid-span.
int32_t InsideEndZone(const clsWELKORData& store, CalcInput& in, const JointCase& jc,
                      modWelkorCalc::RingCandidates& list1, HoleEvaluation& out)
{
    out.OutsideFlag = false;
    for (int32_t i = 1; i <= list1.Count(); ++i) {
        if (jc.zoneEvaluation) {
            if (out.Codes[i] != 0) list1.eRanges[i] = "　 －";
        } else if (IsNgLike(out.Codes[i])) {
            list1.eRanges[i] = "-";
        }
    }
    out.ERangesIn = std::move(list1.eRanges);
    out.CodesIn = out.Codes;
    out.WebRankIn = out.WebRank;

    MovedList m = SelectMoved(store, in, in.Lo / 2.0, out.WebRankOut);
    out.ResultsOut = std::move(m.list.results);
    out.ERangesOut = std::move(m.list.eRanges);
    out.CodesOut = std::move(m.list.codes);
    SettleJointTexts(jc, m.count, out.ResultsOut.Own(), list1.results, out.ResultsOut.Own(), out.ERangesOut,
                     out.CodesOut);
    out.Results = std::move(list1.results);
    out.ResultsIn = out.Results;

    if (!(jc.memberLF && jc.depthsDiffer)) return m.count;
    for (int32_t i = 1; i <= m.count; ++i) {
        out.ResultsIn[i].RangeText = "-";
        out.Index = m.index;
    }
    return m.count;
}

// The code of an evaluation that broke down: the single-ring check's fault code.
constexpr uint8_t kBrokenDown = 13;

int32_t Evaluate(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                 bool zoneEvaluation, uint8_t callerFlag, HoleEvaluation& out)
{
    LookAtParaFile();
    CalcInput in = MakeCalcInput(store, girder, sleeve, callerFlag);
    const BeamEnds ends = EndsOf(girder);
    if (zoneEvaluation) {
        // Keeps the zone view working while the span or joint distance is still 0.
        if (zQJCADProc::IsEqualTol(in.Lo, 0.0, 0.001)) in.Lo = 1.0;
        if (ends.joint && zQJCADProc::IsEqualTol(in.Lt, 0.0, 0.001)) in.Lt = 0.000001;
    }

    modWelkorCalc::RingCandidates list1;
    const int32_t count = SelectList1(store, in, out, list1);
    // Typed forces no ring carries fail the opening, ring or none.
    if (girder.Sekkei == 0 && RecheckTypedForces(girder, sleeve, count, list1) && out.Code == 0)
        out.Code = kTypedForcesFail;
    out.NGText = modWelkorCalc::GetNGText(out.Code);
    out.Types = list1.types;
    out.Codes = list1.codes;
    out.Codes2 = list1.codes2;
    out.Marks = list1.marks;
    out.EndZone = false;
    if (!ends.joint) {
        WithoutJoint(list1, out);
        return count;
    }

    if (zoneEvaluation && ends.endMember) in.E = -(in.EndSec.D) / 2.0;
    // The end zone as the ring check's section tells it, on the span and
    // distance the zone view may have adjusted.
    out.EndZone = InEndZone(in.Lh, in.Lt, in.Lo, in.PinMode);
    const JointCase jc{girder, in, zoneEvaluation};
    const int32_t jointCount =
        out.EndZone ? InsideEndZone(store, in, jc, list1, out) : OutsideEndZone(store, in, jc, list1, out);
    RaiseRangeStart(in.Lt, out.ResultsOut.Own());
    return jointCount;
}

} // namespace

// An edited parameter file takes effect at the next evaluation, or at the
// next pass when a pass is under way; an unchanged one is not read again.
void LookAtParaFile()
{
    modMain::State& app = modMain::App();
    if (Installed<EvalState>::Has()) {
        EvalState& st = Installed<EvalState>::Get("modDummy");
        if (st.passDepth > 0 && st.paraLookedAt) return;
        st.paraLookedAt = st.passDepth > 0;
    }
    WELKOR_Para::RefreshParaFile(app.gtypPara, app.gtypParaStamp, kParaFile);
}

EvalState& Evaluation() { return Installed<EvalState>::Get("modDummy"); }

bool HasEvaluation() { return Installed<EvalState>::Has(); }

void InstallEvaluation(EvalState* state) { Installed<EvalState>::Install(state); }

EvaluationPass::EvaluationPass() : state_(HasEvaluation() ? &Evaluation() : nullptr)
{
    if (state_ != nullptr && state_->passDepth++ == 0) state_->paraLookedAt = false;
}

EvaluationPass::~EvaluationPass()
{
    if (state_ != nullptr) --state_->passDepth;
}



int32_t SelectRingByType(const clsWELKORData& store, const CalcInput& in, double& rdblHoleDia,
                         modWelkorCalc::RingCandidates& out, uint8_t& rbytWebRank, uint8_t& rbytCode,
                         int16_t& rintIndex)
{
    const bool soseika = store.ChkSoseika(in.SupportKind);
    // Taken apart below; kept by the thread, with the room of its lists.
    thread_local modWelkorCalc::RingCandidates c;
    int16_t k = 0;
    const int32_t n = modWelkorCalc::SelectRing(soseika, in, rdblHoleDia, c, rbytWebRank, rbytCode, k);

    out.Clear();
    out.Resize(n);
    rintIndex = 0;
    const uint8_t t0 = k >= 1 ? c.types[k] : 0;
    int32_t j = 0;
    for (int32_t t = RingFamily::kFirstType; t <= RingFamily::kLastType; ++t) {
        for (int32_t i = 1; i <= n; ++i) {
            if (c.types[i] != t) continue;
            ++j;
            out.marks[j] = std::move(c.marks[i]);
            out.types[j] = c.types[i];
            out.eTexts[j] = std::move(c.eTexts[i]);
            out.eRanges[j] = std::move(c.eRanges[i]);
            out.codes[j] = c.codes[i];
            out.codes2[j] = c.codes2[i];
            out.lh0s[j] = c.lh0s[i];
            out.lhs[j] = c.lhs[i];
            out.results[j] = std::move(c.results[i]);
            if (t == t0) rintIndex = static_cast<int16_t>(j);
            if (!RingFamily::ByModel(t)) break;  // a type named by model keeps every candidate
        }
    }
    return n;
}

int32_t EvaluateHole(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                     bool zoneEvaluation, uint8_t callerFlag, HoleEvaluation& out)
{
    try {
        return Evaluate(store, girder, sleeve, zoneEvaluation, callerFlag, out);
    } catch (const ArithmeticFault&) {
        throw;
    } catch (const std::exception&) {
        // Nothing else leaves the engine: an evaluation that broke down is a
        // failed one, with no candidate.
        const uint8_t webRank = out.WebRank, webRankOut = out.WebRankOut, webRankIn = out.WebRankIn;
        out = HoleEvaluation{};
        out.WebRank = webRank;
        out.WebRankOut = webRankOut;
        out.WebRankIn = webRankIn;
        out.Code = kBrokenDown;
        out.NGText = modWelkorCalc::GetNGText(kBrokenDown);
        return 0;
    }
}

bool ChkEndZone(double Lh, double Lt, double Lo, uint8_t pinMode) { return InEndZone(Lh, Lt, Lo, pinMode); }

bool ChkHoleEndZone(const GirderRecord& girder, const SleeveRecord& sleeve)
{
    return ChkEndZone(sleeve.HolePos, girder.JointDisLF, girder.Span, girder.Kata);
}

bool ChkHoleCheckable(const GirderRecord& girder, const SleeveRecord& sleeve)
{
    return sleeve.Dia > 0.0 && girder.Span > 0.0;
}

bool ChkRingFit(const SectionData& section, const RingRecord& ring)
{
    const RingFamily::TypeInfo* type = RingFamily::Find(ring.RingType);
    if (!type) return false;
    if (type->Family == 0) {
        const double width = ring.Bs - ring.Bsf;
        return width >= section.Tw;
    }
    const double most = 3.0 * ring.A;
    const double edge = section.D / 2.0 - (section.Tf + section.R + ring.D3 / 2.0 + 5.0);
    return ring.A <= section.Tw && section.Tw <= most && edge >= 0.0;
}

bool ChkResultValid(const clsWELKORData& store, const CalcResult& result, uint8_t code)
{
    if (code == 14) return false;
    if (store.GetWebTHRatioChk() == 1 && result.HtwRatio > 95.0 && result.WebRank == 4) return false;
    return true;
}

} // namespace modDummy
