// The check of the current opening, second step: the judgement written back
// into the opening and the beam, and what each box of the panel shows, rule
// by rule in the order the check applies them.
#include <algorithm>

#include "OpeningCheck.h"
#include "calc/GoverningLoad.h"
#include "calc/SectionInEffect.h"
#include "calc/SleeveForces.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/RingFamily.h"
#include "data/clsWELKORData.h"
#include "data/clsWelkor.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "texts/modPrint_numbers.h"

namespace OpeningCheck {
namespace {

constexpr const char* kNoRing = "ウェルコルの型式が未設定のため、判定できません。";
constexpr const char* kNoSize = "部材サイズ、または孔径が未設定のため、判定できません。。";

uint8_t KindByte(int32_t kind) { return static_cast<uint8_t>(std::clamp(kind, 0, 255)); }
std::string OneDecimal(double v) { return modPrint::FormatRound1Fixed(v); }
Tone Judged(bool ok) { return ok ? Tone::OK : Tone::NG; }

// One check in the making: the input, the entry shown, and the outcome so far.
struct Run {
    const Input& in;
    Outcome out;
    int32_t k = 0;  // the selected candidate, 0 none
    const modDummy::HoleEvaluation& ev() const { return in.candidates.ev; }
    int32_t n() const { return in.candidates.total; }
    GirderRecord& g() { return out.girder; }
    SleeveRecord& s() { return out.sleeve; }
    Panel& p() { return out.panel; }
    bool computed() const { return out.girder.Sekkei == 1; }
    // A ring checked: a candidate is chosen and the opening carries it. A
    // stored ring the evaluation no longer offers was not checked.
    bool ringChecked() const { return k > 0 && out.sleeve.WelkorKind > 0; }
    // The section the engine checked the opening in.
    SectionInEffect at() const { return SectionAt(out.girder, out.sleeve); }
};

void RingFit(Run& r)
{
    const SleeveRecord& s = r.s();
    RingRecord ring;
    if (r.in.rings.GetDataByMark(modWelkor::GetRingMark(s.WelkorDia, KindByte(s.WelkorKind), s.WelkorName), ring) ==
        0) {
        r.p().fit = {"", kNoRing, Tone::Neutral};
        return;
    }
    const bool fits = modDummy::ChkRingFit(r.at().section, ring);
    const std::string text = fits ? "OK" : "NG";
    r.p().fit = {text, text, Judged(fits)};
}

// S beams only; an SRC beam's box keeps what it shows.
void WebRank(Run& r)
{
    if (r.g().Kouzou != 1) return;
    if (r.ev().WebRank == 0) {
        r.p().webRank = Box{"", std::nullopt, Tone::Neutral};
        return;
    }
    const bool valid = modDummy::ChkResultValid(r.in.store, r.ev().Results[r.k], r.ev().Code);
    r.p().webRank = Box{modWelkorCalc::GetRankText(r.ev().WebRank), std::nullopt, Judged(valid)};
}

void MinPitch(Run& r)
{
    const auto& marks = r.in.candidates.marks;
    const std::string own =
        r.in.entry >= 0 && r.in.entry < static_cast<int32_t>(marks.size()) ? marks[static_cast<std::size_t>(r.in.entry)] : "";
    r.p().minPitch = modMain::GetMinHolePitch(own, r.in.neighbourRing, r.g().Kouzou);
}

void TentativeRing(Run& r)
{
    const int32_t t = r.ev().Index;
    r.p().tentativeLabel = t >= 1;
    if (t < 1) r.p().tentative = {"", std::nullopt, Tone::Face};
    else r.p().tentative = {modWelkor::GetRingMark(r.s().Dia, r.ev().Types[t], r.ev().Marks[t]), std::nullopt, Tone::OK};
}

// The opening's place among its neighbours as the engine answers it (a
// pass over many openings remembers the pairs of a beam); a script that
// leaves it out answers as the real engine.
uint8_t Arranged(const Run& r, std::string& text)
{
    const HoleEngine::ArrangementFn& arrangement = r.in.engine.Arrangement;
    return arrangement ? arrangement(r.in.store, r.out.girder, r.out.sleeve, text)
                       : modDummy::GetHoleArrangementText(r.in.store, r.out.girder, r.out.sleeve, text);
}

// The fit box tells what explains a failed judgement: an eccentricity out of
// range ("e_NG") of the candidate, else, where asked, the pitch to a
// neighbouring opening.
void FaultOnFit(Run& r, const std::string& judgement, int32_t candidate, bool askArrangement)
{
    std::string text;
    const bool position = judgement == "Lh_NG";
    if (position && r.ev().Codes2[candidate] == 5) {
        text = "e_NG";
    } else if ((position && askArrangement) || judgement == "e_NG" || judgement == "幅厚比NG") {
        if (Arranged(r, text) == 0) text.clear();
    }
    if (text.empty()) return;
    r.p().fit.text = text;
    r.p().fit.tone = Tone::NG;
}

void Judgement(Run& r, Case judgeCase)
{
    const int32_t t = r.ev().Index;
    const auto& eRanges = r.ev().OutsideFlag ? r.ev().ERangesOut : r.ev().ERangesIn;
    Panel& p = r.p();
    switch (judgeCase) {
    case Case::A:
        p.judgement = {r.ev().NGText, std::nullopt, Tone::NG};
        // A selected candidate speaks for itself; else the proposed one, or
        // the pitch to a neighbour.
        FaultOnFit(r, r.ev().NGText, r.k > 0 ? r.k : t, r.k == 0 && t > 0);
        p.eMax = r.n() > 0 ? eRanges[t] : std::string("-");
        break;
    case Case::B: {
        std::string fault;
        const bool arranged = Arranged(r, fault) == 0;
        if (r.s().NGCode == 0) {
            p.judgement = {arranged ? std::string("OK") : fault, std::nullopt, Judged(arranged)};
        } else {
            const std::string text = modWelkorCalc::GetNGText(r.s().NGCode);
            p.judgement = {text, std::nullopt, Tone::NG};
            FaultOnFit(r, text, r.k, true);
        }
        p.eMax = eRanges[r.k];
        break;
    }
    case Case::C:
        p.judgement = {"", std::nullopt, Tone::Neutral};
        p.eMax.clear();
        break;
    }
}

int16_t TakeGoverningLoad(Run& r, const CalcResult& r1, const CalcResult& r2, const CalcResult& r3)
{
    GirderRecord& g = r.g();
    GoverningLoad::Take(g, r1, r2, r3);
    r.p().uniformLoad = OneDecimal(g.W1);
    return g.WCode1;
}

// Without a ring the beam's load is still shown: a 100 mm opening at the
// beam end breaks the end-distance rule with every ring, so the engine
// proposes one whenever that diameter has rings at all.
int16_t ProbeGoverningLoad(Run& r)
{
    SleeveRecord probe = r.s();
    probe.Dia = 100;
    probe.HolePos = 0;
    modDummy::HoleEvaluation ev;
    HoleEngine::Normalise(ev, r.in.engine.EvaluateHole(r.in.store, r.g(), probe, ev));
    const int32_t t = ev.Index;
    if (t <= 0) return 0;
    const modDummy::HoleEvaluation& seen = ev;
    return TakeGoverningLoad(r, seen.Results[t], seen.ResultsOut[t], seen.ResultsIn[t]);
}

int16_t TakeCandidateForces(Run& r, int32_t k)
{
    SleeveForces::Take(r.s(), r.ev().Results[k]);
    return TakeGoverningLoad(r, r.ev().Results[k], r.ev().ResultsOut[k], r.ev().ResultsIn[k]);
}

int16_t WriteBack(Run& r, Case judgeCase)
{
    const int32_t n = r.n();
    const int32_t t = r.ev().Index;
    const auto& results = r.ev().Results;
    int16_t governing = 0;
    Judgement(r, judgeCase);
    switch (judgeCase) {
    case Case::A: {
        // No ring: the opening carries the evaluation's failure (a kept
        // ringless opening may hold an older code), and the proposed
        // candidate speaks for it.
        r.s().NGCode = r.ev().Code;
        r.s().Lp = t > 0 ? results[t].Lp : (n > 0 ? results[n].Lp : 0.0);
        if (r.computed()) {
            const int32_t s = t > 0 ? t : (n > 0 ? 1 : 0);
            if (s > 0) {
                governing = TakeCandidateForces(r, s);
            } else {
                SleeveForces::Zero(r.s());
                GoverningLoad::Zero(r.g());
                r.p().uniformLoad = std::string();
            }
        }
        r.out.stored = r.s();
        break;
    }
    case Case::B:
        r.s().Lp = results[r.k].Lp;
        if (r.computed()) governing = TakeCandidateForces(r, r.k);
        r.out.stored = r.s();
        break;
    case Case::C:
        if (r.computed()) {
            SleeveForces::Zero(r.s());
            r.s().Lp = 0.0;
        }
        governing = ProbeGoverningLoad(r);
        break;
    }
    r.g().Lp = r.s().Lp;
    return governing;
}

// d/D and d/Drc in the section the engine checked the opening in: ratio,
// limits and colours alike.
void HoleRatios(Run& r)
{
    const GirderRecord& g = r.g();
    const double d = r.s().Dia;
    const SectionInEffect at = r.at();
    const double depth = at.section.D;
    Panel& p = r.p();
    if (!(d > 0 && depth > 0)) {
        // Nor a ratio to the RC depth: no number of another opening stays.
        p.ratio = {"", kNoSize, Tone::Neutral};
        p.ratioRc = {"", "", Tone::Neutral};
        return;
    }
    p.ratio = {modMain::FormatNum3(d / depth), "", std::nullopt};
    std::string rcText;
    std::optional<Tone> rcTone;
    if (g.Kouzou == 2) {
        p.ratio.tone = Judged(d <= HoleLimitSteel(at.section));
        const double drc = at.drc;
        rcTone = Judged(d <= HoleLimitRC(g, r.s(), drc));
        rcText = drc == 0 ? std::string("0") : modMain::FormatNum3(d / drc);
    } else {
        FloorRecord project;
        r.in.store.GetFloor(1, project, 1);
        p.ratio.tone = Judged(!(d / depth > project.HoleRatio));
    }
    p.ratioRc = {rcText, rcText, rcTone};
}

// The in-use forces; with typed forces they are the typed ones (for a
// small beam or a cantilever only the long-term pair).
void Forces(Run& r)
{
    SleeveRecord& s = r.s();
    const bool girder = BeamKind::Of(r.g().GirType).Girder;
    double* used[] = {&s.MDL, &s.QDL, &s.MDS, &s.QDS, &s.MDS2, &s.QDS2, &s.MDU, &s.QDU, &s.MDU2, &s.QDU2};
    const double typed[] = {s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual,
                            s.QDS2Manual, s.MDUManual, s.QDUManual, s.MDU2Manual, s.QDU2Manual};
    for (std::size_t i = 0; i < 10; ++i) {
        const bool shown = i < 2 || girder;
        if (!r.computed() && shown) *used[i] = typed[i];
        if (shown) r.p().forces[i] = OneDecimal(*used[i]);
        else if (r.computed()) r.p().forces[i] = std::string();
    }
}

void PositionRange(Run& r)
{
    int32_t j = -1;
    if (r.in.entry >= 0 && r.s().WelkorKind > 0) j = r.k;
    else if (r.n() > 0) j = r.ev().Index;
    if (j >= 0)
        r.p().lhRange = !EndsOf(r.g()).joint ? r.ev().Results[j].RangeText
                                             : r.ev().ResultsIn[j].RangeText + "\r\n" + r.ev().ResultsOut[j].RangeText;
    // With computed forces a failed strength leaves no admissible place.
    const std::string& judged = r.p().judgement.text;
    r.p().noPlace = r.computed() && (judged == "NG" || judged == "Q_NG" || judged == "はり成NG");
}

void Capacities(Run& r)
{
    const CalcResult& c = r.ev().Results[r.k];
    const double values[] = {c.Malh, c.Malhf, c.Qalh, c.Mash, c.Mashf, c.Qash, c.Muh, c.Muhf, c.Quh};
    const bool shown = r.computed() || r.ringChecked();
    for (std::size_t i = 0; i < 9; ++i) {
        const bool longTermOnly = BeamKind::LongTermOnly(r.g().GirType) && i >= 3;
        r.p().capacities[i] = shown && !longTermOnly ? OneDecimal(values[i]) : std::string();
    }
}

// The capacities the chart and the checks read: those of the shown
// candidate, or none for typed forces without a checked ring.
void ChartStrengths(Run& r)
{
    auto& curve = r.out.curve;
    curve = r.in.curve;
    std::fill(curve.begin(), curve.begin() + 9, 0.0);
    if (r.computed() || r.ringChecked()) {
        const CalcResult& c = r.ev().Results[r.k];
        curve = {c.Malh, c.Malhf, c.Qalh, c.Mash, c.Mashf, c.Qash, c.Muh, c.Muhf, c.Quh, c.n};
    }
}

void CheckForces(Run& r)
{
    const auto& c = r.out.curve;
    const SleeveRecord& s = r.s();
    auto& judge = r.out.caseJudge;
    judge[0] = WELKOR_Data::ChkCombinedStress(s.MDL, s.QDL, c[0], c[1], c[2]);
    const bool girder = BeamKind::Of(r.g().GirType).Girder;
    if (girder) {
        judge[1] = WELKOR_Data::ChkCombinedStress(s.MDS, s.QDS, c[3], c[4], c[5]);
        judge[2] = WELKOR_Data::ChkCombinedStress(s.MDS2, s.QDS2, c[3], c[4], c[5]);
        const bool power = RingFamily::PowerForm(s.WelkorKind);
        double allowed = 0.0;
        judge[3] = modWelkorCalc::ChkInteractionEx(3, power, s.MDU, s.QDU, c[6], c[7], c[8], c[9], allowed);
        judge[4] = modWelkorCalc::ChkInteractionEx(3, power, s.MDU2, s.QDU2, c[6], c[7], c[8], c[9], allowed);
    }
    // Without a ring checked the capacities are none: nothing was judged.
    for (std::size_t row = 0; row < 5; ++row) {
        ForceRow& f = r.p().checks[row];
        f.run = (row == 0 || girder) && r.ringChecked();
        f.passed = !f.run || judge[row].value_or(true);
        if (f.passed || r.computed()) continue;
        r.s().NGCode = 13;
        r.p().judgement = {"NG", std::nullopt, Tone::NG};
    }
}

} // namespace

Outcome Judge(const Input& in)
{
    Run r{in, Outcome{}};
    r.out.girder = in.girder;
    r.out.sleeve = in.sleeve;
    const int32_t entry = in.entry + 1;
    r.k = entry >= 1 && entry <= in.candidates.total ? entry : 0;
    RingFit(r);
    WebRank(r);
    MinPitch(r);
    TentativeRing(r);
    const Case judgeCase = CaseOf(in.candidates, r.s(), in.entry);
    const int16_t governing = WriteBack(r, judgeCase);
    HoleRatios(r);
    r.p().governing = governing;
    Forces(r);
    PositionRange(r);
    Capacities(r);
    ChartStrengths(r);
    CheckForces(r);
    r.out.result = r.ev().Results[r.k];
    r.p().figureView = !r.computed() && r.p().judgement.tone == Tone::NG;
    return std::move(r.out);
}

double HoleLimitSteel(const SectionData& section) { return 0.7 * section.D; }

double HoleLimitRC(const GirderRecord& g, const SleeveRecord& s, double drc)
{
    const double lh = s.HolePos;
    return g.Lp < lh && lh < g.Span - g.Lp ? 0.4 * drc : 0.28 * drc;
}

} // namespace OpeningCheck
