// Forming one strength sheet: the evaluation of the opening, the sheet
// result and the texts of the beam block.
#include <algorithm>

#include "calc/HoleEngine.h"
#include "calc/SectionInEffect.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/RingFamily.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modWelkor.h"
#include "modPrint_sheets.h"
#include "platform/print/PrintSettings.h"
#include "texts/modPrint_load.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_text.h"

namespace modPrint {

namespace {

constexpr uint8_t kCodeEccentricity = 5;
constexpr uint8_t kCodePlastic = 16;

uint8_t RingType(int32_t kind) { return kind >= 0 && kind <= 255 ? static_cast<uint8_t>(kind) : 0; }

// The candidates the evaluation lists, whatever count it answered.
int32_t Candidates(const modDummy::HoleEvaluation& ev, int32_t count)
{
    return std::max(0, std::min({count, ev.Types.Count(), ev.Codes.Count(), ev.Results.Count()}));
}

int32_t SheetCandidate(const modDummy::HoleEvaluation& ev, int32_t n, const SleeveRecord& s)
{
    if (s.WelkorKind <= 0) return 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (ev.Types[i] != s.WelkorKind) continue;
        if (RingFamily::ByModel(s.WelkorKind) && (i > ev.Marks.Count() || ev.Marks[i] != s.WelkorName)) continue;
        return i;
    }
    return 0;
}

const CalcResult* ForceSource(const modDummy::HoleEvaluation& ev, int32_t n)
{
    const int32_t k = ForceCandidate(ev.Index, n);
    return k >= 1 ? &ev.Results[k] : nullptr;
}

// Candidates of that ring type whose own code is the eccentricity fault.
int32_t EccentricCount(const modDummy::HoleEvaluation& ev, int32_t n, int32_t type)
{
    int32_t k = 0;
    for (int32_t i = 1; i <= n; ++i) k += ev.Types[i] == type && ev.Codes[i] == kCodeEccentricity;
    return k;
}

std::string StructureText(const GirderRecord& g)
{
    std::string text = g.Kouzou == 1 ? "S造" : g.Kouzou == 2 ? "SRC造" : " ";
    text += std::string("/") + BeamKind::NameOr(g.GirType, " ");
    if (g.Kata == 1) text += "/片ピン/始端固定";
    if (g.Kata == 2) text += "/片ピン/終端固定";
    return text;
}

std::string Row3Text(const clsWELKORData& store, const GirderRecord& g, const FloorRecord& floor, int32_t slvId)
{
    int32_t slvOrdinal = 0, girOrdinal = 0;
    const std::string label = store.GetSleeveLabel(g, slvId, slvOrdinal, girOrdinal);
    return label + " ｜ " + floor.FloorName + " ｜ " + g.Tori + " ｜ " + g.Name;
}

// The fault of a ringed opening with a stored code: the ring does not fit
// the web at the opening, or the code's text with the eccentric candidates
// of a position fault.
std::string RingFault(const GirderRecord& g, const SleeveRecord& s, const modDummy::HoleEvaluation& ev, int32_t n,
                      const std::string& mark)
{
    RingRecord ring;
    if (modMain::HasApp() && modMain::App().gobjWelkor.GetDataByMark(mark, ring) > 0) {
        if (!modDummy::ChkRingFit(SectionAt(g, s).section, ring)) return " (納まりNG)";
    }
    const std::string ng = modWelkorCalc::GetNGText(s.NGCode);
    std::string text = " (" + ng + ")";
    if (ng == "Lh_NG")
        for (int32_t k = EccentricCount(ev, n, s.WelkorKind); k > 0; --k) text += "(e_NG)";
    return text;
}

// The evaluation's verdict on an opening without a ring, with the eccentric
// candidates of a position fault.
std::string RinglessFault(const SleeveRecord& s, const modDummy::HoleEvaluation& ev, int32_t n)
{
    std::string fault = modWelkorCalc::GetNGText(ev.Code);
    if (modWelkorCalc::GetNGText(s.NGCode) == "Lh_NG") {
        const int32_t reported = ev.Index >= 1 && ev.Index <= n ? ev.Types[ev.Index] : -1;
        for (int32_t k = EccentricCount(ev, n, reported); k > 0; --k) fault += " , e_NG";
    }
    return fault;
}

// Diameter and ring, the faults of the opening and of its arrangement.
std::vector<TextRun> RingRuns(const GirderRecord& g, const SleeveRecord& s, const modDummy::HoleEvaluation& ev,
                              int32_t n, const SheetData& sheet)
{
    const std::string& arrangement = sheet.Arrangement;
    std::vector<TextRun> runs;
    const std::string dia = GetRound1Text(s.Dia);
    if (s.WelkorKind > 0) {
        const std::string mark = modWelkor::GetRingMark(s.WelkorDia, RingType(s.WelkorKind), s.WelkorName);
        runs.push_back({dia + "φ ｜ " + mark});
        if (s.NGCode != 0) runs.push_back({RingFault(g, s, ev, n, mark), true});
    } else if (g.Sekkei == 1) {
        runs.push_back({dia + "φ ｜ "});
        // An opening never checked has no verdict, not even "なし".
        if (sheet.Checked) runs.push_back({RinglessFault(s, ev, n), true});
    } else {
        runs.push_back({"φ" + dia});
        // Typed forces no ring carries leave the opening without a ring but failed.
        if (s.NGCode != 0) runs.push_back({" (" + modWelkorCalc::GetNGText(s.NGCode) + ")", true});
    }
    if (arrangement == "P_NG↑" || arrangement == "P_NG↓")
        runs.push_back({" (P_NG)", true});
    else if (arrangement == "P'_NG↑" || arrangement == "P'_NG↓")
        runs.push_back({" (P'_NG)", true});
    else if (arrangement == modWelkorCalc::GetNGText(kCodePlastic))
        runs.push_back({" (" + arrangement + ")", true});
    return runs;
}

void SizeRows(BeamBlock& b, const GirderRecord& g)
{
    b.Size = GetBeamSizeText(g) + " (" + g.Zai + "N/m㎡)";
    const bool src = g.Kouzou == 2;
    if (src) b.RcDepth = GetRound1Text(g.RCHarisei);
    const BeamEnds ends = EndsOf(g);
    if (ends.endMember) {
        b.EndSize = GetEndBeamSizeText(g) + " (" + g.ZaiLF + "N/m㎡)";
        if (src) b.EndRcDepth = GetRound1Text(g.RCHariseiLF);
    }
    if (ends.joint) b.JointDistance = GetRound1Text(ends.Lt);
}

// The beam's load as the checks of its openings left it; an opening never
// checked shows the boxes empty.
void Conditions(BeamBlock& b, const GirderRecord& g, const SleeveRecord& s, const SheetData& sheet,
                const PrintSettings& settings)
{
    b.Conditions = g.Sekkei == 1 && settings.SekkeiPrint;
    if (!b.Conditions || !sheet.Checked) return;
    const bool endZone = SectionAt(g, s).inEndZone;
    const int16_t code = endZone ? g.WCode3 : g.WCode2;
    b.Load = GetRound1Text(endZone ? g.W3 : g.W2);
    b.Decision = GetLoadDecisionText(g, code);
    b.DecisionSuffix = GetLoadDecisionSuffix(g, code);
}

std::optional<TextRun> WebRatio(const clsWELKORData& store, const GirderRecord& g, const modDummy::HoleEvaluation& ev,
                                const SheetData& sheet)
{
    if (g.Kouzou != 1 || ev.WebRank == 0) return std::nullopt;
    const std::string rank = modWelkorCalc::GetRankText(ev.WebRank);
    const CalcResult none;
    if (store.GetWebTHRatioChk() == 1 && !modDummy::ChkResultValid(store, sheet.Result ? *sheet.Result : none, ev.Code))
        return TextRun{rank + "(適用範囲外)", true};
    return TextRun{rank};
}

BeamBlock FormBeamBlock(const clsWELKORData& store, const GirderRecord& g, const FloorRecord& floor,
                        const SleeveRecord& s, const modDummy::HoleEvaluation& ev, int32_t n, const SheetData& sheet,
                        const PrintSettings& settings)
{
    BeamBlock b;
    b.Structure = StructureText(g);
    b.Row3 = Row3Text(store, g, floor, s.SlvID);
    SizeRows(b, g);
    b.Ring = RingRuns(g, s, ev, n, sheet);
    b.Span = GetRound1Text(g.Span);
    b.Lh = GetRound1Text(s.HolePos);
    b.E = GetRound1Text(s.Henshin);
    Conditions(b, g, s, sheet, settings);
    b.WebRatio = WebRatio(store, g, ev, sheet);
    b.Note = !sheet.Arrangement.empty() && sheet.Arrangement != modWelkorCalc::GetNGText(kCodePlastic);
    return b;
}

std::string ArrangementText(const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s,
                            const HoleEngine& engine)
{
    std::string text;
    engine.Arrangement(store, g, s, text);
    return text;
}

}  // namespace

SheetForm FormSheet(const clsWELKORData& store, const GirderRecord& girder, const FloorRecord& floor,
                    const SleeveRecord& sleeve, const PrintSettings& settings, const HoleEngine& engine)
{
    SheetForm form;
    form.Data = StartSheetData(girder, sleeve);
    modDummy::HoleEvaluation ev;
    const int32_t answered = engine.EvaluateHole(store, girder, sleeve, ev);
    const int32_t n = Candidates(ev, answered);
    if (girder.Sekkei == 1 && sleeve.WelkorKind == 0) {
        form.Data.Arrangement = ArrangementText(store, girder, sleeve, engine);
    } else if (const int32_t k = SheetCandidate(ev, n, sleeve); k > 0) {
        TakeSheetResult(form.Data, ev.Results[k], sleeve);
        form.Data.Arrangement = ArrangementText(store, girder, sleeve, engine);
    }
    // An opening without a usable ring still shows the forces it was checked
    // for, from the same candidate as its column of the section list.
    if (!form.Data.Result) TakeCheckForces(form.Data, ForceSource(ev, n), sleeve);
    form.Block = FormBeamBlock(store, girder, floor, sleeve, ev, n, form.Data, settings);
    return form;
}

}  // namespace modPrint
