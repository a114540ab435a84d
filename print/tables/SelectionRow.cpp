/*
 * Builds one selection-table row by passing a single Work state through fixed steps: the beam and
 * opening columns first, then a first judgement, the result columns and the closing cells. The
 * Work accessors read the evaluation's parallel lists with 1-based candidate numbers and answer
 * empty values out of range, so the steps need no bounds checks of their own. Judgement and note
 * collect in Work and reach the row only in the last step.
 */
#include "SelectionRow.h"

#include <algorithm>

#include "SelectionRowSteps.h"
#include "calc/modDummy.h"
#include "common/Fault.h"
#include "common/Text.h"
#include "data/GirderRecord.h"
#include "data/clsWELKORData.h"
#include "platform/print/PrintSettings.h"

namespace modPrint {

namespace SelRowSteps {

namespace {

template <class T>
const T* At(const List1<T>& list, int32_t i, int32_t count)
{
    // Checks the list's own length as well as count, because the parallel lists may be shorter
    // than the candidate list.
    return i >= 1 && i <= count && i <= list.Count() ? &list[i] : nullptr;
}

}  // namespace

int32_t Work::Red() const { return Settings.ColorPrint ? kColorRed : 0; }
bool Work::IsS() const { return Beam.Kouzou == 1; }

// The engine's count is cut to the types held and never negative: 5 answered with 3 types gives 3.
int32_t Work::CandCount() const { return std::max(0, std::min(Eval.CandCount, Eval.Ev.Types.Count())); }
bool Work::HasCand(int32_t i) const { return i >= 1 && i <= CandCount(); }

uint8_t Work::CandType(int32_t i) const
{
    const uint8_t* v = At(Eval.Ev.Types, i, CandCount());
    return v ? *v : 0;
}

uint8_t Work::CandCode2(int32_t i) const
{
    const uint8_t* v = At(Eval.Ev.Codes2, i, CandCount());
    return v ? *v : 0;
}

std::string Work::CandName(int32_t i) const
{
    const std::string* v = At(Eval.Ev.Marks, i, CandCount());
    return v ? *v : std::string();
}

std::string Work::ERangeOwn(int32_t i) const
{
    const std::string* v = At(Eval.Ev.ERangesOut, i, CandCount());
    return v ? *v : std::string();
}

std::string Work::ERangeJoint(int32_t i) const
{
    const std::string* v = At(Eval.Ev.ERangesIn, i, CandCount());
    return v ? *v : std::string();
}

const CalcResult* Work::ResultOwn(int32_t i) const { return At(Eval.Ev.Results.Items(), i, CandCount()); }
const CalcResult* Work::ResultOutside(int32_t i) const { return At(Eval.Ev.ResultsOut.Items(), i, CandCount()); }
const CalcResult* Work::ResultJoint(int32_t i) const { return At(Eval.Ev.ResultsIn.Items(), i, CandCount()); }

int32_t Work::FirstOfType(int32_t ringType) const
{
    for (int32_t i = 1; i <= CandCount(); ++i)
        if (CandType(i) == ringType) return i;
    return 0;
}

uint8_t Work::Arrangement()
{
    // ArrText is filled as a side effect of the first call, so read it only after calling this.
    if (ArrCode) return *ArrCode;
    if (Facts != nullptr && Facts->Arrangement)
        ArrCode = modDummy::HoleArrangementText(*Facts->Arrangement, Beam, Opening, ArrText);
    else
        ArrCode = modDummy::GetHoleArrangementText(Store, Beam, Opening, ArrText);
    return *ArrCode;
}

bool IsSoftCode(uint8_t code) { return code == 7 || code == 8 || code == 14; }

void AddNote(Work& w, const std::string& text)
{
    w.Other = w.Other.empty() ? text : w.Other + kCrLf + text;
}

}  // namespace SelRowSteps

SelectionRow MakeSelectionRow(const clsWELKORData& store, const GirderRecord& beam, const SleeveRecord& opening,
                              const SelEvaluation& evaluation, const PrintSettings& settings, int32_t group,
                              const SelBeamFacts* facts)
{
    using namespace SelRowSteps;
    Work w{store, beam, opening, evaluation, settings, group, facts, {}, {}, 0, {}, {}, {}, {}};
    FillBeamColumns(w);
    // Without an evaluation the row keeps the beam and opening columns only.
    if (evaluation.Failed) return std::move(w.Row);
    // The order matters: JudgeFirst sets the judgement and NG colour that FillResultColumns uses
    // and may overturn, and EndRow writes the outcome. A fault before EndRow leaves columns 16 and
    // 17 without text, so Judge() is empty.
    try {
        JudgeFirst(w);
        FillResultColumns(w);
        EndRow(w);
    } catch (const ArithmeticFault&) {
        // The rest of this row is left out; the report goes on.
    }
    // Row is a member of w, so without the move it would be copied.
    return std::move(w.Row);
}

void SetERangeCellText(SelectionRow& row, const std::string& text)
{
    if (Text::Len(text) > 7) row[13].FontSize = 8;
    row[13].Text = text;
}

}  // namespace modPrint
