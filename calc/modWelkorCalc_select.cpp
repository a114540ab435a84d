// The ring selection for one opening: every catalogue ring of the hole
// diameter within the ring family is checked, the results become an ordered
// candidate list with position codes, and one candidate and one code are
// chosen to stand for the opening.
#include <string>
#include <vector>

#include "common/NumText.h"
#include "common/zQJCADProc.h"
#include "data/modMain.h"
#include "data/RingFamily.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

const char* const kTilde = "～";

// A code that gives way to a position code is kept as the second code.
void KeepAsSecond(uint8_t code, uint8_t& code2)
{
    if (code == 5 || code == 14) code2 = code;
}

} // namespace

void RingCandidates::Resize(int32_t n)
{
    marks.Resize(n);
    types.Resize(n);
    eTexts.Resize(n);
    eRanges.Resize(n);
    codes.Resize(n);
    codes2.Resize(n);
    lh0s.Resize(n);
    lhs.Resize(n);
    results.Resize(n);
}

void RingEvaluation::Clear() { Resize(0); }

void RingEvaluation::Resize(int32_t n)
{
    for (List1<double>* l : {&lh0, &lh, &eAllow, &from1, &to1, &from2, &to2}) l->Resize(n);
    for (List1<uint8_t>* l : {&type, &code, &code2, &use1, &use2}) l->Resize(n);
    mark.Resize(n);
    result.Resize(n);
}

int32_t EvaluateRings(double vdblHoleDia, const RingCheckInput& ri, const CheckRingArgs& args,
                      uint8_t vbytRingFamily, uint8_t vbytAllowJ, uint8_t vbytAllowMAll, double& rdblLastLh0,
                      uint8_t& rbytWebRank, RingEvaluation& out)
{
    out.Clear();
    rbytWebRank = 0;
    if (vbytRingFamily != 0 && vbytRingFamily != 1 && vbytRingFamily != RingFamily::kAnyFamily) return 0;

    const clsWelkor& catalogue = modMain::App().gobjWelkor;
    List1<std::string> marks;
    List1<uint8_t> types;
    catalogue.Get_MarkBySize(vdblHoleDia, marks, types);

    // The rings to check, so that every list is sized once.
    std::vector<int32_t> checked;
    for (int32_t i = 1; i <= marks.Count(); ++i) {
        const uint8_t t = types[i];
        if (!RingFamily::TypeInFamily(vbytRingFamily, t)) continue;
        if (t == RingFamily::kTypeJ && vbytAllowJ == 0) continue;
        if (vbytAllowMAll == 0 && t == RingFamily::kTypeM && !(vdblHoleDia < 100.0 || vdblHoleDia > 300.0)) continue;
        checked.push_back(i);
    }
    out.Resize(static_cast<int32_t>(checked.size()));

    int32_t j = 0;
    for (const int32_t i : checked) {
        ++j;
        out.mark[j] = marks[i];
        RingRecord ring;
        if (catalogue.GetDataByMark(marks[i], ring) == 0) {
            out.code[j] = 10;
            continue;
        }
        out.type[j] = ring.RingType;
        CheckRingOutput o;
        out.code[j] = CheckRing(ri, ring, args, o, out.result[j]);
        out.code2[j] = o.rbytNG2;
        out.lh[j] = o.rdblLh;
        out.eAllow[j] = o.rdblEAllow;
        out.lh0[j] = o.rdblLh0;
        out.use1[j] = o.rbytRangeUse[1];
        out.from1[j] = o.rdblRangeFrom[1];
        out.to1[j] = o.rdblRangeTo[1];
        out.use2[j] = o.rbytRangeUse[2];
        out.from2[j] = o.rdblRangeFrom[2];
        out.to2[j] = o.rdblRangeTo[2];
        rbytWebRank = o.rbytWebRank;
        rdblLastLh0 = o.rdblLh0;
    }
    return out.Count();
}

uint8_t ChooseCandidate(int32_t count, const List1<uint8_t>& codes, const List1<double>& lhs, int16_t& index)
{
    index = 0;
    int32_t firstOk = 0;
    bool allOk = true;
    List1<int32_t> ng;
    for (int32_t i = 1; i <= count; ++i) {
        if (codes[i] == 0) {
            if (firstOk == 0) firstOk = i;
        } else {
            allOk = false;
            ng.Add(i);
        }
    }
    if (firstOk != 0) {
        index = allOk ? 0 : static_cast<int16_t>(firstOk);
        return 0;
    }
    if (ng.Empty()) return 0;

    // The nearest admissible position among the position failures.
    int32_t lhCand = 0;
    double lhMin = 999999.0;
    int32_t eCand = 0;
    for (int32_t i : ng) {
        const std::string text = GetNGText(codes[i]);
        if (text == "Lh_NG" && !zQJCADProc::IsEqualTol(lhs[i], lhMin, 0.001) && lhs[i] < lhMin) {
            lhMin = lhs[i];
            lhCand = i;
        }
        if (text == "e_NG" && eCand == 0) eCand = i;
    }

    // The opening's code: a position failure first, then eccentricity, then
    // the general and shear failures, else whatever failed first.
    std::string chosen;
    uint8_t code = codes[ng[1]];
    for (const char* want : {"Lh_NG", "e_NG", "NG", "Q_NG"}) {
        bool found = false;
        for (int32_t i : ng) {
            if (GetNGText(codes[i]) == want) {
                code = codes[i];
                chosen = want;
                found = true;
                break;
            }
        }
        if (found) break;
    }

    if (chosen == "Lh_NG") {
        if (eCand != 0) {
            index = static_cast<int16_t>(eCand);
            code = codes[eCand];
        } else {
            index = static_cast<int16_t>(lhCand);
        }
    } else if (chosen == "e_NG") {
        index = static_cast<int16_t>(eCand);
    }
    return code;
}

