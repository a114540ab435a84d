// Columns 12 to 17 of a selection-table row: the ring chosen or the NG text
// with the tentative ring, the admissible ranges of E and Lh, the
// arrangement, the notes and the judgement. Three cases: forces computed
// with a stored fault (A) or without one (B), forces typed (C).
#include <algorithm>
#include <string>

#include "SelectionGroups.h"
#include "SelectionRowSteps.h"
#include "calc/SectionInEffect.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/Text.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modWelkor.h"

namespace modPrint::SelRowSteps {

namespace {

// Clamped before narrowing, since a plain cast would wrap 256 to 0.
uint8_t TypeByte(int32_t kind) { return static_cast<uint8_t>(std::clamp(kind, 0, 255)); }

std::string StoredRingMark(const SleeveRecord& s)
{
    return modWelkor::GetRingMark(s.WelkorDia, TypeByte(s.WelkorKind), s.WelkorName);
}

// Column 13 the E ranges, column 14 the Lh ranges of the candidate; with
// the start-end joint the joint zone's line first.
void SetRangeCells(Work& w, int32_t i, bool eRangeRule)
{
    // Without the joint both cells hold one line, from the own-position lists. With it, the line
    // break is written even when a result is missing, so the joint zone's line stays above the
    // other. eRangeRule matters only in the joint case.
    SelectionRow& row = w.Row;
    if (!EndsOf(w.Beam).joint) {
        SetERangeCellText(row, w.ERangeOwn(i));
        const CalcResult* own = w.ResultOwn(i);
        row[14].Text = own ? own->RangeText : std::string();
        return;
    }
    const std::string e = w.ERangeJoint(i) + kCrLf + w.ERangeOwn(i);
    if (eRangeRule) SetERangeCellText(row, e);
    else row[13].Text = e;
    const CalcResult* joint = w.ResultJoint(i);
    const CalcResult* outside = w.ResultOutside(i);
    row[14].Text = (joint ? joint->RangeText : std::string()) + kCrLf + (outside ? outside->RangeText : std::string());
}

void Column14FontRule(Work& w)
{
    // EndRow runs RangeFontRule later and overrides this for single lines: 12 characters get 6 pt
    // here and end at 5 pt, while a text with a line break keeps 6 pt.
    SelCell& cell = w.Row[14];
    const int32_t len = Text::Len(cell.Text);
    if (IsSrcGroup(w.Group) && len > 26) cell.FontSize = 5;
    else if (len > 11) cell.FontSize = 6;
}

void OutOfScope(Work& w, int32_t color)
{
    // The note goes to w.Other, not to the cell, because EndRow overwrites the cell's text with
    // it.
    w.Row[16].ForeColor = color;
    AddNote(w, modWelkorCalc::GetRankText(w.Eval.Ev.WebRank) + "(適用範囲外)");
    w.Judge = "NG";
}

// An S beam whose candidate result is not valid is out of scope.
void CheckValidity(Work& w, int32_t i)
{
    if (!w.IsS()) return;
    const CalcResult* r = w.ResultOwn(i);
    if (r != nullptr && !modDummy::ChkResultValid(w.Store, *r, w.Eval.Ev.Code)) OutOfScope(w, w.NGColor);
}

void CheckArrangement(Work& w, int32_t color)
{
    if (w.Arrangement() == 0) return;
    w.Row[15].ForeColor = color;
    w.Row[15].Text = w.ArrText;
    w.Judge = "NG";
}

void ClearResultCells(Work& w)
{
    for (int32_t c = 12; c <= 15; ++c) w.Row[c].Text.clear();
}

void CandidateBlock(Work& w, int32_t i, bool chosen)
{
    SelCell& mark = w.Row[12];
    // Appends, so the mark follows the NG text already in the cell: "Lh_NG" with a four-character
    // mark makes 11 characters and drops to 6 pt. When several candidates share the type, their
    // marks line up here while the range cells keep the last one's.
    mark.Text += "(" + modWelkor::GetRingMark(w.Eval.Ev.HoleDia, w.CandType(i), w.CandName(i)) + ")";
    if (Text::Len(mark.Text) > 10) mark.FontSize = 6;
    SetRangeCells(w, i, chosen);
    Column14FontRule(w);
    CheckValidity(w, i);
}

void CaseStoredFault(Work& w)
{
    w.Row[12].ForeColor = w.NGColor;
    w.Row[12].Text = w.NGText;
    // A soft code does not fail the row by itself; the validity and arrangement checks below still
    // can.
    if (!IsSoftCode(w.Opening.NGCode)) w.Judge = "NG";
    if (w.Opening.WelkorKind != 0) {
        for (int32_t i = 1; i <= w.CandCount(); ++i)
            if (w.CandType(i) == w.Opening.WelkorKind) CandidateBlock(w, i, false);
    } else if (w.HasCand(w.Eval.Ev.Index)) {
        CandidateBlock(w, w.Eval.Ev.Index, true);
    }
    CheckArrangement(w, w.NGColor);
}

void CaseStoredPass(Work& w)
{
    // Without a candidate of the stored ring type the result cells are emptied and the judgement
    // from JudgeFirst stands.
    const int32_t i = w.FirstOfType(w.Opening.WelkorKind);
    if (i == 0) {
        ClearResultCells(w);
        return;
    }
    w.Row[12].ForeColor = 0;
    w.Row[12].Text = StoredRingMark(w.Opening);
    SetRangeCells(w, i, false);
    Column14FontRule(w);
    CheckValidity(w, i);
    CheckArrangement(w, w.NGColor);
}

void CaseTypedForces(Work& w)
{
    // Here the NG text comes from the fresh evaluation, not from the stored code. Red() is used
    // instead of NGColor, which JudgeFirst leaves black when it found no fault, although this case
    // may still find one.
    const SleeveRecord& s = w.Opening;
    const modDummy::HoleEvaluation& ev = w.Eval.Ev;
    if (!(s.WelkorDia > 0)) {
        // No ring and no fault code: nothing to show, and the earlier judgement is kept.
        if (ev.Code == 0) {
            ClearResultCells(w);
            return;
        }
        w.Row[12].ForeColor = w.Red();
        w.Row[12].Text = ev.NGText;
        w.Judge = "NG";
        return;
    }
    const int32_t i = w.FirstOfType(s.WelkorKind);
    if (i == 0) {
        ClearResultCells(w);
        return;
    }
    // The text "なし" counts as no fault, just like an empty one, and the stored ring is shown
    // instead.
    if (!ev.NGText.empty() && ev.NGText != "なし") {
        w.Row[12].ForeColor = w.Red();
        w.Row[12].Text = ev.NGText;
        w.Judge = "NG";
    } else {
        w.Row[12].ForeColor = 0;
        w.Row[12].Text = StoredRingMark(s);
    }
    SetRangeCells(w, i, false);
    // Typed forces test the web rank directly, and only while the store's option is 1: rank 3
    // passes, rank 4 is out of scope.
    if (w.IsS() && w.Store.GetWebTHRatioChk() == 1 && ev.WebRank > 3) OutOfScope(w, w.Red());
    CheckArrangement(w, w.Red());
}

// Without a line break a long range text gets 5 pt.
void RangeFontRule(SelCell& cell)
{
    if (cell.Text.find('\n') == std::string::npos && cell.Text.find('\r') == std::string::npos &&
        Text::Len(cell.Text) > 10)
        cell.FontSize = 5;
}

}  // namespace

void FillResultColumns(Work& w)
{
    // Sekkei is tested first, so a row with typed forces does not show the stored code's text even
    // when NGCode is set.
    if (w.Beam.Sekkei != 1) CaseTypedForces(w);
    else if (w.Opening.NGCode != 0) CaseStoredFault(w);
    else CaseStoredPass(w);
}

void EndRow(Work& w)
{
    // Must run last, since the steps before it may still add notes or turn the judgement to "NG".
    // The range font rule also has to follow the earlier font choices, because it overrides them.
    SelectionRow& row = w.Row;
    if (Text::Len(w.Other) > 7) row[16].FontSize = 6;
    row[16].Text = w.Other;
    row[17].ForeColor = w.Judge == "OK" ? 0 : w.Red();
    row[17].Text = w.Judge;
    RangeFontRule(row[13]);
    RangeFontRule(row[14]);
}

}  // namespace modPrint::SelRowSteps
