#pragma once
// The steps that make one selection-table row, over the state the row
// carries while it is made (the judgement, the NG colour and texts, the
// note of column 16). Private to the row's sources.

#include <cstdint>
#include <optional>
#include <string>

#include "SelectionRow.h"
#include "SelectionTableText.h"
#include "calc/CalcResult.h"

namespace modPrint::SelRowSteps {

struct Work {
    const clsWELKORData& Store;
    const GirderRecord& Beam;
    const SleeveRecord& Opening;
    const SelEvaluation& Eval;
    const PrintSettings& Settings;
    int32_t Group;
    const SelBeamFacts* Facts;  // null: asked of the store

    SelectionRow Row;
    std::string Judge;        // empty while undecided, then "OK" or "NG"; never checked: empty
    int32_t NGColor = 0;      // of the NG cells of this row
    std::string NGText;       // of the stored code
    std::string ArrText;      // of the arrangement check
    std::string Other;        // column 16
    std::optional<uint8_t> ArrCode;  // the arrangement check, once asked

    // Red when colour printing is on, else black.
    int32_t Red() const;
    bool IsS() const;

    // The candidates 1 to the count; an index outside answers nothing.
    int32_t CandCount() const;
    bool HasCand(int32_t i) const;
    uint8_t CandType(int32_t i) const;
    uint8_t CandCode2(int32_t i) const;
    std::string CandName(int32_t i) const;
    std::string ERangeOwn(int32_t i) const;    // at the opening's own position
    std::string ERangeJoint(int32_t i) const;  // within the start-end joint zone
    const CalcResult* ResultOwn(int32_t i) const;
    const CalcResult* ResultOutside(int32_t i) const;
    const CalcResult* ResultJoint(int32_t i) const;
    // The first candidate of the ring type, 0 when there is none.
    int32_t FirstOfType(int32_t ringType) const;

    // The arrangement check of the opening against its neighbours (asked once).
    uint8_t Arrangement();
};

// Stored codes that alone do not fail an opening: P_NG, P'_NG, 幅厚比NG.
bool IsSoftCode(uint8_t code);

// Columns 1 to 11, alignments, height, lines and the start of the note.
void FillBeamColumns(Work& w);
// The judgement before the row is placed, its NG text and colour.
void JudgeFirst(Work& w);
// Columns 12 to 15 and the findings that turn the row "NG".
void FillResultColumns(Work& w);
// Columns 16 and 17 and the last font rules.
void EndRow(Work& w);

// Adds a line to the note of column 16.
void AddNote(Work& w, const std::string& text);

}  // namespace modPrint::SelRowSteps