namespace {

// Candidate j of the evaluation as entry i of the list.
void TakeCandidate(RingEvaluation& ev, int32_t j, double halfD, RingCandidates& out, int32_t i)
{
    out.marks[i] = ev.mark[j];
    out.types[i] = ev.type[j];
    out.eTexts[i] = NumText::FromDouble(ev.eAllow[j]);
    out.eRanges[i] = NumText::FromDouble(halfD - ev.eAllow[j]) + kTilde + NumText::FromDouble(halfD + ev.eAllow[j]);
    out.codes[i] = ev.code[j];
    out.codes2[i] = ev.code2[j];
    out.lh0s[i] = ev.lh0[j];
    out.lhs[i] = ev.lh[j];
    out.results[i] = std::move(ev.result[j]);
}

// Entry i against the opening's place: 11 outside its ranges, 17 in the
// plastic zone, 20 where the beam leaves no room ("-").
void JudgePlace(const RingEvaluation& ev, int32_t j, const CalcInput& in, const RingCheckInput& ri, double c,
                double lhEnd, bool actual, RingCandidates& out, int32_t i)
{
    uint8_t& ci = out.codes[i];
    uint8_t& c2 = out.codes2[i];
    CalcResult& res = out.results[i];
    const double lhi = out.lhs[i];
    const bool emptyOnWeb = in.StressGiven && res.WebRank == 4 && res.LhAtPlasticZone;

    if ((ci != 0 && ci != 5) || !actual) {
        if (c == lhi && ri.EndFlag) {
            res.RangeText = "-";
            KeepAsSecond(ci, c2);
            ci = 20;
        }
        return;
    }
    const bool anyRange = ev.use1[j] == 1 || ev.use2[j] == 1;
    if (anyRange) {
        const bool in1 = ev.use1[j] == 1 && ev.from1[j] <= lhEnd && lhEnd <= ev.to1[j];
        const bool in2 = ev.use2[j] == 1 && ev.from2[j] <= lhEnd && lhEnd <= ev.to2[j];
        if (!in1 && !in2 && ((ev.use1[j] == 1 && ev.from1[j] == lhi) || lhEnd < lhi)) {
            KeepAsSecond(ci, c2);
            ci = 11;
            if (emptyOnWeb) res.RangeText.clear();
        }
    } else if (c == lhi && ri.EndFlag) {
        res.RangeText = "-";
        KeepAsSecond(ci, c2);
        ci = 20;
    } else if (lhEnd < lhi) {
        KeepAsSecond(ci, c2);
        if (c >= lhi) {
            ci = 11;
            if (emptyOnWeb) res.RangeText.clear();
        } else {
            ci = res.LhAtPlasticZone ? 17 : 11;
        }
    }
    if (in.StressGiven && ci == 0) res.RangeText.clear();
}

} // namespace

int32_t SelectRing(bool vintSoseika, const CalcInput& in, double& rdblHoleDia, RingCandidates& out,
                   uint8_t& rbytWebRank, uint8_t& rbytCode, int16_t& rintIndex)
{
    out.Clear();
    rbytWebRank = 0;
    rbytCode = 0;
    rintIndex = 0;
    rdblHoleDia = in.HoleDia;

    double x = 0.0, lhEnd = 0.0, drc = 0.0;
    const RingCheckInput ri = MakeRingCheckInput(in, x, lhEnd, drc);
    const bool multi = ChkMultiHole(vintSoseika, drc, in);
    const CheckRingArgs args = MakeCheckRingArgs(in, vintSoseika, x, drc, multi);

    // Kept by the thread from one selection to the next: the lists keep
    // their room, so that each selection does not make and free them again.
    thread_local RingEvaluation ev;
    double lh0Last = 0.0;
    const int32_t n =
        EvaluateRings(in.HoleDia, ri, args, in.RingFamily, in.AllowJ, in.AllowMAll, lh0Last, rbytWebRank, ev);

    const double c = CeilUp(in.Lo / 2.0);
    const double halfD = ri.Center.D / 2.0;
    const bool actual = in.CallerFlag == 0;

    out.Resize(n);
    int32_t count = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int32_t j = 1; j <= n; ++j) {
            const uint8_t code = ev.code[j];
            if (code == 10) continue;
            const bool last = code == 3 || code == 4;
            if ((pass == 1) == last) continue;

            const int32_t i = ++count;
            TakeCandidate(ev, j, halfD, out, i);
            JudgePlace(ev, j, in, ri, c, lhEnd, actual, out, i);
        }
    }
    out.Resize(count);

    // Too near the end for the last ring checked.
    if (actual) {
        for (int32_t i = 1; i <= count; ++i) {
            if ((out.codes[i] == 0 || out.codes[i] == 5) && lh0Last > lhEnd) {
                if (out.codes[i] == 5) out.codes2[i] = 5;
                out.codes[i] = 9;
            }
        }
    }

    rbytCode = ChooseCandidate(count, out.codes, out.lhs, rintIndex);
    return count;
}

} // namespace modWelkorCalc
