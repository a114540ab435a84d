// The judgement of an opening before its row is placed: from its stored
// code, the validity of the chosen candidate's result and the arrangement
// of its neighbours, none for an opening never checked; then its NG text
// and the colour of its NG cells.
#include "SelectionRowSteps.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace modPrint::SelRowSteps {

namespace {

// The chosen candidate's result is valid; true when there is none to ask.
bool ChosenResultValid(const Work& w)
{
    const CalcResult* r = w.ResultOwn(w.Eval.Ev.Index);
    return r == nullptr || modDummy::ChkResultValid(w.Store, *r, w.Eval.Ev.Code);
}

void JudgeStoredFault(Work& w)
{
    if (!IsSoftCode(w.Opening.NGCode)) w.Judge = "NG";
    if (w.IsS() && !ChosenResultValid(w)) w.Judge = "NG";
}

void JudgeStoredPass(Work& w)
{
    if (w.IsS() && w.FirstOfType(w.Opening.WelkorKind) > 0 && !ChosenResultValid(w)) w.Judge = "NG";
    if (w.Arrangement() != 0) w.Judge = "NG";
}

// "Lh_NG" becomes "Lhとe_NG" when a candidate of the chosen one's type is
// also off in its eccentricity.
std::string NGTextOf(const Work& w)
{
    const std::string text = modWelkorCalc::GetNGText(w.Opening.NGCode);
    const int32_t chosen = w.Eval.Ev.Index;
    if (text != "Lh_NG" || !w.HasCand(chosen)) return text;
    for (int32_t i = 1; i <= w.CandCount(); ++i)
        if (w.CandType(i) == w.CandType(chosen) && w.CandCode2(i) == 5) return "Lhとe_NG";
    return text;
}

}  // namespace

void JudgeFirst(Work& w)
{
    w.Judge.clear();
    if (w.Opening.NGCode != 0) JudgeStoredFault(w);
    else JudgeStoredPass(w);
    w.NGText = NGTextOf(w);
    if (!w.Judge.empty()) {
        w.NGColor = w.Red();
    } else {
        // An opening never checked passed nothing: its judgement stays
        // empty, as on the check panel.
        if (modDummy::ChkHoleCheckable(w.Beam, w.Opening)) w.Judge = "OK";
        w.NGColor = 0;
    }
}

}  // namespace modPrint::SelRowSteps
